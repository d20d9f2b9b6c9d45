// The layouts the graphic charts fix, read on the colour ASCII pictures of
// the built program: the calendar's cells against python's calendar module
// and, for October 1582, swetest's weekdays; the biorhythm's curves through
// the points of python's math.sin over the days python's datetime counts;
// the dispositor tree of the chart worked out by hand; the grid's lines and
// framed diagonal, the ray graph's eight columns, the bi-wheel's rings and
// its cross-aspects; and the faults mended: the calendar title that fits its
// box, the positions file after the charts that cast other moments.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "chart_pictures.h"
#include "graphics_file_fixture.h"

namespace {

// Palette indices of the default colour tables, as digits of the picture.
constexpr char Background = '0';
constexpr char Highlight = '7';
constexpr char Dim = '8';
constexpr char Foreground = 'f';
constexpr char Red = '9';     // weekends; fire; ray 1
constexpr char Green = 'a';   // the chart's day; air
constexpr char Yellow = 'b';  // weekday names; earth
constexpr char Blue = 'c';    // water; ray 2
constexpr char Cyan = 'e';    // the calendar's grid

class ChartLayoutTest : public GraphicsFileTest {
 protected:
  Raster Picture(const std::string& switches) { return Rows(Draw("-XbA " + switches, "p.txt")); }
  // The integers python prints for a program.
  std::vector<double> Python(const std::string& program) {
    std::vector<double> numbers;
    for (const std::string& word : Words(Shell("python3 -c '" + program + "'"))) numbers.push_back(std::stod(word));
    return numbers;
  }
  std::string Swetest(const std::string& arguments) {
    return Shell("SE_EPHE_PATH=" + (folder_ / "ephe").string() + " swetest " + arguments + " -head 2>/dev/null");
  }
  // Day 0 Sunday to 6 Saturday of a date by swetest's Julian day (dates
  // before 15 October 1582 are Julian).
  int SwetestWeekday(const std::string& date) {
    const double jd = std::stod(Words(Swetest("-b" + date + " -ut12 -p0 -fJ"))[0]);
    return static_cast<int>(std::fmod(std::floor(jd + 1.5), 7.0));
  }
};

// One month of the calendar on the default page: 8 columns of 60 pixels,
// the grid 7 of them wide from x = 30; rows of 480 / (weeks + 2) pixels, the
// grid from 3 / 2 of a row down. Each cell holds its day in the colour of
// its kind, two digits or one with a blank before it ("%2d" at scale 2).
struct CalendarCase {
  const char* chart;
  std::vector<int> cells;  // the day of each cell, 0 for none, by weeks
  int chartDay;
};

void ExpectCalendarCells(const Raster& picture, const CalendarCase& c) {
  const int weeks = static_cast<int>(c.cells.size()) / 7;
  const int cw = 60, rh = 480 / (weeks + 2), left = 30, top = 3 * rh / 2;
  for (int i = 0; i <= 7; i++) EXPECT_EQ(At(picture, left + i * cw, top + rh / 2), Cyan) << c.chart << " line " << i;
  for (int j = 0; j <= weeks; j++) EXPECT_EQ(At(picture, left + cw / 2, top + j * rh), Cyan) << c.chart << " row " << j;
  EXPECT_NE(At(picture, left + cw / 2, top + (weeks + 1) * rh), Cyan) << c.chart;
  for (int k = 0; k < static_cast<int>(c.cells.size()); k++) {
    const int column = k % 7, row = k / 7;
    std::set<char> colors;
    int inkLeft = 1 << 30;
    for (int y = top + row * rh + 1; y < top + (row + 1) * rh; y++)
      for (int x = left + column * cw + 1; x < left + (column + 1) * cw; x++)
        if (picture[y][x] != Background) {
          colors.insert(picture[y][x]);
          inkLeft = std::min(inkLeft, x - left - column * cw);
        }
    const int day = c.cells[k];
    const std::string what = std::string(c.chart) + " cell " + std::to_string(k) + " day " + std::to_string(day);
    if (day == 0) {
      EXPECT_TRUE(colors.empty()) << what;
      continue;
    }
    const char expected = day == c.chartDay ? Green : (column == 0 || column == 6 ? Red : Highlight);
    EXPECT_EQ(colors, std::set<char>{expected}) << what;
    // The text starts 2 x 2 + 2 pixels into the cell; a blank is 12 wide.
    EXPECT_EQ(inkLeft < 16, day >= 10) << what << " ink from " << inkLeft;
  }
}

TEST_F(ChartLayoutTest, CalendarCellsHoldTheDaysOfPythonsCalendar) {
  for (const auto& [chart, year, month] : {std::tuple{"", 1990, 6}, std::tuple{"-qa 12 15 1990 10:05 6 100W 40N", 1990, 12}}) {
    // Weeks from Sunday; December 1990 begins on a Saturday and needs six.
    const std::vector<double> days = Python("import calendar; print(*sum(calendar.Calendar(6).monthdayscalendar(" +
                                            std::to_string(year) + ", " + std::to_string(month) + "), []))");
    CalendarCase c{chart, {}, 15};
    for (const double d : days) c.cells.push_back(static_cast<int>(d));
    const Raster picture = Picture(std::string(chart) + " -K");
    ExpectCalendarCells(picture, c);
    // The weekday names above the grid, in yellow.
    const int rh = 480 / (static_cast<int>(c.cells.size()) / 7 + 2);
    int names = 0;
    for (int y = 0; y < 3 * rh / 2; y++)
      for (int x = 0; x < 480; x++) names += picture[y][x] == Yellow;
    EXPECT_GT(names, 100) << chart;
  }
}

TEST_F(ChartLayoutTest, CalendarOfOctober1582RunsFromTheFourthToTheFifteenth) {
  const int first = SwetestWeekday("1.10.1582");
  ASSERT_EQ(SwetestWeekday("4.10.1582"), (first + 3) % 7);
  // The 15th, the day after the 4th, is in the next cell.
  ASSERT_EQ(SwetestWeekday("15.10.1582"), (first + 4) % 7);
  CalendarCase c{"-qa 10 15 1582 12:00 0 0E 51N", std::vector<int>(first, 0), 15};
  for (int day = 1; day <= 31; day++)
    if (day < 5 || day > 14) c.cells.push_back(day);
  while (c.cells.size() % 7 != 0) c.cells.push_back(0);
  ExpectCalendarCells(Picture(std::string(c.chart) + " -K"), c);
}

// The year calendar in the arrangements the page's shape picks: twelve
// month grids in 3 x 4, 4 x 3, 6 x 2 and 2 x 6 boxes.
TEST_F(ChartLayoutTest, YearCalendarArrangesTheMonthsByThePagesShape) {
  const struct {
    const char* size;
    int columns, rows, width, height;
  } cases[] = {{"", 3, 4, 480, 480}, {"-Xw 720 480", 4, 3, 720, 480}, {"-Xw 1500 400", 6, 2, 1500, 400},
               {"-Xw 400 1500", 2, 6, 400, 1500}};
  for (const auto& c : cases) {
    const Raster picture = Picture(std::string("-Ky ") + c.size);
    const int cw = c.width / c.columns, ch = c.height / c.rows;
    // Each box holds the left edge of a grid of six rows, in cyan.
    for (int i = 0; i < c.rows; i++) {
      for (int j = 0; j < c.columns; j++) {
        const int left = (c.width % c.columns) / 2 + cw * j + (cw - 7 * (cw / 8)) / 2;
        const int rh = ch / 8, top = (c.height % c.rows) / 2 + ch * i + 3 * rh / 2;
        for (int row = 0; row < 6; row++)
          EXPECT_EQ(At(picture, left, top + row * rh + rh / 2), Cyan) << c.size << " box " << i << "," << j;
      }
    }
  }
}

// Days between 16:05 UT on 15 June 1990 and noon on 1 January 2000; each
// cycle's points at x = 36 + 408 (o + 14) / 28 and y = 14 + 452 (100 - v) /
// 200 on the default page.
TEST_F(ChartLayoutTest, BiorhythmCurvesRunThroughPythonsSines) {
  const std::vector<double> values = Python(
      "import datetime, math\n"
      "n = (datetime.datetime(2000, 1, 1, 12) - datetime.datetime(1990, 6, 15, 16, 5)).total_seconds() / 86400\n"
      "d = math.floor(n + 0.5)\n"
      "print(*[100 * math.sin(2 * math.pi * (d + o) / p) for p in (23, 28, 33) for o in range(-14, 15)])");
  ASSERT_EQ(values.size(), 3u * 29u);
  const Raster picture = Picture("-rb one.kv two.kv");
  const char colors[3] = {Red, Blue, Yellow};  // fire, water and earth: physical, emotional, intellectual
  for (int k = 0; k < 3; k++) {
    // The ends lie on the plot's frame, drawn over them.
    for (int o = -13; o <= 13; o++) {
      const double v = values[k * 29 + o + 14];
      const int x = 36 + 408 * (o + 14) / 28;
      const int y = 14 + static_cast<int>(452 * (100.0 - v) / 200.0);
      EXPECT_TRUE(ColorNear(picture, x, y, 2, colors[k])) << "cycle " << k << " day " << o;
    }
  }
}

// 15 June 1990: the Sun and Mercury in Gemini, the Moon in Pisces, Venus in
// Taurus, Mars in Aries, Jupiter in Cancer, Saturn, Uranus and Neptune in
// Capricorn, Pluto in Scorpio. By the rulers (Mercury, Neptune, Venus, Mars,
// the Moon, Saturn, Pluto) Mercury, Venus, Mars, Saturn and Pluto stand in
// their own signs: the top row of five. The Sun (by Mercury), Uranus and
// Neptune (by Saturn) hang one row down, the Moon (by Neptune) below them
// and Jupiter (by the Moon) at the foot: four rows 60 pixels apart from 30,
// five places 48 apart in the widest row, each row centred on x = 120.
TEST_F(ChartLayoutTest, DispositorTreeOfTheChartWorkedByHand) {
  const char* const planets[10] = {"Sun", "Moon", "Mercury", "Venus", "Mars",
                                   "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
  const int signs[10] = {3, 12, 3, 2, 1, 4, 10, 10, 10, 8};
  for (int i = 0; i < 10; i++) ASSERT_EQ(static_cast<int>(Positions().at(planets[i]) / 30.0) + 1, signs[i]) << planets[i];
  struct Place {
    int x, y;
    bool final;
  };
  const Place places[10] = {{72, 90, false},   {120, 150, false}, {24, 30, true},  {72, 30, true},
                            {120, 30, true},   {120, 210, false}, {168, 30, true}, {120, 90, false},
                            {168, 90, false},  {216, 30, true}};
  const Raster picture = Picture("-j");
  const Raster plain = Picture("-j -Xi");
  for (int i = 0; i < 10; i++) {
    const Place& p = places[i];
    int ink = 0;
    for (int y = p.y - 7; y <= p.y + 7; y++)
      for (int x = p.x - 7; x <= p.x + 7; x++) ink += At(picture, x, y) != Background;
    EXPECT_GT(ink, 10) << planets[i];
    // Final dispositors in a circle of radius 14 in the foreground colour;
    // none under -Xi.
    for (const auto& [dx, dy] : {std::pair{14, 0}, std::pair{-14, 0}, std::pair{0, 14}}) {
      EXPECT_EQ(At(picture, p.x + dx, p.y + dy) == Foreground, p.final) << planets[i];
      EXPECT_NE(At(plain, p.x + dx, p.y + dy), Foreground) << planets[i];
    }
  }
  // The wheel below: the finals circled at 0.4 of the half page about
  // (120, 360), the Sun at the left and the others 36 degrees on.
  for (int i = 0; i < 10; i++) {
    const double a = (180.0 - 36.0 * i) * RadiansPerDegree;
    const int x = 120 + static_cast<int>(96.0 * std::cos(a)), y = 360 + static_cast<int>(96.0 * std::sin(a));
    EXPECT_EQ(At(picture, x + 14, y) == Foreground, places[i].final) << planets[i];
  }
  // A restricted planet is drawn all the same. Left out of the cast, Mars
  // stands at 0 degrees of Aries, still in its own sign: the sign panels
  // are unchanged.
  const Raster restricted = Picture("-j -R Mars");
  for (int y = 0; y < 460; y++) EXPECT_EQ(restricted[y].substr(0, 240), picture[y].substr(0, 240)) << y;
}

// The default grid: 21 cells of 28 pixels; lines every 28 pixels in the dim
// colour, dotted in monochrome, and a highlighted frame round the diagonal
// cell of each of the 15 objects the chart shows (the built-in theory has
// no Chiron or asteroids).
TEST_F(ChartLayoutTest, GridLinesEveryCellAndAFramedDiagonal) {
  const Raster picture = Picture("-g");
  ASSERT_EQ(picture.size(), 589u);
  const int objects = 15;
  // The last line, at 588, is the page's border.
  for (int j = 1; j < 21; j++) {
    for (int k = 1; k <= 21; k++) {
      const bool beside = (k == j || k == j + 1) && j <= objects;
      if (!beside) {
        EXPECT_EQ(At(picture, 28 * j, 28 * k - 14), Dim) << j << "," << k;
      }
    }
  }
  for (int j = 2; j <= 21; j++) EXPECT_EQ(At(picture, 28 * j - 20, 28 * (j - 1)), j <= objects ? Highlight : Dim) << j;
  const Raster mono = Picture("-g -Xm");
  int lit = 0;
  for (int y = 40; y < 60; y++) lit += mono[y][28 * 18] == '-';
  EXPECT_GE(lit, 8);
  EXPECT_LE(lit, 12);
}

// The ray graph's columns of 54 pixels from x = 24: a dotted line down each
// and its label above the plot in the ray's colour, the last the average in
// the foreground colour; each ray's track within its own column. -Xi shares
// the powers among a sign's rays: the tracks lie nearer their columns'
// starts.
TEST_F(ChartLayoutTest, RayGraphHasEightColumns) {
  const char colors[8] = {'9', 'c', 'a', 'b', '3', 'd', '5', Foreground};
  const Raster picture = Picture("-7");
  const Raster shared = Picture("-7 -Xi");
  for (int r = 0; r < 8; r++) {
    const int x = 24 + 54 * r;
    int label = 0, dots = 0;
    for (int y = 0; y < 12; y++)
      for (int u = x; u < x + 48; u++) label += picture[y][u] == colors[r];
    for (int y = 13; y < 468; y++) dots += picture[y][x] == Dim;
    EXPECT_GT(label, 10) << r;
    // The first column's line is the plot's frame.
    if (r > 0) {
      EXPECT_GT(dots, 100) << r;
    }
    if (r == 7) continue;  // the average's colour is the frame's and the days'
    double offset[2] = {0.0, 0.0};
    int count[2] = {0, 0};
    for (int k = 0; k < 2; k++) {
      const Raster& p = k == 0 ? picture : shared;
      for (int y = 13; y < 468; y++)
        for (int u = 24; u < 456; u++)
          if (p[y][u] == colors[r]) {
            EXPECT_GE(u, x) << r;
            offset[k] += u - x;
            count[k]++;
          }
    }
    ASSERT_GT(count[0], 0) << r;
    ASSERT_GT(count[1], 0) << r;
    EXPECT_LT(offset[1] / count[1], offset[0] / count[0]) << r;
  }
}

// The sector chart's dim lines from the centre where the zones change: at
// the starts of sectors 4, 9, 13, 18, 21, 27, 30 and 36 (angle 10 n + 170),
// none at the other starts.
TEST_F(ChartLayoutTest, SectorChartMarksTheChangesOfZone) {
  const Raster picture = Picture("-l -Xi -R0");
  const std::set<int> changes = {4, 9, 13, 18, 21, 27, 30, 36};
  for (int n = 1; n <= 36; n++) {
    const double a = (10.0 * n + 170.0) * RadiansPerDegree;
    for (const double f : {0.3, 0.5, 0.7}) {
      const int x = 239 + static_cast<int>(239 * f * std::cos(a)), y = 239 + static_cast<int>(239 * f * std::sin(a));
      // The axes lie at the starts of sectors 1, 10, 19 and 28.
      if (n % 9 == 1) continue;
      EXPECT_EQ(ColorNear(picture, x, y, 1, Dim), changes.count(n) == 1) << "sector " << n << " at " << f;
    }
  }
}

// Declinations under -ap with -YX7 300: the scale runs from -30 to +30 in
// steps of 5, each with a dotted line down the plot at 24 + 432 (f + 30) /
// 60 and its label below.
TEST_F(ChartLayoutTest, EphemerisGraphOfDeclinationsHasItsScale) {
  const Raster picture = Picture("-E -ap -YX7 300");
  for (int f = -25; f <= 25; f += 5) {
    const int x = 24 + 432 * (f + 30) / 60;
    int dots = 0;
    for (int y = 30; y < 450; y++) dots += picture[y][x] == Dim;
    EXPECT_GT(dots, 50) << f;
    int label = 0;
    for (int y = 457; y < 470; y++)
      for (int u = x - 9; u <= x + 9; u++) label += picture[y][u] == (f == 0 ? Foreground : Highlight);
    EXPECT_GT(label, 5) << f;
  }
}

// 89 cells at -Xs 400 would need a page of 4985 pixels; the page stops at
// 2730, and so does the grid: 48 cells of 56 pixels, every line and glyph
// on the page, also in a metafile, whose coordinates are 16-bit words.
TEST_F(ChartLayoutTest, GridLargerThanTheLargestPageStopsAtItsEdge) {
  const std::string all = "-g -YXg 89 -Xs 400 -U ";
  const std::string wmf = Draw(all + "-XM", "g.wmf");
  EXPECT_EQ(PointsOffThePage(MetafilePoints(wmf), 12 * 2730, 12 * 2730, 6), "");
  const std::string eps = Draw(all + "-Xp -YXf 0", "g.eps");
  EXPECT_EQ(PointsOffThePage(PostScriptPoints(eps), 11 * 2730, 11 * 2730, 2), "");
  EXPECT_NE(eps.find("\n29568 0 29568 29568 l\n"), std::string::npos);  // the line after cell 48
}

// The bi-wheel's frame circles at 0.95, 0.82, 0.78 and 0.7 of the radius,
// and the cross-aspect lines inside 0.41, which -Xi leaves out.
TEST_F(ChartLayoutTest, BiWheelRingsAndItsCrossAspects) {
  for (const std::string extra : {"", "-Xi"}) {
    const Raster picture = Picture("-r0 one.kv two.kv " + extra);
    for (const double f : {0.95, 0.82, 0.78, 0.7}) {
      const int r = static_cast<int>(f * 239 + 0.5);
      int on = 0;
      for (int a = 0; a < 360; a += 2) {
        const int x = 239 + static_cast<int>((r + 0.5) * std::cos(a * RadiansPerDegree));
        const int y = 239 + static_cast<int>((r + 0.5) * std::sin(a * RadiansPerDegree));
        on += picture[y][x] == Foreground;
      }
      EXPECT_GE(on, 150) << extra << " " << f;
    }
    int aspects = 0;
    for (int y = 0; y < 480; y++)
      for (int x = 0; x < 480; x++)
        if (std::hypot(x - 239, y - 239) < 95 && std::string("078f").find(picture[y][x]) == std::string::npos)
          aspects++;
    if (extra.empty())
      EXPECT_GT(aspects, 200);
    else
      EXPECT_EQ(aspects, 0);
  }
}

// A title of 15 characters on a 480-pixel page: the scale of the band above
// the grid (7) would draw it 630 pixels wide; it is drawn at 5, 15 x 6 x 5 =
// 450 pixels at most, inside the page. A title that fits keeps its scale:
// "June, 1990" at 7 is wider than the 360 pixels of scale 6.
TEST_F(ChartLayoutTest, CalendarTitleFitsItsBox) {
  auto titleSpan = [&](const Raster& picture) {
    int left = 1 << 30, right = -1;
    for (int y = 1; y < 80; y++)
      for (int x = 0; x < 480; x++)
        if (picture[y][x] == Foreground) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    return std::pair{left, right};
  };
  const auto [left, right] = titleSpan(Picture("-qa 9 15 2024 12:00 0 0E 51N -K"));
  EXPECT_GT(left, 1);
  EXPECT_LT(right, 478);
  EXPECT_GT(right - left + 1, 360);
  EXPECT_LE(right - left + 1, 450);
  const auto [left2, right2] = titleSpan(Picture("-K"));
  EXPECT_GT(right2 - left2 + 1, 360);
  // In the year's boxes of 160 by 120 the band above each grid is 2 pixels
  // high: the titles, at scale 1, come down into their boxes whole. The top
  // row's titles have their 7 rows of letters below the border.
  const Raster year = Picture("-Ky");
  int rows = 0;
  for (int y = 1; y < 16; y++) rows += year[y].substr(0, 160).find(Foreground) != std::string::npos;
  EXPECT_GE(rows, 7);
  // In PostScript and metafiles too, every point of the title on the page.
  const std::string eps = Draw("-qa 9 15 2024 12:00 0 0E 51N -K -Xp -YXf 0", "t.eps");
  EXPECT_EQ(PointsOffThePage(PostScriptPoints(eps), 11 * 480, 11 * 480, 2), "");
  const std::string wmf = Draw("-qa 9 15 2024 12:00 0 0E 51N -K -XM0", "t.wmf");
  EXPECT_EQ(PointsOffThePage(MetafilePoints(wmf), 12 * 480, 12 * 480, 6), "");
}

// A chart given by positions alone has no month and no moment: the calendar,
// the graphs and the biorhythm (of either chart) draw nothing on their page,
// the sector chart its circle alone.
// The charts that cast other moments put the pass's chart back: the
// positions file of the same pass is the one the text pass writes.
TEST_F(ChartLayoutTest, PositionsFileAfterChartsThatCastOtherMoments) {
  for (const char* chart : {"-l", "-E", "-Ey", "-7", "-7 -Ey", "-r3 -i2 two.kv -i3 three.kv",
                            "-r4 -i2 two.kv -i3 three.kv -i4 four.kv"}) {
    Shell(std::string("SE_EPHE_PATH=ephe ") + KESTAVON_BINARY + " " + ChartArguments + " " + chart +
          " -YQ 0 -o0 text.kv >/dev/null 2>&1");
    const std::string text = ReadFile(folder_ / "text.kv");
    ASSERT_NE(text.find("@0204"), std::string::npos) << chart;
    Draw(std::string(chart) + " -o0 after.kv", "c.bmp");
    EXPECT_EQ(ReadFile(folder_ / "after.kv"), text) << chart;
  }
}

}  // namespace
