// The two value parsers (integers or names, and reals with their units) and
// the console questions that use them.
#include "shell/value_parse.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>

#include "data/names.h"
#include "data/tables.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Blanks, control characters and bytes of 128 and above (negative as signed
// characters) are cut from both ends of the value.
std::string PrepareValueText(const char* text) {
  std::string value = text ? text : "";
  auto isEdge = [](char c) { return static_cast<signed char>(c) < '!'; };
  while (!value.empty() && isEdge(value.back())) value.pop_back();
  size_t start = 0;
  while (start < value.size() && isEdge(value[start])) start++;
  return value.substr(start);
}

// The leading integer (optional sign and digits, 0 without digits); values
// beyond an int saturate.
int LeadingInteger(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long magnitude = 0;
  constexpr long long Limit = static_cast<long long>(INT_MAX) + 1;
  for (; i < text.size() && IsDigit(text[i]); i++) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > Limit) magnitude = Limit;
  }
  if (negative) return static_cast<int>(-magnitude);
  return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

// Whether the text opens with an integer: an optional sign, then a digit.
bool StartsWithInteger(const std::string& text) {
  const size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  return i < text.size() && IsDigit(text[i]);
}

// The leading decimal number from position i: digits, a point, digits. Only
// plain decimals count, so "inf", "nan" and exponents are never read.
double DecimalAt(const std::string& text, size_t i) {
  const size_t start = i;
  while (i < text.size() && IsDigit(text[i])) i++;
  if (i < text.size() && text[i] == '.') {
    i++;
    while (i < text.size() && IsDigit(text[i])) i++;
  }
  const std::string number = text.substr(start, i - start);
  if (number.empty() || number == ".") return 0.0;
  return std::strtod(number.c_str(), nullptr);
}

// Month, sign and house-system names: the first three characters decide.
int FindByThreeLetters(const char* const* names, int first, int last, char c0, char c1, char c2) {
  for (int i = first; i <= last; i++) {
    const char* name = names[i];
    if (name[0] == c0 && name[0] != 0 && name[1] == c1 && name[1] != 0 && name[2] == c2) return i;
  }
  return -1;
}

int FindObject(const std::string& text, char c0, char c1, char c2) {
  const bool hasFourth = text.size() > 3;
  const char c3 = hasFourth ? ToLower(text[3]) : 0;
  for (int i = 0; i < 90; i++) {
    const char* name = ObjectNameTable[i];
    if (name[0] != c0 || name[0] == 0 || name[1] != c1 || name[1] == 0 || name[2] != c2) continue;
    if (!hasFourth || c3 == ':' || (name[2] != 0 && name[3] == c3)) return i;
  }
  return -1;
}

int FindAspect(char c0, char c1, char c2) {
  for (int i = 1; i <= 18; i++) {
    const char* name = GetAspectAbbreviation(i);
    if (name[0] == c0 && name[0] != 0 && ToLower(name[1]) == c1 && name[1] != 0 && name[2] == c2)
      return i;
  }
  return -1;
}

int FindColor(char c0, char c1, char c2) {
  for (int i = 0; i <= 17; i++) {
    const char* name = ColorNameTable[i];
    if (name[0] == c0 && name[0] != 0 && name[1] == c1 && name[1] != 0 && ToLower(name[2]) == c2)
      return i;
  }
  return -1;
}

// A year ending in B, BC or B.C. (any case) counts back from year 1: 44BC is -43.
bool HasBeforeChristSuffix(const std::string& text) {
  if (text.size() < 2) return false;
  size_t end = text.size();
  if (end > 0 && text[end - 1] == '.') end--;
  if (end > 0 && (text[end - 1] == 'C' || text[end - 1] == 'c')) end--;
  if (end > 0 && text[end - 1] == '.') end--;
  return end > 0 && (text[end - 1] == 'B' || text[end - 1] == 'b');
}

}  // namespace

int ParseIntegerOrName(const char* text, int kind) {
  const std::string value = PrepareValueText(text);
  const bool named = kind == ParseKindMonth || kind == ParseKindObject || kind == ParseKindAspect ||
                     kind == ParseKindHouseSystem || kind == ParseKindSign ||
                     kind == ParseKindColor;
  if (named && value.size() >= 3) {
    const char c0 = ToUpper(value[0]), c1 = ToLower(value[1]), c2 = ToLower(value[2]);
    int found = -1;
    switch (kind) {
      case ParseKindMonth:
        found = FindByThreeLetters(MonthNameTable, 1, 12, c0, c1, c2);
        break;
      case ParseKindSign:
        found = FindByThreeLetters(SignNameTable, 1, 12, c0, c1, c2);
        break;
      case ParseKindHouseSystem:
        found = FindByThreeLetters(HouseSystemNameTable, 0, 16, c0, c1, c2);
        if (found < 0) found = LookupAlias(HouseSystemAliasTable, text);
        break;
      case ParseKindObject:
        found = FindObject(value, c0, c1, c2);
        if (found < 0) found = LookupAlias(ObjectAliasTable, text);
        break;
      case ParseKindAspect:
        found = FindAspect(c0, c1, c2);
        break;
      case ParseKindColor:
        found = FindColor(c0, c1, c2);
        break;
    }
    if (found >= 0) return found;
  }
  // Objects and colours have no number 0 to fall back on for a word that names nothing.
  if ((kind == ParseKindObject || kind == ParseKindColor) && (value.empty() || !IsDigit(value[0])))
    return -1;
  // House system 0 is Placidus: a word that names no system and holds no
  // number gives -1, which the range check refuses, not Placidus.
  if (kind == ParseKindHouseSystem && !StartsWithInteger(value)) return -1;
  int result = LeadingInteger(value);
  if (kind == ParseKindYear && HasBeforeChristSuffix(value)) {
    result = result == INT_MIN ? INT_MAX : 1 - result;
  }
  return result;
}

double ParseRealValue(const char* text, int kind) {
  std::string value = PrepareValueText(text);
  for (char& c : value) c = c == ':' ? '.' : ToUpper(c);
  if (value.empty()) return NoRealValue;

  bool negate = false;
  const char first = value[0];
  switch (kind) {
    case ParseKindTime:
      if (first == 'N') return 12.0;
      if (first == 'M') return 0.0;
      break;
    case ParseKindDaylight:
      if (first == 'D' || first == 'Y' || first == 'T') return 1.0;
      if (first == 'S' || first == 'N' || first == 'F' || first == 'A') return 0.0;
      break;
    case ParseKindZone:
      for (int i = 0; i < ZoneCount; i++) {
        if (value == ZoneNameTable[i]) return ZoneOffsetTable[i];
      }
      break;
    case ParseKindLongitude:
    case ParseKindLatitude:
      // The compass letter stands where the point of degrees.minutes goes.
      for (char& c : value) {
        if (c >= 'A' && c <= 'Z') {
          negate = c == 'E' || c == 'S';
          c = '.';
          break;
        }
      }
      break;
  }
  if (!IsDigit(value[0]) && value[0] != '+' && value[0] != '-' && value[0] != '.')
    return NoRealValue;
  // A run of signs and points without a digit ("-v", "-", ".") holds no number.
  bool hasDigit = false;
  for (const char c : value) {
    if (IsDigit(c)) {
      hasDigit = true;
      break;
    }
    if (c != '+' && c != '-' && c != '.') break;
  }
  if (!hasDigit) return NoRealValue;

  size_t i = 0;
  const bool negative = value[0] == '-';
  if (value[0] == '+' || value[0] == '-') i++;
  double magnitude = DecimalAt(value, i);
  // A second point within the leading run starts the seconds: 10:20:30 is 10.205.
  int points = 0;
  for (size_t j = 0; j < value.size(); j++) {
    const char c = value[j];
    if (!IsDigit(c) && c != '+' && c != '-' && c != '.') break;
    if (c == '.' && ++points == 2) {
      magnitude += DecimalAt(value, j + 1) / 6000.0;
      break;
    }
  }
  double result = negative ? -magnitude : magnitude;
  if (negate) result = -result;

  const char last = value.back();
  switch (kind) {
    case ParseKindTime: {
      size_t end = value.size();
      if (end > 0 && value[end - 1] == '.') end--;
      if (end > 0 && value[end - 1] == 'M') end--;
      if (end > 0 && value[end - 1] == '.') end--;
      const char suffix = end > 0 ? value[end - 1] : 0;
      if (suffix == 'A' && result >= 12.0) result -= 12.0;
      if (suffix == 'P' && result < 12.0) result += 12.0;
      break;
    }
    case ParseKindZone:
    case ParseKindDaylight:
      // An offset east of Greenwich, as the zone texts write it (5:30E).
      if (last == 'E') result = -result;
      break;
    case ParseKindElevation:
      if (last == 'F' || last == 'T') result *= 0.3048;
      break;
  }
  return result;
}

int PromptForInteger(const char* question, int low, int high, int kind) {
  for (;;) {
    char reply[ConsoleLineSize];
    PromptForLine(question, reply);
    const int value = ParseIntegerOrName(reply, kind);
    if (value >= low && value <= high) return value;
    ShowWarning(FormatText("Value %d out of range from %d to %d.", value, low, high).c_str());
  }
}

double PromptForReal(const char* question, int kind, double low, double high) {
  for (;;) {
    char reply[ConsoleLineSize];
    PromptForLine(question, reply);
    const double value = ParseRealValue(reply, kind);
    if (value >= low && value <= high) return value;
    ShowWarning(FormatText("Value %.0f out of range from %.0f to %.0f.", value, low, high).c_str());
  }
}
