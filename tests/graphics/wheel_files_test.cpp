// Wheel files made by the built program, read back by the standard Debian
// viewers (ImageMagick's identify, netpbm, the X11 bitmap tools, file) and
// measured on their ASCII pictures: the circles, ticks, cusps, sign glyphs and
// object points at the places the positions of swetest give them.
//
// Every run uses an empty ephemeris folder, so that the program and swetest
// both use the library's built-in theory whatever the machine holds.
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
#include "graphics_file_fixture.h"

namespace {

class WheelFileTest : public GraphicsFileTest {
 protected:
  std::vector<std::string> DrawPicture(const std::string& switches) {
    return Rows(Draw("-XbA " + switches, "wheel.txt"));
  }
};

// A plain PBM as its width, height and bits, without the blanks between.
std::string PlainBitmap(const std::string& pbm) {
  std::istringstream in(pbm);
  std::string magic;
  int width = 0, height = 0;
  in >> magic >> width >> height;
  if (magic != "P1") return "";
  std::string bits = std::to_string(width) + " " + std::to_string(height) + " ";
  for (char c; in >> c;) bits += c;
  return bits;
}

// The pixel of the point at a wheel angle and a radius from the centre.
struct Point {
  int x, y;
};
Point At(int cx, int cy, double angle, double radius) {
  return {cx + static_cast<int>(radius * std::cos(angle * RadiansPerDegree)),
          cy + static_cast<int>(radius * std::sin(angle * RadiansPerDegree))};
}

// The colours in the square of half-size r around a point.
std::string ColorsNear(const std::vector<std::string>& picture, Point p, int r) {
  std::string colors;
  for (int y = p.y - r; y <= p.y + r; y++) {
    for (int x = p.x - r; x <= p.x + r; x++) {
      if (y < 0 || x < 0 || y >= static_cast<int>(picture.size()) || x >= static_cast<int>(picture[y].size()))
        continue;
      if (colors.find(picture[y][x]) == std::string::npos) colors += picture[y][x];
    }
  }
  return colors;
}

// Share of the vertices (every second degree) of a circle of radius r that
// hold the colour; the ellipse is drawn through these vertices.
double CircleShare(const std::vector<std::string>& picture, int cx, int cy, int rx, int ry, char color) {
  int hits = 0, total = 0;
  for (int a = 0; a < 360; a += 2) {
    const int x = cx + static_cast<int>((rx + 0.5) * std::cos(a * RadiansPerDegree));
    const int y = cy + static_cast<int>((ry + 0.5) * std::sin(a * RadiansPerDegree));
    hits += picture[y][x] == color;
    total++;
  }
  return static_cast<double>(hits) / total;
}

TEST_F(WheelFileTest, EveryLayoutIsReadByTheViewers) {
  for (const char* layout : {"N", "C", "V"}) {
    Draw(std::string("-Xb") + layout, "w.xbm");
    EXPECT_EQ(Shell("identify w.xbm 2>&1 | cut -d' ' -f2,3"), "XBM 640x480\n") << layout;
  }
  Draw("-Xbb", "w.bmp");
  EXPECT_EQ(Shell("identify w.bmp 2>&1 | cut -d' ' -f2,3,5,6"), "BMP3 640x480 4-bit sRGB\n");
  EXPECT_EQ(Shell("file -b w.bmp"),
            "PC bitmap, Windows 3.x format, 640 x 480 x 4, cbSize 153718, bits offset 118\n");
  Draw("-Xbb -Xm", "m.bmp");
  EXPECT_EQ(Shell("file -b m.bmp"), "PC bitmap, Windows 3.x format, 640 x 480 x 1, cbSize 38462, bits offset 62\n");

  // The ASCII pictures: monochrome through atobm, colour wrapped as an XPM.
  Draw("-XbA -Xm", "m.txt");
  EXPECT_EQ(Shell("atobm -chars '-#' m.txt > m.xbm && identify m.xbm | cut -d' ' -f2,3"), "XBM 640x480\n");
  const std::vector<std::string> rows = Rows(Draw("-XbA", "c.txt"));
  std::ofstream(folder_ / "c.xpm") << WrapAsXpm(rows);
  EXPECT_EQ(Shell("identify c.xpm | cut -d' ' -f2,3"), "XPM 640x480\n");
}

// The BMP decoded by netpbm holds, pixel by pixel, the palette colour of the
// digit of the ASCII picture of the same chart.
TEST_F(WheelFileTest, BmpPixelsAreThePaletteColoursOfTheAsciiPicture) {
  for (const std::string extra : {"", "-Xr"}) {
    const std::vector<std::string> picture = DrawPicture(extra);
    Draw("-Xbb " + extra, "w.bmp");
    std::istringstream ppm(Shell("bmptopnm w.bmp 2>/dev/null | pnmtoplainpnm"));
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    ppm >> magic >> width >> height >> maxval;
    ASSERT_EQ(magic, "P3");
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 480);
    int mismatches = 0;
    for (int y = 0; y < height; y++) {
      for (int x = 0; x < width; x++) {
        int r = 0, g = 0, b = 0;
        ppm >> r >> g >> b;
        const unsigned rgb = PaletteRgbTable[std::stoi(std::string(1, picture[y][x]), nullptr, 16)];
        if (r != static_cast<int>(rgb & 255) || g != static_cast<int>((rgb >> 8) & 255) ||
            b != static_cast<int>(rgb >> 16))
          mismatches++;
      }
    }
    EXPECT_EQ(mismatches, 0) << extra;
  }
}

// The three X11 layouts decode to the same pixels: ink where the colour is 0,
// or, reversed, wherever it is not white.
TEST_F(WheelFileTest, X11LayoutsHoldTheInkOfThePicture) {
  for (const std::string extra : {"", "-Xr"}) {
    const std::vector<std::string> picture = DrawPicture(extra);
    std::string expected = "640 480 ";
    for (const std::string& row : picture) {
      for (size_t x = 0; x < row.size(); x++) {
        const bool ink = extra.empty() ? row[x] == '0' : row[x] != 'f';
        expected += ink ? '1' : '0';
      }
    }
    for (const char* layout : {"N", "C", "V"}) {
      Draw(std::string("-Xb") + layout + " " + extra, "w.xbm");
      EXPECT_TRUE(PlainBitmap(Shell("xbmtopbm w.xbm | pnmtoplainpnm")) == expected) << layout << " " << extra;
    }
  }
}

TEST_F(WheelFileTest, MonochromeBitmapMatchesTheMonochromeAsciiPicture) {
  const std::string ascii = Draw("-XbA -Xm", "m.txt");
  Draw("-XbC -Xm", "m.xbm");
  EXPECT_TRUE(Shell("bmtoa m.xbm") == ascii);
  EXPECT_EQ(ascii.find_first_not_of("#-\n"), std::string::npos);
}

// The default wheel: centre (239, 239), circles of radius 227, 191, 179 and
// 155, degree ticks, cusp lines, sign glyphs in their element colours and the
// planets' points at their wheel angles, nothing outside the outer circle but
// the axes, and the border on every edge pixel.
TEST_F(WheelFileTest, DefaultWheelHasItsPartsWhereThePositionsPutThem) {
  const std::vector<std::string> picture = DrawPicture("");
  ASSERT_EQ(picture.size(), 480u);
  ASSERT_EQ(picture[0].size(), 640u);
  const int cx = 239, cy = 239;
  for (const int r : {227, 191, 179, 155}) {
    EXPECT_GE(CircleShare(picture, cx, cy, r, r, 'f'), 0.9) << r;
    EXPECT_LE(CircleShare(picture, cx, cy, r + 3, r + 3, 'f'), 0.5) << r;
  }
  const double ascendant = Positions().at("house 1");
  for (int d = 0; d < 360; d++) {
    const Point tick = At(cx, cy, WheelAngle(d), 185.6);
    EXPECT_NE(ColorsNear(picture, tick, 1).find(d % 5 == 0 ? 'f' : '8'), std::string::npos) << d;
  }
  for (int i = 1; i <= 12; i++) {
    const double cusp = Positions().at("house " + std::to_string(i));
    EXPECT_NE(ColorsNear(picture, At(cx, cy, WheelAngle(cusp), 167.0), 1).find('f'), std::string::npos) << i;
  }
  const char element[4] = {'9', 'b', 'a', 'c'};  // fire, earth, air, water
  for (int sign = 1; sign <= 12; sign++) {
    const std::string colors = ColorsNear(picture, At(cx, cy, WheelAngle(30.0 * sign - 15.0), 210.35), 10);
    for (int e = 0; e < 4; e++)
      EXPECT_EQ(colors.find(element[e]) != std::string::npos, e == (sign - 1) % 4) << sign << " " << colors;
  }
  for (const char* planet : {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"}) {
    const Point point = At(cx, cy, WheelAngle(Positions().at(planet)), 120.2);
    EXPECT_NE(ColorsNear(picture, point, 1).find_first_not_of('0'), std::string::npos) << planet;
  }
  // Outside the outer circle, in the chart area, only the axes.
  const double axes[2] = {180.0, WheelAngle(Positions().at("house 10"))};
  int strays = 0;
  for (int y = 1; y < 479; y++) {
    for (int x = 1; x < 479; x++) {
      if (std::hypot(x - cx, y - cy) <= 229.0 || picture[y][x] == '0') continue;
      bool onAxis = false;
      for (const double a : axes) {
        const double distance = std::fabs((x - cx) * std::sin(a * RadiansPerDegree) - (y - cy) * std::cos(a * RadiansPerDegree));
        onAxis = onAxis || (distance < 2.0 && picture[y][x] == '7');
      }
      if (!onAxis) strays++;
    }
  }
  EXPECT_EQ(strays, 0);
  EXPECT_NEAR(axes[0], WheelAngle(ascendant), 1e-9);
  for (int y = 0; y < 480; y++) {
    EXPECT_EQ(picture[y][0], '7');
    EXPECT_EQ(picture[y][639], '7');
    EXPECT_EQ(picture[y][479], '7');  // the column's left edge
  }
  EXPECT_EQ(picture[0].find_first_not_of('7'), std::string::npos);
  EXPECT_EQ(picture[479].find_first_not_of('7'), std::string::npos);
}

TEST_F(WheelFileTest, MonochromeAndReversedWheels) {
  const std::vector<std::string> mono = DrawPicture("-Xm");
  for (const std::string& row : mono) EXPECT_EQ(row.find_first_not_of("#-"), std::string::npos);
  EXPECT_EQ(mono[239][239 + 227], '-');  // white circle on the black page
  EXPECT_EQ(mono[5][5], '#');
  const std::vector<std::string> reversed = DrawPicture("-Xr");
  EXPECT_EQ(reversed[5][5], 'f');
  EXPECT_EQ(reversed[0][5], '8');
  EXPECT_GE(CircleShare(reversed, 239, 239, 227, 227, '0'), 0.9);
}

TEST_F(WheelFileTest, RotationObjectGoesToTheLeftEdge) {
  const std::vector<std::string> picture = DrawPicture("-X1 Sun");
  EXPECT_NE(ColorsNear(picture, At(239, 239, 180.0, 120.2), 1).find_first_not_of('0'), std::string::npos);
  // The Ascendant has left the left edge: its cusp line is elsewhere.
  const double angle = Normalize(180.0 - Positions().at("house 1") + Positions().at("Sun"));
  EXPECT_NE(ColorsNear(picture, At(239, 239, angle, 167.0), 1).find('f'), std::string::npos);
}

TEST_F(WheelFileTest, HouseWheelDrawsEqualHouses) {
  const std::vector<std::string> picture = DrawPicture("-w");
  for (int i = 1; i <= 12; i++)
    EXPECT_NE(ColorsNear(picture, At(239, 239, 180.0 - 30.0 * (i - 1), 167.0), 1).find('f'), std::string::npos) << i;
}

TEST_F(WheelFileTest, RelativeVelocitiesPutTheInformationAtTheFoot) {
  const std::vector<std::string> picture = DrawPicture("-v0");
  ASSERT_EQ(picture.size(), 480u);
  ASSERT_EQ(picture[0].size(), 480u);
  // The information line in the highlight colour, its box erased, above the
  // border.
  int text = 0;
  for (int y = 470; y <= 477; y++)
    for (int x = 100; x < 380; x++) text += picture[y][x] == '7';
  EXPECT_GT(text, 200);
  EXPECT_GE(CircleShare(picture, 239, 239, 227, 227, 'f'), 0.9);
}

TEST_F(WheelFileTest, PageThatIsNotSquareGivesAnEllipticalWheel) {
  const std::vector<std::string> picture = DrawPicture("-Xw 600 400");
  ASSERT_EQ(picture.size(), 400u);
  ASSERT_EQ(picture[0].size(), 760u);
  const int cx = 299, cy = 199;
  EXPECT_GE(CircleShare(picture, cx, cy, 284, 189, 'f'), 0.9);
  EXPECT_LE(CircleShare(picture, cx, cy, 189, 189, 'f'), 0.5);
  for (int y = 1; y < cy - 192; y++) EXPECT_EQ(picture[y][cx + 20], '0');
}

}  // namespace
