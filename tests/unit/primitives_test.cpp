// The bitmap primitives: points clamped onto the image, rectangles cut at its
// edges, bands, the colour of ink before any colour is set, ellipses and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "device/lines.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "graphics_fixture.h"

namespace {

using PixelList = std::vector<std::pair<int, int>>;

class PrimitiveTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    StartBitmap(20, 12);
    SetDrawColor(9);
  }
  int MinX() const {
    int least = 1 << 30;
    for (const auto& p : InkedPixels()) least = std::min(least, p.first);
    return least;
  }
};

TEST_F(PrimitiveTest, NothingIsDrawnWithoutAnOutputKind) {
  graphicState.outputOn = 0;
  SetDrawColor(12);
  EXPECT_EQ(graphicState.currentColor, 12);
  DrawPoint(3, 3);
  DrawSpot(5, 5);
  FillRect(0, 0, 19, 11);
  DrawRectFrame(0, 0, 19, 11, 1, 1);
  DrawEllipse(0, 0, 19, 11);
  DrawLine(0, 0, 19, 11, 0);
  DrawTextString("Ab", 10, 6, 0);
  BeginGraphicsPage();
  EXPECT_TRUE(InkedPixels().empty());
}

TEST_F(PrimitiveTest, PointsOffTheImageLandOnTheNearestEdgePixel) {
  DrawPoint(-5, 3);
  DrawPoint(25, -2);
  DrawPoint(7, 40);
  EXPECT_EQ(InkedPixels(), (PixelList{{19, 0}, {0, 3}, {7, 11}}));
  EXPECT_EQ(Pixel(0, 3), 9);
}

TEST_F(PrimitiveTest, InkBeforeAnyColourIsTheForeground) {
  graphicState.currentColor = -1;
  graphicState.foregroundColor = 14;
  DrawPoint(2, 2);
  EXPECT_EQ(Pixel(2, 2), 14);
  EXPECT_EQ(Pixel(3, 2), 0);  // the neighbour in the same byte keeps its colour
  // A colour outside the palette cannot spill into the neighbouring pixel.
  SetDrawColor(0x13);
  DrawPoint(5, 2);
  EXPECT_EQ(Pixel(5, 2), 14);
  EXPECT_EQ(Pixel(4, 2), 0);
}

TEST_F(PrimitiveTest, RectanglesAreCutAtTheEdges) {
  FillRect(-4, 9, 2, 30);
  PixelList expected;
  for (int y = 9; y <= 11; y++)
    for (int x = 0; x <= 2; x++) expected.push_back({x, y});
  PixelList drawn = InkedPixels();
  std::sort(drawn.begin(), drawn.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(drawn, expected);

  StartBitmap(20, 12);
  SetDrawColor(9);
  FillRect(21, 0, 30, 5);
  FillRect(3, -8, 6, -1);
  FillRect(8, 4, 6, 5);  // an empty range
  EXPECT_TRUE(InkedPixels().empty());
}

// A row is filled two pixels a byte: a range that starts or ends in the middle
// of a byte leaves the byte's other pixel as it was.
TEST_F(PrimitiveTest, RectanglesFillExactlyTheirColumnsWhereverTheyStartAndEnd) {
  const std::pair<int, int> ranges[] = {{0, 19}, {1, 18}, {1, 2}, {2, 3}, {3, 3}, {4, 4}, {5, 6}, {6, 13}, {7, 16}};
  for (const auto& [x1, x2] : ranges) {
    StartBitmap(20, 3);
    SetDrawColor(6);
    FillRect(0, 0, 19, 2);
    SetDrawColor(9);
    FillRect(x1, 1, x2, 1);
    for (int y = 0; y < 3; y++)
      for (int x = 0; x < 20; x++)
        EXPECT_EQ(Pixel(x, y), y == 1 && x >= x1 && x <= x2 ? 9 : 6) << x1 << ".." << x2 << " at " << x << ", " << y;
  }
}

TEST_F(PrimitiveTest, BandsKeepOnlyTheirOwnRows) {
  graphicState.bandRows = 4;
  graphicState.bandTop = 4;  // image rows 4 to 7
  DrawPoint(1, 3);
  DrawPoint(1, 8);
  DrawPoint(1, 5);
  FillRect(5, 0, 6, 11);
  PixelList drawn = InkedPixels();
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (PixelList{{1, 1}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {6, 0}, {6, 1}, {6, 2}, {6, 3}}));
}

TEST_F(PrimitiveTest, SpotAndFrame) {
  DrawSpot(4, 4);
  PixelList drawn = InkedPixels();
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (PixelList{{3, 4}, {4, 3}, {4, 4}, {4, 5}, {5, 4}}));

  StartBitmap(20, 12);
  SetDrawColor(7);
  DrawRectFrame(0, 0, 19, 11, 2, 1);
  for (int y = 0; y < 12; y++) {
    for (int x = 0; x < 20; x++) {
      const bool frame = y == 0 || y == 11 || x <= 1 || x >= 18;
      EXPECT_EQ(Pixel(x, y), frame ? 7 : 0) << x << "," << y;
    }
  }
}

TEST_F(PrimitiveTest, PageIsFilledWithTheBackgroundUnlessAskedNotTo) {
  graphicState.backgroundColor = 15;
  BeginGraphicsPage();
  EXPECT_EQ(InkedPixels().size(), 240u);
  EXPECT_EQ(Pixel(19, 11), 15);

  StartBitmap(20, 12);
  graphicState.backgroundColor = 15;
  graphicSettings.skipClear = 1;
  BeginGraphicsPage();
  EXPECT_TRUE(InkedPixels().empty());
}

TEST_F(PrimitiveTest, EllipseTouchesItsBoxAtTheAxes) {
  StartBitmap(40, 30);
  SetDrawColor(15);
  DrawEllipse(10, 5, 30, 21);  // centre (20, 13), radii 10 and 8
  EXPECT_EQ(Pixel(30, 13), 15);
  EXPECT_EQ(Pixel(10, 13), 15);
  EXPECT_EQ(Pixel(20, 21), 15);
  EXPECT_EQ(Pixel(20, 5), 15);
  EXPECT_EQ(Pixel(20, 13), 0);
  for (const auto& [x, y] : InkedPixels()) EXPECT_TRUE(x >= 10 && x <= 30 && y >= 5 && y <= 21);
}

TEST_F(PrimitiveTest, CentredTextStartsOneUnitRightOfHalfItsWidth) {
  StartBitmap(60, 20);
  SetDrawColor(15);
  // Two capitals A (whose strokes start at the left of their cells) centred on
  // x = 30 start at 30 + 1 - 3 x 2.
  DrawTextString("AA", 30, 2, TextFlagTop);
  EXPECT_EQ(MinX(), 25);
  StartBitmap(60, 20);
  SetDrawColor(15);
  DrawTextString("AAA", 30, 2, TextFlagTop | TextFlagLeft);
  EXPECT_EQ(MinX(), 31);
}

TEST_F(PrimitiveTest, ErasedTextBoxIsSixByNWideAndEightPlusOneHigh) {
  StartBitmap(60, 30);
  graphicState.backgroundColor = 4;
  SetDrawColor(15);
  graphicState.glyphScale = 2;
  // Left edge 10 + scale, top 3; scale 2 kept from glyphScale.
  DrawTextString("   ", 10, 3, TextFlagLeft | TextFlagTop | TextFlagErase | TextFlagKeepScale);
  PixelList drawn = InkedPixels();
  ASSERT_EQ(drawn.size(), 36u * 17u);
  for (const auto& [x, y] : drawn) {
    EXPECT_TRUE(x >= 12 && x < 12 + 36 && y >= 3 && y <= 3 + 16);
    EXPECT_EQ(Pixel(x, y), 4);
  }
  EXPECT_EQ(graphicState.glyphScale, 2);
  EXPECT_EQ(graphicState.currentColor, 15);
}

TEST_F(PrimitiveTest, BytesFromOneHundredTwentyEightOnAreCharactersToo) {
  StartBitmap(60, 20);
  SetDrawColor(15);
  // The degree sign of the graphics formats is byte 176.
  DrawTextString("\xb0", 1, 1, TextFlagLeft | TextFlagTop);
  const PixelList degree = {{3, 1}, {2, 2}, {4, 2}, {3, 3}};
  PixelList drawn = InkedPixels();
  std::sort(drawn.begin(), drawn.end());
  PixelList expected = degree;
  for (auto& p : expected) p.first += 1;  // the text starts one unit right
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(drawn, expected);

  // The two bytes of a UTF-8 letter draw as two characters.
  StartBitmap(60, 20);
  SetDrawColor(15);
  DrawTextString("\xc3\xa9", 1, 1, TextFlagLeft | TextFlagTop);
  int left = 0, right = 0;
  for (const auto& p : InkedPixels()) (p.first < 8 ? left : right)++;
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

}  // namespace
