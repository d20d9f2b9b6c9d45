// The Matrix formulas, checked against the swetest program of the Swiss
// Ephemeris (apparent positions without nutation, at the same universal time)
// over 1800 to 2200, and their edge cases.
#include "swetest_oracle.h"
#include "compute/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "compute/positions.h"
#include "data/orbital_elements.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "switch_fixture.h"

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double OneDegreePerDay = 0.017453292519943295;
// Julian day (universal time) of 1 January 1800, 0h, and the sampling of the
// comparison: 3000 dates, every 48.69 days, to 2199.
constexpr double FirstJulianDay = 2378496.5;
constexpr int SampleCount = 3000;
constexpr double SampleStep = 48.69;

// Difference of two angles in degrees, folded into [-180, 180).
double AngleGap(double a, double b) {
  double d = std::fmod(a - b + 540.0, 360.0);
  if (d < 0.0) d += 360.0;
  return d - 180.0;
}

struct SwetestRow {
  double julianDay;
  std::string body;
  double longitude, latitude, speed;  // degrees, degrees a day
};

// One swetest run: "-fJPlbs" lines (Julian day, body, longitude, latitude,
// speed in longitude), comma separated.
std::vector<SwetestRow> SwetestRows(const std::string& arguments) {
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

// The comparison data, read once for all tests. Without light deflection: the
// formulas have none, and near a conjunction with the Sun it makes the
// library's apparent speeds jump.
const std::vector<SwetestRow>& SwissPositions() {
  static const std::vector<SwetestRow> rows = SwetestRows(
      "-bj" + std::to_string(FirstJulianDay) + " -ut -n" + std::to_string(SampleCount) + " -s" +
      std::to_string(SampleStep) + " -p0123456789mt -nonut -nodefl");
  return rows;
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

struct Accuracy {
  const char* body;  // swetest's name
  int object;        // the Moon and the nodes come from ComputeMatrixMoonAndNode
  double longitude, latitude;  // largest allowed error, degrees
  double speed;                // largest allowed error, degrees a day
};

// The inner bodies and the Moon follow from the element rows and the lunar
// series as they are; the outer planets from their fitted corrections.
const Accuracy AccuracyTable[] = {
    {"Sun", ObjSun, 0.012, 0.001, 0.0007},
    {"Mercury", ObjMercury, 0.02, 0.006, 0.002},
    {"Venus", ObjVenus, 0.04, 0.004, 0.0025},
    {"Mars", ObjMars, 0.075, 0.007, 0.002},
    {"Jupiter", ObjJupiter, 0.09, 0.01, 0.0007},
    {"Saturn", ObjSaturn, 0.075, 0.01, 0.0006},
    {"Uranus", ObjUranus, 0.035, 0.005, 0.0003},
    {"Neptune", ObjNeptune, 0.02, 0.0025, 0.00025},
    {"Pluto", ObjPluto, 0.095, 0.03, 0.0003},
    {"Moon", ObjMoon, 0.085, 0.035, 0},
    {"mean Node", ObjNorthNode, 0.005, 0, 0},
    // The short series of -Yn follows the true node only roughly.
    {"true Node", TrueNode, 0.35, 0, 0},
};

TEST_F(MatrixTest, PositionsAgreeWithSwissEphemerisFrom1800To2200) {
  const std::vector<SwetestRow>& rows = SwissPositions();
  ASSERT_GE(rows.size(), SampleCount * std::size(AccuracyTable)) << "swetest did not run";
  struct Worst {
    double longitude = 0, latitude = 0, speed = 0, julianDay = 0;
  };
  Worst worst[std::size(AccuracyTable)];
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
    for (size_t b = 0; b < std::size(AccuracyTable); b++) {
      const Accuracy& body = AccuracyTable[b];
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
  for (size_t b = 0; b < std::size(AccuracyTable); b++) {
    const Accuracy& body = AccuracyTable[b];
    EXPECT_LT(worst[b].longitude, body.longitude)
        << body.body << ", worst at JD " << worst[b].julianDay;
    if (body.latitude > 0) {
      EXPECT_LT(worst[b].latitude, body.latitude) << body.body << " latitude";
    }
    if (body.speed > 0) {
      EXPECT_LT(worst[b].speed, body.speed) << body.body << " speed";
    }
  }
}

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
