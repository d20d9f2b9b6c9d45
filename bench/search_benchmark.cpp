// Times a year of day searching at the default 48 steps a day (twelve -dm
// months, 365 x 49 casts) and a year of transits (-ty, 12 x 49 casts) for a
// default chart, each against a loop of the bare library calls those casts
// need: a delta T and a position for each body the search computes, the
// obliquity and nutation, the sidereal time, the house cusps and the
// ayanamsa, at the same moments. The search output goes to /dev/null.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <cstdio>
#include <vector>

#include "compute/chart.h"
#include "reports/time_searches.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

constexpr double Longitude = -100.0;  // east positive for the library
constexpr double Latitude = 40.0;
constexpr int Year = 1990;
constexpr double ZoneHours = 6.0;     // the chart's zone, west of Greenwich
constexpr int MonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The bodies both searches compute: the Sun to Pluto, Chiron, the four
// asteroids, the mean node and the mean apogee (the Moon is cast even where
// the transit restrictions leave it out).
constexpr int Bodies[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 17, 18, 19, 20, 10, 12};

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

// The calls one cast makes of the library, at a UT day.
void BareCast(double julianDay) {
  double result[6], cusps[13], angles[10], nutation[6];
  char error[256];
  const double julianDayET = julianDay + swe_deltat(julianDay);
  swe_calc(julianDayET, SE_ECL_NUT, 0, nutation, error);
  const double armc = swe_degnorm(15.0 * swe_sidtime0(julianDay, nutation[0], nutation[2]) + Longitude);
  swe_houses_armc(armc, Latitude, nutation[0], 'P', cusps, angles);
  benchmark::DoNotOptimize(swe_get_ayanamsa(julianDayET));
  for (const int body : Bodies) {
    swe_calc(julianDay + swe_deltat(julianDay), body, SEFLG_SPEED, result, error);
    benchmark::DoNotOptimize(result[0]);
  }
}

double StartOfYear() { return swe_julday(Year, 1, 1, 0.0, SE_GREG_CAL); }

// The moments of the day search: each day's local midnight and its 48 steps.
std::vector<double> DaySearchMoments() {
  std::vector<double> moments;
  const double start = StartOfYear() + ZoneHours / 24.0;
  for (int day = 0; day < 365; day++)
    for (int k = 0; k <= 48; k++) moments.push_back(start + day + k / 48.0);
  return moments;
}

// The moments of the transit search, at the search date's zone 0: each
// month's start and its 48 steps.
std::vector<double> TransitMoments() {
  std::vector<double> moments;
  double start = StartOfYear();
  for (const int days : MonthDays) {
    for (int i = 0; i <= 48; i++) moments.push_back(start + days * i / 48.0);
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
    for (const double moment : moments) BareCast(moment);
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
    for (const double moment : moments) BareCast(moment);
}

}  // namespace

BENCHMARK(BM_DaySearchYearBareCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DaySearchYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitYearBareCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitYear)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
