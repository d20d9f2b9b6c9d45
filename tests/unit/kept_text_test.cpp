// Texts kept by the settings and chart records: the process's own arguments
// in place, everything else in copies that live while a field holds them.
#include "shell/kept_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/interpretation.h"
#include "saved_globals.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

class KeptTextTest : public SavedGlobalsTest {};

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
