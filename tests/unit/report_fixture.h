// A fixture for the text charts: the globals saved and restored, the text
// output caught in a temporary file, and small hand-made charts.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "compute/aspect_grid.h"
#include "compute/positions.h"
#include "saved_globals.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

class ReportTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    capture_ = std::tmpfile();
    ASSERT_NE(capture_, nullptr);
    runState.outputFile = capture_;
    runState.showSeconds = 0;
    runState.separatorPending = 0;
    settings.pageLines = 0;
    settings.ansiColor = 0;
    mainChart = ChartInput{6, 21, 2024, 12.0, 0.0, 0.0, 0.07, 51.30, "", ""};
    secondChart = ChartInput{1, 1, 2000, 12.0, 0.0, 0.0, 0.0, 0.0, "", ""};
  }

  void TearDown() override {
    FreeAspectGrid();
    std::fclose(capture_);
    runState.outputFile = stdout;
    SavedGlobalsTest::TearDown();
  }

  // Everything written since the last call.
  std::string Output() {
    std::fflush(capture_);
    std::string text;
    std::rewind(capture_);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, capture_)) > 0) text.append(buffer, n);
    std::fclose(capture_);
    capture_ = std::tmpfile();
    runState.outputFile = capture_;
    return text;
  }

  // Only the given objects take part; cusps 30 degrees wide from `firstCusp`.
  static void ShowOnly(const std::vector<int>& objects, double firstCusp = 0.0) {
    std::memset(RestrictTable, 1, sizeof RestrictTable);
    std::memset(TransitRestrictTable, 1, sizeof TransitRestrictTable);
    currentPositions = PositionSet{};
    for (int i = 1; i <= 12; i++) {
      double cusp = firstCusp + 30.0 * (i - 1);
      if (cusp >= 360.0) cusp -= 360.0;
      currentPositions.cusp[i] = cusp;
    }
    for (int object : objects) RestrictTable[object] = 0;
  }

  // An object at a longitude (degrees) with a speed in degrees a day; the house
  // is found among the cusps.
  static void Place(int object, double longitude, double degreesPerDay = 1.0) {
    currentPositions.longitude[object] = longitude;
    currentPositions.speed[object] = degreesPerDay / DegreesPerRadian;
    int house = 12;
    for (int i = 1; i <= 12; i++) {
      const double from = currentPositions.cusp[i];
      const double to = currentPositions.cusp[i % 12 + 1];
      if ((from <= to && longitude >= from && longitude < to) ||
          (from > to && (longitude >= from || longitude < to))) {
        house = i;
        break;
      }
    }
    currentPositions.house[object] = static_cast<uint8_t>(house);
  }


 public:
  // Lines of a text, without their line breaks.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }

 protected:
  FILE* capture_ = nullptr;
};

}  // namespace
