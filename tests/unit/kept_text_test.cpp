// Texts kept by the settings and chart records: the process's own arguments
// in place, everything else in copies that live while a field holds them.
#include "shell/kept_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include "data/interpretation.h"
#include "device/graphic_state.h"
#include "graphics_fixture.h"
#include "shell/command_line.h"
#include "shell/run_loop.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/switches.h"

namespace {

// The graphics records are kept and given back too: -Xo keeps its file name
// in the graphics state.
class KeptTextTest : public GraphicsTest {};

TEST_F(KeptTextTest, OwnArgumentsAreKeptInPlaceAndOtherTextsCopied) {
  char word[] = "Kestavon";
  runState.parsingCommandLine = 1;
  EXPECT_EQ(RetainString(word), word);
  runState.parsingCommandLine = 0;
  const char* copy = RetainString(word);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, word);
  word[0] = 'X';
  EXPECT_STREQ(copy, "Kestavon");
}

// A copy held by any field that keeps texts survives the release of the
// unused ones (a freed copy would be read here, which the sanitizer build
// reports); the copies nobody holds any more are freed, which the prompt-loop
// case run_loop_frees_replaced_texts checks for leaks.
TEST_F(KeptTextTest, ACopyLivesWhileAFieldHoldsIt) {
  struct Field {
    const char* label;
    std::function<const char*&()> field;
  };
  const Field fields[] = {
      {"current chart name", [] () -> const char*& { return currentChart.name; }},
      {"main chart place", [] () -> const char*& { return mainChart.place; }},
      {"last chart name", [] () -> const char*& { return lastChart.name; }},
      {"second chart place", [] () -> const char*& { return secondChart.place; }},
      {"fourth chart name", [] () -> const char*& { return fourthChart.name; }},
      {"transit chart place", [] () -> const char*& { return transitChart.place; }},
      {"default name", [] () -> const char*& { return settings.defaultName; }},
      {"default place", [] () -> const char*& { return settings.defaultPlace; }},
      {"macro 48", [] () -> const char*& { return SwitchMacroTable[SwitchMacroCount - 1]; }},
      {"text output file", [] () -> const char*& { return runState.textOutputPath; }},
      {"chart output file", [] () -> const char*& { return runState.chartOutputPath; }},
      {"object meaning", [] () -> const char*& { return ObjectMeaningTable[ObjPoseidon]; }},
      {"house area", [] () -> const char*& { return HouseAreaTable[12]; }},
      {"aspect statement", [] () -> const char*& { return AspectStatementTable[InterpretedAspectCount]; }},
      {"graphics file", [] () -> const char*& { return graphicState.graphicsPath; }},
  };
  runState.parsingCommandLine = 0;
  for (const Field& f : fields) {
    const char* const before = f.field();
    f.field() = RetainString("kept text");
    // A copy that no field holds goes; the one held stays.
    RetainString("dropped text");
    ReleaseUnusedTexts();
    EXPECT_STREQ(f.field(), "kept text") << f.label;
    f.field() = before;
  }
}

// Each text that a switch of a prompted line keeps, read after the next
// prompt: the line's buffer holds the next line by then, and the copies that
// no field holds were freed between the lines. A field missing from the
// fields that hold copies would read freed memory here, which the sanitizer
// build reports (and the plain build shows as a changed text).
TEST_F(KeptTextTest, TheTextsOfAPromptedLineLastIntoTheNextPass) {
  struct Case {
    const char* line;
    const char* label;
    std::function<const char*()> field;
    const char* text;
  };
  const Case cases[] = {
      {"-zi \"A name\" \"A place\"", "chart name", [] { return currentChart.name; }, "A name"},
      {"-zi \"A name\" \"A place\"", "chart place", [] { return currentChart.place; }, "A place"},
      {"-zj \"A name\" \"A place\"", "default name", [] { return settings.defaultName; }, "A name"},
      {"-zj \"A name\" \"A place\"", "default place", [] { return settings.defaultPlace; }, "A place"},
      {"-M0 48 \"-v -w\"", "macro", [] { return SwitchMacroTable[SwitchMacroCount - 1]; }, "-v -w"},
      {"-o chart-file.kv", "chart file", [] { return runState.chartOutputPath; }, "chart-file.kv"},
      {"-o0 positions-file.kv", "positions file", [] { return runState.chartOutputPath; },
       "positions-file.kv"},
      {"-X -Xo graphics-file.bmp", "graphics file", [] { return graphicState.graphicsPath; },
       "graphics-file.bmp"},
      {"-YI Mars \"An object text\"", "object meaning", [] { return ObjectMeaningTable[ObjMars]; },
       "An object text"},
      {"-YIa Leo \"A sign adjective\"", "sign adjective", [] { return SignAdjectiveTable[5]; },
       "A sign adjective"},
      {"-YIv Leo \"A sign verb\"", "sign verb", [] { return SignVerbTable[5]; }, "A sign verb"},
      {"-YIC 10 \"A house area\"", "house area", [] { return HouseAreaTable[10]; }, "A house area"},
      {"-YIA Square \"An aspect phrase\"", "aspect phrase", [] { return AspectPhraseTable[AspSquare]; },
       "An aspect phrase"},
      {"-YIA0 Square \"An aspect statement\"", "aspect statement",
       [] { return AspectStatementTable[AspSquare]; }, "An aspect statement"},
  };
  for (const Case& c : cases) {
    char line[CommandLineSize];
    std::snprintf(line, sizeof line, "%s", c.line);
    const char* words[CommandWordSlots];
    const int count = SplitCommandLine(line, words);
    runState.parsingCommandLine = 0;
    ASSERT_EQ(ParseCommandSwitches(count, words), 1) << c.line;
    // What the run loop does between two lines.
    ResetPassSettings();
    ReleaseUnusedTexts();
    std::memset(line, 'x', sizeof line - 1);
    ASSERT_NE(c.field(), nullptr) << c.label;
    EXPECT_STREQ(c.field(), c.text) << c.label;
  }
}

TEST_F(KeptTextTest, ACopiedChartRecordKeepsItsNameWhenTheFirstIsRenamed) {
  runState.parsingCommandLine = 0;
  currentChart.name = RetainString("First");
  mainChart = currentChart;
  currentChart.name = RetainString("Second");
  ReleaseUnusedTexts();
  EXPECT_STREQ(mainChart.name, "First");
  EXPECT_STREQ(currentChart.name, "Second");
}

}  // namespace
