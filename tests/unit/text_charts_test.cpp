// The dispatcher's grid steps: the -YC rule, the order and separators, and
// the cross-chart printers in the comparison modes.
#include "reports/text_charts.h"

#include <gtest/gtest.h>

#include <string>

#include "reports/aspect_grid_chart.h"
#include "reports/aspect_lists.h"
#include "reports/comparison_charts.h"
#include "reports/configurations.h"
#include "reports/text_wheel.h"
#include "report_fixture.h"

namespace {

// Runs PrintTextCharts with several chart switches on, keeps the captured text, then rebuilds the
// same text from the single printers and compares the two character for character. The grid
// printers take no arguments and show what was last filled, so the fill before them, and the
// settings in force at that fill, decide the result. Output hands back what was printed since its
// previous call, so each piece must be collected before the next is printed.
class TextChartsTest : public ReportTest {
 protected:
  // The Sun squares the 2nd cusp, a minor cusp, and trines the Midheaven.
  static void SetCuspChart() {
    // The Sun is 90.5 degrees from the cusp, 0.5 off a square, and 120.25 from the Midheaven, 0.25
    // off a trine.
    ShowOnly({ObjSun, ObjCusp2, ObjMidheaven});
    Place(ObjSun, 10.0);
    Place(ObjCusp2, 100.5);
    Place(ObjMidheaven, 130.25);
  }
};

TEST_F(TextChartsTest, TheGridShowsEveryAspectTheConfigurationsAndListHonourMinorCuspFilter) {
  SetCuspChart();
  settings.skipMinorCuspAspects = 1;
  settings.pass.chartGrid = 1;
  settings.pass.chartAspectList = 1;
  settings.pass.chartMidpoints = 1;
  PrintTextCharts(0);
  const std::string text = Output();
  EXPECT_EQ(settings.skipMinorCuspAspects, 1);

  // What each printer gives on its own from the grid filled with and without the filter.
  settings.skipMinorCuspAspects = 0;
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectGrid();
  const std::string grid = Output();
  settings.skipMinorCuspAspects = 1;
  // The argument is the same as in the first fill, so the setting alone makes the difference.
  // Without this refill the next printers would work from the unfiltered grid.
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectConfigurations();
  const std::string configurations = Output();
  PrintAspectList();
  const std::string list = Output();
  PrintMidpointList();
  const std::string midpoints = Output();

  // No other pair here is near 90 degrees, so a square in the grid must be the one to the 2nd
  // cusp.
  EXPECT_NE(grid.find("Squ"), std::string::npos);
  EXPECT_EQ(list.find("2nd Cusp"), std::string::npos);
  EXPECT_NE(list.find("Midheaven"), std::string::npos);
  EXPECT_EQ(text, grid + "\n" + configurations + "\n\n" + list + "\n\n" + midpoints);
}

TEST_F(TextChartsTest, ConfigurationsAreLeftOutUnderG0AndTheListsFollowTheWheel) {
  SetCuspChart();
  settings.pass.chartWheel = 1;
  settings.pass.chartGrid = 1;
  settings.pass.gridConfigurations = 0;
  settings.pass.chartAspectList = 1;
  PrintTextCharts(0);
  const std::string text = Output();
  PrintTextWheel();
  const std::string wheel = Output();
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectGrid();
  const std::string grid = Output();
  PrintAspectList();
  // The last Output call holds the aspect list alone, since the grid was collected before it.
  EXPECT_EQ(text, wheel + "\n\n" + grid + "\n\n" + Output());
}

TEST_F(TextChartsTest, ComparisonModesUseTheCrossChartPrinters) {
  ShowOnly({ObjSun, ObjMoon});
  for (PositionSet* chart : {&chartPositions1, &chartPositions2}) {
    chart->speed[ObjSun] = chart->speed[ObjMoon] = 0.01;
  }
  chartPositions1.longitude[ObjSun] = 10.0;
  chartPositions1.longitude[ObjMoon] = 95.0;
  chartPositions2.longitude[ObjSun] = 14.0;
  chartPositions2.longitude[ObjMoon] = 200.0;
  settings.relationMode = RelationComparison;
  settings.pass.chartGrid = 1;
  settings.pass.chartAspectList = 1;
  settings.pass.chartMidpoints = 1;
  PrintTextCharts(0);
  const std::string text = Output();

  // -g0 starts on: the first pass's comparison grid holds midpoints.
  ASSERT_TRUE(FillComparisonGrid(true));
  PrintComparisonGrid();
  const std::string grid = Output();
  // The list needs aspects where the grid above held midpoints, so the shared grid is filled
  // again, and once more for the midpoint list.
  ASSERT_TRUE(FillComparisonGrid(false));
  PrintComparisonAspectList();
  const std::string list = Output();
  ASSERT_TRUE(FillComparisonGrid(true));
  PrintComparisonMidpointList();
  EXPECT_EQ(text, grid + "\n\n" + list + "\n\n" + Output());
  EXPECT_NE(list.find("Sun (Ari) Con with (Ari) Sun"), std::string::npos);
}

}  // namespace
