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

#include "map_sources.h"

namespace {

namespace fs = std::filesystem;

const char* const ChartArguments = "-qa 6 15 1990 10:05 6 100W 40N";

std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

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

class MapFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kestavon-maps-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    fs::create_directory(folder_ / "ephe");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Shell(const std::string& command, int* status = nullptr) {
    const std::string line = "cd " + folder_.string() + " && " + command;
    FILE* pipe = popen(line.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (size_t n; pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int result = pipe != nullptr ? pclose(pipe) : -1;
    if (status) *status = result;
    return out;
  }
  std::string Draw(const std::string& switches, const std::string& name,
                   const std::string& chart = ChartArguments) {
    int status = -1;
    Shell("SE_EPHE_PATH=" + (folder_ / "ephe").string() + " " + KESTAVON_BINARY + " " + chart + " " + switches +
              " -Xo " + name + " >/dev/null 2>&1",
          &status);
    EXPECT_EQ(status, 0) << switches;
    return map_sources::ReadFile((folder_ / name).string());
  }
  Picture DrawPicture(const std::string& switches, const std::string& chart = ChartArguments) {
    return Picture{Rows(Draw("-XbA " + switches, "map.txt", chart))};
  }

  fs::path folder_;
};

}  // namespace
