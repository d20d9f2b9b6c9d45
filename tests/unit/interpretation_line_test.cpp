// The line builder of the interpretation paragraphs: phrases joined by one
// blank, lines of at most width - 1 characters, continuation lines indented by
// two blanks, words too long for a line broken at the limit.
#include "reports/interpretation_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

namespace {

class InterpretationLineTest : public ReportTest {
 protected:
  std::string Paragraph(int width, const std::vector<std::string>& phrases) {
    settings.textColumns = width;
    for (const std::string& phrase : phrases) AppendInterpretationText(phrase.c_str());
    AppendInterpretationText(nullptr);
    return Output();
  }
};

struct LineCase {
  const char* what;
  int width;
  std::vector<std::string> phrases;
  const char* expected;
};

TEST_F(InterpretationLineTest, WrapsAtTheLastBlankBeforeTheLimit) {
  const std::string x45(45, 'x');
  const std::string y30(30, 'y');
  const LineCase cases[] = {
      {"a short paragraph is one line", 80, {"Sun in", "Leo."}, "Sun in Leo.\n"},
      {"an empty paragraph is an empty line", 80, {}, "\n"},
      {"width 20: lines of at most 19, the rest indented", 20,
       {"The Sun represents", "one's spirit."}, "The Sun represents\n  one's spirit.\n"},
      {"a phrase ending exactly at width - 1 breaks at its last blank", 20,
       {"abcd efgh ijkl mnop"}, "abcd efgh ijkl\n  mnop\n"},
      {"a phrase ending one short of it stays whole", 20, {"abcd efgh ijkl mno"},
       "abcd efgh ijkl mno\n"},
      {"a first word longer than the line is broken at the limit", 20, {x45},
       "xxxxxxxxxxxxxxxxxxx\n  xxxxxxxxxxxxxxxxx\n  xxxxxxxxx\n"},
      {"a long word after the indent is broken too, nothing lost", 20, {"start", y30},
       "start\n  yyyyyyyyyyyyyyyyy\n  yyyyyyyyyyyyy\n"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Paragraph(c.width, c.phrases), c.expected);
  }
}

// Every written line fits, continuation lines carry the indent, and taking
// the indents and breaks out gives back the phrases joined by blanks.
void ExpectWellWrapped(const std::string& text, int width, const std::string& joined,
                       bool brokenWords) {
  const std::vector<std::string> lines = ReportTest::Lines(text);
  ASSERT_FALSE(lines.empty());
  std::string rebuilt;
  for (size_t i = 0; i < lines.size(); i++) {
    EXPECT_LE(static_cast<int>(lines[i].size()), width - 1) << lines[i];
    if (i == 0) {
      rebuilt = lines[i];
      continue;
    }
    ASSERT_EQ(lines[i].substr(0, 2), "  ") << lines[i];
    // A broken word joins without a blank; a line break at a blank took one.
    if (!brokenWords) rebuilt += ' ';
    rebuilt += lines[i].substr(2);
  }
  EXPECT_EQ(rebuilt, joined);
}

TEST_F(InterpretationLineTest, LongParagraphsAtSeveralWidths) {
  const std::vector<std::string> phrases = {
      "Mercury in Gemini", "and 3rd House:", "This person's",
      "thoughts, intellect, and communicative activity", "is", "very",
      "inquisitive, witty, perceptive, adaptable, and", "seeks out information.",
      "Most often this manifests", "in the area of life dealing with",
      "communicating to and receiving from the environment.",
      "This is a major aspect of their psyche!"};
  std::string joined;
  for (const std::string& phrase : phrases) joined += (joined.empty() ? "" : " ") + phrase;
  for (int width : {20, 33, 80, 200}) {
    SCOPED_TRACE(width);
    ExpectWellWrapped(Paragraph(width, phrases), width, joined, false);
  }
}

TEST_F(InterpretationLineTest, PhrasesLongerThanAnyBufferAtTheWidestWidth) {
  // A chart name or a replaced text can make one phrase far longer than a
  // line; at width 200 the pending text goes well past 256 characters.
  std::string name;
  for (int i = 0; i < 60; i++) name += "Name" + std::to_string(i) + " ";
  name += "Last";
  const std::vector<std::string> phrases = {"Sun Conjunct Moon:", name + "'s", "spirit."};
  const std::string joined = "Sun Conjunct Moon: " + name + "'s spirit.";
  ExpectWellWrapped(Paragraph(200, phrases), 200, joined, false);

  const std::string word(700, 'w');
  ExpectWellWrapped(Paragraph(200, {word}), 200, word, true);
}

}  // namespace
