/*
 * Checks the text output, message, allocation and exit routines through what reaches a temporary
 * file, the standard streams and the exit status. The fixture points runState.outputFile at the
 * temporary file and gives the settings known values, so a test changes just what it is about and
 * then reads the file back. Paths that end the process run inside EXPECT_EXIT, whose child process
 * leaves the parent's globals as they were. The paging fixture sends output to standard output
 * instead, with the answers to its pauses fed in beforehand through standard input.
 */
#include "shell/output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "data/tables.h"
#include "saved_globals.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStderr;
using ::testing::internal::GetCapturedStdout;

// Flushing before rewinding makes buffered text readable. Reading up to end of file leaves the
// position at the end, so a test can write more and call this again to get the old and new text
// together.
std::string ReadWholeFile(FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

std::string ReadWholeFile(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "r");
  // The marker keeps a file that was never created apart from one that is empty, which gives "".
  if (file == nullptr) return "<missing>";
  std::string text = ReadWholeFile(file);
  std::fclose(file);
  return text;
}

// The process id keeps test processes running side by side off each other's files. Within one
// process the same stem gives the same path again.
std::string TemporaryPath(const char* stem) {
  return ::testing::TempDir() + stem + std::to_string(getpid());
}

// Standard input reads `answers` from here on.
void FeedStandardInput(const std::string& answers) {
  const std::string path = TemporaryPath("kestavon_answers_");
  FILE* file = std::fopen(path.c_str(), "w");
  std::fputs(answers.c_str(), file);
  std::fclose(file);
  // ASSERT_NE needs a function returning void, and on failure it leaves this function but not the
  // calling test.
  ASSERT_NE(std::freopen(path.c_str(), "r", stdin), nullptr);
  // The name can go at once: on POSIX the open stream keeps the contents until it is closed.
  std::remove(path.c_str());
}

class OutputTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    file_ = std::tmpfile();
    runState.outputFile = file_;
    runState.outputColumn = 0;
    runState.outputLineCount = 0;
    runState.ephemerisErrorShown = 0;
    settings.ansiColor = 0;
    settings.specialCharacters = 0;
    settings.clipToWidth = 0;
    settings.textColumns = 80;
    settings.pageLines = 0;
    settings.noExit = 0;
    settings.promptAfterChart = 0;
  }
  void TearDown() override {
    std::fclose(file_);
    // Drops any answers a test left unread, so that a later read from standard input meets end of
    // file instead of them.
    std::freopen("/dev/null", "r", stdin);
    SavedGlobalsTest::TearDown();
  }
  std::string Written() { return ReadWholeFile(file_); }

  FILE* file_ = nullptr;
};

TEST_F(OutputTest, CountsColumnsAndLines) {
  WriteText("ab\ncde");
  EXPECT_EQ(Written(), "ab\ncde");
  // The column counts from the last newline, so the three characters of "cde" give 3.
  EXPECT_EQ(runState.outputColumn, 3);
  EXPECT_EQ(runState.outputLineCount, 1);
  WriteText("\n\n");
  EXPECT_EQ(runState.outputColumn, 0);
  EXPECT_EQ(runState.outputLineCount, 3);
}

// With 80 text columns, 79 characters are let through. The column still counts all 100, clipped
// ones included, and the next newline sets it back so that "yz" is written again.
TEST_F(OutputTest, ClipsLongLinesUnderY8) {
  settings.clipToWidth = 1;
  WriteText(std::string(100, 'x').c_str());
  EXPECT_EQ(Written(), std::string(79, 'x'));
  EXPECT_EQ(runState.outputColumn, 100);
  EXPECT_EQ(runState.outputLineCount, 0);
  WriteText("\nyz");
  EXPECT_EQ(Written(), std::string(79, 'x') + "\nyz");
}

// A repeat count of zero or less writes nothing.
TEST_F(OutputTest, CharactersAndRepeats) {
  WriteChar('a');
  WriteRepeatedChar('-', 3);
  WriteRepeatedChar('+', 0);
  WriteRepeatedChar('+', -2);
  WriteChar('\n');
  EXPECT_EQ(Written(), "a---\n");
  EXPECT_EQ(runState.outputLineCount, 1);
}

TEST_F(OutputTest, ColourEscapes) {
  struct Case {
    int ansi, color;
    const char* escape;
  };
  // Colours 0 to 7 give codes 30 to 37 with a leading 0; 8 to 15 give the same codes with a
  // leading 1, so 9 becomes 1;31. Colour -1 is the reset. Colour -2, reverse video, needs
  // ansiColor 2 and writes nothing at 1. With ansiColor 0 nothing is written at all.
  const Case cases[] = {
      {0, 9, ""},           {0, -1, ""},          {1, 9, "\x1b[1;31m"}, {1, 4, "\x1b[0;34m"},
      {1, 15, "\x1b[1;37m"}, {1, 0, "\x1b[0;30m"}, {1, -1, "\x1b[0m"},   {1, -2, ""},
      {2, -2, "\x1b[7m"},   {2, 8, "\x1b[1;30m"},
  };
  for (const Case& c : cases) {
    // Both steps are needed for a clean start to each case. Without the truncation, the 4-byte
    // reset written over "\x1b[0;30m" would leave "30m" behind it; without the rewind, the next
    // write would land beyond the new end of the file.
    std::rewind(file_);
    ASSERT_EQ(ftruncate(fileno(file_), 0), 0);
    settings.ansiColor = c.ansi;
    runState.outputColumn = 5;
    SetTextColor(c.color);
    EXPECT_EQ(Written(), c.escape) << c.ansi << " " << c.color;
    EXPECT_EQ(runState.outputColumn, 5) << "an escape is no printed width";
  }
}

TEST_F(OutputTest, ConsoleTextGoesToStandardOutput) {
  CaptureStdout();
  WriteTextToConsole("to the console");
  const std::string console = GetCapturedStdout();
  EXPECT_EQ(console, "to the console");
  // The console text bypasses the current output file, which must still be in place afterwards.
  EXPECT_EQ(runState.outputFile, file_);
  EXPECT_EQ(Written(), "");
}

TEST_F(OutputTest, NoticesAndWarningsOnStandardError) {
  CaptureStderr();
  ShowNotice("A notice.");
  ShowWarning("A warning.");
  EXPECT_EQ(GetCapturedStderr(), "A notice.\nA warning.\n");
  EXPECT_EQ(Written(), "");

  settings.ansiColor = 1;  // the colours go to the text output, the message does not
  CaptureStderr();
  ShowNotice("A notice.");
  ShowWarning("A warning.");
  EXPECT_EQ(GetCapturedStderr(), "A notice.\nA warning.\n");
  EXPECT_EQ(Written(), "\x1b[1;33m\x1b[0m\x1b[1;31m\x1b[0m");
}

// Either setting alone makes ShowError return. If it ended the process instead, the whole test run
// would stop here.
TEST_F(OutputTest, ErrorReturnsUnderNoExitAndPrompt) {
  settings.noExit = 1;
  CaptureStderr();
  ShowError("Something failed.");
  EXPECT_EQ(GetCapturedStderr(), "Kestavon: Something failed.\n");

  settings.noExit = 0;
  settings.promptAfterChart = 1;
  settings.ansiColor = 1;
  CaptureStderr();
  ShowError("Again.");
  EXPECT_EQ(GetCapturedStderr(), "Kestavon: Again.\n");
  // One colour pair appears, from the second call, since the first ran with ansiColor 0.
  EXPECT_EQ(Written(), "\x1b[1;31m\x1b[0m");
}

TEST_F(OutputTest, SwitchErrorTexts) {
  settings.noExit = 1;
  CaptureStderr();
  // The first three reports put the dash in front of the switch themselves, while the unknown
  // switch is quoted just as passed, dash included.
  ReportTooFewOptions("zl");
  ReportSwitchValueOutOfRange("A", 99);
  ReportSwitchNotAllowed("Xo");
  ReportUnknownSwitch("-qq");
  EXPECT_EQ(GetCapturedStderr(),
            "Kestavon: Too few options to switch -zl\n"
            "Kestavon: Value 99 passed to switch -A out of range.\n\n"
            "Kestavon: The switch -Xo is not allowed now.\n\n"
            "Kestavon: Unknown switch '-qq'\n");
}

TEST_F(OutputTest, OverlongWordsAreCutInMessages) {
  settings.noExit = 1;
  const std::string word(5000, 'w');
  CaptureStderr();
  ReportUnknownSwitch(word.c_str());
  EXPECT_EQ(GetCapturedStderr(), "Kestavon: Unknown switch '" + std::string(200, 'w') + "'\n");
  CaptureStderr();
  ReportTooFewOptions(word.c_str());
  EXPECT_EQ(GetCapturedStderr(), "Kestavon: Too few options to switch -" + std::string(200, 'w') + "\n");
  CaptureStderr();
  // Position -1 selects the "not found" text; an offset such as 4096 gives a seek error naming
  // that position. Neither carries the program name in front.
  ReportEphemerisFileError(word.c_str(), -1);
  EXPECT_EQ(GetCapturedStderr(), "Ephemeris file " + std::string(200, 'w') + " not found.\n\n");
}

// The first report sets ephemerisErrorShown, and while it is set further reports are silent, even
// for another file. Clearing it lets the next one through.
TEST_F(OutputTest, OneEphemerisWarningPerPass) {
  CaptureStderr();
  ReportEphemerisFileError("LRZ5_18", -1);
  ReportEphemerisFileError("CHI_18", 4096);
  EXPECT_EQ(GetCapturedStderr(), "Ephemeris file LRZ5_18 not found.\n\n");
  EXPECT_EQ(runState.ephemerisErrorShown, 1);

  runState.ephemerisErrorShown = 0;  // a new pass
  CaptureStderr();
  ReportEphemerisFileError("CHI_18", 4096);
  EXPECT_EQ(GetCapturedStderr(), "Seek error in file CHI_18 at position 4096.\n\n");
}

TEST_F(OutputTest, AllocateBlock) {
  void* block = AllocateBlock(64, "grid");
  ASSERT_NE(block, nullptr);
  std::free(block);
  // malloc(0) may return null, so this checks that a zero size still gives a block a caller can
  // tell from failure.
  block = AllocateBlock(0, "string");
  EXPECT_NE(block, nullptr);
  std::free(block);
}

TEST_F(OutputTest, AllocateBlockFailure) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer stops the process on an impossible allocation";
#else
  // 2 to the 62nd is 4611686018427387904 bytes, which fits a 64-bit size_t but is more than can be
  // had. Both calls return null; the label decides whether a message appears.
  const size_t huge = static_cast<size_t>(1) << 62;
  CaptureStderr();
  EXPECT_EQ(AllocateBlock(huge, nullptr), nullptr);
  EXPECT_EQ(AllocateBlock(huge, "grid"), nullptr);
  EXPECT_EQ(GetCapturedStderr(), "Kestavon: Not enough memory for grid (4611686018427387904 bytes).\n");
#endif
}

TEST_F(OutputTest, TerminateReturnsUnderNoExit) {
  settings.noExit = 1;
  TerminateProgram(0);
  TerminateProgram(2);
  TerminateProgram(-1);
  EXPECT_EQ(runState.outputFile, file_);
  EXPECT_EQ(Written(), "");
}

using OutputDeathTest = OutputTest;

// The exit status is the magnitude of the argument, so -1 ends with 1. An empty pattern accepts
// whatever the child writes to standard error.
TEST_F(OutputDeathTest, TerminateEndsWithTheStatusMagnitude) {
  EXPECT_EXIT(TerminateProgram(0), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(TerminateProgram(-1), ::testing::ExitedWithCode(1), "");
  EXPECT_EXIT(ShowError("Fatal."), ::testing::ExitedWithCode(1), "Kestavon: Fatal\\.");
  settings.promptAfterChart = 1;  // -Q keeps only the fatal error from ending the program
  EXPECT_EXIT(TerminateProgram(2), ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT(TerminateProgram(0), ::testing::ExitedWithCode(0), "");
}

// A labelled block that cannot be had leaves the run to go on, and its normal
// end is then a failure; a block asked for without a label is not.
TEST_F(OutputDeathTest, LabelledBlockThatCannotBeHadFailsTheRun) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer stops the process on an impossible allocation";
#else
  const size_t huge = static_cast<size_t>(1) << 62;
  // Each statement runs in its own child, so a failure noted in one cannot change the status of
  // the next.
  EXPECT_EXIT(
      {
        AllocateBlock(huge, nullptr);
        TerminateProgram(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        AllocateBlock(huge, "grid");
        TerminateProgram(0);
      },
      ::testing::ExitedWithCode(1), "Not enough memory for grid");
  // The run's end by the "." switch keeps its own status.
  EXPECT_EXIT(
      {
        AllocateBlock(huge, "grid");
        TerminateProgram(2);
      },
      ::testing::ExitedWithCode(2), "");
#endif
}

TEST_F(OutputDeathTest, ExitTextGoesToStandardOutput) {
  const std::string path = TemporaryPath("kestavon_exit_");
  settings.ansiColor = 1;
  EXPECT_EXIT(
      {
        std::freopen(path.c_str(), "w", stdout);
        TerminateProgram(2);
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_EQ(ReadWholeFile(path), "\x1b[1;37m\nKestavon 6.10 exited.\n\x1b[0m");
  EXPECT_EQ(Written(), "");
  std::remove(path.c_str());
}

// The paging pause: text to standard output stops after each page of lines.
class PagingTest : public OutputTest {
 protected:
  void SetUp() override {
    OutputTest::SetUp();
    runState.outputFile = stdout;
    settings.pageLines = 3;
  }
  void TearDown() override {
    runState.outputFile = file_;
    OutputTest::TearDown();
  }
};

TEST_F(PagingTest, PausesAfterEachPage) {
  FeedStandardInput("\n\n");
  CaptureStdout();
  WriteText("1\n2\n3\n4\n5\n6\n7\n");
  const std::string out = GetCapturedStdout();
  const size_t first = out.find("Press return to continue scrolling");
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_EQ(out.substr(0, first), "1\n2\n3\n");
  const size_t second = out.find("Press return to continue scrolling", first + 1);
  ASSERT_NE(second, std::string::npos) << out;
  EXPECT_NE(out.find("4\n5\n6\n", first), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.size() - 2), "7\n");
  EXPECT_EQ(runState.outputLineCount, 1);
}

TEST_F(PagingTest, AnswersChangeTheSettings) {
  // Each three-line write below fills one page and so takes one answer: "8" switches clipping on,
  // then off, "k" switches colour and special characters off, then on, and "Q" ends the paging.
  FeedStandardInput("8\n8\nk\nk\nQ\n");
  settings.ansiColor = 2;
  settings.specialCharacters = 1;
  CaptureStdout();
  WriteText("a\nb\nc\n");
  EXPECT_EQ(settings.clipToWidth, 1);
  WriteText("a\nb\nc\n");
  EXPECT_EQ(settings.clipToWidth, 0);
  WriteText("a\nb\nc\n");
  EXPECT_EQ(settings.ansiColor, 0);
  EXPECT_EQ(settings.specialCharacters, 0);
  WriteText("a\nb\nc\n");
  // Colour comes back as 1, not as the 2 it had before.
  EXPECT_EQ(settings.ansiColor, 1);
  EXPECT_EQ(settings.specialCharacters, 1);
  WriteText("a\nb\nc\n");
  EXPECT_EQ(settings.pageLines, 0);
  WriteText("a\nb\nc\nd\n");
  const std::string out = GetCapturedStdout();
  // The first "k" found colour 2 on, so it wrote the reset; the question itself
  // is asked without colour.
  EXPECT_NE(out.find("\x1b[0m"), std::string::npos);
  EXPECT_EQ(out.find("\x1b[0m", out.find("\x1b[0m") + 1), std::string::npos) << "one reset only";
  EXPECT_EQ(out.rfind("a\nb\nc\nd\n"), out.size() - 8) << "no pause after Q";
}

TEST_F(PagingTest, TextIntoAnOutputFileNeverPauses) {
  // With no answers to read, a pause by mistake would meet end of input and end the process.
  FeedStandardInput("");
  runState.outputFile = file_;
  settings.pageLines = 1;
  WriteText("1\n2\n3\n4\n5\n");
  EXPECT_EQ(runState.outputLineCount, 5);
  EXPECT_EQ(Written(), "1\n2\n3\n4\n5\n");
}

using PagingDeathTest = PagingTest;

TEST_F(PagingDeathTest, DotOrQEndsTheProgram) {
  for (const char* answer : {".\n", "q\n"}) {
    EXPECT_EXIT(
        {
          FeedStandardInput(answer);
          std::freopen("/dev/null", "w", stdout);
          WriteText("1\n2\n3\n");
          std::exit(9);
        },
        ::testing::ExitedWithCode(2), "")
        << answer;
  }
}

TEST_F(PagingDeathTest, EndOfInputAtThePauseEndsTheProgram) {
  // One line a page: the exit text written after the end of input must not
  // start another pause that reads the ended input again.
  settings.pageLines = 1;
  EXPECT_EXIT(
      {
        FeedStandardInput("");
        std::freopen("/dev/null", "w", stdout);
        WriteText("1\n");
        std::exit(9);
      },
      ::testing::ExitedWithCode(2), "");
}

}  // namespace
