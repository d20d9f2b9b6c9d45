// The relationship charts: composite, weighted composite and time-space
// midpoint against swetest's positions of the two charts, the midpoint
// chart's date and place, and the state the casting leaves behind.
#include "reports/relationship_charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "angle_helpers.h"
#include "compute/positions.h"
#include "report_fixture.h"
#include "reports/calendars.h"
#include "reports/sector_listing.h"
#include "shell/helpers.h"
#include "shell/text_format.h"
#include "swetest_oracle.h"

namespace {

constexpr double Exact = 1e-6;  // degrees

// Chart 1: London, 1 January 1990 at noon; chart 2: New York, 21 June 2024
// at 2:30pm daylight time, 18:30 universal time.
constexpr ChartInput London = {1, 1, 1990, 12.0, 0.0, 0.0, 0.07, 51.30, "", ""};
constexpr ChartInput NewYork = {6, 21, 2024, 14.30, 1.0, 5.0, 73.59, 40.45, "", ""};
constexpr double LondonJulianDay = 2447893.0;
constexpr double NewYorkJulianDay = 2460483.270833333;

// Sun to Pluto from swetest at a Julian day (universal time).
std::vector<double> SwetestLongitudes(double julianDay) {
  std::vector<double> longitudes;
  for (const std::string& line : RunSwetest(FormatText("-bj%.9f -ut -p0123456789 -fPl", julianDay)))
    longitudes.push_back(TrailingNumbers(line, 1)[0]);
  return longitudes;
}

class RelationshipChartsTest : public ReportTest {
 protected:
  void CastPair(int mode, const ChartInput& one = London, const ChartInput& two = NewYork) {
    settings.relationMode = mode;
    currentChart = one;
    secondChart = two;
    ComputeRelationshipCharts();
  }
};

TEST_F(RelationshipChartsTest, CompositeLiesOnTheShorterArcAtTheWeightRatio) {
  const std::vector<double> one = SwetestLongitudes(LondonJulianDay);
  const std::vector<double> two = SwetestLongitudes(NewYorkJulianDay);
  ASSERT_EQ(one.size(), 10u);
  ASSERT_EQ(two.size(), 10u);
  // Equal weights, then 3 and 1: three quarters of the way toward chart 2.
  for (const auto& [w1, w2, ratio] : {std::tuple{1, 1, 0.5}, std::tuple{3, 1, 0.75}}) {
    settings.chartWeight1 = w1;
    settings.chartWeight2 = w2;
    CastPair(RelationComposite);
    for (int i = 0; i < 10; i++) {
      const double arc = AngleGap(two[i], one[i]);
      EXPECT_NEAR(AngleGap(currentPositions.longitude[ObjSun + i], one[i] + ratio * arc), 0.0,
                  Exact)
          << "object " << ObjSun + i << " weights " << w1 << ":" << w2;
    }
  }
  EXPECT_EQ(settings.relationMode, RelationComposite);
  EXPECT_EQ(mainChart.year, 1990);
}

TEST_F(RelationshipChartsTest, WeightedCompositeAcrossAriesStaysNearIt) {
  // 10 and 350 degrees with r = 0.75: 355, where adding 360 r to the plain
  // interpolation would give 175.
  EXPECT_NEAR(InterpolateLongitude(10.0, 350.0, 0.75), 355.0, 1e-12);
  EXPECT_NEAR(InterpolateLongitude(350.0, 10.0, 0.75), 5.0, 1e-12);
  EXPECT_NEAR(InterpolateLongitude(350.0, 10.0, 0.5), 0.0, 1e-12);
  EXPECT_NEAR(InterpolateLongitude(100.0, 160.0, 0.25), 115.0, 1e-12);
  settings.chartWeight1 = 3;
  settings.chartWeight2 = 1;
  EXPECT_DOUBLE_EQ(ComputeWeightRatio(), 0.75);
}

TEST_F(RelationshipChartsTest, CompositeCuspsStandOnTheirSideOfTheChart) {
  CastPair(RelationComposite);
  for (const int keepAscendant : {0, 1}) {
    settings.polarKeepsAscendant = keepAscendant;
    CastPair(RelationComposite);
    const double* cusp = currentPositions.cusp;
    for (int i = 1; i <= 12; i++) {
      // Each cusp within a quarter turn of where the reference cusp puts it.
      const double expected = keepAscendant ? cusp[1] + 30.0 * (i - 1) : cusp[10] + 30.0 * (i - 10);
      EXPECT_LT(std::fabs(AngleGap(cusp[i], expected)), 90.0) << "cusp " << i;
      EXPECT_LE(MeasureArcDistance(cusp[i], currentPositions.longitude[CuspObject(i)]), 90.0);
    }
  }
}

TEST_F(RelationshipChartsTest, MidpointChartIsCastAtTheMeanMomentAndPlace) {
  CastPair(RelationMidpoint);
  const double mean = (LondonJulianDay + NewYorkJulianDay) / 2.0;
  const std::vector<double> expected = SwetestLongitudes(mean);
  ASSERT_EQ(expected.size(), 10u);
  for (int i = 0; i < 10; i++)
    EXPECT_NEAR(AngleGap(currentPositions.longitude[ObjSun + i], expected[i]), 0.0, 1e-5) << i;
  // 28 March 2007, 15:15 UT; the zone and daylight offset are the means, 2:30
  // west and 0:30, so the clock shows 13:15.
  EXPECT_EQ(settings.relationMode, RelationNone);
  EXPECT_EQ(mainChart.month, 3);
  EXPECT_EQ(mainChart.day, 28);
  EXPECT_EQ(mainChart.year, 2007);
  EXPECT_NEAR(ConvertBase60ToDecimal(mainChart.time), 13.25, 1e-6);
  EXPECT_NEAR(mainChart.zoneOffset, 2.30, 1e-9);
  EXPECT_NEAR(mainChart.daylightOffset, 0.30, 1e-9);
  EXPECT_NEAR(ConvertBase60ToDecimal(mainChart.longitude), (0.07 / 0.6 + 73 + 59 / 60.0) / 2, 1e-9);
  EXPECT_NEAR(ConvertBase60ToDecimal(mainChart.latitude), (51.5 + 40.75) / 2, 1e-9);
}

TEST_F(RelationshipChartsTest, MidpointMomentMovesTheDateAcrossMidnight) {
  const struct {
    ChartInput one, two;
    int month, day;
    double time;
  } cases[] = {
      // 3:00 UT on 3 January less the mean zone of 5 hours west: 21:00 the day before.
      {{1, 2, 2000, 20.0, 0.0, 10.0, 150.0, 0.0, "", ""},
       {1, 2, 2000, 22.0, 0.0, 0.0, 0.0, 0.0, "", ""}, 1, 2, 21.0},
      // 15:00 UT on 2 January ten hours east: 1:00 the next day.
      {{1, 2, 2000, 20.0, 0.0, -10.0, -150.0, 0.0, "", ""},
       {1, 3, 2000, 6.0, 0.0, -10.0, -150.0, 0.0, "", ""}, 1, 3, 1.0},
  };
  for (const auto& c : cases) {
    CastPair(RelationMidpoint, c.one, c.two);
    EXPECT_EQ(mainChart.month, c.month);
    EXPECT_EQ(mainChart.day, c.day);
    EXPECT_NEAR(ConvertBase60ToDecimal(mainChart.time), c.time, 1e-6);
  }
}

TEST_F(RelationshipChartsTest, MidpointPlaceAcrossTheDateLineStaysWithinHalfATurn) {
  // 170 W and 160 E meet at 175 E, not at 185 W.
  const ChartInput west = {1, 1, 2000, 12.0, 0.0, 0.0, 170.0, 10.0, "", ""};
  const ChartInput east = {1, 1, 2000, 12.0, 0.0, 0.0, -160.0, 10.0, "", ""};
  CastPair(RelationMidpoint, west, east);
  EXPECT_NEAR(mainChart.longitude, -175.0, 1e-9);
}

TEST_F(RelationshipChartsTest, MidpointOfLocalMeanTimeChartsKeepsTheirMoment) {
  // Zone 24 is the time of the longitude: 15 E keeps an hour east of Greenwich.
  const ChartInput local = {5, 10, 1995, 9.30, 0.0, 24.0, -15.0, 48.0, "", ""};
  ChartInput zoned = local;
  zoned.zoneOffset = -1.0;
  CastPair(RelationMidpoint, local, local);
  const ChartInput midpoint = mainChart;
  CastPair(RelationMidpoint, zoned, zoned);
  EXPECT_EQ(midpoint.day, mainChart.day);
  EXPECT_NEAR(ConvertBase60ToDecimal(midpoint.time), 9.5, 1e-6);
  EXPECT_NEAR(midpoint.zoneOffset, -1.0, 1e-9);
}

TEST_F(RelationshipChartsTest, OverlayPutsChartTwoInChartOnesHouses) {
  CastPair(RelationOverlay);
  for (int i = 1; i <= 12; i++) EXPECT_EQ(currentPositions.cusp[i], chartPositions1.cusp[i]);
  for (int object = ObjSun; object <= ObjPluto; object++) {
    EXPECT_EQ(currentPositions.longitude[object], chartPositions2.longitude[object]);
    const double lon = currentPositions.longitude[object];
    const int house = currentPositions.house[object];
    const double from = chartPositions1.cusp[house], to = chartPositions1.cusp[house % 12 + 1];
    EXPECT_LE(MeasureArcDistance(from, lon) + MeasureArcDistance(lon, to),
              MeasureArcDistance(from, to) + 1e-9);
  }
}

TEST_F(RelationshipChartsTest, ProgressedPairKeepsTheProgressionSwitch) {
  for (const int progressed : {0, 1}) {
    settings.progressedChart = progressed;
    CastPair(RelationProgressed);
    EXPECT_EQ(settings.progressedChart, progressed);
  }
  // Chart 2 is chart 1 a day after its birth for each year of life.
  settings.progressedChart = 0;
  CastPair(RelationProgressed);
  const double progressed =
      LondonJulianDay + (NewYorkJulianDay - LondonJulianDay) / settings.progressionDays;
  const std::vector<double> expected = SwetestLongitudes(progressed);
  ASSERT_EQ(expected.size(), 10u);
  for (int i = 0; i < 10; i++)
    EXPECT_NEAR(AngleGap(chartPositions2.longitude[ObjSun + i], expected[i]), 0.0, Exact) << i;
}

TEST_F(RelationshipChartsTest, ProgressionToALocalMeanTimeChart) {
  // Chart 2 at 15 E in local mean time is an hour east of Greenwich.
  ChartInput local = NewYork;
  local.zoneOffset = 24.0;
  local.daylightOffset = 0.0;
  local.longitude = -15.0;
  ChartInput zoned = local;
  zoned.zoneOffset = -1.0;
  CastPair(RelationProgressed, London, zoned);
  const PositionSet expected = chartPositions2;
  CastPair(RelationProgressed, London, local);
  EXPECT_EQ(chartPositions2.longitude[ObjMoon], expected.longitude[ObjMoon]);
}

TEST_F(RelationshipChartsTest, TransitingChartLeavesOutOnlyWhatBothTablesLeaveOut) {
  std::memset(RestrictTable, 0, sizeof RestrictTable);
  std::memset(TransitRestrictTable, 0, sizeof TransitRestrictTable);
  RestrictTable[ObjMars] = 1;       // left out of chart 1 only
  TransitRestrictTable[ObjVenus] = 1;
  RestrictTable[ObjSaturn] = TransitRestrictTable[ObjSaturn] = 1;
  unsigned char before[RestrictTableSize];
  std::memcpy(before, RestrictTable, sizeof before);
  CastPair(RelationTransit);
  EXPECT_EQ(std::memcmp(before, RestrictTable, sizeof before), 0);
  const std::vector<double> expected = SwetestLongitudes(NewYorkJulianDay);
  ASSERT_EQ(expected.size(), 10u);
  EXPECT_NEAR(AngleGap(chartPositions2.longitude[ObjMars], expected[4]), 0.0, Exact);
  EXPECT_NEAR(AngleGap(chartPositions2.longitude[ObjVenus], expected[3]), 0.0, Exact);
  EXPECT_EQ(chartPositions2.longitude[ObjSaturn], 0.0);
}

TEST_F(RelationshipChartsTest, TheCompositeStaysAfterChartsThatCastOtherMoments) {
  // The sectors and the ephemeris cast other moments of chart 1; the charts
  // printed after them in the pass still show the composite.
  CastPair(RelationComposite);
  const PositionSet composite = currentPositions;
  settings.yearCount = 0;
  PrintEphemeris();
  PrintGauquelinSectors();
  Output();
  for (int i = 0; i <= ObjLast; i++) {
    if (RestrictTable[i]) continue;
    EXPECT_EQ(currentPositions.longitude[i], composite.longitude[i]) << i;
  }
  for (int i = 1; i <= 12; i++) EXPECT_EQ(currentPositions.cusp[i], composite.cusp[i]);
}

TEST_F(RelationshipChartsTest, DateSpanLeavesTheDaysBetweenTheCharts) {
  CastPair(RelationDateSpan, NewYork, London);
  EXPECT_NEAR(runState.julianDay, NewYorkJulianDay - LondonJulianDay, 1e-6);
}

TEST_F(RelationshipChartsTest, ZeroDistanceBetweenAChartAndItselfAtEveryLatitude) {
  settings.relationMode = RelationDateSpan;
  runState.julianDay = 0.0;
  // Every seventh minute of latitude; at some of them sin^2 + cos^2 rounds to
  // just above 1, where acos has no value.
  int aboveOne = 0;
  for (int minutes = -89 * 60 - 59; minutes < 90 * 60; minutes += 7) {
    const double latitude = ConvertDecimalToBase60(minutes / 60.0);
    const double b = ConvertBase60ToDecimal(latitude) * RadiansPerDegree;
    if (std::sin(b) * std::sin(b) + std::cos(b) * std::cos(b) > 1.0) aboveOne++;
    for (const bool metric : {false, true}) {
      settings.metricUnits = metric;
      mainChart = {6, 21, 2024, 12.0, 0.0, 0.0, 73.59, latitude, "", ""};
      secondChart = mainChart;
      PrintTimeSpanOrBiorhythm();
      const std::string text = Output();
      EXPECT_NE(text.find(metric ? "Distance : 0.00 (0.00 km)\n" : "Distance : 0.00 (0.00 miles)\n"),
                std::string::npos)
          << latitude << "\n" << text;
      EXPECT_NE(text.find("Seconds: 0.00\nLongitude: 0.00\nLatitude : 0.00\n"), std::string::npos);
    }
  }
  EXPECT_GT(aboveOne, 0);
}

TEST_F(RelationshipChartsTest, BiorhythmLinesAroundTheSpan) {
  settings.relationMode = RelationBiorhythm;
  runState.julianDay = 0.0;
  for (const auto& [days, lines] : {std::pair{14, 15}, std::pair{1, 1}, std::pair{199, 199}}) {
    settings.biorhythmDays = days;
    PrintTimeSpanOrBiorhythm();
    const std::vector<std::string> text = Lines(Output());
    ASSERT_EQ(text.size(), static_cast<size_t>(lines)) << days;
    EXPECT_EQ(text[lines / 2], "T+0 Days: Physical at +  0% :|, Emotional at +  0% :|, "
                               "Intellectual at +  0% :|");
  }
  settings.biorhythmDays = 24;
  PrintTimeSpanOrBiorhythm();
  const std::vector<std::string> text = Lines(Output());
  EXPECT_EQ(text.front().substr(0, 9), "T-12Days:");
  EXPECT_EQ(text[11].substr(0, 9), "T-1 Day :");
  EXPECT_EQ(text.back().substr(0, 9), "T+12Days:");
}

}  // namespace
