// Word splitting, the reset between prompt passes, switch macros and the
// object colours of a pass.
#include "saved_globals.h"
#include "shell/run_loop.h"
#include "shell/command_line.h"
#include "shell/switches/switches.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/tables.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

// Runs SplitCommandLine on a writable copy of the text and returns the words after the program
// name. Slot 0 must hold that name and the slot at the returned count must be null, as in an argv
// array, so the count includes the name: "-v -w" gives a count of 3 and two words here. The words
// are copied into strings because the pointers may lead into `line`, which ends with this
// function.
std::vector<std::string> Split(const std::string& text) {
  char line[CommandLineSize];
  std::snprintf(line, sizeof line, "%s", text.c_str());
  const char* words[CommandWordSlots];
  const int count = SplitCommandLine(line, words);
  std::vector<std::string> result;
  for (int i = 1; i < count; i++) result.emplace_back(words[i]);
  // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which does not compile in
  // a function that returns a vector.
  EXPECT_STREQ(words[0], "Kestavon");
  EXPECT_EQ(words[count], nullptr);
  return result;
}

// A command line and the words expected from it, without the program name that Split checks and
// drops.
struct SplitCase {
  const char* line;
  std::vector<std::string> words;
};

TEST(SplitCommandLine, SplitsAtBlanksAndGroupsQuotes) {
  // In these literals a hex escape takes in every hex digit that follows it, so the next character
  // must not be one: a blank follows \x01 and an r follows \xbc.
  const SplitCase cases[] = {
      {"", {}},
      {"   ", {}},
      {"-v -w", {"-v", "-w"}},
      {" \t-v\t\t-w  ", {"-v", "-w"}},
      // A quoted word keeps its blanks; letters right after the closing quote
      // start a new word.
      {"-zi \"New York\"City x", {"-zi", "New York", "City", "x"}},
      // Inside an unquoted word a quote is an ordinary character.
      {"ab\"cd ef", {"ab\"cd", "ef"}},
      // Two quotes give one empty word.
      {"-zi \"\" b", {"-zi", "", "b"}},
      {"\"\"\"\"", {"", ""}},
      // A quote that is never closed runs to the end of the line.
      {"-zi \"a b", {"-zi", "a b"}},
      {"\"a\tb\" c", {"a\tb", "c"}},
      // Control characters end the line; bytes of 128 and above are characters.
      {"-v\n-w", {"-v"}},
      {"-v\x01 -w", {"-v"}},
      {"-zi Z\xc3\xbcrich x", {"-zi", "Z\xc3\xbcrich", "x"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(Split(c.line), c.words) << "line: " << c.line;
}

// Of 32 words the first thirty are kept. With the program name that makes a count of 31, so the
// null behind them stands in slot 31 and the slot array needs at least 32 entries.
TEST(SplitCommandLine, KeepsThirtyWordsAndWarnsOnce) {
  std::string line;
  for (int i = 1; i <= 32; i++) line += FormatText("w%d ", i);
  testing::internal::CaptureStderr();
  const std::vector<std::string> words = Split(line);
  const std::string err = testing::internal::GetCapturedStderr();
  // Ends the test on a wrong count, since back() on an empty vector is undefined.
  ASSERT_EQ(words.size(), 30u);
  EXPECT_EQ(words.back(), "w30");
  // Comparing the whole text also shows that the warning comes once, although two words are over
  // the limit.
  EXPECT_EQ(err, "Too many items - rest of line ignored.\n");

  testing::internal::CaptureStderr();
  // The boundary itself: thirty words fit without a warning, and the blank after the last one does
  // not count as a further word.
  std::string thirty;
  for (int i = 1; i <= 30; i++) thirty += "w ";
  EXPECT_EQ(Split(thirty).size(), 30u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

class RunLoopTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    // A fatal error returns instead of ending the test program.
    settings.promptAfterChart = 1;
    runState.outputFile = stdout;
  }
};

// Fields get non-zero values first, so that a zero afterwards can come only from the reset. The
// selections of one pass are cleared, while lasting choices such as the zodiac and the chart
// output path must survive to the next prompt.
TEST_F(RunLoopTest, ResetClearsThePassSelectionsOnly) {
  settings.pass.chartListing = 1;
  settings.pass.gridConfigurations = 1;
  settings.pass.searchSpan = 2;
  settings.pass.showMeanings = 1;
  settings.progressedChart = 1;
  settings.interpretation = 1;
  settings.relationMode = RelationComparison;
  settings.dayOffset = 30;
  settings.siderealZodiac = 1;
  settings.chartFileOutput = 1;
  settings.graphicsOutput = 1;
  runState.chartGiven = 1;
  runState.separatorPending = 1;
  runState.textOutputPath = "out.txt";
  runState.chartOutputPath = "chart.kv";
  runState.progressedTransits = 1;

  ResetPassSettings();

  EXPECT_EQ(settings.pass.chartListing, 0);
  EXPECT_EQ(settings.pass.gridConfigurations, 0);
  EXPECT_EQ(settings.pass.searchSpan, 0);
  EXPECT_EQ(settings.pass.showMeanings, 0);
  EXPECT_EQ(settings.progressedChart, 0);
  EXPECT_EQ(settings.interpretation, 0);
  EXPECT_EQ(settings.relationMode, RelationNone);
  EXPECT_EQ(settings.dayOffset, 0);
  EXPECT_EQ(runState.chartGiven, 0);
  EXPECT_EQ(runState.separatorPending, 0);
  EXPECT_EQ(runState.textOutputPath, nullptr);
  // What carries over.
  EXPECT_EQ(settings.promptAfterChart, 1);
  EXPECT_EQ(settings.siderealZodiac, 1);
  EXPECT_EQ(settings.chartFileOutput, 1);
  EXPECT_EQ(settings.graphicsOutput, 1);
  EXPECT_STREQ(runState.chartOutputPath, "chart.kv");
  EXPECT_EQ(runState.progressedTransits, 1);
}

// A null text counts as success: the result is 1, not the 0 of a refused macro.
TEST_F(RunLoopTest, UndefinedMacroDoesNothing) { EXPECT_EQ(RunSwitchMacro(nullptr, ParseCommandSwitches), 1); }

TEST_F(RunLoopTest, MacroAppliesItsSwitchesAndCopiesTheirTexts) {
  runState.parsingCommandLine = 1;
  EXPECT_EQ(RunSwitchMacro("-zi \"Macro Name\" Place", ParseCommandSwitches), 1);
  EXPECT_EQ(runState.parsingCommandLine, 1);
  // The macro's line is gone; the texts kept from it are copies.
  Split("-xxxxxxxxxxxxxxxxxxxxxxxxxxxx -yyyyyyyyyyyyyyyyyyyyyyyyyy");
  // Split has just filled a stack buffer with other text, so a name still pointing into a dead
  // stack line would probably read wrong here.
  EXPECT_STREQ(currentChart.name, "Macro Name");
  EXPECT_STREQ(currentChart.place, "Place");
  EXPECT_STREQ(mainChart.name, "Macro Name");
}

// The macro's switches work on the main chart's data, so 1777 replaces the 1999 set in the current
// chart. A main chart month of -1 means that there is no chart to start from, and then 1999 stays.
TEST_F(RunLoopTest, MacroStartsFromTheMainChart) {
  mainChart = currentChart;
  mainChart.year = 1777;
  currentChart.year = 1999;
  EXPECT_EQ(RunSwitchMacro("-zi a b", ParseCommandSwitches), 1);
  EXPECT_EQ(currentChart.year, 1777);

  // Before any chart was cast the current chart stays as it was.
  mainChart.month = -1;
  // Set again because the first run put 1777 here.
  currentChart.year = 1999;
  EXPECT_EQ(RunSwitchMacro("-zi a b", ParseCommandSwitches), 1);
  EXPECT_EQ(currentChart.year, 1999);
}

TEST_F(RunLoopTest, MacroThatRunsItselfStopsAtTheNestingLimit) {
  // Macro numbers count from 1 and table entries from 0, so "-M 1" in entry 0 calls itself.
  SwitchMacroTable[0] = "-M 1";
  testing::internal::CaptureStderr();
  RunSwitchMacro(SwitchMacroTable[0], ParseCommandSwitches);
  const std::string err = testing::internal::GetCapturedStderr();
  // One message and a return from every level: the refusal at the limit is not repeated while the
  // outer macros finish.
  EXPECT_EQ(err, "Switch macros or command files nested too deeply - line ignored.\n");
}

TEST_F(RunLoopTest, MacroNestedSixteenDeepStillRuns) {
  // Macro n runs macro n + 1; the sixteenth sets the name.
  std::vector<std::string> texts;
  for (int n = 1; n < 16; n++) texts.push_back("-M " + std::to_string(n + 1));
  texts.push_back("-zi Deep Down");
  // The pointers are taken only after `texts` is complete. A push_back that reallocates would move
  // the strings and could leave earlier c_str() pointers dangling.
  for (int n = 0; n < 16; n++) SwitchMacroTable[n] = texts[n].c_str();
  // Without a main chart no level copies one over the current chart, so the name can change only
  // through the sixteenth macro's -zi.
  mainChart.month = -1;
  currentChart.name = "";
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunSwitchMacro(SwitchMacroTable[0], ParseCommandSwitches), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_STREQ(currentChart.name, "Deep");

  // One more level is refused.
  texts[15] = "-M 17";
  // Taken afresh, since assigning to a string may invalidate its earlier c_str() pointer.
  SwitchMacroTable[15] = texts[15].c_str();
  SwitchMacroTable[16] = "-zi Too Deep";
  // Both are set again because the first run stored its chart.
  mainChart.month = -1;
  currentChart.name = "";
  testing::internal::CaptureStderr();
  RunSwitchMacro(SwitchMacroTable[0], ParseCommandSwitches);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Switch macros or command files nested too deeply - line ignored.\n");
  // Still empty, so the seventeenth macro's -zi was not carried out.
  EXPECT_STREQ(currentChart.name, "");
}

// A macro that runs itself four times a line would make 4^16 runs at the
// limit: the one refusal ends every macro run under way, the words after it
// in their lines too, and the line that ran the outermost macro goes on.
TEST_F(RunLoopTest, MacroThatRunsItselfSeveralTimesALineEndsItsWholeRunAtTheLimit) {
  SwitchMacroTable[0] = "-M 1 -M 1 -M 1 -M 1";
  SwitchMacroTable[1] = "-M 1 -zi Not Applied";
  const char* words[] = {"Kestavon", "-M", "2", "-zi", "After", "Here", nullptr};
  mainChart.month = -1;
  currentChart.name = "";
  testing::internal::CaptureStderr();
  EXPECT_EQ(ParseCommandSwitches(6, words), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Switch macros or command files nested too deeply - line ignored.\n");
  EXPECT_STREQ(currentChart.name, "After");

  // The next line's macros run again.
  SwitchMacroTable[2] = "-zi Runs Again";
  const char* next[] = {"Kestavon", "-M", "3", nullptr};
  EXPECT_EQ(ParseCommandSwitches(3, next), 1);
  EXPECT_STREQ(currentChart.name, "Runs");
}

// The text may have 255 characters: 4 for "-zi ", 249 for the name and 2 for " b". One more is
// refused as a whole with result 0, not cut short, so no switch of it takes effect.
TEST_F(RunLoopTest, MacroTextTooLongForItsLineIsRefused) {
  const std::string fits = "-zi " + std::string(249, 'a') + " b";  // 255 characters
  EXPECT_EQ(RunSwitchMacro(fits.c_str(), ParseCommandSwitches), 1);
  EXPECT_EQ(std::strlen(currentChart.name), 249u);

  const std::string tooLong = "-zi " + std::string(250, 'a') + " b";  // 256 characters
  currentChart.name = "";
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunSwitchMacro(tooLong.c_str(), ParseCommandSwitches), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Switch macro text too long - line ignored.\n");
  EXPECT_STREQ(currentChart.name, "");
}

TEST_F(RunLoopTest, MacroNamingAFileLoadsItAsAChart) {
  // An array and not a pointer to a literal, because mkdtemp writes the folder's real name over
  // the X's.
  char folder[] = "/tmp/kestavon-macro-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  // The test works inside the folder so that the macro texts are bare file names; a path in front
  // would use up part of the length being measured.
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(folder), 0);
  FILE* file = std::fopen("chart", "w");
  std::fputs("@\n-zi \"From File\" There\n", file);
  std::fclose(file);
  // "-i" and the quotes leave room for a file name of 250 characters.
  const std::string fitting(250, 'f');
  file = std::fopen(fitting.c_str(), "w");
  std::fputs("@\n-zi Fitting Name\n", file);
  std::fclose(file);
  // Common Linux file systems allow names of 255 bytes, so this file really exists and its refusal
  // below is due to the length alone.
  const std::string longName(251, 'n');
  std::fclose(std::fopen(longName.c_str(), "w"));

  // Cleared so that the 1 checked below must come from loading the file.
  runState.chartGiven = 0;
  EXPECT_EQ(RunSwitchMacro("chart", ParseCommandSwitches), 1);
  EXPECT_STREQ(currentChart.name, "From File");
  EXPECT_EQ(runState.chartGiven, 1);

  EXPECT_EQ(RunSwitchMacro(fitting.c_str(), ParseCommandSwitches), 1);
  EXPECT_STREQ(currentChart.name, "Fitting");

  testing::internal::CaptureStderr();
  EXPECT_EQ(RunSwitchMacro(longName.c_str(), ParseCommandSwitches), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Switch macro text too long - line ignored.\n");

  // The names are relative, so the files go before the test leaves the folder, and rmdir needs the
  // folder empty.
  std::remove("chart");
  std::remove(fitting.c_str());
  std::remove(longName.c_str());
  ASSERT_EQ(chdir(previous), 0);
  rmdir(folder);
}

using ResolveObjectColorsTest = SavedGlobalsTest;

// The first call resolves the default choices to final colours. Objects that take their element's
// colour get it through the sign they rule, and the two stars differ by brightness. The expected
// star colours are read from the colour tables, not written as numbers.
TEST_F(ResolveObjectColorsTest, ResolvesElementRayAndStarColors) {
  ResolveObjectColors();
  EXPECT_EQ(ResolvedObjectColorTable[0], 11);                     // Earth: its own colour
  EXPECT_EQ(ResolvedObjectColorTable[1], 9);                      // Sun rules Leo: fire
  EXPECT_EQ(ResolvedObjectColorTable[2], 12);                     // Moon rules Cancer: water
  EXPECT_EQ(ResolvedObjectColorTable[4], 10);                     // Venus rules Libra: air
  EXPECT_EQ(ResolvedObjectColorTable[7], 11);                     // Saturn rules Capricorn: earth
  EXPECT_EQ(ResolvedObjectColorTable[11], 13);                    // Chiron
  EXPECT_EQ(ResolvedObjectColorTable[22], 9);                     // Ascendant: Aries
  EXPECT_EQ(ResolvedObjectColorTable[34], 5);                     // Vulcan
  EXPECT_EQ(ResolvedObjectColorTable[58], RainbowColorTable[2]);  // Sirius, magnitude -1.46
  EXPECT_EQ(ResolvedObjectColorTable[44], GeneralColorTable[4]);  // Polaris, magnitude 2.02

  // Choice 17 takes the colour of the object's ray and choice 16 that of the element of its ruled
  // sign. A ruled sign of 0 has no element, so the water entry, index 3, stands in.
  ObjectColorChoiceTable[ObjSun] = 17;  // the Sun's ray is ray 2
  RuledSignTable[ObjFortune] = 0;       // Fortune ruling no sign takes water
  ObjectColorChoiceTable[ObjFortune] = 16;
  // Changed choices show only after another call, which works out the resolved table anew.
  ResolveObjectColors();
  EXPECT_EQ(ResolvedObjectColorTable[ObjSun], RayColorTable[2]);
  EXPECT_EQ(ResolvedObjectColorTable[ObjFortune], ElementColorTable[3]);
}

}  // namespace
