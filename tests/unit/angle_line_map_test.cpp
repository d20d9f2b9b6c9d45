// The angle-line map on hand-made charts: the curves of a far southern object
// (only between about -20 and +20, their ends joined by dim lines, no labels
// at the edges it does not reach), the zenith marks within -60..75, -Xi, -Xl,
// the latitude loop meeting both ends, and the chart's place with -L0.
#include "graphics/angle_line_map.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "graphics/driver.h"
#include "graphics_fixture.h"

namespace {

constexpr int Ascendant = 9;   // the colours of ElementColorTable
constexpr int Midheaven = 11;
constexpr int Descendant = 10;
constexpr int Nadir = 12;
constexpr double Obliquity = ConstObliquity * DegreesPerRadian;

class AngleLineMapTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    SetUpSampleChart();  // 100 west, 40 north
    for (int object = 0; object < ObjCount; object++) RestrictTable[object] = 1;
    runState.midheaven = 0.0;  // right ascension 0: the sidereal angle of Greenwich is 100
    runState.siderealOffset = 0.0;
  }
  // Mars (alone shown) at a declination on the solstitial colure: ecliptic
  // longitude 90 (right ascension 90) north of the equator, 270 on and south
  // of it.
  void PlaceMars(double declination) {
    RestrictTable[ObjMars] = 0;
    const bool north = declination > 0.0;
    currentPositions.longitude[ObjMars] = north ? 90.0 : 270.0;
    currentPositions.latitude[ObjMars] = north ? declination - Obliquity : declination + Obliquity;
    currentPositions.speed[ObjMars] = 0.01;
    ResolvedObjectColorTable[ObjMars] = 14;
  }
  void Draw(int scale = 2) {
    graphicState.graphMode = GraphModeAngleLines;
    StartBitmap(360 * scale, 180 * scale);
    graphicState.glyphScale = scale;
    InitGraphicsColors();
    DrawAngleLineMap();
  }
  // Rows that hold the colour.
  std::set<int> RowsOf(int color) const {
    std::set<int> rows;
    for (int y = 0; y < graphicSettings.height; y++)
      for (int x = 0; x < graphicSettings.width; x++)
        if (Pixel(x, y) == color) rows.insert(y);
    return rows;
  }
  bool RowHas(int y, int color, int x1 = 0, int x2 = -1) const {
    if (x2 < 0) x2 = graphicSettings.width - 1;
    for (int x = x1; x <= x2; x++)
      if (Pixel(x, y) == color) return true;
    return false;
  }
};

// Declination -70: the object rises and sets only between about 20 south and
// 20 north; a dim line joins the ends of the curves at each end; it has no
// Ascendant label at the lower edge and no Descendant label at the upper.
TEST_F(AngleLineMapTest, CurvesOfAFarSouthernObject) {
  PlaceMars(-70.0);
  Draw();
  for (const int color : {Ascendant, Descendant}) {
    const std::set<int> rows = RowsOf(color);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(*rows.begin(), 139) << color;  // 20.5 north
    EXPECT_LE(*rows.begin(), 141) << color;  // 19.5 north
    EXPECT_GE(*rows.rbegin(), 219) << color;
    EXPECT_LE(*rows.rbegin(), 221) << color;
  }
  const std::set<int> dim = RowsOf(graphicState.dimColor);
  ASSERT_EQ(dim.size(), 2u);
  EXPECT_LE(std::abs(*dim.begin() - 140), 2);
  EXPECT_LE(std::abs(*dim.rbegin() - 220), 2);
  // No tick of the Ascendant at the lower edge, none of the Descendant at the upper.
  for (int y = 300; y < 360; y++) EXPECT_FALSE(RowHas(y, Ascendant)) << y;
  for (int y = 0; y < 30; y++) EXPECT_FALSE(RowHas(y, Descendant)) << y;
  // The Midheaven and Nadir lines run from margin to margin.
  EXPECT_TRUE(RowHas(29, Midheaven));
  EXPECT_TRUE(RowHas(307, Midheaven));
  EXPECT_TRUE(RowHas(27, Nadir));
  EXPECT_TRUE(RowHas(303, Nadir));
}

// The zenith mark: a square in the highlight colour with its centre in the
// page colour, where the object culminates at the zenith; none beyond +75 or
// -60. -Xi draws only the Midheaven lines and these marks.
TEST_F(AngleLineMapTest, ZenithMarksOnlyWithinTheLatitudeRange) {
  graphicSettings.modifiedForm = 1;
  struct Case {
    double declination;
    bool marked;
  };
  for (const Case c : {Case{50.2, true}, Case{80.2, false}, Case{-55.2, true}, Case{-65.2, false}}) {
    PlaceMars(c.declination);
    Draw();
    // Right ascension 90 culminates at 10 west (column 170), 270 at 170 east.
    const int x = c.declination > 0.0 ? 340 : 700;
    const int y = static_cast<int>((90.0 - c.declination) * 2);
    EXPECT_EQ(Pixel(x - 1, y - 1) == 7 && Pixel(x + 1, y + 1) == 7 && Pixel(x, y) == 0, c.marked)
        << c.declination;
    EXPECT_EQ(Pixel(x, 200), Midheaven) << c.declination;
    for (const int color : {Ascendant, Descendant, Nadir}) EXPECT_TRUE(RowsOf(color).empty()) << color;
  }
}

// With -Xl the upper labels are left out entirely, their pointers too; the
// lower pointers are still drawn (the glyphs are not).
TEST_F(AngleLineMapTest, NoUpperLabelsUnderXl) {
  PlaceMars(20.0);
  for (const int labels : {1, 0}) {
    graphicSettings.showLabels = labels;
    Draw();
    bool upper = false, lower = false, glyph = false;
    for (int y = 0; y <= 26; y++) upper |= RowHas(y, 15);
    for (int y = 309; y <= 315; y++) lower |= RowHas(y, 15);
    for (int y = 0; y < 360; y++) glyph |= RowHas(y, 14);
    EXPECT_EQ(upper, labels == 1);
    EXPECT_TRUE(lower);
    EXPECT_EQ(glyph, labels == 1);
  }
}

// The latitudes are counted in whole samples of 1/3 degree at -Xs 300, so the
// curve of an object on the equator meets both ends: every row from 75 north
// to 60 south, with its ticks beyond the margins at both (the lower one, drawn
// at latitude -60 exactly, into the pointer of its label).
TEST_F(AngleLineMapTest, TheCurvesMeetBothEndsOfTheLatitudeRange) {
  PlaceMars(0.0);
  Draw(3);
  // The Ascendant of right ascension 270 is the meridian 90 degrees west of
  // its Midheaven line (170 east): 100 east, column 260.
  const int x = 780;
  for (int y = 42; y <= 461; y++) EXPECT_EQ(Pixel(x, y), Ascendant) << y;
  EXPECT_NE(Pixel(x, 41), Ascendant);
  // The tick at the lower edge ends where the label's pointer begins.
  EXPECT_EQ(Pixel(x, 462), 15);
}

// -L0 (on in the first pass): the chart's latitude as a line across the map
// and its place as a spot; without it a single point.
TEST_F(AngleLineMapTest, TheChartsPlace) {
  Draw();
  const int place = 13;  // GeneralColorTable[8]
  EXPECT_EQ(Pixel(160, 100), place);
  EXPECT_EQ(Pixel(160, 99), place);
  EXPECT_EQ(Pixel(159, 100), place);
  EXPECT_EQ(Pixel(10, 100), 5);  // RainbowColorTable[7]
  EXPECT_EQ(Pixel(700, 100), 5);
  settings.pass.angleLineCrossings = 0;
  Draw();
  EXPECT_EQ(Pixel(160, 100), place);
  EXPECT_NE(Pixel(160, 99), place);
  EXPECT_NE(Pixel(10, 100), 5);
}

}  // namespace
