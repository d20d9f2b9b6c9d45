/*
 * Splits a command word into its letters, converts the words after it to numbers and reports
 * errors for the switch parsers. DescribeSwitchWord builds the SwitchWord that a parser hands to
 * its family, which then reads its arguments through the ConvertPlain functions. Those report
 * nothing, they saturate or give 0, so the handler has to test ranges itself. The Fail functions
 * make the report and return a negative outcome, which the word loop tells apart from a count of
 * consumed words.
 */
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/kept_text.h"
#include "shell/output.h"
#include "shell/switches/switch_syntax.h"

namespace {

// Skips leading white space.
const char* SkipToNumber(const char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) text++;
  return text;
}

}  // namespace

char SwitchWord::At(int index) const {
  // Walks from the start instead of indexing directly, so an index far past the end never reads
  // beyond the terminator.
  for (int i = 0; i < index; i++)
    if (text[i] == '\0') return '\0';
  return text[index];
}

bool IsPrefixCharacter(char c) {
  return c == '-' || c == '/' || c == '_' || c == '=' || c == ':';
}

SwitchWord DescribeSwitchWord(const char* text, const char* const* following, int followingCount,
                              int on, int off, int toggle, int letterPosition) {
  SwitchWord word{text, following, followingCount, on, off, toggle, letterPosition, 0, 0, 0};
  word.letter = word.At(letterPosition);
  // Each letter is read only when the one before it is not the terminator: "-q" gives letter q,
  // then sub and sub2 both 0.
  word.sub = word.letter ? text[letterPosition + 1] : '\0';
  word.sub2 = word.sub ? text[letterPosition + 2] : '\0';
  return word;
}

int64_t ConvertPlainLong(const char* text) {
  const char* p = SkipToNumber(text);
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; p++) {
    const int digit = *p - '0';
    if (negative) {
      // Tested before the multiplication, since signed overflow is undefined. Negative numbers are
      // built downwards because INT64_MIN has no positive counterpart.
      if (value < (INT64_MIN + digit) / 10) return INT64_MIN;
      value = value * 10 - digit;
    } else {
      if (value > (INT64_MAX - digit) / 10) return INT64_MAX;
      value = value * 10 + digit;
    }
  }
  return value;
}

int ConvertPlainInteger(const char* text) {
  const int64_t value = ConvertPlainLong(text);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double ConvertPlainReal(const char* text) {
  const char* p = SkipToNumber(text);
  // The sign is stepped over only for the test below; strtod still gets it through p.
  const char* digits = (*p == '+' || *p == '-') ? p + 1 : p;
  // Only decimal numbers count: "inf" and "nan" are no numbers here.
  if (!std::isdigit(static_cast<unsigned char>(*digits)) && *digits != '.') return 0.0;
  // A number beyond the range of a double comes back infinite; the switches
  // refuse every value that is not finite.
  return std::strtod(p, nullptr);
}

bool ReadOptionalCount(const SwitchWord& word, int& count) {
  if (!word.Has(1)) return false;
  // The count is overwritten even when the result is false, so a caller keeps its default in
  // another variable, as ParseDayOffset does.
  count = ConvertPlainInteger(word.Argument(0));
  return count != 0;
}

bool IsValidChartTime(double time) {
  // 10:60 reads as 10.60, whose stored fraction lies a hair below 0.6; the
  // small margin refuses it while 10:59:30 (10.595) and 10:59:59 stay valid.
  constexpr double MinuteLimit = 0.6 - 1e-9;
  // Written as a negated range so that a NaN is refused too.
  if (!(time > -2.0 && time < 24.0)) return false;
  const double magnitude = std::fabs(time);
  return magnitude - std::floor(magnitude) < MinuteLimit;
}

void CopyDefaultPlace(ChartInput& chart) {
  chart.daylightOffset = settings.defaultDaylight;
  chart.zoneOffset = settings.defaultZone;
  chart.longitude = settings.defaultLongitude;
  chart.latitude = settings.defaultLatitude;
}

void ReadPresentMoment(ChartInput& chart) {
  ReadSystemClock(chart.month, chart.day, chart.year, chart.time, ComputeDefaultClockOffset());
}

const char* KeepText(const char* text) {
  const char* kept = RetainString(text);
  return kept ? kept : "";
}

int FailTooFewOptions(const char* name) {
  ReportTooFewOptions(name);
  return SwitchFailed;
}

int FailOutOfRange(const char* name, int value) {
  ReportSwitchValueOutOfRange(name, value);
  return SwitchFailed;
}

int FailOutOfRange(const char* name, double value) { return FailOutOfRange(name, TruncateToInt(value)); }

int FailUnknownSwitch(const char* word) {
  ReportUnknownSwitch(word);  // the report cuts a long word to fit its line
  return SwitchFailed;
}

int FailNotAllowed(const char* name, bool refusesLine) {
  // A refused line makes ParseCommandSwitches return -1, otherwise 0.
  ReportSwitchNotAllowed(name);
  return refusesLine ? SwitchRefused : SwitchFailed;
}
