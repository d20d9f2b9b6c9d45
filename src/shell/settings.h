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

// The built-in home place: Greenwich time, a place in London.
constexpr double HomeZone = 0.0;
constexpr double HomeLongitude = 0.07;  // 0:07 W
constexpr double HomeLatitude = 51.30;  // 51:30 N

// The chart selections, their sub-options and the help selections: the
// settings of one pass, cleared as a whole between prompt passes.
struct PassSettings {
  // Chart selections.
  int chartListing = 0;
  int chartWheel = 0;
  int chartGrid = 0;
  int chartAspectList = 0;
  int chartMidpoints = 0;
  int chartHorizon = 0;
  int chartSpace = 0;
  int chartSectors = 0;
  int chartInfluence = 0;
  int chartEsoteric = 0;
  int chartAngleLines = 0;
  int chartCalendar = 0;
  int chartDaySearch = 0;
  int chartDayInfluence = 0;
  int chartEphemeris = 0;
  int chartTransits = 0;
  int chartTransitInfluence = 0;
  // Their sub-options.
  int relativeVelocities = 0;
  int listingEsoteric = 0;
  int wheelReversed = 0;
  int gridConfigurations = 0;
  int applyingOrbs = 0;
  int parallelAspects = 0;
  int aspectSummary = 0;
  int midpointSummary = 0;
  int midpointAspects = 0;
  int horizonPolar = 0;
  int horizonRiseSet = 0;
  int sectorsByPlacidus = 0;
  int influenceSigns = 0;
  int angleLineCrossings = 0;
  int calendarYear = 0;
  int searchSpan = 0;
  int partsReversed = 0;
  // Help selections.
  int showCredits = 0;
  int showSwitchHelp = 0;
  int showRareSwitchHelp = 0;
  int showGraphicsKeyHelp = 0;
  int showSignHouseTable = 0;
  int showObjectTable = 0;
  int showAspectTable = 0;
  int showConstellationTable = 0;
  int showSolarSystemTable = 0;
  int showRayTable = 0;
  int showMeanings = 0;
};

// The selections of the help and information screens, in their printing order.
inline constexpr int PassSettings::*InfoScreenSelections[] = {
    &PassSettings::showCredits,          &PassSettings::showSwitchHelp,
    &PassSettings::showRareSwitchHelp,   &PassSettings::showGraphicsKeyHelp,
    &PassSettings::showSignHouseTable,   &PassSettings::showObjectTable,
    &PassSettings::showAspectTable,      &PassSettings::showConstellationTable,
    &PassSettings::showSolarSystemTable, &PassSettings::showRayTable,
    &PassSettings::showMeanings};

// The first pass starts with five sub-options on; after a reset they are 0,
// so a toggling switch such as -a0 turns its option off in the first pass and
// on in later ones.
constexpr PassSettings FirstPassSettings = [] {
  PassSettings pass;
  pass.gridConfigurations = 1;
  pass.aspectSummary = 1;
  pass.midpointSummary = 1;
  pass.influenceSigns = 1;
  pass.angleLineCrossings = 1;
  return pass;
}();

// One field for each switch, with its default.
struct SwitchSettings {
  PassSettings pass = FirstPassSettings;
  // The rest carries over between prompt passes, but for progressedChart,
  // interpretation, relationMode and dayOffset, which the reset clears too.
  int promptAfterChart = 0;
  int siderealZodiac = 0;
  int includeCusps = 0;
  int includeUranians = 0;
  int progressedChart = 0;
  int interpretation = 0;
  int decanPositions = 0;
  int housesAsSigns = 0;
  int geographicHouses = 0;
  int vedicWheel = 0;
  int navamsaPositions = 0;
  int ephemerisFiles = 1;
  int chartFileOutput = 0;
  int ansiColor = 0;
  int graphicsOutput = 0;
  int promptMode = 0;
  int promptAtStart = 0;
  int displaySeconds = 0;
  int skipEphemerisAsteroids = 0;
  int placalcFiles = 0;
  int matrixFallback = 0;
  int rightAscensionPositions = 0;
  int solarArc = 0;
  int positionFileOutput = 0;
  int specialCharacters = 0;
  int truePositions = 0;
  int topocentric = 0;
  int trueNode = 0;
  int dayMonthDates = 0;
  int clock24Hour = 0;
  int metricUnits = 0;
  int roundPositions = 0;
  int skipMinorCuspAspects = 0;
  int clipToWidth = 0;
  int oldStyleFiles = 0;
  int angularCuspsAsHouses = 0;
  int polarKeepsAscendant = 0;
  int restrictSignChanges = 0;
  int restrictDirectionChanges = 0;
  int noFileOutput = 0;
  int noFileInput = 0;
  int noExit = 0;
  int noGraphics = 0;
  int yearCount = 0;
  int chartArabicParts = 0;
  int relationMode = 0;
  int houseSystem = 0;
  int aspectCount = 5;
  int centerObject = 0;
  int fixedStars = 0;
  double harmonicFactor = 1.0;
  int angleObject = 0;
  int dayOffset = 0;
  int positionFormat = 0;
  int searchDivisions = 48;
  int textColumns = 80;
  double defaultDaylight = 0.0;
  double defaultZone = HomeZone;
  double defaultLongitude = HomeLongitude;
  double defaultLatitude = HomeLatitude;
  double defaultElevation = 0.0;
  const char* defaultName = "";
  const char* defaultPlace = "";
  int wheelRows = 4;
  int angleLineStep = 5;
  int partCount = 177;
  double siderealAdjustment = 0.0;
  double progressionDays = 365.24219;
  int chartWeight1 = 1;
  int chartWeight2 = 1;
  int pageLines = 24;
  int64_t clockOffsetMinutes = 0;
  int nightPartsRule = 0;
  int biorhythmDays = 14;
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
