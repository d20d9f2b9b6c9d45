// Times a year of day searching at the default 48 steps a day (twelve -dm
// months, 365 x 48 steps and the first moment of each month) and a year of
// transits (-ty, 12 x 48 steps and the first moment) for a default chart,
// each against a loop of the bare library calls those steps need: a delta T
// and a position for each body a step reads, at the same moments. Neither
// search reads the angles or cusps, the transits not the Moon; the end of
// each day (of each month) is the start of the next. The search output goes
// to /dev/null.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <cstdio>
#include <vector>

#include "compute/chart.h"
#include "reports/time_searches.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

constexpr int Year = 1990;
constexpr double ZoneHours = 6.0;     // the chart's zone, west of Greenwich
constexpr int MonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The bodies of the day search: the Sun to Pluto, Chiron, the four
// asteroids, the mean node and the mean apogee; the transits leave out the
// Moon, which the transit restrictions leave out.
constexpr int DayBodies[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 17, 18, 19, 20, 10, 12};
constexpr int TransitBodies[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 15, 17, 18, 19, 20, 10, 12};

// A chart pass without -C, -u or -U leaves out the cusp objects, the
// hypothetical bodies and the stars.
void SetDefaultChart() {
  currentChart = {6, 15, Year, 10.05, 0.0, ZoneHours, 100.0, 40.0, "", ""};
  for (int object = 22; object <= 89; object++) {
    RestrictTable[object] = 1;
    TransitRestrictTable[object] = 1;
  }
  settings.pageLines = 0;
  ComputeChart(1);
  mainChart = currentChart;
}

// The calls one step makes of the library, at a UT day.
template <size_t N>
void BareCast(double julianDay, const int (&bodies)[N]) {
  double result[6];
  char error[256];
  const double julianDayET = julianDay + swe_deltat(julianDay);
  for (const int body : bodies) {
    swe_calc(julianDayET, body, SEFLG_SWIEPH | SEFLG_SPEED, result, error);
    benchmark::DoNotOptimize(result[0]);
  }
}

double StartOfYear() { return swe_julday(Year, 1, 1, 0.0, SE_GREG_CAL); }

// The moments of the day search: the local midnight that starts each month's
// search and each day's 48 steps.
std::vector<double> DaySearchMoments() {
  std::vector<double> moments;
  double start = StartOfYear() + ZoneHours / 24.0;
  for (const int days : MonthDays) {
    moments.push_back(start);
    for (int day = 0; day < days; day++)
      for (int k = 1; k <= 48; k++) moments.push_back(start + day + k / 48.0);
    start += days;
  }
  return moments;
}

// The moments of the transit search, at the search date's zone 0: the start
// of the year and each month's 48 steps.
std::vector<double> TransitMoments() {
  std::vector<double> moments;
  double start = StartOfYear();
  moments.push_back(start);
  for (const int days : MonthDays) {
    for (int i = 1; i <= 48; i++) moments.push_back(start + days * i / 48.0);
    start += days;
  }
  return moments;
}

void RunWithOutputDiscarded(benchmark::State& state, void (*search)()) {
  SetDefaultChart();
  FILE* sink = std::fopen("/dev/null", "w");
  runState.outputFile = sink;
  for (auto _ : state) search();
  runState.outputFile = stdout;
  std::fclose(sink);
}

void BM_DaySearchYear(benchmark::State& state) {
  RunWithOutputDiscarded(state, [] {
    settings.pass.searchSpan = 1;
    transitChart.month = 1;
    for (int month = 1; month <= 12; month++) {
      mainChart.month = month;
      mainChart.day = 1;
      SearchDayEvents(0);
    }
  });
}

void BM_DaySearchYearBareCalls(benchmark::State& state) {
  const std::vector<double> moments = DaySearchMoments();
  for (auto _ : state)
    for (const double moment : moments) BareCast(moment, DayBodies);
}

void BM_TransitYear(benchmark::State& state) {
  RunWithOutputDiscarded(state, [] {
    transitChart = {0, 1, Year, 0.0, 0.0, 0.0, 0.07, 51.30, "", ""};
    SearchTransits(0);
  });
}

void BM_TransitYearBareCalls(benchmark::State& state) {
  const std::vector<double> moments = TransitMoments();
  for (auto _ : state)
    for (const double moment : moments) BareCast(moment, TransitBodies);
}

}  // namespace

BENCHMARK(BM_DaySearchYearBareCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DaySearchYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitYearBareCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitYear)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
