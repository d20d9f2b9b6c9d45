// Chart data on the command line: -q, -i, -n and the day offset -+ and --.
#include <climits>
#include <cmath>
#include <cstdint>

#include "compute/dates.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/families.h"
#include "shell/chart_input.h"
#include "shell/value_parse.h"

namespace {

// -qj: a chart at a Julian day whose date lies in the years the other -q
// forms take; it is tested before anything is stored.
int ParseJulianMoment(const SwitchWord& word) {
  const double given = ConvertPlainReal(word.Argument(0));
  if (!std::isfinite(given)) return FailOutOfRange("q", given);
  const double julian = given + 0.5;
  const double day = std::floor(julian);
  ChartInput chart = currentChart;
  ConvertJulianToDate(chart.month, chart.day, chart.year, day);
  if (!IsValidYear(chart.year)) return FailOutOfRange("q", given);
  chart.time = ConvertDecimalToBase60((julian - day) * 24.0);
  chart.daylightOffset = 0.0;
  chart.zoneOffset = 0.0;
  chart.longitude = settings.defaultLongitude;
  chart.latitude = settings.defaultLatitude;
  currentChart = chart;
  runState.julianDay = julian;
  runState.chartGiven = 1;
  return 1;
}

// -q, -qy, -qm, -qd, -qa, -qb: every value is tested before any is stored.
int ParseChartMoment(const SwitchWord& word) {
  const char sub = word.sub;
  // The number of words the form takes is both the minimum tested below and the count returned as
  // consumed.
  int needed = 0;
  switch (sub) {
    case 'y': case 'j': needed = 1; break;
    case 'm': needed = 2; break;
    case 'd': needed = 3; break;
    case '\0': needed = 4; break;
    case 'a': needed = 7; break;
    case 'b': needed = 8; break;
    default: return FailUnknownSwitch(word.text);
  }
  if (!word.Has(needed)) return FailTooFewOptions("q");
  // This comes after the count test, so the Julian form can read its one word without a test of
  // its own.
  if (sub == 'j') return ParseJulianMoment(word);

  auto integer = [&](int index, int kind) { return ParseIntegerOrName(word.Argument(index), kind); };
  auto real = [&](int index, int kind) { return ParseRealValue(word.Argument(index), kind); };
  // Work goes on in a copy, so a refused value leaves currentChart as it was. The name and place
  // carry over from it.
  ChartInput chart = currentChart;
  // Short forms leave out leading or trailing values, so the word index of the year moves. "-qm 5
  // 1990" takes month 5 from word 0 and the year from word 1, and fills in day 1 at 0:00; -qd
  // fills in noon.
  chart.month = (sub == 'y') ? 1 : integer(0, ParseKindMonth);
  chart.day = (sub == 'y' || sub == 'm') ? 1 : integer(1, ParseKindDay);
  chart.year = integer(sub == 'y' ? 0 : (sub == 'm' ? 1 : 2), ParseKindYear);
  chart.time = (sub == 'y' || sub == 'm') ? 0.0 : (sub == 'd' ? 12.0 : real(3, ParseKindTime));
  chart.daylightOffset = settings.defaultDaylight;
  chart.zoneOffset = settings.defaultZone;
  chart.longitude = settings.defaultLongitude;
  chart.latitude = settings.defaultLatitude;
  if (sub == 'a' || sub == 'b') {
    // -qb has a daylight word at index 4, which pushes zone, longitude and latitude to 5, 6 and 7;
    // in -qa they are at 4, 5 and 6.
    const int place = sub == 'a' ? 4 : 5;
    chart.daylightOffset = sub == 'a' ? 0.0 : real(4, ParseKindDaylight);
    chart.zoneOffset = real(place, ParseKindZone);
    chart.longitude = real(place + 1, ParseKindLongitude);
    chart.latitude = real(place + 2, ParseKindLatitude);
  }

  // The month is tested first because the day limit below depends on it: 31 April is refused, 31
  // May is accepted.
  if (!IsValidMonth(chart.month)) return FailOutOfRange("q", chart.month);
  if (chart.day < 1 || chart.day > CountDaysInMonth(chart.month, chart.year))
    return FailOutOfRange("q", chart.day);
  if (!IsValidYear(chart.year)) return FailOutOfRange("q", chart.year);
  if (!IsValidChartTime(chart.time)) return FailOutOfRange("q", chart.time);
  if (!WithinMagnitude(chart.daylightOffset, 24.0)) return FailOutOfRange("q", chart.daylightOffset);
  if (!WithinMagnitude(chart.zoneOffset, 24.0)) return FailOutOfRange("q", chart.zoneOffset);
  if (!WithinMagnitude(chart.longitude, 180.0)) return FailOutOfRange("q", chart.longitude);
  if (!WithinMagnitude(chart.latitude, 90.0)) return FailOutOfRange("q", chart.latitude);

  currentChart = chart;
  runState.chartGiven = 1;
  return needed;
}

// -i, -i2, -i3, -i4: load a chart file into the current chart or a slot.
int ParseChartFile(const SwitchWord& word) {
  if (settings.noFileInput) return FailNotAllowed("i", true);
  if (!word.Has(1)) return FailTooFewOptions("i");
  // A null slot means the current chart; a sub letter other than 2, 3 or 4 leaves it null.
  ChartInput* slot = nullptr;
  if (word.sub == '2') slot = &secondChart;
  if (word.sub == '3') slot = &thirdChart;
  if (word.sub == '4') slot = &fourthChart;
  if (slot) return LoadChartIntoSlot(word.Argument(0), *slot, currentChart) ? 1 : SwitchFailed;
  if (!LoadChartInput(word.Argument(0))) return SwitchFailed;
  return 1;
}

// -n, -nd, -nm, -ny: the present moment, cut back to the day, month or year.
int ParseNowSwitch(const SwitchWord& word) {
  // The full moment has to be loaded first, since the cases below only overwrite parts of it.
  if (!LoadChartInput("now")) return SwitchFailed;
  switch (word.sub) {
    // The cases fall through from coarse to fine, so -ny ends at 1 January 0:00, -nm at the first
    // of the month and -nd at midnight today.
    case 'y': currentChart.month = 1; [[fallthrough]];
    case 'm': currentChart.day = 1; [[fallthrough]];
    case 'd': currentChart.time = 0.0; break;
    default: break;
  }
  return 0;
}

// -+ and --: days, months of 30 days or years of 365 days forward or back.
int ParseDayOffset(const SwitchWord& word) {
  // Without a number after the switch the step is one unit, and no following word is consumed.
  int count = 1;
  int consumed = 0;
  int given = 0;
  if (ReadOptionalCount(word, given)) {
    count = given;
    consumed = 1;
  }
  const int unit = word.sub == 'm' ? 30 : (word.sub == 'y' ? 365 : 1);
  // The product is formed in 64 bits, since a large count times 365 would overflow an int.
  const int64_t step = static_cast<int64_t>(count) * unit;
  // Offsets add up within a pass: "-+ 10" followed by "-- 3" leaves 7 days.
  int64_t offset = settings.dayOffset + (word.letter == '+' ? step : -step);
  // Clamped before the cast, so a huge offset stops at the int limit and does not wrap round.
  if (offset > INT_MAX) offset = INT_MAX;
  if (offset < INT_MIN) offset = INT_MIN;
  settings.dayOffset = static_cast<int>(offset);
  return consumed;
}

}  // namespace

int ParseChartDataSwitch(const SwitchWord& word) {
  switch (word.letter) {
    case 'q': return ParseChartMoment(word);
    case 'i': return ParseChartFile(word);
    case 'n': return ParseNowSwitch(word);
    // Any letter but q, i and n lands here, and all but '+' count backwards, so callers should
    // pass only '+' or '-' besides those three.
    default: return ParseDayOffset(word);
  }
}
