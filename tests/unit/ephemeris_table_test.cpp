// The ephemeris table's position forms, its span of years and the chart it
// leaves behind; the charts that a chart given by positions cannot have.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "compute/chart.h"
#include "compute/positions.h"
#include "report_fixture.h"
#include "reports/calendars.h"

namespace {

class EphemerisTableTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // Any nonzero entry hides an object, so filling the bytes with 1 hides them all, whatever the
    // size of an element. The Sun is then shown again, which leaves the tables a single column.
    std::memset(RestrictTable, 1, sizeof RestrictTable);
    RestrictTable[ObjSun] = 0;
    mainChart = currentChart = {2, 10, 2023, 12.0, 0.0, 0.0, 0.07, 51.30, "", ""};
    // Comes after the restrictions and both chart copies are set, since it works from these
    // globals.
    ComputeChart(1);
  }
};

TEST_F(EphemerisTableTest, PositionFormsAreCutToWholeUnits) {
  // The Sun forced to 359.9 degrees: 29 Pisces 54, 23 hours 59 minutes.
  ForcedPositionTable[ObjSun] = 360.0 + 359.9;
  // 359.9 is 29.9 degrees into Pisces, and 0.9 degrees are 54 minutes. As hours it is 359.9 / 15 =
  // 23.993, or 23h59.6m, which is cut to 59 and not rounded up to 24h00.
  const struct {
    int format;
    const char* day;
  } cases[] = {{0, " 2/ 1/23 29Pi54 "}, {1, " 2/ 1/23 23h59m "}, {2, " 2/ 1/23 359.90 "}};
  for (const auto& c : cases) {
    settings.positionFormat = c.format;
    PrintEphemeris();
    const std::vector<std::string> lines = Lines(Output());
    ASSERT_EQ(lines.size(), 29u);  // February 2023 and its head line
    EXPECT_EQ(lines[0], "Mo/Dy/Yr  Sun  ");
    EXPECT_EQ(lines[1], c.day);
  }
}

TEST_F(EphemerisTableTest, LatitudesSecondsAndDayFirstDates) {
  settings.pass.parallelAspects = 1;
  settings.dayMonthDates = 1;
  PrintEphemeris();
  std::vector<std::string> lines = Lines(Output());
  EXPECT_EQ(lines[0], "Dy/Mo/Yr  Sun   ");
  EXPECT_EQ(lines[1], " 1- 2-23 + 0:00' ");
  settings.pass.parallelAspects = 0;
  settings.dayMonthDates = 0;
  runState.showSeconds = 1;
  PrintEphemeris();
  lines = Lines(Output());
  EXPECT_EQ(lines[0], "Mo/Dy/Yr    Sun     ");
  // Only the width is compared, as the digits depend on the computed position.
  EXPECT_EQ(lines[1].size(), std::string(" 2/ 1/23 12Aqu20'00\" ").size()) << lines[1];
}

TEST_F(EphemerisTableTest, TheChartIsPutBackAfterTheTable) {
  // The table computes a chart for each day in the same globals, so copies are needed to see that
  // the old values return.
  const PositionSet before = currentPositions;
  const double t = runState.julianCenturies;
  settings.yearCount = 1;
  PrintEphemeris();
  EXPECT_EQ(currentPositions.longitude[ObjSun], before.longitude[ObjSun]);
  EXPECT_EQ(runState.julianCenturies, t);
  EXPECT_EQ(currentChart.day, 10);
  // Twelve months set apart by an empty line.
  const std::vector<std::string> lines = Lines(Output());
  EXPECT_EQ(lines.size(), 365u + 12u + 11u);
}

TEST_F(EphemerisTableTest, SeveralYearsOfTables) {
  settings.yearCount = 2;
  PrintEphemeris();
  const std::vector<std::string> lines = Lines(Output());
  int heads = 0;
  for (const std::string& line : lines) heads += line.rfind("Mo/Dy/Yr", 0) == 0 ? 1 : 0;
  EXPECT_EQ(heads, 24);
  // 2024 is a leap year; 24 head lines are separated by 23 empty ones.
  EXPECT_EQ(lines.size(), 365u + 366u + 24u + 23u);
  EXPECT_EQ(lines.back().substr(0, 9), "12/31/24 ");
}

TEST_F(EphemerisTableTest, YearsEndWithTheLastYearAChartMayHave) {
  mainChart.year = 32000;
  // Added to 32000 this would overflow an int, so the count must be limited before the sum. One
  // year of twelve heads remains.
  settings.yearCount = INT_MAX;
  PrintEphemeris();
  int heads = 0;
  for (const std::string& line : Lines(Output())) heads += line.rfind("Mo/Dy/Yr", 0) == 0 ? 1 : 0;
  EXPECT_EQ(heads, 12);
}

TEST_F(EphemerisTableTest, AChartGivenByPositionsHasNoMonthToShow) {
  // A month of -1 marks a chart given by positions, which has no date to build a calendar from.
  mainChart.month = -1;
  settings.yearCount = 1;
  PrintEphemeris();
  PrintMonthCalendar();
  PrintYearCalendar();
  EXPECT_EQ(Output(), "");
}

}  // namespace
