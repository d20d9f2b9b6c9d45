// The chart info column: which lines it writes for each kind of chart, the
// rounding and colours of positions, the small glyphs, the sector chart's
// column and the corner decoration. A line is checked by drawing the text it
// should hold at the same place on a fresh page and comparing the ink.
#include "graphics/info_column.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/positions.h"
#include "compute/stars.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "graphics/driver.h"
#include "graphics_fixture.h"

namespace {

constexpr int ColumnLeft = 480;
constexpr int TextLeft = 485;  // 640 - 160 + 6 - 1
constexpr int FirstBaseline = 14;

class InfoColumnTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    SetUpSampleChart();
    graphicState.graphMode = GraphModeWheel;
  }
  // Draws the column as the single wheel does: with the page width lessened.
  void DrawColumn() {
    StartBitmap(640, 480);
    InitGraphicsColors();
    graphicSettings.width = ColumnLeft;
    DrawChartInfoColumn();
    EXPECT_EQ(graphicSettings.width, IsInfoColumnShown() ? 640 : ColumnLeft);
    graphicSettings.width = 640;
    drawn_ = Picture();
  }
  // Whether line k of the column starts with the text.
  bool LineStartsWith(int k, const std::string& text) {
    const std::vector<std::string> drawn = drawn_;
    StartBitmap(640, 480);
    SetDrawColor(15);
    DrawTextString(text.c_str(), TextLeft, FirstBaseline + 10 * k,
                   TextFlagLeft | TextFlagBaseline | TextFlagTextScale);
    const std::vector<std::string> expected = Picture();
    bool same = true;
    for (int y = FirstBaseline + 10 * k - 7; y <= FirstBaseline + 10 * k + 2; y++) {
      for (int x = ColumnLeft + 1; x < TextLeft + 6 * static_cast<int>(text.size()); x++) {
        if ((drawn[y][x] != '0') != (expected[y][x] != '0')) same = false;
      }
    }
    if (!same) ADD_FAILURE() << "line " << k << " does not start with \"" << text << "\"";
    return same;
  }
  // Colours of the ink in a part of line k, from character first on.
  std::string InkColors(int k, int first, int count) const {
    std::string colors;
    for (int y = FirstBaseline + 10 * k - 7; y <= FirstBaseline + 10 * k + 2; y++) {
      for (int x = TextLeft + 6 * first; x < TextLeft + 6 * (first + count); x++) {
        const char c = drawn_[y][x];
        if (c != '0' && colors.find(c) == std::string::npos) colors += c;
      }
    }
    return colors;
  }
  bool InkIn(int x1, int y1, int x2, int y2) const {
    for (int y = y1; y <= y2; y++)
      for (int x = x1; x <= x2; x++)
        if (drawn_[y][x] != '0') return true;
    return false;
  }

  std::vector<std::string> drawn_;
};

TEST_F(InfoColumnTest, HeaderCuspsAndObjects) {
  DrawColumn();
  EXPECT_TRUE(LineStartsWith(0, "Kestavon 6.10"));
  EXPECT_TRUE(LineStartsWith(1, "Fri June 15, 1990"));
  EXPECT_TRUE(LineStartsWith(2, "10:05am (ST 6:00W GMT)"));
  EXPECT_TRUE(LineStartsWith(3, "100\xb0" "00W 40\xb0" "00N"));
  EXPECT_TRUE(LineStartsWith(4, "Placidus houses"));
  EXPECT_TRUE(LineStartsWith(5, "Tropical, Geocentric"));
  EXPECT_TRUE(LineStartsWith(6, "Julian Day: 2448056.86250"));
  EXPECT_TRUE(LineStartsWith(7, ""));
  EXPECT_TRUE(LineStartsWith(8, " 1st house: 10Can00"));
  EXPECT_TRUE(LineStartsWith(19, "12th house: 10Gem00"));
  EXPECT_TRUE(LineStartsWith(21, "Sun : 10Ari00  + 0\xb0" "00'"));
  EXPECT_TRUE(LineStartsWith(30, "Plut: 25Pis00  + 0\xb0" "00'"));
  EXPECT_TRUE(LineStartsWith(32, "Fire: 3, Earth: 2,"));
  // Small glyphs beside the cusps and objects.
  EXPECT_TRUE(InkIn(620, FirstBaseline + 80 - 10, 639, FirstBaseline + 80 + 2));
  EXPECT_TRUE(InkIn(620, FirstBaseline + 210 - 10, 639, FirstBaseline + 210 + 2));
  // The column's left edge.
  for (int y = 0; y < 480; y++) EXPECT_EQ(drawn_[y][479], '7');
}

TEST_F(InfoColumnTest, ChartsWithoutADateAndCompositeCharts) {
  mainChart.month = -1;
  DrawColumn();
  EXPECT_TRUE(LineStartsWith(1, "No time or space."));
  EXPECT_TRUE(LineStartsWith(2, "Placidus houses"));

  SetUpSampleChart();
  settings.relationMode = RelationComposite;
  DrawColumn();
  EXPECT_TRUE(LineStartsWith(1, "Composite chart."));
  EXPECT_TRUE(LineStartsWith(2, "100\xb0" "00W 40\xb0" "00N"));
}

TEST_F(InfoColumnTest, NamePlaceAndDaylightLetter) {
  mainChart.name = "Ann";
  mainChart.place = "Paris";
  mainChart.daylightOffset = 0.30;
  settings.siderealZodiac = 1;
  settings.centerObject = ObjSun;
  settings.houseSystem = 14;
  DrawColumn();
  EXPECT_TRUE(LineStartsWith(1, "Ann"));
  EXPECT_TRUE(LineStartsWith(3, "10:05am (AT 6:00W GMT)"));
  EXPECT_TRUE(LineStartsWith(4, "Paris"));
  EXPECT_TRUE(LineStartsWith(6, "Whole houses"));
  EXPECT_TRUE(LineStartsWith(7, "Sidereal, Heliocentric"));
  mainChart.daylightOffset = 1.0;
  DrawColumn();
  EXPECT_TRUE(LineStartsWith(3, "10:05am (DT 6:00W GMT)"));
}

// 29 degrees 59 minutes 40 seconds of Aries, rounded to minutes, is 0 Taurus
// and takes the colour of Taurus.
TEST_F(InfoColumnTest, RoundedPositionsTakeTheColourOfTheirRoundedSign) {
  currentPositions.cusp[1] = 29.0 + 59.0 / 60.0 + 40.0 / 3600.0;
  ResolvedObjectColorTable[CuspObject(1)] = 9;
  ResolvedObjectColorTable[CuspObject(2)] = 10;
  settings.roundPositions = 1;
  DrawColumn();
  EXPECT_TRUE(LineStartsWith(8, " 1st house:  0Tau00"));
  EXPECT_EQ(InkColors(8, 12, 7), "a");
  settings.roundPositions = 0;
  DrawColumn();
  EXPECT_TRUE(LineStartsWith(8, " 1st house: 29Ari59"));
  EXPECT_EQ(InkColors(8, 12, 7), "9");
}

TEST_F(InfoColumnTest, SecondsCutNamesAndLeaveOutTheSmallGlyphs) {
  runState.showSeconds = 1;
  DrawColumn();
  EXPECT_TRUE(LineStartsWith(8, " 1st house: 10Can00'00\""));
  EXPECT_TRUE(LineStartsWith(21, "Sun: 10Ari00'00\"  + 0\xb0" "00'"));
  EXPECT_FALSE(InkIn(622, FirstBaseline + 80 - 10, 639, FirstBaseline + 190 + 2));
}

TEST_F(InfoColumnTest, SectorChartShowsTheSectorOfEachObject) {
  graphicState.graphMode = GraphModeSector;
  chartPositions1.longitude[ObjSun] = 355.0;  // half a sector into sector 1, a plus zone
  chartPositions1.longitude[ObjMoon] = 218.0;  // sector 15, a minus zone
  DrawColumn();
  EXPECT_TRUE(LineStartsWith(21, "Sun : 10Ari00  + 0\xb0" "00'  1"));
  EXPECT_TRUE(LineStartsWith(22, "Moon: 25Tau00  + 0\xb0" "00' 15"));
  EXPECT_EQ(InkColors(21, 22, 3), std::string(1, "0123456789abcdef"[GraphRainbowColorTable[1]]));
  EXPECT_EQ(InkColors(22, 22, 3), std::string(1, "0123456789abcdef"[GraphGeneralColorTable[5]]));

  runState.showSeconds = 1;
  DrawColumn();
  EXPECT_TRUE(LineStartsWith(21, "Sun: 10Ari00'00\"   1.500+"));
  EXPECT_TRUE(LineStartsWith(22, "Moo: 25Tau00'00\"  15.200-"));
}

TEST_F(InfoColumnTest, StarsFollowTheirDisplayOrderAndTheirRestrictions) {
  for (int object = 0; object < 90; object++) RestrictTable[object] = object < ObjFirstStar;
  for (int p = 1; p <= 47; p++) starOrder[p] = 48 - p;  // the last star first
  RestrictTable[StarObject(46)] = 1;
  DrawColumn();
  EXPECT_TRUE(LineStartsWith(21, "Andr: "));
  EXPECT_TRUE(LineStartsWith(22, "Alna: "));
  EXPECT_TRUE(LineStartsWith(23, "Dene: "));
}

TEST_F(InfoColumnTest, WithoutTheColumnOnlyTheCornersAreDrawn) {
  for (const int variant : {0, 1}) {
    SetUpSampleChart();
    graphicSettings.showChartInfo = variant == 0 ? 0 : 1;
    settings.pass.relativeVelocities = variant == 1 ? 1 : 0;
    settings.interpretation = 0;
    DrawColumn();
    EXPECT_FALSE(InkIn(0, 0, 639, 479)) << variant;
    settings.interpretation = 1;
    DrawColumn();
    EXPECT_FALSE(InkIn(ColumnLeft, 0, 639, 479)) << variant;
    // Eleven lines from the left edge to the top edge in each corner: the
    // first from (0, 120 / 12) to (120 - 120 / 12, 0).
    EXPECT_EQ(drawn_[10][0], '8') << variant;
    EXPECT_EQ(drawn_[0][110], '8') << variant;
    EXPECT_EQ(drawn_[469][479], '8') << variant;
    EXPECT_EQ(drawn_[240][240], '0') << variant;
  }
  // An odd text width: fans of lines from a point 480 / 8 in from each
  // corner to the edges, dim and page colour in turn.
  settings.textColumns = 81;
  DrawColumn();
  EXPECT_EQ(drawn_[0][1], '8');
  EXPECT_EQ(drawn_[1][0], '8');
  EXPECT_EQ(drawn_[478][479], '8');
  EXPECT_EQ(drawn_[60][60], '8');
}

}  // namespace
