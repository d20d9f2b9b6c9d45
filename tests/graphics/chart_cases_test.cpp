// Cases of the graphic charts, each the command a user gives and what its
// file must then show, read back from the file: on the colour ASCII picture,
// the house numbers of the wheels in their own houses by their colours and
// the sectors that swetest's cusps give; in the texts of PostScript drawn
// with fonts, the info column of the two-chart and multi-wheels, which
// describes one chart throughout; in pictures, PostScript and metafiles, the
// -I decoration of the page's corners; the labels of the sky map whole on
// the page and on their figures of the IAU boundaries.
//
// Every run uses an empty ephemeris folder, so that the program and swetest
// both use the library's built-in theory whatever the machine holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "chart_pictures.h"
#include "graphics_file_fixture.h"
#include "map_sources.h"

namespace {

class ChartCaseTest;
using Check = std::function<void(ChartCaseTest&, const std::string& file)>;

struct ChartCase {
  const char* name;
  const char* arguments;  // the command line, without the -Xo of the file
  const char* file;
  Check check;
};

void PrintTo(const ChartCase& c, std::ostream* out) { *out << c.arguments; }

class ChartCaseTest : public GraphicsFileTest, public ::testing::WithParamInterface<ChartCase> {
 public:
  using GraphicsFileTest::Positions;
  using GraphicsFileTest::Run;
};

// ---------------------------------------------------------------- house numbers

// Where a wheel puts its cusps (the cusps of the chart of ChartArguments,
// chart 1 of the two-chart wheels): the zodiac with the Ascendant at the
// left, running counter-clockwise; under -J 0 Aries at wheel angle 240,
// running clockwise; the house wheel's equal houses from the Ascendant at
// the left, and under -J from 240 plus the Ascendant, clockwise.
enum class Layout { Zodiac, Vedic, Houses, VedicHouses };

// The frame rings of a wheel: its inner circle, house numbers and the inner
// edge of the degree ring.
struct Frame {
  double inner, numbers, degrees;
};
constexpr Frame SingleWheel = {0.65, 0.7, 0.75};
constexpr Frame BiWheel = {0.7, 0.74, 0.78};
constexpr Frame MultiWheel = {0.745, 0.78, 0.815};

// The default colour of house i's number: its element's (fire, earth, air,
// water).
char HouseColor(int house) { return "9bac"[(house - 1) % 4]; }

double AngleOfPixel(double x, double y) { return Normalize(std::atan2(y - 239.0, x - 239.0) / RadiansPerDegree); }

// The wheel angle of house i's cusp.
double CuspAngle(ChartCaseTest& test, Layout layout, int house) {
  const double ascendant = test.Positions().at("house 1");
  const double cusp = test.Positions().at("house " + std::to_string(house));
  switch (layout) {
    case Layout::Zodiac: return Normalize(180.0 - cusp + ascendant);
    case Layout::Vedic: return Normalize(240.0 + cusp);
    case Layout::Houses: return Normalize(180.0 - 30.0 * (house - 1));
    case Layout::VedicHouses: return Normalize(240.0 + ascendant + 30.0 * (house - 1));
  }
  return 0.0;
}
// The way the houses run: 1 clockwise, -1 counter-clockwise.
int Turn(Layout layout) { return layout == Layout::Vedic || layout == Layout::VedicHouses ? 1 : -1; }

// True when a wheel angle lies in house i: from its cusp, the way the houses
// run, short of the next cusp.
bool InHouse(ChartCaseTest& test, Layout layout, int house, double angle) {
  const double from = CuspAngle(test, layout, house);
  const double to = CuspAngle(test, layout, house % 12 + 1);
  const int turn = Turn(layout);
  return Normalize(turn * (angle - from)) < Normalize(turn * (to - from));
}

// The number of every house lies in that house: the pieces of ink of the
// element colours between the inner circle and the degree ring are the
// numbers, each inside a house of its colour, and each house holds one of
// its own colour. The cusp lines are where the layout puts them.
Check HouseNumbersInTheirHouses(Layout layout, Frame frame) {
  return [layout, frame](ChartCaseTest& test, const std::string& file) {
    const Raster picture = Rows(file);
    ASSERT_EQ(picture.size(), 480u);
    const double base = 240.4;  // the outer form's radius base
    const double innerRadius = frame.inner * base + 3.0, outerRadius = frame.degrees * base - 3.0;
    for (int house = 1; house <= 12; house++) {
      const double a = CuspAngle(test, layout, house) * RadiansPerDegree;
      const double r = (frame.inner + frame.numbers) / 2.0 * base;
      const int x = static_cast<int>(239 + r * std::cos(a)), y = static_cast<int>(239 + r * std::sin(a));
      EXPECT_TRUE(ColorNear(picture, x, y, 1, 'f')) << "cusp line " << house;
    }
    std::vector<Pixel> ring;
    for (int y = 0; y < 480; y++) {
      for (int x = 0; x < 480; x++) {
        const double r = std::hypot(x - 239.0, y - 239.0);
        if (r >= innerRadius && r <= outerRadius) ring.push_back({x, y, picture[y][x]});
      }
    }
    std::vector<bool> numbered(13, false);
    for (const char color : std::string("9bac")) {
      for (const Blob& blob : Blobs(ring, color, 3)) {
        const double angle = AngleOfPixel(blob.CentreX(), blob.CentreY());
        bool inOwnColor = false;
        for (int house = 1; house <= 12; house++) {
          if (HouseColor(house) != color || !InHouse(test, layout, house, angle)) continue;
          inOwnColor = true;
          numbered[house] = true;
        }
        EXPECT_TRUE(inOwnColor) << "a number of colour " << color << " at wheel angle " << angle;
      }
    }
    for (int house = 1; house <= 12; house++) EXPECT_TRUE(numbered[house]) << "no number in house " << house;
  };
}

// ---------------------------------------------------------------- info column

// The texts of a PostScript file drawn with fonts, in the order drawn, each
// with the centre of its cells.
struct PlacedText {
  int64_t x, y;
  std::string text;
};
std::vector<PlacedText> PostScriptPlacedTexts(const std::string& file) {
  static const std::regex text(R"(^(-?\d+) (-?\d+)\((.*)\)center$)");
  std::vector<PlacedText> texts;
  std::smatch m;
  for (const std::string& line : Rows(file))
    if (std::regex_match(line, m, text)) texts.push_back({std::stoll(m[1]), std::stoll(m[2]), m[3]});
  return texts;
}

// The text drawn after the first text that begins with the start.
std::string TextAfter(const std::vector<PlacedText>& texts, const std::string& start) {
  for (size_t i = 0; i + 1 < texts.size(); i++)
    if (texts[i].text.rfind(start, 0) == 0) return texts[i + 1].text;
  return "(no " + start + ")";
}

// The info column describes one chart throughout: its date, its Julian day
// (python's datetime from the universal time), its Sun and its Ascendant as
// swetest gives them (degrees and minutes, cut).
Check InfoColumnOfOneChart(const char* date, const char* julianDay, const char* sun, const char* ascendant) {
  return [=](ChartCaseTest&, const std::string& file) {
    const std::vector<PlacedText> texts = PostScriptPlacedTexts(file);
    EXPECT_EQ(TextAfter(texts, "Kestavon 6.10"), date);
    EXPECT_EQ(TextAfter(texts, "Tropical"), std::string("Julian Day: ") + julianDay);
    EXPECT_EQ(TextAfter(texts, "Sun : "), sun);
    EXPECT_EQ(TextAfter(texts, " 1st house: "), ascendant);
  };
}

// ---------------------------------------------------------------- -I corners

// The corner of the chart area (0 top left, 1 top right, 2 lower left, 3
// lower right) whose quarter-side box holds a point, or -1.
int CornerOf(double x, double y, double width, double height) {
  const bool left = x <= width / 4.0, right = x >= width - 1.0 - width / 4.0;
  const bool top = y <= height / 4.0, bottom = y >= height - 1.0 - height / 4.0;
  if (x < 0.0 || y < 0.0 || x > width || y > height || !(left || right) || !(top || bottom)) return -1;
  return (bottom ? 2 : 0) + (right ? 1 : 0);
}

// The -I decoration lies only in the corners of the chart area (the page
// less the info column; the device units of the format): what the file
// holds beyond the file of the same command without -I, pixels of the
// picture or points of the drawing, lies within a quarter of each side from
// a corner, and each corner has some.
Check CornerDecoration(const char* without, double width, double height) {
  return [=](ChartCaseTest& test, const std::string& file) {
    const std::string plain = test.Run(without, "plain");
    std::vector<std::pair<double, double>> added;
    if (file.rfind("%!PS", 0) == 0 || file.rfind("\xd7\xcd\xc6\x9a", 0) == 0) {
      const bool postScript = file[0] == '%';
      EXPECT_TRUE(postScript || file.substr(file.size() - 6) == std::string("\3\0\0\0\0\0", 6))
          << "the metafile ends with its end record";
      const auto points = postScript ? PostScriptPoints(file) : MetafilePoints(file);
      const auto before = postScript ? PostScriptPoints(plain) : MetafilePoints(plain);
      const std::set<std::pair<int64_t, int64_t>> old(before.begin(), before.end());
      for (const auto& p : points)
        if (!old.count(p)) added.push_back({static_cast<double>(p.first), static_cast<double>(p.second)});
    } else {
      const Raster picture = Rows(file);
      for (const Pixel& p : Added(picture, Rows(plain))) added.push_back({p.x, p.y});
    }
    int corners[4] = {};
    int strays = 0;
    for (const auto& [x, y] : added) {
      const int corner = CornerOf(x, y, width, height);
      if (corner < 0)
        strays++;
      else
        corners[corner]++;
    }
    EXPECT_EQ(strays, 0) << added.size() << " added";
    for (int corner = 0; corner < 4; corner++) EXPECT_GT(corners[corner], 0) << "corner " << corner;
  };
}

// ---------------------------------------------------------------- sky labels

// Whether a sky point lies on a figure of the IAU boundaries: inside it by
// the crossing rule or within 1.5 degrees of its outline, also a turn of the
// sky either way.
bool OnFigure(double ra, double dec, const map_sources::SkyFigure& figure) {
  for (map_sources::Ring ring : figure.rings) {
    for (size_t i = 1; i < ring.size(); i++)
      ring[i].lon += 360.0 * std::round((ring[i - 1].lon - ring[i].lon) / 360.0);
    for (const double shift : {-360.0, 0.0, 360.0}) {
      const double x = ra + shift;
      bool in = false;
      for (size_t i = 0; i + 1 < ring.size(); i++) {
        const map_sources::LonLat a = ring[i], b = ring[i + 1];
        if ((a.lat > dec) != (b.lat > dec) && x < a.lon + (dec - a.lat) * (b.lon - a.lon) / (b.lat - a.lat)) in = !in;
        const double dx = b.lon - a.lon, dy = b.lat - a.lat;
        const double along = ((x - a.lon) * dx + (dec - a.lat) * dy) / std::max(1e-12, dx * dx + dy * dy);
        const double t = std::max(0.0, std::min(1.0, along));
        if (std::hypot(x - a.lon - t * dx, dec - a.lat - t * dy) <= 1.5) return true;
      }
      if (in) return true;
    }
  }
  return false;
}

// The constellation labels of a sky map in PostScript (11 device units a
// pixel) lie whole on the page of the given pixels: the cells of 6 by 10
// pixels a letter round the centre of each. The flat maps show all 88; at
// rotation 0 the rectangular map (of 360 by 180 grid degrees at the glyph
// scale given) shows each on its own figure of the IAU boundaries (grid
// column 360 - right ascension, row 90 - declination).
Check SkyLabelsWholeOnThePage(int width, int height, bool all, int figureScale) {
  return [=](ChartCaseTest&, const std::string& file) {
    const std::string sources = KESTAVON_MAP_SOURCES;
    const auto figures =
        map_sources::ReadConstellations(sources + "/constellations.bounds.json", sources + "/constellations.json");
    const int64_t unit = 11;
    const std::vector<PlacedText> labels = PostScriptPlacedTexts(file);
    if (all)
      EXPECT_EQ(labels.size(), 88u);
    else
      EXPECT_GT(labels.size(), 20u);
    for (const PlacedText& label : labels) {
      const int64_t half = 3 * static_cast<int64_t>(label.text.size()) * unit;
      EXPECT_GE(label.x - half, 0) << label.text;
      EXPECT_LE(label.x + half - 1, width * unit - 1) << label.text;
      EXPECT_GE(label.y - 5 * unit, 0) << label.text;
      EXPECT_LE(label.y + 5 * unit - 1, height * unit - 1) << label.text;
      if (figureScale == 0) continue;
      const auto figure = figures.find(label.text == "Aqu" ? "Aqr" : label.text);
      ASSERT_NE(figure, figures.end()) << label.text;
      const double column = static_cast<double>(label.x) / (unit * figureScale);
      const double row = static_cast<double>(label.y) / (unit * figureScale);
      EXPECT_TRUE(OnFigure(360.0 - column, 90.0 - row, figure->second))
          << label.text << " at column " << column << ", row " << row;
    }
  };
}

// The places (x, y) of a metafile's text records, one a character.
std::vector<std::pair<int64_t, int64_t>> MetafileTextPlaces(const std::string& bytes) {
  auto word = [&](size_t i) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  const size_t words = bytes.size() / 2;
  std::vector<std::pair<int64_t, int64_t>> places;
  for (size_t p = 20; p + 2 < words;) {
    const size_t size = word(p) | (word(p + 1) << 16);
    if (size < 3 || p + size > words) break;
    if (word(p + 2) == 0x0A32)
      places.push_back({static_cast<int16_t>(word(p + 4)), static_cast<int16_t>(word(p + 3))});
    p += size;
  }
  return places;
}

// The same of a sky map in a metafile (12 device units a pixel): every
// character's cell of 6 pixels lies on the page.
Check SkyLabelCharactersOnThePage(int scale) {
  return [=](ChartCaseTest&, const std::string& file) {
    const int64_t unit = 12, width = 360 * scale * unit;
    const auto places = MetafileTextPlaces(file);
    EXPECT_EQ(places.size(), 3u * 88u);
    for (const auto& [x, y] : places) {
      EXPECT_GE(x, 0);
      EXPECT_LE(x + 6 * unit - 1, width - 1);
    }
  };
}

// ---------------------------------------------------------------- the cases

const ChartCase Cases[] = {
    {"ZodiacWheelNumbers", "-qa 6 15 1990 10:05 6 100W 40N -X -XbA", "p.txt",
     HouseNumbersInTheirHouses(Layout::Zodiac, SingleWheel)},
    {"VedicWheelNumbers", "-qa 6 15 1990 10:05 6 100W 40N -J -X -XbA", "p.txt",
     HouseNumbersInTheirHouses(Layout::Vedic, SingleWheel)},
    {"HouseWheelNumbers", "-qa 6 15 1990 10:05 6 100W 40N -w -X -XbA", "p.txt",
     HouseNumbersInTheirHouses(Layout::Houses, SingleWheel)},
    {"VedicHouseWheelNumbers", "-qa 6 15 1990 10:05 6 100W 40N -w -J -X -XbA", "p.txt",
     HouseNumbersInTheirHouses(Layout::VedicHouses, SingleWheel)},
    {"BiWheelNumbers", "-r0 one.kv two.kv -X -XbA", "p.txt", HouseNumbersInTheirHouses(Layout::Zodiac, BiWheel)},
    {"VedicBiWheelNumbers", "-r0 one.kv two.kv -J -X -XbA", "p.txt",
     HouseNumbersInTheirHouses(Layout::Vedic, BiWheel)},
    {"VedicTriWheelNumbers", "-qa 6 15 1990 10:05 6 100W 40N -r3 -i2 two.kv -i3 three.kv -J -X -XbA", "p.txt",
     HouseNumbersInTheirHouses(Layout::Vedic, MultiWheel)},
    // Chart 1 (one.kv, 1990-06-15 16:05 UT) in the comparison and the
    // multi-wheels, the transiting chart (two.kv, 2000-01-01 12:00 UT, 0E
    // 51N) under -rt.
    {"BiWheelColumn", "-r0 one.kv two.kv -X -Xp", "p.eps",
     InfoColumnOfOneChart("Fri June 15, 1990", "2448058.17014", "24Gem17", "24Leo12")},
    {"TriWheelColumn", "-qa 6 15 1990 10:05 6 100W 40N -r3 -i2 two.kv -i3 three.kv -X -Xp", "p.eps",
     InfoColumnOfOneChart("Fri June 15, 1990", "2448058.17014", "24Gem17", "24Leo12")},
    {"QuadWheelColumn", "-qa 6 15 1990 10:05 6 100W 40N -r4 -i2 two.kv -i3 three.kv -i4 four.kv -X -Xp", "p.eps",
     InfoColumnOfOneChart("Fri June 15, 1990", "2448058.17014", "24Gem17", "24Leo12")},
    {"TransitWheelColumn", "-rt one.kv two.kv -X -Xp", "p.eps",
     InfoColumnOfOneChart("Sat January 1, 2000", "2451545.00000", "10Cap22", "23Ari49")},
    // The -I decoration for text widths 20 to 200, in the corners of the
    // 480-pixel chart area of each format; the whole page without the column.
    {"CornersAtWidth20", "-qa 6 15 1990 10:05 6 100W 40N -X -XbA -I 20", "p.txt",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -XbA", 480, 480)},
    {"CornersAtWidth21", "-qa 6 15 1990 10:05 6 100W 40N -X -XbA -I 21", "p.txt",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -XbA", 480, 480)},
    {"CornersAtWidth41", "-qa 6 15 1990 10:05 6 100W 40N -X -XbA -I 41", "p.txt",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -XbA", 480, 480)},
    {"CornersAtWidth79", "-qa 6 15 1990 10:05 6 100W 40N -X -XbA -I 79", "p.txt",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -XbA", 480, 480)},
    {"CornersAtWidth80", "-qa 6 15 1990 10:05 6 100W 40N -X -XbA -I", "p.txt",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -XbA", 480, 480)},
    {"CornersAtWidth81", "-qa 6 15 1990 10:05 6 100W 40N -X -XbA -I 81", "p.txt",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -XbA", 480, 480)},
    {"CornersAtWidth199", "-qa 6 15 1990 10:05 6 100W 40N -X -XbA -I 199", "p.txt",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -XbA", 480, 480)},
    {"CornersAtWidth200", "-qa 6 15 1990 10:05 6 100W 40N -X -XbA -I 200", "p.txt",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -XbA", 480, 480)},
    {"CornersOfTheWholePage", "-qa 6 15 1990 10:05 6 100W 40N -X -XbA -Xt -I 21", "p.txt",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -XbA -Xt", 480, 480)},
    {"CornersOfTheSectorChart", "-qa 6 15 1990 10:05 6 100W 40N -l -X -XbA -I 21", "p.txt",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -l -X -XbA", 480, 480)},
    {"CornersInPostScript", "-qa 6 15 1990 10:05 6 100W 40N -X -Xp -I 21", "p.eps",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -Xp", 480 * 11, 480 * 11)},
    {"CornersInAMetafile", "-qa 6 15 1990 10:05 6 100W 40N -X -XM -I 21", "p.wmf",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -XM", 480 * 12, 480 * 12)},
    {"CornersAtWidth81InAMetafile", "-qa 6 15 1990 10:05 6 100W 40N -X -XM -I 81", "p.wmf",
     CornerDecoration("-qa 6 15 1990 10:05 6 100W 40N -X -XM", 480 * 12, 480 * 12)},
    // The sky map of 2024-06-21 12:00 UT at 0W 51N: every label whole on the
    // page, at the glyph scales of -Xs 100 to 400, on the rectangular map at
    // rotation 0 on its figure, in PostScript and in a metafile.
    {"SkyLabels", "-qa 6 21 2024 12:00 0 0W 51N -XF -XW -X -Xp", "p.eps", SkyLabelsWholeOnThePage(720, 360, true, 2)},
    {"SkyLabelsAtScale1", "-qa 6 21 2024 12:00 0 0W 51N -XF -XW -X -Xp -Xs 100", "p.eps",
     SkyLabelsWholeOnThePage(360, 180, true, 1)},
    {"SkyLabelsAtScale4", "-qa 6 21 2024 12:00 0 0W 51N -XF -XW -X -Xp -Xs 400", "p.eps",
     SkyLabelsWholeOnThePage(1440, 720, true, 4)},
    {"SkyLabelsOfTheEllipticalMap", "-qa 6 21 2024 12:00 0 0W 51N -XF -XW0 -X -Xp", "p.eps",
     SkyLabelsWholeOnThePage(720, 360, true, 0)},
    {"SkyLabelsTurned", "-qa 6 21 2024 12:00 0 0W 51N -XF -XW 100 -X -Xp", "p.eps",
     SkyLabelsWholeOnThePage(720, 360, true, 0)},
    // The globe and the polar map: labels at the rim, as Cetus on the globe
    // turned by 60 degrees and Ophiuchus on the polar map.
    {"SkyLabelsOfTheGlobe", "-qa 6 21 2024 12:00 0 0W 51N -XF -XG 60 -X -Xp", "p.eps",
     SkyLabelsWholeOnThePage(480, 480, false, 0)},
    {"SkyLabelsOfThePolarMap", "-qa 6 21 2024 12:00 0 0W 51N -XF -XP -X -Xp", "p.eps",
     SkyLabelsWholeOnThePage(480, 480, false, 0)},
    {"SkyLabelsInAMetafile", "-qa 6 21 2024 12:00 0 0W 51N -XF -XW -X -XM", "p.wmf",
     SkyLabelCharactersOnThePage(2)},
};

TEST_P(ChartCaseTest, FileShowsTheSoundResult) {
  const ChartCase& c = GetParam();
  const std::string file = Run(c.arguments, c.file);
  ASSERT_FALSE(file.empty()) << c.arguments;
  c.check(*this, file);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartCaseTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

}  // namespace
