// The -z family: zone, daylight offset, place and the parts of the current chart.
#include <cmath>

#include "compute/dates.h"
#include "shell/helpers.h"
#include "shell/settings.h"
#include "shell/switches/families.h"
#include "shell/value_parse.h"

namespace {

// A sign without a number after it ("-v", "-", "-.") starts a switch, not a value.
bool IsSignWithoutNumber(const char* text) {
  if (*text != '-' && *text != '+') return false;
  text++;
  // One point or colon may stand between sign and digit, so "-:30" and "-.5" are values.
  if (*text == '.' || *text == ':') text++;
  return !(*text >= '0' && *text <= '9');
}

// The next word as a real of a kind, when there is one that holds a value.
bool ReadOptionalValue(const SwitchWord& word, int kind, double& value) {
  // When this gives false, the caller must use up no word, since the next one may be a switch of
  // its own. The value may then hold NoRealValue and is not to be used.
  if (!word.Has(1) || IsSignWithoutNumber(word.Argument(0))) return false;
  value = ParseRealValue(word.Argument(0), kind);
  return value != NoRealValue;
}

// Without a value the zone of the current chart drops by one hour and the default stays. With one,
// both are set. The number is hours.minutes and east is negative: "5:30E" arrives as -5.3.
int ParseZone(const SwitchWord& word) {
  double zone = 0.0;
  if (!ReadOptionalValue(word, ParseKindZone, zone)) {
    currentChart.zoneOffset -= 1.0;
    return 0;
  }
  if (!WithinMagnitude(zone, 24.0)) return FailOutOfRange("z", zone);
  settings.defaultZone = currentChart.zoneOffset = zone;
  return 1;
}

int ParseDaylight(const SwitchWord& word) {
  double daylight = 0.0;
  if (!ReadOptionalValue(word, ParseKindDaylight, daylight)) {
    // Without a number the prefix decides, with the present default as the state to start from.
    // The result is a whole hour or none, stored in both places.
    const int on = word.Flag(settings.defaultDaylight != 0.0);
    settings.defaultDaylight = currentChart.daylightOffset = on ? 1.0 : 0.0;
    return 0;
  }
  if (!WithinMagnitude(daylight, 24.0)) return FailOutOfRange("z0", daylight);
  settings.defaultDaylight = currentChart.daylightOffset = daylight;
  return 1;
}

int ParsePlace(const SwitchWord& word) {
  if (!word.Has(2)) return FailTooFewOptions("zl");
  const double longitude = ParseRealValue(word.Argument(0), ParseKindLongitude);
  const double latitude = ParseRealValue(word.Argument(1), ParseKindLatitude);
  // Both numbers are checked before either is stored, so a bad latitude leaves the old longitude
  // in place. Text without a number arrives as 10000 and fails here too. East and south are
  // negative: "13E24" becomes -13.24.
  if (!WithinMagnitude(longitude, 180.0)) return FailOutOfRange("zl", longitude);
  if (!WithinMagnitude(latitude, 90.0)) return FailOutOfRange("zl", latitude);
  settings.defaultLongitude = currentChart.longitude = longitude;
  settings.defaultLatitude = currentChart.latitude = latitude;
  return 2;
}

// -zj and -zi: a name and a place.
int ParseNames(const SwitchWord& word, const char* name, const char*& nameField,
               const char*& placeField) {
  if (!word.Has(2)) return FailTooFewOptions(name);
  nameField = KeepText(word.Argument(0));
  placeField = KeepText(word.Argument(1));
  return 2;
}

}  // namespace

// Each handler returns how many following words it used, which the word loop then skips. A value
// is checked before it is stored, so a failed switch leaves the chart as it was.
int ParseZoneSwitch(const SwitchWord& word) {
  const char sub = word.sub;
  switch (sub) {
    case '0': return ParseDaylight(word);
    case 'l': return ParsePlace(word);
    case 'j': return ParseNames(word, "zj", settings.defaultName, settings.defaultPlace);
    case 'i': return ParseNames(word, "zi", currentChart.name, currentChart.place);
    case 'v': {
      if (!word.Has(1)) return FailTooFewOptions("zv");
      // Any elevation is taken, but a number too large for a double.
      const double elevation = ParseRealValue(word.Argument(0), ParseKindElevation);
      if (!std::isfinite(elevation)) return FailOutOfRange("zv", elevation);
      settings.defaultElevation = elevation;
      return 1;
    }
    case 't': {
      if (!word.Has(1)) return FailTooFewOptions("zt");
      // Times are hours.minutes on a 24-hour scale: "7:15pm" is read as 7.15 and raised by 12 to
      // 19.15. Only the current chart gets it, not the defaults.
      const double time = ParseRealValue(word.Argument(0), ParseKindTime);
      if (!IsValidChartTime(time)) return FailOutOfRange("zt", time);
      currentChart.time = time;
      return 1;
    }
    case 'd': {
      if (!word.Has(1)) return FailTooFewOptions("zd");
      const int day = ParseIntegerOrName(word.Argument(0), ParseKindDay);
      // The limit comes from the month and year the chart holds at this moment, so the order of
      // the switches matters: with February set, day 31 is refused even if a later word sets
      // March.
      if (day < 1 || day > CountDaysInMonth(currentChart.month, currentChart.year))
        return FailOutOfRange("zd", day);
      currentChart.day = day;
      return 1;
    }
    case 'm': {
      if (!word.Has(1)) return FailTooFewOptions("zm");
      // The month may be a number or a name, of which the first three letters count: "March" and
      // "3" both give 3.
      const int month = ParseIntegerOrName(word.Argument(0), ParseKindMonth);
      if (!IsValidMonth(month)) return FailOutOfRange("zm", month);
      currentChart.month = month;
      return 1;
    }
    case 'y': {
      if (!word.Has(1)) return FailTooFewOptions("zy");
      // A year before Christ is converted before the check: "44BC" is read as 44 and becomes 1 -
      // 44 = -43.
      const int year = ParseIntegerOrName(word.Argument(0), ParseKindYear);
      if (!IsValidYear(year)) return FailOutOfRange("zy", year);
      currentChart.year = year;
      return 1;
    }
    default:
      // Any other sub-character, or none, leads to the plain zone switch.
      return ParseZone(word);
  }
}
