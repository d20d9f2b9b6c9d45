// PostScript and metafile charts made by the built program, checked with the
// Debian tools that read them: Ghostscript renders every EPS and page and
// measures what they draw, epstool checks the EPS rules, libwmf's wmf2gd and
// wmf2svg render every metafile, and a walk of the metafile's records checks
// its structure. The EPS drawn with strokes is compared with the bitmap of the
// same chart, the landscape page with the EPS, and the wheel's circles and
// planets are found at the device coordinates that swetest's positions give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "device/graphic_state.h"
#include "graphics_file_fixture.h"

namespace {

// The charts every validator sees: fonts, strokes, fonts for signs only,
// monochrome, reversed, no page fill, the house wheel, a page that is not
// square, the information line, no labels or aspects, a turned wheel with
// large glyphs; then one of each other chart kind: the grids of one and two
// charts, the wheels of two and four charts, the horizon, polar horizon and
// orbit charts, the sectors, the month and year calendars, the biorhythm,
// the ray and ephemeris graphs and the dispositors.
const char* const Charts[] = {"",
                              "-YXf 0",
                              "-YXf 2",
                              "-Xm",
                              "-Xr",
                              "-Xj",
                              "-w",
                              "-Xw 600 400",
                              "-v0",
                              "-Xi -Xl",
                              "-X1 Sun -Xs 300",
                              "-g",
                              "-m -r0 one.kv two.kv -Xs 300 -YXg 12",
                              "-r0 one.kv two.kv",
                              "-r4 -i2 two.kv -i3 three.kv -i4 four.kv -YXf 0",
                              "-Z -Xj",
                              "-Z0",
                              "-S -Xs 300",
                              "-l",
                              "-K -YXf 0",
                              "-Ky",
                              "-rb one.kv two.kv",
                              "-7",
                              "-Ey",
                              "-j -YXf 0"};

// A binary PPM as rows of RGB triples.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  uint32_t At(int x, int y) const {
    const size_t i = 3 * (static_cast<size_t>(y) * width + x);
    return rgb[i] | (rgb[i + 1] << 8) | (rgb[i + 2] << 16);
  }
};

Picture ReadPpm(const std::string& bytes) {
  Picture p;
  std::istringstream in(bytes);
  std::string magic;
  in >> magic;
  if (magic != "P6") return p;
  // Comment lines may follow the magic number.
  int values[3];
  for (int& v : values) {
    in >> std::ws;
    while (in.peek() == '#') {
      std::string comment;
      std::getline(in, comment);
      in >> std::ws;
    }
    in >> v;
  }
  in.get();
  p.width = values[0];
  p.height = values[1];
  p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
  in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
  return p;
}

// 0x00BBGGRR of a digit of the colour ASCII picture.
uint32_t PaletteOfDigit(char digit) { return PaletteRgbTable[std::stoi(std::string(1, digit), nullptr, 16)]; }

// The bounding box that gs measures, from its HiResBoundingBox line.
bool MeasuredBox(const std::string& output, double box[4]) {
  const size_t at = output.find("%%HiResBoundingBox:");
  if (at == std::string::npos) return false;
  std::istringstream in(output.substr(at + 19));
  return static_cast<bool>(in >> box[0] >> box[1] >> box[2] >> box[3]);
}

bool DeclaredBox(const std::string& file, double box[4]) {
  const size_t at = file.find("%%BoundingBox:");
  if (at == std::string::npos) return false;
  std::istringstream in(file.substr(at + 14));
  return static_cast<bool>(in >> box[0] >> box[1] >> box[2] >> box[3]);
}

// The words of a metafile.
std::vector<unsigned> WordsOf(const std::string& bytes) {
  std::vector<unsigned> words;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    words.push_back(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
  return words;
}

struct Record {
  size_t at;
  uint32_t size;
  unsigned function;
};

// The records after the two headers, or none when a size is broken.
std::vector<Record> RecordsOf(const std::vector<unsigned>& w) {
  std::vector<Record> records;
  for (size_t p = 20; p + 2 < w.size();) {
    const Record r{p, w[p] | (w[p + 1] << 16), w[p + 2]};
    if (r.size < 3 || p + r.size > w.size()) return {};
    records.push_back(r);
    p += r.size;
  }
  return records;
}

// Everything a sound placeable metafile of this program must be; returns the
// first fault found, or an empty text.
std::string WalkMetafile(const std::string& bytes) {
  const std::vector<unsigned> w = WordsOf(bytes);
  if (bytes.size() % 2 != 0 || w.size() < 40) return "short file";
  if (w[0] != 0xCDD7 || w[1] != 0x9AC6) return "no placeable key";
  unsigned checksum = 0;
  for (int i = 0; i < 10; i++) checksum ^= w[i];
  if (w[10] != checksum) return "checksum";
  if (w[11] != 1 || w[12] != 9 || w[13] != 0x0300) return "metafile header";
  const uint32_t size = w[14] | (w[15] << 16);
  if (size != (bytes.size() - 22) / 2) return "size field";
  const std::vector<Record> records = RecordsOf(w);
  if (records.empty()) return "a record size is broken";
  const std::set<unsigned> known = {0x0626, 0x001E, 0x020B, 0x020C, 0x0102, 0x02FA, 0x02FC, 0x02FB, 0x012D,
                                    0x0209, 0x012E, 0x0418, 0x041B, 0x0325, 0x0A32, 0x0127, 0x0000};
  uint32_t largest = 0;
  unsigned created = 0;
  int selected[3] = {-1, -1, -1};  // pen, brush, font
  int64_t textColor = -1, align = -1;
  for (const Record& r : records) {
    const unsigned* p = &w[r.at + 3];
    largest = std::max(largest, r.size);
    if (!known.count(r.function)) return "unknown function " + std::to_string(r.function);
    if (r.function == 0x02FA || r.function == 0x02FC || r.function == 0x02FB) created++;
    if (r.function == 0x0325 && r.size != 4 + 2 * p[0]) return "POLYLINE size";
    if ((r.function == 0x0418 || r.function == 0x041B) && r.size != 7) return "box size";
    if (r.function == 0x0A32 && r.size != 8) return "EXTTEXTOUT size";
    if (r.function == 0x012D) {
      if (r.size != 4 || p[0] >= w[16]) return "SELECTOBJECT of no object";
      const int kind = p[0] < 64 ? 0 : (p[0] < 81 ? 1 : 2);
      if (selected[kind] == static_cast<int>(p[0])) return "SELECTOBJECT without a change";
      selected[kind] = static_cast<int>(p[0]);
    }
    if (r.function == 0x0209) {
      const int64_t color = p[0] | (p[1] << 16);
      if (color == textColor) return "SETTEXTCOLOR without a change";
      textColor = color;
    }
    if (r.function == 0x012E) {
      if (p[0] == align) return "SETTEXTALIGN without a change";
      align = p[0];
    }
  }
  if (w[16] != created || (created != 81 && created != 85)) return "object count";
  if ((w[17] | (w[18] << 16)) != largest) return "largest record field";
  const size_t n = records.size();
  if (n < 2 || records[n - 1].function != 0 || records[n - 1].size != 3) return "no end record";
  if (records[n - 2].function != 0x0127 || records[n - 2].size != 4 || w[records[n - 2].at + 3] != 0xFFFF)
    return "no RESTOREDC -1 before the end";
  if (records[n - 1].at + 3 != w.size()) return "words after the end record";
  return "";
}

class VectorFileTest : public GraphicsFileTest {
 protected:
  // Renders a PostScript file with gs at the resolution; the options go
  // before the file.
  Picture Render(const std::string& file, int dpi, const std::string& options = "", int* status = nullptr) {
    Shell("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r" + std::to_string(dpi) + " -sOutputFile=out.ppm " +
              options + " -f " + file + " >/dev/null 2>&1",
          status);
    const Picture p = ReadPpm(ReadFile(folder_ / "out.ppm"));
    fs::remove(folder_ / "out.ppm");
    return p;
  }
  // gs draws the file and measures its ink within the declared box.
  void ExpectRenderedWithinItsBox(const std::string& name, const std::string& what) {
    int status = -1;
    Render(name, 72, "-dEPSCrop", &status);
    EXPECT_EQ(status, 0) << what;
    double measured[4], declared[4];
    ASSERT_TRUE(MeasuredBox(Shell("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + name + " 2>&1"), measured)) << what;
    ASSERT_TRUE(DeclaredBox(ReadFile(folder_ / name), declared)) << what;
    // Half a line width of slack.
    EXPECT_GE(measured[0], declared[0] - 1) << what;
    EXPECT_GE(measured[1], declared[1] - 1) << what;
    EXPECT_LE(measured[2], declared[2] + 1) << what;
    EXPECT_LE(measured[3], declared[3] + 1) << what;
  }
};

TEST_F(VectorFileTest, EveryEpsRendersWithinItsBoxAndIsWellBehaved) {
  for (const char* chart : Charts) {
    Draw(std::string("-Xp ") + chart, "w.eps");
    ExpectRenderedWithinItsBox("w.eps", chart);
    int status = -1;
    const std::string report = Shell("epstool --test-eps w.eps 2>&1", &status);
    EXPECT_EQ(status, 0) << chart;
    EXPECT_NE(report.find("PASS: File appears to be well behaved EPS."), std::string::npos) << chart;
    // The two warnings that the prolog brings are expected: setmatrix (in the
    // ellipse) and the long line of the "center" procedure.
    for (const std::string& line : Rows(report)) {
      if (line.find("WARNING") != std::string::npos) {
        EXPECT_NE(line.find("setmatrix"), std::string::npos) << chart << ": " << line;
      }
      if (line.find("must be") != std::string::npos) {
        EXPECT_EQ(line, "Lines in DSC documents must be shorter than 255 characters.") << chart;
      }
    }
  }
}

TEST_F(VectorFileTest, EveryPageRendersWithinItsBox) {
  for (const char* chart : Charts) {
    Draw(std::string("-Xp0 ") + chart, "w.ps");
    ExpectRenderedWithinItsBox("w.ps", chart);
  }
  // A4 paper, portrait.
  const std::string file = Draw("-Xp0 -YXp0 8.27 11.69 -YXp 1 -Xw 400 600", "a4.ps");
  EXPECT_NE(file.find("\n%%BoundingBox: 9 9 586 833\n"), std::string::npos);
  ExpectRenderedWithinItsBox("a4.ps", "A4");
}

// The prolog defines its procedures with level-1 operators when the
// interpreter has no level-2 ones; both draw the same picture.
TEST_F(VectorFileTest, LevelOneDefinitionsDrawTheSamePicture) {
  for (const std::string chart : {"-Xp", "-Xp -YXf 0", "-Xp0"}) {
    Draw(chart, "w.ps");
    const Picture level2 = Render("w.ps", 144, chart == "-Xp0" ? "" : "-dEPSCrop");
    const Picture level1 = Render("w.ps", 144, std::string(chart == "-Xp0" ? "" : "-dEPSCrop") +
                                                   " -c \"/languagelevel 1 def\"");
    ASSERT_GT(level2.width, 0) << chart;
    EXPECT_EQ(level1.width, level2.width) << chart;
    EXPECT_TRUE(level1.rgb == level2.rgb) << chart;
  }
}

// An EPS drawn with strokes, rendered at 72 dpi, holds the bitmap's picture:
// each ink pixel of one has ink near it in the other. The vector page rounds
// its centre and radii in units of 1/11 pixel, so its lines lie up to 1.4
// pixels from the bitmap's: all ink matches within 2 pixels, nearly all within
// one.
TEST_F(VectorFileTest, EpsWithStrokesDrawsTheBitmapsPicture) {
  for (const std::string extra : {"-Xm", ""}) {
    const std::vector<std::string> bitmap = Rows(Draw("-XbA " + extra, "w.txt"));
    Draw("-Xp -YXf 0 " + extra, "w.eps");
    const Picture eps = Render("w.eps", 72, "-dEPSCrop");
    ASSERT_EQ(eps.width, 640);
    ASSERT_EQ(eps.height, 480);
    ASSERT_EQ(bitmap.size(), 480u);
    const bool mono = !extra.empty();
    auto bitmapInk = [&](int x, int y) { return mono ? bitmap[y][x] == '-' : bitmap[y][x] != '0'; };
    auto near = [&](int x, int y, int r, auto&& test) {
      for (int v = std::max(0, y - r); v <= std::min(479, y + r); v++)
        for (int u = std::max(0, x - r); u <= std::min(639, x + r); u++)
          if (test(u, v)) return true;
      return false;
    };
    int bitmapPixels = 0, epsPixels = 0, far1[2] = {0, 0}, far2[2] = {0, 0}, colourFar = 0;
    for (int y = 0; y < 480; y++) {
      for (int x = 0; x < 640; x++) {
        if (bitmapInk(x, y)) {
          bitmapPixels++;
          auto epsInk = [&](int u, int v) { return eps.At(u, v) != 0; };
          far1[0] += !near(x, y, 1, epsInk);
          far2[0] += !near(x, y, 2, epsInk);
          const uint32_t color = mono ? 0xFFFFFF : PaletteOfDigit(bitmap[y][x]);
          colourFar += !near(x, y, 2, [&](int u, int v) { return eps.At(u, v) == color; });
        }
        if (eps.At(x, y) != 0) {
          epsPixels++;
          far1[1] += !near(x, y, 1, bitmapInk);
          far2[1] += !near(x, y, 2, bitmapInk);
        }
      }
    }
    ASSERT_GT(bitmapPixels, 20000) << extra;
    EXPECT_EQ(far2[0], 0) << extra;
    EXPECT_EQ(far2[1], 0) << extra;
    EXPECT_LE(far1[0], bitmapPixels / 50) << extra;
    EXPECT_LE(far1[1], epsPixels / 50) << extra;
    // Colours agree too, but where lines of two colours cross each output
    // may draw another on top.
    EXPECT_LE(colourFar, bitmapPixels / 200) << extra;
  }
}

// The landscape page of the default paper holds the EPS's picture turned a
// quarter to the left and centred: EPS pixel (x, y) lands on page column
// 545 - y, row 76 + x ((612 + 480) / 2 = 546 and (792 - 640) / 2 = 76). Thin
// lines fall on the pixels a little differently once turned: each coloured
// pixel of one has its colour within a pixel in the other.
TEST_F(VectorFileTest, LandscapePageHoldsTheEpsTurnedAndCentred) {
  Draw("-Xp -YXf 0", "w.eps");
  Draw("-Xp0 -YXf 0", "w.ps");
  const Picture eps = Render("w.eps", 72, "-dEPSCrop");
  const Picture page = Render("w.ps", 72, "-sPAPERSIZE=letter");
  ASSERT_EQ(eps.width, 640);
  ASSERT_EQ(eps.height, 480);
  ASSERT_EQ(page.width, 612);
  ASSERT_EQ(page.height, 792);
  auto onPage = [&](int x, int y) { return page.At(545 - y, 76 + x); };
  auto near = [](int x, int y, auto&& test) {
    for (int v = std::max(0, y - 1); v <= std::min(479, y + 1); v++)
      for (int u = std::max(0, x - 1); u <= std::min(639, x + 1); u++)
        if (test(u, v)) return true;
    return false;
  };
  int inked = 0, missing = 0;
  for (int y = 0; y < 480; y++) {
    for (int x = 0; x < 640; x++) {
      if (const uint32_t color = eps.At(x, y); color != 0) {
        inked++;
        missing += !near(x, y, [&](int u, int v) { return onPage(u, v) == color; });
      }
      if (const uint32_t color = onPage(x, y); color != 0) {
        inked++;
        missing += !near(x, y, [&](int u, int v) { return eps.At(u, v) == color; });
      }
    }
  }
  EXPECT_GT(inked, 40000);
  EXPECT_LE(missing, inked / 1000);
  // Around the picture the paper is left white.
  for (int row = 0; row < 792; row += 3) {
    for (int column = 0; column < 612; column += 3) {
      const bool inside = column >= 64 && column <= 547 && row >= 74 && row <= 717;
      if (!inside) {
        EXPECT_EQ(page.At(column, row), 0xFFFFFFu) << column << "," << row;
      }
    }
  }
}

TEST_F(VectorFileTest, EveryMetafileRendersAndIsSound) {
  for (const std::string chart : Charts) {
    const std::string file = Draw("-XM " + chart, "w.wmf");
    EXPECT_EQ(Shell("file -b w.wmf"), "Windows metafile\n") << chart;
    EXPECT_EQ(WalkMetafile(file), "") << chart;
    int status = -1;
    const std::string gd = Shell("wmf2gd -t png -o w.png w.wmf 2>&1 >/dev/null", &status);
    EXPECT_EQ(status, 0) << chart << gd;
    EXPECT_EQ(gd.find("ERROR"), std::string::npos) << chart << gd;
    EXPECT_EQ(Shell("identify w.png | cut -d' ' -f2"), "PNG\n") << chart;
    const std::string svg = Shell("wmf2svg -o w.svg w.wmf 2>&1", &status);
    EXPECT_EQ(status, 0) << chart << svg;
    EXPECT_NE(ReadFile(folder_ / "w.svg").find("<svg"), std::string::npos) << chart;
  }
  // -XM0 toggles the fonts: no font objects.
  const std::string fontless = Draw("-XM0", "w.wmf");
  EXPECT_EQ(WalkMetafile(fontless), "");
  EXPECT_EQ(WordsOf(fontless)[16], 81u);
  EXPECT_EQ(WordsOf(Draw("-XM", "w.wmf"))[16], 85u);
}

// The default wheel: the page is 640 by 480 pixels, the wheel's area 480 wide.
// In PostScript units (11) its centre is 5280 / 2 - 1 = 2639 and the circles
// at 0.95, 0.8, 0.75 and 0.65 have radii 2507, 2111, 1979 and 1715; in
// metafile units (12) the centre is 2879 and the radii 2735, 2303, 2159 and
// 1871. The planets' points lie at half the radius base plus 1.4 units.
TEST_F(VectorFileTest, WheelCirclesAndPlanetsAtTheirDeviceCoordinates) {
  const char* const planets[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
                                 "Neptune", "Pluto"};
  const std::vector<std::string> eps = Rows(Draw("-Xp", "w.eps"));
  for (const int r : {2507, 2111, 1979, 1715}) {
    const std::string circle = std::to_string(r) + " " + std::to_string(r) + " 2639 2639 el";
    EXPECT_NE(std::find(eps.begin(), eps.end(), circle), eps.end()) << circle;
  }
  std::vector<std::pair<int, int>> dots;
  for (const std::string& line : eps) {
    int x = 0, y = 0;
    char end[3] = "";
    if (std::sscanf(line.c_str(), "%d %d %2s", &x, &y, end) == 3 && std::string(end) == "d" &&
        line.size() == line.find(" d") + 2)
      dots.push_back({x, y});
  }
  for (const char* planet : planets) {
    const double a = WheelAngle(Positions().at(planet)) * RadiansPerDegree;
    const int x = 2639 + static_cast<int>(2640.4 * 0.5 * std::cos(a));
    const int y = 2639 + static_cast<int>(2640.4 * 0.5 * std::sin(a));
    EXPECT_TRUE(std::any_of(dots.begin(), dots.end(),
                            [&](auto d) { return std::abs(d.first - x) <= 1 && std::abs(d.second - y) <= 1; }))
        << planet << " near " << x << "," << y;
  }

  const std::vector<unsigned> w = WordsOf(Draw("-XM", "w.wmf"));
  std::vector<std::vector<int>> ellipses;
  for (const Record& r : RecordsOf(w)) {
    if (r.function != 0x0418) continue;
    std::vector<int> box;
    for (int k = 3; k < 7; k++) box.push_back(static_cast<int16_t>(w[r.at + k]));
    ellipses.push_back(box);
  }
  // Hollow circles: lower and right edges 1 + 10 / 3 beyond the box, upper
  // and left 10 / 3 inside it.
  for (const int r : {2735, 2303, 2159, 1871}) {
    const std::vector<int> box = {2879 + r + 4, 2879 + r + 4, 2879 - r + 3, 2879 - r + 3};
    EXPECT_NE(std::find(ellipses.begin(), ellipses.end(), box), ellipses.end()) << r;
  }
  for (const char* planet : planets) {
    const double a = WheelAngle(Positions().at(planet)) * RadiansPerDegree;
    const int x = 2879 + static_cast<int>(2880.4 * 0.5 * std::cos(a));
    const int y = 2879 + static_cast<int>(2880.4 * 0.5 * std::sin(a));
    // A point: an ellipse of half the line width around it.
    EXPECT_TRUE(std::any_of(ellipses.begin(), ellipses.end(), [&](const std::vector<int>& b) {
      return b[0] - b[2] == 10 && b[1] - b[3] == 10 && std::abs(b[1] - 5 - x) <= 1 && std::abs(b[0] - 5 - y) <= 1;
    })) << planet;
  }
}

}  // namespace
