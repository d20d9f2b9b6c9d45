// Bitmap lines: Bresenham's rule with its tie-breaks, dot spacing, clipping to
// a rectangle and the wrapping of map lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "device/lines.h"
#include "device/primitives.h"
#include "graphics_fixture.h"

namespace {

using PixelList = std::vector<std::pair<int, int>>;

// Draws lines on a small bitmap and compares the pixels that end up inked. The bitmap covers x 0
// to 39 and y 0 to 29 unless a test starts another one. Lines add to what is already there, so a
// test that needs a clean image calls StartBitmap() again and then sets the colour before it
// draws.
class LineTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    StartBitmap(40, 30);
    SetDrawColor(15);
  }
};

// The slope is one half, so x = 1 and x = 3 fall exactly between two rows, at 0.5 and 1.5. Both
// ties go to the larger y, giving rows 1 and 2, whichever end the line starts from.
TEST_F(LineTest, ShallowLineAndItsReverseTakeTheSamePixels) {
  DrawLine(0, 0, 4, 2, 0);
  const PixelList forward = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
  PixelList drawn = InkedPixels();
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, forward);

  StartBitmap(40, 30);
  SetDrawColor(15);
  DrawLine(4, 2, 0, 0, 0);
  drawn = InkedPixels();
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, forward);
}

TEST_F(LineTest, ReversedLinesMatchInEveryDirection) {
  // In order: a shallow line, a steep one, one going left, one going up, a vertical and a
  // horizontal.
  const int ends[][4] = {{3, 3, 20, 9}, {3, 3, 9, 20}, {20, 3, 3, 14}, {5, 25, 30, 2}, {2, 2, 2, 9}, {1, 7, 13, 7}};
  for (const auto& e : ends) {
    StartBitmap(40, 30);
    SetDrawColor(15);
    DrawLine(e[0], e[1], e[2], e[3], 0);
    const PixelList forward = InkedPixels();
    StartBitmap(40, 30);
    SetDrawColor(15);
    DrawLine(e[2], e[3], e[0], e[1], 0);
    EXPECT_EQ(InkedPixels(), forward) << e[0] << "," << e[1] << " " << e[2] << "," << e[3];
  }
}

// A spacing of 2 leaves out two pixels after each one drawn. The far end at x = 11 is inked only
// because it lies nine steps, a multiple of three, from the start.
TEST_F(LineTest, DotSpacingPlotsEveryThirdPixelFromTheFirstEnd) {
  DrawLine(2, 5, 11, 5, 2);  // ten pixels along x
  EXPECT_EQ(InkedPixels(), (PixelList{{2, 5}, {5, 5}, {8, 5}, {11, 5}}));
}

TEST_F(LineTest, NegativeSpacingIsSolidAndZeroLengthIsAPoint) {
  DrawLine(2, 5, 6, 5, -3);
  EXPECT_EQ(InkedPixels().size(), 5u);
  StartBitmap(40, 30);
  SetDrawColor(15);
  DrawLine(7, 8, 7, 8, 0);
  EXPECT_EQ(InkedPixels(), (PixelList{{7, 8}}));
}

// The distance between these ends is 4294967295, too large for an int, and walking it pixel by
// pixel would take over four billion steps. The time limit catches a loop that does so; the pixel
// checks catch an overflow that sends the line elsewhere or cuts it short.
TEST_F(LineTest, HugeEndsFinishAtOnceAndDrawOnlyAlongTheImageEdges) {
  const auto start = std::chrono::steady_clock::now();
  DrawLine(INT_MIN, 10, INT_MAX, 10, 0);
  DrawLine(5, INT_MIN, 5, INT_MAX, 0);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 1.0);
  for (const auto& [x, y] : InkedPixels()) EXPECT_TRUE(y == 10 || x == 5) << x << "," << y;
  EXPECT_EQ(Pixel(0, 10), 15);
  EXPECT_EQ(Pixel(39, 10), 15);
  EXPECT_EQ(Pixel(5, 0), 15);
  EXPECT_EQ(Pixel(5, 29), 15);
}

// The limits are inclusive: 39 and 29 are the last column and row, so this rectangle is the whole
// bitmap and clipping must change nothing.
TEST_F(LineTest, ClippedLineInsideIsUnchangedAndOutsideNothingIsDrawn) {
  DrawClippedLine(3, 4, 15, 9, 0, 0, 39, 29, 0);
  const PixelList whole = InkedPixels();
  StartBitmap(40, 30);
  SetDrawColor(15);
  DrawLine(3, 4, 15, 9, 0);
  EXPECT_EQ(InkedPixels(), whole);

  struct Case {
    int x1, y1, x2, y2;
  };
  // From inside across each edge; wholly outside; beside an edge, beyond it.
  const Case cases[] = {{15, 15, -20, 10}, {15, 15, 40, 2}, {15, 15, 18, -30}, {15, 15, 12, 50},
                        {-5, -5, -1, 40},  {2, 40, 30, 40}, {-9, 3, 60, 12}};
  for (const Case& c : cases) {
    StartBitmap(40, 30);
    SetDrawColor(15);
    // The rectangle is now smaller than the bitmap, so a pixel drawn past its edge is still on the
    // image and gets noticed. A line wholly outside meets the check by leaving no pixels.
    DrawClippedLine(c.x1, c.y1, c.x2, c.y2, 10, 5, 20, 18, 0);
    for (const auto& [x, y] : InkedPixels()) {
      EXPECT_TRUE(x >= 10 && x <= 20 && y >= 5 && y <= 18) << c.x1 << "," << c.y1 << " to " << c.x2
                                                           << "," << c.y2 << ": " << x << "," << y;
    }
  }
}

TEST_F(LineTest, ClippingMovesTheEndAlongTheLine) {
  int across = 30, along = 10;
  // Both coordinates change in place: across lands on the limit and along moves in proportion, 10
  // * (20 - 10) / (30 - 10) = 5.
  ClipPointToMax(across, along, 10, 0, 20);  // from (10, 0) to (30, 10), cut at x = 20
  EXPECT_EQ(across, 20);
  EXPECT_EQ(along, 5);
  across = -10;
  along = 0;
  ClipPointToMin(across, along, 10, 7, 0);  // 7 * 10 / 20 = 3.5, truncated
  EXPECT_EQ(across, 0);
  EXPECT_EQ(along, 3);
}

TEST_F(LineTest, MapLineLeavingRightReentersLeftAtTheInterpolatedHeight) {
  StartBitmap(720, 60);
  SetDrawColor(15);
  // From x 710 to x 5 across the right edge: 9 columns to the edge out of a
  // wrapped distance of 720 - 705 = 15, so the crossing lies at 10 + 30 * 9 / 15.
  DrawWrappedLine(710, 10, 5, 40, 0, 719);
  EXPECT_EQ(Pixel(710, 10), 15);
  EXPECT_EQ(Pixel(719, 28), 15);
  EXPECT_EQ(Pixel(0, 28), 15);
  EXPECT_EQ(Pixel(5, 40), 15);
  // A plain line between the two points would run through the middle of the map; the wrapped one
  // may touch only the strips at the two edges.
  for (const auto& [x, y] : InkedPixels()) EXPECT_TRUE(x >= 710 || x <= 5) << x << "," << y;
}

TEST_F(LineTest, MapLineWithoutPreviousPointIsAPoint) {
  // An x of -1 stands for no previous point, so nothing is joined and only the new point is
  // plotted.
  DrawWrappedLine(-1, 0, 12, 7, 0, 39);
  EXPECT_EQ(InkedPixels(), (PixelList{{12, 7}}));
}

}  // namespace
