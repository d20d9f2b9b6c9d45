/*
 * Turns positions, angles, dates, times, zones and places into text, and clock seconds into a
 * chart date and time. A formatter reads the settings and a FormatStyle, adds its rounding amounts
 * first and only then cuts the value into units, so that a carry reaches the larger unit. Times,
 * zones and coordinates arrive in base-60 form, 5.30 meaning 5 hours or degrees and 30 minutes,
 * and are made decimal before sums are done on them. The finished text goes through Keep into a
 * static buffer, so a second call of the same formatter replaces the first result.
 */
#include "shell/format.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "compute/dates.h"
#include "data/names.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

char DegreeCharacter(const FormatStyle& style) {
  if (style.specialCharacters == 1) return static_cast<char>(248);
  if (style.specialCharacters == 2) return static_cast<char>(176);
  return ':';
}

// Half of the last unit shown in degrees: half a minute, or half a second.
double HalfDegreeUnit(bool seconds) { return seconds ? 1.0 / 7200.0 : 1.0 / 120.0; }

// Half of the last unit shown in the hours form, in degrees.
double HalfHourUnit(bool seconds) { return seconds ? 1.0 / 480.0 : 1.0 / 8.0; }

// Floor goes downward where a plain cut goes toward zero: -0.5 gives -1, which matches the 30
// minutes MinutesOf finds for it.
int WholePart(double x) { return TruncateToInt(std::floor(x)); }

// Minutes, and seconds of those minutes, of the fraction of a degree or hour.
int MinutesOf(double x) { return TruncateToInt((x - std::floor(x)) * 60.0); }
// For 10.5125 the fraction is 30.75 minutes, and the 0.75 left over gives 45 seconds.
int SecondsOf(double x) {
  const double minutes = (x - std::floor(x)) * 60.0;
  return TruncateToInt((minutes - std::floor(minutes)) * 60.0);
}

// Sign number 1..12 of a longitude, kept inside the sign tables whatever arrives.
int SignOf(double longitude) { return WrapSignNumber(WholePart(longitude / 30.0) % 12 + 1); }

// The returned pointer belongs to the caller's buffer, which must therefore be static; it is good
// until that buffer is assigned again.
const char* Keep(std::string& buffer, std::string text) {
  buffer = std::move(text);
  return buffer.c_str();
}

// A month outside 1..12 gives an empty name instead of an index past the table.
const char* MonthName(int month) { return (month >= 1 && month <= 12) ? MonthNameTable[month] : ""; }

}  // namespace

// As a default argument this runs at each call, so a changed setting shows in the next text.
FormatStyle CurrentFormatStyle() {
  return {runState.showSeconds != 0, settings.specialCharacters};
}

// The rounding is done here, not in FormatZodiacPosition, which only cuts; a direct caller of that
// function gets an unrounded position.
void WriteZodiacPosition(double longitude, FormatStyle style) {
  if (settings.roundPositions && settings.positionFormat != 2) {
    const double half =
        settings.positionFormat == 1 ? HalfHourUnit(style.seconds) : HalfDegreeUnit(style.seconds);
    // The half unit can carry past the end of the circle: 359.995 becomes 360.0033, which the
    // hours form would show as 24h if it were not wrapped.
    longitude = NormalizeDegrees(longitude + half);
  }
  // The colour must come from the same nudged value that the text is cut from, or a position on a
  // sign boundary could be coloured for the sign before it.
  const double cut = settings.positionFormat == 2 ? longitude : longitude + RoundingNudge;
  SetTextColor(ResolvedObjectColorTable[CuspObject(SignOf(cut))]);
  WriteText(FormatZodiacPosition(longitude, style));
  SetTextColor(-1);
}

const char* FormatZodiacPosition(double x, FormatStyle style) {
  static std::string buffer;
  std::string text;
  // The nudge keeps a value that floating point left a hair under a whole unit from being cut to
  // the unit below. Form 2 goes without it, since printf rounds decimals itself.
  if (settings.positionFormat != 2) x += RoundingNudge;
  if (settings.positionFormat == 1) {
    // An hour is 15 degrees and a degree 4 minutes: 100.625 gives 6 hours, and the remaining
    // 10.625 degrees give 42.5 minutes, shown as 42.
    const int hours = TruncateToInt(x) / 15;
    const double timeMinutes = (x - 15.0 * hours) * 4.0;
    text = FormatText("%2dh,%02dm", hours, TruncateToInt(timeMinutes));
    if (style.seconds) {
      // Whole degrees are whole minutes of time, so only the fraction of a degree matters: 0.625
      // gives 2.5 minutes, hence 30 seconds.
      const double fraction = (x - std::floor(x)) * 4.0;
      text += FormatText(",%02ds", TruncateToInt((fraction - std::floor(fraction)) * 60.0));
    }
  } else if (settings.positionFormat == 2) {
    text = FormatText(style.seconds ? "%11.7f" : "%7.3f", x);
  } else {
    // 45.5 prints as 15, the first three letters of sign 2, then 30.
    text = FormatText("%2d%.3s%02d", TruncateToInt(x) % 30, SignNameTable[SignOf(x)], MinutesOf(x));
    if (style.seconds) text += FormatText("'%02d\"", SecondsOf(x));
  }
  return Keep(buffer, std::move(text));
}

const char* FormatSignedDegrees(double angle, FormatStyle style) {
  static std::string buffer;
  // The sign is taken before rounding, and the magnitude is rounded alone, so halves move away
  // from zero on both sides.
  const char sign = angle < 0.0 ? '-' : '+';
  double a = std::fabs(angle);
  if (settings.positionFormat == 2) {
    // A second degree digit costs one decimal, which keeps columns even: 5.25 gives +5.2500 and
    // 12.5 gives +12.500.
    const char* format = style.seconds ? (a < 10.0 ? "%c%1.7f" : "%c%2.6f")
                                              : (a < 10.0 ? "%c%1.4f" : "%c%2.3f");
    return Keep(buffer, FormatText(format, sign, a));
  }
  // With minutes as the last unit, 5.9999 becomes 6.0082 and shows 6 degrees 00, never 5 degrees
  // 60.
  if (settings.roundPositions) a += HalfDegreeUnit(style.seconds);
  a += RoundingNudge;
  std::string text = FormatText("%c%2d%c%02d'", sign, WholePart(a), DegreeCharacter(style), MinutesOf(a));
  if (style.seconds) text += FormatText("%02d\"", SecondsOf(a));
  return Keep(buffer, std::move(text));
}

// There is no decimal form here: positionFormat is not consulted, and the sign of the angle is
// dropped.
const char* FormatAbsoluteDegrees(double angle, FormatStyle style) {
  static std::string buffer;
  double a = std::fabs(angle);
  if (settings.roundPositions) a += HalfDegreeUnit(style.seconds);
  a += RoundingNudge;
  std::string text = FormatText("%3d%c%02d'", WholePart(a), DegreeCharacter(style), MinutesOf(a));
  if (style.seconds) text += FormatText("%02d\"", SecondsOf(a));
  return Keep(buffer, std::move(text));
}

const char* FormatCalendarDate(int month, int day, int year, int style) {
  static std::string buffer;
  // Widened before the absolute value is taken, because the lowest int has no positive counterpart
  // in an int. 2024 gives 24.
  const int shortYear = static_cast<int>(std::llabs(static_cast<long long>(year)) % 100);
  const char* name = MonthName(month);
  if (settings.dayMonthDates) {
    switch (style) {
      case 1: return Keep(buffer, FormatText("%d %s %d", day, name, year));
      // The five-column year supplies the blank after the month name.
      case 2: return Keep(buffer, FormatText("%2d %.3s%5d", day, name, year));
      case -1: return Keep(buffer, FormatText("%2d-%2d-%2d", day, month, shortYear));
      default: return Keep(buffer, FormatText("%2d-%2d-%4d", day, month, year));
    }
  }
  switch (style) {
    case 1: return Keep(buffer, FormatText("%s %d, %d", name, day, year));
    case 2: return Keep(buffer, FormatText("%.3s %2d%5d", name, day, year));
    case 3: return Keep(buffer, FormatText("%.3s %2d, %d", name, day, year));
    case -1: return Keep(buffer, FormatText("%2d/%2d/%2d", month, day, shortYear));
    default: return Keep(buffer, FormatText("%2d/%2d/%4d", month, day, year));
  }
}

// Negative seconds mean that no seconds are shown.
const char* FormatClockTime(int hours, int minutes, int seconds) {
  static std::string buffer;
  // Whole hours carried out of the minutes, then the hour wrapped into the day,
  // each in one step so that no value can keep a loop running.
  int64_t h = hours;
  int64_t m = minutes;
  // 23 hours 75 minutes becomes 24:15, which the wrap below turns into 0:15.
  if (m >= 60) {
    h += m / 60;
    m %= 60;
  }
  h %= 24;
  // The remainder of a negative hour is negative in C++: -1 stays -1 and becomes 23 here.
  if (h < 0) h += 24;
  const int hour = static_cast<int>(h);
  const int minute = static_cast<int>(m);
  if (settings.clock24Hour) {
    if (seconds >= 0) return Keep(buffer, FormatText("%2d:%02d:%02d", hour, minute, seconds));
    return Keep(buffer, FormatText("%2d:%02d", hour, minute));
  }
  const char half = hour < 12 ? 'a' : 'p';
  if (seconds >= 0) {
    // WrapSignNumber doubles as the 12-hour wrap, since signs run 1..12 too: hour 0 shows as 12
    // and hour 15 as 3.
    return Keep(buffer, FormatText("%2d:%02d:%02d%cm", WrapSignNumber(hour), minute, seconds, half));
  }
  return Keep(buffer, FormatText("%2d:%02d%cm", WrapSignNumber(hour), minute, half));
}

// The result lies in FormatClockTime's buffer, so a later call of either function replaces it.
const char* FormatChartTime(double time, FormatStyle style) {
  // The day is added in decimal hours: -1.30 is -1.5, then 22.5, then 22.30.
  if (time < 0.0) time = ConvertDecimalToBase60(ConvertBase60ToDecimal(time) + 24.0);
  time += RoundingNudge;
  const double fraction = time - std::floor(time);
  // Digits after the minutes are a decimal fraction of a minute: 12.3045 gives 1827 seconds past
  // the hour, so 30 minutes and 27 seconds.
  const int seconds = style.seconds ? TruncateToInt(fraction * 6000.0) % 60 : -1;
  return FormatClockTime(WholePart(time), TruncateToInt(fraction * 100.0), seconds);
}

const char* FormatZoneOffset(double hours) {
  static std::string buffer;
  const double a = std::fabs(hours);
  // 5.30 less 5 times 100 comes out just under 30 in floating point; the small addition keeps it
  // from being cut to 29. An offset of zero is marked W.
  const int minutes = TruncateToInt((a - std::floor(a)) * 100.0 + 1.0 / 120.0);
  return Keep(buffer, FormatText("%d:%02d%c", TruncateToInt(a), minutes, hours >= 0.0 ? 'W' : 'E'));
}

const char* FormatPlaceCoordinates(double longitude, double latitude, FormatStyle style) {
  static std::string buffer;
  struct Part {
    double degrees;
    int minutes;
    int seconds;
  };
  // Under -Yr the magnitude is rounded in decimal degrees, by half of the last
  // unit shown, and brought back to base-60 form before it is cut.
  auto split = [&style](double value) {
    double a = std::fabs(value);
    // Adding the half unit straight to base-60 digits would miss the carry at 60: 12.599 is
    // 12.9983 decimal, becomes 13.0067, and shows 13 degrees 00.
    if (settings.roundPositions) a = ConvertDecimalToBase60(ConvertBase60ToDecimal(a) + HalfDegreeUnit(style.seconds));
    a += RoundingNudge;
    const double fraction = a - std::floor(a);
    return Part{std::floor(a), TruncateToInt(fraction * 100.0), TruncateToInt(fraction * 6000.0) % 60};
  };
  const Part lon = split(longitude);
  const Part lat = split(latitude);
  const char degree = DegreeCharacter(style);
  // The letters come from the original signs, as split works on magnitudes; zero counts as W and
  // N.
  const char ew = longitude >= 0.0 ? 'W' : 'E';
  const char ns = latitude >= 0.0 ? 'N' : 'S';
  if (style.seconds) {
    return Keep(buffer, FormatText("%3.0f%c%02d:%02d%c%3.0f%c%02d:%02d%c", lon.degrees, degree,
                                   lon.minutes, lon.seconds, ew, lat.degrees, degree, lat.minutes,
                                   lat.seconds, ns));
  }
  return Keep(buffer, FormatText("%3.0f%c%02d%c%3.0f%c%02d%c", lon.degrees, degree, lon.minutes, ew,
                                 lat.degrees, degree, lat.minutes, ns));
}

void ConvertUniversalToLocalTime(int64_t seconds, double offset, int& month, int& day, int& year,
                                 double& time) {
  const int64_t offsetSeconds = std::llround(ConvertBase60ToDecimal(offset) * 3600.0);
  const int64_t local = seconds - offsetSeconds;
  // Day 0 of the system clock, 1 January 1970, is day number 2440588.
  const int64_t days = DivideRoundingDown(local, 86400);
  // Rounding the day down keeps this within 0..86399 before 1970 too: local second -1 is day -1,
  // second 86399, so 31 December 1969 at 23:59:59.
  const int64_t secondOfDay = local - days * 86400;
  ConvertJulianToDate(month, day, year, static_cast<double>(days) + 2440588.0);
  // Second 45045 splits into 12, 30 and 45, giving 12.5125 hours, which is 12.3075 in base-60
  // form.
  const double hours = static_cast<double>(secondOfDay / 3600) +
                       static_cast<double>(secondOfDay / 60 % 60) / 60.0 +
                       static_cast<double>(secondOfDay % 60) / 3600.0;
  time = ConvertDecimalToBase60(hours);
}

void ReadSystemClock(int& month, int& day, int& year, double& time, double offset) {
  // The -Yz offset takes any long value; beyond some two thousand million years
  // it is held at that bound, so the seconds below cannot overflow.
  constexpr int64_t OffsetLimit = INT64_C(1000000000000000);
  int64_t minutes = settings.clockOffsetMinutes;
  if (minutes > OffsetLimit) minutes = OffsetLimit;
  if (minutes < -OffsetLimit) minutes = -OffsetLimit;
  const int64_t s = static_cast<int64_t>(std::time(nullptr)) + minutes * 60;
  ConvertUniversalToLocalTime(s, offset, month, day, year, time);
}

double ComputeDefaultClockOffset() {
  // A zone of 24 of either sign selects the longitude, at 15 degrees an hour: 75 degrees west
  // gives 5 hours.
  const double zone = std::fabs(settings.defaultZone) == 24.0
                          ? ConvertBase60ToDecimal(settings.defaultLongitude) / 15.0
                          : ConvertBase60ToDecimal(settings.defaultZone);
  // The difference is taken in decimal: 5.30 less 1.45 is 5.5 - 1.75 = 3.75, or 3.45 in base 60.
  return ConvertDecimalToBase60(zone - ConvertBase60ToDecimal(settings.defaultDaylight));
}

// Works in the caller's own writable text: charts/birth.dat is cut at its last dot, and the result
// points at birth inside it. A dot that opens the text is left alone.
char* ExtractBaseFileName(char* path) {
  char* dot = std::strrchr(path, '.');
  if (dot != nullptr && dot != path) *dot = '\0';
  char* slash = std::strrchr(path, '/');
  if (slash != nullptr && slash != path) return slash + 1;
  return path;
}

