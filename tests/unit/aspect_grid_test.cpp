// The aspect and midpoint grid and the chart tally, checked on hand-set
// positions against values worked out by hand.
#include "saved_globals.h"
#include "compute/aspect_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "data/tables.h"
#include "shell/settings.h"

namespace {

constexpr double FixedObliquityDegrees = ConstObliquity * DegreesPerRadian;

class AspectGridTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    // The settings and orbs every ResetState goes back to.
    savedSettings_ = settings;
    std::memcpy(savedOrbs_, AspectOrbTable, sizeof AspectOrbTable);
    ResetState();
  }

  // Only the objects a test frees take part, at the default settings.
  void ResetState() {
    settings = savedSettings_;
    std::memcpy(AspectOrbTable, savedOrbs_, sizeof AspectOrbTable);
    std::memset(RestrictTable, 1, sizeof RestrictTable);
    std::memset(TransitRestrictTable, 1, sizeof TransitRestrictTable);
    currentPositions = PositionSet{};
    chartPositions1 = PositionSet{};
    chartPositions2 = PositionSet{};
  }

  // Frees an object and places it in currentPositions.
  static void Place(int object, double longitude, double latitude = 0.0, double speed = 0.0) {
    RestrictTable[object] = 0;
    currentPositions.longitude[object] = longitude;
    currentPositions.latitude[object] = latitude;
    currentPositions.speed[object] = speed;
  }

  static int Kind(int first, int second) { return aspectGrid->kind[first][second]; }
  static int Value(int first, int second) { return aspectGrid->value[first][second]; }

 private:
  SwitchSettings savedSettings_;
  double savedOrbs_[AspectTableSize];
};

struct LongitudeCase {
  const char* what;
  int first;
  double firstLongitude;
  int second;
  double secondLongitude;
  int aspectCount;
  int kind;
  int value;  // orb in seconds of arc
};

TEST_F(AspectGridTest, LongitudeAspectsAndOrbs) {
  const LongitudeCase cases[] = {
      {"trine 5 degrees short", ObjMars, 10, ObjJupiter, 125, 5, 4, -18000},
      {"trine half a degree wide", ObjMars, 0, ObjJupiter, 120.5, 5, 4, 1800},
      {"opposition across 0 Aries", ObjMars, 355, ObjSaturn, 172, 5, 2, -10800},
      {"Sun-Moon orb 7 + 1 + 1 reaches 8.5", ObjSun, 0, ObjMoon, 8.5, 5, 1, 30600},
      {"an orb equal to the distance is out", ObjSun, 0, ObjMoon, 9, 5, 0, 0},
      {"plain planets have 7 degrees", ObjMars, 0, ObjSaturn, 7, 5, 0, 0},
      {"the node allows at most 2 degrees", ObjMars, 0, ObjNorthNode, 2.5, 5, 0, 0},
      {"within the node's 2 degrees", ObjMars, 0, ObjNorthNode, 1.5, 5, 1, 5400},
      {"semisextile only with -A 7", ObjMars, 350, ObjSaturn, 22, 5, 0, 0},
      {"semisextile with -A 7", ObjMars, 350, ObjSaturn, 22, 7, 7, 7200},
  };
  for (const LongitudeCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetState();
    settings.aspectCount = c.aspectCount;
    Place(c.first, c.firstLongitude);
    Place(c.second, c.secondLongitude);
    ASSERT_TRUE(FillAspectGrid(false));
    EXPECT_EQ(Kind(c.first, c.second), c.kind);
    EXPECT_EQ(Value(c.first, c.second), c.value);
  }
}

TEST_F(AspectGridTest, LowestNumberedAspectWinsOverTheCloserOne) {
  // 115 degrees apart: 25 from the square, 5 from the trine.
  AspectOrbTable[3] = 30;
  AspectOrbTable[4] = 7;
  Place(ObjMars, 10);
  Place(ObjJupiter, 125);
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjJupiter), 3);
  EXPECT_EQ(Value(ObjMars, ObjJupiter), 90000);
}

TEST_F(AspectGridTest, NegativeOrbSwitchesAnAspectOff) {
  AspectOrbTable[1] = -180;
  Place(ObjMars, 0);
  Place(ObjSaturn, 1);
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjSaturn), 0);
  EXPECT_EQ(Value(ObjMars, ObjSaturn), 0);
}

struct ApplyingCase {
  const char* what;
  double secondLongitude;
  double firstSpeed;
  double secondSpeed;
  int value;  // negative applying, positive separating
};

TEST_F(AspectGridTest, ApplyingAndSeparatingOrbs) {
  const ApplyingCase cases[] = {
      {"faster body ahead: separating", 5, 0.001, 0.01, 18000},
      {"slower body ahead: applying", 5, 0.01, 0.001, -18000},
      {"faster body behind: applying", 355, 0.001, 0.01, -18000},
      {"retrograde body ahead: applying", 5, 0.0, -0.001, -18000},
      {"equal speeds count as faster", 5, 0.01, 0.01, 18000},
      // Short of the exact opposition and moving towards it.
      {"opposition short, faster body ahead: applying", 175, 0.001, 0.01, -18000},
  };
  for (const ApplyingCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetState();
    settings.pass.applyingOrbs = 1;
    Place(ObjMars, 0, 0, c.firstSpeed);
    Place(ObjJupiter, c.secondLongitude, 0, c.secondSpeed);
    ASSERT_TRUE(FillAspectGrid(false));
    EXPECT_EQ(Value(ObjMars, ObjJupiter), c.value);
  }
  // Without -ga the same opposition is stored as the plain signed orb.
  ResetState();
  Place(ObjMars, 0, 0, 0.001);
  Place(ObjJupiter, 175, 0, 0.01);
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjJupiter), 2);
  EXPECT_EQ(Value(ObjMars, ObjJupiter), -18000);
}

// The ecliptic latitude at longitude 0 that has the given declination:
// sin(dec) = sin(lat) cos(obliquity) + cos(lat) sin(obliquity) sin(lon).
double LatitudeForDeclination(double declination) {
  return std::asin(std::sin(declination * RadiansPerDegree) /
                   std::cos(FixedObliquityDegrees * RadiansPerDegree)) /
         RadiansPerDegree;
}

TEST_F(AspectGridTest, ParallelsOfDeclination) {
  settings.pass.parallelAspects = 1;
  AspectOrbTable[1] = 1;
  AspectOrbTable[2] = 1;
  Place(ObjMars, 0, LatitudeForDeclination(10));
  Place(ObjJupiter, 0, LatitudeForDeclination(-10.5));
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjJupiter), 2);
  EXPECT_NEAR(Value(ObjMars, ObjJupiter), 1800, 1);

  // With only the conjunction in use only parallels are looked for.
  settings.aspectCount = 1;
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjJupiter), 0);

  // A point on the ecliptic at 90 degrees lies at the declination of the
  // obliquity; the same side gives a parallel, which the contraparallel
  // cannot override.
  settings.aspectCount = 5;
  Place(ObjMars, 90, 0);
  Place(ObjJupiter, 0, LatitudeForDeclination(23.2));
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjJupiter), 1);
  EXPECT_NEAR(Value(ObjMars, ObjJupiter), 3600 * (FixedObliquityDegrees - 23.2), 1);

  // Opposite sides of the equator, far apart in declination: nothing.
  Place(ObjJupiter, 0, LatitudeForDeclination(-20));
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjJupiter), 0);
}

TEST_F(AspectGridTest, MinorCuspFilter) {
  // -YC: the intermediate cusps take only conjunctions.
  settings.skipMinorCuspAspects = 1;
  EXPECT_FALSE(IsAspectAllowed(ObjMars, 3, ObjCusp2));
  EXPECT_FALSE(IsAspectAllowed(ObjCusp12, 4, ObjMars));
  EXPECT_TRUE(IsAspectAllowed(ObjMars, 1, ObjCusp2));
  EXPECT_TRUE(IsAspectAllowed(ObjMars, 3, ObjAscendant));
  settings.skipMinorCuspAspects = 0;
  EXPECT_TRUE(IsAspectAllowed(ObjMars, 3, ObjCusp2));
  AspectOrbTable[3] = -1;
  EXPECT_FALSE(IsAspectAllowed(ObjMars, 3, ObjCusp2));
}

TEST_F(AspectGridTest, OppositePointsShowOneAspectUnderMinorCuspFilter) {
  Place(ObjMars, 10);
  Place(ObjAscendant, 12);    // conjunction
  Place(ObjDescendant, 192);  // its mirror, the opposition
  Place(ObjMidheaven, 100);   // square
  Place(ObjNadir, 280);       // square too
  Place(ObjCusp2, 100);       // square to a minor cusp
  Place(ObjCusp3, 11);        // conjunction to a minor cusp

  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjAscendant), 1);
  EXPECT_EQ(Kind(ObjMars, ObjDescendant), 2);
  EXPECT_EQ(Kind(ObjMars, ObjMidheaven), 3);
  EXPECT_EQ(Kind(ObjMars, ObjNadir), 3);
  EXPECT_EQ(Kind(ObjMars, ObjCusp2), 3);

  settings.skipMinorCuspAspects = 1;
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjAscendant), 1);
  EXPECT_EQ(Kind(ObjMars, ObjDescendant), 0);
  EXPECT_EQ(Kind(ObjMars, ObjMidheaven), 3);
  EXPECT_EQ(Kind(ObjMars, ObjNadir), 0);
  EXPECT_EQ(Kind(ObjMars, ObjCusp2), 0);
  EXPECT_EQ(Kind(ObjMars, ObjCusp3), 1);

  // With the conjunction switched off the opposition is no duplicate.
  AspectOrbTable[1] = -1;
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjDescendant), 2);

  // With the Midheaven restricted the Nadir keeps its square.
  AspectOrbTable[1] = 7;
  RestrictTable[ObjMidheaven] = 1;
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjNadir), 3);
}

TEST_F(AspectGridTest, TrineHidesTheMirroredSextileAndEarthMirrorsTheSun) {
  settings.skipMinorCuspAspects = 1;
  Place(ObjEarth, 180);
  Place(ObjSun, 0);
  Place(ObjMoon, 3);
  Place(ObjMars, 10);
  Place(ObjAscendant, 130);   // trine to Mars
  Place(ObjDescendant, 310);  // sextile to Mars
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjSun, ObjMoon), 1);
  EXPECT_EQ(Kind(ObjEarth, ObjMoon), 0);
  EXPECT_EQ(Kind(ObjMars, ObjAscendant), 4);
  EXPECT_EQ(Kind(ObjMars, ObjDescendant), 0);
}

TEST_F(AspectGridTest, MidpointsAndDiagonal) {
  Place(ObjMars, 350);
  Place(ObjJupiter, 20);
  Place(ObjSaturn, 100);
  Place(ObjUranus, 300);
  Place(ObjNeptune, 45.5);
  ASSERT_TRUE(FillAspectGrid(false));
  // Aspects above the diagonal, midpoints below it.
  EXPECT_EQ(Kind(ObjJupiter, ObjMars), 1);
  EXPECT_EQ(Value(ObjJupiter, ObjMars), 18000);
  EXPECT_EQ(Kind(ObjMars, ObjJupiter), 0);  // 30 degrees, no aspect under -A 5
  // The midpoint on the shorter arc: 100 and 300 meet at 20, not at 200.
  EXPECT_EQ(Kind(ObjUranus, ObjSaturn), 1);
  EXPECT_EQ(Value(ObjUranus, ObjSaturn), 72000);
  EXPECT_EQ(Kind(ObjNeptune, ObjNeptune), 2);
  EXPECT_EQ(Value(ObjNeptune, ObjNeptune), 930);
  EXPECT_EQ(Kind(ObjMars, ObjMars), 12);
  EXPECT_EQ(Value(ObjMars, ObjMars), 1200);

  ASSERT_TRUE(FillAspectGrid(true));
  EXPECT_EQ(Kind(ObjMars, ObjJupiter), 1);
  EXPECT_EQ(Value(ObjMars, ObjJupiter), 18000);
  EXPECT_EQ(Kind(ObjSaturn, ObjUranus), 1);
  // Saturn 100 and Neptune 45.5: the midpoint 72.75 in 12:45 Gemini, and a
  // sextile 5.5 degrees short.
  EXPECT_EQ(Kind(ObjSaturn, ObjNeptune), 3);
  EXPECT_EQ(Value(ObjSaturn, ObjNeptune), 45900);
  EXPECT_EQ(Kind(ObjNeptune, ObjSaturn), 5);
  EXPECT_EQ(Value(ObjNeptune, ObjSaturn), -19800);
}

TEST_F(AspectGridTest, RestrictedObjectsKeepTheirCells) {
  Place(ObjMars, 10);
  Place(ObjJupiter, 12);
  ASSERT_TRUE(EnsureAspectGrid());
  aspectGrid->kind[ObjMars][ObjSaturn] = 9;
  aspectGrid->value[ObjMars][ObjSaturn] = 1234;
  ASSERT_TRUE(FillAspectGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjJupiter), 1);
  EXPECT_EQ(Kind(ObjMars, ObjSaturn), 9);
  EXPECT_EQ(Value(ObjMars, ObjSaturn), 1234);
}

TEST_F(AspectGridTest, GridIsAllocatedOnceAndFreed) {
  EXPECT_EQ(aspectGrid, nullptr);
  ASSERT_TRUE(EnsureAspectGrid());
  AspectGrid* first = aspectGrid;
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(EnsureAspectGrid());
  EXPECT_EQ(aspectGrid, first);
  FreeAspectGrid();
  EXPECT_EQ(aspectGrid, nullptr);
  FreeAspectGrid();  // nothing left to free
  EXPECT_EQ(aspectGrid, nullptr);
}

TEST_F(AspectGridTest, ComparisonGridCrossesTheTwoCharts) {
  // First index: the second chart's object; second index: the first chart's.
  RestrictTable[ObjSun] = RestrictTable[ObjMoon] = RestrictTable[ObjMars] = 0;
  RestrictTable[ObjJupiter] = 0;
  TransitRestrictTable[ObjSaturn] = 0;  // restricted in one table only: still used
  chartPositions2.longitude[ObjSun] = 0;
  chartPositions2.longitude[ObjMoon] = 200;
  chartPositions2.longitude[ObjMars] = 10;
  chartPositions2.longitude[ObjSaturn] = 140;
  chartPositions2.longitude[ObjUranus] = 20;
  chartPositions1.longitude[ObjSun] = 100;
  chartPositions1.longitude[ObjMoon] = 3;
  chartPositions1.longitude[ObjMars] = 100;
  chartPositions1.longitude[ObjJupiter] = 20;
  ASSERT_TRUE(EnsureAspectGrid());
  aspectGrid->kind[ObjUranus][ObjJupiter] = 9;  // Uranus is restricted in both tables
  ASSERT_TRUE(FillComparisonGrid(false));
  EXPECT_EQ(Kind(ObjSun, ObjMoon), 1);  // Sun 0 of chart 2, Moon 3 of chart 1
  EXPECT_EQ(Value(ObjSun, ObjMoon), 10800);
  EXPECT_EQ(Kind(ObjMoon, ObjSun), 0);   // 200 against 100
  EXPECT_EQ(Kind(ObjMars, ObjMars), 3);  // the diagonal is an ordinary cell
  EXPECT_EQ(Value(ObjMars, ObjMars), 0);
  EXPECT_EQ(Kind(ObjSaturn, ObjJupiter), 4);
  EXPECT_EQ(Value(ObjSaturn, ObjJupiter), 0);
  EXPECT_EQ(Kind(ObjUranus, ObjJupiter), 9);
}

TEST_F(AspectGridTest, ComparisonMidpointsAndApplyingOrbsUseEachChartsValues) {
  RestrictTable[ObjMars] = RestrictTable[ObjJupiter] = 0;
  chartPositions2.longitude[ObjMars] = 350;
  chartPositions1.longitude[ObjJupiter] = 20;
  ASSERT_TRUE(FillComparisonGrid(true));
  EXPECT_EQ(Kind(ObjMars, ObjJupiter), 1);
  EXPECT_EQ(Value(ObjMars, ObjJupiter), 18000);

  // Mars of chart 2 at 0, Jupiter of chart 1 at 5 and slower: applying. The
  // other chart's speeds are set the other way round to catch a mix-up.
  settings.pass.applyingOrbs = 1;
  chartPositions2.longitude[ObjMars] = 0;
  chartPositions2.speed[ObjMars] = 0.01;
  chartPositions2.speed[ObjJupiter] = 0.0;
  chartPositions1.longitude[ObjJupiter] = 5;
  chartPositions1.speed[ObjJupiter] = 0.001;
  chartPositions1.speed[ObjMars] = 0.1;
  ASSERT_TRUE(FillComparisonGrid(false));
  EXPECT_EQ(Kind(ObjMars, ObjJupiter), 1);
  EXPECT_EQ(Value(ObjMars, ObjJupiter), -18000);
}

TEST_F(AspectGridTest, ChartTallyCountsSignsHousesAndHemispheres) {
  Place(ObjSun, 10);         // Aries, house 10
  Place(ObjMoon, 45);        // Taurus, house 11
  Place(ObjMercury, 200);    // Libra, house 4
  Place(ObjMars, 359.9);     // Pisces, house 7
  Place(ObjAscendant, 95);   // Cancer; a cusp counts by sign only
  Place(ObjJupiter, 150);    // restricted again below: not counted
  RestrictTable[ObjJupiter] = 1;
  currentPositions.house[ObjSun] = 10;
  currentPositions.house[ObjMoon] = 11;
  currentPositions.house[ObjMercury] = 4;
  currentPositions.house[ObjMars] = 7;
  currentPositions.house[ObjAscendant] = 1;
  currentPositions.house[ObjJupiter] = 5;

  ChartTally tally;
  std::memset(&tally, 0x55, sizeof tally);
  ComputeChartTally(tally);
  EXPECT_EQ(tally.objectCount, 5);
  EXPECT_EQ(tally.bodyCount, 4);
  const int signs[12] = {1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1};
  const int houses[12] = {0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0};
  for (int i = 0; i < 12; i++) {
    EXPECT_EQ(tally.signCount[i], signs[i]) << "sign " << i + 1;
    EXPECT_EQ(tally.houseCount[i], houses[i]) << "house " << i + 1;
  }
  // Fire: Sun (cardinal). Earth: Moon (fixed). Air: Mercury (cardinal).
  // Water: Ascendant (cardinal) and Mars (mutable).
  const int elementMode[4][3] = {{1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 1}};
  for (int e = 0; e < 4; e++)
    for (int m = 0; m < 3; m++) EXPECT_EQ(tally.elementModeCount[e][m], elementMode[e][m]);
  EXPECT_EQ(tally.elementCount[0], 1);
  EXPECT_EQ(tally.elementCount[1], 1);
  EXPECT_EQ(tally.elementCount[2], 1);
  EXPECT_EQ(tally.elementCount[3], 2);
  EXPECT_EQ(tally.modeCount[0], 3);
  EXPECT_EQ(tally.modeCount[1], 1);
  EXPECT_EQ(tally.modeCount[2], 1);
  EXPECT_EQ(tally.houseModeCount[0], 3);  // houses 10, 4, 7
  EXPECT_EQ(tally.houseModeCount[1], 1);  // house 11
  EXPECT_EQ(tally.houseModeCount[2], 0);
  EXPECT_EQ(tally.positiveCount, 2);  // Aries, Libra
  EXPECT_EQ(tally.negativeCount, 3);
  EXPECT_EQ(tally.firstHalfCount, 3);  // Aries, Taurus, Cancer
  EXPECT_EQ(tally.secondHalfCount, 2);
  EXPECT_EQ(tally.eastCount, 2);  // houses 10 and 11
  EXPECT_EQ(tally.westCount, 2);
  EXPECT_EQ(tally.southCount, 3);  // houses 7, 10, 11
  EXPECT_EQ(tally.northCount, 1);
}

// A chart that was never cast has objects without a house (0): no count
// takes them, a house number past 12 neither.
TEST_F(AspectGridTest, ChartTallySkipsObjectsWithoutAHouse) {
  for (const int house : {0, 13, 255}) {
    ResetState();
    Place(ObjSun, 10);
    Place(ObjMoon, 200);
    Place(ObjAscendant, 95);
    currentPositions.house[ObjSun] = 10;
    currentPositions.house[ObjMoon] = static_cast<uint8_t>(house);
    currentPositions.house[ObjAscendant] = static_cast<uint8_t>(house);
    ChartTally tally;
    ComputeChartTally(tally);
    EXPECT_EQ(tally.objectCount, 1) << house;
    EXPECT_EQ(tally.bodyCount, 1) << house;
    EXPECT_EQ(tally.signCount[0], 1) << house;
    EXPECT_EQ(tally.signCount[6], 0) << house;
    EXPECT_EQ(tally.signCount[3], 0) << house;
    EXPECT_EQ(tally.houseCount[9], 1) << house;
    EXPECT_EQ(tally.eastCount + tally.westCount, 1) << house;
    EXPECT_EQ(tally.southCount + tally.northCount, 1) << house;
    EXPECT_EQ(tally.houseModeCount[0] + tally.houseModeCount[1] + tally.houseModeCount[2], 1)
        << house;
  }
}

}  // namespace
