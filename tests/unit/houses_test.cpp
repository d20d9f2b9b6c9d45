// The program's own angle and house formulas, checked against the Swiss
// Ephemeris library given the same sidereal angle (RAMC), latitude and
// obliquity, and against worked examples.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <array>
#include <cmath>
#include <string>

#include "angle_helpers.h"
#include "saved_globals.h"
#include "compute/houses.h"
#include "compute/positions.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

constexpr double ModernObliquity = 23.4392911;

struct LibraryHouses {
  double cusp[13];
  double angle[10];
};

LibraryHouses ComputeLibraryHouses(double ramc, double latitude, double obliquity, char letter) {
  LibraryHouses result{};
  swe_houses_armc(ramc, latitude, obliquity, letter, result.cusp, result.angle);
  return result;
}

class HousesTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    settings.polarKeepsAscendant = 0;
    settings.progressedChart = 0;
    settings.solarArc = 0;
    runState.siderealOffset = 0.0;
  }

  // Sets the working values of a chart whose sidereal angle is ramc (degrees)
  // at latitude and obliquity (degrees) and computes its angles as casting
  // does. The chart is placed at T = 0 and 0h UT, so the longitude alone
  // gives the RAMC; ramc then holds the value the program computed.
  void PlaceChart(double ramcDegrees, double latitude, double obliquity, double offset = 0.0) {
    runState.julianCenturies = 0.0;
    runState.obliquity = obliquity / DegreesPerRadian;
    runState.siderealOffset = offset;
    currentChart.time = 0.0;
    currentChart.longitude = 6.6460656 * 15.0 - ramcDegrees;
    currentChart.latitude = latitude / DegreesPerRadian;
    ComputeRamcAndVertex(vertex);
    ramc = runState.mcRightAscension * DegreesPerRadian;
    runState.midheaven = ComputeMidheaven();
    runState.ascendant = ComputeAscendant();
  }

  // Casts the houses as the first cast of a pass and returns what was
  // written on standard error.
  std::string CastHouses(int system) {
    runState.houseWarningShown = 0;
    return CastHousesAgain(system);
  }

  // The same as a later cast of the same pass.
  std::string CastHousesAgain(int system) {
    testing::internal::CaptureStderr();
    ComputeHouseCusps(system);
    return testing::internal::GetCapturedStderr();
  }

  void ExpectCuspsNear(const double* expected, double tolerance, const std::string& where) {
    for (int i = 1; i <= 12; i++) {
      const double cusp = currentPositions.cusp[i];
      ASSERT_FALSE(std::isnan(cusp)) << where << " cusp " << i;
      EXPECT_GE(cusp, 0.0) << where << " cusp " << i;
      EXPECT_LT(cusp, 360.0) << where << " cusp " << i;
      EXPECT_NEAR(AngleGap(cusp, expected[i]), 0.0, tolerance)
          << where << " cusp " << i << ": " << cusp << " against " << expected[i];
    }
  }

  double ramc = 0.0;
  double vertex = 0.0;
};

const double TableLatitudes[] = {0.0,  0.5,  -5.0,   12.5, -23.44, 33.9, -40.7,
                                 42.5, 51.5, -55.75, 60.0, -64.5,  66.5, -66.55};
// RAMCs of 0, 60, 120, 180, 240, 300 and 330 put some Topocentric cusp at a
// right ascension of exactly 90 or 270 degrees, where the tangent has a pole.
const double TableRamcs[] = {0.0,   1.0,   30.0,  45.0,  60.0,  89.9999, 90.0,  120.0, 135.0,
                             180.0, 200.5, 240.0, 270.0, 300.0, 330.0,   352.0, 359.99};
const double PolarLatitudes[] = {66.6, -67.0, 70.0, -75.5, 80.0, -85.0, 89.9999999982547};

struct SystemCase {
  int system;
  char letter;       // the library's letter for the same system
  double tolerance;  // degrees
  double maxLatitude;
};

// Campanus divides from 60.000001 degrees, which near the polar circles moves
// cusps by more than 1e-5; Placidus iterates ten times, which converges to
// 1e-5 up to about 44 degrees of latitude and to 1e-3 up to about 54.
const SystemCase SameSystems[] = {
    {HouseSystemPlacidus, 'P', 1e-5, 43.0},
    {HouseSystemPlacidus, 'P', 1e-3, 52.0},
    {HouseSystemKoch, 'K', 1e-8, 90.0},
    {HouseSystemEqual, 'E', 1e-8, 90.0},
    {HouseSystemCampanus, 'C', 1e-5, 60.5},
    {HouseSystemMeridian, 'X', 1e-8, 90.0},
    {HouseSystemRegiomontanus, 'R', 1e-8, 90.0},
    {HouseSystemPorphyry, 'O', 1e-8, 90.0},
    {HouseSystemMorinus, 'M', 1e-8, 90.0},
    {HouseSystemTopocentric, 'T', 1e-8, 90.0},
    {HouseSystemAlcabitius, 'B', 1e-8, 90.0},
    {HouseSystemEqualMC, 'D', 1e-8, 90.0},
    {HouseSystemSRatio, 'Q', 1e-8, 90.0},
    {HouseSystemSDelta, 'L', 1e-8, 90.0},
    {HouseSystemWhole, 'W', 1e-8, 90.0},
    {HouseSystemVedic, 'V', 1e-8, 90.0},
    {HouseSystemNull, 'N', 1e-8, 90.0},
    // Krusinski has no own formula: the signs themselves.
    {HouseSystemKrusinski, 'N', 1e-8, 90.0},
};

std::string Where(double latitude, double ramc, double obliquity) {
  return "lat " + std::to_string(latitude) + " ramc " + std::to_string(ramc) + " obl " +
         std::to_string(obliquity);
}

// Inside the polar circle of the obliquity some degrees of the ecliptic never
// rise; the table tests stay outside it.
bool IsInsidePolarCircle(double latitude, double obliquity) {
  return std::fabs(latitude) >= 90.0 - obliquity;
}

TEST_F(HousesTest, AnglesMatchLibraryForTheSameRamcAndObliquity) {
  for (double obliquity : {ModernObliquity, 24.1}) {
    for (double latitude : TableLatitudes) {
      for (double ramcWanted : TableRamcs) {
        PlaceChart(ramcWanted, latitude, obliquity);
        EXPECT_NEAR(AngleGap(ramc, ramcWanted), 0.0, 1e-9);
        const LibraryHouses library = ComputeLibraryHouses(ramc, latitude, obliquity, 'E');
        const std::string where = Where(latitude, ramc, obliquity);
        EXPECT_NEAR(AngleGap(runState.midheaven, library.angle[SE_MC]), 0.0, 1e-8) << where;
        EXPECT_NEAR(AngleGap(ComputeEastPoint(), library.angle[SE_EQUASC]), 0.0, 1e-8) << where;
        if (!IsInsidePolarCircle(latitude, obliquity)) {
          EXPECT_NEAR(AngleGap(runState.ascendant, library.angle[SE_ASC]), 0.0, 1e-8) << where;
        }
        // Both give an intersection of the prime vertical with the ecliptic;
        // within the tropics the program's may be the eastern one.
        const double vertexGap = AngleGap(vertex, library.angle[SE_VERTEX]);
        if (std::fabs(latitude) > obliquity) {
          EXPECT_NEAR(vertexGap, 0.0, 1e-8) << where;
        } else {
          EXPECT_NEAR(std::fabs(vertexGap) < 90.0 ? vertexGap : AngleGap(vertexGap, 180.0), 0.0,
                      1e-8)
              << where;
        }
      }
    }
  }
}

TEST_F(HousesTest, CuspsMatchLibraryForTheSameRamcAndObliquity) {
  for (const SystemCase& c : SameSystems) {
    for (double obliquity : {ModernObliquity, 24.1}) {
      for (double latitude : TableLatitudes) {
        if (std::fabs(latitude) >= c.maxLatitude || IsInsidePolarCircle(latitude, obliquity))
          continue;
        // At the equator the program iterates Placidus at a pole height of
        // 0.0001 radians instead of 0 (see PlacidusAtTheEquator).
        if (c.system == HouseSystemPlacidus && latitude == 0.0) continue;
        for (double ramcWanted : TableRamcs) {
          PlaceChart(ramcWanted, latitude, obliquity);
          const std::string where =
              std::string("system ") + c.letter + " " + Where(latitude, ramc, obliquity);
          const LibraryHouses library = ComputeLibraryHouses(ramc, latitude, obliquity, c.letter);
          // An Ascendant on a sign's first degree may lie a rounding error on
          // either side of it, and whole signs jump there.
          if (c.system == HouseSystemWhole &&
              std::fabs(AngleGap(library.angle[SE_ASC],
                                 30.0 * std::round(library.angle[SE_ASC] / 30.0))) < 1e-9)
            continue;
          EXPECT_EQ(CastHouses(c.system), "") << where;
          ExpectCuspsNear(library.cusp, c.tolerance, where);
        }
      }
    }
  }
}

TEST_F(HousesTest, PlacidusAtTheEquator) {
  // The iteration runs at a pole height of 0.0001 radians when the latitude
  // is exactly 0, which moves the intermediate cusps by about 0.0015 degrees.
  for (double ramcWanted : TableRamcs) {
    PlaceChart(ramcWanted, 0.0, ModernObliquity);
    CastHouses(HouseSystemPlacidus);
    const LibraryHouses library = ComputeLibraryHouses(ramc, 0.0, ModernObliquity, 'P');
    ExpectCuspsNear(library.cusp, 2e-3, Where(0.0, ramc, ModernObliquity));
    EXPECT_NEAR(AngleGap(currentPositions.cusp[1], library.cusp[1]), 0.0, 1e-8);
    EXPECT_NEAR(AngleGap(currentPositions.cusp[10], library.cusp[10]), 0.0, 1e-8);
  }
}

TEST_F(HousesTest, PlacidusAndKochFallBackToPorphyryBeyondThePolarCircle) {
  for (int system : {HouseSystemPlacidus, HouseSystemKoch}) {
    const std::string warning = std::string("The ") + (system ? "Koch" : "Placidus") +
                                " system of houses is not defined at extreme latitudes.";
    for (double latitude : PolarLatitudes) {
      for (double ramcWanted : TableRamcs) {
        PlaceChart(ramcWanted, latitude, ModernObliquity);
        const std::string where = Where(latitude, ramc, ModernObliquity);
        EXPECT_NE(CastHouses(system).find(warning), std::string::npos) << where;
        // The library turns the Ascendant into the eastern half just as the
        // quadrant fix does.
        const LibraryHouses library = ComputeLibraryHouses(ramc, latitude, ModernObliquity, 'O');
        EXPECT_NEAR(AngleGap(runState.ascendant, library.angle[SE_ASC]), 0.0, 1e-8) << where;
        EXPECT_NEAR(AngleGap(runState.midheaven, library.angle[SE_MC]), 0.0, 1e-8) << where;
        ExpectCuspsNear(library.cusp, 1e-8, where);
      }
    }
  }
}

TEST_F(HousesTest, ThePolarWarningIsShownOnceAPass) {
  // A search casts its chart at every step: the first polar cast of a pass
  // warns, the later ones fall back to Porphyry just the same without a word.
  const std::string warning =
      "The Placidus system of houses is not defined at extreme latitudes.\n";
  PlaceChart(100.0, 78.0 + 13.0 / 60.0, ModernObliquity);
  EXPECT_EQ(CastHouses(HouseSystemPlacidus), warning);
  for (double ramcWanted : TableRamcs) {
    PlaceChart(ramcWanted, 78.0 + 13.0 / 60.0, ModernObliquity);
    EXPECT_EQ(CastHousesAgain(HouseSystemPlacidus), "");
    EXPECT_EQ(CastHousesAgain(HouseSystemKoch), "");
    const LibraryHouses library = ComputeLibraryHouses(ramc, 78.0 + 13.0 / 60.0, ModernObliquity, 'O');
    ExpectCuspsNear(library.cusp, 1e-8, Where(78.0 + 13.0 / 60.0, ramc, ModernObliquity));
  }
  EXPECT_EQ(CastHouses(HouseSystemPlacidus), warning);
}

TEST_F(HousesTest, PolarCircleLimitOfTheFixedObliquity) {
  // 66 degrees 33 minutes keeps Placidus; 66 degrees 34 minutes does not.
  const double obliquity = 23.452294 - 0.0130125;  // the program's own for T = 1
  PlaceChart(100.0, 66.0 + 33.0 / 60.0, obliquity);
  EXPECT_EQ(CastHouses(HouseSystemPlacidus), "");
  PlaceChart(100.0, 66.0 + 34.0 / 60.0, obliquity);
  EXPECT_NE(CastHouses(HouseSystemPlacidus).find("not defined at extreme latitudes"),
            std::string::npos);
  PlaceChart(100.0, -(66.0 + 34.0 / 60.0), obliquity);
  EXPECT_NE(CastHouses(HouseSystemKoch).find("not defined at extreme latitudes"),
            std::string::npos);
}

TEST_F(HousesTest, PolarLimitFollowsTheChartsOwnObliquity) {
  // With an obliquity of 24.1 degrees (charts some six thousand years back)
  // every latitude beyond 65.9 degrees has degrees of the ecliptic that never
  // rise, though it is below the fixed limit of 66.554 degrees: Placidus and
  // Koch must fall back to Porphyry there instead of computing NaN.
  for (int system : {HouseSystemPlacidus, HouseSystemKoch}) {
    for (double latitude : {66.0, -66.2, 66.5}) {
      for (double ramcWanted : TableRamcs) {
        PlaceChart(ramcWanted, latitude, 24.1);
        const std::string where = Where(latitude, ramc, 24.1);
        EXPECT_NE(CastHouses(system).find("not defined at extreme latitudes"), std::string::npos)
            << where;
        const LibraryHouses library = ComputeLibraryHouses(ramc, latitude, 24.1, 'O');
        ExpectCuspsNear(library.cusp, 1e-8, where);
      }
    }
  }
}

TEST_F(HousesTest, EverySystemGivesFiniteCuspsAtPolarLatitudes) {
  for (int system = 0; system < HouseSystemCount; system++) {
    for (double obliquity : {ModernObliquity, 24.1}) {
      for (double latitude : PolarLatitudes) {
        for (double ramcWanted : TableRamcs) {
          PlaceChart(ramcWanted, latitude, obliquity);
          CastHouses(system);
          for (int i = 1; i <= 12; i++) {
            const double cusp = currentPositions.cusp[i];
            ASSERT_TRUE(std::isfinite(cusp))
                << "system " << system << " " << Where(latitude, ramc, obliquity) << " cusp " << i;
            EXPECT_GE(cusp, 0.0);
            EXPECT_LT(cusp, 360.0);
          }
        }
      }
    }
  }
}

TEST_F(HousesTest, PolarSystemsMatchLibrary) {
  // Beyond the polar circle the library turns the Ascendant as the quadrant
  // fix does; the systems built from the angles and the systems that do not
  // need every degree to rise agree with it there too.
  const SystemCase polar[] = {
      {HouseSystemEqual, 'E', 1e-8, 90.0},    {HouseSystemPorphyry, 'O', 1e-8, 90.0},
      {HouseSystemMeridian, 'X', 1e-8, 90.0}, {HouseSystemMorinus, 'M', 1e-8, 90.0},
      {HouseSystemEqualMC, 'D', 1e-8, 90.0},  {HouseSystemVedic, 'V', 1e-8, 90.0},
      {HouseSystemSRatio, 'Q', 1e-8, 90.0},   {HouseSystemSDelta, 'L', 1e-8, 90.0},
  };
  for (const SystemCase& c : polar) {
    for (double latitude : PolarLatitudes) {
      for (double ramcWanted : TableRamcs) {
        PlaceChart(ramcWanted, latitude, ModernObliquity);
        CastHouses(c.system);
        const LibraryHouses library =
            ComputeLibraryHouses(ramc, latitude, ModernObliquity, c.letter);
        ExpectCuspsNear(
            library.cusp, c.tolerance,
            std::string("system ") + c.letter + " " + Where(latitude, ramc, ModernObliquity));
      }
    }
  }
}

// Meeus, Astronomical Algorithms, examples 12.a and 12.b: mean sidereal time at
// Greenwich on 1987 April 10 at 0h UT is 13h10m46.3668s and at 19h21m UT
// 8h34m57.0896s. The program's formula (Newcomb's) agrees to about 1 arcsecond.
TEST_F(HousesTest, RamcFromUniversalTimeAndLongitude) {
  constexpr double DayNumber = 2446896.0;  // 1987 April 10
  struct Case {
    double hours;
    double westLongitude;
    double expectedRamc;
  };
  const Case cases[] = {
      {0.0, 0.0, (13.0 + 10.0 / 60.0 + 46.3668 / 3600.0) * 15.0},
      {19.35, 0.0, (8.0 + 34.0 / 60.0 + 57.0896 / 3600.0) * 15.0},
      {19.35, 77.0656, (8.0 + 34.0 / 60.0 + 57.0896 / 3600.0) * 15.0 - 77.0656},
      {19.35, -150.0, (8.0 + 34.0 / 60.0 + 57.0896 / 3600.0) * 15.0 + 150.0},
  };
  for (const Case& c : cases) {
    currentChart.time = c.hours;
    currentChart.longitude = c.westLongitude;
    currentChart.latitude = 0.5;
    runState.obliquity = ModernObliquity / DegreesPerRadian;
    runState.julianCenturies = (DayNumber + c.hours / 24.0 - 2415020.5) / 36525.0;
    double vertex = 0.0;
    ComputeRamcAndVertex(vertex);
    EXPECT_GE(runState.mcRightAscension, 0.0);
    EXPECT_LT(runState.mcRightAscension, TwoPi);
    EXPECT_NEAR(AngleGap(runState.mcRightAscension * DegreesPerRadian, c.expectedRamc), 0.0, 1e-3)
        << c.hours << " " << c.westLongitude;
  }

  // A progressed chart takes the time of day from T, not from the clock time.
  settings.progressedChart = 1;
  currentChart.time = 3.0;
  currentChart.longitude = 0.0;
  runState.julianCenturies = (DayNumber + 19.35 / 24.0 - 2415020.5) / 36525.0;
  double vertex = 0.0;
  ComputeRamcAndVertex(vertex);
  EXPECT_NEAR(AngleGap(runState.mcRightAscension * DegreesPerRadian, cases[1].expectedRamc), 0.0,
              1e-3);
  // ... but the solar-arc form keeps the clock time.
  settings.solarArc = 1;
  currentChart.time = 19.35;
  runState.julianCenturies = (DayNumber + 0.25 - 2415020.5) / 36525.0;
  const double clockRamc =
      NormalizeDegrees((6.6460656 + 2400.0513 * runState.julianCenturies +
                        2.58e-5 * runState.julianCenturies * runState.julianCenturies + 19.35) *
                       15.0);
  ComputeRamcAndVertex(vertex);
  EXPECT_NEAR(AngleGap(runState.mcRightAscension * DegreesPerRadian, clockRamc), 0.0, 1e-9);
}

TEST_F(HousesTest, AscendantAtTheEquator) {
  // At latitude 0 and RAMC 0 the Ascendant is 0 Cancer plus the offset, and
  // the East Point is the Ascendant of the equator.
  PlaceChart(0.0, 0.0, ModernObliquity, 12.5);
  EXPECT_NEAR(runState.ascendant, 102.5, 1e-9);
  EXPECT_NEAR(runState.midheaven, 12.5, 1e-9);
  EXPECT_NEAR(ComputeEastPoint(), 102.5, 1e-9);
  PlaceChart(200.5, 0.0, ModernObliquity);
  EXPECT_NEAR(AngleGap(ComputeEastPoint(), runState.ascendant), 0.0, 1e-9);
}

TEST_F(HousesTest, SiderealOffsetMovesAnglesAndSphereCusps) {
  constexpr double Offset = -24.25;
  for (int system = 0; system < HouseSystemCount; system++) {
    for (double latitude : {-33.9, 51.5}) {
      PlaceChart(135.0, latitude, ModernObliquity);
      CastHouses(system);
      const PositionSet tropical = currentPositions;
      const double tropicalAscendant = runState.ascendant;
      const double tropicalMidheaven = runState.midheaven;
      const double tropicalVertex = vertex;
      PlaceChart(135.0, latitude, ModernObliquity, Offset);
      CastHouses(system);
      EXPECT_NEAR(AngleGap(runState.ascendant, tropicalAscendant + Offset), 0.0, 1e-9);
      EXPECT_NEAR(AngleGap(runState.midheaven, tropicalMidheaven + Offset), 0.0, 1e-9);
      EXPECT_NEAR(AngleGap(vertex, tropicalVertex + Offset), 0.0, 1e-9);
      // Whole signs and the signs themselves do not move with the offset.
      const bool bySigns =
          system == HouseSystemWhole || system == HouseSystemNull || system == HouseSystemKrusinski;
      for (int i = 1; i <= 12; i++) {
        if (bySigns) {
          EXPECT_EQ(std::fmod(currentPositions.cusp[i], 30.0), 0.0) << system << " " << i;
        } else {
          EXPECT_NEAR(AngleGap(currentPositions.cusp[i], tropical.cusp[i] + Offset), 0.0, 1e-9)
              << "system " << system << " lat " << latitude << " cusp " << i;
        }
      }
    }
  }
}

TEST_F(HousesTest, QuadrantFixTurnsTheAscendantOrTheMidheaven) {
  // At 75 degrees north with RAMC 260 the computed Ascendant (196.6) falls
  // 64 degrees before the Midheaven (260.8).
  PlaceChart(260.0, 75.0, ModernObliquity);
  const double ascendant = runState.ascendant;
  const double midheaven = runState.midheaven;
  ASSERT_LT(MeasureSignedArc(midheaven, ascendant), 0.0);
  CastHouses(HouseSystemEqual);
  EXPECT_NEAR(AngleGap(runState.ascendant, ascendant + 180.0), 0.0, 1e-9);
  EXPECT_EQ(runState.midheaven, midheaven);
  EXPECT_NEAR(AngleGap(currentPositions.cusp[1], ascendant + 180.0), 0.0, 1e-9);

  settings.polarKeepsAscendant = 1;
  PlaceChart(260.0, 75.0, ModernObliquity);
  CastHouses(HouseSystemEqualMC);
  EXPECT_EQ(runState.ascendant, ascendant);
  EXPECT_NEAR(AngleGap(runState.midheaven, midheaven + 180.0), 0.0, 1e-9);
  EXPECT_NEAR(AngleGap(currentPositions.cusp[10], midheaven + 180.0), 0.0, 1e-9);
}

class AngleHousesTest : public HousesTest {
 protected:
  void Cast(int system, double midheaven, double ascendant, double offset = 0.0) {
    runState.midheaven = midheaven;
    runState.ascendant = ascendant;
    runState.siderealOffset = offset;
    CastHouses(system);
  }
  void ExpectCusps(const std::array<double, 12>& expected) {
    double withIndex[13] = {};
    for (int i = 0; i < 12; i++) withIndex[i + 1] = expected[i];
    ExpectCuspsNear(withIndex, 1e-9, "");
  }
};

TEST_F(AngleHousesTest, PorphyryWhenTheAscendantHasPassedAries) {
  // Midheaven at 350 and Ascendant at 10: the quadrants are 20 and 160
  // degrees; without reducing the second it would come out as 520.
  Cast(HouseSystemPorphyry, 350.0, 10.0);
  const double third = 160.0 / 3.0;
  ExpectCusps({10.0, 10.0 + third, 10.0 + 2.0 * third, 170.0, 170.0 + 20.0 / 3.0,
               170.0 + 40.0 / 3.0, 190.0, 190.0 + third, 190.0 + 2.0 * third, 350.0,
               350.0 + 20.0 / 3.0, 350.0 + 40.0 / 3.0 - 360.0});
  Cast(HouseSystemPorphyry, 200.0, 290.0);
  ExpectCusps({290.0, 320.0, 350.0, 20.0, 50.0, 80.0, 110.0, 140.0, 170.0, 200.0, 230.0, 260.0});
}

TEST_F(AngleHousesTest, SystemsFromTheAngles) {
  Cast(HouseSystemEqual, 280.0, 5.0);
  ExpectCusps({5, 35, 65, 95, 125, 155, 185, 215, 245, 275, 305, 335});
  Cast(HouseSystemEqualMC, 280.0, 5.0);
  ExpectCusps({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340});
  Cast(HouseSystemWhole, 270.0, 359.5);
  ExpectCusps({330, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300});
  Cast(HouseSystemVedic, 280.0, 10.0);
  ExpectCusps({355, 25, 55, 85, 115, 145, 175, 205, 235, 265, 295, 325});
  for (int system : {HouseSystemNull, HouseSystemKrusinski}) {
    Cast(system, 280.0, 10.0, 17.0);
    ExpectCusps({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330});
  }
}

TEST_F(AngleHousesTest, QuorinHouses) {
  // A 90-degree quadrant gives houses of 30 degrees in both systems.
  for (int system : {HouseSystemSRatio, HouseSystemSDelta}) {
    Cast(system, 300.0, 30.0);
    ExpectCusps({30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 0});
  }
  // S-Ratio with a 60-degree quadrant: r = 1.2966, houses 21.65, 16.70 and
  // 21.65 in it, and 36.40, 47.20, 36.40 in the 120-degree one.
  Cast(HouseSystemSRatio, 300.0, 0.0);
  const double* cusp = currentPositions.cusp;
  const double r = AngleGap(cusp[11], 300.0) / AngleGap(cusp[12], cusp[11]);
  EXPECT_NEAR(r, 1.2966, 1e-4);
  EXPECT_NEAR(AngleGap(cusp[11], cusp[10]), 21.65, 5e-3);
  EXPECT_NEAR(AngleGap(cusp[12], cusp[11]), 16.70, 5e-3);
  EXPECT_NEAR(AngleGap(cusp[1], cusp[12]), 21.65, 5e-3);
  EXPECT_NEAR(AngleGap(cusp[2], cusp[1]), 21.65 * r * r, 5e-3);
  EXPECT_NEAR(AngleGap(cusp[3], cusp[2]), 21.65 * r * r * r, 5e-3);
  EXPECT_NEAR(AngleGap(cusp[4], 120.0), 0.0, 1e-9);
  // The same quadrant taken from the other side (Ascendant 120 past the
  // Midheaven) mirrors the houses.
  Cast(HouseSystemSRatio, 300.0, 60.0);
  EXPECT_NEAR(AngleGap(cusp[2], cusp[1]), 21.65, 5e-3);
  EXPECT_NEAR(AngleGap(cusp[3], cusp[2]), 16.70, 5e-3);
  EXPECT_NEAR(AngleGap(cusp[11], cusp[10]), 21.65 * r * r, 5e-3);

  // S-Delta with a 20-degree quadrant: the intermediate cusps of that
  // quadrant both sit at the midpoint of the Midheaven and the Ascendant.
  Cast(HouseSystemSDelta, 350.0, 10.0);
  EXPECT_NEAR(AngleGap(cusp[11], 0.0), 0.0, 1e-9);
  EXPECT_NEAR(AngleGap(cusp[12], 0.0), 0.0, 1e-9);
  EXPECT_NEAR(AngleGap(cusp[9], 350.0 - 30.0 + (20.0 - 90.0) / 4.0), 0.0, 1e-9);
  EXPECT_NEAR(AngleGap(cusp[5], 180.0), 0.0, 1e-9);
  // And with a 160-degree quadrant the other pair sits at the midpoint of the
  // Midheaven and the Descendant.
  Cast(HouseSystemSDelta, 350.0, 150.0);
  EXPECT_NEAR(AngleGap(cusp[8], 340.0), 0.0, 1e-9);
  EXPECT_NEAR(AngleGap(cusp[9], 340.0), 0.0, 1e-9);
  EXPECT_NEAR(AngleGap(cusp[11], 350.0 + 30.0 + 17.5), 0.0, 1e-9);
}

}  // namespace
