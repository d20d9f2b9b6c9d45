// Where the graphic charts draw their objects, read on the colour ASCII
// pictures of the built program: what one object adds (the chart with
// -R0 and the object against -R0 alone) lies where swetest's positions,
// azimuths, coordinates and rising times put it through each chart's own
// geometry. Dots within 2 pixels, glyph centres within 8.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "chart_pictures.h"
#include "graphics_file_fixture.h"

namespace {

constexpr double GlyphTolerance = 8.0;
constexpr int DotTolerance = 2;

class ChartPlaceTest : public GraphicsFileTest {
 protected:
  Raster Picture(const std::string& switches) { return Rows(Draw("-XbA " + switches, "p.txt")); }
  // What the object adds to the chart of the switches.
  std::vector<Pixel> AddedBy(const std::string& object, const std::string& switches, int xLimit = 1 << 30) {
    with_ = Picture(switches + " -R0 " + object);
    return Added(with_, Picture(switches + " -R0"), xLimit);
  }
  // The numbers of swetest's first lines of output, the library's built-in
  // theory in use as for the program.
  std::vector<std::vector<double>> Swetest(const std::string& arguments) {
    std::vector<std::vector<double>> lines;
    for (const std::string& line : Rows(Shell("SE_EPHE_PATH=" + (folder_ / "ephe").string() + " swetest " +
                                              arguments + " -head 2>/dev/null"))) {
      std::vector<double> numbers;
      for (const std::string& word : Words(line)) {
        char* end = nullptr;
        const double v = std::strtod(word.c_str(), &end);
        if (end != word.c_str() && *end == '\0') numbers.push_back(v);
      }
      if (!numbers.empty()) lines.push_back(numbers);
    }
    return lines;
  }
  // The colour that most of the added pixels have: the object's own.
  static char MainColor(const std::vector<Pixel>& pixels) {
    std::map<char, int> counts;
    for (const Pixel& p : pixels) counts[p.color]++;
    char best = '0';
    for (const auto& [color, count] : counts)
      if (count > counts[best]) best = color;
    return best;
  }
  // The glyph of the object's colour nearest the expected centre lies
  // within the tolerance; a dot of that colour lies near the expected dot.
  void ExpectGlyphAndDot(const std::vector<Pixel>& added, char color, double gx, double gy, double dx, double dy,
                         const std::string& what) {
    double distance = 0.0;
    const std::vector<Blob> blobs = Blobs(added, color, 2);
    const Blob* glyph = NearestBlob(blobs, gx, gy, distance);
    ASSERT_NE(glyph, nullptr) << what;
    EXPECT_LE(distance, GlyphTolerance) << what << ": glyph at " << glyph->CentreX() << "," << glyph->CentreY()
                                        << ", expected " << gx << "," << gy;
    EXPECT_TRUE(ColorNear(with_, static_cast<int>(dx), static_cast<int>(dy), DotTolerance, color))
        << what << ": dot expected at " << dx << "," << dy;
  }

  Raster with_;
};

// Outer form of the wheels and the sector chart: the radius base plus 1.4
// units, the centre at 239 on the 480-pixel chart area.
double WheelX(double angle, double f) { return 239 + std::trunc(240.4 * f * std::cos(angle * RadiansPerDegree)); }
double WheelY(double angle, double f) { return 239 + std::trunc(240.4 * f * std::sin(angle * RadiansPerDegree)); }

TEST_F(ChartPlaceTest, HorizonChartsPutTheSunAtItsAzimuthAndAltitude) {
  // swetest counts the azimuth from the south through the west; the charts
  // draw the compass bearing (north 0, east 90) and count the azimuth from
  // the east through the north.
  const auto sun = Swetest("-b15.6.1990 -ut16:05 -p0 -fih -geopos-100,40,0 -norefrac");
  ASSERT_FALSE(sun.empty());
  const double bearing = Normalize(sun[0][0] + 180.0);
  const double altitude = sun[0][1];
  // The frame runs from 12 to 467: 455 pixels each way.
  {
    const std::vector<Pixel> added = AddedBy("Sun", "-Z");
    const double px = 12 + std::trunc(455 * bearing / 360.0 + 0.5);
    const double py = 12 + std::trunc(455 * (90.0 - altitude) / 180.0 + 0.5);
    ExpectGlyphAndDot(added, MainColor(added), px, py + 12, px, py, "rectangular");
  }
  {
    const std::vector<Pixel> added = AddedBy("Sun", "-Z0");
    const double azimuth = Normalize(90.0 - bearing);
    const double q = (90.0 - altitude) / 90.0;
    const double r = 227 / std::sqrt(2.0);
    const double px = 239 + std::trunc(r * q * std::cos((180.0 + azimuth) * RadiansPerDegree) + 0.5);
    const double py = 239 + std::trunc(r * q * std::sin((180.0 + azimuth) * RadiansPerDegree) + 0.5);
    ExpectGlyphAndDot(added, MainColor(added), px, py + 12, px, py, "polar");
  }
}

TEST_F(ChartPlaceTest, OrbitChartPutsMarsAtItsEclipticXAndY) {
  // At -Xs 300 the view spans 6 AU each way: the margin is 18 pixels, so a
  // unit is (240 - 18) / 6 = 37 pixels; x grows to the left.
  const auto mars = Swetest("-b15.6.1990 -ut16:05 -p4 -fX");
  ASSERT_FALSE(mars.empty());
  const std::vector<Pixel> added = AddedBy("Mars", "-S -Xs 300");
  const double px = 240 - std::trunc(mars[0][0] * 37.0);
  const double py = 240 + std::trunc(mars[0][1] * 37.0);
  ExpectGlyphAndDot(added, MainColor(added), px, py + 18, px, py, "Mars");
}

TEST_F(ChartPlaceTest, SectorChartPutsTheSunBetweenItsRisingAndSetting) {
  // The Sun rose at 11:15:36 and sets at 2:05:23 the next day (universal
  // time); at 16:05 it has travelled P = 180 x the part of its arc above the
  // horizon, and S = 360 - P lies at the angle 180 - S.
  double rise = -1.0, set = -1.0;
  for (const std::string& line : Rows(Shell("SE_EPHE_PATH=" + (folder_ / "ephe").string() +
                                            " swetest -b15.6.1990 -ut0 -p0 -rise -norefrac -disccenter"
                                            " -geopos-100,40,0 -head -n2 2>/dev/null"))) {
    int d1, m1, y1, h1, n1, d2, m2, y2, h2, n2;
    double s1, s2;
    if (std::sscanf(line.c_str(), "rise %d.%d.%d %d:%d:%lf set %d.%d.%d %d:%d:%lf", &d1, &m1, &y1, &h1, &n1, &s1,
                    &d2, &m2, &y2, &h2, &n2, &s2) == 12 &&
        d1 == 15) {
      rise = h1 + n1 / 60.0 + s1 / 3600.0;
      set = 24.0 * (d2 - d1) + h2 + n2 / 60.0 + s2 / 3600.0;
    }
  }
  ASSERT_GT(rise, 0.0);
  const double chart = 16.0 + 5.0 / 60.0;
  const double p = (chart - rise) / (set - rise) * 180.0;
  const double angle = Normalize(180.0 - (360.0 - p));
  const std::vector<Pixel> added = AddedBy("Sun", "-l", 480);
  ExpectGlyphAndDot(added, MainColor(added), WheelX(angle, 0.75), WheelY(angle, 0.75), WheelX(angle, 0.65),
                    WheelY(angle, 0.65), "Sun");
}

// Mercury turned direct about two hours after midnight of 17 May 1990
// (swetest's speeds: -0.0065 degrees a day at 0:00, +0.070 a day later); the
// sector search samples it up to 18 hours later, when it moves forward. Its
// pointer is dim, as the chart's own speed at its moment says.
TEST_F(ChartPlaceTest, SectorChartMarksRetrogradeObjectsByTheChartsOwnSpeeds) {
  const auto speed = Swetest("-b17.5.1990 -ut0 -p2 -fs");
  ASSERT_FALSE(speed.empty());
  ASSERT_LT(speed[0][0], 0.0);
  ASSERT_GT(Swetest("-b17.5.1990 -ut18 -p2 -fs")[0][0], 0.0);
  const std::vector<Pixel> added = AddedBy("Mercury", "-qa 5 17 1990 0:00 0 0E 51N -l", 480);
  int dim = 0, white = 0;
  for (const Pixel& p : added) {
    dim += p.color == '8';
    white += p.color == 'f';
  }
  EXPECT_GT(dim, 3);
  EXPECT_EQ(white, 0);
}

// The Sun of each chart on its own ring, the wheel turned by chart 1's
// Ascendant.
TEST_F(ChartPlaceTest, WheelsOfSeveralChartsPutEachSunOnItsRing) {
  const char* const moments[4] = {"-b15.6.1990 -ut16:05", "-b1.1.2000 -ut12:00", "-b20.3.1975 -ut11:00",
                                  "-b11.11.1955 -ut22:00"};
  double angles[4];
  for (int i = 0; i < 4; i++) {
    const auto sun = Swetest(std::string(moments[i]) + " -p0 -fl");
    ASSERT_FALSE(sun.empty());
    angles[i] = WheelAngle(sun[0][0]);
  }
  struct Ring {
    double glyph, point;
  };
  const struct {
    const char* switches;
    std::vector<Ring> rings;
  } wheels[] = {
      {"-r0 one.kv two.kv", {{0.52, 0.43}, {0.65, 0.56}}},
      {"-r3 -i2 two.kv -i3 three.kv", {{0.7, 0.61}, {0.57, 0.48}, {0.44, 0.35}}},
      {"-r4 -i2 two.kv -i3 three.kv -i4 four.kv", {{0.7, 0.61}, {0.57, 0.48}, {0.44, 0.35}, {0.31, 0.22}}},
      // Charts 2 to 4 given by positions alone: each ring keeps its own file's.
      {"-r4 -i2 two.pos -i3 three.pos -i4 four.pos", {{0.7, 0.61}, {0.57, 0.48}, {0.44, 0.35}, {0.31, 0.22}}},
  };
  for (const char* chart : {"two", "three", "four"})
    Shell("SE_EPHE_PATH=" + (folder_ / "ephe").string() + " " + KESTAVON_BINARY + " -i " + chart + ".kv -o0 " +
          chart + ".pos -YQ 0 >/dev/null 2>&1");
  for (const auto& wheel : wheels) {
    const std::vector<Pixel> added = AddedBy("Sun", wheel.switches, 480);
    const char color = MainColor(added);
    for (size_t i = 0; i < wheel.rings.size(); i++) {
      const Ring& r = wheel.rings[i];
      ExpectGlyphAndDot(added, color, WheelX(angles[i], r.glyph), WheelY(angles[i], r.glyph),
                        WheelX(angles[i], r.point), WheelY(angles[i], r.point),
                        std::string(wheel.switches) + ", chart " + std::to_string(i + 1));
    }
  }
}

// The Moon's track through June 1990: sample d at y = 24 + 432 (d - 1) / 30,
// its longitude at x = 24 + 432 x longitude / 360, each day at the chart's
// clock time (16:05 universal time); the 1st of July on the lower edge.
TEST_F(ChartPlaceTest, EphemerisGraphTracksTheMoonThroughTheMonth) {
  const auto moon = Swetest("-b1.6.1990 -ut16:05 -p1 -fl -n31");
  ASSERT_EQ(moon.size(), 31u);
  const std::vector<Pixel> added = AddedBy("Moon", "-E");
  const char color = MainColor(added);
  for (int d = 1; d <= 31; d++) {
    const int x = 24 + static_cast<int>(432 * moon[d - 1][0] / 360.0);
    const int y = 24 + 432 * (d - 1) / 30;
    EXPECT_TRUE(ColorNear(with_, x, y, DotTolerance, color)) << "day " << d << " at " << x << "," << y;
  }
  // The glyph above the plot at the first day's longitude.
  double distance = 0.0;
  const Blob* glyph = NearestBlob(Blobs(added, color, 2), 24 + 432 * moon[0][0] / 360.0, 12, distance);
  ASSERT_NE(glyph, nullptr);
  EXPECT_LE(distance, GlyphTolerance);
}

// October 1582: the 1st to the 4th are Julian days, the 15th the first
// Gregorian one, the next day. The track runs one day from the 4th to the
// 15th, never through the days that do not exist, and on through the month.
TEST_F(ChartPlaceTest, EphemerisGraphStepsOverTheDaysOfTheCalendarReform) {
  std::vector<double> longitude(33, 0.0);
  for (int day = 1; day <= 32; day++) {
    if (day > 4 && day < 15) continue;
    const std::string date = day == 32 ? "1.11.1582" : std::to_string(day) + ".10.1582";
    const auto moon = Swetest("-b" + date + " -ut12:00 -p1 -fl");
    ASSERT_FALSE(moon.empty()) << day;
    longitude[day] = moon[0][0];
  }
  const std::vector<Pixel> added = AddedBy("Moon", "-qa 10 15 1582 12:00 0 0E 51N -E");
  const char color = MainColor(added);
  auto x = [&](int day) { return 24 + static_cast<int>(432 * longitude[day] / 360.0); };
  auto y = [](int day) { return 24 + 432 * (day - 1) / 31; };
  for (int day = 1; day <= 32; day++) {
    if (day > 4 && day < 15) continue;
    EXPECT_TRUE(ColorNear(with_, x(day), y(day), DotTolerance, color)) << "day " << day;
  }
  // Between the 4th and the 15th only the one day's segment.
  const int low = std::min(x(4), x(15)) - DotTolerance, high = std::max(x(4), x(15)) + DotTolerance;
  for (const Pixel& p : added)
    if (p.color == color && p.y > y(4) + DotTolerance && p.y < y(15) - DotTolerance) {
      EXPECT_GE(p.x, low) << p.y;
      EXPECT_LE(p.x, high) << p.y;
    }
}

}  // namespace
