// The table of switch words against the parser and the help lists: every
// word of the table is accepted and nothing outside it, every accepted word
// has a help line that names it (but those listed below), and every switch a
// help line names is accepted.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "reports/help_screens.h"
#include "shell/switches/switch_syntax.h"
#include "switch_fixture.h"

namespace {

// Accepted words that no help line names, each with why.
const std::map<std::string, std::string> WordsLeftOutOfTheHelp = {
    {"ba", "skips the asteroids in the ephemeris step; the lists give it no line"},
    {"k1", "a form of -k (colour with reverse video); the -k lines stand for it"},
    {"HY", "the rare switch list again, which the -Y line offers"},
    {"dp0", "the solar-arc form of -dp, as -p0 is of -p"},
    {"tp0", "the solar-arc form of -tp"},
    {"Tr", "the returns form of -T, as -tr is of -t"},
    {"-m", "months back: the -+[m,y] line tells the units of both directions"},
    {"-y", "years back: the -+[m,y] line tells the units of both directions"},
    {"r1", "the relationship mode off, without chart files"},
    {"r2", "the comparison mode of -r0 without chart files"},
    {"yp0", "the solar-arc form of -yp"},
    {"V", "takes one word and does nothing"},
    {"@", "marks the first line of a chart file"},
    {".", "ends the program, as the prompt says"},
    {"B", "rings the bell"},
    {"YF", "a forced position, the line form of the positions file"},
    {"YX", "skips two words"},
    {"XP0", "the polar map that lists its regions; the -XP line stands for it"},
};

class SwitchTableTest : public SwitchTest {
 protected:
  void SetUp() override {
    SwitchTest::SetUp();
    graphics_.Keep(graphicSettings);
    graphics_.Keep(graphicState);
    // A switch that would end the program ("." or a fatal error) returns.
    settings.noExit = 1;
    start_ = settings;
  }
  void TearDown() override {
    graphics_.Restore();
    SwitchTest::TearDown();
  }

  // True when the parser knows the word: it may still refuse its arguments.
  bool Accepts(const std::string& word) {
    settings = start_;  // no earlier word bans or changes what follows
    return ParseWithMessage({word}).find("Unknown switch") == std::string::npos;
  }

  // The printed lines of the switch lists (main, graphics and rare).
  static std::vector<std::string> HelpLines() {
    FILE* capture = std::tmpfile();
    FILE* saved = runState.outputFile;
    const int pageLines = settings.pageLines;
    runState.outputFile = capture;
    settings.pageLines = 0;
    PrintSwitchHelp();
    PrintObscureSwitchHelp();
    runState.outputFile = saved;
    settings.pageLines = pageLines;
    std::rewind(capture);
    std::vector<std::string> lines;
    std::string line;
    for (int c; (c = std::fgetc(capture)) != EOF;) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line += static_cast<char>(c);
      }
    }
    std::fclose(capture);
    return lines;
  }

 private:
  GlobalSnapshot graphics_;
  SwitchSettings start_;
};

// The words a help name stands for: "[0]" and "[py]" make each letter
// optional, "[c,m]" offers nothing or one of the letters.
std::vector<std::string> ExpandHelpName(const std::string& name) {
  const size_t open = name.find('[');
  if (open == std::string::npos) return {name};
  const size_t close = name.find(']', open);
  const std::string inside = name.substr(open + 1, close - open - 1);
  std::vector<std::string> choices;
  if (inside.find(',') != std::string::npos) {
    choices.push_back("");
    for (size_t from = 0; from <= inside.size();) {
      const size_t comma = std::min(inside.find(',', from), inside.size());
      choices.push_back(inside.substr(from, comma - from));
      from = comma + 1;
    }
  } else {
    for (unsigned mask = 0; mask < (1u << inside.size()); mask++) {
      std::string choice;
      for (size_t i = 0; i < inside.size(); i++)
        if (mask & (1u << i)) choice += inside[i];
      choices.push_back(choice);
    }
  }
  std::vector<std::string> words;
  for (const std::string& choice : choices)
    for (const std::string& rest : ExpandHelpName(name.substr(close + 1)))
      words.push_back(name.substr(0, open) + choice + rest);
  return words;
}

// The words, without their prefix, that the switch lines name before their
// colons ("-os <file>, > <file>:" names "os" and ">").
std::set<std::string> WordsNamedByHelp(const std::vector<std::string>& lines) {
  std::set<std::string> words;
  for (const std::string& line : lines) {
    if (line.rfind(" -", 0) != 0) continue;
    const std::string head = line.substr(0, line.find(':', 2));
    for (size_t from = 0; from < head.size();) {
      const size_t end = std::min(head.find(' ', from), head.size());
      std::string token = head.substr(from, end - from);
      from = end + 1;
      if (token.ends_with(',')) token.pop_back();
      if (token == ">") words.insert(token);
      if (token.size() < 2 || token[0] != '-') continue;
      for (const std::string& word : ExpandHelpName(token.substr(1))) words.insert(word);
    }
  }
  return words;
}

std::set<std::string> TableWords() {
  std::set<std::string> words;
  for (const SwitchForm& form : SwitchFormTable) words.insert(form.word);
  return words;
}

TEST(SwitchTable, WordsOfOneKeyShareOneFamily) {
  std::map<std::string, SwitchFamily> families;
  std::set<std::string> words;
  for (const SwitchForm& form : SwitchFormTable) {
    EXPECT_TRUE(words.insert(form.word).second) << form.word << " twice";
    EXPECT_NE(form.family, SwitchFamily::Unknown) << form.word;
    const std::string key(SwitchDispatchKey(form.word));
    const auto [entry, added] = families.emplace(key, form.family);
    EXPECT_EQ(entry->second, form.family) << form.word;
    EXPECT_EQ(FindSwitchFamily(key), form.family) << form.word;
  }
  // The words that reach the graphics, rare and graphics extra parsers.
  EXPECT_EQ(FindSwitchFamily("X"), SwitchFamily::Graphics);
  EXPECT_EQ(FindSwitchFamily("Y"), SwitchFamily::Rare);
  EXPECT_EQ(FindSwitchFamily("YX"), SwitchFamily::GraphicsExtra);
  EXPECT_EQ(FindSwitchFamily("w"), SwitchFamily::Display);
  EXPECT_EQ(FindSwitchFamily("N"), SwitchFamily::Unknown);
}

TEST_F(SwitchTableTest, EveryWordOfTheTableIsAccepted) {
  for (const SwitchForm& form : SwitchFormTable)
    EXPECT_TRUE(Accepts(std::string("-") + form.word)) << form.word;
  EXPECT_TRUE(Accepts(">"));
  EXPECT_TRUE(Accepts("-XbN"));  // the bitmap layout in either case
}

TEST_F(SwitchTableTest, NoWordOutsideTheTableIsAccepted) {
  // Each letter of each parser: after the prefix, after X, after Y, after YX.
  for (const std::string head : {"", "X", "Y", "YX"}) {
    for (int c = '!'; c <= '~'; c++) {
      const std::string key = head + static_cast<char>(c);
      if (FindSwitchFamily(key) != SwitchFamily::Unknown) continue;
      // Y then X reaches the graphics extra parser, tried with YX.
      if (key == "YX") continue;
      EXPECT_FALSE(Accepts("-" + key)) << key;
    }
  }
}

TEST_F(SwitchTableTest, EveryAcceptedWordHasAHelpLineButThoseLeftOut) {
  const std::set<std::string> named = WordsNamedByHelp(HelpLines());
  const std::set<std::string> table = TableWords();
  for (const std::string& word : table) {
    const bool leftOut = WordsLeftOutOfTheHelp.contains(word);
    EXPECT_TRUE(named.contains(word) || leftOut) << "-" << word << " has no help line";
    EXPECT_FALSE(named.contains(word) && leftOut) << "-" << word << " is named after all";
  }
  for (const auto& [word, reason] : WordsLeftOutOfTheHelp)
    EXPECT_TRUE(table.contains(word)) << word << ": " << reason;
}

TEST_F(SwitchTableTest, EverySwitchAHelpLineNamesIsAccepted) {
  const std::set<std::string> named = WordsNamedByHelp(HelpLines());
  const std::set<std::string> table = TableWords();
  EXPECT_GT(named.size(), 250u);
  for (const std::string& word : named) {
    EXPECT_TRUE(table.contains(word)) << word;
    EXPECT_TRUE(Accepts(word == ">" ? word : "-" + word)) << word;
  }
}

TEST(HelpNames, BracketsExpandIntoTheirWords) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(ExpandHelpName("a[0]a"), (Words{"aa", "a0a"}));
  EXPECT_EQ(ExpandHelpName("t[py]n"), (Words{"tn", "tpn", "tyn", "tpyn"}));
  EXPECT_EQ(ExpandHelpName("r[c,m]0"), (Words{"r0", "rc0", "rm0"}));
  EXPECT_EQ(ExpandHelpName("Xb[n,c,v,a,b]"), (Words{"Xb", "Xbn", "Xbc", "Xbv", "Xba", "Xbb"}));
  EXPECT_EQ(WordsNamedByHelp({" -os <file>, > <file>: Redirect.", " -- [<days>]: Back.",
                              "     -v in a continuation", " -YR <obj1> <obj2> <flag1>..: Set."}),
            (std::set<std::string>{"os", ">", "-", "YR"}));
}

}  // namespace
