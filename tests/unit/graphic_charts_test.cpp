// The graphic charts drawn into a bitmap in memory where the program's files
// cannot show the point: the multi-wheel puts the pass's run state back with
// its positions after casting charts 3 and 4, the wheels of two charts meet
// houses of no width in the house wheel, the dispositor loop of two planets
// in each other's signs, and the charts that cast other moments draw the
// same picture in every band of a BMP file, and the sector chart leaves out a
// body that never sets of that drawing only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "compute/chart.h"
#include "compute/positions.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "graphics/dispositor_chart.h"
#include "graphics/driver.h"
#include "graphics/multi_wheel.h"
#include "graphics/sector_chart.h"
#include "graphics/wheel.h"
#include "graphics_fixture.h"
#include "reports/relationship_charts.h"
#include "shell/run_loop.h"

namespace {

class GraphicChartsTest : public GraphicsTest {
 protected:
  void DrawOnSquarePage(void (*draw)()) {
    graphicSettings.showChartInfo = 0;
    StartBitmap(480, 480);
    InitGraphicsColors();
    graphicState.glyphScale = 2;
    draw();
  }
};

// The run state of a tri- or quad-wheel pass is that of the relationship
// casting: the time, day number and angles the info column shows belong
// with the positions of currentPositions, not with chart 3 or 4.
TEST_F(GraphicChartsTest, MultiWheelPutsTheRunStateBackWithThePositions) {
  UseBuiltInTheory();
  for (const int mode : {RelationTriWheel, RelationQuadWheel}) {
    currentChart = {6, 15, 1990, 10.05, 0.0, 6.0, 100.0, 40.0, "", ""};
    secondChart = {1, 1, 2000, 12.0, 0.0, 0.0, 0.0, 51.0, "", ""};
    thirdChart = {3, 20, 1975, 6.0, 0.0, 5.0, 75.0, 40.0, "", ""};
    fourthChart = {11, 11, 1955, 23.0, 0.0, -1.0, -13.0, 52.0, "", ""};
    settings.relationMode = mode;
    ResolveObjectColors();
    ComputeRelationshipCharts();
    const RunState before = runState;
    const PositionSet positions = currentPositions;
    graphicState.graphMode = GraphModeWheel;
    DrawOnSquarePage(DrawMultiWheel);
    EXPECT_EQ(runState.julianCenturies, before.julianCenturies) << mode;
    EXPECT_EQ(runState.julianDay, before.julianDay) << mode;
    EXPECT_EQ(runState.midheaven, before.midheaven) << mode;
    EXPECT_EQ(runState.ascendant, before.ascendant) << mode;
    EXPECT_EQ(runState.mcRightAscension, before.mcRightAscension) << mode;
    EXPECT_EQ(runState.obliquity, before.obliquity) << mode;
    EXPECT_EQ(std::memcmp(&currentPositions, &positions, sizeof positions), 0) << mode;
    EXPECT_EQ(currentChart.year, mainChart.year) << mode;
  }
}

// All twelve cusps at one point: every house has no width, and every object
// maps to the start of house 12 (330 in house space), which the wheel turned
// for the house wheel draws at 180 - 330 = 210.
TEST_F(GraphicChartsTest, WheelsOfTwoChartsMeetHousesOfNoWidth) {
  SetUpSampleChart();
  for (int i = 1; i <= 12; i++) currentPositions.cusp[i] = 42.0;
  chartPositions1 = chartPositions2 = currentPositions;
  settings.relationMode = RelationComparison;
  graphicState.graphMode = GraphModeHouseWheel;
  DrawOnSquarePage(DrawBiWheel);
  const WheelGeometry wheel{239, 239, 239.0, 239.0};
  for (const double f : {0.43, 0.56}) {
    int x = 0, y = 0;
    PointOnRing(wheel, 210.0, f, true, x, y);
    EXPECT_EQ(Pixel(x, y), GraphObjectColorTable[ObjSun]) << f;
  }
}

// Venus in Aries and Mars in Libra dispose of each other; the Sun in Leo
// of itself and of the seven others, all in Leo. The top row holds the Sun,
// Venus and Mars, 240 / 7 = 34 pixels apart from x = 120 - 34 = 86, at y =
// 240 / 4 = 60: the Sun circled in the foreground colour, Venus and Mars in
// the dim colour with foreground arrows between them.
TEST_F(GraphicChartsTest, DispositorLoopOfTwoPlanets) {
  SetUpSampleChart({130.0, 131.0, 132.0, 10.0, 190.0, 133.0, 134.0, 135.0, 136.0, 137.0});
  DrawOnSquarePage(DrawDispositorChart);
  const GraphicState& g = graphicState;
  EXPECT_EQ(Pixel(86, 60 - 14), g.foregroundColor);
  EXPECT_EQ(Pixel(120, 60 - 14), g.dimColor);
  EXPECT_EQ(Pixel(154, 60 - 14), g.dimColor);
  // The arrows run along the row, 8 glyph units (16 pixels) short of each
  // glyph: from 136 to 138 one way and back.
  EXPECT_EQ(Pixel(137, 60), g.foregroundColor);
  graphicSettings.modifiedForm = 1;
  DrawOnSquarePage(DrawDispositorChart);
  EXPECT_EQ(Pixel(86, 60 - 14), 0);
  EXPECT_EQ(Pixel(120, 60 - 14), 0);
}

// Each band casts the charts again: the sector search, the samples of the
// ephemeris and ray graphs, charts 3 and 4 of the quad-wheel. The file in
// four bands is the file of the whole bitmap.
TEST_F(GraphicChartsTest, ChartsThatCastOtherMomentsDrawAlikeInEveryBand) {
  UseBuiltInTheory();
  char pattern[] = "/tmp/kestavon-bands-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  const std::string path = (folder / "chart.bmp").string();
  auto run = [&] {
    graphicState.graphicsPath = path.c_str();
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(RunGraphicsOutput());
    ::testing::internal::GetCapturedStderr();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  const struct {
    int mode;
    int relation;
    int years;
  } charts[] = {{GraphModeSector, RelationNone, 0},
                {GraphModeEphemeris, RelationNone, 1},
                {GraphModeEsoteric, RelationNone, 0},
                {GraphModeWheel, RelationQuadWheel, 0}};
  for (const auto& chart : charts) {
    currentChart = {6, 15, 1990, 10.05, 0.0, 6.0, 100.0, 40.0, "", ""};
    secondChart = {1, 1, 2000, 12.0, 0.0, 0.0, 0.0, 51.0, "", ""};
    thirdChart = {3, 20, 1975, 6.0, 0.0, 5.0, 75.0, 40.0, "", ""};
    fourthChart = {11, 11, 1955, 23.0, 0.0, -1.0, -13.0, 52.0, "", ""};
    settings.relationMode = chart.relation;
    settings.yearCount = chart.years;
    settings.graphicsOutput = 1;
    ResolveObjectColors();
    if (chart.relation != RelationNone) {
      ComputeRelationshipCharts();
    } else {
      ComputeChart(1);
      mainChart = currentChart;
    }
    graphicSettings.bitmapMode = BitmapModeBmp;
    graphicState.graphMode = chart.mode;
    const std::string whole = run();
    ASSERT_GT(whole.size(), 100000u) << chart.mode;
    const int width = chart.mode == GraphModeEsoteric || chart.mode == GraphModeEphemeris ? 480 : 640;
    graphicsAllocationLimit = static_cast<size_t>(width / 2) * 120;
    EXPECT_TRUE(run() == whole) << chart.mode;
    graphicsAllocationLimit = SIZE_MAX;
  }
  std::filesystem::remove_all(folder);
}

// At 70 N at midsummer the Sun never sets: the sector chart of the Sun and
// Mars is the chart of Mars alone, and afterwards the Sun is no longer
// restricted, so that later charts show it; every drawing leaves it out anew.
TEST_F(GraphicChartsTest, SectorChartLeavesOutABodyThatNeverSetsOfThatDrawingOnly) {
  UseBuiltInTheory();
  graphicState.graphMode = GraphModeSector;
  graphicSettings.modifiedForm = 1;  // no aspect lines
  auto draw = [&](std::initializer_list<int> shown) {
    for (int object = 0; object < ObjCount; object++) RestrictTable[object] = 1;
    for (int object : shown) RestrictTable[object] = 0;
    mainChart = currentChart = {6, 21, 2024, 12.0, 0.0, 0.0, 0.07, 70.0, "", ""};
    ResolveObjectColors();
    ComputeChart(1);
    DrawOnSquarePage(DrawSectorChart);
    const std::vector<std::string> picture = Picture();
    std::free(graphicState.buffer);
    graphicState.buffer = nullptr;
    return picture;
  };
  const std::vector<std::string> marsAlone = draw({ObjMars});
  const std::vector<std::string> sunAndMars = draw({ObjSun, ObjMars});
  EXPECT_FALSE(RestrictTable[ObjSun]);
  EXPECT_FALSE(RestrictTable[ObjMars]);
  EXPECT_TRUE(sunAndMars == marsAlone);
  EXPECT_TRUE(draw({ObjSun, ObjMars}) == marsAlone);
  EXPECT_FALSE(draw({ObjMars}) == draw({}));  // Mars is drawn
}

}  // namespace
