// Map files made by the built program, read back by the standard Debian
// viewers and measured on their ASCII pictures against independent sources:
// the coastlines of Natural Earth and GSHHG and the IAU constellation
// boundaries (read from the committed source files, not from the tables),
// and the positions and sidereal time of swetest for the angle lines.
//
// Every run uses an empty ephemeris folder, so that the program and swetest
// both use the library's built-in theory whatever the machine holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "device/graphic_state.h"
#include "map_runs.h"
#include "map_sources.h"

using map_sources::LonLat;
using map_sources::Ring;

namespace {

const std::string Sources = KESTAVON_MAP_SOURCES;

// The colours of the default tables: the regions by their digit, the lakes,
// the constellation lines and labels, and the four angle lines.
constexpr char Africa = '9', Australasia = '3', SouthAmerica = 'b', NorthAmerica = 'a', Europe = 'e',
               Asia = 'c', Antarctica = '5', Lakes = '4';
constexpr char SkyLine = 'c', SkyLabel = '2';
constexpr char AscendantLine = '9', MidheavenLine = 'b', DescendantLine = 'a', ZenithMark = '7';

// ---------------------------------------------------------------- viewers

struct MapKind {
  const char* switches;
  int width, height;
};

class MapLayoutTest : public MapFileTest, public ::testing::WithParamInterface<MapKind> {};

// Every map kind in every bitmap layout, colour and monochrome, is read by
// ImageMagick and netpbm; the monochrome ASCII picture by atobm, the colour
// one wrapped as an XPM.
TEST_P(MapLayoutTest, EveryLayoutIsReadByTheViewers) {
  const MapKind& kind = GetParam();
  const std::string size = std::to_string(kind.width) + "x" + std::to_string(kind.height);
  const std::string dims = std::to_string(kind.width) + " " + std::to_string(kind.height);
  for (const char* layout : {"N", "C", "V", "N -Xm", "C -Xm", "V -Xm"}) {
    Draw(std::string(kind.switches) + " -Xb" + layout, "m.xbm");
    EXPECT_EQ(Shell("identify m.xbm 2>&1 | cut -d' ' -f2,3"), "XBM " + size + "\n") << layout;
    EXPECT_EQ(Shell("xbmtopbm m.xbm 2>/dev/null | pnmtoplainpnm | sed -n 2p"), dims + "\n") << layout;
  }
  Draw(std::string(kind.switches) + " -Xbb", "m.bmp");
  EXPECT_EQ(Shell("identify m.bmp 2>&1 | cut -d' ' -f2,3,5"), "BMP3 " + size + " 4-bit\n");
  EXPECT_EQ(Shell("bmptopnm m.bmp 2>/dev/null | pnmtoplainpnm | sed -n 2p"), dims + "\n");
  Draw(std::string(kind.switches) + " -Xbb -Xm", "m.bmp");
  EXPECT_EQ(Shell("file -b m.bmp | cut -d, -f1,3"), "PC bitmap, " + std::to_string(kind.width) + " x " +
                                                        std::to_string(kind.height) + " x 1\n");
  Draw(std::string(kind.switches) + " -XbA -Xm", "m.txt");
  EXPECT_EQ(Shell("atobm -chars '-#' m.txt > a.xbm && identify a.xbm | cut -d' ' -f2,3"), "XBM " + size + "\n");
  const std::vector<std::string> rows = Rows(Draw(std::string(kind.switches) + " -XbA", "c.txt"));
  ASSERT_EQ(static_cast<int>(rows.size()), kind.height);
  std::ofstream(folder_ / "c.xpm") << WrapAsXpm(rows);
  EXPECT_EQ(Shell("identify c.xpm | cut -d' ' -f2,3"), "XPM " + size + "\n");
}

const MapKind MapKinds[] = {
    {"-XW", 720, 360},        {"-XW 90", 720, 360},     {"-XW0", 720, 360},
    {"-XW -Xi", 720, 360},    {"-XW0 -Xi", 720, 360},   {"-XF", 720, 360},
    {"-XW0 -XF", 720, 360},   {"-XF -Xi", 720, 360},    {"-XF -Xt", 720, 360},
    {"-XF -Xs 300", 1080, 540}, {"-XF -Xs 400", 1440, 720}, {"-XG", 480, 480},
    {"-XG 30 20", 480, 480},  {"-XG -Xi", 480, 480},    {"-XF -XG", 480, 480},
    {"-XF -XG -Xi", 480, 480}, {"-XP", 480, 480},       {"-XP -Xi", 480, 480},
    {"-XP0 -YQ 0", 480, 480}, {"-XF -XP", 480, 480},    {"-L -X", 720, 360},
    {"-L0 -X", 720, 360},     {"-L -X -Xi", 720, 360},  {"-L -X -Xl", 720, 360},
};

std::string KindName(const ::testing::TestParamInfo<MapKind>& info) {
  std::string name;
  for (const char* p = info.param.switches; *p; p++)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Maps, MapLayoutTest, ::testing::ValuesIn(MapKinds), KindName);

// ---------------------------------------------------------------- the world

// The source vertices of the world's coastlines: every Natural Earth polygon
// north of 60 south (Antarctica and its ice-shelf islands follow the grounding
// line there), and the GSHHG ice front of Antarctica.
std::vector<LonLat> CoastVertices() {
  std::vector<LonLat> vertices;
  for (const auto& polygon : map_sources::ReadTopoJsonLand(Sources + "/land-110m.json")) {
    double north = -90.0;
    for (const LonLat& p : polygon[0]) north = std::max(north, p.lat);
    if (north < -60.0) continue;
    for (const Ring& ring : polygon) vertices.insert(vertices.end(), ring.begin(), ring.end());
  }
  for (const Ring& piece : map_sources::ReadGmtDump(Sources + "/gshhg-crude-antarctica.txt"))
    vertices.insert(vertices.end(), piece.begin(), piece.end());
  return vertices;
}

// Every shoreline piece of the sources, for the points that may carry ink.
std::vector<Ring> AllShorelines() {
  std::vector<Ring> lines;
  for (const auto& polygon : map_sources::ReadTopoJsonLand(Sources + "/land-110m.json"))
    for (const Ring& ring : polygon) lines.push_back(ring);
  for (const char* dump : {"/gshhg-crude-antarctica.txt", "/gshhg-crude-lakes.txt", "/gshhg-crude-galapagos.txt"})
    for (const Ring& piece : map_sources::ReadGmtDump(Sources + dump)) lines.push_back(piece);
  return lines;
}

// The flat map's place of a point: column 181 + longitude (east), row
// 89 - latitude (the map draws a region's row y = 90 - latitude at y - 1).
struct Pixel {
  double x, y;
};
Pixel FlatMapPixel(const LonLat& p, int s) {
  return {Normalize(181.0 + p.lon) * s, (89.0 - p.lat) * s};
}

struct Cape {
  const char* name;
  LonLat place;
  char color;
};

const Cape Capes[] = {
    {"Cape of Good Hope", {18.47, -34.36}, Africa}, {"Cape Agulhas", {20.00, -34.83}, Africa},
    {"Cabo da Roca", {-9.50, 38.78}, Europe},        {"North Cape", {25.78, 71.17}, Europe},
    {"Cape York", {142.53, -10.69}, Australasia},     {"Point Barrow", {-156.78, 71.39}, NorthAmerica},
    {"Cape Comorin", {77.54, 8.08}, Asia},           {"Cape Chelyuskin", {104.3, 77.7}, Asia},
    {"Cape Horn", {-67.27, -55.98}, SouthAmerica},   {"Cabo de Sao Roque", {-35.25, -5.48}, SouthAmerica},
    {"Cape Farewell", {-43.9, 59.8}, NorthAmerica},  {"Cape Adare", {170.2, -71.3}, Antarctica},
    {"Lake Superior, north shore", {-87.0, 48.7}, Lakes}, {"Lake Victoria, north shore", {33.0, 0.3}, Lakes},
    {"Caspian Sea, Volga delta", {48.0, 45.8}, Lakes}, {"Aral Sea", {60.0, 46.0}, Lakes},
};

// Known capes carry ink of their region's colour within two grid cells; at
// least nine source vertices in ten lie within two cells of ink; the open
// ocean stays blank; the best-fitting offset of the map against the source is
// within one cell (none is expected).
TEST_F(MapFileTest, FlatMapFollowsTheSourceCoastline) {
  const int s = 2;
  const Picture map = DrawPicture("-XW -Xt");
  ASSERT_EQ(map.width(), 720);
  for (const Cape& cape : Capes) {
    const Pixel p = FlatMapPixel(cape.place, s);
    EXPECT_TRUE(map.InkNear(p.x, p.y, 2 * s, cape.color)) << cape.name;
  }
  const std::vector<LonLat> vertices = CoastVertices();
  ASSERT_GT(vertices.size(), 4000u);
  auto share = [&](int dx, int dy, int r) {
    int near = 0;
    for (const LonLat& v : vertices) {
      const Pixel p = FlatMapPixel(v, s);
      near += map.InkNear(p.x + dx * s, p.y + dy * s, r);
    }
    return static_cast<double>(near) / vertices.size();
  };
  EXPECT_GE(share(0, 0, 2 * s), 0.9);
  int bestX = 0, bestY = 0;
  double best = 0.0;
  for (int dy = -3; dy <= 3; dy++)
    for (int dx = -3; dx <= 3; dx++)
      if (const double v = share(dx, dy, s / 2); v > best) {
        best = v;
        bestX = dx;
        bestY = dy;
      }
  EXPECT_LE(std::abs(bestX), 1);
  EXPECT_LE(std::abs(bestY), 1);
  for (const LonLat ocean : {LonLat{-140, 0}, LonLat{-160, 30}, LonLat{-120, -40}, LonLat{-130, -20},
                             LonLat{-30, 30}, LonLat{-20, -20}, LonLat{-40, 5}, LonLat{80, -20},
                             LonLat{65, -40}, LonLat{-90, -60}, LonLat{160, 30}, LonLat{0, 0}}) {
    const Pixel p = FlatMapPixel(ocean, s);
    EXPECT_FALSE(map.InkNear(p.x, p.y, 2 * s)) << ocean.lon << " " << ocean.lat;
  }
}

// The rotation turns the flat map: with -XW 90 each source vertex moves 90
// columns to the right.
TEST_F(MapFileTest, RotatedFlatMapFollowsTheSourceCoastline) {
  const int s = 2;
  const Picture map = DrawPicture("-XW 90 -Xt");
  int near = 0;
  const std::vector<LonLat> vertices = CoastVertices();
  for (const LonLat& v : vertices) {
    const Pixel p = FlatMapPixel({v.lon + 90.0, v.lat}, s);
    near += map.InkNear(p.x, p.y, 2 * s);
  }
  EXPECT_GE(static_cast<double>(near) / vertices.size(), 0.9);
}

// The elliptical map scales each row to the ellipse; the same points pass
// through it, and nothing is drawn outside the ellipse.
TEST_F(MapFileTest, EllipticalMapFollowsTheSourceAndKeepsInsideTheEllipse) {
  const int s = 2;
  const Picture map = DrawPicture("-XW0");
  auto width = [s](double row) {
    const double d = 2.0 * (row - 91.0);
    return std::floor(s * std::sqrt(std::max(0.0, 180.0 * 180.0 - d * d)) + 0.5);
  };
  int near = 0;
  const std::vector<LonLat> vertices = CoastVertices();
  for (const LonLat& v : vertices) {
    const double row = std::floor(90.0 - v.lat + 0.5);
    const double x = 180.0 * s + (Normalize(181.0 + v.lon) - 180.0) * width(row) / 180.0;
    near += map.InkNear(x, (row - 1.0) * s, 2 * s);
  }
  EXPECT_GE(static_cast<double>(near) / vertices.size(), 0.9);
  for (int y = 0; y < map.height(); y++)
    for (int x = 0; x < map.width(); x++) {
      if (map.At(x, y) == '0') continue;
      const double u = (x + 0.5 - 360.0) / 360.0;
      const double v = (y + 0.5 - 180.0) / 180.0;
      ASSERT_LE(u * u + v * v, 1.02) << x << " " << y;
    }
}

// The globe and polar projections of a point of the world, which
// enters them at longitude 180 + east longitude and colatitude 90 - latitude.
struct Projected {
  double x, y;
  bool hidden;
};
Projected Globe(const LonLat& p, int rotation, double tilt = 0.0) {
  double l = Normalize(180.0 + p.lon + rotation);
  double colatitude = 90.0 - p.lat;
  if (tilt != 0.0) {
    // Turned about the axis through longitude 0 and 180 of the view.
    const double lr = l * RadiansPerDegree, br = p.lat * RadiansPerDegree, a = tilt * RadiansPerDegree;
    const double x = std::cos(br) * std::cos(lr);
    const double y = std::cos(br) * std::sin(lr) * std::cos(a) - std::sin(br) * std::sin(a);
    const double z = std::cos(br) * std::sin(lr) * std::sin(a) + std::sin(br) * std::cos(a);
    l = Normalize(std::atan2(y, x) / RadiansPerDegree);
    colatitude = 90.0 - std::asin(std::max(-1.0, std::min(1.0, z))) / RadiansPerDegree;
  }
  const double lr = l * RadiansPerDegree, cr = colatitude * RadiansPerDegree;
  return {240.0 - 239.0 * std::cos(lr) * std::sin(cr), 240.0 - 239.0 * std::cos(cr), l > 180.0};
}
Projected Polar(const LonLat& p, bool south) {
  const double colatitude = 90.0 - p.lat;
  const double q = std::sin(colatitude * RadiansPerDegree);
  const double longitude = 180.0 + p.lon;
  const double angle = (south ? 90.0 + longitude : 270.0 - longitude) * RadiansPerDegree;
  return {240.0 + q * 239.0 * std::cos(angle), 240.0 + q * 239.0 * std::sin(angle),
          south ? colatitude < 90.0 : colatitude > 90.0};
}

// On the globe and the polar maps two grid cells are at most 2 * 239 pi / 180
// pixels, 8.3.
constexpr int ProjectedCells = 9;

// The globe and polar pictures: the visible source vertices have ink near
// their projection; ink lies only inside the outline and only near the
// projections of visible source shorelines, so nothing of the hidden side is
// drawn.
void CheckProjectedMap(const Picture& map, const std::function<Projected(const LonLat&)>& project,
                       const char* what) {
  int near = 0, visible = 0;
  for (const LonLat& v : CoastVertices()) {
    const Projected p = project(v);
    if (p.hidden) continue;
    // Points on the limb are left out: their ink may fall just inside it.
    if (std::hypot(p.x - 240.0, p.y - 240.0) > 230.0) continue;
    visible++;
    near += map.InkNear(p.x, p.y, ProjectedCells);
  }
  ASSERT_GT(visible, 500) << what;
  EXPECT_GE(static_cast<double>(near) / visible, 0.9) << what;

  std::vector<std::vector<bool>> allowed(480, std::vector<bool>(480, false));
  for (const Ring& line : AllShorelines()) {
    for (size_t i = 0; i + 1 < line.size(); i++) {
      const LonLat a = line[i], b = line[i + 1];
      if (std::fabs(a.lon - b.lon) > 180.0) continue;
      const int steps = 1 + static_cast<int>(std::hypot(a.lon - b.lon, a.lat - b.lat) / 0.25);
      for (int k = 0; k <= steps; k++) {
        const LonLat p{a.lon + (b.lon - a.lon) * k / steps, a.lat + (b.lat - a.lat) * k / steps};
        const Projected q = project(p);
        if (q.hidden) continue;
        for (int y = static_cast<int>(q.y) - ProjectedCells; y <= static_cast<int>(q.y) + ProjectedCells; y++)
          for (int x = static_cast<int>(q.x) - ProjectedCells; x <= static_cast<int>(q.x) + ProjectedCells; x++)
            if (x >= 0 && y >= 0 && x < 480 && y < 480) allowed[y][x] = true;
      }
    }
  }
  int stray = 0;
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 480; x++) {
      const char c = map.At(x, y);
      if (c == '0' || c == 'f') continue;  // the page and the outline
      const double u = (x + 0.5 - 240.0) / 240.0, v = (y + 0.5 - 240.0) / 240.0;
      EXPECT_LE(u * u + v * v, 1.0) << what << " " << x << " " << y;
      stray += !allowed[y][x];
    }
  EXPECT_EQ(stray, 0) << what;
}

TEST_F(MapFileTest, GlobeFollowsTheSourceAndHidesTheFarSide) {
  for (const int rotation : {0, 200}) {
    const Picture map = DrawPicture("-XG " + std::to_string(rotation));
    ASSERT_EQ(map.width(), 480);
    CheckProjectedMap(map, [rotation](const LonLat& p) { return Globe(p, rotation); },
                      ("-XG " + std::to_string(rotation)).c_str());
  }
  const Picture tilted = DrawPicture("-XG 30 20");
  CheckProjectedMap(tilted, [](const LonLat& p) { return Globe(p, 30, 20.0); }, "-XG 30 20");
}

TEST_F(MapFileTest, PolarMapsFollowTheSourceAndShowOneHemisphere) {
  CheckProjectedMap(DrawPicture("-XP"), [](const LonLat& p) { return Polar(p, false); }, "-XP");
  CheckProjectedMap(DrawPicture("-XP -Xi"), [](const LonLat& p) { return Polar(p, true); }, "-XP -Xi");
}

// ---------------------------------------------------------------- the sky

// The boundaries: x = 360 - right ascension, y = 90 - declination (clamped to
// 88), drawn at row y - 1.
Pixel SkyPixel(double ra, double dec, int s) {
  dec = std::max(-88.0, std::min(88.0, dec));
  return {Normalize(360.0 - ra) * s, (89.0 - dec) * s};
}

// A boundary ring with its longitudes made continuous.
Ring Unwrapped(const Ring& source) {
  Ring ring = source;
  for (size_t i = 1; i < ring.size(); i++)
    ring[i].lon += 360.0 * std::round((ring[i - 1].lon - ring[i].lon) / 360.0);
  return ring;
}

// Whether a sky point lies inside a ring (by the crossing rule, the point
// also tried a turn of the sky either way).
bool InsideRing(double ra, double dec, const Ring& ring) {
  for (const double shift : {-360.0, 0.0, 360.0}) {
    bool in = false;
    for (size_t i = 0; i + 1 < ring.size(); i++) {
      const LonLat a = ring[i], b = ring[i + 1];
      if ((a.lat > dec) != (b.lat > dec) &&
          ra + shift < a.lon + (dec - a.lat) * (b.lon - a.lon) / (b.lat - a.lat))
        in = !in;
    }
    if (in) return true;
  }
  return false;
}

// Points every half degree along the source's boundary lines lie within two
// cells of the drawn lines; points well inside the figures stay blank.
TEST_F(MapFileTest, SkyMapFollowsTheBoundaries) {
  const int s = 2;
  const Picture sky = DrawPicture("-XF -Xt -Xu");
  const auto figures = map_sources::ReadConstellations(Sources + "/constellations.bounds.json",
                                                       Sources + "/constellations.json");
  ASSERT_EQ(figures.size(), 88u);
  int points = 0, near = 0;
  for (const auto& [name, figure] : figures) {
    for (const Ring& ring : figure.rings) {
      for (size_t i = 0; i + 1 < ring.size(); i++) {
        LonLat a = ring[i], b = ring[i + 1];
        if (b.lon - a.lon > 180.0) b.lon -= 360.0;
        if (a.lon - b.lon > 180.0) b.lon += 360.0;
        const int steps = 1 + static_cast<int>(std::hypot(b.lon - a.lon, b.lat - a.lat) / 0.5);
        for (int k = 0; k < steps; k++) {
          const Pixel p = SkyPixel(a.lon + (b.lon - a.lon) * k / steps, a.lat + (b.lat - a.lat) * k / steps, s);
          points++;
          const bool inked = sky.InkNear(p.x, p.y, 2 * s, SkyLine) ||
                             sky.InkNear(p.x - 360.0 * s, p.y, 2 * s, SkyLine) ||
                             sky.InkNear(p.x + 360.0 * s, p.y, 2 * s, SkyLine);
          near += inked;
          EXPECT_TRUE(inked) << name << " " << a.lon + (b.lon - a.lon) * k / steps << " "
                             << a.lat + (b.lat - a.lat) * k / steps;
        }
      }
    }
  }
  EXPECT_GT(points, 5000);
  // Inside: grid points of each figure at least three degrees from every
  // boundary line (inside by the crossing rule on the unwrapped ring).
  int inside = 0;
  for (const auto& [name, figure] : figures) {
    for (const Ring& source : figure.rings) {
      const Ring ring = Unwrapped(source);
      if (std::fabs(ring.back().lon - ring.front().lon) > 180.0) continue;  // round a pole
      for (double dec = -84; dec <= 84; dec += 2) {
        for (double ra = -360; ra <= 360; ra += 2) {
          bool in = false;
          double nearest = 1e9;
          for (size_t i = 0; i + 1 < ring.size(); i++) {
            const LonLat a = ring[i], b = ring[i + 1];
            if ((a.lat > dec) != (b.lat > dec) && ra < a.lon + (dec - a.lat) * (b.lon - a.lon) / (b.lat - a.lat))
              in = !in;
            const double dx = b.lon - a.lon, dy = b.lat - a.lat;
            const double t = std::max(0.0, std::min(1.0, ((ra - a.lon) * dx + (dec - a.lat) * dy) /
                                                             std::max(1e-12, dx * dx + dy * dy)));
            nearest = std::min(nearest, std::hypot(ra - a.lon - t * dx, dec - a.lat - t * dy));
          }
          if (!in || nearest < 3.0) continue;
          inside++;
          const Pixel p = SkyPixel(ra, dec, s);
          EXPECT_FALSE(sky.InkNear(p.x, p.y, 0)) << name << " " << ra << " " << dec;
        }
      }
    }
  }
  EXPECT_GT(inside, 2000);
}

// Each abbreviation is drawn near the source's name point: within an eighth
// of the figure's extent (the label digits' step) and a few cells. A figure
// across 0h, whose extent spans the whole map, keeps its label on itself.
TEST_F(MapFileTest, AbbreviationsNearTheNamePoints) {
  const int s = 2;
  const Picture sky = DrawPicture("-XF");
  const auto figures = map_sources::ReadConstellations(Sources + "/constellations.bounds.json",
                                                       Sources + "/constellations.json");
  for (const auto& [name, figure] : figures) {
    double west = 1e9, east = -1e9, south = 90, north = -90;
    bool crossesZero = false;
    for (const Ring& ring : figure.rings) {
      for (size_t i = 0; i < ring.size(); i++) {
        const double x = Normalize(360.0 - ring[i].lon);
        west = std::min(west, x);
        east = std::max(east, x);
        south = std::min(south, ring[i].lat);
        north = std::max(north, ring[i].lat);
        // Right ascension 0h is longitude 0 of the source, the map's edge.
        if (i > 0 && (ring[i].lon < 0.0) != (ring[i - 1].lon < 0.0) && std::fabs(ring[i].lon) < 90.0)
          crossesZero = true;
      }
    }
    const Ring ring = Unwrapped(figure.rings[0]);
    const bool polar = std::fabs(ring.back().lon - ring.front().lon) > 180.0;
    if (crossesZero && !polar) {
      // Some of the label's ink lies on the figure (labels are drawn at row
      // y = 90 - declination).
      bool on = false;
      for (int y = 0; y < sky.height() && !on; y++)
        for (int x = 0; x < sky.width() && !on; x++)
          on = sky.At(x, y) == SkyLabel && InsideRing(360.0 - x / static_cast<double>(s), 90.0 - y / static_cast<double>(s), ring);
      EXPECT_TRUE(on) << name;
      continue;
    }
    const Pixel point = SkyPixel(figure.label.lon, figure.label.lat, s);
    const double labelY = point.y + s;  // labels sit one row below the lines' rows
    const int rangeY = static_cast<int>((north - south) / 16.0 * s) + 4 * s;
    const int rangeX = static_cast<int>((east - west) / 16.0 * s) + 4 * s + 9;
    bool found = false;
    for (int dy = -rangeY; dy <= rangeY && !found; dy++)
      found = sky.InkNear(point.x, labelY + dy, rangeX, SkyLabel);
    EXPECT_TRUE(found) << name;
  }
}

// ---------------------------------------------------------------- angle lines

// swetest's right ascension and declination (degrees) of a body and the
// sidereal time of Greenwich (degrees) at a moment of universal time.
struct Equatorial {
  double ra, dec, sidereal;
};
Equatorial Swetest(const fs::path& ephe, const std::string& date, const std::string& time, const char* body) {
  auto run = [&](const std::string& args) {
    const std::string command = "SE_EPHE_PATH=" + ephe.string() + " swetest -b" + date + " -ut" + time + " " + args +
                                " -head 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[512];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    if (pipe != nullptr) pclose(pipe);
    return out;
  };
  Equatorial e{};
  std::istringstream body_line(run(std::string("-p") + body + " -fad"));
  body_line >> e.ra >> e.dec;
  const std::string sidereal = run("-px -fl");
  e.sidereal = std::strtod(sidereal.c_str() + sidereal.find_first_of("0123456789"), nullptr);
  return e;
}

// East longitudes of the places where the body culminates, rises and sets at
// a latitude (no refraction, the centre of the body); NaN where it neither
// rises nor sets.
double Centred(double a) { return Normalize(a + 180.0) - 180.0; }
double MidheavenLongitude(const Equatorial& e) { return Centred(e.ra - e.sidereal); }
double RisingLongitude(const Equatorial& e, double latitude, bool rising) {
  const double c = -std::tan(latitude * RadiansPerDegree) * std::tan(e.dec * RadiansPerDegree);
  if (std::fabs(c) > 1.0) return NAN;
  const double h = std::acos(c) / RadiansPerDegree;
  return Centred(e.ra + (rising ? -h : h) - e.sidereal);
}

// Columns of a colour in one row.
std::vector<int> ColumnsOf(const Picture& map, int y, char color) {
  std::vector<int> columns;
  for (int x = 0; x < map.width(); x++)
    if (map.At(x, y) == color) columns.push_back(x);
  return columns;
}
int DistanceToNearest(const std::vector<int>& columns, double x) {
  int best = 1 << 20;
  for (const int c : columns) best = std::min(best, static_cast<int>(std::fabs(c - x)));
  return best;
}

// Mars at 2024-06-21 12:00 UT: its Midheaven meridian at 53.16 west, its
// rising curve at 40 north at 154.82 west and setting curve at 48.50 east,
// where swetest puts it at altitude 0; the zenith mark at its declination;
// the curves at other latitudes where swetest's right ascension, declination
// and sidereal time put them. Within 2 pixels at -Xs 200.
TEST_F(MapFileTest, AngleLinesWhereSwetestPutsThem) {
  const int s = 2;
  const Equatorial mars = Swetest(folder_ / "ephe", "21.6.2024", "12:00", "4");
  EXPECT_NEAR(MidheavenLongitude(mars), -53.16, 0.01);
  EXPECT_NEAR(RisingLongitude(mars, 40.0, true), -154.82, 0.01);
  EXPECT_NEAR(RisingLongitude(mars, 40.0, false), 48.50, 0.01);
  const Picture map = DrawPicture("-L -X -R0 5 -Xt", "-qa 6 21 2024 12:00 0 0 40N");
  ASSERT_EQ(map.width(), 720);
  auto column = [s](double east) { return Normalize(180.0 + east) * s; };
  for (const int y : {40, 100, 200, 280}) {
    EXPECT_LE(DistanceToNearest(ColumnsOf(map, y, MidheavenLine), column(MidheavenLongitude(mars))), 2) << y;
    EXPECT_LE(DistanceToNearest(ColumnsOf(map, y, 'c'), column(MidheavenLongitude(mars) + 180.0)), 2) << y;
  }
  const int zenith = static_cast<int>((90.0 - mars.dec) * s);
  EXPECT_TRUE(map.InkNear(column(MidheavenLongitude(mars)), zenith, 2, ZenithMark));
  for (const double latitude : {-60.0, -45.0, -20.0, 0.0, 20.0, 40.0, 60.0, 70.0}) {
    const int y = static_cast<int>((90.0 - latitude) * s);
    EXPECT_LE(DistanceToNearest(ColumnsOf(map, y, AscendantLine), column(RisingLongitude(mars, latitude, true))), 2)
        << latitude;
    EXPECT_LE(DistanceToNearest(ColumnsOf(map, y, DescendantLine), column(RisingLongitude(mars, latitude, false))), 2)
        << latitude;
  }
}

}  // namespace
