// The single wheel: wheel angles under the rotations, house space, the filter
// of shown objects, the label spreaders, the house numbers of wide houses and
// the dashes of aspect lines.
#include "graphics/wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "compute/aspect_grid.h"
#include "data/tables.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "graphics/driver.h"
#include "graphics/shown_objects.h"
#include "graphics_fixture.h"

namespace {

class WheelTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    SetUpSampleChart();
    graphicSettings.showChartInfo = 0;  // the wheel alone, on a square page
    graphicState.graphMode = GraphModeWheel;
  }
  void DrawWheel() {
    StartBitmap(480, 480);
    InitGraphicsColors();
    graphicState.glyphScale = 2;
    DrawSingleWheel();
  }
  // Counts pixels of a colour in the box of half-size r around the point at a
  // wheel angle on ring f of the 480-pixel wheel.
  int CountNear(double angle, double f, int r, int color) const {
    const WheelGeometry wheel{239, 239, 239.0, 239.0};
    int x = 0, y = 0;
    PointOnRing(wheel, angle, f, true, x, y);
    int count = 0;
    for (int yy = y - r; yy <= y + r; yy++)
      for (int xx = x - r; xx <= x + r; xx++)
        if (xx >= 0 && yy >= 0 && xx < 480 && yy < 480 && Pixel(xx, yy) == color) count++;
    return count;
  }
};

struct RotationCase {
  const char* what;
  int rotationObject;
  int vedic;
  double longitude;
  double angle;
};

TEST_F(WheelTest, RotationsPutTheirPointAtItsEdge) {
  const RotationCase cases[] = {
      {"the Ascendant at the left", 0, 0, 100.0, 180.0},
      {"longitude grows counter-clockwise", 0, 0, 190.0, 90.0},
      {"-X1 Sun at the left", 2, 0, 10.0, 180.0},
      {"-X2 Sun at the top", -2, 0, 10.0, 270.0},
      {"-J: 0 Aries at 240", 0, 1, 0.0, 240.0},
      {"-J runs clockwise", 0, 1, 30.0, 270.0},
      {"-J -X1 Sun at the left", 2, 1, 10.0, 180.0},
      {"-J -X2 Sun at the top", -2, 1, 10.0, 270.0},
  };
  for (const RotationCase& c : cases) {
    graphicSettings.rotationObject = c.rotationObject;
    settings.vedicWheel = c.vedic;
    DrawWheel();
    EXPECT_NEAR(ComputeWheelAngle(c.longitude), c.angle, 1e-9) << c.what;
  }
}

TEST_F(WheelTest, HouseWheelStretchesEachHouseToThirtyDegrees) {
  graphicState.graphMode = GraphModeHouseWheel;
  currentPositions.cusp[2] = 140.0;  // a first house of 40 degrees
  EXPECT_NEAR(MapToHouseSpace(100.0), 0.0, 1e-9);
  EXPECT_NEAR(MapToHouseSpace(120.0), 15.0, 1e-9);
  EXPECT_NEAR(MapToHouseSpace(145.0), 30.0 + 30.0 * 5.0 / 20.0, 1e-9);
  EXPECT_NEAR(MapToHouseSpace(95.0), 330.0 + 30.0 * 25.0 / 30.0, 1e-9);
  DrawWheel();
  EXPECT_NEAR(ComputeWheelAngle(MapToHouseSpace(100.0)), 180.0, 1e-9);  // the Ascendant still at the left

  graphicState.graphMode = GraphModeWheel;
  EXPECT_EQ(MapToHouseSpace(123.25), 123.25);
}

TEST_F(WheelTest, HouseOfNoWidthGivesItsStart) {
  graphicState.graphMode = GraphModeHouseWheel;
  for (int i = 1; i <= 12; i++) currentPositions.cusp[i] = 42.0;
  const double mapped = MapToHouseSpace(50.0);
  EXPECT_TRUE(std::isfinite(mapped));
  EXPECT_EQ(mapped, 330.0);
}

TEST_F(WheelTest, ObjectsShownInEachChartKind) {
  RestrictTable[ObjMoon] = 0;
  RestrictTable[ObjFortune] = 0;
  RestrictTable[ObjAscendant] = 0;
  RestrictTable[ObjNorthNode] = 0;
  struct Case {
    int mode;
    int object;
    bool shown;
  };
  const Case cases[] = {
      {GraphModeWheel, ObjFortune, true},       {GraphModeWheel, ObjAscendant, true},
      {GraphModeWheel, ObjEarth, false},        {GraphModeHorizon, ObjFortune, false},
      {GraphModeSector, ObjAscendant, false},   {GraphModeGlobe, ObjSun, true},
      {GraphModeSpace, ObjAscendant, false},    {GraphModeSpace, ObjMoon, true},
      {GraphModeEphemeris, ObjMoon, true},      {GraphModeEphemeris, ObjFortune, true},
  };
  for (const Case& c : cases) {
    graphicState.graphMode = c.mode;
    EXPECT_EQ(IsObjectShownInGraph(c.object), c.shown) << c.mode << " " << c.object;
  }
  settings.ephemerisFiles = 0;
  graphicState.graphMode = GraphModeSpace;
  EXPECT_FALSE(IsObjectShownInGraph(ObjMoon));
  EXPECT_FALSE(IsObjectShownInGraph(ObjNorthNode));
  EXPECT_TRUE(IsObjectShownInGraph(ObjSun));
  graphicSettings.modifiedForm = 1;
  graphicState.graphMode = GraphModeEphemeris;
  EXPECT_FALSE(IsObjectShownInGraph(ObjMoon));
  EXPECT_FALSE(IsObjectShownInGraph(ObjFortune));
  EXPECT_TRUE(IsObjectShownInGraph(ObjSun));
}

// Two labels at one angle, the gap 1792 / 480 x 2 degrees: the lower number
// moves up by 0.51 gap, the higher one down towards it; each later pass
// repeats the rules until they are a gap apart.
TEST_F(WheelTest, CircleSpreaderPassesAreBoundedByTheSearchDivisions) {
  for (int object = 0; object < 90; object++) RestrictTable[object] = object != ObjSun && object != ObjMoon;
  graphicSettings.height = 480;
  graphicState.glyphScale = 2;
  const double gap = 1792.0 / 480.0 * 2.0;
  double angles[90] = {};
  angles[ObjSun] = angles[ObjMoon] = 100.0;
  settings.searchDivisions = 1;
  SpreadGlyphsOnCircle(angles, 1.0);
  EXPECT_NEAR(angles[ObjSun], 100.0 + 0.51 * gap + (0.51 * gap + 0.49 * -(0.51 + 0.2601) * gap), 1e-9);
  EXPECT_NEAR(angles[ObjMoon], 100.0 - 0.2601 * gap + (-0.51 + 0.49 * 0.902751) * gap, 1e-9);
  EXPECT_LT(angles[ObjSun] - angles[ObjMoon], gap);

  angles[ObjSun] = angles[ObjMoon] = 100.0;
  settings.searchDivisions = 48;
  SpreadGlyphsOnCircle(angles, 1.0);
  EXPECT_GE(angles[ObjSun] - angles[ObjMoon], gap);
  EXPECT_LT(angles[ObjSun] - angles[ObjMoon], 1.1 * gap);
}

TEST_F(WheelTest, SpreadersLeaveHiddenObjectsAlone) {
  for (int object = 0; object < 90; object++) RestrictTable[object] = 1;
  double angles[90];
  double slots[180];
  for (int i = 0; i < 90; i++) angles[i] = 5.0;
  for (int i = 0; i < 180; i++) slots[i] = 40.0;
  SpreadGlyphsOnCircle(angles, 1.8);
  SpreadGlyphsOnLine(slots);
  for (const double a : angles) EXPECT_EQ(a, 5.0);
  for (const double s : slots) EXPECT_EQ(s, 40.0);
}

TEST_F(WheelTest, LineSpreaderUsesTheEndsAsWalls) {
  for (int object = 0; object < 90; object++) RestrictTable[object] = object != ObjSun;
  graphicState.glyphScale = 1;
  double slots[180];
  for (double& s : slots) s = -1.0;
  // A label close to the start of the line is pushed off the wall, each pass
  // to 0.51 of its place plus 0.51 gap, until it is a gap away.
  const double gap = 9.45;
  slots[2 * ObjSun] = 2.0;
  settings.searchDivisions = 1;
  SpreadGlyphsOnLine(slots);
  EXPECT_NEAR(slots[2 * ObjSun], 0.51 * (0.51 * 2.0 + 0.51 * gap) + 0.51 * gap, 1e-9);
  settings.searchDivisions = 48;
  slots[2 * ObjSun] = 2.0;
  SpreadGlyphsOnLine(slots);
  EXPECT_GE(slots[2 * ObjSun], gap);
  EXPECT_LT(slots[2 * ObjSun], 1.05 * gap);
  for (int i = 0; i < 180; i++) {
    if (i != 2 * ObjSun) {
      EXPECT_EQ(slots[i], -1.0);
    }
  }
}

// A first house of 210 degrees: the midpoint of its cusp angles lies in the
// other houses, so its number goes to the opposite side, inside the house,
// whichever way the zodiac runs.
TEST_F(WheelTest, NumberOfAHouseWiderThanHalfTheCircleLiesInsideIt) {
  const struct {
    int vedic;
    double inside, outside;
  } cases[] = {
      // Cusp angles 180 and 330, the house running counter-clockwise through
      // 75; their near midpoint is 255.
      {0, 75.0, 255.0},
      // -J: cusp angles 340 and 190, the house running clockwise through 85;
      // their near midpoint is 265.
      {1, 85.0, 265.0},
  };
  for (const auto& c : cases) {
    settings.vedicWheel = c.vedic;
    currentPositions.cusp[1] = 100.0;
    for (int i = 2; i <= 12; i++) currentPositions.cusp[i] = std::fmod(310.0 + 14.0 * (i - 2), 360.0);
    for (int i = 0; i < 90; i++) ResolvedObjectColorTable[i] = 8;
    ResolvedObjectColorTable[ObjAscendant] = 14;
    for (int object = 0; object < 90; object++) RestrictTable[object] = 1;
    DrawWheel();
    EXPECT_GT(CountNear(c.inside, 0.7, 6, 14), 0) << c.vedic;
    EXPECT_EQ(CountNear(c.outside, 0.7, 6, 14), 0) << c.vedic;
  }
}

// Sun at 100 and Mars opposite it with an orb of two degrees: the line is
// dashed; with 1 degree 59 minutes it is solid. Opposition lines are
// colour 11, which nothing else inside the wheel uses.
TEST_F(WheelTest, AspectLinesAreDashedFromTwoDegreesOfOrb) {
  for (int object = 0; object < 90; object++) RestrictTable[object] = object != ObjSun && object != ObjMars;
  auto opposition = [this](double orb) {
    currentPositions.longitude[ObjSun] = 100.0;
    currentPositions.longitude[ObjMars] = 280.0 + orb;
    DrawWheel();
    int count = 0;
    for (int y = 0; y < 480; y++)
      for (int x = 0; x < 480; x++)
        if (std::hypot(x - 239, y - 239) < 110 && Pixel(x, y) == AspectColorTable[AspOpposite]) count++;
    return count;
  };
  const int solid = opposition(1.0 + 59.0 / 60.0);
  const int dashed = opposition(2.0);
  EXPECT_GT(solid, 200);
  EXPECT_NEAR(dashed, solid / 2, 3);
  graphicSettings.modifiedForm = 1;  // -Xi: no aspect lines
  EXPECT_EQ(opposition(1.0), 0);
}

TEST_F(WheelTest, WithoutLabelsOnlyThePointsAreDrawn) {
  for (int object = 0; object < 90; object++) RestrictTable[object] = object != ObjMars;
  for (int i = 0; i < 90; i++) ResolvedObjectColorTable[i] = 14;
  currentPositions.longitude[ObjMars] = 190.0;  // wheel angle 90, straight down
  graphicSettings.showLabels = 0;
  DrawWheel();
  EXPECT_EQ(Pixel(239, 239 + static_cast<int>(240.4 * 0.5)), 14);
  EXPECT_EQ(CountNear(90.0, 0.6, 8, 14), 0);
  EXPECT_EQ(CountNear(90.0, 0.54, 3, graphicState.foregroundColor), 0);
  graphicSettings.showLabels = 1;
  DrawWheel();
  EXPECT_GT(CountNear(90.0, 0.6, 8, 14), 10);
  EXPECT_GT(CountNear(90.0, 0.54, 3, graphicState.foregroundColor), 0);
}

}  // namespace
