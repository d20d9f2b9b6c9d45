// Every chart kind in every output format, each file read back by the
// Debian tool for its format: identify for the X11 bitmaps, the BMP files and
// the colour ASCII picture wrapped as an XPM, netpbm's bmptopnm, atobm for
// the monochrome ASCII picture; the PostScript and metafile files with every
// drawing coordinate they write on the page (Ghostscript, epstool and libwmf
// read them in the validators of vector_files_test.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "device/graphic_state.h"
#include "graphics_file_fixture.h"

namespace {

const char* const ChartKinds[] = {
    "-r0 one.kv two.kv",
    "-rt one.kv two.kv -Xi",
    "-rp one.kv two.kv -Xl",
    "-r2 -i2 two.kv",
    "-r3 -i2 two.kv -i3 three.kv -Xi",
    "-r4 -i2 two.kv -i3 three.kv -i4 four.kv",
    "-r4 -i2 two.kv -i3 three.kv -i4 four.kv -Xi -Xl -w",
    "-Z",
    "-Z0 -Xi",
    "-S -Xs 100",
    "-S",
    "-S -Xs 300",
    "-S -Xs 400",
    "-l",
    "-l -Xi -Xs 300",
    "-g",
    "-m -Xi -Xs 300",
    "-ga -Xs 400 -YXg 8",
    "-g -r0 one.kv two.kv",
    "-m -r0 one.kv two.kv -Xs 300",
    "-K",
    "-K -Xi",
    "-Ky",
    "-Ky -Xw 720 480",
    "-Ky -Xw 1500 400",
    "-Ky -Xw 400 1500",
    "-rb one.kv two.kv",
    "-rb one.kv two.kv -Yb 40",
    "-7",
    "-7 -Ey -Xi",
    "-E",
    "-Ey",
    "-E -ap",
    "-Ey -b0",
    "-E -r0 one.kv two.kv",
    "-j",
    "-j -Xi -Xu",
};

// The drawing coordinates of a PostScript file: dots, lines, line
// continuations, filled boxes, ellipses and texts, in device units.
std::vector<std::pair<int64_t, int64_t>> PostScriptPoints(const std::string& file) {
  static const std::regex two(R"(^(-?\d+) (-?\d+) (d|t)$)");
  static const std::regex four(R"(^(-?\d+) (-?\d+) (-?\d+) (-?\d+) (l|rf|el)$)");
  static const std::regex text(R"(^(-?\d+) (-?\d+)\(.*\)center$)");
  std::vector<std::pair<int64_t, int64_t>> points;
  std::smatch m;
  for (const std::string& line : Rows(file)) {
    if (std::regex_match(line, m, two) || std::regex_match(line, m, text)) {
      points.push_back({std::stoll(m[1]), std::stoll(m[2])});
    } else if (std::regex_match(line, m, four)) {
      const int64_t a = std::stoll(m[1]), b = std::stoll(m[2]), c = std::stoll(m[3]), d = std::stoll(m[4]);
      if (m[5] == "l") {
        points.push_back({a, b});
        points.push_back({c, d});
      } else if (m[5] == "rf") {
        points.push_back({a, b});
        points.push_back({a + c, b + d});
      } else {
        points.push_back({c - a, d - b});
        points.push_back({c + a, d + b});
      }
    }
  }
  return points;
}

// The drawing coordinates of a metafile's records: polyline points, the
// edges of ellipses and rectangles, the places of texts.
std::vector<std::pair<int64_t, int64_t>> MetafilePoints(const std::string& bytes) {
  std::vector<unsigned> w;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    w.push_back(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
  std::vector<std::pair<int64_t, int64_t>> points;
  auto word = [&](size_t i) { return static_cast<int64_t>(static_cast<int16_t>(w[i])); };
  for (size_t p = 20; p + 2 < w.size();) {
    const uint32_t size = w[p] | (w[p + 1] << 16);
    const unsigned function = w[p + 2];
    if (size < 3 || p + size > w.size()) break;
    if (function == 0x0325) {
      for (unsigned k = 0; k < w[p + 3]; k++) points.push_back({word(p + 4 + 2 * k), word(p + 5 + 2 * k)});
    } else if (function == 0x0418 || function == 0x041B) {
      points.push_back({word(p + 6), word(p + 5)});
      points.push_back({word(p + 4), word(p + 3)});
    } else if (function == 0x0A32) {
      points.push_back({word(p + 4), word(p + 3)});
    }
    p += size;
  }
  return points;
}

// Points outside 0..width, 0..height, with a margin of slack; the first
// few are listed.
std::string PointsOffThePage(const std::vector<std::pair<int64_t, int64_t>>& points, int64_t width,
                             int64_t height, int64_t slack) {
  std::string off;
  int count = 0;
  for (const auto& [x, y] : points) {
    if (x >= -slack && y >= -slack && x <= width + slack && y <= height + slack) continue;
    if (count++ < 5) off += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
  }
  return count == 0 ? "" : std::to_string(count) + " off the page:" + off;
}

class ChartFormatTest : public GraphicsFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChartFormatTest, EveryFormatIsReadAndStaysOnThePage) {
  const std::string chart = GetParam();
  const std::vector<std::string> colour = Rows(Draw("-XbA " + chart, "c.txt"));
  ASSERT_FALSE(colour.empty());
  const int width = static_cast<int>(colour[0].size());
  const int height = static_cast<int>(colour.size());
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  // Not blank: ink of several colours inside the border.
  std::set<char> colours;
  int inked = 0;
  for (int y = 2; y < height - 2; y++)
    for (int x = 2; x < width - 2; x++)
      if (colour[y][x] != '0') {
        inked++;
        colours.insert(colour[y][x]);
      }
  EXPECT_GT(inked, 300);
  EXPECT_GE(colours.size(), 2u);

  std::string xpm = "/* XPM */\nstatic char *t[] = {\n\"" + std::to_string(width) + " " + std::to_string(height) +
                    " 16 1\",\n";
  for (int i = 0; i < 16; i++) {
    char entry[32];
    const unsigned rgb = PaletteRgbTable[i];
    std::snprintf(entry, sizeof entry, "\"%x c #%02X%02X%02X\",\n", i, rgb & 255, (rgb >> 8) & 255, rgb >> 16);
    xpm += entry;
  }
  for (size_t k = 0; k < colour.size(); k++) xpm += "\"" + colour[k] + (k + 1 < colour.size() ? "\",\n" : "\"\n");
  std::ofstream(folder_ / "c.xpm") << xpm << "};\n";
  EXPECT_EQ(Shell("identify c.xpm | cut -d' ' -f2,3"), "XPM " + size + "\n");

  for (const char* layout : {"N", "C", "V"}) {
    Draw(std::string("-Xb") + layout + " " + chart, "w.xbm");
    EXPECT_EQ(Shell("identify w.xbm 2>&1 | cut -d' ' -f2,3"), "XBM " + size + "\n") << layout;
  }
  Draw("-XbB " + chart, "w.bmp");
  EXPECT_EQ(Shell("identify w.bmp 2>&1 | cut -d' ' -f2,3"), "BMP3 " + size + "\n");
  EXPECT_EQ(Shell("bmptopnm w.bmp 2>/dev/null | pnmtoplainpnm | head -2 | tail -1"),
            std::to_string(width) + " " + std::to_string(height) + "\n");
  Draw("-XbB -Xm " + chart, "m.bmp");
  EXPECT_NE(Shell("file -b m.bmp").find(" x 1, "), std::string::npos);
  Draw("-XbA -Xm " + chart, "m.txt");
  EXPECT_EQ(Shell("atobm -chars '-#' m.txt > m.xbm && identify m.xbm | cut -d' ' -f2,3"), "XBM " + size + "\n");

  // PostScript is 11 units a pixel, a metafile 12.
  for (const char* kind : {"-Xp", "-Xp0", "-Xp -YXf 0"}) {
    const std::string file = Draw(std::string(kind) + " " + chart, "w.ps");
    const auto points = PostScriptPoints(file);
    EXPECT_GT(points.size(), 20u) << kind;
    // A filled box reaches a quarter pen (2 units) past its last row and
    // column, as the device fills it.
    EXPECT_EQ(PointsOffThePage(points, 11 * width, 11 * height, 2), "") << kind;
  }
  for (const char* kind : {"-XM", "-XM0"}) {
    const std::string file = Draw(std::string(kind) + " " + chart, "w.wmf");
    const auto points = MetafilePoints(file);
    EXPECT_GT(points.size(), 20u) << kind;
    // Points and boxes reach half a pen (10 units) beyond what they mark.
    EXPECT_EQ(PointsOffThePage(points, 12 * width, 12 * height, 6), "") << kind;
  }
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartFormatTest, ::testing::ValuesIn(ChartKinds),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = std::to_string(info.index) + "_";
                           for (const char* c = info.param; *c != '\0'; c++)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
