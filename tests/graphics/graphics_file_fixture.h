// The shared part of the graphics file tests: each test runs the built
// program in a folder of its own with an empty ephemeris folder, so that the
// program and swetest both use the library's built-in theory whatever the
// machine holds, and reads back the files it wrote.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "device/graphic_state.h"
#include "shell/constants.h"

namespace fs = std::filesystem;

namespace {

const char* const ChartArguments = "-qa 6 15 1990 10:05 6 100W 40N";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// The colour ASCII picture (-XbA) as an XPM file whose characters 0 to f are
// the 16 colours of the palette, which ImageMagick reads.
inline std::string WrapAsXpm(const std::vector<std::string>& rows) {
  const size_t width = rows.empty() ? 0 : rows[0].size();
  std::string xpm = "/* XPM */\nstatic char *t[] = {\n\"" + std::to_string(width) + " " +
                    std::to_string(rows.size()) + " 16 1\",\n";
  for (int i = 0; i < 16; i++) {
    char entry[32];
    const unsigned rgb = PaletteRgbTable[i];
    std::snprintf(entry, sizeof entry, "\"%x c #%02X%02X%02X\",\n", i, rgb & 255, (rgb >> 8) & 255, rgb >> 16);
    xpm += entry;
  }
  for (size_t k = 0; k < rows.size(); k++) xpm += "\"" + rows[k] + (k + 1 < rows.size() ? "\",\n" : "\"\n");
  return xpm + "};\n";
}

double Normalize(double a) {
  a = std::fmod(a, 360.0);
  return a < 0.0 ? a + 360.0 : a;
}

// Positions of the chart from swetest: "Sun" to "Pluto", and "house 1" to
// "house 12" (universal time 16:05, 100 degrees west, 40 north).
const std::map<std::string, double>& SwetestPositions(const fs::path& emptyFolder) {
  static std::map<std::string, double> positions;
  if (!positions.empty()) return positions;
  const std::string command = "SE_EPHE_PATH=" + emptyFolder.string() +
                              " swetest -b15.6.1990 -ut16:05 -p0123456789 -fPl -head -g -house-100,40,P 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  char line[256];
  while (pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr) {
    const std::string text(line);
    const size_t tab = text.find('\t');
    if (tab == std::string::npos) continue;
    // "house  1" is keyed "house 1".
    std::istringstream words(text.substr(0, tab));
    std::string name;
    for (std::string word; words >> word;) name += (name.empty() ? "" : " ") + word;
    positions[name] = std::strtod(text.c_str() + tab + 1, nullptr);
  }
  if (pipe != nullptr) pclose(pipe);
  return positions;
}

class GraphicsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kestavon-graphics-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    fs::create_directory(folder_ / "ephe");
    // The charts of the two-chart and multi-wheel runs: one.kv is the chart
    // of ChartArguments; universal times 16:05, 12:00, 11:00 and 22:00.
    const char* const charts[4][2] = {{"one.kv", "-qa 6 15 1990 10:05 6 100W 40N"},
                                      {"two.kv", "-qa 1 1 2000 12:00 0 0E 51N"},
                                      {"three.kv", "-qa 3 20 1975 6:00 5 75W 40N"},
                                      {"four.kv", "-qa 11 11 1955 23:00 -1 13E 52N"}};
    for (const auto& chart : charts) std::ofstream(folder_ / chart[0]) << "@0103\n" << chart[1] << "\n";
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs a shell command in the test's folder; returns its standard output.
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
  // The chart drawn with the extra switches into the named file.
  std::string Draw(const std::string& switches, const std::string& name) {
    return Run(std::string(ChartArguments) + " -X " + switches, name);
  }
  // The program run with the arguments (which turn graphics on) into the
  // named file; the file's content.
  std::string Run(const std::string& arguments, const std::string& name) {
    int status = -1;
    Shell("SE_EPHE_PATH=" + (folder_ / "ephe").string() + " " + KESTAVON_BINARY + " " + arguments +
              " -Xo " + name + " >/dev/null 2>&1",
          &status);
    EXPECT_EQ(status, 0) << arguments;
    return ReadFile(folder_ / name);
  }
  const std::map<std::string, double>& Positions() { return SwetestPositions(folder_ / "ephe"); }
  // The wheel angle of a longitude with the Ascendant at the left.
  double WheelAngle(double longitude) { return Normalize(180.0 - longitude + Positions().at("house 1")); }

  fs::path folder_;
};

}  // namespace
