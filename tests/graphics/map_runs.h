// Runs of the built program that draw map files into a folder of their own,
// with an empty ephemeris folder, and the ASCII pictures they make.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "graphics_file_fixture.h"
#include "map_sources.h"

namespace {

// A colour ASCII picture (-XbA): one hexadecimal digit a pixel.
struct Picture {
  std::vector<std::string> rows;
  int width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
  int height() const { return static_cast<int>(rows.size()); }
  char At(int x, int y) const {
    if (x < 0 || y < 0 || y >= height() || x >= width()) return '0';
    return rows[y][x];
  }
  // Whether a pixel within r of (x, y) (a square) is inked, in the colour when
  // one is given.
  bool InkNear(double x, double y, int r, char color = 0) const {
    const int cx = static_cast<int>(std::floor(x + 0.5));
    const int cy = static_cast<int>(std::floor(y + 0.5));
    for (int py = cy - r; py <= cy + r; py++)
      for (int px = cx - r; px <= cx + r; px++) {
        const char c = At(px, py);
        if (color ? c == color : c != '0') return true;
      }
    return false;
  }
};

class MapFileTest : public GraphicsFileTest {
 protected:
  std::string Draw(const std::string& switches, const std::string& name,
                   const std::string& chart = ChartArguments) {
    return Run(chart + " " + switches, name);
  }
  Picture DrawPicture(const std::string& switches, const std::string& chart = ChartArguments) {
    return Picture{Rows(Draw("-XbA " + switches, "map.txt", chart))};
  }
};

}  // namespace
