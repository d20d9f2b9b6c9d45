// -E, -Ey and -EY n: a line a day with the position of every unrestricted
// object, the chart cast at each day's date with the main chart's time and place.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "compute/chart.h"
#include "compute/dates.h"
#include "compute/pass_casts.h"
#include "compute/positions.h"
#include "data/names.h"
#include "reports/calendars.h"
#include "reports/chart_text.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/switch_syntax.h"
#include "shell/text_format.h"

namespace {

void WriteHeadLine() {
  const int seconds = runState.showSeconds ? 1 : 0;
  WriteText(settings.dayMonthDates ? "Dy/Mo/Yr" : "Mo/Dy/Yr");
  const int blanks = settings.pass.parallelAspects ? seconds + 2 : 3 * seconds + 1;
  for (int i = 0; i <= ObjLast; i++) {
    if (RestrictTable[i]) continue;
    WriteFormatted("  %s%-4.4s", seconds ? "  " : "", ObjectNameTable[i]);
    WriteRepeatedChar(' ', blanks);
  }
  WriteChar('\n');
}

// A position cut to whole units in the zodiac, hours or decimal form; a
// position on a whole minute (a forced one) does not fall below it.
std::string FormatShortPosition(double longitude) {
  if (settings.positionFormat != 2) longitude += RoundingNudge;
  switch (settings.positionFormat) {
    case 1: {
      const double hours = longitude / 15.0;
      const int whole = TruncateToInt(hours);
      return FormatText("%2dh%02dm", whole, TruncateToInt((longitude - 15.0 * whole) * 4.0));
    }
    case 2:
      return FormatText("%6.2f", longitude);
    default: {
      const int degrees = TruncateToInt(longitude);
      return FormatText("%2d%s%02d", degrees % 30, SignAbbrevTable[SignOfLongitude(longitude)],
                        TruncateToInt((longitude - std::floor(longitude)) * 60.0));
    }
  }
}

// The value of an object on a day line, without its motion mark.
std::string FormatDayValue(int object) {
  const PositionSet& pos = currentPositions;
  if (settings.pass.parallelAspects) return FormatSignedDegrees(pos.latitude[object]);
  if (runState.showSeconds) return FormatZodiacPosition(pos.longitude[object]);
  return FormatShortPosition(pos.longitude[object]);
}

void WriteDayLine(int month, int day, int year) {
  currentChart = mainChart;
  currentChart.month = month;
  currentChart.day = day;
  currentChart.year = year;
  ComputeChart(1);
  WriteText(FormatCalendarDate(month, day, year, -1));
  WriteChar(' ');
  const PositionSet& pos = currentPositions;
  for (int i = 0; i <= ObjLast; i++) {
    if (RestrictTable[i]) continue;
    if (pos.uncomputed[i]) {
      // A day the object cannot be computed leaves its column blank.
      WriteRepeatedChar(' ', static_cast<int>(FormatDayValue(i).size()) + 1);
      continue;
    }
    if (runState.showSeconds && !settings.pass.parallelAspects) {
      WriteZodiacPosition(pos.longitude[i]);
    } else {
      SetTextColor(ObjectColor(i));
      WriteText(FormatDayValue(i).c_str());
    }
    WriteChar(pos.speed[i] < 0.0 ? '.' : ' ');
  }
  WriteChar('\n');
  SetTextColor(-1);
}

// What the day lines read: the unrestricted objects, and no houses.
StepReads ReadsOfEphemeris() {
  StepReads reads;
  reads.angles = false;
  for (int i = ObjFortune; i <= ObjLastCusp; i++) reads.angles = reads.angles || !RestrictTable[i];
  reads.moon = !RestrictTable[ObjMoon];
  reads.houses = false;
  return reads;
}

void WriteMonth(int month, int year) {
  WriteHeadLine();
  const int lastDay = CountDaysInMonth(month, year);
  for (int day = 1; day <= lastDay; day = AddDaysAcrossReform(month, day, year, 1))
    WriteDayLine(month, day, year);
}

}  // namespace

void PrintEphemeris() {
  const ChartInput chart = mainChart;
  if (chart.month < 1 || chart.month > 12) return;
  CastChartState cast;
  SaveCastChart(cast);
  SteppedCasts days(ReadsOfEphemeris());
  if (settings.yearCount > 0) {
    // The span ends with the last year a chart may have, where an int would
    // overflow long before.
    const int lastYear = static_cast<int>(std::min<int64_t>(
        static_cast<int64_t>(chart.year) + settings.yearCount - 1, MaximumChartYear));
    for (int year = chart.year; year <= lastYear; year++) {
      for (int month = 1; month <= 12; month++) {
        WriteMonth(month, year);
        if (year != lastYear || month != 12) WriteChar('\n');
      }
    }
  } else {
    WriteMonth(chart.month, chart.year);
  }
  RestoreCastChart(cast);
}
