// Times the grid, its configurations and the aspect and midpoint lists of
// -g -a -m with all 90 objects in play (-C -u -U), written to /dev/null: the
// lists and the configuration finder scan every pair, triple and quadruple.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "compute/chart.h"
#include "reports/text_charts.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

void BM_GridAndListsOfNinetyObjects(benchmark::State& state) {
  currentChart = {6, 21, 2024, 12.0, 0.0, 0.0, 0.07, 51.30, "", ""};
  settings.includeCusps = settings.includeUranians = 1;
  settings.fixedStars = 1;
  settings.pageLines = 0;
  for (int object = 0; object <= 89; object++) RestrictTable[object] = 0;
  ComputeChart(1);
  mainChart = currentChart;
  FILE* sink = std::fopen("/dev/null", "w");
  runState.outputFile = sink;
  for (auto _ : state) {
    settings.pass = FirstPassSettings;
    settings.pass.chartGrid = settings.pass.chartAspectList = settings.pass.chartMidpoints = 1;
    runState.separatorPending = 0;
    PrintTextCharts(0);
  }
  runState.outputFile = stdout;
  std::fclose(sink);
}

}  // namespace

BENCHMARK(BM_GridAndListsOfNinetyObjects)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
