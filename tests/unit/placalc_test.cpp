// The older file ephemeris: its angle helpers, calendar, delta T, Everett
// interpolation, the files (written here in their binary format from the
// library's positions) and the analytic theories, checked against the library
// and its command-line program swetest.
#include "swetest_oracle.h"
#include "compute/placalc.h"

#include <gtest/gtest.h>
#include <swephexp.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "compute/dates.h"
#include "compute/placalc_theory.h"
#include "compute/positions.h"
#include "angle_helpers.h"
#include "saved_globals.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

constexpr double Epoch = PlacalcEpochJulianDay;

struct SwetestRow {
  double longitude, latitude, speed;
};

// swetest's longitude, latitude and speed of each body letter at dates
// first + k * step, k < count; [date][body].
std::vector<std::vector<SwetestRow>> SwetestSeries(double first, int count, double step,
                                                   const std::string& letters,
                                                   const std::string& options) {
  const std::vector<std::string> lines = RunSwetest(FormatText(
      "-bj%.6f -n%d -s%.6f -p%s -fPlbs %s", first, count, step, letters.c_str(), options.c_str()));
  std::vector<std::vector<SwetestRow>> rows;
  if (lines.size() != static_cast<size_t>(count) * letters.size()) return rows;
  for (int k = 0; k < count; k++) {
    std::vector<SwetestRow> date;
    for (size_t b = 0; b < letters.size(); b++) {
      const std::vector<double> n = TrailingNumbers(lines[k * letters.size() + b], 3);
      date.push_back({n[0], n[1], n[2]});
    }
    rows.push_back(date);
  }
  return rows;
}

struct Largest {
  double value = 0.0;
  void Add(double x) { value = std::max(value, std::fabs(x)); }
};

// ------------------------------------------------------------ test files

struct Family {
  const char* prefix;
  std::vector<int> swissBodies;
};
const Family OuterPlanets{"LRZ5_", {SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO}};
const Family Chiron{"CHI_", {SE_CHIRON}};
const Family Asteroids{"CPJV_", {SE_CERES, SE_PALLAS, SE_JUNO, SE_VESTA}};

void AppendWord(std::string& bytes, int32_t value) {
  const uint32_t u = static_cast<uint32_t>(value);
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((u >> shift) & 0xFF);
}

int32_t Quantize(double x, double unit) { return static_cast<int32_t>(std::llround(x * unit)); }

// The samples a file holds for a library body at a Julian day (ephemeris
// time): geometric heliocentric longitude, radius and z on the mean ecliptic
// and equinox of date; zeros where the library has nothing.
std::array<int32_t, 3> LibrarySample(int swissBody, double julianDay) {
  double xx[6];
  char error[AS_MAXCH];
  if (swe_calc(julianDay, swissBody, SEFLG_SWIEPH | SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NONUT, xx,
               error) < 0)
    return {0, 0, 0};
  const double z = xx[2] * std::sin(xx[1] / DegreesPerRadian);
  return {Quantize(xx[0], 3600000.0), Quantize(xx[2], 1e7), Quantize(z, 1e7)};
}

std::string PlacalcFileName(const char* prefix, int number) {
  return FormatText("%s%s%d", prefix, number < 0 ? "M" : "", std::abs(number));
}

void WriteBytes(const std::string& name, const std::string& bytes) {
  FILE* file = std::fopen(name.c_str(), "wb");
  ASSERT_NE(file, nullptr) << name;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// A whole file (1250 records) of a family from the library.
void WriteLibraryFile(const Family& family, int number) {
  std::string bytes;
  for (int k = 0; k < 1250; k++) {
    const double julianDay = 100000.0 * number + 80.0 * k + 0.5;
    for (int body : family.swissBodies)
      for (int32_t word : LibrarySample(body, julianDay)) AppendWord(bytes, word);
  }
  WriteBytes(PlacalcFileName(family.prefix, number), bytes);
}

// ------------------------------------------------------------ fixtures

class PlacalcTest : public SavedGlobalsTest {
 protected:
  static void SetUpTestSuite() {
    // The files are written from the installed data files.
    const InstalledEphemerisFiles installed;
    swe_set_ephe_path(const_cast<char*>(KESTAVON_SWE_EPHE_DIR));
    previousFolder_ = std::filesystem::current_path();
    char pattern[] = "/tmp/placalc_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
    for (int number : {23, 24, 25}) {
      WriteLibraryFile(OuterPlanets, number);
      WriteLibraryFile(Chiron, number);
      WriteLibraryFile(Asteroids, number);
    }
  }
  static void TearDownTestSuite() {
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(folder_);
  }
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    settings.trueNode = 0;
    runState.ephemerisErrorShown = 0;
  }

  static std::filesystem::path previousFolder_;
  static std::filesystem::path folder_;
};
std::filesystem::path PlacalcTest::previousFolder_;
std::filesystem::path PlacalcTest::folder_;

// ------------------------------------------------------------ angle helpers

// The reductions as repeated steps of 360.
double LoopWrap(double x) {
  while (x >= 360.0) x -= 360.0;
  while (x < 0.0) x += 360.0;
  return x;
}
double LoopWrapBySign(double x) {
  if (x < 0.0) {
    while (x < 0.0) x += 360.0;
  } else {
    while (x >= 360.0) x -= 360.0;
  }
  return x;
}

// The theories keep their mean elements, the files their blocks and the
// interpolation its factors between calls: every test starts without them.
class PlacalcTheoryTest : public SavedGlobalsTest {};
using PlacalcDeltaTTest = PlacalcTheoryTest;
using PlacalcEverettTest = PlacalcTheoryTest;

TEST(PlacalcAngles, WrapsEqualTheStepwiseReductionForOrdinaryValues) {
  const double values[] = {
      0.0,       -0.0,      359.999999, 360.0,   720.0,    -720.0, -1e-20, 1e-20,
      -360.0,    1234.5678, -1234.5678, 7200.25, -7200.25, 180.0,  -180.0, 359.9999999999999,
      1e5 + 0.1, -1e5 - 0.1};
  for (double x : values) {
    EXPECT_EQ(WrapPlacalcDegrees(x), LoopWrap(x)) << x;
    EXPECT_EQ(std::signbit(WrapPlacalcDegrees(x)), std::signbit(LoopWrap(x))) << x;
    EXPECT_EQ(WrapPlacalcDegreesBySign(x), LoopWrapBySign(x)) << x;
    const double floorWrap = (x >= 0.0 && x < 360.0) ? x : x - 360.0 * std::floor(x / 360.0);
    EXPECT_EQ(WrapPlacalcDegreesFloor(x), floorWrap) << x;
  }
}

TEST(PlacalcAngles, HugeAndNonFiniteValuesReturnAtOnce) {
  // A loop would take 1e290 steps, or never end for infinity.
  for (double x : {1e300, -1e300, 1e18 + 7.0, -4.5e15}) {
    for (double w : {WrapPlacalcDegrees(x), WrapPlacalcDegreesBySign(x)}) {
      EXPECT_GE(w, 0.0) << x;
      EXPECT_LE(w, 360.0) << x;
    }
  }
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(WrapPlacalcDegrees(infinity)));
  EXPECT_TRUE(std::isnan(WrapPlacalcDegreesBySign(-infinity)));
  EXPECT_TRUE(std::isnan(WrapPlacalcDegrees(std::nan(""))));
  EXPECT_TRUE(std::isnan(WrapPlacalcDegreesFloor(infinity)));
}

TEST(PlacalcAngles, DifferenceZeroGuardAndByteOrder) {
  EXPECT_DOUBLE_EQ(DiffPlacalcDegrees(359.0, 1.0), -2.0);
  EXPECT_DOUBLE_EQ(DiffPlacalcDegrees(1.0, 359.0), 2.0);
  EXPECT_DOUBLE_EQ(DiffPlacalcDegrees(270.0, 90.0), -180.0);
  EXPECT_DOUBLE_EQ(DiffPlacalcDegrees(90.0, 270.0), -180.0);
  EXPECT_EQ(KeepAwayFromZero(0.0), 1e-16);
  EXPECT_EQ(KeepAwayFromZero(-1e-20), -1e-16);
  EXPECT_EQ(KeepAwayFromZero(-2e-16), -2e-16);
  unsigned char bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ReverseWordBytes(bytes, 2);
  const unsigned char expected[8] = {4, 3, 2, 1, 8, 7, 6, 5};
  for (int i = 0; i < 8; i++) EXPECT_EQ(bytes[i], expected[i]);
}

// ------------------------------------------------------------ calendar

TEST(PlacalcCalendar, WorkedExamples) {
  EXPECT_EQ(ConvertDateToPlacalcJulian(1, 1, 2000, 1, 12.0), 2451545.0);
  EXPECT_EQ(ConvertDateToPlacalcJulian(10, 15, 1582, 1, 12.0), 2299161.0);
  EXPECT_EQ(ConvertDateToPlacalcJulian(10, 4, 1582, 0, 12.0), 2299160.0);
  EXPECT_EQ(ConvertDateToPlacalcJulian(1, 1, -4712, 0, 12.0), 0.0);
  int month, day, year;
  double hours;
  ConvertPlacalcJulianToDate(1, month, day, year, hours, 2451544.5);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(day, 1);
  EXPECT_EQ(year, 2000);
  EXPECT_EQ(hours, 0.0);
  ConvertPlacalcJulianToDate(1, month, day, year, hours, 2415020.0);
  EXPECT_EQ(month, 12);
  EXPECT_EQ(day, 31);
  EXPECT_EQ(year, 1899);
  EXPECT_EQ(hours, 12.0);
}

// The library's calendar is the independent check, over the years the date
// parser allows.
TEST(PlacalcCalendar, AgreesWithTheLibraryAndConvertsBack) {
  for (int year = -32000; year <= 32000; year += 7) {
    for (int month : {1, 2, 3, 7, 12}) {
      for (int day : {1, 28}) {
        if (year == 1582 && month == 10) continue;
        const int gregorian =
            year > 1582 || (year == 1582 && month > 10) ? SE_GREG_CAL : SE_JUL_CAL;
        const double julian = ConvertDateToPlacalcJulian(month, day, year, gregorian, 12.0);
        ASSERT_EQ(julian, swe_julday(year, month, day, 12.0, gregorian))
            << month << "/" << day << "/" << year;
        int m, d, y;
        double hours;
        ConvertPlacalcJulianToDate(gregorian, m, d, y, hours, julian);
        ASSERT_EQ(m * 100 + d, month * 100 + day) << year;
        ASSERT_EQ(y, year);
        ASSERT_EQ(hours, 12.0);
      }
    }
  }
}

class PlacalcDatesTest : public SavedGlobalsTest {};

TEST_F(PlacalcDatesTest, DayNumbersUsePlacalcRoutinesUnderPlacalcFiles) {
  settings.placalcFiles = 1;
  settings.ephemerisFiles = 1;
  EXPECT_EQ(ConvertDateToJulian(1, 1, 2000), 2451545);
  EXPECT_EQ(ConvertDateToJulian(10, 4, 1582), 2299160);
  EXPECT_EQ(ConvertDateToJulian(10, 15, 1582), 2299161);
  EXPECT_EQ(ConvertDateToJulian(1, 1, -4712), 0);
  // Back to dates also while the ephemeris switch is off.
  for (int files : {1, 0}) {
    settings.ephemerisFiles = files;
    auto date = [](double julian) {
      int month = 0, day = 0, year = 0;
      ConvertJulianToDate(month, day, year, julian);
      return std::array<int, 3>{month, day, year};
    };
    EXPECT_EQ(date(2299161.0), (std::array<int, 3>{10, 15, 1582}));
    EXPECT_EQ(date(2299160.0), (std::array<int, 3>{10, 4, 1582}));
    EXPECT_EQ(date(2086308.0), (std::array<int, 3>{1, 1, 1000}));
    EXPECT_EQ(date(0.0), (std::array<int, 3>{1, 1, -4712}));
  }
}

// ------------------------------------------------------------ delta T

// t (universal time) of a fractional year counted as the routine counts it.
double PlacalcDayOfYear(double year) { return (year - 1900.0) * 365.25 - 18262.0; }

TEST_F(PlacalcDeltaTTest, AnchorsHoldAndTheCurveIsContinuous) {
  const std::pair<int, double> anchors[] = {
      {1637, 67.80}, {1700, 9.00}, {1800, 13.70}, {1900, -2.72}, {2000, 63.00}};
  for (const auto& [year, seconds] : anchors) {
    EXPECT_NEAR(ComputePlacalcDeltaT(PlacalcDayOfYear(year)) * 86400.0, seconds, 1e-9) << year;
    EXPECT_EQ(DeltaTTable[year - DeltaTFirstYear], std::lround(seconds * 100.0)) << year;
  }
  // The formulas beyond the table.
  const double c2100 = 3.0;
  EXPECT_NEAR(ComputePlacalcDeltaT(PlacalcDayOfYear(2100.0)) * 86400.0, 25.5 * c2100 * c2100 - 39.0,
              1e-9);
  const double c1636 = (1636.0 - 1800.0) / 100.0;
  EXPECT_NEAR(ComputePlacalcDeltaT(PlacalcDayOfYear(1636.0)) * 86400.0, 25.5 * c1636 * c1636, 1e-9);
  const double c900 = (900.0 - 1800.0) / 100.0;
  EXPECT_NEAR(ComputePlacalcDeltaT(PlacalcDayOfYear(900.0)) * 86400.0,
              1361.7 + 320.0 * c900 + 44.3 * c900 * c900, 1e-9);
  // Continuous at the ends of the table and between its years.
  const double eps = 1e-4;  // days
  EXPECT_NEAR(ComputePlacalcDeltaT(PlacalcDayOfYear(2000.0) - eps) * 86400.0,
              ComputePlacalcDeltaT(PlacalcDayOfYear(2000.0) + eps) * 86400.0, 0.01);
  EXPECT_NEAR(ComputePlacalcDeltaT(PlacalcDayOfYear(1637.0) - eps) * 86400.0,
              ComputePlacalcDeltaT(PlacalcDayOfYear(1637.0) + eps) * 86400.0, 0.1);
  for (int i = 0; i + 1 < DeltaTTableSize; i++)
    EXPECT_LE(std::abs(DeltaTTable[i + 1] - DeltaTTable[i]), 150) << DeltaTFirstYear + i;
}

TEST_F(PlacalcDeltaTTest, TableFollowsTheLibraryBetweenTheAnchors) {
  // The smooth correction stays between its values at the anchors.
  for (int year = 1800; year <= 2000; year++) {
    const double library = swe_deltat(2378495.0 + (year - 1800) * 365.25) * 86400.0;
    EXPECT_NEAR(DeltaTTable[year - DeltaTFirstYear] * 0.01, library, 5.0) << year;
  }
}

// ------------------------------------------------------------ Everett

TEST_F(PlacalcEverettTest, ReproducesPolynomialsOfItsOrder) {
  auto cubic = [](double x) { return 2.0 + 0.5 * x - 0.25 * x * x + 0.125 * x * x * x; };
  auto quintic = [&cubic](double x) {
    return cubic(x) + 0.01 * x * x * x * x - 0.003 * x * x * x * x * x;
  };
  double y3[6], y5[6];
  for (int i = 0; i < 6; i++) {
    y3[i] = cubic(i - 2.0);
    y5[i] = quintic(i - 2.0);
  }
  for (double p : {0.0, 0.306, 0.5, 0.999}) {
    double value, derivative;
    InterpolateEverett(2, 3, y3, value, derivative, p);
    EXPECT_NEAR(value, cubic(p), 1e-12);
    EXPECT_NEAR(derivative, 0.5 - 0.5 * p + 0.375 * p * p, 1e-12);
    InterpolateEverett(2, 5, y5, value, derivative, p);
    EXPECT_NEAR(value, quintic(p), 1e-12);
    EXPECT_NEAR(derivative,
                0.5 - 0.5 * p + 0.375 * p * p + 0.04 * p * p * p - 0.015 * p * p * p * p, 1e-12);
  }
}

TEST_F(PlacalcEverettTest, LongitudesMayCrossZero) {
  // 5 degrees a sample, passing 0 between samples 2 and 3 both ways.
  const double forward[6] = {349.0, 354.0, 359.0, 4.0, 9.0, 14.0};
  const double backward[6] = {11.0, 6.0, 1.0, 356.0, 351.0, 346.0};
  for (int order : {3, 5}) {
    double value, derivative;
    InterpolateEverett(2, order, forward, value, derivative, 0.5);
    EXPECT_NEAR(WrapPlacalcDegrees(value), 1.5, 1e-12);
    EXPECT_NEAR(derivative, 5.0, 1e-12);
    InterpolateEverett(2, order, backward, value, derivative, 0.25);
    EXPECT_NEAR(WrapPlacalcDegrees(value), 359.75, 1e-12);
    EXPECT_NEAR(derivative, -5.0, 1e-12);
  }
}

// ------------------------------------------------------------ theories

TEST_F(PlacalcTheoryTest, ElementsAtTheEpochAndTheirCache) {
  UpdatePlacalcMeanElements(-18262.0);
  const PlacalcElements& moon = placalcMeanElements[PlacalcOrbitMoon];
  EXPECT_DOUBLE_EQ(moon.T, 0.0);
  EXPECT_DOUBLE_EQ(moon.node, 259.183275);
  EXPECT_DOUBLE_EQ(moon.longitude, 270.4337361);
  EXPECT_DOUBLE_EQ(placalcMeanElements[PlacalcOrbitMars].eccentricity, 0.0933129);
  EXPECT_DOUBLE_EQ(placalcArguments[0],
                   WrapPlacalcDegreesFloor(114.5 + 18262.0 / 365.25 * 585.17493));

  UpdatePlacalcMeanElements(12345.678);
  const double nutation = placalcObliquity.nutationLongitude;
  double arguments[PlacalcArgumentCount];
  std::copy(std::begin(placalcArguments), std::end(placalcArguments), arguments);
  UpdatePlacalcMeanElements(12345.678);
  EXPECT_EQ(placalcObliquity.nutationLongitude, nutation);
  for (int k = 0; k < PlacalcArgumentCount; k++) EXPECT_EQ(placalcArguments[k], arguments[k]);
  EXPECT_LT(std::fabs(nutation), 20.0 / 3600.0);
}

TEST_F(PlacalcTheoryTest, EarthOrbitLiesInTheEcliptic) {
  for (double t : {-50000.0, 0.0, 12345.0}) {
    UpdatePlacalcMeanElements(t);
    double lon, r, z, v, dr, dz;
    ASSERT_EQ(ComputePlacalcInnerPlanet(PlacalcEarth, lon, r, z, v, dr, t, dz), 0);
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(dz, 0.0);
    EXPECT_GE(lon, 0.0);
    EXPECT_LT(lon, 360.1);
    EXPECT_NEAR(r, 1.0, 0.0175);
  }
  double lon, r, z, v, dr, dz;
  EXPECT_EQ(ComputePlacalcInnerPlanet(PlacalcMoon, lon, r, z, v, dr, 0.0, dz), -1);
  EXPECT_EQ(ComputePlacalcInnerPlanet(-1, lon, r, z, v, dr, 0.0, dz), -1);
}

// The daily motions of the Kepler orbit against the change of its own
// longitude, radius and z over a day: for Mars near aphelion too (true anomaly
// near 180), where a motion of n k (1 + cos v) / (1 + e) would vanish.
TEST_F(PlacalcTheoryTest, DailyMotionsMatchTheOrbit) {
  for (int body : {+PlacalcEarth, +PlacalcMercury, +PlacalcVenus, +PlacalcMars}) {
    for (double t = -50000.0; t < 50000.0; t += 1733.3) {
      double lon[2], r[2], z[2], v, dr, dz, dummy1, dummy2, dummy3;
      UpdatePlacalcMeanElements(t - 0.5);
      ComputePlacalcInnerPlanet(body, lon[0], r[0], z[0], dummy1, dummy2, t - 0.5, dummy3);
      UpdatePlacalcMeanElements(t + 0.5);
      ComputePlacalcInnerPlanet(body, lon[1], r[1], z[1], dummy1, dummy2, t + 0.5, dummy3);
      UpdatePlacalcMeanElements(t);
      double l, radius, height;
      ComputePlacalcInnerPlanet(body, l, radius, height, v, dr, t, dz);
      // The perturbations move the longitude by a few arcseconds a day at most.
      EXPECT_NEAR(v, AngleGap(lon[1], lon[0]), 0.003) << body << " " << t;
      // The radius has the perturbations, its change has not: the Earth's
      // monthly motion about the centre of mass changes it by 1e-5 AU a day.
      EXPECT_NEAR(dr, r[1] - r[0], 1.5e-5) << body << " " << t;
      EXPECT_NEAR(dz, z[1] - z[0], 2e-6) << body << " " << t;
    }
  }
}

// The Sun, the Moon, Mercury, Venus and Mars against swetest at the same
// ephemeris time over 1800 to 2200.
TEST_F(PlacalcTheoryTest, AnalyticBodiesMatchSwetestInEphemerisTime) {
  constexpr int Count = 300;
  constexpr double First = 2378500.3, Step = 488.137;
  const auto expected = SwetestSeries(First, Count, Step, "01234", "");
  ASSERT_EQ(expected.size(), static_cast<size_t>(Count));
  const double tolerance[5] = {0.005, 0.01, 0.005, 0.005, 0.005};
  // A planet's speed is the change over one day of its heliocentric position
  // moved on linearly, which differs from the instantaneous speed most for
  // Mercury near the Earth.
  const double speedTolerance[5] = {0.002, 0.005, 0.2, 0.04, 0.015};
  Largest longitude[5], latitude[5], speed[5];
  for (int k = 0; k < Count; k++) {
    const double t = First + k * Step - Epoch;
    for (int b = 0; b < 5; b++) {
      double lon, r, lat, v;
      ASSERT_EQ(ComputePlacalcBody(b, PlacalcWantSpeed, lon, r, lat, v, t), 0);
      const SwetestRow& row = expected[k][b];
      EXPECT_NEAR(AngleGap(lon, row.longitude), 0.0, tolerance[b]) << b << " at " << t;
      longitude[b].Add(AngleGap(lon, row.longitude));
      latitude[b].Add(lat - row.latitude);
      speed[b].Add(v - row.speed);
      EXPECT_NEAR(lat, row.latitude, b == 1 ? 0.005 : 0.003) << b << " at " << t;
      EXPECT_NEAR(v, row.speed, speedTolerance[b]) << b << " at " << t;
      EXPECT_GE(lon, 0.0);
      EXPECT_LT(lon, 360.0);
    }
  }
  for (int b = 0; b < 5; b++)
    std::printf("body %d: largest difference longitude %.5f, latitude %.5f, speed %.5f\n", b,
                longitude[b].value, latitude[b].value, speed[b].value);
}

// Through the front end at universal time: the delta T of the method follows
// the library's up to 2000 and parts from it slowly after.
TEST_F(PlacalcTest, ObjectsMatchSwetestInUniversalTime) {
  constexpr int Count = 120;
  constexpr double First = 2378700.6, Step = 763.31;  // 1800 to 2050
  const auto expected = SwetestSeries(First, Count, Step, "01234", "-ut");
  ASSERT_EQ(expected.size(), static_cast<size_t>(Count));
  const double tolerance[5] = {0.005, 0.01, 0.005, 0.005, 0.005};
  for (int k = 0; k < Count; k++) {
    const double jd = First + k * Step;
    for (int b = 0; b < 5; b++) {
      double lon = 0, lat = 0, v = 0, r = 0;
      ASSERT_EQ(ComputePlacalcObject(ObjSun + b, 0, lon, lat, v, r, jd), 1);
      EXPECT_NEAR(AngleGap(lon, expected[k][b].longitude), 0.0, tolerance[b]) << b << " " << jd;
    }
  }
}

TEST_F(PlacalcTest, HeliocentricBodiesMatchSwetest) {
  constexpr int Count = 40;
  constexpr double First = 2378900.1, Step = 3650.77;
  const auto expected = SwetestSeries(First, Count, Step, "C2345", "-hel");
  const auto moon = SwetestSeries(First, Count, Step, "1", "-hel");
  ASSERT_EQ(expected.size(), static_cast<size_t>(Count));
  ASSERT_EQ(moon.size(), static_cast<size_t>(Count));
  for (int k = 0; k < Count; k++) {
    const double t = First + k * Step - Epoch;
    for (int b = 0; b < 5; b++) {
      const int body = b == 0 ? PlacalcEarth : b + 1;
      double lon, r, lat, v;
      ASSERT_EQ(ComputePlacalcBody(body, PlacalcWantSpeed + PlacalcHeliocentric, lon, r, lat, v, t),
                0);
      EXPECT_NEAR(AngleGap(lon, expected[k][b].longitude), 0.0, 0.005) << body << " " << t;
      EXPECT_NEAR(lat, expected[k][b].latitude, 0.003) << body << " " << t;
    }
    double lon, r, lat, v;
    ASSERT_EQ(
        ComputePlacalcBody(PlacalcMoon, PlacalcWantSpeed + PlacalcHeliocentric, lon, r, lat, v, t),
        0);
    // The library takes the light time from the Sun into account (20 arcsec
    // for a body 1 AU away); the heliocentric Moon here is not corrected.
    EXPECT_NEAR(AngleGap(lon, moon[k][0].longitude), 0.0, 0.01) << t;
    EXPECT_NEAR(v, moon[k][0].speed, 0.01) << t;
  }
}

// The lunar points from the lunar theory: the mean node, the true node and the
// mean apogee against the library's.
TEST_F(PlacalcTest, LunarPointsMatchSwetest) {
  constexpr int Count = 100;
  constexpr double First = 2378500.3, Step = 1464.37;
  const auto expected = SwetestSeries(First, Count, Step, "mtA", "");
  ASSERT_EQ(expected.size(), static_cast<size_t>(Count));
  Largest largest[3];
  const int bodies[3] = {PlacalcMeanNode, PlacalcTrueNode, PlacalcMeanApogee};
  const double tolerance[3] = {0.006, 0.02, 0.002};
  for (int k = 0; k < Count; k++) {
    const double t = First + k * Step - Epoch;
    for (int b = 0; b < 3; b++) {
      double lon, r, lat, v;
      ASSERT_EQ(ComputePlacalcBody(bodies[b], PlacalcWantSpeed, lon, r, lat, v, t), 0);
      EXPECT_NEAR(AngleGap(lon, expected[k][b].longitude), 0.0, tolerance[b]) << b << " " << t;
      largest[b].Add(AngleGap(lon, expected[k][b].longitude));
    }
  }
  std::printf("mean node %.5f, true node %.5f, mean apogee %.5f\n", largest[0].value,
              largest[1].value, largest[2].value);
}

TEST_F(PlacalcTest, TrueNodeStaysContinuousAcrossZero) {
  // Find a passage of the true node through 0 and step across it a day at a time.
  double previous = -1.0;
  int crossings = 0;
  for (double t = 0.0; t < 7000.0; t += 0.5) {
    double lon, r, lat, v;
    ASSERT_EQ(ComputePlacalcBody(PlacalcTrueNode, PlacalcWantSpeed, lon, r, lat, v, t), 0);
    if (previous >= 0.0) {
      EXPECT_LT(std::fabs(AngleGap(lon, previous)), 1.0) << t;
      if (std::fabs(lon - previous) > 180.0) crossings++;
    }
    EXPECT_LT(std::fabs(v), 2.0) << t;
    previous = lon;
  }
  EXPECT_GE(crossings, 1);
}

TEST_F(PlacalcTest, ObjectsMapToBodies) {
  const double jd = 2451545.0;
  const double t = jd - Epoch + ComputePlacalcDeltaT(jd - Epoch);
  const std::pair<int, int> mapping[] = {
      {ObjSun, PlacalcEarth},        {ObjMoon, PlacalcMoon},   {ObjMars, PlacalcMars},
      {ObjJupiter, PlacalcJupiter},  {ObjPluto, PlacalcPluto}, {ObjChiron, PlacalcChiron},
      {ObjCeres, PlacalcCeres},      {ObjVesta, PlacalcVesta}, {ObjNorthNode, PlacalcMeanNode},
      {ObjLilith, PlacalcMeanApogee}};
  for (const auto& [object, body] : mapping) {
    double lon = 0, lat = 0, v = 0, r = 0;
    ASSERT_EQ(ComputePlacalcObject(object, 0, lon, lat, v, r, jd), 1) << object;
    double bl, br, bb, bv;
    ASSERT_EQ(ComputePlacalcBody(body, PlacalcWantSpeed, bl, br, bb, bv, t), 0);
    EXPECT_EQ(lon, bl) << object;
    EXPECT_EQ(lat, bb) << object;
    EXPECT_EQ(v, bv) << object;
    EXPECT_EQ(r, br) << object;
  }
  settings.trueNode = 1;
  double lon = 0, lat = 0, v = 0, r = 0, bl, br, bb, bv;
  ASSERT_EQ(ComputePlacalcObject(ObjNorthNode, 0, lon, lat, v, r, jd), 1);
  ComputePlacalcBody(PlacalcTrueNode, PlacalcWantSpeed, bl, br, bb, bv, t);
  EXPECT_EQ(lon, bl);
  for (int object : {+ObjEarth, +ObjSouthNode, +ObjFortune, +ObjVertex, +ObjAscendant, +ObjVulcan,
                     +ObjFirstStar, -1, 90}) {
    double a = 7.0, b = 7.0, c = 7.0, d = 7.0;
    EXPECT_EQ(ComputePlacalcObject(object, 0, a, b, c, d, jd), 0) << object;
    EXPECT_EQ(a + b + c + d, 28.0) << object;
  }
  double a, b, c, d;
  EXPECT_EQ(ComputePlacalcBody(18, PlacalcWantSpeed, a, b, c, d, t), -1);
  EXPECT_EQ(ComputePlacalcBody(-1, PlacalcWantSpeed, a, b, c, d, t), -1);
  EXPECT_EQ(runState.ephemerisErrorShown, 0);
}

// ------------------------------------------------------------ files

// The library's heliocentric position for the files' bodies.
void LibraryHeliocentric(int swissBody, double julianDay, double& lon, double& r, double& z) {
  double xx[6];
  char error[AS_MAXCH];
  swe_calc(julianDay, swissBody, SEFLG_SWIEPH | SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NONUT, xx,
           error);
  lon = xx[0];
  r = xx[2];
  z = xx[2] * std::sin(xx[1] / DegreesPerRadian);
}

TEST_F(PlacalcTest, JupiterAt2000ReadsTheSixRecordsAroundIt) {
  const double t = 2451545.0 - Epoch + ComputePlacalcDeltaT(2451545.0 - Epoch);
  double lon, r, z, v, dr, dz;
  ASSERT_EQ(InterpolatePlacalcFileBody(PlacalcJupiter, lon, r, z, v, dr, t, dz), 0);
  // The same interpolation from the records of 2451360.5 to 2451760.5.
  double samples[3][6];
  for (int i = 0; i < 6; i++) {
    const std::array<int32_t, 3> w = LibrarySample(SE_JUPITER, 2451360.5 + 80.0 * i);
    samples[0][i] = w[0] / 3600000.0;
    samples[1][i] = w[1] / 1e7;
    samples[2][i] = w[2] / 1e7;
  }
  const double p = (Epoch + t - 2451520.5) / 80.0;
  EXPECT_NEAR(p, 0.306, 0.001);
  double value, derivative;
  InterpolateEverett(2, 5, samples[0], value, derivative, p);
  EXPECT_DOUBLE_EQ(lon, value);
  EXPECT_DOUBLE_EQ(v, derivative / 80.0);
  InterpolateEverett(2, 5, samples[1], value, derivative, p);
  EXPECT_DOUBLE_EQ(r, value);
  InterpolateEverett(2, 5, samples[2], value, derivative, p);
  EXPECT_DOUBLE_EQ(z, value);
}

// Jupiter to Pluto interpolated from the files against the library itself, at
// dates spread over 1801 to 2200, block starts and a file boundary among them.
TEST_F(PlacalcTest, InterpolatedPositionsMatchTheLibrary) {
  std::vector<double> dates;
  for (double jd = 2378900.25; jd < 2524950.0; jd += 997.13) dates.push_back(jd);
  for (double jd : {2400000.0, 2499990.7, 2500000.5, 2500070.0, 2451520.5, 2499920.5})
    dates.push_back(jd);
  const int bodies[10] = {PlacalcJupiter, PlacalcSaturn, PlacalcUranus, PlacalcNeptune,
                          PlacalcPluto,   PlacalcChiron, PlacalcCeres,  PlacalcPallas,
                          PlacalcJuno,    PlacalcVesta};
  const int swissBodies[10] = {SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO,
                               SE_CHIRON,  SE_CERES,  SE_PALLAS, SE_JUNO,    SE_VESTA};
  Largest largest[10], radius[10];
  for (double jd : dates) {
    for (int k = 0; k < 10; k++) {
      double lon, r, z, v, dr, dz;
      ASSERT_EQ(InterpolatePlacalcFileBody(bodies[k], lon, r, z, v, dr, jd - Epoch, dz), 0) << jd;
      double libLon, libR, libZ;
      LibraryHeliocentric(swissBodies[k], jd, libLon, libR, libZ);
      if (k < 5) {
        EXPECT_NEAR(AngleGap(lon, libLon), 0.0, 1e-5) << k << " " << jd;
        EXPECT_NEAR(r, libR, 1e-6 * libR) << k << " " << jd;
        EXPECT_NEAR(z, libZ, 1e-6 * libR) << k << " " << jd;
      }
      largest[k].Add(AngleGap(lon, libLon));
      radius[k].Add((r - libR) / libR);
    }
  }
  for (int k = 0; k < 10; k++)
    std::printf("file body %d: largest longitude %.2e deg, radius %.2e relative\n", bodies[k],
                largest[k].value, radius[k].value);
}

TEST_F(PlacalcTest, FileBodiesMatchSwetestGeocentric) {
  constexpr int Count = 100;
  constexpr double First = 2378900.4, Step = 1459.93;  // 1801 to 2200
  const std::string letters = "56789DFGHI";
  const auto expected = SwetestSeries(First, Count, Step, letters, "-ut");
  ASSERT_EQ(expected.size(), static_cast<size_t>(Count));
  const int objects[10] = {ObjJupiter, ObjSaturn, ObjUranus, ObjNeptune, ObjPluto,
                           ObjChiron,  ObjCeres,  ObjPallas, ObjJuno,    ObjVesta};
  // Chiron and the asteroids are interpolated to the third order only: over 80
  // days that leaves up to 0.15 degrees for Pallas and 0.07 for Juno
  // (heliocentric), whose steep and eccentric orbits curve most.
  const double tolerance[10] = {0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.02, 0.4, 0.2, 0.03};
  Largest largest[10];
  for (int k = 0; k < Count; k++) {
    const double jd = First + k * Step;
    for (int b = 0; b < 10; b++) {
      double lon = 0, lat = 0, v = 0, r = 0;
      ASSERT_EQ(ComputePlacalcObject(objects[b], 0, lon, lat, v, r, jd), 1) << b << " " << jd;
      EXPECT_NEAR(AngleGap(lon, expected[k][b].longitude), 0.0, tolerance[b]) << b << " " << jd;
      EXPECT_NEAR(lat, expected[k][b].latitude, tolerance[b]) << b << " " << jd;
      EXPECT_NEAR(v, expected[k][b].speed, b < 6 ? 0.005 : 0.05) << b << " " << jd;
      largest[b].Add(AngleGap(lon, expected[k][b].longitude));
    }
  }
  for (int b = 0; b < 10; b++)
    std::printf("object %d: largest geocentric difference %.5f\n", objects[b], largest[b].value);
  EXPECT_EQ(runState.ephemerisErrorShown, 0);
}

TEST_F(PlacalcTest, NegativeFileNumbersAndOffsets) {
  // A synthetic CHI_M1: record j of the file (day -100000 + 80 j + 0.5) has
  // the longitude 0.01 j degrees, radius 10 AU and z 0.5 AU.
  std::string bytes;
  for (int j = 0; j < 1250; j++) {
    AppendWord(bytes, 36000 * j);
    AppendWord(bytes, 100000000);
    AppendWord(bytes, 5000000);
  }
  WriteBytes("CHI_M1", bytes);
  double lon, r, z, v, dr, dz;
  ASSERT_EQ(InterpolatePlacalcFileBody(PlacalcChiron, lon, r, z, v, dr, -50000.0 - Epoch, dz), 0);
  EXPECT_NEAR(lon, 0.01 * (49999.5 / 80.0), 1e-12);
  EXPECT_NEAR(v, 0.01 / 80.0, 1e-15);
  EXPECT_NEAR(r, 10.0, 1e-12);
  EXPECT_NEAR(z, 0.5, 1e-12);
  EXPECT_EQ(runState.ephemerisErrorShown, 0);
  // No LRZ5_M1: the name carries the M.
  testing::internal::CaptureStderr();
  EXPECT_EQ(InterpolatePlacalcFileBody(PlacalcJupiter, lon, r, z, v, dr, -50000.0 - Epoch, dz), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Ephemeris file LRZ5_M1 not found.\n\n");
}

TEST_F(PlacalcTest, ResetForgetsTheBlockAndClosesTheFile) {
  // A synthetic CHI_M2 whose longitudes are step * j degrees at record j.
  auto writeFile = [](int32_t step) {
    std::string bytes;
    for (int j = 0; j < 1250; j++) {
      AppendWord(bytes, step * j);
      AppendWord(bytes, 100000000);
      AppendWord(bytes, 0);
    }
    WriteBytes("CHI_M2", bytes);
  };
  const double t = -150000.0 - Epoch;
  double lon, r, z, v, dr, dz;
  writeFile(36000);
  ASSERT_EQ(InterpolatePlacalcFileBody(PlacalcChiron, lon, r, z, v, dr, t, dz), 0);
  const double first = lon;
  // The block read stays in use while the file changes underneath it.
  writeFile(72000);
  ASSERT_EQ(InterpolatePlacalcFileBody(PlacalcChiron, lon, r, z, v, dr, t, dz), 0);
  EXPECT_EQ(lon, first);
  ResetPlacalcCaches();
  ASSERT_EQ(InterpolatePlacalcFileBody(PlacalcChiron, lon, r, z, v, dr, t, dz), 0);
  EXPECT_NEAR(lon, 2.0 * first, 1e-9);
}

TEST_F(PlacalcTest, BlockAcrossAFileBoundaryOpensTheNextFile) {
  // Day 2599950 lies in CHI_25, its block reaches into the missing CHI_26.
  testing::internal::CaptureStderr();
  double lon, r, z, v, dr, dz;
  EXPECT_EQ(InterpolatePlacalcFileBody(PlacalcChiron, lon, r, z, v, dr, 2599950.0 - Epoch, dz), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Ephemeris file CHI_26 not found.\n\n");
  // The first file again at an earlier block.
  EXPECT_EQ(InterpolatePlacalcFileBody(PlacalcChiron, lon, r, z, v, dr, 2599700.0 - Epoch, dz), 0);
}

TEST_F(PlacalcTest, FailedBlockLeavesTheHeldBlockIntact) {
  double lon, r, z, v, dr, dz;
  ASSERT_EQ(InterpolatePlacalcFileBody(PlacalcChiron, lon, r, z, v, dr, 2599700.0 - Epoch, dz), 0);
  // This block reads three records of CHI_25 before it misses CHI_26.
  testing::internal::CaptureStderr();
  double other;
  EXPECT_EQ(InterpolatePlacalcFileBody(PlacalcChiron, other, r, z, v, dr, 2599950.0 - Epoch, dz),
            -1);
  testing::internal::GetCapturedStderr();
  // The block held before is still used, unchanged.
  double again;
  ASSERT_EQ(InterpolatePlacalcFileBody(PlacalcChiron, again, r, z, v, dr, 2599700.0 - Epoch, dz),
            0);
  EXPECT_EQ(again, lon);
}

TEST_F(PlacalcTest, ShortRecordIsAnErrorWithItsPosition) {
  // CPJV_M1 holds 100 records; day -50000 needs records from number 622 on.
  WriteBytes("CPJV_M1", std::string(100 * 48, '\x01'));
  testing::internal::CaptureStderr();
  double lon = 7.0, r, z, v, dr, dz;
  EXPECT_EQ(InterpolatePlacalcFileBody(PlacalcCeres, lon, r, z, v, dr, -50000.0 - Epoch, dz), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Seek error in file CPJV_M1 at position 29856.\n\n");
  EXPECT_EQ(lon, 7.0);
  // A file that ends inside a record of the block.
  WriteBytes("CPJV_M1", std::string(624 * 48 + 20, '\x01'));
  runState.ephemerisErrorShown = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(InterpolatePlacalcFileBody(PlacalcCeres, lon, r, z, v, dr, -50000.0 - Epoch, dz), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Seek error in file CPJV_M1 at position 29952.\n\n");
}

TEST_F(PlacalcTest, DamagedFilesGiveNoUnusableValues) {
  // Files full of one byte each: zero radii, negative radii, huge values.
  const char patterns[] = {'\x00', '\x80', '\x7f', '\xff', '\x01'};
  int number = 2;
  for (char pattern : patterns) {
    WriteBytes(PlacalcFileName("LRZ5_", -number), std::string(1250 * 60, pattern));
    const double jd = -100000.0 * number + 50000.0;
    for (int object = ObjJupiter; object <= ObjPluto; object++) {
      for (int heliocentric : {0, 1}) {
        double lon = 7.0, lat = 7.0, v = 7.0, r = 7.0;
        const int result = ComputePlacalcObject(object, heliocentric, lon, lat, v, r, jd);
        if (result == 1) {
          EXPECT_TRUE(std::isfinite(lon) && std::isfinite(lat) && std::isfinite(v) &&
                      std::isfinite(r))
              << int(pattern);
          EXPECT_GE(lon, 0.0);
          EXPECT_LE(lon, 360.0);
        } else {
          EXPECT_EQ(lon + lat + v + r, 28.0);
        }
      }
    }
    number++;
  }
}

TEST_F(PlacalcTest, MissingFileWarnsOncePerPassAndIsTriedAgain) {
  const double jd = 2750000.0;  // LRZ5_27 does not exist
  std::remove("LRZ5_27");
  testing::internal::CaptureStderr();
  double lon = 7.0, lat = 7.0, v = 7.0, r = 7.0;
  EXPECT_EQ(ComputePlacalcObject(ObjJupiter, 0, lon, lat, v, r, jd), 0);
  EXPECT_EQ(ComputePlacalcObject(ObjSaturn, 0, lon, lat, v, r, jd), 0);
  EXPECT_EQ(ComputePlacalcObject(ObjPluto, 1, lon, lat, v, r, jd), 0);
  EXPECT_EQ(lon + lat + v + r, 28.0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Ephemeris file LRZ5_27 not found.\n\n");
  EXPECT_EQ(runState.ephemerisErrorShown, 1);
  // The analytic bodies need no file.
  EXPECT_EQ(ComputePlacalcObject(ObjMars, 0, lon, lat, v, r, jd), 1);

  // The next pass warns again; a warning the library gave first counts too.
  runState.ephemerisErrorShown = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(ComputePlacalcObject(ObjJupiter, 0, lon, lat, v, r, jd), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Ephemeris file LRZ5_27 not found.\n\n");
  runState.ephemerisErrorShown = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(ComputePlacalcObject(ObjJupiter, 0, lon, lat, v, r, jd), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // Once the file is there, the same block is read.
  WriteLibraryFile(OuterPlanets, 27);
  runState.ephemerisErrorShown = 0;
  EXPECT_EQ(ComputePlacalcObject(ObjJupiter, 0, lon, lat, v, r, jd), 1);
  EXPECT_EQ(runState.ephemerisErrorShown, 0);
}

TEST_F(PlacalcTest, FilesAreFoundInTheProgramFolder) {
  std::filesystem::create_directories("~/kestavon");
  std::string bytes;
  for (int j = 0; j < 1250; j++)
    for (int k = 0; k < 3; k++) AppendWord(bytes, k == 1 ? 100000000 : 0);
  WriteBytes("~/kestavon/CHI_M5", bytes);
  double lon, r, z, v, dr, dz;
  EXPECT_EQ(InterpolatePlacalcFileBody(PlacalcChiron, lon, r, z, v, dr, -450000.0 - Epoch, dz), 0);
  EXPECT_NEAR(r, 10.0, 1e-12);
  EXPECT_EQ(runState.ephemerisErrorShown, 0);
}

}  // namespace
