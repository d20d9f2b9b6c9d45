// -K and -Ky: the month and year calendars. Months before 15 October 1582 are
// Julian; October 1582 runs from the 4th to the 15th in consecutive cells.
#include <algorithm>

#include "compute/dates.h"
#include "data/names.h"
#include "data/tables.h"
#include "reports/calendars.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

constexpr int DaysPerWeek = 7;
constexpr int WeeksPerBlock = 6;
// A month block of the year calendar: a 21-character week and 2 blanks.
constexpr int BlockWidth = 23;
constexpr int MonthsPerRow = 3;

int TitleColor() { return GeneralColorTable[1]; }
int WeekendColor() { return RainbowColorTable[1]; }
int ChartDayColor() { return RainbowColorTable[4]; }

bool IsWeekend(int weekday) { return weekday == 0 || weekday == DaysPerWeek - 1; }

bool HasMonth(const ChartInput& chart) { return chart.month >= 1 && chart.month <= 12; }

// The blanks that centre a month's name over its week.
int TitleIndent(int month) {
  return std::max(0, (16 - MeasureTextLength(MonthNameTable[month])) / 2);
}

void WriteTitle(int month, int year) {
  WriteRepeatedChar(' ', TitleIndent(month));
  WriteFormatted("%s%5d", MonthNameTable[month], year);
}

// The first two letters of each weekday name; after Saturday comes `end`.
void WriteWeekdayHeads(char end) {
  for (int w = 0; w < DaysPerWeek; w++) {
    const char* name = WeekdayNameTable[w];
    WriteFormatted("%c%c%c", name[0], name[1], w == DaysPerWeek - 1 ? end : ' ');
  }
}

// A day cell: the chart's day, a weekend day or an ordinary one; `after` is
// the blank or line break that follows the cell.
void WriteDayCell(int day, int weekday, bool chartDay, char after) {
  const bool colored = chartDay || IsWeekend(weekday);
  if (chartDay)
    SetTextColor(ChartDayColor());
  else if (colored)
    SetTextColor(WeekendColor());
  WriteFormatted("%2d", day);
  if (colored) SetTextColor(-1);
  WriteChar(after);
}

void WriteEmptyCell(int weekday, char after) {
  if (IsWeekend(weekday)) SetTextColor(WeekendColor());
  WriteFormatted("--%c", after);
  if (IsWeekend(weekday)) SetTextColor(-1);
}

// One month block of the year calendar as it is written line by line.
struct MonthBlock {
  int month;
  int firstWeekday;
  int lastDay;
  int nextDay;  // the next day to write; past lastDay when done
};

void WriteBlockWeek(MonthBlock& block, int year, int week, bool lastBlock) {
  int w = 0;
  if (week == 0) {
    for (; w < block.firstWeekday; w++) WriteEmptyCell(w, ' ');
  }
  SetTextColor(-1);
  const bool chartMonth = block.month == mainChart.month && year == mainChart.year;
  for (; w < DaysPerWeek && block.nextDay <= block.lastDay; w++) {
    const char after = w == DaysPerWeek - 1 && lastBlock ? '\n' : ' ';
    WriteDayCell(block.nextDay, w, chartMonth && block.nextDay == mainChart.day, after);
    block.nextDay = AddDaysAcrossReform(block.month, block.nextDay, year, 1);
  }
  for (; w < DaysPerWeek; w++) WriteEmptyCell(w, w == DaysPerWeek - 1 && lastBlock ? '\n' : ' ');
}

}  // namespace

void PrintMonthCalendar() {
  const ChartInput& chart = mainChart;
  if (!HasMonth(chart)) return;
  const int month = chart.month, year = chart.year;
  SetTextColor(TitleColor());
  WriteTitle(month, year);
  WriteChar('\n');
  WriteWeekdayHeads(' ');
  WriteChar('\n');
  SetTextColor(-1);

  int weekday = ComputeWeekday(month, 1, year);
  for (int w = 0; w < weekday; w++) {
    if (w == 0) SetTextColor(WeekendColor());
    WriteText("-- ");
    if (w == 0) SetTextColor(-1);
  }
  const int lastDay = CountDaysInMonth(month, year);
  for (int day = 1; day <= lastDay; day = AddDaysAcrossReform(month, day, year, 1)) {
    WriteDayCell(day, weekday, day == chart.day, weekday == DaysPerWeek - 1 ? '\n' : ' ');
    weekday = (weekday + 1) % DaysPerWeek;
  }
  if (weekday != 0) {
    for (; weekday < DaysPerWeek; weekday++)
      WriteEmptyCell(weekday, weekday == DaysPerWeek - 1 ? '\n' : ' ');
  }
  SetTextColor(-1);
}

void PrintYearCalendar() {
  if (!HasMonth(mainChart)) return;
  const int year = mainChart.year;
  int runningDays = ComputeWeekday(1, 1, year);
  for (int first = 1; first <= 12; first += MonthsPerRow) {
    SetTextColor(TitleColor());
    for (int b = 0; b < MonthsPerRow; b++) {
      const int month = first + b;
      WriteTitle(month, year);
      if (b < MonthsPerRow - 1)
        WriteRepeatedChar(' ', BlockWidth - TitleIndent(month) -
                                   MeasureTextLength(MonthNameTable[month]) - 5);
    }
    WriteChar('\n');
    MonthBlock blocks[MonthsPerRow];
    for (int b = 0; b < MonthsPerRow; b++) {
      const int month = first + b;
      WriteWeekdayHeads(b == MonthsPerRow - 1 ? '\n' : ' ');
      if (b < MonthsPerRow - 1) WriteText("  ");
      blocks[b] = {month, runningDays % DaysPerWeek, CountDaysInMonth(month, year), 1};
      runningDays += CountDaysInMonthWithReform(month, year);
    }
    for (int week = 0; week < WeeksPerBlock; week++) {
      for (int b = 0; b < MonthsPerRow; b++) {
        WriteBlockWeek(blocks[b], year, week, b == MonthsPerRow - 1);
        if (b < MonthsPerRow - 1) WriteText("  ");
      }
    }
    if (first + MonthsPerRow <= 12) WriteChar('\n');
  }
  SetTextColor(-1);
}
