// Shared syntax of the switch parsers: the parsed word, the flag formula, the
// plain number conversions and the error reports. Used by every switch family,
// the graphics switches included.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shell/settings.h"

// Outcomes a switch handler returns instead of the count of words it consumed.
constexpr int SwitchFailed = -1;   // an error was reported: the parse ends with 0
constexpr int SwitchRefused = -2;  // a file switch was refused: the parse ends with -1
constexpr int SwitchEndsLine = -3; // ";": the rest of the list is ignored

// new = ((old OR on) AND NOT off) XOR toggle, on the lowest bit of old.
inline int ApplyPrefixFlag(int old, int on, int off, int toggle) {
  return (((old & 1) | on) & (off ? 0 : 1)) ^ toggle;
}

// One switch word with its prefix values, letters and the words after it.
struct SwitchWord {
  const char* text;               // the whole word
  const char* const* following;   // the words after it
  int followingCount;
  int on;
  int off;
  int toggle;
  int letterPosition;  // index of the switch letter in text
  char letter;
  char sub;   // character after the letter, 0 at the end of the word
  char sub2;  // character after sub, 0 when sub is the end

  int Flag(int old) const { return ApplyPrefixFlag(old, on, off, toggle); }
  void Apply(int& field) const { field = Flag(field); }
  bool Has(int count) const { return followingCount >= count; }
  const char* Argument(int index) const { return following[index]; }
  // The character at an index of the word, 0 past its end.
  char At(int index) const;
};

// The families of the switch words: each parser routes a word to the family
// of its dispatch key, the letter after the prefix (for the -X and -Y words
// the X or Y and the letter after it, for the -YX words YX and the letter
// after it). The word -X, -Y or -YX alone is of the family of the parser that
// reads the words beginning with it.
enum class SwitchFamily : unsigned char {
  Unknown,
  // The main parser.
  Display, Help, DaySearch, Transit, TransitInfluence, ChartData, Zone, Output, Relation,
  Restrict, Computation, Progression, Macro, Ban, SkippedWord, EndOfLine, HeaderLine, Exit,
  Bell, Graphics, Rare,
  // The rare (-Y) parser.
  RareFlag, RareValue, RareTable, Rulership, MeaningText, OrbitalElement, ForcedPosition,
  GraphicsExtra,
  // The graphics (-X) parser.
  GraphicsFlag, BitmapFile, PostScriptFile, Metafile, GraphicsFile, PageSize, GlyphScale,
  TextScale, RotationObject, WorldMap, Globe, PolarMap, ConstellationMap,
  // The graphics extra (-YX) parser.
  GraphicsExtraValue,
};

struct SwitchForm {
  const char* word;  // without its prefix
  SwitchFamily family;
};

// Every form of switch word the parsers accept, each with its family. The
// parsers route from it: a word whose dispatch key is not in the table is
// unknown.
extern const std::span<const SwitchForm> SwitchFormTable;

// The dispatch key of a switch word given without its prefix.
std::string_view SwitchDispatchKey(std::string_view word);
// The family of the words of a dispatch key, Unknown when there are none.
SwitchFamily FindSwitchFamily(std::string_view key);

// A switch word from its prefix values and the position of its letter (after
// the prefix, or after the Y of the rare switches).
SwitchWord DescribeSwitchWord(const char* text, const char* const* following, int followingCount,
                              int on, int off, int toggle, int letterPosition);
bool IsPrefixCharacter(char c);
// The dispatch key of a word in a parser reached through familyLetters
// letters before the word's letter: 1 for the -X and -Y parsers, 2 for -YX.
std::string_view DispatchKeyOf(const SwitchWord& word, int familyLetters);

// The standard decimal conversions: a word that is not a number gives 0.
// Integers beyond the type saturate; a real beyond the range of a double is
// infinite, and every switch refuses a real that is not finite.
int ConvertPlainInteger(const char* text);
int64_t ConvertPlainLong(const char* text);
double ConvertPlainReal(const char* text);

// An optional count: the next word, when there is one whose integer is not 0.
bool ReadOptionalCount(const SwitchWord& word, int& count);

// |value| <= limit; false for a value that is not a number.
inline bool WithinMagnitude(double value, double limit) { return value >= -limit && value <= limit; }
inline bool IsValidMonth(int month) { return month >= 1 && month <= 12; }
constexpr int MaximumChartYear = 32000;
inline bool IsValidYear(int year) { return year >= -MaximumChartYear && year <= MaximumChartYear; }
// A chart time: above -2, below 24, the minutes (fraction of |t|) below 60.
bool IsValidChartTime(double time);
// The daylight offset, zone and place of a chart from the defaults of -z.
void CopyDefaultPlace(ChartInput& chart);
// The local date and time of the present moment in the default zone and
// daylight.
void ReadPresentMoment(ChartInput& chart);
// RetainString, or "" when no copy could be made (the warning was given).
const char* KeepText(const char* text);

// Error reports; each returns SwitchFailed (or SwitchRefused for a ban).
int FailTooFewOptions(const char* name);
int FailOutOfRange(const char* name, int value);
int FailOutOfRange(const char* name, double value);
int FailUnknownSwitch(const char* word);
int FailNotAllowed(const char* name, bool refusesLine);
