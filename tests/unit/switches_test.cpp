/*
 * Runs the switch parser on short word lists and checks its return value, its exact message and
 * the global records it leaves behind. Most tests call Parse or ParseWithMessage from the
 * SwitchTest fixture, which restores the globals between tests but not between two parses in one
 * test, so later steps of a test build on earlier ones. Where one check fits many inputs, a table
 * of cases feeds a parameterized test. The parser's results seen here are 1 for success, 0 for a
 * refused word and -1 for a banned file switch.
 */
#include "shell/switches/switches.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "compute/dates.h"
#include "shell/helpers.h"
#include "shell/switches/switch_syntax.h"
#include "switch_fixture.h"

namespace {

using Words = std::vector<std::string>;

// The bytes of a record, padding included, to tell whether anything changed.
template <typename T>
std::vector<unsigned char> Bytes(const T& record) {
  // The parameter is a reference, so a built-in array keeps its type and sizeof(T) covers the
  // whole table rather than one pointer. Pointers inside a record are compared by address, not by
  // the text they point at.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  return std::vector<unsigned char>(bytes, bytes + sizeof(T));
}

// The formula yields 0 or 1 whatever the old value was, because fields such as fixedStars may hold
// a letter. After -Uz the field is 122 ('z'), whose lowest bit is 0, so a following -U toggles it
// to 1, as the case {122, 0, 0, 1, 1} shows. An odd old value such as 3 toggles to 0.
TEST(FlagFormula, PrefixesSetClearToggleOrLeave) {
  // The three middle columns are what the prefix character turns into, at most one of them 1; with
  // all three 0 the old flag is kept, reduced to its lowest bit.
  struct Case { int old, on, off, toggle, expected; };
  const Case cases[] = {
      {0, 1, 0, 0, 1}, {1, 1, 0, 0, 1},   // "=" sets
      {0, 0, 1, 0, 0}, {1, 0, 1, 0, 0},   // "_" clears
      {0, 0, 0, 1, 1}, {1, 0, 0, 1, 0},   // "-", "/" and none toggle
      {0, 0, 0, 0, 0}, {1, 0, 0, 0, 1},   // ":" leaves
      {2, 0, 0, 1, 1}, {3, 0, 0, 1, 0},   // only the lowest bit of an old value counts
      {122, 0, 0, 1, 1}, {2, 0, 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplyPrefixFlag(c.old, c.on, c.off, c.toggle), c.expected)
        << c.old << " " << c.on << c.off << c.toggle;
}

// Numbers are read as far as they go and clamped at the ends of the type. The 0 for text that is
// no number matters to the parser tests further down: "-v" read as a count gives 0, which -w takes
// to mean that no count was given.
TEST(PlainNumbers, ConversionsSaturateAndIgnoreNonNumbers) {
  EXPECT_EQ(ConvertPlainInteger("12abc"), 12);
  EXPECT_EQ(ConvertPlainInteger("abc"), 0);
  EXPECT_EQ(ConvertPlainInteger("-v"), 0);
  EXPECT_EQ(ConvertPlainInteger(" -42"), -42);
  EXPECT_EQ(ConvertPlainInteger("99999999999999999999"), INT_MAX);
  EXPECT_EQ(ConvertPlainInteger("-99999999999999999999"), INT_MIN);
  // This is the smallest 64-bit value exactly. Its digits without the sign do not fit the type, so
  // a conversion that reads the digits first and negates afterwards would overflow here.
  EXPECT_EQ(ConvertPlainLong("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ConvertPlainLong("99999999999999999999999"), INT64_MAX);
  EXPECT_DOUBLE_EQ(ConvertPlainReal("-12.5x"), -12.5);
  EXPECT_EQ(ConvertPlainReal("nan"), 0.0);
  EXPECT_EQ(ConvertPlainReal("inf"), 0.0);
  // Only finiteness is checked, so the limit that an overflowing real is clamped to can change
  // without breaking this test.
  EXPECT_TRUE(std::isfinite(ConvertPlainReal("1e999")));
  // A plain cast of a real outside the int range is undefined behaviour in C++, hence the clamp
  // before the cut. Values in range are cut toward zero: -7.9 gives -7, not -8.
  EXPECT_EQ(CutToInt(1e300), INT_MAX);
  EXPECT_EQ(CutToInt(-1e300), INT_MIN);
  EXPECT_EQ(CutToInt(-7.9), -7);
}

// A chart time is hours, then minutes as the two digits after the point, then a decimal part of a
// minute: 10.595 is 59.5 minutes past 10. Negative times are accepted at -1.59 and refused at
// -2.0, and the minute rule holds for them too.
TEST(ChartTimes, MinutesMustStayBelowSixty) {
  EXPECT_TRUE(IsValidChartTime(10.595));     // 10:59:30
  EXPECT_TRUE(IsValidChartTime(10.5999));    // 10:59:59.94
  EXPECT_TRUE(IsValidChartTime(23.59));
  EXPECT_TRUE(IsValidChartTime(-1.59));
  // The fraction comes out near 0.5999999999999996, so comparing it directly with 0.6 would let
  // 10:60 through. The limit has to lie between this value and the valid 10.5999.
  EXPECT_FALSE(IsValidChartTime(10.60));     // 10:60 is stored a hair below .6
  EXPECT_FALSE(IsValidChartTime(0.6));
  EXPECT_FALSE(IsValidChartTime(-1.6));
  EXPECT_FALSE(IsValidChartTime(24.0));
  EXPECT_FALSE(IsValidChartTime(-2.0));
  // Every ordered comparison with NaN is false, so a check written as "refuse when below or above"
  // would accept it.
  EXPECT_FALSE(IsValidChartTime(std::nan("")));
}

// Words, the int field they set and the value they leave there, from the
// defaults; the parse succeeds.
struct FieldCase {
  Words words;
  // Points into the live global record, so it must be read after the parse. The table can hold it
  // because the globals stay at one address and only their contents are restored.
  int* field;
  int expected;
};

// A case's words joined by blanks, for the failure messages.
std::string JoinWords(const Words& words) {
  std::string text;
  // No blank is added while the text is still empty, so a leading empty word leaves no trace: {"",
  // "-v"} prints as "-v".
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The test name of a case: the letters and digits of its words, and its index.
template <typename Case>
std::string NameOfCase(const ::testing::TestParamInfo<Case>& info) {
  // GoogleTest allows only letters, digits and underscores in these names, so prefixes and
  // punctuation are dropped.
  std::string name;
  for (const std::string& word : info.param.words) {
    name += '_';
    // The unsigned type is needed because isalnum is undefined for negative values other than EOF,
    // which a plain char above 0x7f can be.
    for (unsigned char c : word)
      if (std::isalnum(c)) name += static_cast<char>(c);
  }
  // Names must be unique within a suite, and dropping the prefixes makes {"v"} and {"/v"} alike.
  // The index keeps them apart: 3_v and 5_v in FlagCases.
  return std::to_string(info.index) + name;
}

// GoogleTest finds this overload through the namespace of FieldCase, so it has to stay beside the
// type. Without it a failure would show the raw bytes of the case.
void PrintTo(const FieldCase& c, std::ostream* out) { *out << JoinWords(c.words); }

// One test body serves three tables: FlagCases, CountAndValueCases and RelationModeCases.
// WithParamInterface is used instead of TestWithParam because SwitchTest already brings the
// GoogleTest base class.
class FieldSwitchTest : public SwitchTest, public ::testing::WithParamInterface<FieldCase> {};

// Each case gets a fresh fixture and checks a single field. A switch that changes several fields
// therefore appears in several rows with the same words, as -e does.
TEST_P(FieldSwitchTest, LeavesTheFieldAtItsValue) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(Parse(c.words), 1);
  EXPECT_EQ(*c.field, c.expected);
}

// Expected values are what one toggle, set or clear makes of the default, so a changed default
// changes the rows. With -k1 then -k, ansiColor goes from 2 to 1 since the lowest bit of 2 is 0,
// while specialCharacters goes from 1 back to 0. Letter forms such as -Uz and -Pz store the letter
// itself.
const FieldCase FlagCases[] = {
      {{"=v"}, &settings.pass.chartListing, 1},
      {{"=v", "_v"}, &settings.pass.chartListing, 0},
      {{"=v", ":v"}, &settings.pass.chartListing, 1},
      {{"v"}, &settings.pass.chartListing, 1},
      {{"-v", "-v"}, &settings.pass.chartListing, 0},
      {{"/v"}, &settings.pass.chartListing, 1},
      {{"-v0"}, &settings.pass.relativeVelocities, 1},
      {{"-v7"}, &settings.pass.listingEsoteric, 1},
      {{"-w0"}, &settings.pass.wheelReversed, 1},
      {{"-g0"}, &settings.pass.gridConfigurations, 0},  // starts at 1
      {{"-ga0"}, &settings.pass.gridConfigurations, 0},
      {{"-ga0"}, &settings.pass.applyingOrbs, 1},
      {{"-gp"}, &settings.pass.parallelAspects, 1},
      {{"-a0"}, &settings.pass.aspectSummary, 0},
      {{"-a0a"}, &settings.pass.applyingOrbs, 1},
      {{"-a0p"}, &settings.pass.parallelAspects, 1},
      {{"-aa"}, &settings.pass.aspectSummary, 1},
      {{"-m0"}, &settings.pass.midpointSummary, 0},
      {{"-ma"}, &settings.pass.midpointAspects, 1},
      {{"-Z0"}, &settings.pass.horizonPolar, 1},
      {{"-Zd"}, &settings.pass.horizonRiseSet, 1},
      {{"-S"}, &settings.pass.chartSpace, 1},
      {{"-l0"}, &settings.pass.sectorsByPlacidus, 1},
      {{"-j0"}, &settings.pass.influenceSigns, 0},
      {{"-7"}, &settings.pass.chartEsoteric, 1},
      {{"-L0"}, &settings.pass.angleLineCrossings, 0},
      {{"-Ky"}, &settings.pass.calendarYear, 1},
      {{"-D"}, &settings.pass.chartDayInfluence, 1},
      {{"-e"}, &settings.pass.chartSpace, 1},
      {{"-e"}, &settings.pass.angleLineCrossings, 0},
      {{"-e"}, &settings.pass.chartTransits, 0},
      {{"-P0"}, &settings.pass.partsReversed, 1},
      {{"-P"}, &settings.chartArabicParts, 1},
      {{"-Pz"}, &settings.chartArabicParts, 'z'},
      {{"-Pn0"}, &settings.pass.partsReversed, 1},
      {{"-k"}, &settings.ansiColor, 1},
      {{"-k"}, &settings.specialCharacters, 1},
      {{"-k0"}, &settings.ansiColor, 0},
      {{"-k0"}, &settings.specialCharacters, 1},
      {{"-k1"}, &settings.ansiColor, 2},
      {{"-k1", "-k"}, &settings.ansiColor, 1},
      {{"-k1", "-k"}, &settings.specialCharacters, 0},
      {{"-H"}, &settings.pass.showSwitchHelp, 1},
      {{"-Hx"}, &settings.pass.showSwitchHelp, 1},
      {{"-Hc"}, &settings.pass.showCredits, 1},
      {{"-HY"}, &settings.pass.showRareSwitchHelp, 1},
      {{"-HI"}, &settings.pass.showMeanings, 1},
      {{"-He"}, &settings.pass.showGraphicsKeyHelp, 1},
      {{"-He"}, &settings.pass.showSolarSystemTable, 1},
      {{"-Q0"}, &settings.promptAtStart, 1},
      {{"-C"}, &settings.includeCusps, 1},
      {{"-u"}, &settings.includeUranians, 1},
      {{"-U"}, &settings.fixedStars, 1},
      {{"-Uz"}, &settings.fixedStars, 'z'},
      {{"-Uz", "-U"}, &settings.fixedStars, 1},
      {{"-Ub"}, &settings.fixedStars, 'b'},
      {{"-b"}, &settings.ephemerisFiles, 0},
      {{"-bm"}, &settings.matrixFallback, 1},
      {{"-ba"}, &settings.skipEphemerisAsteroids, 1},
      {{"-bp"}, &settings.placalcFiles, 1},
      {{"-sr"}, &settings.rightAscensionPositions, 1},
      {{"-sr"}, &settings.siderealZodiac, 0},
      {{"-s"}, &settings.siderealZodiac, 1},
      {{"-sd"}, &settings.positionFormat, 2},
      {{"-sh"}, &settings.positionFormat, 1},
      {{"-sh", "-sz"}, &settings.positionFormat, 0},
      {{"-3"}, &settings.decanPositions, 1},
      {{"-f"}, &settings.housesAsSigns, 1},
      {{"-G"}, &settings.geographicHouses, 1},
      {{"-J"}, &settings.vedicWheel, 1},
      {{"-9"}, &settings.navamsaPositions, 1},
      {{"-0q"}, &settings.noExit, 1},
      {{"-0q", "_0q"}, &settings.noExit, 1},  // a ban cannot be undone
      {{"=0oiX"}, &settings.noFileOutput, 1},
      {{"=0oiX"}, &settings.noFileInput, 1},
      {{"=0oiX"}, &settings.noGraphics, 1},
};
// The first argument must differ between the instantiations of one fixture. It leads the full test
// name, as in FlagsFollowThePrefixRule/FieldSwitchTest.LeavesTheFieldAtItsValue/3_v.
INSTANTIATE_TEST_SUITE_P(FlagsFollowThePrefixRule, FieldSwitchTest, ::testing::ValuesIn(FlagCases),
                         NameOfCase<FieldCase>);

// The seconds flag lives in two records, settings and runState, and the switch must leave both at
// the same value. The toggle of ephemerisFiles by plain -b happens here as well.
TEST_F(SwitchTest, AlwaysOnEphemerisSwitchCopiesSecondsFlag) {
  EXPECT_EQ(Parse({"-b0"}), 1);
  EXPECT_EQ(settings.displaySeconds, 1);
  EXPECT_EQ(settings.ephemerisFiles, 0);
  EXPECT_EQ(runState.showSeconds, 1);
}

// A following word is taken only if the switch can use it. After -w, "-v" stays a switch, but
// after -- the word "-5" is a number, and two minus signs make +5 days. Months count 30 days and
// years 365, so -+m 2 gives 60, and overflowing products are clamped. For -1 the field holds the
// object number plus one (Moon is 2, stored as 3), -2 stores it negated, and 0 means neither is in
// use.
const FieldCase CountAndValueCases[] = {
      {{"-w", "6"}, &settings.wheelRows, 6},
      {{"-w", "6"}, &settings.pass.chartWheel, 1},
      {{"-w", "-v"}, &settings.pass.chartListing, 1},    // no count: -v is a switch
      {{"-w", "0"}, &settings.wheelRows, 4},        // a count of 0 is no count
      {{"-L", "8"}, &settings.angleLineStep, 8},
      {{"-P", "20"}, &settings.partCount, 20},
      {{"-I", "100"}, &settings.textColumns, 100},
      {{"-d", "96"}, &settings.searchDivisions, 96},
      {{"-EY", "3"}, &settings.yearCount, 3},
      {{"-Ey"}, &settings.yearCount, 1},
      {{"-E", "-Ey"}, &settings.yearCount, 0},
      {{"-A", "10"}, &settings.aspectCount, 10},
      {{"-A", "0"}, &settings.aspectCount, 0},
      {{"-c", "6"}, &settings.houseSystem, 6},
      {{"-c", "Koch"}, &settings.houseSystem, 1},
      {{"-h"}, &settings.centerObject, 1},
      {{"-h", "-h"}, &settings.centerObject, 0},
      {{"-h", "Vulcan"}, &settings.centerObject, 34},
      {{"-h", "-v"}, &settings.pass.chartListing, 1},
      {{"-1"}, &settings.angleObject, 2},
      {{"-1", "Moon"}, &settings.angleObject, 3},
      {{"-2", "Sun"}, &settings.angleObject, -2},
      {{"-1", "-v"}, &settings.angleObject, 2},
      {{"-1", "_1"}, &settings.angleObject, 0},
      {{"-+"}, &settings.dayOffset, 1},
      {{"-", "-"}, &settings.dayOffset, -2},        // a prefix alone is one day back
      {{"--", "3"}, &settings.dayOffset, -3},
      {{"-+m", "2"}, &settings.dayOffset, 60},
      {{"-+y"}, &settings.dayOffset, 365},
      {{"--", "-5"}, &settings.dayOffset, 5},
      {{"-+y", "99999999999"}, &settings.dayOffset, INT_MAX},
      {{"--y", "99999999999"}, &settings.dayOffset, INT_MIN},
      {{"-V", "-v"}, &settings.pass.chartListing, 0},    // -V swallows one word
      {{"-@", "-v"}, &settings.pass.chartListing, 1},
      {{"@0103", "-v"}, &settings.pass.chartListing, 1},
      {{"", "-v"}, &settings.pass.chartListing, 1},      // an empty word is passed over
      {{"-v", ";", "-v"}, &settings.pass.chartListing, 1},
      {{"-v", "-;", "-N"}, &settings.pass.chartListing, 1},
};
INSTANTIATE_TEST_SUITE_P(CountsAndValuesAreConsumedOnlyWhenGiven, FieldSwitchTest,
                         ::testing::ValuesIn(CountAndValueCases), NameOfCase<FieldCase>);

// A refused value is never stored, and nothing after the failing word applies.
struct RefusedCase {
  Words words;
  // The whole text of standard error, line ends included, so an additional message fails the case
  // as well.
  std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << JoinWords(c.words); }

// Kept apart from FieldSwitchTest because a refused line has no single field to look at; what
// counts is that the records and tables stay as they were.
class RefusedSwitchTest : public SwitchTest, public ::testing::WithParamInterface<RefusedCase> {};

// Takes byte copies of the records and tables, parses, and compares. Arguments must therefore be
// checked before the first of them is stored: for -R Sun Moon 95 the two good names must leave no
// mark in RestrictTable.
TEST_P(RefusedSwitchTest, ReportsAndChangesNothing) {
  const RefusedCase& c = GetParam();
  const auto settingsBefore = Bytes(settings);
  const auto chartBefore = Bytes(currentChart), mainBefore = Bytes(mainChart),
             transitBefore = Bytes(transitChart);
  // Tables that the listed switches can write. When a case is added for a switch that writes some
  // other global, a copy of that global belongs here too, or a partial change goes unnoticed.
  const auto orbsBefore = Bytes(AspectOrbTable), maxOrbsBefore = Bytes(ObjectMaxOrbTable),
             orbAddsBefore = Bytes(ObjectOrbAddTable), forcedBefore = Bytes(ForcedPositionTable),
             restrictBefore = Bytes(RestrictTable),
             transitRestrictBefore = Bytes(TransitRestrictTable),
             macrosBefore = Bytes(SwitchMacroTable);

  // -9 is none of the results the parser gives in these tests, so a result that was never written
  // cannot pass for a refusal.
  int result = -9;
  const std::string message = ParseWithMessage(c.words, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(message, c.message);
  // The -v at the end of some cases is covered here, as its flag is part of settings: had the
  // parser gone on after the refusal, chartListing would differ.
  EXPECT_EQ(Bytes(settings), settingsBefore);
  EXPECT_EQ(Bytes(currentChart), chartBefore);
  EXPECT_EQ(Bytes(mainChart), mainBefore);
  EXPECT_EQ(Bytes(transitChart), transitBefore);
  EXPECT_EQ(Bytes(AspectOrbTable), orbsBefore);
  EXPECT_EQ(Bytes(ObjectMaxOrbTable), maxOrbsBefore);
  EXPECT_EQ(Bytes(ObjectOrbAddTable), orbAddsBefore);
  EXPECT_EQ(Bytes(ForcedPositionTable), forcedBefore);
  EXPECT_EQ(Bytes(RestrictTable), restrictBefore);
  EXPECT_EQ(Bytes(TransitRestrictTable), transitRestrictBefore);
  EXPECT_EQ(Bytes(SwitchMacroTable), macrosBefore);
}

// The message carries an int, so reals are cut and huge numbers clamped: 400.7 is reported as 400,
// the time 10:60 as 10, and 99999999999999 as INT_MAX. For -F Sun 13 1 the whole position is
// reported, (13 - 1) * 30 + 1 = 361. Several forms report only their family letter, such as "A"
// for -Ao, -Am and -Ad.
const RefusedCase RefusedCases[] = {
      {{"-A", "19", "-v"}, OutOfRange("A", 19)},
      {{"-A", "-1"}, OutOfRange("A", -1)},
      {{"-w", "12"}, OutOfRange("w", 12)},
      {{"-w", "99999999999999"}, OutOfRange("w", INT_MAX)},
      {{"-L", "7"}, OutOfRange("L", 7)},
      {{"-P", "178"}, OutOfRange("P", 178)},
      {{"-I", "19"}, OutOfRange("I", 19)},
      {{"-d", "2881"}, OutOfRange("d", 2881)},
      {{"-EY", "0"}, OutOfRange("EY", 0)},
      {{"-dY", "0"}, OutOfRange("dY", 0)},
      {{"-c", "99"}, OutOfRange("c", 99)},
      {{"-h", "20"}, OutOfRange("h", 20)},
      {{"-1", "95"}, OutOfRange("1", 95)},
      {{"-2", "90"}, OutOfRange("2", 90)},
      {{"-x", "40000"}, OutOfRange("x", 40000)},
      {{"-s", "400.7"}, OutOfRange("s", 400)},
      {{"-pd", "0"}, OutOfRange("pd", 0)},
      {{"-Ao", "50", "1"}, OutOfRange("A", 50)},
      {{"-Ao", "3", "400"}, OutOfRange("A", 400)},
      {{"-Am", "99", "1"}, OutOfRange("A", 99)},
      {{"-Ad", "-1", "1"}, OutOfRange("A", -1)},
      {{"-R", "95"}, OutOfRange("R", 95)},
      {{"-R", "Sun", "Moon", "95"}, OutOfRange("R", 95)},
      {{"-RT", "90"}, OutOfRange("R", 90)},
      {{"-R0", "Sun", "90"}, OutOfRange("R", 90)},
      {{"-RA", "99"}, OutOfRange("RA", 99)},
      {{"-RA", "2", "6"}, OutOfRange("RA", 6)},  // only 5 aspects in use
      {{"-F", "Sun", "13", "1"}, OutOfRange("F", 361)},
      {{"-F", "99", "1", "1"}, OutOfRange("F", 99)},
      {{"-M0", "100", "-v"}, OutOfRange("M", 100)},
      {{"-M", "0"}, OutOfRange("M", 0)},
      {{"-zm", "13"}, OutOfRange("zm", 13)},
      {{"-zd", "32"}, OutOfRange("zd", 32)},
      {{"-zy", "40000"}, OutOfRange("zy", 40000)},
      {{"-zt", "10:60"}, OutOfRange("zt", 10)},
      {{"-zt", "24"}, OutOfRange("zt", 24)},
      {{"-z", "25"}, OutOfRange("z", 25)},
      {{"-z0", "-30"}, OutOfRange("z0", -30)},
      {{"-zl", "181", "0"}, OutOfRange("zl", 181)},
      {{"-zl", "10", "91"}, OutOfRange("zl", 91)},
      {{"-p", "2", "30", "2020"}, OutOfRange("p", 30)},
      {{"-p", "13", "1", "2020"}, OutOfRange("p", 13)},
      {{"-T", "2", "29", "2021"}, OutOfRange("T", 29)},
      {{"-t", "13", "2020"}, OutOfRange("t", 13)},
      {{"-ty", "32001"}, OutOfRange("t", 32001)},
      {{"-dp", "0", "2020"}, OutOfRange("dp", 0)},
      {{"-dpy", "-40000"}, OutOfRange("dp", -40000)},
};
INSTANTIATE_TEST_SUITE_P(RefusedValues, RefusedSwitchTest, ::testing::ValuesIn(RefusedCases),
                         NameOfCase<RefusedCase>);

// The name in the message is not always the word typed: -os and > both report "o", and -tY reports
// "t", yet -dY and -pd keep their full names. This message ends in one line end, where the
// out-of-range message ends in two.
TEST_F(SwitchTest, MissingArgumentsNameTheSwitch) {
  const std::pair<Words, const char*> cases[] = {
      {{"-A"}, "A"},       {{"-Ao", "1"}, "A"},   {{"-c"}, "c"},
      {{"-x"}, "x"},       {{"-pd"}, "pd"},       {{"-p", "1", "1"}, "p"},
      {{"-F", "1", "1"}, "F"}, {{"-M"}, "M"},     {{"-M0", "1"}, "M"},
      {{"-V"}, "V"},       {{"-EY"}, "E"},        {{"-dY"}, "dY"},
      {{"-dpY", "2020"}, "dp"}, {{"-dp", "5"}, "dp"}, {{"-t", "5"}, "t"},
      {{"-tY", "2020"}, "t"}, {{"-T", "1", "1"}, "T"}, {{"-q", "1", "1", "2000"}, "q"},
      {{"-qd", "9", "15"}, "q"}, {{"-qj"}, "q"},   {{"-zl", "1"}, "zl"},
      {{"-zj", "a"}, "zj"}, {{"-zi", "a"}, "zi"},  {{"-zt"}, "zt"},
      {{"-zd"}, "zd"},     {{"-zm"}, "zm"},       {{"-zy"}, "zy"},
      {{"-zv"}, "zv"},     {{"-o"}, "o"},         {{"-os"}, "o"},
      {{">"}, "o"},        {{"-i"}, "i"},         {{"-r", "a"}, "r"},
      {{"-rc0", "a", "b", "1"}, "r"}, {{"-y"}, "y"},
  };
  // The cases share one fixture, so each parse starts from whatever the one before it left in the
  // globals.
  for (const auto& [words, name] : cases) {
    int result = -9;
    const std::string message = ParseWithMessage(words, &result);
    EXPECT_EQ(result, 0) << words[0];
    EXPECT_EQ(message, std::string("Kestavon: Too few options to switch -") + name + "\n")
        << words[0];
  }
}

// The word is quoted as typed, prefix included, and "N" without a prefix is quoted bare. The bytes
// \xc3\xa9 are negative where char is signed, so a lookup by character must not use them directly
// as an index, and they must come back unchanged.
TEST_F(SwitchTest, UnknownLettersAreReportedWithTheWholeWord) {
  for (const char* word : {"-N", "-O", "N", "-{", "-~x", "-\xc3\xa9", "-qx", "-Xq", "-XZ"}) {
    int result = -9;
    const std::string message = ParseWithMessage({word, "-v"}, &result);
    EXPECT_EQ(result, 0) << word;
    EXPECT_EQ(message, std::string("Kestavon: Unknown switch '") + word + "'\n");
    // The -v after the unknown word must not be reached.
    EXPECT_EQ(settings.pass.chartListing, 0) << word;
  }
}

// The offending word goes into the message, so it has to be shortened there: 100002 characters in,
// fewer than 300 out. The start of the word must survive so the user can recognise it.
TEST_F(SwitchTest, MessagesStayBoundedForVeryLongWords) {
  const std::string longWord = "-N" + std::string(100000, 'x');
  const std::string message = ParseWithMessage({longWord});
  EXPECT_LT(message.size(), 300u);
  EXPECT_EQ(message.rfind("Kestavon: Unknown switch '-Nxxx", 0), 0u);
  // An unknown letter after a known switch such as -q is tried separately from an unknown first
  // letter, as the bound must hold for both.
  const std::string longName = "-q" + std::string(100000, 'x');
  EXPECT_LT(ParseWithMessage({longName}).size(), 300u);
}

// A banned -X returns 0 like other refusals, unlike the banned file switches, which return -1.
TEST_F(SwitchTest, GraphicsBanRefusesX) {
  int result = -9;
  const std::string message = ParseWithMessage({"-0X", "-Xb", "-v"}, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(message, "Kestavon: The switch -X is not allowed now.\n\n");
  EXPECT_EQ(settings.pass.chartListing, 0);
  EXPECT_EQ(settings.graphicsOutput, 0);
}

// Goes through the -q forms from the shortest to the longest. The parts a form does not take are
// filled in: -qd gives noon, -qm the first of the month at 0:00, and -qy January. The words after
// the last argument must still be read as switches.
TEST_F(SwitchTest, ChartMomentFormsFillTheCurrentChart) {
  // Distinct defaults show where the missing parts come from: the chart made by -qd must carry
  // this zone, daylight offset and longitude.
  settings.defaultZone = 5.0;
  settings.defaultDaylight = 1.0;
  settings.defaultLongitude = 75.10;
  settings.defaultLatitude = 40.00;

  ASSERT_EQ(Parse({"-qd", "9", "15", "2020"}), 1);
  EXPECT_EQ(currentChart.month, 9);
  EXPECT_EQ(currentChart.day, 15);
  EXPECT_EQ(currentChart.year, 2020);
  EXPECT_EQ(currentChart.time, 12.0);
  EXPECT_EQ(currentChart.daylightOffset, 1.0);
  EXPECT_EQ(currentChart.zoneOffset, 5.0);
  EXPECT_EQ(currentChart.longitude, 75.10);
  EXPECT_EQ(runState.chartGiven, 1);

  ASSERT_EQ(Parse({"-qm", "Mar", "2021"}), 1);
  EXPECT_EQ(currentChart.month, 3);
  EXPECT_EQ(currentChart.day, 1);
  EXPECT_EQ(currentChart.time, 0.0);

  ASSERT_EQ(Parse({"-qy", "44BC"}), 1);
  // Years are counted with a year 0, which is 1 BC, so 44BC becomes 1 - 44 = -43.
  EXPECT_EQ(currentChart.month, 1);
  EXPECT_EQ(currentChart.year, -43);

  ASSERT_EQ(Parse({"-q", "6", "30", "1990", "10:59:30"}), 1);
  EXPECT_DOUBLE_EQ(currentChart.time, 10.595);

  // The form -qa takes no daylight argument, and EST leaves the offset at 0 although the default
  // set above is 1. Places are stored as degrees with minutes after the point, west and north
  // positive, so 122W20 becomes 122.20.
  ASSERT_EQ(Parse({"-qa", "1", "2", "2000", "6:30pm", "EST", "122W20", "47N36", "-v"}), 1);
  EXPECT_DOUBLE_EQ(currentChart.time, 18.30);
  EXPECT_EQ(currentChart.daylightOffset, 0.0);
  EXPECT_EQ(currentChart.zoneOffset, 5.0);
  EXPECT_DOUBLE_EQ(currentChart.longitude, 122.20);
  EXPECT_DOUBLE_EQ(currentChart.latitude, 47.36);
  EXPECT_EQ(settings.pass.chartListing, 1);

  // The form -qb has one argument more, the daylight offset before the zone. The "-1" in the
  // zone's place is read as a number and not as the switch -1.
  ASSERT_EQ(Parse({"-qb", "7", "4", "1976", "12:00", "DT", "-1", "0E07", "51S30"}), 1);
  EXPECT_EQ(currentChart.daylightOffset, 1.0);
  EXPECT_EQ(currentChart.zoneOffset, -1.0);
  // The sign must survive a degree part of 0: 0E07 is -0.07, which would turn positive if the sign
  // were taken from the whole degrees alone.
  EXPECT_DOUBLE_EQ(currentChart.longitude, -0.07);
  EXPECT_DOUBLE_EQ(currentChart.latitude, -51.30);
}

// Julian days begin at noon, so half a day is added before splitting: 2451545.0 becomes 2451545.5,
// whose fraction .5 is 12 hours after midnight. In the same way 2451545.25 gives a fraction of
// .75, or 18:00 on the same date.
TEST_F(SwitchTest, JulianDayMomentAtNoon) {
  ASSERT_EQ(Parse({"-qj", "2451545.0"}), 1);
  EXPECT_EQ(currentChart.month, 1);
  EXPECT_EQ(currentChart.day, 1);
  EXPECT_EQ(currentChart.year, 2000);
  EXPECT_NEAR(currentChart.time, 12.0, 1e-9);
  EXPECT_EQ(currentChart.zoneOffset, 0.0);
  EXPECT_EQ(runState.julianDay, 2451545.5);
  ASSERT_EQ(Parse({"-qj", "2451545.25"}), 1);
  EXPECT_EQ(currentChart.day, 1);
  EXPECT_NEAR(currentChart.time, 18.0, 1e-9);
}

// The arguments are checked together before any is stored, so a bad latitude at the end must not
// leave a new date behind. The text "abc" is reported as 10000, far outside the valid times, and
// so is refused instead of being read as midnight.
TEST_F(SwitchTest, ChartMomentIsStoredWholeOrNotAtAll) {
  // Taken once for the whole loop, so a change left by one case also fails the cases after it.
  const auto before = Bytes(currentChart);
  const std::pair<Words, std::string> cases[] = {
      {{"-q", "2", "30", "2020", "1:00"}, OutOfRange("q", 30)},
      {{"-q", "13", "1", "2020", "1:00"}, OutOfRange("q", 13)},
      {{"-q", "1", "1", "32001", "1:00"}, OutOfRange("q", 32001)},
      {{"-q", "1", "1", "2000", "10:60"}, OutOfRange("q", 10)},
      {{"-q", "1", "1", "2000", "abc"}, OutOfRange("q", 10000)},
      {{"-qb", "1", "1", "2000", "1:00", "25", "0", "0", "0"}, OutOfRange("q", 25)},
      {{"-qa", "1", "1", "2000", "1:00", "25", "0", "0"}, OutOfRange("q", 25)},
      {{"-qa", "1", "1", "2000", "1:00", "0", "190", "0"}, OutOfRange("q", 190)},
      {{"-qa", "1", "1", "2000", "1:00", "0", "0", "-91"}, OutOfRange("q", -91)},
  };
  for (const auto& [words, expected] : cases) {
    int result = -9;
    EXPECT_EQ(ParseWithMessage(words, &result), expected) << words[1];
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Bytes(currentChart), before) << words[1];
    EXPECT_EQ(runState.chartGiven, 0);
  }
}

// Without a number -z lowers the current zone by one hour, here 5 to 4 to 3. A word counts as the
// argument only if it can be read as a zone, so -v survives as a switch while -8 and EST are
// taken.
TEST_F(SwitchTest, ZoneWithoutNumberLowersZoneAndKeepsNextSwitch) {
  currentChart.zoneOffset = 5.0;
  ASSERT_EQ(Parse({"-z", "-v"}), 1);
  EXPECT_EQ(currentChart.zoneOffset, 4.0);
  EXPECT_EQ(settings.pass.chartListing, 1);

  ASSERT_EQ(Parse({"-z"}), 1);
  EXPECT_EQ(currentChart.zoneOffset, 3.0);

  // Both signs are left to the day switch, one day back and one forward, which adds up to 0. The
  // two -z lower the zone from 3 to 1.
  ASSERT_EQ(Parse({"-z", "-", "-z", "+"}), 1);  // a sign alone is the day switch
  EXPECT_EQ(settings.dayOffset, 0);
  EXPECT_EQ(currentChart.zoneOffset, 1.0);

  ASSERT_EQ(Parse({"-z", "-8"}), 1);
  EXPECT_EQ(settings.defaultZone, -8.0);
  EXPECT_EQ(currentChart.zoneOffset, -8.0);

  ASSERT_EQ(Parse({"-z", "EST"}), 1);
  EXPECT_EQ(settings.defaultZone, 5.0);
}

// The steps depend on each other: the daylight default goes 0, 1, 0 by toggling, then =z0 sets it
// whatever it was. The listing flag follows the same path, which shows that -v was run both times.
TEST_F(SwitchTest, DaylightWithoutNumberTogglesAndKeepsNextSwitch) {
  ASSERT_EQ(Parse({"-z0", "-v"}), 1);
  EXPECT_EQ(settings.defaultDaylight, 1.0);
  EXPECT_EQ(currentChart.daylightOffset, 1.0);
  EXPECT_EQ(settings.pass.chartListing, 1);
  ASSERT_EQ(Parse({"-z0", "-v"}), 1);
  EXPECT_EQ(settings.defaultDaylight, 0.0);
  EXPECT_EQ(settings.pass.chartListing, 0);
  ASSERT_EQ(Parse({"=z0"}), 1);
  EXPECT_EQ(settings.defaultDaylight, 1.0);
  ASSERT_EQ(Parse({"-z0", "0.30"}), 1);
  EXPECT_EQ(settings.defaultDaylight, 0.30);
  EXPECT_EQ(currentChart.daylightOffset, 0.30);
  ASSERT_EQ(Parse({"-z0", "D"}), 1);
  EXPECT_EQ(settings.defaultDaylight, 1.0);
}

// Some forms write the defaults, some the current chart, and -zl both. Feet are turned into
// metres, 1000 * 0.3048 = 304.8.
TEST_F(SwitchTest, PlaceNameAndChartParts) {
  ASSERT_EQ(Parse({"-zl", "122W20", "47N36"}), 1);
  EXPECT_DOUBLE_EQ(settings.defaultLongitude, 122.20);
  EXPECT_DOUBLE_EQ(currentChart.latitude, 47.36);
  ASSERT_EQ(Parse({"-zv", "1000ft"}), 1);
  EXPECT_DOUBLE_EQ(settings.defaultElevation, 304.8);
  ASSERT_EQ(Parse({"-zj", "Someone", "Somewhere"}), 1);
  EXPECT_STREQ(settings.defaultName, "Someone");
  EXPECT_STREQ(settings.defaultPlace, "Somewhere");
  // The day 29 comes before the year 2020, so -zd cannot rely on the year that the chart will end
  // up with.
  ASSERT_EQ(Parse({"-zi", "Chart", "Town", "-zm", "Feb", "-zd", "29", "-zy", "2020", "-zt", "23:59"}), 1);
  EXPECT_STREQ(currentChart.name, "Chart");
  EXPECT_STREQ(currentChart.place, "Town");
  EXPECT_EQ(currentChart.month, 2);
  EXPECT_EQ(currentChart.day, 29);
  EXPECT_EQ(currentChart.year, 2020);
  EXPECT_DOUBLE_EQ(currentChart.time, 23.59);
  // The copies live on after the words are gone.
  ASSERT_EQ(Parse({"-v"}), 1);
  EXPECT_STREQ(currentChart.name, "Chart");
}

// The moment comes from the system clock, so only the parts that the form cuts to fixed values are
// compared exactly; the year gets a lower bound.
TEST_F(SwitchTest, NowFormsCutTheMoment) {
  ASSERT_EQ(Parse({"-ny"}), 1);
  EXPECT_EQ(currentChart.month, 1);
  EXPECT_EQ(currentChart.day, 1);
  EXPECT_EQ(currentChart.time, 0.0);
  EXPECT_EQ(runState.chartGiven, 1);
  ASSERT_EQ(Parse({"-nd"}), 1);
  EXPECT_EQ(currentChart.time, 0.0);
  EXPECT_GE(currentChart.year, 2024);
}

// Words that follow the file name of -o become comments only while parsingCommandLine is set, and
// they end at the next switch.
TEST_F(SwitchTest, CommentWordsOnlyFromTheProcessArguments) {
  runState.parsingCommandLine = 1;
  ASSERT_EQ(Parse({"-o", "chart.kv", "first", "second", "-v"}), 1);
  EXPECT_EQ(settings.chartFileOutput, 1);
  EXPECT_STREQ(runState.chartOutputPath, "chart.kv");
  // The count is one more than the number of comment words: 3 for two words, and 1 when there are
  // none, as checked below.
  ASSERT_EQ(runState.commentWordCount, 3);
  EXPECT_STREQ(runState.commentWords[0], "first");
  EXPECT_STREQ(runState.commentWords[1], "second");
  // Index 3 follows from the words kestavon, -o, chart.kv, first. As this points into the
  // fixture's list, it is valid only until the next Parse, which rebuilds that list.
  EXPECT_EQ(runState.commentWords, LastWords().data() + 3);  // a view of the word list
  EXPECT_EQ(settings.pass.chartListing, 1);

  // In a command file or a prompted line the same words are switches.
  runState.parsingCommandLine = 0;
  // Here "a" and "v" are switches without a prefix and toggle their flags; the listing was on from
  // the first parse, so "v" turns it off.
  ASSERT_EQ(Parse({"-o0", "chart.kv", "a", "v"}), 1);
  EXPECT_EQ(runState.commentWordCount, 1);
  EXPECT_EQ(runState.commentWords, nullptr);
  EXPECT_EQ(settings.positionFileOutput, 1);
  EXPECT_EQ(settings.chartFileOutput, 0);  // toggled back
  EXPECT_EQ(settings.pass.chartAspectList, 1);
  EXPECT_EQ(settings.pass.chartListing, 0);
}

TEST_F(SwitchTest, TextOutputFile) {
  ASSERT_EQ(Parse({"-os", "out.txt"}), 1);
  EXPECT_STREQ(runState.textOutputPath, "out.txt");
  ASSERT_EQ(Parse({">", "other.txt"}), 1);
  EXPECT_STREQ(runState.textOutputPath, "other.txt");
}

struct WordsCase {
  // Wrapped in a struct, although it is the only member, because NameOfCase reads param.words.
  Words words;
};

void PrintTo(const WordsCase& c, std::ostream* out) { *out << JoinWords(c.words); }

class FileOutputBanTest : public SwitchTest, public ::testing::WithParamInterface<WordsCase> {};

// The ban is tested before the argument: "-0o -o" without a file name reports the ban and not too
// few options. The result -1 sets a banned file switch apart from an ordinary refusal, and the
// rest of the line is dropped.
TEST_P(FileOutputBanTest, RefusesTheRestOfTheLine) {
  int result = -9;
  EXPECT_EQ(ParseWithMessage(GetParam().words, &result),
            "Kestavon: The switch -o is not allowed now.\n\n");
  EXPECT_EQ(result, -1);
  EXPECT_EQ(runState.chartOutputPath, nullptr);
  EXPECT_EQ(runState.textOutputPath, nullptr);
  EXPECT_EQ(settings.chartFileOutput, 0);
  EXPECT_EQ(settings.pass.chartListing, 0);
}

const WordsCase FileOutputBanCases[] = {
    {{"-0o", "-o", "x.kv", "-v"}},
    {{"-0o", "-os", "x", "-v"}},
    {{"-0o", ">", "x", "-v"}},
    {{"-0o", "-o"}},
};
INSTANTIATE_TEST_SUITE_P(FileBans, FileOutputBanTest, ::testing::ValuesIn(FileOutputBanCases),
                         NameOfCase<WordsCase>);

TEST_F(SwitchTest, FileInputBanRefusesTheRestOfTheLine) {
  int result = -9;
  EXPECT_EQ(ParseWithMessage({"=0i", "-i2", "x", "-v"}, &result),
            "Kestavon: The switch -i is not allowed now.\n\n");
  EXPECT_EQ(result, -1);
  EXPECT_EQ(settings.pass.chartListing, 0);
}

// The switches inside the file, -qd and -zi, are ones that write the current chart on a command
// line. Loading into slot 3 must therefore leave the result in thirdChart and give currentChart
// back byte for byte.
TEST_F(SwitchTest, ChartFileIntoASlotKeepsTheCurrentChart) {
  const std::string path = ::testing::TempDir() + "switches_slot_chart.kv";
  {
    // The inner block closes the stream, so the text is flushed to disk before the parser opens
    // the file.
    std::ofstream file(path);
    file << "@0103  ; test chart\n-qd 9 15 2020\n-zi \"Slot\" \"Place\"\n";
  }
  const auto before = Bytes(currentChart);
  ASSERT_EQ(Parse({"-i3", path}), 1);
  EXPECT_EQ(thirdChart.month, 9);
  EXPECT_EQ(thirdChart.day, 15);
  EXPECT_STREQ(thirdChart.name, "Slot");
  EXPECT_EQ(Bytes(currentChart), before);

  ASSERT_EQ(Parse({"-i", path}), 1);
  EXPECT_EQ(currentChart.year, 2020);
  EXPECT_EQ(runState.chartGiven, 1);
  std::remove(path.c_str());
}

// Modes made by -r, -rc, -rm, -rd and -rb are positive, the others negative, and 0 is off. The -y
// forms take one file and reach the same modes: -y matches -r0, and -yt matches -rt.
const FieldCase RelationModeCases[] = {
    {{"-r", "nul", "nul"}, &settings.relationMode, 1},
    {{"-rc", "nul", "nul"}, &settings.relationMode, 2},
    {{"-rm", "nul", "nul"}, &settings.relationMode, 3},
    {{"-rd", "nul", "nul"}, &settings.relationMode, 4},
    {{"-rb", "nul", "nul"}, &settings.relationMode, 5},
    {{"-r0", "nul", "nul"}, &settings.relationMode, -1},
    {{"-rt", "nul", "nul"}, &settings.relationMode, -4},
    {{"-rp", "nul", "nul"}, &settings.relationMode, -5},
    {{"-r3"}, &settings.relationMode, -2},
    {{"-r4"}, &settings.relationMode, -3},
    {{"-r2"}, &settings.relationMode, -1},
    {{"-r", "nul", "nul", "_r"}, &settings.relationMode, 0},
    {{"-r3", "-r1"}, &settings.relationMode, 0},
    {{"-y", "nul"}, &settings.relationMode, -1},
    {{"-yt", "nul"}, &settings.relationMode, -4},
    {{"-yd", "nul"}, &settings.relationMode, 4},
    {{"-yb", "nul"}, &settings.relationMode, 5},
    {{"-yp0", "nul"}, &settings.relationMode, -5},
    {{"-yp0", "nul"}, &settings.solarArc, 1},
};
INSTANTIATE_TEST_SUITE_P(RelationModes, FieldSwitchTest, ::testing::ValuesIn(RelationModeCases),
                         NameOfCase<FieldCase>);

// The three different months tell the outcomes apart: 7 can only come from lastChart, 3 would mean
// the second slot was never written, and 5 that the current chart went into it.
TEST_F(SwitchTest, RelationFilesGoToTheSlotsWithTheirWeights) {
  // The second file goes to the second slot; the current chart is given
  // back its value before the first file loads.
  lastChart.month = 7;
  secondChart.month = 3;
  currentChart.month = 5;
  ASSERT_EQ(Parse({"-rc0", "nul", "set", "1", "3"}), 1);
  EXPECT_EQ(secondChart.month, 7);
  EXPECT_EQ(currentChart.month, 5);
  EXPECT_EQ(settings.chartWeight1, 1);
  EXPECT_EQ(settings.chartWeight2, 3);
  // Equal weights are stored as 1 and 1, which keeps the ratio, whereas 1 and 3 above stay as
  // given.
  ASSERT_EQ(Parse({"-rm0", "nul", "nul", "4", "4"}), 1);
  EXPECT_EQ(settings.chartWeight1, 1);
  EXPECT_EQ(settings.chartWeight2, 1);
}

// The month of transitChart also tells the span: 0 stands for whole years, with yearCount holding
// how many. State carries over, so -dm has to clear the searchSpan that -dY set, and -dpy has to
// clear the solarArc left by -dp0.
TEST_F(SwitchTest, DaySearchForms) {
  ASSERT_EQ(Parse({"-dY", "3"}), 1);
  EXPECT_EQ(settings.yearCount, 3);
  EXPECT_EQ(settings.pass.searchSpan, 1);
  EXPECT_EQ(settings.pass.chartDaySearch, 1);
  EXPECT_EQ(transitChart.month, 0);
  ASSERT_EQ(Parse({"-dm"}), 1);
  EXPECT_EQ(transitChart.month, 1);
  EXPECT_EQ(settings.pass.searchSpan, 0);

  settings.defaultZone = 8.0;
  settings.defaultLatitude = 47.36;
  ASSERT_EQ(Parse({"-dpY", "2020", "5", "-v"}), 1);
  EXPECT_EQ(settings.yearCount, 5);
  EXPECT_EQ(transitChart.year, 2020);
  EXPECT_EQ(transitChart.month, 0);
  EXPECT_EQ(transitChart.zoneOffset, 8.0);
  EXPECT_EQ(transitChart.latitude, 47.36);
  EXPECT_EQ(settings.pass.searchSpan, 1);
  EXPECT_EQ(runState.progressedTransits, 1);
  EXPECT_EQ(settings.pass.chartListing, 1);

  ASSERT_EQ(Parse({"-dp0", "Jun", "2021"}), 1);
  EXPECT_EQ(settings.solarArc, 1);
  EXPECT_EQ(transitChart.month, 6);
  EXPECT_EQ(transitChart.year, 2021);
  ASSERT_EQ(Parse({"-dpy", "1999"}), 1);
  EXPECT_EQ(settings.solarArc, 0);
  EXPECT_EQ(settings.yearCount, 1);
  EXPECT_EQ(transitChart.month, 0);
  // With "n" the year comes from the clock and no argument is expected, so -v is not taken for a
  // year.
  ASSERT_EQ(Parse({"-dpyn", "-v"}), 1);
  EXPECT_EQ(transitChart.month, 0);
  EXPECT_GE(transitChart.year, 2024);
}

// The month again carries the kind of span: 1 to 12 a month, 0 a whole year, and -1 several years.
// In the last case the day field holds the number of years, so -tp0rY 2022 3 gives month -1, day
// 3, year 2022.
TEST_F(SwitchTest, TransitForms) {
  settings.defaultZone = 6.0;
  ASSERT_EQ(Parse({"-t", "May", "2020"}), 1);
  EXPECT_EQ(settings.pass.chartTransits, 1);
  EXPECT_EQ(transitChart.month, 5);
  EXPECT_EQ(transitChart.year, 2020);
  EXPECT_EQ(transitChart.zoneOffset, 6.0);
  ASSERT_EQ(Parse({"-ty", "2021"}), 1);
  EXPECT_EQ(transitChart.month, 0);
  EXPECT_EQ(transitChart.year, 2021);
  ASSERT_EQ(Parse({"-tp0rY", "2022", "3"}), 1);
  EXPECT_EQ(transitChart.month, -1);
  EXPECT_EQ(transitChart.day, 3);
  EXPECT_EQ(transitChart.year, 2022);
  EXPECT_EQ(runState.progressedTransits, 1);
  EXPECT_EQ(runState.transitReturns, 1);
  EXPECT_EQ(settings.solarArc, 1);
  // Only the start year comes from the clock here; the count 4 is still read from the line.
  ASSERT_EQ(Parse({"-tYn", "4", "-v"}), 1);
  EXPECT_EQ(transitChart.month, -1);
  EXPECT_EQ(transitChart.day, 4);
  EXPECT_EQ(settings.pass.chartListing, 1);

  ASSERT_EQ(Parse({"-T", "2", "29", "2020"}), 1);
  EXPECT_EQ(settings.pass.chartTransitInfluence, 1);
  EXPECT_EQ(transitChart.month, 2);
  EXPECT_EQ(transitChart.day, 29);
  ASSERT_EQ(Parse({"-Tpn"}), 1);
  // The flag was on from the previous -T and is toggled off, yet the date is filled in all the
  // same.
  EXPECT_EQ(settings.pass.chartTransitInfluence, 0);
  EXPECT_GE(transitChart.year, 2024);
}

TEST_F(SwitchTest, RestrictionSwitches) {
  ASSERT_EQ(Parse({"-R"}), 1);
  for (int i = 0; i < 90; i++) {
    // A bare -R flips objects 11 to 21 except 16. Object 17 starts out restricted and so becomes
    // free, while object 0 lies outside the range and stays restricted.
    const bool toggled = (i >= 11 && i <= 21 && i != 16);
    const int initial = (i == 0 || i == 17) ? 1 : 0;
    EXPECT_EQ(RestrictTable[i], toggled ? 1 - initial : initial) << i;
  }
  // This form restricts everything and then frees the objects named, numbers 1 and 2; the list
  // ends at the first word that is a switch.
  ASSERT_EQ(Parse({"-R0", "Sun", "Moon", "-v"}), 1);
  for (int i = 0; i < 90; i++) EXPECT_EQ(RestrictTable[i], i == 1 || i == 2 ? 0 : 1) << i;
  EXPECT_EQ(settings.pass.chartListing, 1);

  // Clearing the transit table also switches on the stars, Uranians and cusps.
  ASSERT_EQ(Parse({"-RT1"}), 1);
  for (int i = 0; i < 90; i++) EXPECT_EQ(TransitRestrictTable[i], 0);
  EXPECT_EQ(settings.fixedStars, 1);
  EXPECT_EQ(settings.includeUranians, 1);
  EXPECT_EQ(settings.includeCusps, 1);

  ASSERT_EQ(Parse({"=RTU"}), 1);
  EXPECT_EQ(TransitRestrictTable[ObjFirstStar], 1);
  EXPECT_EQ(TransitRestrictTable[ObjLastStar], 1);
  EXPECT_EQ(TransitRestrictTable[ObjPoseidon], 0);
  // Objects listed after a group letter are handled in addition to the group, so both 22 and 5 end
  // up restricted.
  ASSERT_EQ(Parse({"-RTC", "5"}), 1);
  EXPECT_EQ(TransitRestrictTable[22], 1);
  EXPECT_EQ(TransitRestrictTable[5], 1);
  ASSERT_EQ(Parse({"_Ru"}), 1);
  EXPECT_EQ(RestrictTable[34], 0);

  // An aspect is restricted by giving it an orb of -180, which no distance between two positions
  // can meet. The listing flag was 1 from the -R0 line, so 0 at the end proves that -v was run as
  // a switch.
  ASSERT_EQ(Parse({"-RA", "3", "Opp", "-v"}), 1);
  EXPECT_EQ(AspectOrbTable[3], -180.0);
  EXPECT_EQ(AspectOrbTable[2], -180.0);
  EXPECT_EQ(AspectOrbTable[1], 7.0);
  EXPECT_EQ(settings.pass.chartListing, 0);
}

TEST_F(SwitchTest, OrbsAnglesAndForcedPositions) {
  // Each -A form takes exactly two arguments, which lets the four follow one another in a single
  // line.
  ASSERT_EQ(Parse({"-Ao", "3", "5.5", "-Aa", "Tri", "119", "-Am", "Star", "2", "-Ad", "2", "0.5"}), 1);
  EXPECT_EQ(AspectOrbTable[3], 5.5);
  EXPECT_EQ(AspectAngleTable[4], 119.0);
  EXPECT_EQ(ObjectMaxOrbTable[ObjStarEntry], 2.0);
  EXPECT_EQ(ObjectOrbAddTable[2], 0.5);

  ASSERT_EQ(Parse({"-F", "Sun", "Leo", "10.30"}), 1);
  // The sign Leo begins at 120 degrees and 10.30 means 10 degrees 30 minutes, or 10.5. A further
  // 360 is added in the table, which code reading it has to expect.
  EXPECT_DOUBLE_EQ(ForcedPositionTable[1], 120.0 + 10.5 + 360.0);

  // Each -s toggles the zodiac flag, so three of them end at 1. Unlike the 0 after -w, this final
  // 0 counts as a value and replaces the 10.
  ASSERT_EQ(Parse({"-s", "10", "-s", "-v", "-s", "0"}), 1);
  EXPECT_EQ(settings.siderealAdjustment, 0.0);
  EXPECT_EQ(settings.siderealZodiac, 1);
  EXPECT_EQ(settings.pass.chartListing, 1);

  ASSERT_EQ(Parse({"-x", "-2.5"}), 1);
  EXPECT_EQ(settings.harmonicFactor, -2.5);
}

// The date goes into mainChart, and the Julian day is computed from it at 0:00 without daylight
// offset, in the default zone. The form _p only clears the flag and needs no date.
TEST_F(SwitchTest, ProgressionForms) {
  settings.defaultZone = 5.0;
  ASSERT_EQ(Parse({"-p0", "5", "20", "2020"}), 1);
  EXPECT_EQ(settings.progressedChart, 1);
  EXPECT_EQ(settings.solarArc, 1);
  EXPECT_EQ(mainChart.month, 5);
  EXPECT_EQ(mainChart.day, 20);
  EXPECT_EQ(mainChart.year, 2020);
  EXPECT_DOUBLE_EQ(runState.progressionJulianDay,
                   ConvertDateTimeToJulian(5, 20, 2020, 0.0, 0.0, 5.0));
  ASSERT_EQ(Parse({"_p"}), 1);
  EXPECT_EQ(settings.progressedChart, 0);
  ASSERT_EQ(Parse({"-pd", "30"}), 1);
  EXPECT_EQ(settings.progressedChart, 1);
  EXPECT_EQ(settings.progressionDays, 30.0);
  ASSERT_EQ(Parse({"-pn", "-v"}), 1);
  EXPECT_EQ(settings.solarArc, 0);
  EXPECT_GE(mainChart.year, 2024);
  EXPECT_EQ(settings.pass.chartListing, 1);
}

TEST_F(SwitchTest, MacrosDefineAndRun) {
  ASSERT_EQ(Parse({"-M0", "48", "-v -w"}), 1);
  // Macros are numbered from 1 and the table from 0, so macro 48 is entry 47. The text has to
  // outlive the parse that defined it, since -M runs it in a later one.
  ASSERT_NE(SwitchMacroTable[47], nullptr);
  EXPECT_STREQ(SwitchMacroTable[47], "-v -w");
  ASSERT_EQ(Parse({"-M", "48"}), 1);
  EXPECT_EQ(settings.pass.chartListing, 1);
  EXPECT_EQ(settings.pass.chartWheel, 1);
  ASSERT_EQ(Parse({"-M", "47", "-v"}), 1);  // an undefined macro does nothing
  EXPECT_EQ(settings.pass.chartListing, 0);
}

// With -0q in force, "-." must return to the parser instead of ending the test program. It rings
// the bell once and -B rings it again, which accounts for the two \a characters.
TEST_F(SwitchTest, ExitSwitchUnderNoExitRingsAndGoesOn) {
  ::testing::internal::CaptureStdout();
  const int result = Parse({"-0q", "-.", "-v", "-B"});
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(settings.pass.chartListing, 1);
  EXPECT_EQ(out, "\a\a");
}

}  // namespace
