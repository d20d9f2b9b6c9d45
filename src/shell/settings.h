// The settings record of every switch, the chart-data records and the small
// switch-set arrays. All are global records that live for the whole process.
#pragma once

#include <cstdint>

// One chart's date, time and place. Time, daylight offset, zone, longitude and
// latitude are base-60 values (11.30 is 11:30); zones and longitudes count west
// as positive.
struct ChartInput {
  int month;              // 1..12; -1 empty record or chart given by positions
  int day;
  int year;               // -32000..32000; 0 is 1 B.C.
  double time;            // local clock time, H.MM
  double daylightOffset;  // H.MM
  double zoneOffset;      // H.MM west of Greenwich; 24 means local mean time
  double longitude;       // D.MM, west positive
  double latitude;        // D.MM, north positive
  const char* name;       // "" when none
  const char* place;      // "" when none
};

extern ChartInput currentChart;
extern ChartInput mainChart;
extern ChartInput secondChart;
extern ChartInput thirdChart;
extern ChartInput fourthChart;
extern ChartInput transitChart;
extern ChartInput lastChart;

// Values of relationMode.
enum RelationModeValue : int {
  RelationNone = 0,
  RelationOverlay = 1,
  RelationComposite = 2,
  RelationMidpoint = 3,
  RelationDateSpan = 4,
  RelationBiorhythm = 5,
  RelationComparison = -1,
  RelationTriWheel = -2,
  RelationQuadWheel = -3,
  RelationTransit = -4,
  RelationProgressed = -5,
};

// One field for each switch, in the order the prompt-pass reset relies on:
// chartListing to showMeanings are cleared between prompt passes.
struct SwitchSettings {
  // Chart selections.
  int chartListing;
  int chartWheel;
  int chartGrid;
  int chartAspectList;
  int chartMidpoints;
  int chartHorizon;
  int chartSpace;
  int chartSectors;
  int chartInfluence;
  int chartEsoteric;
  int chartAngleLines;
  int chartCalendar;
  int chartDaySearch;
  int chartDayInfluence;
  int chartEphemeris;
  int chartTransits;
  int chartTransitInfluence;
  // Their sub-options.
  int relativeVelocities;
  int listingEsoteric;
  int wheelReversed;
  int gridConfigurations;
  int applyingOrbs;
  int parallelAspects;
  int aspectSummary;
  int midpointSummary;
  int midpointAspects;
  int horizonPolar;
  int horizonRiseSet;
  int sectorsByPlacidus;
  int influenceSigns;
  int angleLineCrossings;
  int calendarYear;
  int searchSpan;
  int partsReversed;
  // Help selections.
  int showCredits;
  int showSwitchHelp;
  int showRareSwitchHelp;
  int showGraphicsKeyHelp;
  int showSignHouseTable;
  int showObjectTable;
  int showAspectTable;
  int showConstellationTable;
  int showSolarSystemTable;
  int showRayTable;
  int showMeanings;
  // Everything from here on carries over between prompt passes.
  int promptAfterChart;
  int siderealZodiac;
  int includeCusps;
  int includeUranians;
  int progressedChart;
  int interpretation;
  int decanPositions;
  int housesAsSigns;
  int geographicHouses;
  int vedicWheel;
  int navamsaPositions;
  int ephemerisFiles;
  int chartFileOutput;
  int ansiColor;
  int graphicsOutput;
  int promptMode;
  int promptAtStart;
  int displaySeconds;
  int skipEphemerisAsteroids;
  int placalcFiles;
  int matrixFallback;
  int rightAscensionPositions;
  int solarArc;
  int positionFileOutput;
  int specialCharacters;
  int truePositions;
  int topocentric;
  int trueNode;
  int dayMonthDates;
  int clock24Hour;
  int metricUnits;
  int roundPositions;
  int skipMinorCuspAspects;
  int clipToWidth;
  int oldStyleFiles;
  int angularCuspsAsHouses;
  int polarKeepsAscendant;
  int restrictSignChanges;
  int restrictDirectionChanges;
  int noFileOutput;
  int noFileInput;
  int noExit;
  int noGraphics;
  int yearCount;
  int chartArabicParts;
  int relationMode;
  int houseSystem;
  int aspectCount;
  int centerObject;
  int fixedStars;
  double harmonicFactor;
  int angleObject;
  int dayOffset;
  int positionFormat;
  int searchDivisions;
  int textColumns;
  double defaultDaylight;
  double defaultZone;
  double defaultLongitude;
  double defaultLatitude;
  double defaultElevation;
  const char* defaultName;
  const char* defaultPlace;
  int wheelRows;
  int angleLineStep;
  int partCount;
  double siderealAdjustment;
  double progressionDays;
  int chartWeight1;
  int chartWeight2;
  int pageLines;
  int64_t clockOffsetMinutes;
  int nightPartsRule;
  int biorhythmDays;
};

extern SwitchSettings settings;

constexpr int RestrictTableSize = 96;   // room for 96, objects 0..89 used
constexpr int ForcedPositionCount = 90;
constexpr int SwitchMacroCount = 48;
constexpr int SectorCount = 36;

// 1 leaves the object out of charts / out of the transiting or compared bodies.
extern unsigned char RestrictTable[RestrictTableSize];
extern unsigned char TransitRestrictTable[RestrictTableSize];
// 0 unforced, else 360 plus the forced longitude.
extern double ForcedPositionTable[ForcedPositionCount];
// Texts of switch macros 1..48 at indices 0..47; null when undefined.
extern const char* SwitchMacroTable[SwitchMacroCount];
// Gauquelin sectors 1..36 (entry 0 unused); 1 marks a plus zone.
extern unsigned char SectorPlusZoneTable[40];
// Rise, zenith, set and nadir events left out of the horizon search.
extern unsigned char HorizonRestrictTable[16];

inline constexpr const char programName[] = "Kestavon";
inline constexpr const char programVersion[] = "6.10";
