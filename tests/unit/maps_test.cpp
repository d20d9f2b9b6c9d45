// The map charts on small fixtures: the projections (the globe's centre,
// rotation, tilt and hidden side, the polar views), the walk of a region (its
// start column under any rotation, the seam of the map not joined, the
// colours of each mode, the region names of -XP0), the constellation commands
// (the runs to the grid lines, labels, colours, "Bad draw."), the sky dots,
// the elliptical rows at the poles, the chart's objects at their zenith
// points and the earth polyhedra.
#include "graphics/maps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "graphics/driver.h"
#include "graphics_fixture.h"
#include "shell/settings.h"

namespace fs = std::filesystem;

namespace {

class MapTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    graphicsSnapshot_.Keep(worldMapRegions);
    graphicsSnapshot_.Keep(worldMapCursor);
    SetUpSampleChart();
  }
  // A cleared page of the map kind at a glyph scale, with the run's colours.
  void StartMap(int mode, int width, int height, int scale) {
    graphicState.graphMode = mode;
    StartBitmap(width, height);
    graphicState.glyphScale = scale;
    InitGraphicsColors();
  }
  void StartFlatMap(int scale = 2) { StartMap(GraphModeWorldMap, 360 * scale, 180 * scale, scale); }
  // The pixels of one colour.
  std::set<std::pair<int, int>> PixelsOf(int color) const {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < graphicSettings.height; y++)
      for (int x = 0; x < graphicSettings.width; x++)
        if (Pixel(x, y) == color) pixels.insert({x, y});
    return pixels;
  }
  bool InkNear(int x, int y, int radius, int color) const {
    for (int py = y - radius; py <= y + radius; py++)
      for (int px = x - radius; px <= x + radius; px++)
        if (px >= 0 && py >= 0 && px < graphicSettings.width && py < graphicSettings.height &&
            Pixel(px, py) == color)
          return true;
    return false;
  }
  // The world map drawn from a table of the test's own.
  void UseRegions(const std::vector<WorldMapRegion>& regions) {
    regions_ = regions;
    regions_.push_back({"", "", ""});
    worldMapRegions = regions_.data();
    worldMapCursor = 0;
  }

  std::vector<WorldMapRegion> regions_;
};

// The globe seen from outside: x grows eastward, longitudes are west
// positive; the projection takes 180 less the longitude.
struct GlobeCase {
  double westLongitude;
  double latitude;
  int rotation;
  int x, y;
  bool hidden;
};

TEST_F(MapTest, GlobeCentredOnNinetyWestTurnedWestByTheRotation) {
  graphicState.graphMode = GraphModeGlobe;
  const GlobeCase cases[] = {
      {90, 0, 0, 240, 240, false},    // rotation 0: the centre is 90 west
      {180, 0, 0, 1, 240, false},     // the date line on the left limb
      {0, 0, 0, 478, 240, false},     // Greenwich on the right limb
      {-1, 0, 0, 478, 240, true},     // 1 east: the hidden side
      {90, 90, 0, 240, 1, false},     // the north pole at the top
      {90, -90, 0, 240, 478, false},  // the south pole at the bottom
      {180, 0, 90, 240, 240, false},  // rotation 90 centres the date line
      {0, 0, 90, 0, 0, true},         // and hides Greenwich
      {100, 0, 10, 240, 240, false},  // each degree of rotation one degree west
  };
  for (const GlobeCase& c : cases) {
    int x = 0, y = 0;
    const bool hidden = ProjectGlobePoint(x, y, 240, 240, 239, 239, 180.0 - c.westLongitude, 90.0 - c.latitude, c.rotation);
    EXPECT_EQ(hidden, c.hidden) << c.westLongitude << " " << c.latitude << " " << c.rotation;
    if (!c.hidden) {
      EXPECT_EQ(x, c.x) << c.westLongitude << " " << c.latitude << " " << c.rotation;
      EXPECT_EQ(y, c.y) << c.westLongitude << " " << c.latitude << " " << c.rotation;
    }
  }
}

// A tilt of 30 degrees turns the globe about its left-right axis: latitude 30
// south on the central meridian comes to the centre, the south pole to 30
// degrees within the lower limb, and the north pole goes to the hidden side.
TEST_F(MapTest, GlobeTilt) {
  graphicState.graphMode = GraphModeGlobe;
  graphicSettings.globeTilt = 30.0;
  int x = 0, y = 0;
  EXPECT_FALSE(ProjectGlobePoint(x, y, 240, 240, 239, 239, 90.0, 120.0, 0));
  EXPECT_EQ(x, 240);
  EXPECT_EQ(y, 240);
  EXPECT_FALSE(ProjectGlobePoint(x, y, 240, 240, 239, 239, 90.0, 180.0, 0));
  EXPECT_EQ(x, 240);
  EXPECT_EQ(y, 240 + static_cast<int>(-239 * std::cos(150.0 * RadiansPerDegree) - 0.5));
  EXPECT_TRUE(ProjectGlobePoint(x, y, 240, 240, 239, 239, 90.0, 0.0, 0));
}

// The north view has the pole at the centre and the equator on the outline;
// -Xi shows the south, with the north hidden.
TEST_F(MapTest, PolarViewsNorthAndSouth) {
  graphicState.graphMode = GraphModePolar;
  int x = 0, y = 0;
  EXPECT_FALSE(ProjectGlobePoint(x, y, 240, 240, 239, 239, 0.0, 0.0, 0));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(240, 240));
  EXPECT_FALSE(ProjectGlobePoint(x, y, 240, 240, 239, 239, 0.0, 90.0, 0));  // angle 270: the top
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(240, 1));
  EXPECT_FALSE(ProjectGlobePoint(x, y, 240, 240, 239, 239, 90.0, 90.0, 0));  // angle 180: the left
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(1, 240));
  EXPECT_TRUE(ProjectGlobePoint(x, y, 240, 240, 239, 239, 0.0, 91.0, 0));
  graphicSettings.modifiedForm = 1;
  EXPECT_FALSE(ProjectGlobePoint(x, y, 240, 240, 239, 239, 0.0, 180.0, 0));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(240, 240));
  EXPECT_FALSE(ProjectGlobePoint(x, y, 240, 240, 239, 239, 0.0, 90.0, 0));  // angle 90: the bottom
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(240, 478));
  EXPECT_TRUE(ProjectGlobePoint(x, y, 240, 240, 239, 239, 0.0, 89.0, 0));
}

// Rows 1 and 181 are the poles of the ellipse; beyond them the square root
// would be taken of a negative number. Those rows have no width.
TEST_F(MapTest, EllipticalRowsHaveNoWidthAtAndBeyondThePoles) {
  graphicState.glyphScale = 2;
  for (const int y : {-5, 0, 1, 181, 182, 200}) EXPECT_EQ(EllipticalRowWidth(y), 0) << y;
  EXPECT_EQ(EllipticalRowWidth(91), 360);
  EXPECT_EQ(EllipticalRowWidth(31), static_cast<int>(2 * std::sqrt(180.0 * 180.0 - 120.0 * 120.0) + 0.5));
}

// U, D, L and R run on to the next line of ten degrees of declination or
// fifteen of right ascension, also from row 0 and column 0.
TEST_F(MapTest, RunsToTheGridLines) {
  struct Case {
    char command;
    int x, y, steps;
  };
  const Case cases[] = {
      {'U', 0, 0, 10}, {'U', 0, 1, 1}, {'U', 0, 10, 10}, {'U', 0, 17, 7},
      {'D', 0, 0, 10}, {'D', 0, 3, 7}, {'D', 0, 179, 1},
      {'L', 0, 0, 15}, {'L', 1, 0, 1}, {'L', 30, 0, 15}, {'L', 359, 0, 14},
      {'R', 0, 0, 15}, {'R', 359, 0, 1}, {'R', 31, 0, 14},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountGridLineSteps(c.command, c.x, c.y), c.steps) << c.command << " " << c.x << " " << c.y;
}

// WRANGEL I. lies at the date line: 181 + 180 + a rotation of 359 is 720,
// two turns of the map; the walk starts at column 0 and draws there.
TEST_F(MapTest, RegionStartsOnTheMapUnderAnyRotation) {
  UseRegions({{"-180+72", "RR", "6WRANGEL I."}});
  StartFlatMap();
  DrawWorldOrSkyMap(false, false, 359);
  const int color = RainbowColorTable[6];
  EXPECT_EQ(PixelsOf(color), (std::set<std::pair<int, int>>{{0, 34}, {1, 34}, {2, 34}, {3, 34}, {4, 34}}));
  EXPECT_EQ(worldMapCursor, 0);
}

// The world map puts a region's origin at column 181 less its longitude (west
// positive) and draws its row y = 90 - latitude at y - 1: longitude 1 west at
// the middle column, one degree east and one north of the angle-line map's
// own mapping, as the map has always been drawn.
TEST_F(MapTest, TheWorldMapsOwnColumnsAndRows) {
  UseRegions({{"+001+10", "R", "1ONE"}});
  StartFlatMap();
  DrawWorldOrSkyMap(false, false, 0);
  EXPECT_EQ(PixelsOf(RainbowColorTable[1]), (std::set<std::pair<int, int>>{{360, 158}, {361, 158}, {362, 158}}));
}

// A region that crosses the edge of the map is not joined across it: the walk
// restarts at the new column, where a dot is drawn.
TEST_F(MapTest, TheSeamOfTheFlatMapIsNotJoined) {
  UseRegions({{"+179+00", "LLLLL", "3EDGE"}});
  StartFlatMap();
  DrawWorldOrSkyMap(false, false, 0);
  const int color = RainbowColorTable[3];
  // Columns 2, 1, 0, then 359, 358, 357 at row 89.
  std::set<std::pair<int, int>> expected;
  for (int x = 0; x <= 4; x++) expected.insert({x, 178});
  for (int x = 714; x <= 718; x++) expected.insert({x, 178});
  EXPECT_EQ(PixelsOf(color), expected);
}

TEST_F(MapTest, TheSeamOfTheGlobeIsNotJoined) {
  // The seam between columns 0 and 359 is longitude 1 east of the date line;
  // a rotation of 91 puts it at the centre of the globe.
  UseRegions({{"+179+00", "LLLLL", "3EDGE"}});
  StartMap(GraphModeGlobe, 480, 480, 2);
  DrawWorldOrSkyMap(false, true, 91);
  const int color = RainbowColorTable[3];
  const std::set<std::pair<int, int>> inked = PixelsOf(color);
  ASSERT_FALSE(inked.empty());
  // Both sides of the seam are drawn, the step across it is not.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ProjectGlobePoint(x0, y0, 240, 240, 239, 239, -1.0, 90.0, 91);  // column 0
  ProjectGlobePoint(x1, y1, 240, 240, 239, 239, 358.0, 90.0, 91);  // column 359
  ASSERT_GT(x0 - x1, 2);
  EXPECT_TRUE(inked.count({x0, y0}));
  EXPECT_TRUE(inked.count({x1, y1}));
  for (int x = x1 + 1; x < x0; x++) EXPECT_FALSE(inked.count({x, y0})) << x;
}

// On the globe nothing is drawn on the hidden side; a line from the visible
// side stops at its last visible point.
TEST_F(MapTest, NothingOnTheHiddenSideOfTheGlobe) {
  UseRegions({{"-010+00", "RRRR", "1EAST"}, {"+005+10", "RRRRRRRRRR", "1ACROSS"}});
  StartMap(GraphModeGlobe, 480, 480, 2);
  DrawWorldOrSkyMap(false, true, 0);
  for (const auto& [x, y] : PixelsOf(RainbowColorTable[1])) {
    // The visible side ends at Greenwich, the right limb (x 478).
    EXPECT_LE(x, 478);
    EXPECT_LT(std::abs(y - 199), 4) << x << " " << y;  // only the region at 10 north
  }
  EXPECT_FALSE(PixelsOf(RainbowColorTable[1]).empty());
}

// -XP shows the north, -XP -Xi the south; each hides the other hemisphere.
TEST_F(MapTest, PolarMapShowsOneHemisphere) {
  UseRegions({{"+090+30", "RRRR", "4NORTH"}, {"+090-30", "RRRR", "3SOUTH"}});
  for (const int south : {0, 1}) {
    graphicSettings.modifiedForm = south;
    StartMap(GraphModePolar, 480, 480, 2);
    DrawWorldOrSkyMap(false, true, 0);
    EXPECT_EQ(PixelsOf(RainbowColorTable[4]).empty(), south == 1) << south;
    EXPECT_EQ(PixelsOf(RainbowColorTable[3]).empty(), south == 0) << south;
    // The outline on the whole page.
    EXPECT_EQ(Pixel(0, 239), graphicState.foregroundColor);
    EXPECT_EQ(Pixel(239, 0), graphicState.foregroundColor);
  }
}

TEST_F(MapTest, RegionColoursOfEachMapKind) {
  struct Case {
    int mode;
    int modified;
    int land, lake;
  };
  const Case cases[] = {
      {GraphModeWorldMap, 0, RainbowColorTable[1], GeneralColorTable[7]},
      {GraphModeWorldMap, 1, RainbowColorTable[1], GeneralColorTable[7]},
      {GraphModeAngleLines, 0, 15, 15},
      {GraphModeGlobe, 0, RainbowColorTable[1], GeneralColorTable[7]},
      {GraphModeGlobe, 1, 8, 8},
      {GraphModePolar, 1, RainbowColorTable[1], GeneralColorTable[7]},
  };
  for (int object = 0; object < ObjCount; object++) RestrictTable[object] = 1;
  for (const Case& c : cases) {
    UseRegions({{"+090-10", "RRRR", "1LAND"}, {"+090-20", "RRRR", "0LAKE"}});
    graphicSettings.modifiedForm = c.modified;
    const bool globe = c.mode == GraphModeGlobe || c.mode == GraphModePolar;
    StartMap(c.mode, globe ? 480 : 720, globe ? 480 : 360, 2);
    DrawWorldOrSkyMap(false, globe, 0);
    int landX = 0, landY = 0, lakeX = 0, lakeY = 0;
    if (globe) {
      ProjectGlobePoint(landX, landY, 240, 240, 239, 239, 91.0, 100.0, 0);
      ProjectGlobePoint(lakeX, lakeY, 240, 240, 239, 239, 91.0, 110.0, 0);
    } else {
      landX = lakeX = 92 * 2;
      landY = 99 * 2;
      lakeY = 109 * 2;
    }
    EXPECT_EQ(Pixel(landX, landY), c.land) << c.mode << " " << c.modified;
    EXPECT_EQ(Pixel(lakeX, lakeY), c.lake) << c.mode << " " << c.modified;
  }
}

// -XP0: each region read writes its name on a line of the text output, so the
// names come once for every band drawn.
TEST_F(MapTest, RegionNamesOncePerBand) {
  UseRegions({{"+090+30", "RR", "4NORTH"}, {"+090-30", "RR", "3SOUTH"}});
  char pattern[] = "/tmp/kestavon-maps-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string path = std::string(pattern) + "/polar.bmp";
  settings.graphicsOutput = 1;
  graphicState.graphMode = GraphModePolar;
  graphicSettings.listMapRegions = 1;
  graphicSettings.bitmapMode = BitmapModeBmp;
  graphicState.graphicsPath = path.c_str();
  for (const int bands : {1, 2}) {
    graphicsAllocationLimit = bands == 1 ? SIZE_MAX : 240 * 240;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    RunGraphicsOutput();
    ::testing::internal::GetCapturedStderr();
    std::string expected;
    for (int band = 0; band < bands; band++) expected += "NORTH\nSOUTH\n";
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), expected) << bands;
  }
  // Without -XP0 nothing is written.
  graphicSettings.listMapRegions = 0;
  graphicsAllocationLimit = SIZE_MAX;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  RunGraphicsOutput();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  fs::remove_all(pattern);
}

// A square of ten degrees from 1h 00m, declination +5 (x 345, y 85): its
// sides at (y - 1) * s, its label (digits 5, 5) in the middle at y * s.
constexpr const char* SquareOutline = "550100+05l10d10r10u10";

TEST_F(MapTest, ConstellationOutlineAndLabel) {
  StartFlatMap();
  DrawConstellationOutline(1, SquareOutline, false, 0);
  const int line = RainbowColorTable[6];
  for (int x = 335; x <= 345; x++) {
    EXPECT_EQ(Pixel(2 * x, 168), line) << x;
    EXPECT_EQ(Pixel(2 * x, 188), line) << x;
  }
  for (int y = 85; y <= 95; y++) {
    EXPECT_EQ(Pixel(670, 2 * (y - 1)), line) << y;
    EXPECT_EQ(Pixel(690, 2 * (y - 1)), line) << y;
  }
  // "And", centred at (680, 180).
  const std::set<std::pair<int, int>> label = PixelsOf(GeneralColorTable[5]);
  ASSERT_FALSE(label.empty());
  for (const auto& [x, y] : label) {
    EXPECT_LE(std::abs(x - 680), 9);
    EXPECT_LE(std::abs(y - 180), 5);
  }
  // Turned by a rotation of 20 the figure and its label move 20 columns right,
  // across the edge of the map.
  StartFlatMap();
  DrawConstellationOutline(1, SquareOutline, false, 20);
  EXPECT_EQ(Pixel(2 * 5, 168), line);
  EXPECT_TRUE(InkNear(2 * 0, 180, 3, GeneralColorTable[5]));
}

TEST_F(MapTest, NoAbbreviationsUnderXt) {
  graphicSettings.showChartInfo = 0;
  StartFlatMap();
  DrawConstellationOutline(1, SquareOutline, false, 0);
  EXPECT_TRUE(PixelsOf(GeneralColorTable[5]).empty());
  EXPECT_FALSE(PixelsOf(RainbowColorTable[6]).empty());
}

// A label at grid column 1 turned by 359 lies at column 0, not at 360 beyond
// the right edge.
TEST_F(MapTest, LabelColumnBroughtOntoTheMap) {
  StartFlatMap();
  DrawConstellationOutline(1, "112314+05r1d2l1u2", false, 359);  // columns 1 and 2 before the turn
  bool left = false;
  for (const auto& [x, y] : PixelsOf(GeneralColorTable[5])) {
    EXPECT_LT(x, 20);
    left = true;
  }
  EXPECT_TRUE(left);
}

TEST_F(MapTest, ConstellationColoursUnderXi) {
  graphicSettings.modifiedForm = 1;
  StartFlatMap();
  DrawConstellationOutline(1, SquareOutline, false, 0);
  EXPECT_EQ(Pixel(680, 168), GeneralColorTable[7]);
  EXPECT_TRUE(InkNear(680, 180, 3, graphicState.dimColor));
  // The polar map keeps the ordinary colours (-Xi shows its south).
  StartMap(GraphModePolar, 480, 480, 2);
  DrawConstellationOutline(1, "550100-15l10d10r10u10", true, 0);
  EXPECT_FALSE(PixelsOf(RainbowColorTable[6]).empty());
  EXPECT_TRUE(PixelsOf(GeneralColorTable[7]).empty());
}

// A letter outside the command language stops the outline with "Bad draw.":
// the steps before it are drawn, nothing after, and no label.
TEST_F(MapTest, BadDraw) {
  StartFlatMap();
  ::testing::internal::CaptureStderr();
  DrawConstellationOutline(1, "550100+05l10xd10", false, 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Kestavon: Bad draw.\n");
  std::set<std::pair<int, int>> expected;
  for (int x = 670; x <= 690; x++) expected.insert({x, 168});
  EXPECT_EQ(PixelsOf(RainbowColorTable[6]), expected);
  EXPECT_TRUE(PixelsOf(GeneralColorTable[5]).empty());
}

// The constellation commands run to the grid lines from the figure's own
// position, whatever the rotation.
TEST_F(MapTest, GridLineRunsAcrossZeroHours) {
  graphicSettings.showChartInfo = 0;
  StartFlatMap();
  // From 0h 01m (column 359): R runs one step to column 0, across the edge;
  // L from there runs 15 steps to column 345; D from row 85 five to row 90.
  DrawConstellationOutline(1, "110001+05RLD", false, 0);
  const int line = RainbowColorTable[6];
  EXPECT_EQ(Pixel(718, 168), line);
  EXPECT_EQ(Pixel(0, 168), line);
  EXPECT_EQ(Pixel(690, 168), line);
  EXPECT_EQ(Pixel(690, 178), line);
  EXPECT_NE(Pixel(690, 180), line);
}

// The dots of the sky map, before the figures: only above a glyph scale of 2
// (-Xs 300 and 400), bright every 15 degrees of right ascension and 10 of
// declination.
TEST_F(MapTest, SkyDotsAtTheLargerScales) {
  for (const int scale : {2, 3, 4}) {
    StartFlatMap(scale);
    DrawWorldOrSkyMap(true, false, 0);
    int dots = 0, total = 0;
    for (int y = 5; y <= 175; y += 5) {
      for (int x = 5; x <= 360; x += 5) {
        const int expected = x % 15 == 0 && y % 10 == 0 ? graphicState.foregroundColor : graphicState.dimColor;
        dots += Pixel((x % 360) * scale, y * scale) == expected;
        total++;
      }
    }
    if (scale == 2)
      EXPECT_EQ(dots, 0);
    else
      EXPECT_GT(dots, total * 9 / 10) << scale;
  }
}

// -Xi on the flat sky map: each object at its right ascension and
// declination, spot and glyph; a glyph that would crowd an earlier one is
// raised above its spot.
TEST_F(MapTest, ObjectsOnTheSkyMap) {
  graphicSettings.modifiedForm = 1;
  graphicSettings.constellationMap = 1;
  for (int object = 0; object < ObjCount; object++) RestrictTable[object] = object != 1 && object != 2;
  currentPositions.longitude[1] = 90.0;  // right ascension 90, declination 23.44
  currentPositions.latitude[1] = 0.0;
  currentPositions.longitude[2] = 90.0;
  currentPositions.latitude[2] = 0.0;
  ResolvedObjectColorTable[1] = 12;
  ResolvedObjectColorTable[2] = 10;
  StartFlatMap();
  DrawWorldOrSkyMap(true, false, 0);
  const int x = 540;
  const int y = static_cast<int>((90.0 - 23.4393) * 2);
  // The Sun's spot (drawn last) over the Moon's.
  for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}})
    EXPECT_EQ(Pixel(x + dx, y + dy), 12);
  // The Sun's glyph below its spot; the Moon's, which would crowd it, above.
  for (const auto& [px, py] : PixelsOf(12)) EXPECT_GE(py, y - 1);
  for (const auto& [px, py] : PixelsOf(10)) EXPECT_LT(py, y - 1);
  EXPECT_FALSE(PixelsOf(10).empty());
}

// -Xi on the globe of the world: an object that stands on the chart's
// Midheaven stands at the zenith of the chart's place, 100 west, which a
// rotation of 10 puts at the centre.
TEST_F(MapTest, ObjectAtTheZenithOfTheChartsPlaceOnTheGlobe) {
  graphicSettings.modifiedForm = 1;
  for (int object = 0; object < ObjCount; object++) RestrictTable[object] = object != 1;
  currentPositions.longitude[31] = 0.0;
  currentPositions.latitude[31] = 0.0;
  currentPositions.longitude[1] = 0.0;
  currentPositions.latitude[1] = 0.0;
  ResolvedObjectColorTable[1] = 12;
  UseRegions({});
  StartMap(GraphModeGlobe, 480, 480, 2);
  DrawWorldOrSkyMap(false, true, 10);
  EXPECT_EQ(Pixel(240, 240), 12);
  EXPECT_EQ(Pixel(240, 239), 12);
  // Turned by 100 more, the place goes to the hidden side.
  StartMap(GraphModeGlobe, 480, 480, 2);
  DrawWorldOrSkyMap(false, true, 110);
  EXPECT_TRUE(PixelsOf(12).empty());
}

// -XW -Xi: the icosahedron and the dodecahedron over the rectangular world map
// (at rotation 0 their vertices at whole multiples of 36 degrees); -XW0 -Xi
// draws neither them nor the elliptical outline.
TEST_F(MapTest, EarthPolyhedra) {
  UseRegions({});
  StartFlatMap();
  DrawEarthPolyhedra(0);
  const int icosahedron = GeneralColorTable[6];
  const int dodecahedron = GeneralColorTable[4];
  const int north = static_cast<int>((90.0 - std::asin(1.0 / std::sqrt(5.0)) / RadiansPerDegree) * 2 + 0.5);
  for (int a = 0; a < 360; a += 72) {
    EXPECT_EQ(Pixel(2 * a, north), icosahedron) << a;
    EXPECT_EQ(Pixel(2 * a, north / 2), icosahedron) << a;  // the edge up to the pole
    EXPECT_EQ(Pixel(2 * (a + 36), 360 - north), icosahedron) << a;
  }
  // The dodecahedron's upper ring at about 52.6 north, between a - 36 and a + 36.
  const int ring = static_cast<int>((90.0 - 52.62) * 2 + 0.5);
  EXPECT_TRUE(InkNear(2 * 10, ring, 1, dodecahedron));
  EXPECT_TRUE(InkNear(2 * 36, ring, 1, dodecahedron));
}

// Through the driver: the polyhedra come with -XW -Xi only.
class MapDriverTest : public MapTest {
 protected:
  std::vector<std::string> Run() {
    char pattern[] = "/tmp/kestavon-maps-XXXXXX";
    EXPECT_NE(mkdtemp(pattern), nullptr);
    const std::string path = std::string(pattern) + "/map.txt";
    settings.graphicsOutput = 1;
    graphicSettings.bitmapMode = BitmapModeAscii;
    graphicState.graphicsPath = path.c_str();
    ::testing::internal::CaptureStderr();
    RunGraphicsOutput();
    ::testing::internal::GetCapturedStderr();
    std::ifstream in(path);
    std::vector<std::string> rows;
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    fs::remove_all(pattern);
    return rows;
  }
  static int Count(const std::vector<std::string>& rows, char digit) {
    int n = 0;
    for (const std::string& row : rows) n += static_cast<int>(std::count(row.begin(), row.end(), digit));
    return n;
  }
};

TEST_F(MapDriverTest, PolyhedraOnlyOverTheRectangularWorldMap) {
  UseRegions({});
  const char icosahedron = "0123456789abcdef"[GeneralColorTable[6]];
  graphicState.graphMode = GraphModeWorldMap;
  graphicSettings.modifiedForm = 1;
  std::vector<std::string> rows = Run();
  ASSERT_EQ(rows.size(), 360u);
  EXPECT_GT(Count(rows, icosahedron), 1000);
  graphicSettings.ellipticalMap = 1;
  rows = Run();
  EXPECT_EQ(Count(rows, icosahedron), 0);
  // Nothing at all: no outline and, being elliptical, no border.
  EXPECT_EQ(Count(rows, '0'), 720 * 360);
  graphicSettings.modifiedForm = 0;
  rows = Run();
  EXPECT_GT(Count(rows, 'f'), 1000);  // the elliptical outline
}

}  // namespace
