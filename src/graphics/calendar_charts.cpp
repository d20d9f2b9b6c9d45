/*
 * Draws a month or year calendar and a chart of three biorhythm curves, fitted to the page size in
 * graphicSettings. A year is a grid of boxes, each handed to the same routine that draws a single
 * month on the full page. Both charts draw nothing when a needed month is out of range. The month
 * routine changes graphicState.glyphScale for its title and relies on it being put back for the
 * grid text.
 */
#include "graphics/calendar_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "compute/dates.h"
#include "data/names.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "shell/constants.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

constexpr int DaysPerWeek = 7;
constexpr int YearCalendarRows = 6;
constexpr int CharacterWidth = 6;
// Entries of GraphRainbowColorTable.
constexpr int WeekdayNameColor = 3;
constexpr int GridColor = 5;
constexpr int ChartDayColor = 4;
constexpr int WeekendColor = 1;

bool HasMonth(const ChartInput& chart) { return chart.month >= 1 && chart.month <= 12; }

// The title's scale: as large as the band above the grid allows, and no
// larger than lets the whole title fit the box's width.
int TitleScale(int boxWidth, int band, int g0, int length) {
  // For a box 540 wide, a band of 120, g0 = 2 and 12 characters: both first limits give 10, less 1
  // is 9, and the width allows 540 / 72 = 7, so the title is drawn at 7. The last line keeps the
  // scale at 1 or more in very small boxes.
  int scale = std::max(std::min((band - 10 * g0) / 10, boxWidth / 54) - 1, 1);
  if (length > 0) scale = std::min(scale, boxWidth / (CharacterWidth * length));
  return std::max(scale, 1);
}

struct Biorhythm {
  const char* name;
  int period;       // days
  int colorEntry;   // of GraphElementColorTable
};
constexpr Biorhythm Biorhythms[3] = {{"PHYS", 23, 0}, {"EMOT", 28, 3}, {"INTE", 33, 1}};

}  // namespace

void DrawCalendarChart() {
  if (!HasMonth(mainChart)) return;
  const int width = graphicSettings.width, height = graphicSettings.height;
  if (!settings.pass.calendarYear) {
    DrawCalendarMonth(mainChart.month, 0, 0, width, height);
    return;
  }
  // The months in rows and columns that suit the page's shape.
  int columns = 3, rows = 4;
  // Later tests override earlier ones, so their order matters. A page of 800 by 600 gets 4 columns
  // and 3 rows, 1000 by 300 gets 6 by 2, 300 by 700 gets 2 by 6, and a square page keeps 3 by 4.
  if (height < width) {
    columns = 4;
    rows = 3;
  }
  if (3 * height < width) {
    columns = 6;
    rows = 2;
  }
  if (2 * width < height) {
    columns = 2;
    rows = 6;
  }
  const int cw = width / columns, ch = height / rows;
  // Pixels left over by the division are split between the two sides: width 803 in 4 columns
  // leaves 3, so the boxes start at 1.
  const int bx = width % columns, by = height % rows;
  for (int i = 0; i < rows; i++)
    for (int j = 0; j < columns; j++)
      DrawCalendarMonth(j + columns * i + 1, bx / 2 + cw * j, by / 2 + ch * i, bx / 2 + cw * (j + 1),
                        by / 2 + ch * (i + 1));
}

void DrawCalendarMonth(int month, int x1, int y1, int x2, int y2) {
  if (month < 1 || month > 12) return;
  GraphicState& g = graphicState;
  const GraphicSettings& gs = graphicSettings;
  const int year = mainChart.year;
  const int w = x2 - x1, h = y2 - y1;
  const int g0 = g.glyphScale;

  const int first = ComputeWeekday(month, 1, year);
  // A month starting in column 5 with 31 days needs (5 + 31 + 6) / 7 = 6 rows. The year view uses
  // 6 throughout so that the months have cells of equal size.
  const int rows = settings.pass.calendarYear ? YearCalendarRows
                                              : (first + CountDaysInMonthWithReform(month, year) + 6) / DaysPerWeek;
  // Seven columns and half a column of space on either side: a box 800 wide gives cells of 100 and
  // a left edge at 50.
  const int cw = w / 8;
  // The two extra rows are shared out as one and a half above the grid for title and weekday
  // names, and half a row below it.
  const int rh = h / (rows + 2);
  const int left = (w - DaysPerWeek * cw) / 2 + x1;
  const int top = 3 * rh / 2 + y1;

  const std::string title = FormatText("%s, %d", MonthNameTable[month], year);
  SetDrawColor(g.foregroundColor);
  const int scale = TitleScale(w, 3 * rh / 2, g0, static_cast<int>(title.size()));
  // Where the band above the grid is lower than the title, the title's top
  // stays in the box, a unit below its edge (the page's border there).
  const int titleY = std::max((3 * rh / 2 - 10 * g0) / 2 + y1, y1 + 6 * scale);
  // The title is drawn with TextFlagKeepScale, which reads this field, so it must hold the title's
  // scale now and g0 again before the weekday names.
  g.glyphScale = scale;
  DrawTextString(title.c_str(), w / 2 + x1, titleY, TextFlagKeepScale);
  g.glyphScale = g0;

  SetDrawColor(GraphRainbowColorTable[WeekdayNameColor]);
  // Full names need room for at least nine characters in a cell; otherwise the first three letters
  // are used.
  const bool fullNames = cw / (CharacterWidth * g0) > 8;
  for (int i = 0; i < DaysPerWeek; i++)
    DrawTextString(FormatText(fullNames ? "%s" : "%.3s", WeekdayNameTable[i]).c_str(), left + i * cw + cw / 2,
                   top - 3 * g0, TextFlagBaseline | TextFlagKeepScale);
  SetDrawColor(GraphRainbowColorTable[GridColor]);
  for (int i = 0; i <= DaysPerWeek; i++) DrawLine(left + i * cw, top, left + i * cw, top + rows * rh, 0);
  for (int j = 0; j <= rows; j++) DrawLine(left, top + j * rh, left + DaysPerWeek * cw, top + j * rh, 0);

  // Day by day from the first weekday's cell; 5 to 14 October 1582 do not
  // exist and take no cell.
  const int lastDay = CountDaysInMonth(month, year);
  int column = first, row = 0;
  for (int day = 1; day <= lastDay; day = AddDaysAcrossReform(month, day, year, 1)) {
    // The chart's own day is tested first, so it keeps its colour on a weekend too.
    if (day == mainChart.day && month == mainChart.month && gs.showLabels)
      SetDrawColor(GraphRainbowColorTable[ChartDayColor]);
    else if (column == 0 || column == DaysPerWeek - 1)
      SetDrawColor(GraphRainbowColorTable[WeekendColor]);
    else
      SetDrawColor(g.highlightColor);
    const std::string text = FormatText(gs.showChartInfo ? "%2d" : "%d", day);
    if (gs.modifiedForm)
      DrawTextString(text.c_str(), left + column * cw + cw / 2, top + row * rh + rh / 2 + g.glyphScale,
                     TextFlagKeepScale);
    else
      DrawTextString(text.c_str(), left + column * cw + 2 * g0, top + row * rh + 4 * g0,
                     TextFlagLeft | TextFlagTop | TextFlagKeepScale);
    // The column follows the days drawn, not the day number, so the weekdays stay continuous
    // across the gap of the reform.
    if (++column == DaysPerWeek) {
      column = 0;
      row++;
    }
  }
}

void DrawBiorhythmChart() {
  // The curves run from the days between the two births: each chart needs one.
  if (!HasMonth(mainChart) || !HasMonth(secondChart)) return;
  const GraphicState& g = graphicState;
  const GraphicSettings& gs = graphicSettings;
  const int s = g.deviceScale;
  // At least 1, because the column formula divides by twice the span.
  const int span = std::max(settings.biorhythmDays, 1);
  const int m = 36 * s, r = gs.width - m, plotWidth = r - m;
  const int t = 14 * s, b = gs.height - 14 * s, plotHeight = b - t;
  // Day -span falls on the left edge m, day 0 in the middle and day span on the right edge r. The
  // 64-bit product keeps wide plots with long spans from overflowing.
  auto x = [&](int o) {
    return m + static_cast<int>(static_cast<int64_t>(plotWidth) * (o + span) / (2 * span));
  };
  // Value 100 falls on the top edge, 0 in the middle and -100 on the bottom edge.
  auto y = [&](int v) { return t + plotHeight * (100 - v) / 200; };

  SetDrawColor(g.dimColor);
  DrawLine(m, (t + b) / 2, r, (t + b) / 2, 1);
  DrawLine((m + r) / 2, t, (m + r) / 2, b, 1);
  // The dots stop one step inside the plot, as its edges are covered by the frame.
  for (int o = 1 - span; o <= span - 1; o++)
    for (int v = 90; v >= -90; v -= 10) DrawPoint(x(o), y(v));

  // Rounds to a whole day: 10000.4 gives 10000 and 10000.6 gives 10001.
  const double day = std::floor(runState.julianDay + 0.5);
  for (const Biorhythm& rhythm : Biorhythms) {
    SetDrawColor(GraphElementColorTable[rhythm.colorEntry]);
    int previousX = 0, previousY = 0;
    for (int o = -span; o <= span; o++) {
      // The three cycles start together at 0 on day 0. On day 10005, which is 435 * 23, the 23-day
      // curve crosses zero upwards again.
      const double value = 100.0 * std::sin(TwoPi * (day + o) / rhythm.period);
      const int px = x(o);
      const int py = t + TruncateToInt(plotHeight * (100.0 - value) / 200.0);
      // The first sample has no predecessor to join, so its height places the curve's name in the
      // left margin instead.
      if (o == -span)
        DrawTextString(rhythm.name, m / 2, py + 2 * s, 0);
      else
        DrawLine(previousX, previousY, px, py, 0);
      previousX = px;
      previousY = py;
    }
  }

  SetDrawColor(g.highlightColor);
  for (int v = -100; v <= 100; v += 10)
    DrawTextString(FormatText("%c%3d%%", v >= 0 ? '+' : '-', std::abs(v)).c_str(), (r + gs.width) / 2, y(v) + 2 * s, 0);
  int step = span / 7;
  // Spans under 7 days would give a step of 0 and an endless loop. A span of 14 gives step 2 and
  // labels from -12 to +12; shorter spans label single days.
  if (step < 2) step = 1;
  for (int o = step - span; o < span; o += step)
    DrawTextString(FormatText("%c%d", o >= 0 ? '+' : '-', std::abs(o)).c_str(), x(o), t - 2 * s, TextFlagBaseline);
  // The frame is drawn last so that it covers the curve ends at the plot's edges.
  DrawRectFrame(m, t, r, b, s, s);
}
