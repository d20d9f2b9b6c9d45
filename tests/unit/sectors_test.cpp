// The Gauquelin sector search against swetest's risings and settings, the
// bodies it removes, and the listing's place among the pass's charts.
#include "compute/sectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "compute/chart.h"
#include "compute/positions.h"
#include "report_fixture.h"
#include "reports/sector_listing.h"
#include "reports/text_charts.h"
#include "shell/text_format.h"
#include "swetest_oracle.h"

namespace {

// London, 21 June 2024 at noon (universal time).
constexpr ChartInput London = {6, 21, 2024, 12.0, 0.0, 0.0, 0.07, 51.30, "", ""};

struct Crossing {
  bool rising;
  double hours;  // after 20 June 2024, 0:00 UT
};

// Risings and settings of a body from swetest (geocentric disc centre, no
// refraction), in hours after the start of the day they are searched from.
std::vector<Crossing> SwetestCrossings(char body, double eastLongitude, double latitude,
                                      const char* start = "20.6.2024", int startDay = 20) {
  std::vector<Crossing> crossings;
  const auto lines =
      RunSwetest(FormatText("-b%s -ut0:00 -p%c -rise -norefrac -disccenter "
                            "-geopos%g,%g,0 -n4",
                            start, body, eastLongitude, latitude));
  for (const std::string& line : lines) {
    for (const char* label : {"rise", "set "}) {
      const size_t at = line.find(label);
      if (at == std::string::npos) continue;
      int day = 0, month = 0, year = 0, h = 0, m = 0;
      double s = 0.0;
      if (std::sscanf(line.c_str() + at + 4, " %d.%d.%d %d:%d:%lf", &day, &month, &year, &h, &m,
                      &s) != 6)
        continue;
      // Days of one month; swetest goes on counting October 1582 in the
      // Julian calendar.
      crossings.push_back({label[0] == 'r', (day - startDay) * 24.0 + h + m / 60.0 + s / 3600.0});
    }
  }
  return crossings;
}

// P: 0 at the rising, 180 at the setting, 360 at the next rising.
double PlaceInDailyCircle(const std::vector<Crossing>& crossings, double hours) {
  for (size_t i = 0; i + 1 < crossings.size(); i++) {
    const Crossing& a = crossings[i];
    const Crossing& b = crossings[i + 1];
    if (a.hours <= hours && hours < b.hours && a.rising != b.rising)
      return (hours - a.hours) / (b.hours - a.hours) * 180.0 + (a.rising ? 0.0 : 180.0);
  }
  return NAN;
}

class SectorsTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // A default chart: the Earth, the South Node, the cusps, the hypothetical
    // bodies and the stars are left out.
    std::memset(RestrictTable, 0, sizeof RestrictTable);
    RestrictTable[ObjEarth] = RestrictTable[ObjSouthNode] = 1;
    for (int i = ObjFirstCusp; i <= ObjLast; i++) RestrictTable[i] = 1;
    mainChart = currentChart = London;
    ComputeChart(1);
  }
};

TEST_F(SectorsTest, PlacesAgreeWithSwetestRisingsAndSettings) {
  SectorRestrictions leftOut;
  ASSERT_TRUE(ComputeGauquelinSectors(leftOut));
  const struct {
    int object;
    char body;
  } bodies[] = {{ObjSun, '0'}, {ObjMercury, '2'}, {ObjVenus, '3'},  {ObjMars, '4'},
                {ObjJupiter, '5'}, {ObjSaturn, '6'}, {ObjUranus, '7'}, {ObjNeptune, '8'},
                {ObjPluto, '9'}};
  for (const auto& b : bodies) {
    const double p = PlaceInDailyCircle(SwetestCrossings(b.body, -0.07 / 0.6, 51.5), 36.0);
    ASSERT_FALSE(std::isnan(p)) << b.object;
    EXPECT_FALSE(RestrictTable[b.object]) << b.object;
    // Samples 11.25 minutes apart, the fixed obliquity: a tenth of a degree.
    const double s = currentPositions.longitude[b.object];
    EXPECT_NEAR(std::fmod(360.0 - s, 360.0), p, 0.1) << b.object;
    EXPECT_EQ(ComputeSectorNumber(s), static_cast<int>(p / 10.0) + 1) << b.object;
  }
  // The Sun at P = 89.56, sector 9; Mars at P = 134.3, sector 14.
  EXPECT_EQ(ComputeSectorNumber(currentPositions.longitude[ObjSun]), 9);
  EXPECT_EQ(ComputeSectorNumber(currentPositions.longitude[ObjMars]), 14);
  EXPECT_EQ(currentChart.day, London.day);
  EXPECT_EQ(currentChart.time, London.time);
}

TEST_F(SectorsTest, SamplesBeforeTheCalendarReformAreTheDaysBefore) {
  // London at 6:00 UT on 15 October 1582, the first Gregorian day: the
  // samples of the evening before fall on 4 October (Julian), the day before.
  // The Sun, below the horizon, between its setting that evening and its
  // rising that morning.
  UseBuiltInTheory();
  mainChart = currentChart = {10, 15, 1582, 6.0, 0.0, 0.0, 0.07, 51.30, "", ""};
  ComputeChart(1);
  SectorRestrictions leftOut;
  ASSERT_TRUE(ComputeGauquelinSectors(leftOut));
  const double p = PlaceInDailyCircle(SwetestCrossings('0', -0.07 / 0.6, 51.5, "4.10.1582", 4), 30.0);
  ASSERT_FALSE(std::isnan(p));
  EXPECT_GT(p, 180.0);
  EXPECT_NEAR(std::fmod(360.0 - currentPositions.longitude[ObjSun], 360.0), p, 0.1);
}

TEST_F(SectorsTest, FewDivisionsGiveACoarserSearch) {
  // -d 1: five samples nine hours apart.
  settings.searchDivisions = 1;
  SectorRestrictions leftOut;
  ASSERT_TRUE(ComputeGauquelinSectors(leftOut));
  EXPECT_FALSE(RestrictTable[ObjSun]);
  EXPECT_NEAR(ComputeSectorNumber(currentPositions.longitude[ObjSun]), 9, 2);
}

TEST_F(SectorsTest, ABodyThatNeverSetsIsLeftOutOfThatChartsSectorsOnly) {
  // At 70 N at midsummer the Sun stays above the horizon all day: it has no
  // sector, and it is restricted while the sectors are shown, no longer.
  mainChart = currentChart = {6, 21, 2024, 12.0, 0.0, 0.0, 0.07, 70.0, "", ""};
  ComputeChart(1);
  const double sun = currentPositions.longitude[ObjSun];
  {
    SectorRestrictions leftOut;
    ASSERT_TRUE(ComputeGauquelinSectors(leftOut));
    EXPECT_TRUE(RestrictTable[ObjSun]);
    EXPECT_FALSE(RestrictTable[ObjMars]);
  }
  EXPECT_FALSE(RestrictTable[ObjSun]);
  EXPECT_FALSE(RestrictTable[ObjMars]);

  PrintGauquelinSectors();
  const std::string text = Output();
  EXPECT_EQ(text.find("Sun :"), std::string::npos);
  EXPECT_NE(text.find("Mars:"), std::string::npos);
  EXPECT_FALSE(RestrictTable[ObjSun]);
  // A later chart casts the Sun again.
  currentPositions.longitude[ObjSun] = 0.0;
  ComputeChart(1);
  EXPECT_EQ(currentPositions.longitude[ObjSun], sun);
}

TEST_F(SectorsTest, TheChartIsPutBackAfterTheListing) {
  const PositionSet before = currentPositions;
  const double t = runState.julianCenturies;
  PrintGauquelinSectors();
  for (int i = 0; i <= ObjLast; i++) {
    if (RestrictTable[i]) continue;
    EXPECT_EQ(currentPositions.longitude[i], before.longitude[i]) << i;
    EXPECT_EQ(currentPositions.house[i], before.house[i]) << i;
  }
  EXPECT_EQ(runState.julianCenturies, t);
  const std::vector<std::string> lines = Lines(Output());
  ASSERT_GE(lines.size(), 7u);
  // Seventeen bodies (the Sun to the North Node, and Lilith) and the map.
  EXPECT_EQ(lines[0], "Body  Sector Plus    House   Sign Ret. Latit. Veloc. 18 12");
  EXPECT_EQ(lines.size(), 1u + 17u + 1u + 1u + 1u + 4u);
  EXPECT_EQ(lines[1].substr(0, 16), "Sun : Sec  9 + [");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 6), "  5  3");
}

TEST_F(SectorsTest, ListingTitlesTheFirstChartAndFollowsOthersAfterABlankLine) {
  settings.pass.chartSectors = 1;
  PrintTextCharts(0);
  const std::string alone = Output();
  EXPECT_EQ(alone.rfind("Kestavon 6.10 chart for Fri Jun 21, 2024 12:00pm", 0), 0u) << alone;
  EXPECT_NE(alone.find("\nBody  Sector "), std::string::npos);

  runState.separatorPending = 0;
  settings.pass.chartListing = 1;
  PrintTextCharts(0);
  const std::string both = Output();
  const size_t at = both.find("Body  Sector ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(both.substr(at - 3, 3), "\n\n\n");  // the listing's last line, then a blank one
}

TEST_F(SectorsTest, AChartGivenByPositionsHasNoSectors) {
  mainChart.month = -1;
  unsigned char before[RestrictTableSize];
  std::memcpy(before, RestrictTable, sizeof before);
  PrintGauquelinSectors();
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(std::memcmp(before, RestrictTable, sizeof before), 0);
}

TEST_F(SectorsTest, PlacidusSectorsFollowTheHousePositions) {
  // -l0: 30 (house - 1) plus the share of the Placidus house, whatever the
  // chart's own house system.
  const PositionSet cast = currentPositions;
  settings.houseSystem = HouseSystemPlacidus;
  ComputeChart(1);
  const PositionSet placidus = currentPositions;
  settings.houseSystem = HouseSystemKoch;
  settings.pass.sectorsByPlacidus = 1;
  SectorRestrictions leftOut;
  ASSERT_TRUE(ComputeGauquelinSectors(leftOut));
  EXPECT_EQ(settings.houseSystem, HouseSystemKoch);
  EXPECT_EQ(settings.housesAsSigns, 0);
  const double* cusp = placidus.cusp;
  for (int object = ObjSun; object <= ObjPluto; object++) {
    const double lon = cast.longitude[object];
    for (int h = 1; h <= 12; h++) {
      const double from = cusp[h], to = cusp[h % 12 + 1];
      const double width = MeasureArcDistance(from, to);
      if (MeasureArcDistance(from, lon) + MeasureArcDistance(lon, to) > width + 1e-9) continue;
      const double expected = (h - 1) * 30.0 + MeasureArcDistance(from, lon) / width * 30.0;
      EXPECT_NEAR(currentPositions.longitude[object], expected, 1e-6) << object;
    }
  }
}

}  // namespace
