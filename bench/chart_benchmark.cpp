// Times one cast of a default chart against the bare library calls that such a
// cast needs: a delta T, a position for each body, the obliquity and nutation,
// the sidereal time and the house cusps (a tropical chart without stars reads
// no ayanamsa). Both loops walk
// the same dates, half an hour apart, so that the library's own cache of the
// last date never answers. Also times the graphics file of the default wheel,
// drawn and written in each bitmap layout, as PostScript and as a metafile,
// and the default chart's world map, sky map and angle-line map.
//
// And the text charts that cast many charts, each against the same number of
// bare casts: the Gauquelin sector search (4 x searchDivisions + 1 casts, 193
// by default) and the ephemeris of a year (-Ey, 365 casts, the text written to
// /dev/null). And the graphic charts that cast many charts, drawn into a
// bitmap in memory: the sector chart (193 casts and the chart's own) and the
// ephemeris graph of a year (97 casts, 183 with -b0), with the allocations
// each drawing makes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <swephexp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "compute/chart.h"
#include "compute/dates.h"
#include "compute/sectors.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "graphics/driver.h"
#include "reports/calendars.h"
#include "shell/helpers.h"
#include "shell/run_loop.h"
#include "shell/run_state.h"
#include "shell/settings.h"

// Every allocation through operator new is counted, so that the benchmarks
// of the graphic charts can report how many each drawing makes.
size_t allocationCount = 0;

// The replacements take their blocks from malloc and give them back to free,
// which the compiler cannot see as a pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
  allocationCount++;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace {

constexpr double StartJulianDay = 2448058.170139;  // 15 June 1990, 16:05 UT
constexpr double StepDays = 1.0 / 48.0;
constexpr double Longitude = -100.0;                // east positive for the library
constexpr double Latitude = 40.0;

// A chart pass without -C, -u or -U leaves out the cusp objects, the
// hypothetical bodies and the stars.
void SetDefaultChart() {
  currentChart = {6, 15, 1990, 10.05, 0.0, 6.0, 100.0, 40.0, "", ""};
  for (int object = 22; object <= 89; object++) RestrictTable[object] = 1;
}

void BM_ComputeChart(benchmark::State& state) {
  SetDefaultChart();
  double step = 0.0;
  for (auto _ : state) {
    // Half an hour later each time, through the chart's clock time (H.MM).
    currentChart.time = 10.05 + static_cast<int>(step) + (step - static_cast<int>(step)) * 0.6;
    step += 0.5;
    if (step >= 12.0) step = 0.0;
    benchmark::DoNotOptimize(ComputeChart(1));
  }
}

void BM_BareLibraryCalls(benchmark::State& state) {
  // The bodies a default chart asks for: Sun to Pluto, Chiron, the four
  // asteroids, the mean node and the mean apogee.
  static constexpr int Bodies[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 17, 18, 19, 20, 10, 12};
  double result[6], cusps[13], angles[10];
  char error[256];
  double step = 0.0;
  for (auto _ : state) {
    const double julianDay = StartJulianDay + step;
    step += StepDays;
    if (step >= 0.5 - 1e-9) step = 0.0;
    const double julianDayET = julianDay + swe_deltat(julianDay);
    double nutation[6];
    swe_calc(julianDayET, SE_ECL_NUT, 0, nutation, error);
    const double armc =
        swe_degnorm(15.0 * swe_sidtime0(julianDay, nutation[0], nutation[2]) + Longitude);
    swe_houses_armc(armc, Latitude, nutation[0], 'P', cusps, angles);
    for (const int body : Bodies) {
      swe_calc(julianDayET, body, SEFLG_SWIEPH | SEFLG_SPEED, result, error);
      benchmark::DoNotOptimize(result[0]);
    }
  }
}

// London at 18:00 UT on 21 June 2024: the sector samples run from midnight to
// noon of the next day.
constexpr ChartInput SectorChart = {6, 21, 2024, 18.0, 0.0, 0.0, 0.07, 51.30, "", ""};

void BM_GauquelinSectorSearch(benchmark::State& state) {
  SetDefaultChart();
  mainChart = currentChart = SectorChart;
  for (auto _ : state) {
    SectorRestrictions leftOut;
    benchmark::DoNotOptimize(ComputeGauquelinSectors(leftOut));
  }
}

void BM_SectorSearchCasts(benchmark::State& state) {
  SetDefaultChart();
  const int samples = 4 * settings.searchDivisions + 1;
  for (auto _ : state) {
    for (int k = 0; k < samples; k++) {
      currentChart = SectorChart;
      double t = 36.0 * k / (samples - 1);
      if (t >= 24.0) {
        t -= 24.0;
        currentChart.day++;
      }
      currentChart.time = ConvertDecimalToBase60(t);
      benchmark::DoNotOptimize(ComputeChart(1));
    }
  }
}

constexpr ChartInput EphemerisChart = {1, 1, 2023, 0.0, 0.0, 0.0, 0.07, 51.30, "", ""};

void BM_EphemerisOfAYear(benchmark::State& state) {
  SetDefaultChart();
  mainChart = currentChart = EphemerisChart;
  settings.yearCount = 1;
  settings.pageLines = 0;
  FILE* sink = std::fopen("/dev/null", "w");
  runState.outputFile = sink;
  for (auto _ : state) PrintEphemeris();
  runState.outputFile = stdout;
  std::fclose(sink);
}

void BM_EphemerisCasts(benchmark::State& state) {
  SetDefaultChart();
  for (auto _ : state) {
    for (int month = 1; month <= 12; month++) {
      for (int day = 1; day <= CountDaysInMonth(month, 2023); day++) {
        currentChart = EphemerisChart;
        currentChart.month = month;
        currentChart.day = day;
        benchmark::DoNotOptimize(ComputeChart(1));
      }
    }
  }
}

// Draws and writes the default chart's graphics file with the output settings
// of a run (the wheel with its info column, 640 by 480, unless a chart kind is
// chosen) into a scratch file, from the cast chart to the closed file; the
// run's notices are sent to /dev/null.
void TimeGraphicsFile(benchmark::State& state) {
  SetDefaultChart();
  ComputeChart(1);
  mainChart = currentChart;
  ResolveObjectColors();
  settings.graphicsOutput = 1;
  graphicState.graphicsPath = "/tmp/kestavon-graphics-benchmark.out";
  const int savedError = dup(2);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, 2);
  for (auto _ : state) benchmark::DoNotOptimize(RunGraphicsOutput());
  dup2(savedError, 2);
  close(null);
  close(savedError);
  std::remove(graphicState.graphicsPath);
}

void BM_WheelFile(benchmark::State& state) {
  static constexpr char Layouts[] = {'N', 'C', 'V', 'A', 'B'};
  const char layout = Layouts[state.range(0)];
  graphicSettings = GraphicSettings{};
  graphicSettings.bitmapMode = layout;
  TimeGraphicsFile(state);
  state.SetLabel(std::string(1, layout));
}

// Encapsulated PostScript, a complete page and a metafile, each with the
// fonts (the default) and drawn with strokes (-YXf 0).
void BM_VectorWheelFile(benchmark::State& state) {
  static constexpr const char* Kinds[] = {"EPS", "page", "metafile"};
  const int kind = static_cast<int>(state.range(0));
  graphicSettings = GraphicSettings{};
  graphicSettings.bitmapOutput = 0;
  graphicSettings.postScriptOutput = kind == 0 ? PsOutputEncapsulated : (kind == 1 ? PsOutputPage : PsOutputNone);
  graphicSettings.metafileOutput = kind == 2;
  graphicSettings.systemFontUse = static_cast<int>(state.range(1));
  TimeGraphicsFile(state);
  state.SetLabel(std::string(Kinds[kind]) + (state.range(1) ? " fonts" : " strokes"));
}

// The default chart's map files, 720 by 360 in the default layout (C): the
// world map (-XW), the sky map (-XF) and the angle-line map (-L -X), from the
// cast chart to the closed file.
void BM_MapFile(benchmark::State& state) {
  static constexpr int Modes[] = {GraphModeWorldMap, GraphModeWorldMap, GraphModeAngleLines};
  static const char* const Labels[] = {"world map", "sky map", "angle-line map"};
  const int kind = static_cast<int>(state.range(0));
  graphicSettings = GraphicSettings{};
  graphicSettings.bitmapMode = BitmapModeX11Compacted;
  graphicSettings.constellationMap = kind == 1 ? 1 : 0;
  graphicState.graphMode = Modes[kind];
  TimeGraphicsFile(state);
  graphicSettings.constellationMap = 0;
  graphicState.graphMode = GraphModeNone;
  state.SetLabel(Labels[kind]);
}

// Draws the page of a chart kind again and again into a bitmap of the whole
// page in memory, as the driver does for one band; the notices go to
// /dev/null. Reports the allocations of one drawing.
void TimeChartInMemory(benchmark::State& state, int mode, int width) {
  ResolveObjectColors();
  graphicSettings = GraphicSettings{};
  graphicSettings.width = width;
  graphicState = GraphicState{};
  graphicState.graphMode = mode;
  graphicState.outputOn = 1;
  graphicState.rowBytes = (width + 1) / 2;
  const size_t bytes = static_cast<size_t>(graphicState.rowBytes) * graphicSettings.height;
  graphicState.buffer = static_cast<unsigned char*>(std::calloc(bytes, 1));
  InitGraphicsColors();
  const int savedError = dup(2);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, 2);
  DrawGraphicsChart();  // the aspect grid and the restrictions of the first drawing
  const size_t before = allocationCount;
  for (auto _ : state) DrawGraphicsChart();
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocationCount - before), benchmark::Counter::kAvgIterations);
  dup2(savedError, 2);
  close(null);
  close(savedError);
  std::free(graphicState.buffer);
  // The benchmarks after these choose their chart kind afresh.
  graphicState = GraphicState{};
}

// The sector chart of the sector search's chart with its info column (640
// by 480).
void BM_SectorChartInMemory(benchmark::State& state) {
  SetDefaultChart();
  currentChart = SectorChart;
  ComputeChart(1);
  mainChart = currentChart;
  TimeChartInMemory(state, GraphModeSector, 640);
}

// The ephemeris graph of 2023 (480 by 480): samples every 4 days of each
// month, or every 2 with -b0.
void BM_YearEphemerisGraphInMemory(benchmark::State& state) {
  SetDefaultChart();
  currentChart = EphemerisChart;
  ComputeChart(1);
  mainChart = currentChart;
  settings.yearCount = 1;
  settings.displaySeconds = static_cast<int>(state.range(0));
  TimeChartInMemory(state, GraphModeEphemeris, 480);
  settings.yearCount = 0;
  settings.displaySeconds = 0;
  state.SetLabel(state.range(0) ? "-b0" : "");
}

}  // namespace

BENCHMARK(BM_BareLibraryCalls);
BENCHMARK(BM_ComputeChart);
BENCHMARK(BM_SectorSearchCasts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GauquelinSectorSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EphemerisCasts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EphemerisOfAYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelFile)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectorChartInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearEphemerisGraphInMemory)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorWheelFile)->ArgsProduct({{0, 1, 2}, {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
