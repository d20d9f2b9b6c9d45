// The Matrix formulas, checked against the swetest program of the Swiss
// Ephemeris (apparent positions without nutation, at the same universal time)
// over 1600 to 2400, and their edge cases.
#include "swetest_oracle.h"
#include "compute/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "compute/positions.h"
#include "data/orbital_elements.h"
#include "shell/constants.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "switch_fixture.h"

namespace {

constexpr double OneDegreePerDay = 0.017453292519943295;
// The sampling of the comparison, every 48.69 days: 1500 dates from 1 January
// 1600, 3000 from 1 January 1800 and 1500 from 1 January 2200 (universal time,
// 0h). One swetest run prints at most 36525 lines.
constexpr double SampleStep = 48.69;
struct Span {
  const char* name;
  double firstJulianDay;
  int sampleCount;
  bool core;  // the years 1800 to 2200, held to the closer bounds
};
const Span Spans[] = {{"1600-1800", 2305447.5, 1500, false},
                      {"1800-2200", 2378496.5, 3000, true},
                      {"2200-2400", 2524593.5, 1500, false}};

// Difference of two angles in degrees, folded into [-180, 180).
double AngleGap(double a, double b) {
  double d = std::fmod(a - b + 540.0, 360.0);
  if (d < 0.0) d += 360.0;
  return d - 180.0;
}

// Sets an environment variable for its lifetime and puts back what was there.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

struct SwetestRow {
  double julianDay;
  std::string body;
  double longitude, latitude, speed;  // degrees, degrees a day
};

// One swetest run: "-fJPlbs" lines (Julian day, body, longitude, latitude,
// speed in longitude), comma separated. The library reads its data files from
// the installed folder, whatever the caller's SE_EPHE_PATH says; before 1800
// it uses its built-in theory.
std::vector<SwetestRow> SwetestRows(const std::string& arguments) {
  const ScopedEnvironment path("SE_EPHE_PATH", KESTAVON_SWE_EPHE_DIR);
  std::vector<SwetestRow> rows;
  for (const std::string& line : RunSwetest(arguments + " -fJPlbs -g,")) {
    const size_t comma = line.find(',');
    if (comma == std::string::npos) continue;
    const size_t nameEnd = line.find(',', comma + 1);
    if (nameEnd == std::string::npos) continue;
    SwetestRow row;
    row.julianDay = std::strtod(line.c_str(), nullptr);
    row.body = line.substr(comma + 1, nameEnd - comma - 1);
    while (!row.body.empty() && row.body.back() == ' ') row.body.pop_back();
    char* p = const_cast<char*>(line.c_str()) + nameEnd + 1;
    row.longitude = std::strtod(p, &p);
    row.latitude = std::strtod(p + 1, &p);
    row.speed = std::strtod(p + 1, &p);
    rows.push_back(row);
  }
  return rows;
}

// Positions seen from the Earth (the library's apparent positions) or from
// the Sun (its geometric ones, as heliocentric charts have no light time).
enum View : int { Geocentric, Heliocentric };

// The comparison data of one span, read once for all tests. Without light
// deflection: the formulas have none, and near a conjunction with the Sun it
// makes the library's apparent speeds jump.
const std::vector<SwetestRow>& SwissPositions(size_t span, View view) {
  static std::vector<SwetestRow> rows[2][std::size(Spans)];
  static bool read[2][std::size(Spans)] = {};
  if (!read[view][span]) {
    char start[32];
    std::snprintf(start, sizeof start, "%.1f", Spans[span].firstJulianDay);
    rows[view][span] = SwetestRows(
        std::string("-bj") + start + " -ut -n" + std::to_string(Spans[span].sampleCount) +
        " -s" + std::to_string(SampleStep) +
        (view == Geocentric ? " -p0123456789mt -nonut -nodefl" : " -p56789 -hel -true -nonut"));
    read[view][span] = true;
  }
  return rows[view][span];
}

// T of the program for a universal-time Julian day.
double CenturiesOf(double julianDayUT) { return (julianDayUT - 2415020.0) / 36525.0; }

class MatrixTest : public SwitchTest {
 protected:
  void SetUp() override {
    SwitchTest::SetUp();
    settings.ephemerisFiles = 0;
    settings.matrixFallback = 1;
    settings.centerObject = ObjEarth;
    settings.truePositions = 0;
    settings.pass.relativeVelocities = 0;
    settings.includeUranians = 0;
    settings.trueNode = 0;
    runState.siderealOffset = 0.0;
    for (int object = 0; object <= ObjLastUranian; object++) RestrictTable[object] = 0;
  }

  static void Cast(double julianCenturies) {
    runState.julianCenturies = julianCenturies;
    currentPositions = PositionSet{};
    for (int i = 0; i < ObjTableCount; i++) spaceX[i] = spaceY[i] = spaceZ[i] = 0.0;
    ComputeMatrixPlanets();
  }

  static double SpaceLongitude(int object) {
    return std::atan2(spaceY[object], spaceX[object]) * DegreesPerRadian;
  }
  static double SpaceDistance(int object) {
    return std::sqrt(spaceX[object] * spaceX[object] + spaceY[object] * spaceY[object] +
                     spaceZ[object] * spaceZ[object]);
  }
};

// Stands for the node of -Yn in the table below.
constexpr int TrueNode = -1;

// Largest allowed errors: degrees, degrees, degrees a day (0: not checked).
struct Bounds {
  double longitude, latitude, speed;
};

struct Accuracy {
  const char* body;  // swetest's name
  int object;        // the Moon and the nodes come from ComputeMatrixMoonAndNode
  Bounds core;       // 1800 to 2200
  Bounds outer;      // 1600 to 1800 and 2200 to 2400
};

// The inner bodies and the Moon follow from the element rows and the lunar
// series as they are; the outer planets from their fitted corrections, which
// hold Jupiter to Pluto within 0.1 degrees over 1800 to 2200 and 0.3 degrees
// over 1600 to 2400, seen from the Earth and from the Sun. The speeds use the
// velocity of the Kepler orbit, which the corrections leave as it is.
const Accuracy GeocentricAccuracyTable[] = {
    {"Sun", ObjSun, {0.012, 0.001, 0.0007}, {0.02, 0.001, 0.0007}},
    {"Mercury", ObjMercury, {0.02, 0.006, 0.002}, {0.025, 0.006, 0.002}},
    {"Venus", ObjVenus, {0.04, 0.004, 0.0025}, {0.04, 0.004, 0.0025}},
    {"Mars", ObjMars, {0.075, 0.007, 0.002}, {0.15, 0.01, 0.003}},
    {"Jupiter", ObjJupiter, {0.1, 0.01, 0.0012}, {0.3, 0.03, 0.002}},
    {"Saturn", ObjSaturn, {0.1, 0.02, 0.0015}, {0.3, 0.03, 0.002}},
    {"Uranus", ObjUranus, {0.1, 0.005, 0.0004}, {0.3, 0.01, 0.0006}},
    {"Neptune", ObjNeptune, {0.1, 0.0025, 0.0003}, {0.3, 0.04, 0.001}},
    {"Pluto", ObjPluto, {0.1, 0.04, 0.001}, {0.3, 0.1, 0.001}},
    {"Moon", ObjMoon, {0.085, 0.035, 0}, {0.15, 0.035, 0}},
    {"mean Node", ObjNorthNode, {0.005, 0, 0}, {0.01, 0, 0}},
    // The short series of -Yn follows the true node only roughly.
    {"true Node", TrueNode, {0.35, 0, 0}, {0.35, 0, 0}},
};

const Accuracy HeliocentricAccuracyTable[] = {
    {"Jupiter", ObjJupiter, {0.1, 0.01, 0}, {0.3, 0.03, 0}},
    {"Saturn", ObjSaturn, {0.1, 0.02, 0}, {0.3, 0.03, 0}},
    {"Uranus", ObjUranus, {0.1, 0.005, 0}, {0.3, 0.01, 0}},
    {"Neptune", ObjNeptune, {0.1, 0.0025, 0}, {0.3, 0.04, 0}},
    {"Pluto", ObjPluto, {0.1, 0.04, 0}, {0.3, 0.1, 0}},
};

class MatrixAccuracyTest : public MatrixTest,
                           public ::testing::WithParamInterface<std::tuple<View, size_t>> {};

TEST_P(MatrixAccuracyTest, PositionsAgreeWithSwissEphemeris) {
  const auto [view, spanIndex] = GetParam();
  const Span& span = Spans[spanIndex];
  const std::vector<SwetestRow>& rows = SwissPositions(spanIndex, view);
  const Accuracy* table = view == Geocentric ? GeocentricAccuracyTable : HeliocentricAccuracyTable;
  const size_t bodies = view == Geocentric ? std::size(GeocentricAccuracyTable)
                                           : std::size(HeliocentricAccuracyTable);
  ASSERT_EQ(rows.size(), span.sampleCount * bodies) << "swetest did not run";
  struct Worst {
    double longitude = 0, latitude = 0, speed = 0, julianDay = 0;
  };
  std::vector<Worst> worst(bodies);
  settings.centerObject = view == Geocentric ? ObjEarth : ObjSun;
  double castDay = 0.0;
  double moonLongitude = 0, moonLatitude = 0, nodeLongitude = 0, nodeLatitude = 0;
  double trueNodeLongitude = 0, unused = 0;
  for (const SwetestRow& row : rows) {
    if (row.julianDay != castDay) {
      castDay = row.julianDay;
      Cast(CenturiesOf(castDay));
      ComputeMatrixMoonAndNode(moonLongitude, moonLatitude, nodeLongitude, nodeLatitude);
      settings.trueNode = 1;
      ComputeMatrixMoonAndNode(unused, unused, trueNodeLongitude, unused);
      settings.trueNode = 0;
    }
    for (size_t b = 0; b < bodies; b++) {
      const Accuracy& body = table[b];
      if (row.body != body.body) continue;
      double longitude, latitude, speed = row.speed;
      if (body.object == ObjMoon) {
        longitude = moonLongitude;
        latitude = moonLatitude;
      } else if (body.object == ObjNorthNode) {
        longitude = nodeLongitude;
        latitude = nodeLatitude;
      } else if (body.object == TrueNode) {
        longitude = trueNodeLongitude;
        latitude = nodeLatitude;
      } else {
        longitude = currentPositions.longitude[body.object];
        latitude = currentPositions.latitude[body.object];
        speed = currentPositions.speed[body.object] * DegreesPerRadian;
      }
      const double dLongitude = std::fabs(AngleGap(longitude, row.longitude));
      if (dLongitude > worst[b].longitude) {
        worst[b].longitude = dLongitude;
        worst[b].julianDay = row.julianDay;
      }
      worst[b].latitude = std::max(worst[b].latitude, std::fabs(latitude - row.latitude));
      worst[b].speed = std::max(worst[b].speed, std::fabs(speed - row.speed));
    }
  }
  for (size_t b = 0; b < bodies; b++) {
    const Accuracy& body = table[b];
    const Bounds& bounds = span.core ? body.core : body.outer;
    SCOPED_TRACE(::testing::Message() << body.body << ", " << span.name);
    EXPECT_LT(worst[b].longitude, bounds.longitude) << "worst at JD " << worst[b].julianDay;
    if (bounds.latitude > 0) {
      EXPECT_LT(worst[b].latitude, bounds.latitude) << "latitude";
    }
    if (bounds.speed > 0) {
      EXPECT_LT(worst[b].speed, bounds.speed) << "speed";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spans, MatrixAccuracyTest,
    ::testing::Combine(::testing::Values(Geocentric, Heliocentric),
                       ::testing::Range<size_t>(0, std::size(Spans))),
    [](const ::testing::TestParamInfo<std::tuple<View, size_t>>& info) {
      std::string years = Spans[std::get<1>(info.param)].name;
      years[4] = '_';
      return std::string(std::get<0>(info.param) == Geocentric ? "Geocentric" : "Heliocentric") +
             years;
    });

TEST_F(MatrixTest, GeocentricSunIsTheNegatedEarthLessLightTime) {
  const double t = CenturiesOf(2451545.0);
  settings.centerObject = ObjSun;
  Cast(t);
  const double earth[3] = {spaceX[ObjEarth], spaceY[ObjEarth], spaceZ[ObjEarth]};
  const double earthLongitude = currentPositions.longitude[ObjEarth];
  settings.centerObject = ObjEarth;
  Cast(t);
  EXPECT_DOUBLE_EQ(spaceX[ObjSun], -earth[0]);
  EXPECT_DOUBLE_EQ(spaceY[ObjSun], -earth[1]);
  EXPECT_DOUBLE_EQ(spaceZ[ObjSun], -earth[2]);
  EXPECT_EQ(spaceX[ObjEarth], 0.0);
  const double lightTime = 0.0057756 * SpaceDistance(ObjSun) *
                           currentPositions.speed[ObjSun] * DegreesPerRadian;
  EXPECT_NEAR(lightTime, 0.0057, 0.0002);  // 20 seconds of arc
  EXPECT_NEAR(AngleGap(currentPositions.longitude[ObjSun], earthLongitude + 180.0 - lightTime),
              0.0, 1e-9);
}

// The light-time shift is the gap between the angle of an object's space
// vector and its longitude; only a geocentric chart without -YT has one.
TEST_F(MatrixTest, LightTimeOnlyInGeocentricChartsWithoutTruePositions) {
  struct Case {
    int center, truePositions;
    bool lightTime;
  };
  const Case cases[] = {{ObjEarth, 0, true}, {ObjEarth, 1, false}, {ObjSun, 0, false},
                        {ObjMars, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "centre " << c.center << ", -YT " << c.truePositions);
    settings.centerObject = c.center;
    settings.truePositions = c.truePositions;
    Cast(CenturiesOf(2460000.5));
    for (int object = ObjMercury; object <= ObjPluto; object++) {
      if (object == c.center) continue;
      const double expected = c.lightTime ? 0.0057756 * SpaceDistance(object) *
                                                currentPositions.speed[object] * DegreesPerRadian
                                          : 0.0;
      EXPECT_NEAR(AngleGap(SpaceLongitude(object), currentPositions.longitude[object]), expected,
                  1e-9)
          << "object " << object;
      if (c.lightTime) {
        EXPECT_GT(std::fabs(expected), 1e-4) << "object " << object;
      }
    }
  }
}

TEST_F(MatrixTest, RelativeVelocitiesOfAHeliocentricChartAreExactlyOne) {
  settings.pass.relativeVelocities = 1;
  settings.includeUranians = 1;
  settings.centerObject = ObjSun;
  Cast(CenturiesOf(2440000.5));
  for (int object = 0; object <= ObjLastUranian; object++) {
    EXPECT_EQ(currentPositions.speed[object], OneDegreePerDay) << "object " << object;
  }
}

TEST_F(MatrixTest, RelativeVelocityIsGeocentricOverHeliocentricSpeed) {
  const double t = CenturiesOf(2440000.5);
  settings.centerObject = ObjSun;
  Cast(t);
  double helio[ObjPluto + 1];
  for (int object = 0; object <= ObjPluto; object++) helio[object] = currentPositions.speed[object];
  settings.centerObject = ObjEarth;
  Cast(t);
  double geo[ObjPluto + 1];
  for (int object = 0; object <= ObjPluto; object++) geo[object] = currentPositions.speed[object];
  settings.pass.relativeVelocities = 1;
  Cast(t);
  // The geocentric Sun moves as the Earth does about the Sun: a ratio of 1.
  EXPECT_NEAR(currentPositions.speed[ObjSun], OneDegreePerDay, 1e-15);
  for (int object = ObjMercury; object <= ObjPluto; object++) {
    EXPECT_NEAR(currentPositions.speed[object], geo[object] / helio[object] / DegreesPerRadian,
                1e-12)
        << "object " << object;
  }
}

TEST_F(MatrixTest, TrueNodeStaysWithinTheSumOfItsTerms) {
  constexpr double Bound = (5392.0 + 541.0 + 442.0 + 423.0 + 291.0) / 3600.0;
  double largest = 0.0;
  for (int i = 0; i <= 30000; i++) {
    runState.julianCenturies = -1.0 + i * 4.0 / 30000;
    double moon, latitude, mean, trueNode, nodeLatitude;
    settings.trueNode = 0;
    ComputeMatrixMoonAndNode(moon, latitude, mean, nodeLatitude);
    settings.trueNode = 1;
    ComputeMatrixMoonAndNode(moon, latitude, trueNode, nodeLatitude);
    EXPECT_EQ(nodeLatitude, 0.0);
    largest = std::max(largest, std::fabs(AngleGap(trueNode, mean)));
  }
  EXPECT_LE(largest, Bound);
  EXPECT_GT(largest, 0.9 * Bound);
}

// -YE takes axis, eccentricity, inclination, perihelion, node and mean anomaly;
// Vulcan (34) has no row of its own and writes and reads Vesta's.
TEST_F(MatrixTest, ElementsGivenForVulcanMoveVestaToo) {
  ASSERT_EQ(Parse({"-YE", "34", "2.5", "0", "0", "0", "10", "0", "0", "90", "0", "0", "30", "0",
                   "0", "0", "0", "0"}),
            1);
  settings.includeUranians = 1;
  settings.centerObject = ObjSun;
  Cast(0.7);
  // A circle: the body stands 90 degrees past the ascending node at 30 degrees,
  // at the top of an orbit inclined by 10 degrees.
  for (int object : {ObjVesta, ObjVulcan}) {
    SCOPED_TRACE(::testing::Message() << "object " << object);
    EXPECT_NEAR(currentPositions.longitude[object], 120.0, 1e-7);
    EXPECT_NEAR(currentPositions.latitude[object], 10.0, 1e-7);
    EXPECT_NEAR(SpaceDistance(object), 2.5, 1e-12);
  }
}

// An orbit of eccentricity 0.987 in the ecliptic with perihelion and node at
// 0: the heliocentric longitude is the true anomaly. Newton's steps from
// E = M never settle for this mean anomaly, and five steps of E = M + e sin E
// stop degrees short; E is found here by halving.
TEST_F(MatrixTest, EccentricOrbitGivenBySwitchIsSolvedExactly) {
  constexpr double Eccentricity = 0.987, MeanAnomaly = 8.3178;
  ASSERT_EQ(Parse({"-YE", "5", "1.5", "0.987", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                   "0", "8.3178", "0", "0"}),
            1);
  settings.centerObject = ObjSun;
  Cast(0.4);
  const double m = MeanAnomaly * RadiansPerDegree;
  double low = 0.0, high = Pi;
  for (int i = 0; i < 200; i++) {
    const double mid = (low + high) / 2.0;
    (mid - Eccentricity * std::sin(mid) < m ? low : high) = mid;
  }
  const double trueAnomaly =
      2.0 * std::atan(std::sqrt((1.0 + Eccentricity) / (1.0 - Eccentricity)) * std::tan(low / 2.0));
  EXPECT_NEAR(currentPositions.longitude[ObjMars], trueAnomaly * DegreesPerRadian, 1e-6);
  EXPECT_NEAR(currentPositions.latitude[ObjMars], 0.0, 1e-6);
  EXPECT_NEAR(SpaceDistance(ObjMars), 1.5 * (1.0 - Eccentricity * std::cos(low)), 1e-9);
}

TEST_F(MatrixTest, RestrictedCentreIsStillComputed) {
  const double t = CenturiesOf(2450000.5);
  settings.centerObject = ObjMars;
  Cast(t);
  const double jupiter = currentPositions.longitude[ObjJupiter];
  RestrictTable[ObjMars] = 1;
  Cast(t);
  EXPECT_DOUBLE_EQ(currentPositions.longitude[ObjJupiter], jupiter);

  // A hypothetical centre without -u.
  settings.centerObject = ObjCupido;
  settings.includeUranians = 1;
  Cast(t);
  const double mars = currentPositions.longitude[ObjMars];
  settings.includeUranians = 0;
  Cast(t);
  EXPECT_DOUBLE_EQ(currentPositions.longitude[ObjMars], mars);
}

// Years reach -32000 and 32000 and -YE takes any real number: the angles are
// reduced in one step, however many turns they hold.
TEST_F(MatrixTest, FarYearsAndHugeElementsGiveNormalAngles) {
  ASSERT_EQ(Parse({"-YE", "5", "1.5", "0.09", "0", "0", "1.8", "1e12", "0", "286", "-3e13", "0",
                   "49", "0", "0", "320", "1e15", "0"}),
            1);
  for (double t : {-339.0, 339.0}) {
    SCOPED_TRACE(::testing::Message() << "T " << t);
    Cast(t);
    for (int object : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
      EXPECT_GE(currentPositions.longitude[object], 0.0) << "object " << object;
      EXPECT_LT(currentPositions.longitude[object], 360.0) << "object " << object;
      EXPECT_LE(std::fabs(currentPositions.latitude[object]), 90.0) << "object " << object;
    }
    double moon, latitude, node, nodeLatitude;
    settings.trueNode = 1;
    ComputeMatrixMoonAndNode(moon, latitude, node, nodeLatitude);
    EXPECT_GE(moon, 0.0);
    EXPECT_LT(moon, 360.0);
    EXPECT_LE(std::fabs(latitude), 5.4);
    EXPECT_GE(node, 0.0);
    EXPECT_LT(node, 360.0);
  }
}

// The turn of the orbital plane against the matrix Rz(node) Rx(i) Rz(perihelion).
TEST(RotateOrbitToEclipticTest, MatchesTheRotationMatrix) {
  struct Case {
    double x, y, perihelion, node, inclination;  // degrees
  };
  const Case cases[] = {{1.0, 0.0, 0.0, 0.0, 0.0},      {0.3, -1.2, 101.2, 0.0, 0.0},
                        {2.0, 0.5, 273.4, 99.4, 1.3},   {-0.7, 0.0, 28.7, 47.1, 7.0},
                        {0.0, 1.0, 113.5, 108.9, 17.1}, {1.0, 1.0, 10.0, -250.0, 170.0}};
  for (const Case& c : cases) {
    const double w = c.perihelion / DegreesPerRadian, n = c.node / DegreesPerRadian,
                 i = c.inclination / DegreesPerRadian;
    const double u = c.x * std::cos(w) - c.y * std::sin(w);
    const double v = c.x * std::sin(w) + c.y * std::cos(w);
    const double ex = u * std::cos(n) - v * std::cos(i) * std::sin(n);
    const double ey = u * std::sin(n) + v * std::cos(i) * std::cos(n);
    const double ez = v * std::sin(i);
    double x = c.x, y = c.y, z = 99.0;
    RotateOrbitToEcliptic(x, y, z, w, n, i);
    EXPECT_NEAR(x, ex, 1e-8);
    EXPECT_NEAR(y, ey, 1e-8);
    EXPECT_NEAR(z, ez, 1e-8);
  }
}

TEST(EvaluateCenturyPolynomialTest, GivesRadians) {
  const double saved = runState.julianCenturies;
  runState.julianCenturies = 0.5;
  EXPECT_DOUBLE_EQ(EvaluateCenturyPolynomial(90.0, 180.0, 360.0), 270.0 / DegreesPerRadian);
  runState.julianCenturies = saved;
}

TEST(OuterPlanetTermsTest, KeepTheGivenValuesAndLeaveJupiterZ) {
  const double jupiterY[] = {-0.001, -0.0005, 0.0045, 0.0051, 581.7, -9.7,
                             -0.0005, 2510.7, -12.5, -0.0026, 1313.7, -61.4};
  for (int i = 0; i < 12; i++) EXPECT_EQ(OuterPlanetTermTable[i], jupiterY[i]) << i;
  const double plutoY[] = {-0.0426, 0.073, -0.029, 0.0371, 372.0, -331.3, -0.0049, 3049.6, -39.2};
  for (int i = 0; i < 9; i++) EXPECT_EQ(OuterPlanetTermTable[207 + i], plutoY[i]) << i;

  const double saved = runState.julianCenturies;
  runState.julianCenturies = 1.2;
  double x = 1.0, y = 2.0, z = 3.0;
  ApplyOuterPlanetTerms(ObjJupiter, x, y, z);
  EXPECT_EQ(z, 3.0);
  EXPECT_NE(x, 1.0);
  EXPECT_NE(y, 2.0);
  runState.julianCenturies = saved;
}

}  // namespace
