// The casts of a report that steps one chart through time: what a step leaves
// out must change nothing that the steps read, and a step at the moment of the
// last one is the last one again, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "compute/chart.h"
#include "compute/pass_casts.h"
#include "compute/positions.h"
#include "saved_globals.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

class StepCastsTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    settings = SwitchSettings{};
    runState.ephemerisErrorShown = 1;  // no library warnings in the test output
    runState.houseWarningShown = 0;
    std::memset(RestrictTable, 0, sizeof RestrictTable);
    RestrictTable[ObjEarth] = 1;
    for (int i = ObjFirstStar; i <= ObjLastStar; i++) RestrictTable[i] = 1;
    std::memset(ForcedPositionTable, 0, sizeof ForcedPositionTable);
    ForgetPassCasts();
  }

  // A chart record: date, base-60 clock time, daylight offset and zone in
  // hours west, longitude west and latitude north in degrees.minutes.
  static void SetChart(int month, int day, int year, double time, double daylight, double zone,
                       double longitude, double latitude) {
    currentChart.month = month;
    currentChart.day = day;
    currentChart.year = year;
    currentChart.time = time;
    currentChart.daylightOffset = daylight;
    currentChart.zoneOffset = zone;
    currentChart.longitude = longitude;
    currentChart.latitude = latitude;
  }
};

// What the steps of a search read of an object: its position, motion and
// whether the step computed it, and for the first objects its space vector.
void ExpectSameReadValues(const PositionSet& full, const PositionSet& step, int object,
                          const std::string& what) {
  EXPECT_TRUE(SameBits(full.longitude[object], step.longitude[object]))
      << what << " object " << object;
  EXPECT_TRUE(SameBits(full.latitude[object], step.latitude[object]))
      << what << " object " << object;
  EXPECT_TRUE(SameBits(full.speed[object], step.speed[object])) << what << " object " << object;
  EXPECT_EQ(full.uncomputed[object], step.uncomputed[object]) << what << " object " << object;
}

// Casting options that change what a step's objects come out as, each with
// the ways a step may leave out angles, cusps, the Moon and houses.
TEST_F(StepCastsTest, WhatAStepLeavesOutChangesNothingItReads) {
  struct Option {
    const char* name;
    std::function<void()> apply;
  };
  const std::vector<Option> options = {
      {"tropical", [] {}},
      {"sidereal", [] { settings.siderealZodiac = 1; }},
      {"sidereal with an adjustment", [] {
         settings.siderealZodiac = 1;
         settings.siderealAdjustment = 2.5;
       }},
      {"fixed stars", [] {
         settings.fixedStars = 1;
         for (int i = ObjFirstStar; i <= ObjLastStar; i++) RestrictTable[i] = 0;
       }},
      {"heliocentric", [] { settings.centerObject = ObjSun; }},
      {"about Mars", [] { settings.centerObject = ObjMars; }},
      {"topocentric", [] { settings.topocentric = 1; }},
      {"right ascension", [] { settings.rightAscensionPositions = 1; }},
      {"harmonic", [] { settings.harmonicFactor = 3.0; }},
      {"decans", [] { settings.decanPositions = 1; }},
      {"houses as signs", [] { settings.housesAsSigns = 1; }},
      {"rotated to Mercury", [] { settings.angleObject = ObjMercury + 1; }},
      {"hypothetical bodies", [] { settings.includeUranians = 1; }},
      {"Matrix formulas", [] {
         settings.ephemerisFiles = 0;
         settings.matrixFallback = 1;
       }},
  };
  // A step may read no angles, cusps, Moon or houses, or the angles without
  // the Moon, which Fortune still needs.
  std::vector<StepReads> readings(2);
  for (StepReads& reads : readings) {
    reads.moon = false;
    reads.houses = false;
  }
  readings[0].angles = false;
  for (const Option& option : options) {
    for (const StepReads& reads : readings) {
      for (const double latitude : {51.30, -33.52, 78.13}) {
        settings = SwitchSettings{};
        runState.houseWarningShown = 1;
        option.apply();
        RestrictTable[ObjMoon] = 1;
        const std::string what = std::string(option.name) + (reads.angles ? " with" : " without") +
                                 " angles at " + std::to_string(latitude);
        SetChart(7, 4, 2024, 10.30, 1, 5, 73.57, latitude);
        ComputeChart(1);
        const PositionSet full = currentPositions;
        const double offset = runState.siderealOffset;
        double space[3][ObjTableCount];
        std::memcpy(space[0], spaceX, sizeof space[0]);
        std::memcpy(space[1], spaceY, sizeof space[1]);
        std::memcpy(space[2], spaceZ, sizeof space[2]);
        {
          SteppedCasts steps(reads);
          SetChart(7, 4, 2024, 10.30, 1, 5, 73.57, latitude);
          ComputeChart(1);
        }
        EXPECT_TRUE(SameBits(offset, runState.siderealOffset)) << what;
        const PositionSet& step = currentPositions;
        for (int i = 0; i <= ObjLast; i++) {
          const bool angle = i >= ObjFortune && i <= ObjLastCusp;
          if (RestrictTable[i] || (angle && !reads.angles)) continue;
          ExpectSameReadValues(full, step, i, what);
          if (i <= ObjLastUranian) {
            EXPECT_TRUE(SameBits(space[0][i], spaceX[i])) << what << " object " << i;
            EXPECT_TRUE(SameBits(space[1][i], spaceY[i])) << what << " object " << i;
            EXPECT_TRUE(SameBits(space[2][i], spaceZ[i])) << what << " object " << i;
          }
          // Houses as signs move every object by its house.
          if (settings.housesAsSigns) {
            EXPECT_EQ(full.house[i], step.house[i]) << what << " object " << i;
          }
        }
        if (reads.angles || settings.housesAsSigns) {
          for (int i = 1; i <= 12; i++)
            EXPECT_TRUE(SameBits(full.cusp[i], step.cusp[i])) << what << " cusp " << i;
        }
      }
    }
  }
}

// A step that reads no angles still computes them where Placidus or Koch may
// be undefined and the pass has not warned yet: the warning stays.
TEST_F(StepCastsTest, AStepNearThePolesStillWarnsOfItsHouses) {
  StepReads noAngles;
  noAngles.angles = false;
  for (const int system : {HouseSystemPlacidus, HouseSystemKoch}) {
    settings.houseSystem = system;
    runState.houseWarningShown = 0;
    ::testing::internal::CaptureStderr();
    {
      SteppedCasts steps(noAngles);
      SetChart(6, 21, 2024, 12.00, 0, -1, -15.38, 78.13);
      ComputeChart(1);
    }
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("system of houses is not defined at extreme latitudes"),
              std::string::npos)
        << system << ": " << warning;
  }
}

TEST_F(StepCastsTest, AStepAtTheLastStepsMomentGivesItsPositionsAgain) {
  // Zones and daylight offsets, east and west, and local mean time: where the
  // end of one day and the start of the next make the same T, a cast of the
  // second gives the positions of the first bit for bit.
  const double zones[][2] = {{0, 0}, {0, 5}, {1, 5}, {0, -5.30}, {1, -10}, {0, 24}, {0, -0.01}};
  int sameMoments = 0;
  for (const auto& zone : zones) {
    SteppedCasts steps(StepReads{});
    SetChart(2, 28, 2024, 24.00, zone[0], zone[1], 73.57, 40.45);
    ComputeChart(1);
    const PositionSet end = currentPositions;
    SetChart(2, 29, 2024, 0.00, zone[0], zone[1], 73.57, 40.45);
    if (!IsLastStepMoment()) continue;
    sameMoments++;
    ComputeChart(1);
    EXPECT_EQ(std::memcmp(&end, &currentPositions, sizeof end), 0) << zone[0] << " " << zone[1];
  }
  // Greenwich time at least makes the same T.
  EXPECT_GE(sameMoments, 1);

  SteppedCasts steps(StepReads{});
  SetChart(2, 28, 2024, 24.00, 0, 0, 0.00, 51.30);
  ComputeChart(1);
  SetChart(2, 29, 2024, 0.00, 0, 0, 0.00, 51.30);
  EXPECT_TRUE(IsLastStepMoment());
  // Another moment, or another place's clock, is not that moment.
  SetChart(2, 29, 2024, 0.01, 0, 0, 0.00, 51.30);
  EXPECT_FALSE(IsLastStepMoment());
  SetChart(2, 29, 2024, 0.00, 0, 1, 0.00, 51.30);
  EXPECT_FALSE(IsLastStepMoment());
}

TEST_F(StepCastsTest, WhatMakesAnotherMomentOfTheSameTime) {
  StepReads everything;
  // A progression by solar arc casts the chart's own T at every step, each
  // with its own arc.
  {
    SteppedCasts steps(everything);
    settings.progressedChart = 1;
    settings.solarArc = 1;
    runState.progressionJulianDay = 2460400.5;
    SetChart(6, 15, 1990, 10.05, 0, 6, 100.00, 40.00);
    ComputeChart(1);
    EXPECT_TRUE(IsLastStepMoment());
    runState.progressionJulianDay = 2460401.5;
    EXPECT_FALSE(IsLastStepMoment());
  }
  // The program's own angles read the time of day, which the same T at the
  // end of one day and the start of the next does not share.
  {
    SteppedCasts steps(everything);
    settings = SwitchSettings{};
    settings.ephemerisFiles = 0;
    settings.matrixFallback = 1;
    SetChart(2, 28, 2024, 24.00, 0, 0, 0.00, 51.30);
    ComputeChart(1);
    SetChart(2, 29, 2024, 0.00, 0, 0, 0.00, 51.30);
    EXPECT_FALSE(IsLastStepMoment());
    SetChart(2, 28, 2024, 24.00, 0, 0, 0.00, 51.30);
    EXPECT_TRUE(IsLastStepMoment());
  }
  settings = SwitchSettings{};
  // Only a cast of these steps, computing its own time, counts.
  SetChart(2, 28, 2024, 12.00, 0, 0, 0.00, 51.30);
  ComputeChart(1);
  EXPECT_FALSE(IsLastStepMoment()) << "no steps";
  {
    SteppedCasts steps(everything);
    EXPECT_FALSE(IsLastStepMoment()) << "a cast before the steps";
    ComputeChart(1);
    EXPECT_TRUE(IsLastStepMoment());
    ComputeChart(0);
    EXPECT_FALSE(IsLastStepMoment()) << "a cast that kept the time of the last";
  }
  {
    SteppedCasts steps(everything);
    EXPECT_FALSE(IsLastStepMoment()) << "a cast of other steps";
  }
}

}  // namespace
