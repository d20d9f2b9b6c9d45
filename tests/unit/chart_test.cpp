// Casting charts, checked against the swetest program of the Swiss Ephemeris
// (run once per chart and option set) and against hand-worked examples.
#include "angle_helpers.h"
#include "saved_globals.h"
#include "swetest_oracle.h"
#include "compute/chart.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "compute/aspect_grid.h"
#include "compute/houses.h"
#include "compute/pass_casts.h"
#include "compute/positions.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

constexpr double Exact = 1e-6;  // degrees

double Decimal(double base60) {
  const double a = std::fabs(base60);
  return (base60 < 0 ? -1.0 : 1.0) * (std::floor(a) + (a - std::floor(a)) * 100.0 / 60.0);
}

// swetest lines by their body name, each with its numbers in the order of -f.
using SwetestLines = std::map<std::string, std::vector<double>>;

const SwetestLines& SwetestByBody(const std::string& arguments) {
  static std::map<std::string, SwetestLines> cache;
  const auto found = cache.find(arguments);
  if (found != cache.end()) return found->second;
  SwetestLines& lines = cache[arguments];
  for (const std::string& text : ::RunSwetest(arguments + " -g")) {
    const size_t tab = text.find('\t');
    if (tab == std::string::npos) continue;  // warnings
    std::string name = text.substr(0, tab);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::vector<double> values;
    const char* p = text.c_str() + tab;
    while (*p == '\t') {
      char* end = nullptr;
      values.push_back(std::strtod(p + 1, &end));
      p = end;
      while (*p == ' ') p++;
    }
    lines[name] = values;
  }
  return lines;
}

double Field(const SwetestLines& lines, const std::string& name, size_t index) {
  const auto found = lines.find(name);
  if (found == lines.end() || found->second.size() <= index) {
    ADD_FAILURE() << "swetest gave no " << name;
    return NAN;
  }
  return found->second[index];
}

// Objects with their swetest letter and name; the node depends on -Yn.
struct BodyCode {
  int object;
  char letter;
  const char* name;
};

// clang-format off
constexpr BodyCode BodyCodes[] = {
    {ObjSun, '0', "Sun"},         {ObjMoon, '1', "Moon"},       {ObjMercury, '2', "Mercury"},
    {ObjVenus, '3', "Venus"},     {ObjMars, '4', "Mars"},       {ObjJupiter, '5', "Jupiter"},
    {ObjSaturn, '6', "Saturn"},   {ObjUranus, '7', "Uranus"},   {ObjNeptune, '8', "Neptune"},
    {ObjPluto, '9', "Pluto"},     {ObjChiron, 'D', "Chiron"},   {ObjCeres, 'F', "Ceres"},
    {ObjPallas, 'G', "Pallas"},   {ObjJuno, 'H', "Juno"},       {ObjVesta, 'I', "Vesta"},
    {ObjNorthNode, 'm', "mean Node"}, {ObjLilith, 'A', "mean Apogee"}, {ObjVulcan, 'Y', "Vulcan"},
    {ObjCupido, 'J', "Cupido"},   {ObjHades, 'K', "Hades"},     {ObjZeus, 'L', "Zeus"},
    {ObjKronos, 'M', "Kronos"},   {ObjApollon, 'N', "Apollon"}, {ObjAdmetos, 'O', "Admetos"},
    {ObjVulkanus, 'P', "Vulcanus"}, {ObjPoseidon, 'Q', "Poseidon"},
};
// clang-format on

bool HasFileEphemeris(int object) { return object < ObjChiron || object > ObjVesta; }

struct ChartCase {
  const char* label;
  int month, day, year;
  double time, daylight, zone, longitude, latitude;  // base-60, west and north positive
  int houseSystem;
  char houseLetter;
  int trueNode;
  // The universal time worked out by hand: date and "H:M:S".
  int utDay, utMonth, utYear;
  const char* utTime;
};

// Eras, both hemispheres, east and west, daylight saving, local mean time,
// dates moved back and forward by the zone; one house system each.
// clang-format off
const ChartCase FileRangeCharts[] = {
    {"London1990", 1, 1, 1990, 12.00, 0, 0, 0.07, 51.30, HouseSystemPlacidus, 'P', 0, 1, 1, 1990, "12:00:00"},
    {"NewYork1976Daylight", 7, 4, 1976, 10.30, 1, 5, 73.57, 40.45, HouseSystemKoch, 'K', 1, 4, 7, 1976, "14:30:00"},
    {"Sydney2005DayBack", 3, 15, 2005, 8.15, 1, -10, -151.13, -33.52, HouseSystemEqual, 'E', 0, 14, 3, 2005, "21:15:00"},
    {"Honolulu1999DayOn", 12, 31, 1999, 20.00, 0, 10, 157.51, 21.18, HouseSystemCampanus, 'C', 0, 1, 1, 2000, "6:00:00"},
    {"Berlin1850MeanTime", 6, 10, 1850, 9.00, 0, 24, -13.24, 52.31, HouseSystemMeridian, 'X', 0, 10, 6, 1850, "8:06:24"},
    {"BuenosAires1925DayOn", 10, 3, 1925, 23.45, 0, 4, 58.22, -34.36, HouseSystemRegiomontanus, 'R', 0, 4, 10, 1925, "3:45:00"},
    {"Tokyo2150DayBack", 2, 28, 2150, 6.20, 0, -9, -139.45, 35.40, HouseSystemPorphyry, 'O', 0, 27, 2, 2150, "21:20:00"},
    {"CapeTown1888", 8, 20, 1888, 14.10, 0, -1.30, -18.25, -33.55, HouseSystemMorinus, 'M', 0, 20, 8, 1888, "12:40:00"},
    {"Reykjavik2300", 12, 21, 2300, 0.05, 0, 0, 21.56, 64.09, HouseSystemTopocentric, 'T', 1, 21, 12, 2300, "0:05:00"},
    {"Mumbai1947DayBack", 8, 15, 1947, 0.00, 0, -5.30, -72.50, 18.58, HouseSystemAlcabitius, 'B', 0, 14, 8, 1947, "18:30:00"},
    {"Rio2390Daylight", 1, 10, 2390, 16.45, 1, 3, 43.12, -22.54, HouseSystemKrusinski, 'U', 0, 10, 1, 2390, "18:45:00"},
    {"Anchorage1802", 5, 5, 1802, 3.00, 0, 10, 149.54, 61.13, HouseSystemWhole, 'W', 0, 5, 5, 1802, "13:00:00"},
    {"Santiago2024MeanTime", 11, 2, 2024, 18.30, 0, -24, 70.40, -33.27, HouseSystemVedic, 'V', 0, 2, 11, 2024, "23:12:40"},
};

// Outside the range of the data files: the library's own theory, no Chiron
// and no asteroids; dates before 1582 are Julian.
const ChartCase TheoryCharts[] = {
    {"Rome1000Julian", 3, 1, 1000, 13.00, 0, -1, -12.29, 41.54, HouseSystemPlacidus, 'P', 0, 1, 3, 1000, "12:00:00"},
    {"Athens431BC", 7, 15, -430, 6.00, 0, -1.35, -23.43, 37.58, HouseSystemCampanus, 'C', 1, 15, 7, -430, "4:25:00"},
    {"Washington3000", 6, 21, 3000, 12.00, 0, 5, 77.02, 38.53, HouseSystemRegiomontanus, 'R', 0, 21, 6, 3000, "17:00:00"},
};
// clang-format on

double ParseClock(const char* text) {
  int h = 0, m = 0, s = 0;
  std::sscanf(text, "%d:%d:%d", &h, &m, &s);
  return h + m / 60.0 + s / 3600.0;
}

// Universal-time Julian date of a chart as worked out by hand.
double HandJulianDayUT(const ChartCase& c) {
  const bool gregorian = c.utYear > 1582;
  return swe_julday(c.utYear, c.utMonth, c.utDay, ParseClock(c.utTime),
                    gregorian ? SE_GREG_CAL : SE_JUL_CAL);
}

std::string SwetestPlace(const ChartCase& c, const char* prefix) {
  char text[96];
  std::snprintf(text, sizeof text, "%s%.9f,%.9f", prefix, -Decimal(c.longitude),
                Decimal(c.latitude));
  return text;
}

// The date of a chart for swetest: universal time in the range of the data
// files; outside it the program's own ephemeris time, since the delta T of
// the library's own theory is not the one swetest would use.
std::string SwetestDate(const ChartCase& c, bool inFileRange) {
  char text[96];
  if (inFileRange) {
    std::snprintf(text, sizeof text, "-b%d.%d.%d -ut%s", c.utDay, c.utMonth, c.utYear, c.utTime);
  } else {
    const double ut = HandJulianDayUT(c);
    std::snprintf(text, sizeof text, "-bj%.9f", ut + swe_deltat(ut));
  }
  return text;
}

std::string SwetestBodies(bool inFileRange, int trueNode) {
  std::string letters;
  for (const BodyCode& b : BodyCodes) {
    if (!inFileRange && !HasFileEphemeris(b.object)) continue;
    letters += (b.object == ObjNorthNode && trueNode) ? 't' : b.letter;
  }
  return "-p" + letters;
}

const char* SwetestName(const BodyCode& b, int trueNode) {
  return b.object == ObjNorthNode && trueNode ? "true Node" : b.name;
}

class ChartTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    settings = SwitchSettings{};
    settings.includeUranians = 1;
    settings.includeCusps = 1;
    runState.ephemerisErrorShown = 1;  // no library warnings in the test output
    // Every object of the ephemeris but the Earth; no stars.
    std::memset(RestrictTable, 0, sizeof RestrictTable);
    RestrictTable[ObjEarth] = 1;
    for (int i = ObjFirstStar; i <= ObjLastStar; i++) RestrictTable[i] = 1;
    std::memset(ForcedPositionTable, 0, sizeof ForcedPositionTable);
  }
  static void SetChart(const ChartCase& c) {
    currentChart.month = c.month;
    currentChart.day = c.day;
    currentChart.year = c.year;
    currentChart.time = c.time;
    currentChart.daylightOffset = c.daylight;
    currentChart.zoneOffset = c.zone;
    currentChart.longitude = c.longitude;
    currentChart.latitude = c.latitude;
    currentChart.name = "";
    currentChart.place = "";
  }

  static void Cast(const ChartCase& c, bool inFileRange = true) {
    settings.houseSystem = c.houseSystem;
    settings.trueNode = c.trueNode;
    if (!inFileRange)
      for (int i = ObjChiron; i <= ObjVesta; i++) RestrictTable[i] = 1;
    SetChart(c);
    ComputeChart(1);
  }

  // Tropical geocentric positions of a chart with its house system.
  static const SwetestLines& Reference(const ChartCase& c, bool inFileRange = true) {
    return SwetestByBody(SwetestDate(c, inFileRange) + " " + SwetestBodies(inFileRange, c.trueNode) +
                      "bn " + SwetestPlace(c, "-house") + "," + c.houseLetter + " -fPlbs");
  }

  static void ExpectBody(const SwetestLines& lines, const char* name, int object, double tolerance,
                         double speedTolerance, const char* what) {
    const PositionSet& pos = currentPositions;
    EXPECT_NEAR(AngleGap(pos.longitude[object], Field(lines, name, 0)), 0.0, tolerance)
        << what << " longitude of " << name;
    EXPECT_NEAR(pos.latitude[object], Field(lines, name, 1), tolerance)
        << what << " latitude of " << name;
    EXPECT_NEAR(pos.speed[object] * DegreesPerRadian, Field(lines, name, 2), speedTolerance)
        << what << " speed of " << name;
  }

  static void ExpectBodies(const SwetestLines& lines, bool inFileRange, int trueNode, double shift,
                           const char* what) {
    for (const BodyCode& b : BodyCodes) {
      if (!inFileRange && !HasFileEphemeris(b.object)) continue;
      const char* name = SwetestName(b, trueNode);
      EXPECT_NEAR(AngleGap(currentPositions.longitude[b.object], Field(lines, name, 0) + shift),
                  0.0, Exact)
          << what << " longitude of " << name;
    }
  }

  static void ExpectHouses(const SwetestLines& lines, double shift, const char* what) {
    const PositionSet& pos = currentPositions;
    for (int i = 1; i <= 12; i++) {
      const std::string name = (i < 10 ? "house  " : "house ") + std::to_string(i);
      EXPECT_NEAR(AngleGap(pos.cusp[i], Field(lines, name, 0) + shift), 0.0, Exact)
          << what << " cusp " << i;
    }
    EXPECT_NEAR(AngleGap(runState.ascendant, Field(lines, "Ascendant", 0) + shift), 0.0, Exact)
        << what;
    EXPECT_NEAR(AngleGap(runState.midheaven, Field(lines, "MC", 0) + shift), 0.0, Exact) << what;
    EXPECT_NEAR(AngleGap(pos.longitude[ObjVertex], Field(lines, "Vertex", 0) + shift), 0.0, Exact)
        << what;
    EXPECT_NEAR(AngleGap(pos.longitude[ObjEastPoint], Field(lines, "equat. Asc.", 0) + shift), 0.0,
                Exact)
        << what;
    EXPECT_NEAR(AngleGap(runState.mcRightAscension * DegreesPerRadian, Field(lines, "ARMC", 0)),
                0.0, Exact)
        << what;
  }
};

// ---- Library mode against swetest ----

// swetest shares the library, so a library-mode chart that matches it shows
// that the cast asked for the right things: the universal and ephemeris time
// from the clock time, zone, daylight offset and local mean time, the flags
// of each option, the body numbers, the place and the house letter.
using ChartLibraryCallTest = ChartTest;

TEST_F(ChartLibraryCallTest, TimesBodiesAndHouseLettersMatchSwetestInTheFileRange) {
  for (const ChartCase& c : FileRangeCharts) {
    SCOPED_TRACE(c.label);
    Cast(c);
    const SwetestLines& lines = Reference(c);
    for (const BodyCode& b : BodyCodes)
      ExpectBody(lines, SwetestName(b, c.trueNode), b.object, Exact, Exact, c.label);
    ExpectHouses(lines, 0.0, c.label);
    // The cusp objects carry the angles and cusps.
    EXPECT_DOUBLE_EQ(currentPositions.longitude[ObjAscendant], runState.ascendant);
    EXPECT_DOUBLE_EQ(currentPositions.longitude[ObjMidheaven], runState.midheaven);
    EXPECT_NEAR(std::fabs(AngleGap(currentPositions.longitude[ObjEarth],
                                   currentPositions.longitude[ObjSun])),
                180.0, 1e-9)
        << "the Earth stands opposite the Sun";
    EXPECT_NEAR(std::fabs(AngleGap(currentPositions.longitude[ObjSouthNode],
                                   currentPositions.longitude[ObjNorthNode])),
                180.0, 1e-9);
  }
}

TEST_F(ChartLibraryCallTest, TimesBodiesAndHouseLettersMatchSwetestOutsideTheFileRange) {
  for (const ChartCase& c : TheoryCharts) {
    SCOPED_TRACE(c.label);
    Cast(c, false);
    const SwetestLines& lines = Reference(c, false);
    for (const BodyCode& b : BodyCodes) {
      if (!HasFileEphemeris(b.object)) continue;
      // The built-in theory differentiates numerically, and its speeds
      // depend on what the library computed before (delta T among it); so
      // does the Earth it takes for Vulcan after a date within the files.
      const double tolerance = b.object == ObjVulcan ? 1e-3 : Exact;
      ExpectBody(lines, SwetestName(b, c.trueNode), b.object, tolerance, 1e-4, c.label);
    }
    // swetest takes the date of its houses as universal time.
    char date[64];
    std::snprintf(date, sizeof date, "-bj%.9f -ut", HandJulianDayUT(c));
    const SwetestLines& houses = SwetestByBody(
        std::string(date) + " -p0 " + SwetestPlace(c, "-house") + "," + c.houseLetter + " -fPl");
    ExpectHouses(houses, 0.0, c.label);
  }
}

TEST_F(ChartTest, CastLeavesTheChartRecordButTurnsMeanTimeIntoAZone) {
  const ChartCase& c = FileRangeCharts[4];  // Berlin, zone 24
  Cast(c);
  EXPECT_EQ(currentChart.month, c.month);
  EXPECT_EQ(currentChart.year, c.year);
  EXPECT_DOUBLE_EQ(currentChart.time, c.time);
  EXPECT_DOUBLE_EQ(currentChart.longitude, c.longitude);
  EXPECT_DOUBLE_EQ(currentChart.latitude, c.latitude);
  // 13.24 east is 13.4 degrees: 53.6 minutes of time east of Greenwich.
  EXPECT_NEAR(currentChart.zoneOffset, -0.536, 1e-9);

  ChartCase west = c;
  west.longitude = 75.30;  // 75.5 degrees west: 5 hours 2 minutes
  Cast(west);
  EXPECT_NEAR(currentChart.zoneOffset, 5.02, 1e-9);
}

TEST_F(ChartLibraryCallTest, SiderealChartSubtractsTheMeanAyanamsa) {
  const ChartCase& c = FileRangeCharts[2];  // Sydney
  const SwetestLines& tropical = Reference(c);
  const double nutation = Field(tropical, "Nutation", 0);
  const SwetestLines& sidereal =
      SwetestByBody(SwetestDate(c, true) + " " + SwetestBodies(true, c.trueNode) + " " +
                 SwetestPlace(c, "-house") + "," + c.houseLetter + " -sid0 -fPlbs");
  settings.siderealZodiac = 1;
  settings.siderealAdjustment = 0.25;
  Cast(c);
  // swetest takes off the true ayanamsa, the program the mean one.
  ExpectBodies(sidereal, true, c.trueNode, nutation + 0.25, "sidereal");
  ExpectHouses(sidereal, nutation + 0.25, "sidereal");
  const double meanAyanamsa = Field(tropical, "Ayanamsha", 0) - nutation;
  EXPECT_NEAR(runState.siderealOffset, 0.25 - meanAyanamsa, Exact);
}

TEST_F(ChartLibraryCallTest, HeliocentricFlagMatchesSwetest) {
  const ChartCase& c = FileRangeCharts[0];
  const SwetestLines& geocentric = Reference(c);
  const SwetestLines& helio =
      SwetestByBody(SwetestDate(c, true) + " -pC123456789DFGHIYJKLMNOPQ -hel -fPlbs");
  settings.centerObject = ObjSun;
  Cast(c);
  ExpectBody(helio, "Earth", ObjEarth, Exact, Exact, "heliocentric");
  for (const BodyCode& b : BodyCodes) {
    if (b.object == ObjSun) continue;
    // The nodes and Lilith stay points about the Earth.
    const bool geo = b.object == ObjNorthNode || b.object == ObjLilith;
    ExpectBody(geo ? geocentric : helio, b.name, b.object, Exact, Exact, "heliocentric");
  }
  EXPECT_NEAR(
      std::fabs(AngleGap(currentPositions.longitude[ObjSun], currentPositions.longitude[ObjEarth])),
      180.0, 1e-9);
  EXPECT_DOUBLE_EQ(currentPositions.speed[ObjSun], currentPositions.speed[ObjEarth]);
  EXPECT_EQ(currentPositions.latitude[ObjSun], 0.0);
  EXPECT_EQ(spaceX[ObjSun], 0.0);
  // The Earth's space vector is its heliocentric place.
  const double r =
      std::sqrt(spaceX[ObjEarth] * spaceX[ObjEarth] + spaceY[ObjEarth] * spaceY[ObjEarth] +
                spaceZ[ObjEarth] * spaceZ[ObjEarth]);
  EXPECT_NEAR(r, 0.98333, 1e-4);
}

TEST_F(ChartLibraryCallTest, TopocentricAndTruePositionFlagsMatchSwetest) {
  const ChartCase& c = FileRangeCharts[8];  // Reykjavik
  const std::string bodies = " " + SwetestBodies(true, c.trueNode) + " -fPlbs";
  settings.topocentric = 1;
  settings.defaultElevation = 250.0;
  Cast(c);
  const SwetestLines& topo =
      SwetestByBody(SwetestDate(c, true) + bodies + " " + SwetestPlace(c, "-topo") + ",250");
  for (const BodyCode& b : BodyCodes)
    ExpectBody(topo, SwetestName(b, c.trueNode), b.object, Exact, Exact, "topocentric");

  settings.topocentric = 0;
  settings.truePositions = 1;
  Cast(c);
  const SwetestLines& truePlaces = SwetestByBody(SwetestDate(c, true) + bodies + " -true");
  for (const BodyCode& b : BodyCodes)
    ExpectBody(truePlaces, SwetestName(b, c.trueNode), b.object, Exact, Exact, "true");
}

// ---- Planetocentric charts ----

TEST_F(ChartLibraryCallTest, PlanetocentricChartMatchesSwetest) {
  const ChartCase& c = FileRangeCharts[0];
  const std::string date = SwetestDate(c, true);
  settings.centerObject = ObjMars;
  // Geometric places, where the difference of heliocentric vectors is exact;
  // apparent ones differ by light time and the aberration of the centre.
  settings.truePositions = 1;
  Cast(c);
  const SwetestLines& geometric = SwetestByBody(date + " -pc4 -p012356789DFGHI -true -fPlbs");
  for (const BodyCode& b : BodyCodes) {
    if (b.object == ObjMars || b.object > ObjVesta) continue;
    EXPECT_NEAR(AngleGap(currentPositions.longitude[b.object], Field(geometric, b.name, 0)), 0.0,
                Exact)
        << b.name;
    EXPECT_NEAR(currentPositions.latitude[b.object], Field(geometric, b.name, 1), Exact) << b.name;
  }
  // The Earth seen from Mars moves too, restricted though it is, and Mars's
  // own slot shows Mars as seen from the Earth.
  const SwetestLines& marsFromEarth = SwetestByBody(date + " -p4 -true -fPlbs");
  const double mars = Field(marsFromEarth, "Mars", 0);
  EXPECT_NEAR(AngleGap(currentPositions.longitude[ObjEarth], mars + 180.0), 0.0, Exact);
  EXPECT_NEAR(currentPositions.latitude[ObjEarth], -Field(marsFromEarth, "Mars", 1), Exact);
  EXPECT_NEAR(AngleGap(currentPositions.longitude[ObjMars], mars), 0.0, Exact);
}

TEST_F(ChartLibraryCallTest, PlanetocentricSiderealChartSubtractsTheAyanamsaOnce) {
  const ChartCase& c = FileRangeCharts[0];
  const SwetestLines& lines = Reference(c);
  const double meanAyanamsa = Field(lines, "Ayanamsha", 0) - Field(lines, "Nutation", 0);
  settings.centerObject = ObjJupiter;
  Cast(c);
  const PositionSet tropical = currentPositions;
  settings.siderealZodiac = 1;
  Cast(c);
  for (int i = ObjEarth; i <= ObjLastUranian; i++) {
    if (i == ObjJupiter || (i >= ObjFortune && i <= ObjLastCusp)) continue;
    EXPECT_NEAR(AngleGap(currentPositions.longitude[i], tropical.longitude[i]), -meanAyanamsa,
                Exact)
        << "object " << i;
  }
}

TEST_F(ChartTest, PlanetocentricChartMovesOnlyObjectsItLookedUp) {
  // Chiron has no data before 1800: it keeps 0 and no vector; the derived
  // points have no vector of their own either.
  const ChartCase& c = TheoryCharts[0];
  settings.centerObject = ObjMars;
  settings.houseSystem = c.houseSystem;
  SetChart(c);
  ComputeChart(1);
  EXPECT_EQ(currentPositions.longitude[ObjChiron], 0.0);
  EXPECT_EQ(spaceX[ObjChiron], 0.0);
  for (int i = ObjFortune; i <= ObjLastCusp; i++) {
    EXPECT_EQ(spaceX[i], 0.0) << i;
    EXPECT_EQ(spaceY[i], 0.0) << i;
  }
  EXPECT_EQ(spaceX[ObjMars], 0.0);
  EXPECT_NE(spaceX[ObjJupiter], 0.0);
}

// ---- Derived points and transforms ----

TEST_F(ChartTest, FortuneFollowsDayAndNight) {
  struct Case {
    const ChartCase* chart;
    int rule;
    bool reversed;
  } cases[] = {
      {&FileRangeCharts[0], 0, false},  // London at noon: the Sun above the horizon
      {&FileRangeCharts[9], 0, true},   // Mumbai at midnight: below it
      {&FileRangeCharts[0], -1, true},
      {&FileRangeCharts[9], 1, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.chart->label) + " rule " + std::to_string(k.rule));
    settings.nightPartsRule = k.rule;
    Cast(*k.chart);
    const SwetestLines& lines = Reference(*k.chart);
    const double sun = Field(lines, "Sun", 0), moon = Field(lines, "Moon", 0);
    const double asc = Field(lines, "Ascendant", 0);
    const double expected = k.reversed ? asc - moon + sun : asc + moon - sun;
    EXPECT_NEAR(AngleGap(currentPositions.longitude[ObjFortune], expected), 0.0, Exact);
  }
  // The case split above rests on the Sun's house.
  settings.nightPartsRule = 0;
  Cast(FileRangeCharts[0]);
  EXPECT_GE(currentPositions.house[ObjSun], 7);
  Cast(FileRangeCharts[9]);
  EXPECT_LT(currentPositions.house[ObjSun], 7);
}

TEST_F(ChartTest, RotationToAnAngleTurnsOnlyTheCusps) {
  const ChartCase& c = FileRangeCharts[0];
  settings.houseSystem = HouseSystemEqual;
  SetChart(c);
  ComputeChart(1);
  const PositionSet plain = currentPositions;

  settings.angleObject = ObjMercury + 1;  // -1 3: Mercury on the Ascendant
  SetChart(c);
  ComputeChart(1);
  EXPECT_NEAR(AngleGap(currentPositions.cusp[1], currentPositions.longitude[ObjMercury]), 0.0,
              1e-9);
  const double turn = AngleGap(currentPositions.cusp[1], plain.cusp[1]);
  for (int i = 1; i <= 12; i++)
    EXPECT_NEAR(AngleGap(currentPositions.cusp[i], plain.cusp[i]), turn, 1e-9);
  for (int i = 0; i <= ObjLastUranian; i++)
    EXPECT_EQ(currentPositions.longitude[i], plain.longitude[i]) << i;

  settings.houseSystem = HouseSystemPorphyry;  // cusp 10 is the Midheaven
  settings.angleObject = -(ObjVenus + 1);      // -2 4: Venus on the Midheaven
  SetChart(c);
  ComputeChart(1);
  EXPECT_NEAR(AngleGap(currentPositions.cusp[10], currentPositions.longitude[ObjVenus]), 0.0, 1e-9);
}

TEST_F(ChartTest, ForcedHarmonicAndDecanTransformsApplyInOrder) {
  const ChartCase& c = FileRangeCharts[0];
  Cast(c);
  const PositionSet plain = currentPositions;

  settings.harmonicFactor = 5.0;
  ForcedPositionTable[ObjMars] = 360.0 + 25.0;
  Cast(c);
  for (int i = 0; i <= ObjLastUranian; i++) {
    if (i == ObjMars) continue;
    EXPECT_NEAR(AngleGap(currentPositions.longitude[i], plain.longitude[i] * 5.0), 0.0, 1e-8) << i;
  }
  for (int i = 1; i <= 12; i++) EXPECT_EQ(currentPositions.cusp[i], plain.cusp[i]);
  EXPECT_EQ(currentPositions.longitude[ObjMars], 25.0);
  EXPECT_EQ(currentPositions.speed[ObjMars], 0.0);
  EXPECT_EQ(currentPositions.latitude[ObjMars], 0.0);

  settings.decanPositions = 1;  // the forced 25 Aries becomes 15 Sagittarius
  Cast(c);
  EXPECT_NEAR(currentPositions.longitude[ObjMars], 255.0, 1e-12);
  EXPECT_EQ(currentPositions.house[ObjMars], FindHouseOfLongitude(255.0));
}

TEST_F(ChartTest, SolarArcMovesObjectsAndCuspsAlike) {
  const ChartCase& c = FileRangeCharts[0];
  Cast(c);
  const PositionSet natal = currentPositions;
  const double natalJulian = 36525.0 * runState.julianCenturies + 2415020.0;
  settings.progressedChart = 1;
  settings.solarArc = 1;
  // Thirty years on: the arc is one degree for each year.
  runState.progressionJulianDay = natalJulian + 0.5 + 30.0 * settings.progressionDays;
  Cast(c);
  for (int i = 0; i <= ObjLastUranian; i++)
    EXPECT_NEAR(AngleGap(currentPositions.longitude[i], natal.longitude[i]), 30.0, 1e-8) << i;
  for (int i = 1; i <= 12; i++)
    EXPECT_NEAR(AngleGap(currentPositions.cusp[i], natal.cusp[i]), 30.0, 1e-8);
}

TEST_F(ChartTest, RightAscensionReplacesLongitudeUnderSr) {
  const ChartCase& c = FileRangeCharts[0];
  Cast(c);
  const double sun = currentPositions.longitude[ObjSun] / DegreesPerRadian;
  settings.rightAscensionPositions = 1;
  Cast(c);
  // For a body on the ecliptic: tan(ra) = cos(obliquity) tan(longitude).
  const double ra =
      std::atan2(std::cos(ConstObliquity) * std::sin(sun), std::cos(sun)) * DegreesPerRadian;
  EXPECT_NEAR(AngleGap(currentPositions.longitude[ObjSun], ra), 0.0, 1e-4);
  const double declination =
      std::asin(std::sin(ConstObliquity) * std::sin(sun)) * DegreesPerRadian;
  EXPECT_NEAR(currentPositions.latitude[ObjSun], declination, 1e-4);
}

TEST_F(ChartTest, OwnFormulasWithoutEphemerisLeavePlanetsAtAries) {
  const ChartCase& c = FileRangeCharts[0];
  const SwetestLines& lines = Reference(c);
  settings.ephemerisFiles = 0;
  settings.siderealZodiac = 1;
  Cast(c);
  for (int i = ObjSun; i <= ObjLilith; i++) {
    if (i == ObjSouthNode) continue;
    EXPECT_EQ(currentPositions.longitude[i], 0.0) << i;
  }
  EXPECT_EQ(currentPositions.longitude[ObjEarth], 180.0);
  EXPECT_EQ(currentPositions.longitude[ObjSouthNode], 180.0);
  EXPECT_NEAR(currentPositions.speed[ObjMoon] * DegreesPerRadian, 12.2, 1e-9);
  EXPECT_NEAR(currentPositions.speed[ObjNorthNode] * DegreesPerRadian, -0.053, 1e-9);
  // Mean sidereal time, no nutation: the angles agree to a few hundredths.
  const double meanAyanamsa = Field(lines, "Ayanamsha", 0) - Field(lines, "Nutation", 0);
  EXPECT_NEAR(runState.siderealOffset, -meanAyanamsa, 0.01);
  EXPECT_NEAR(AngleGap(runState.midheaven, Field(lines, "MC", 0) - meanAyanamsa), 0.0, 0.03);
  EXPECT_NEAR(AngleGap(runState.ascendant, Field(lines, "Ascendant", 0) - meanAyanamsa), 0.0, 0.03);
}

// ---- Time and place ----

TEST_F(ChartTest, LatitudeIsClampedInDegrees) {
  struct Case {
    double base60, degrees;
  } cases[] = {
      {90.00, 89.9999999982547},
      {-90.00, -89.9999999982547},
      {89.59, 89.0 + 59.0 / 60.0},
      {-45.30, -45.5},
  };
  for (const Case& k : cases) {
    SetChart(FileRangeCharts[0]);
    currentChart.latitude = k.base60;
    PrepareChartTimeAndPlace(1);
    EXPECT_NEAR(currentChart.latitude * DegreesPerRadian, k.degrees, 1e-12) << k.base60;
  }
  // A cast at the pole stays finite and leaves the latitude as given.
  ChartCase pole = FileRangeCharts[0];
  pole.latitude = 90.00;
  settings.houseSystem = HouseSystemCampanus;
  SetChart(pole);
  ComputeChart(1);
  EXPECT_EQ(currentChart.latitude, 90.00);
  for (int i = 1; i <= 12; i++) EXPECT_TRUE(std::isfinite(currentPositions.cusp[i])) << i;
}

TEST_F(ChartTest, WorkingTimeIsUniversalTimeInDecimalHours) {
  SetChart(FileRangeCharts[0]);
  currentChart.time = -0.30;  // half an hour before midnight
  currentChart.zoneOffset = 0;
  currentChart.daylightOffset = 0;
  PrepareChartTimeAndPlace(1);
  EXPECT_DOUBLE_EQ(currentChart.time, -0.5);
  EXPECT_DOUBLE_EQ(runState.julianDay, 2447893.0);
  EXPECT_DOUBLE_EQ(runState.julianCenturies, (2447893.0 - 0.5 / 24.0 - 2415020.5) / 36525.0);
  EXPECT_NEAR(currentChart.longitude, 7.0 / 60.0, 1e-12);

  // computeTime 0 keeps the day number and T.
  runState.julianDay = 1.0;
  runState.julianCenturies = 0.25;
  SetChart(FileRangeCharts[0]);
  PrepareChartTimeAndPlace(0);
  EXPECT_EQ(runState.julianDay, 1.0);
  EXPECT_EQ(runState.julianCenturies, 0.25);
}

// ---- Houses, houses as signs, decans and navamsas ----

void SetCusps(const double (&cusps)[12]) {
  for (int i = 1; i <= 12; i++) currentPositions.cusp[i] = cusps[i - 1];
}

TEST_F(ChartTest, FindHouseOfLongitude) {
  SetCusps({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340});
  EXPECT_EQ(FindHouseOfLongitude(70.0), 3);  // on a cusp: the house that begins there
  EXPECT_EQ(FindHouseOfLongitude(69.9999999), 2);
  EXPECT_EQ(FindHouseOfLongitude(10.0), 1);
  EXPECT_EQ(FindHouseOfLongitude(345.0), 12);
  EXPECT_EQ(FindHouseOfLongitude(5.0), 12);
  EXPECT_EQ(FindHouseOfLongitude(370.0), 1);
  // A house that wraps past 0.
  SetCusps({350, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320});
  EXPECT_EQ(FindHouseOfLongitude(355.0), 1);
  EXPECT_EQ(FindHouseOfLongitude(5.0), 1);
  EXPECT_EQ(FindHouseOfLongitude(330.0), 12);
  // Nowhere in houses 1 to 11: house 12.
  SetCusps({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(FindHouseOfLongitude(123.0), 12);
}

// A chart given by positions alone keeps what was forced into it.
void PreparePositionChart(const double (&cusps)[12]) {
  currentChart = ChartInput{1, 1, 2000, 12.0, 0.0, 0.0, 0.0, 51.30, "", ""};
  currentPositions = PositionSet{};
  SetCusps(cusps);
  currentPositions.longitude[ObjAscendant] = cusps[0];
  currentPositions.longitude[ObjMidheaven] = cusps[9];
  currentChart.month = -1;
}

TEST_F(ChartTest, HousesAsSignsStretchEachHouseToASign) {
  // Houses of 20 and 40 degrees in turn, house 1 from 10 to 30.
  PreparePositionChart({10, 30, 70, 90, 130, 150, 190, 210, 250, 270, 310, 330});
  currentPositions.longitude[ObjMoon] = 20.0;   // half way through house 1, in Aries
  currentPositions.longitude[ObjVenus] = 50.0;  // half way through house 2, in Taurus
  settings.housesAsSigns = 1;
  ComputeChart(1);
  EXPECT_NEAR(currentPositions.longitude[ObjMoon], 15.0, 1e-9);
  EXPECT_EQ(currentPositions.house[ObjMoon], 1);
  EXPECT_NEAR(currentPositions.longitude[ObjVenus], 45.0, 1e-9);
  EXPECT_EQ(currentPositions.house[ObjVenus], 2);
  // 0 Aries lies 30 of house 12's 40 degrees in; 0 Taurus 0 of house 2's 40.
  EXPECT_NEAR(currentPositions.cusp[1], 330.0 + 22.5, 1e-9);
  EXPECT_NEAR(currentPositions.cusp[2], 30.0, 1e-9);
  EXPECT_NEAR(currentPositions.cusp[3], 30.0 + 30.0 * 30.0 / 40.0, 1e-9);
}

TEST_F(ChartTest, DecansAfterHousesAsSignsPlaceObjectsInHousesAgain) {
  const ChartCase& c = FileRangeCharts[0];
  Cast(c);
  const PositionSet plain = currentPositions;
  settings.housesAsSigns = 1;
  Cast(c);
  int differing = 0;
  for (int i = 0; i <= ObjLastUranian; i++) {
    const int sign = static_cast<int>(plain.longitude[i] / 30.0) + 1;
    EXPECT_EQ(currentPositions.house[i], sign) << "-f: the house field holds the sign of " << i;
    if (sign != plain.house[i]) differing++;
  }
  ASSERT_GT(differing, 0);
  settings.decanPositions = 1;
  Cast(c);
  for (int i = 0; i <= ObjLastUranian; i++)
    EXPECT_EQ(currentPositions.house[i], FindHouseOfLongitude(currentPositions.longitude[i])) << i;
}

TEST_F(ChartTest, HousesAsSignsSurviveHousesOfNoWidth) {
  // All cusps at one point: every house has no width.
  PreparePositionChart({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  currentPositions.longitude[ObjSun] = 100.0;
  settings.housesAsSigns = 1;
  ComputeChart(1);
  for (int i = 0; i <= ObjLast; i++) {
    EXPECT_TRUE(std::isfinite(currentPositions.longitude[i])) << i;
    EXPECT_GE(currentPositions.house[i], 1) << i;
    EXPECT_LE(currentPositions.house[i], 12) << i;
  }
  EXPECT_EQ(currentPositions.longitude[ObjSun], 330.0);  // the start of house 12
  EXPECT_EQ(currentPositions.house[ObjSun], 4);          // the Sun's sign, Cancer
  for (int i = 1; i <= 12; i++) EXPECT_TRUE(std::isfinite(currentPositions.cusp[i])) << i;
}

TEST_F(ChartTest, DecanAndNavamsaPositions) {
  struct Case {
    double longitude, decan, navamsa;
  } cases[] = {
      {25.0, 255.0, 235.0},  // 25 Aries: 15 Sagittarius; navamsa 25 Scorpio
      {35.0, 45.0, 305.0},   // 5 Taurus: 15 Taurus; navamsa 5 Aquarius
      {0.0, 0.0, 0.0},
      {75.0, 195.0, 315.0},   // 15 Gemini: 15 Libra; navamsa from Libra, 15 Aquarius
      {100.0, 210.0, 190.0},  // 10 Cancer: 0 Scorpio; navamsa from Cancer, 10 Libra
      {359.5, 238.5, 359.5},  // 29.5 Pisces: 28.5 Scorpio; navamsa stays in Pisces
  };
  for (const Case& k : cases) {
    EXPECT_NEAR(ComputeDecanPosition(k.longitude), k.decan, 1e-9) << k.longitude;
    EXPECT_NEAR(ComputeNavamsaPosition(k.longitude), k.navamsa, 1e-9) << k.longitude;
  }
  // No value leaves the circle or reaches an integer conversion as NaN.
  EXPECT_TRUE(std::isnan(ComputeDecanPosition(NAN)));
  EXPECT_TRUE(std::isnan(ComputeNavamsaPosition(NAN)));
  for (double huge : {1e300, -1e300, 7.3e12}) {
    const double d = ComputeDecanPosition(huge), n = ComputeNavamsaPosition(huge);
    EXPECT_TRUE(d >= 0.0 && d < 360.0) << huge;
    EXPECT_TRUE(n >= 0.0 && n < 360.0) << huge;
  }
}

// ---- Objects the ephemeris cannot compute ----

// The year 1000 lies before the asteroid data files: the library cannot give
// Chiron or the asteroids.
TEST_F(ChartTest, BodiesTheLibraryCannotComputeAreLeftOutForThePass) {
  TransitRestrictTable[ObjPallas] = 0;
  TransitRestrictTable[ObjJuno] = 1;
  BeginPassCasts();
  runState.ephemerisErrorShown = 0;
  ::testing::internal::CaptureStderr();
  Cast(TheoryCharts[0]);
  Cast(TheoryCharts[0]);
  const std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;

  const PositionSet& pos = currentPositions;
  for (int i = ObjChiron; i <= ObjVesta; i++) {
    EXPECT_EQ(RestrictTable[i], 1) << i;
    EXPECT_EQ(TransitRestrictTable[i], 1) << i;
    EXPECT_EQ(pos.longitude[i], 0.0) << i;
    EXPECT_EQ(pos.speed[i], 1.0) << i;
    EXPECT_EQ(spaceX[i], 0.0) << i;
  }
  EXPECT_EQ(RestrictTable[ObjPluto], 0);

  // Neither counted nor aspected: their grid cells stay as they were.
  ChartTally tally;
  ComputeChartTally(tally);
  int inChart = 0;
  for (int i = 0; i <= ObjLast; i++) inChart += RestrictTable[i] ? 0 : 1;
  EXPECT_EQ(tally.objectCount, inChart);
  ASSERT_TRUE(EnsureAspectGrid());
  std::memset(aspectGrid->kind, 0xEE, sizeof aspectGrid->kind);
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(aspectGrid->kind[ObjSun][ObjChiron], 0xEE);
  EXPECT_EQ(aspectGrid->kind[ObjJuno][ObjVesta], 0xEE);
  EXPECT_NE(aspectGrid->kind[ObjSun][ObjPluto], 0xEE);
  FreeAspectGrid();

  // The end of the pass gives both restriction tables back as they were.
  ForgetPassCasts();
  for (int i = ObjChiron; i <= ObjVesta; i++) EXPECT_EQ(RestrictTable[i], 0) << i;
  EXPECT_EQ(TransitRestrictTable[ObjPallas], 0);
  EXPECT_EQ(TransitRestrictTable[ObjJuno], 1);
}

// The transits of -T are cast while the transit restrictions stand in the
// main table. A body restricted in the chart but not as a transit, which the
// transit moment cannot compute, keeps both restrictions the pass began with.
TEST_F(ChartTest, ABodyLeftOutWhileTheTablesAreSwappedKeepsItsRestrictions) {
  RestrictTable[ObjCeres] = 1;
  TransitRestrictTable[ObjCeres] = 0;
  BeginPassCasts();
  for (int i = 0; i < ObjCount; i++) std::swap(RestrictTable[i], TransitRestrictTable[i]);
  ::testing::internal::CaptureStderr();
  Cast(TheoryCharts[0]);
  ::testing::internal::GetCapturedStderr();
  for (int i = 0; i < ObjCount; i++) std::swap(RestrictTable[i], TransitRestrictTable[i]);
  EXPECT_EQ(TransitRestrictTable[ObjCeres], 1);
  ForgetPassCasts();
  EXPECT_EQ(RestrictTable[ObjCeres], 1);
  EXPECT_EQ(TransitRestrictTable[ObjCeres], 0);
}

// A progression to 1e-300 days a year moves the chart far beyond the years
// accepted, where no ephemeris is asked. As a step of a report that steps
// through time, the cast marks what it could not compute and leaves it in the
// pass for the next step, which computes it again; no value of an earlier
// step stands in for it. As a chart of the pass, the same cast leaves it out.
TEST_F(ChartTest, AStepThatCannotComputeMarksItsObjectsAndKeepsThemInThePass) {
  const ChartCase& c = FileRangeCharts[0];
  const int objects[] = {ObjSun, ObjMoon, ObjPluto, ObjNorthNode, ObjFortune, ObjVertex,
                         ObjEastPoint, ObjAscendant, ObjMidheaven};
  Cast(c);
  const PositionSet first = currentPositions;
  for (int i : objects) EXPECT_FALSE(first.uncomputed[i]) << i;
  {
    SteppedCasts steps;
    settings.progressedChart = 1;
    settings.progressionDays = 1e-300;
    runState.progressionJulianDay = 0.0;
    Cast(c);
    const PositionSet& pos = currentPositions;
    for (int i : {int{ObjSun}, int{ObjMoon}, int{ObjPluto}, int{ObjNorthNode}}) {
      EXPECT_TRUE(pos.uncomputed[i]) << i;
      EXPECT_EQ(RestrictTable[i], 0) << i;
      EXPECT_EQ(pos.longitude[i], 0.0) << i;
      EXPECT_EQ(pos.speed[i], 1.0) << i;
      EXPECT_EQ(spaceX[i], 0.0) << i;
    }
    for (int i : {int{ObjFortune}, int{ObjVertex}, int{ObjEastPoint}, int{ObjAscendant},
                  int{ObjMidheaven}})
      EXPECT_TRUE(pos.uncomputed[i]) << i;
    // The cusps are those of the signs; the cusp objects follow them.
    for (int i = 1; i <= 12; i++) EXPECT_EQ(pos.cusp[i], 30.0 * (i - 1)) << i;
    EXPECT_EQ(pos.longitude[ObjAscendant], 0.0);
    EXPECT_EQ(pos.longitude[ObjMidheaven], 270.0);

    settings.progressedChart = 0;
    Cast(c);
    for (int i : objects) {
      EXPECT_FALSE(currentPositions.uncomputed[i]) << i;
      EXPECT_DOUBLE_EQ(currentPositions.longitude[i], first.longitude[i]) << i;
    }
  }
  EXPECT_FALSE(IsSteppingCasts());
  settings.progressedChart = 1;
  Cast(c);
  for (int i : objects) {
    EXPECT_TRUE(currentPositions.uncomputed[i]) << i;
    EXPECT_EQ(RestrictTable[i], 1) << i;
  }
  // A new pass keeps nothing from the last one.
  ForgetPassCasts();
  settings.progressedChart = 0;
  Cast(c);
  for (int i : objects) EXPECT_EQ(RestrictTable[i], 0) << i;
}

// Under =bp with -u and -bm the formulas cast every body first; a body the
// older files then cannot give (none of them is installed) keeps that value.
TEST_F(ChartTest, MatrixValueStaysWhereTheOlderFilesFail) {
  const ChartCase& c = FileRangeCharts[0];
  settings.ephemerisFiles = 0;
  settings.matrixFallback = 1;
  Cast(c);
  const PositionSet matrix = currentPositions;
  settings.ephemerisFiles = 1;
  settings.placalcFiles = 1;
  Cast(c);
  for (int i : {int{ObjJupiter}, int{ObjPluto}, int{ObjChiron}, int{ObjVesta}}) {
    EXPECT_EQ(RestrictTable[i], 0) << i;
    EXPECT_DOUBLE_EQ(currentPositions.longitude[i], matrix.longitude[i]) << i;
    EXPECT_EQ(spaceX[i], 0.0) << i;  // a failed lookup leaves no vector
  }
}

TEST_F(ChartTest, HugeHarmonicFactorStaysOnTheCircle) {
  settings.harmonicFactor = 32000.0;
  Cast(FileRangeCharts[0]);
  for (int i = 0; i <= ObjLast; i++) {
    EXPECT_GE(currentPositions.longitude[i], 0.0) << i;
    EXPECT_LT(currentPositions.longitude[i], 360.0) << i;
  }
}

}  // namespace
