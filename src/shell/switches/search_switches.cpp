// The day searches (-d), transits (-t) and transit influences (-T).
#include "compute/dates.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/families.h"
#include "shell/value_parse.h"

namespace {

// -dp, -dp0, -dpy, -dpY and the "n" forms: progressions over a span.
int ParseProgressedSearch(const SwitchWord& word) {
  // Steps over the d and the p. Each optional letter that matches moves the position on by one; At
  // gives 0 past the end, so a short word simply matches no further letter.
  int position = word.letterPosition + 2;
  char c = word.At(position);
  int solarArc = 0;
  if (c == '0') {
    solarArc = 1;
    c = word.At(++position);
  }
  int kind = 0;  // 0 a month, 1 a year ("y"), 2 several years ("Y")
  if (c == 'y' || c == 'Y') {
    kind = c == 'y' ? 1 : 2;
    c = word.At(++position);
  }
  // With "Y" an n is not taken as the present moment, since the start year and the number of years
  // must still be given. A month needs two words (month, year), a single year one.
  const bool now = c == 'n' && kind != 2;
  const int needed = now ? 0 : (kind == 1 ? 1 : 2);
  if (!word.Has(needed)) return FailTooFewOptions("dp");

  int month = 0, year = 0, years = 0;
  if (!now) {
    if (kind == 0) {
      month = ParseIntegerOrName(word.Argument(0), ParseKindMonth);
      year = ParseIntegerOrName(word.Argument(1), ParseKindYear);
      if (!IsValidMonth(month)) return FailOutOfRange("dp", month);
    } else {
      year = ParseIntegerOrName(word.Argument(0), ParseKindYear);
      if (kind == 2) years = ConvertPlainInteger(word.Argument(1));
    }
    if (!IsValidYear(year)) return FailOutOfRange("dp", year);
  }

  // Settings and the transit chart are written only from here on, after all checks, so a refused
  // switch leaves them as they were.
  settings.solarArc = solarArc;
  settings.pass.searchSpan = 1;
  runState.progressedTransits = 1;
  CopyDefaultPlace(transitChart);
  // Must come before the span is stored: it fills in the month too, which the year forms then
  // replace by 0. So "dpyn" ends with month 0, the present year and a yearCount of 1.
  if (now) ReadPresentMoment(transitChart);
  if (kind == 0) {
    if (!now) {
      transitChart.month = month;
      transitChart.year = year;
    }
  } else {
    transitChart.month = 0;
    if (!now) transitChart.year = year;
    settings.yearCount = kind == 2 ? years : 1;
  }
  word.Apply(settings.pass.chartDaySearch);
  return needed;
}

}  // namespace

// Passes the p forms on, handles the spans m, y and Y, and treats everything else as the plain
// search with an optional number of divisions. The count of "dY" is checked before it is stored.
int ParseDaySearchSwitch(const SwitchWord& word) {
  const char sub = word.sub;
  if (sub == 'p') return ParseProgressedSearch(word);
  if (sub == 'm' || sub == 'y' || sub == 'Y') {
    int consumed = 0;
    if (sub == 'Y') {
      if (!word.Has(1)) return FailTooFewOptions("dY");
      const int years = ConvertPlainInteger(word.Argument(0));
      if (years < 1) return FailOutOfRange("dY", years);
      settings.yearCount = years;
      consumed = 1;
    } else if (sub == 'y') {
      settings.yearCount = 1;
    }
    word.Apply(settings.pass.searchSpan);
    transitChart.month = sub == 'm' ? 1 : 0;
    word.Apply(settings.pass.chartDaySearch);
    return consumed;
  }
  int steps = 0;
  int consumed = 0;
  // A following word that converts to 0, such as "-v", is no count: it is left unconsumed and
  // searchDivisions keeps its value. "-d 48" consumes one word, while 3000 is refused.
  if (ReadOptionalCount(word, steps)) {
    if (steps < 1 || steps > 2880) return FailOutOfRange("d", steps);
    settings.searchDivisions = steps;
    consumed = 1;
  }
  word.Apply(settings.pass.chartDaySearch);
  return consumed;
}

// -t with its letters in the order p (p0), r, y or Y, n.
int ParseTransitSwitch(const SwitchWord& word) {
  // The letters are tried once each in a fixed order. "tp0yn" sets progressed and solarArc, then
  // span 1 and now, and so needs no further words.
  int position = word.letterPosition + 1;
  char c = word.At(position);
  bool progressed = false, solarArc = false, returns = false;
  if (c == 'p') {
    progressed = true;
    c = word.At(++position);
    if (c == '0') {
      solarArc = true;
      c = word.At(++position);
    }
  }
  if (c == 'r') {
    returns = true;
    c = word.At(++position);
  }
  int span = 0;  // 0 a month, 1 a year ("y"), 2 several years ("Y")
  if (c == 'y' || c == 'Y') {
    span = c == 'y' ? 1 : 2;
    c = word.At(++position);
  }
  const bool now = c == 'n';
  // The present moment supplies month and year, so only the number of years is left to ask for,
  // and only with "Y". Without n, a year needs one word; a month and year, or a year and count,
  // need two.
  const int needed = now ? (span == 2 ? 1 : 0) : (span == 1 ? 1 : 2);
  if (!word.Has(needed)) return FailTooFewOptions("t");

  int month = 0, year = 0, years = 0;
  if (now) {
    if (span == 2) years = ParseIntegerOrName(word.Argument(0), ParseKindDay);
  } else {
    if (span == 0) {
      month = ParseIntegerOrName(word.Argument(0), ParseKindMonth);
      year = ParseIntegerOrName(word.Argument(1), ParseKindYear);
      if (!IsValidMonth(month)) return FailOutOfRange("t", month);
    } else {
      year = ParseIntegerOrName(word.Argument(0), ParseKindYear);
      if (span == 2) years = ParseIntegerOrName(word.Argument(1), ParseKindDay);
    }
    if (!IsValidYear(year)) return FailOutOfRange("t", year);
  }

  word.Apply(settings.pass.chartTransits);
  CopyDefaultPlace(transitChart);
  // solarArc is written only for the progressed forms; a plain -t leaves the earlier choice in
  // place.
  if (progressed) {
    runState.progressedTransits = 1;
    settings.solarArc = solarArc ? 1 : 0;
  }
  if (returns) runState.transitReturns = 1;
  if (now) ReadPresentMoment(transitChart);
  // The span is encoded in the date itself: month 0 marks a whole year, month -1 several years
  // with their number in day. "-tY 2000 5" gives month -1, day 5, year 2000. This has to follow
  // ReadPresentMoment, which would overwrite both fields.
  if (span == 0) {
    if (!now) transitChart.month = month;
  } else if (span == 1) {
    transitChart.month = 0;
  } else {
    transitChart.month = -1;
    transitChart.day = years;
  }
  if (!now) transitChart.year = year;
  return needed;
}

// -T with its letters in the order p, r, n.
int ParseTransitInfluenceSwitch(const SwitchWord& word) {
  int position = word.letterPosition + 1;
  char c = word.At(position);
  bool progressed = false, returns = false;
  if (c == 'p') {
    progressed = true;
    c = word.At(++position);
  }
  if (c == 'r') {
    returns = true;
    c = word.At(++position);
  }
  const bool now = c == 'n';
  const int needed = now ? 0 : 3;
  if (!word.Has(needed)) return FailTooFewOptions("T");

  int month = 0, day = 0, year = 0;
  if (!now) {
    month = ParseIntegerOrName(word.Argument(0), ParseKindMonth);
    day = ParseIntegerOrName(word.Argument(1), ParseKindDay);
    year = ParseIntegerOrName(word.Argument(2), ParseKindYear);
    if (!IsValidMonth(month)) return FailOutOfRange("T", month);
    // The month is checked first because the day limit is looked up by it. 2 30 2001 passes the
    // month test and is refused with 30.
    if (day < 1 || day > CountDaysInMonth(month, year)) return FailOutOfRange("T", day);
    if (!IsValidYear(year)) return FailOutOfRange("T", year);
  }

  word.Apply(settings.pass.chartTransitInfluence);
  CopyDefaultPlace(transitChart);
  if (progressed) runState.progressedTransits = 1;
  if (returns) runState.transitReturns = 1;
  if (now) {
    ReadPresentMoment(transitChart);
  } else {
    transitChart.month = month;
    transitChart.day = day;
    transitChart.year = year;
  }
  return needed;
}
