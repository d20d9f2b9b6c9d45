// A fixture for the graphics tests: the graphics records are saved and
// restored with the other globals, and a small bitmap can be drawn into and
// read back pixel by pixel.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "compute/aspect_grid.h"
#include "compute/chart.h"
#include "compute/positions.h"
#include "shell/run_loop.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "saved_globals.h"

namespace {

class GraphicsTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    graphicsSnapshot_.Keep(graphicSettings);
    graphicsSnapshot_.Keep(graphicState);
    graphicsSnapshot_.Keep(GraphGeneralColorTable);
    graphicsSnapshot_.Keep(GraphRainbowColorTable);
    graphicsSnapshot_.Keep(GraphElementColorTable);
    graphicsSnapshot_.Keep(GraphAspectColorTable);
    graphicsSnapshot_.Keep(GraphObjectColorTable);
    graphicsSnapshot_.Keep(GraphRayColorTable);
    graphicsSnapshot_.Keep(graphicsAllocationLimit);
    settings.promptAfterChart = 1;  // fatal errors return to the caller
    // Every object in white until a test says otherwise.
    std::fill(std::begin(GraphObjectColorTable), std::end(GraphObjectColorTable), 15);
  }
  void TearDown() override {
    std::free(graphicState.buffer);
    graphicState.buffer = nullptr;
    FreeAspectGrid();
    graphicsSnapshot_.Restore();
    SavedGlobalsTest::TearDown();
  }

  // A cleared bitmap of width x height pixels in memory, drawn in colour with
  // the default colours, white (15) ink on black; the chart kind is kept.
  void StartBitmap(int width, int height) {
    const int mode = graphicState.graphMode;
    graphicSettings.width = width;
    graphicSettings.height = height;
    graphicSettings.bitmapOutput = 1;
    graphicSettings.postScriptOutput = 0;
    graphicSettings.metafileOutput = 0;
    graphicState = GraphicState{};
    graphicState.graphMode = mode;
    graphicState.outputOn = 1;
    graphicState.rowBytes = (width + 1) / 2;
    graphicState.glyphScale = 1;
    graphicState.buffer =
        static_cast<unsigned char*>(std::calloc(static_cast<size_t>(graphicState.rowBytes) * height, 1));
  }
  // Colour 0..15 of a pixel of the band in memory.
  int Pixel(int x, int row) const {
    const unsigned char byte = graphicState.buffer[static_cast<size_t>(row) * graphicState.rowBytes + x / 2];
    return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
  }
  // The pixels of the band in memory that are not 0, as (x, row) pairs.
  std::vector<std::pair<int, int>> InkedPixels() const {
    std::vector<std::pair<int, int>> inked;
    const int rows = graphicState.bandRows > 0 ? graphicState.bandRows : graphicSettings.height;
    for (int row = 0; row < rows; row++)
      for (int x = 0; x < 2 * graphicState.rowBytes; x++)
        if (Pixel(x, row) != 0) inked.push_back({x, row});
    return inked;
  }
  // A chart laid out by hand: cusps every 30 degrees from an Ascendant at 100,
  // the Sun to Pluto at the longitudes given (the rest at 0), only the Sun to
  // Pluto shown. The chart data are those of 15 June 1990, 10:05, 100W 40N.
  void SetUpSampleChart(const std::vector<double>& planets = {10.0, 55.0, 80.0, 130.0, 200.0, 250.0,
                                                             290.0, 320.0, 340.0, 355.0}) {
    currentPositions = PositionSet{};
    for (int i = 1; i <= 12; i++) currentPositions.cusp[i] = std::fmod(100.0 + 30.0 * (i - 1), 360.0);
    for (size_t i = 0; i < planets.size(); i++) {
      currentPositions.longitude[i + 1] = planets[i];
      currentPositions.speed[i + 1] = 0.01;
    }
    AssignObjectHouses();
    for (int object = 0; object < 90; object++) RestrictTable[object] = object < 1 || object > 10;
    ChartInput chart{6, 15, 1990, 10.05, 0.0, 6.0, 100.0, 40.0, "", ""};
    currentChart = mainChart = chart;
    runState.julianCenturies = 0.9045;
    ResolveObjectColors();
  }
  // The band in memory as rows of hexadecimal digits.
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows(graphicSettings.height, std::string(graphicSettings.width, '0'));
    for (int y = 0; y < graphicSettings.height; y++)
      for (int x = 0; x < graphicSettings.width; x++) rows[y][x] = "0123456789abcdef"[Pixel(x, y)];
    return rows;
  }

  GlobalSnapshot graphicsSnapshot_;
};

}  // namespace
