// The file search, command files, the chart-info and positions files and the
// chart loader that reads them back.
#include "saved_globals.h"
#include "shell/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compute/positions.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/chart_input.h"
#include "shell/value_parse.h"

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders and replaces a file of the same name. The file system library
// does not expand a tilde, so "~/kestavon/natal" makes a folder really named "~" inside the test's
// folder.
void WriteFile(const std::string& name, const std::string& content) {
  const fs::path path(name);
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// A missing file reads as an empty string. Binary mode keeps carriage returns and control
// characters as they are.
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Takes over the stream and closes it, so the caller must not use it afterwards.
std::string ReadStream(FILE* file) {
  std::string text;
  // An int, because a char could not tell the byte 0xff from EOF.
  int c;
  while ((c = std::getc(file)) != EOF) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// The line break at the end of the text adds no empty last entry, so the size equals the number of
// lines written. Empty lines in between are kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Each test runs in an empty folder of its own with the globals it changes restored.
class FilesTest : public SavedGlobalsTest {
 protected:
  // The tests use short relative names, which works because the current folder is changed here for
  // the whole process.
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    char pattern[] = "/tmp/kestavon-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // Stored before the change, since TearDown needs it to go back.
    previous_ = fs::current_path();
    fs::current_path(folder_);
    // A fatal error returns instead of ending the test program.
    settings.promptAfterChart = 1;
    runState.outputFile = stdout;
    runState.commentWords = nullptr;
    // The count is one more than the number of words, so 1 means no comment words and the null
    // pointer is not read.
    runState.commentWordCount = 1;
    runState.parsingCommandLine = 0;
    // Starts from zero positions, so values left by an earlier test cannot pass for ones that were
    // read.
    currentPositions = PositionSet{};
  }
  // Leaves the folder before removing it, so the process is not left in a folder that no longer
  // exists.
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
    SavedGlobalsTest::TearDown();
  }

  // Writes mainChart (or the positions) to the named file through -o.
  bool WriteTo(const char* name, bool positions = false) {
    settings.chartFileOutput = 1;
    // Set in both cases, so a chart-info write after a positions write in the same test does not
    // keep the old choice.
    settings.positionFileOutput = positions ? 1 : 0;
    // Only the pointer is stored, so the name must last until WriteChartFile returns.
    runState.chartOutputPath = name;
    return WriteChartFile();
  }

 private:
  fs::path folder_, previous_;
};

// A base-60 value from its hours or degrees, minutes and seconds.
double Base60(double whole, double minutes, double seconds) {
  // Minutes are hundredths and seconds are sixtieths of those: 10:05:30 is 10 + 0.05 + 0.005 =
  // 10.055. For a negative value the whole result is negated, not the separate parts.
  return whole + minutes / 100.0 + seconds / 6000.0;
}

// In order: month, day, year, time, daylight offset, zone, longitude, latitude, name and place.
// Times and angles are in base 60, so 10.05 is 10:05. West and north are positive.
const ChartInput ExampleChart = {6, 15, 1990, 10.05, 0.0, 6.0, 100.0, 40.0, "Test", "Here"};

// The four forms are listed in the order of the search, and each file holds its own name, so the
// content read back tells which one was opened.
TEST_F(FilesTest, SearchTriesTheNameThenTheFolderThenWithTheExtension) {
  const std::vector<std::string> forms = {"natal", "~/kestavon/natal", "natal.kv",
                                          "~/kestavon/natal.kv"};
  // Remove the forms one by one from the front: each time the next one is found.
  for (const std::string& form : forms) WriteFile(form, form);
  for (const std::string& expected : forms) {
    FILE* file = OpenFileOnSearchPath("natal", FileModeChart);
    ASSERT_NE(file, nullptr) << expected;
    EXPECT_EQ(ReadStream(file), expected);
    // Without this the same form would be found again in the next round.
    fs::remove(expected);
  }
  testing::internal::CaptureStderr();
  // With all four forms gone the search fails, and the message names the last form of the plain
  // name, with the extension added.
  EXPECT_EQ(OpenFileOnSearchPath("natal", FileModeChart), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kestavon: File 'natal.kv' not found.\n");

  // Command files are passed over in silence.
  testing::internal::CaptureStderr();
  EXPECT_EQ(OpenFileOnSearchPath("natal", FileModeCommand), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Only "eph.kv" exists at first, and binary mode must not find it. The same name without extension
// in the second folder is then found, so the folder step still applies.
TEST_F(FilesTest, BinaryFilesAreSearchedWithoutTheExtension) {
  WriteFile("eph.kv", "x");
  testing::internal::CaptureStderr();
  EXPECT_EQ(OpenFileOnSearchPath("eph", FileModeBinary), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  WriteFile("~/kestavon/eph", "in folder");
  FILE* file = OpenFileOnSearchPath("eph", FileModeBinary);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(ReadStream(file), "in folder");
}

TEST_F(FilesTest, CommandFileAppliesEachLineUpToTheEnd) {
  // The last line has no line break; CR LF and runs of control characters end lines.
  WriteFile("cmd.kv", "@0103  ; header\r\n\r\n-zi A B\x01\x02-zv 12\n-zi \"Last One\" Place");
  // The argument "cmd" also goes through the search and finds cmd.kv. The last -zi replaces the
  // names A and B of the earlier one, so "Last One" shows that the line without a line break ran.
  // The elevation of 12 shows that the control characters ended the line before -zv.
  EXPECT_TRUE(ReadCommandFile("cmd", nullptr));
  EXPECT_STREQ(currentChart.name, "Last One");
  EXPECT_STREQ(currentChart.place, "Place");
  EXPECT_DOUBLE_EQ(settings.defaultElevation, 12.0);
}

// Lines take effect as they are read. The name A from before the failing line stays, and the line
// with C and D is not reached.
TEST_F(FilesTest, CommandFileStopsAtTheFirstLineThatFails) {
  WriteFile("cmd.kv", "@\n-zi A B\n-~\n-zi C D\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ReadCommandFile("cmd.kv", nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kestavon: Unknown switch '-~'\n");
  EXPECT_STREQ(currentChart.name, "A");
}

TEST_F(FilesTest, CommandFileMustBeginWithAnAt) {
  WriteFile("cmd.kv", "-zi A B\n");
  // Emptied first, so the check below can show that the refused file changed nothing.
  currentChart.name = "";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ReadCommandFile("cmd.kv", nullptr));
  // The number in the message is the code of the first character found, and '-' is 45.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "The command file 'cmd.kv' is not in any valid format (character 45).\n");
  EXPECT_STREQ(currentChart.name, "");
  // A command file that is nowhere is passed over in silence.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ReadCommandFile("missing", nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The bytes of these letters lie above 0x7f and are negative where char is signed. A line reader
// that took them for control characters would cut the names apart.
TEST_F(FilesTest, CommandFileKeepsUtf8NamesWhole) {
  WriteFile("cmd.kv", "@\n-zi Z\xc3\xbcrich \xe5\x8c\x97\xe4\xba\xac\n");
  EXPECT_TRUE(ReadCommandFile("cmd.kv", nullptr));
  EXPECT_STREQ(currentChart.name, "Z\xc3\xbcrich");
  EXPECT_STREQ(currentChart.place, "\xe5\x8c\x97\xe4\xba\xac");
}

TEST_F(FilesTest, LineLongerThan255CharactersContinuesAsTheNextLine) {
  // The prefix "-zi X " has 6 characters, and 6 + 249 = 255. The text after it is therefore read
  // as a line of its own and sets B and C; joined to the first line it would leave the name as X.
  const std::string first = "-zi X " + std::string(249, 'a');  // 255 characters
  WriteFile("cmd.kv", "@\n" + first + "-zi B C\n");
  EXPECT_TRUE(ReadCommandFile("cmd.kv", nullptr));
  EXPECT_STREQ(currentChart.name, "B");
  EXPECT_STREQ(currentChart.place, "C");
}

// The file loads itself again until the limit stops it. The message appears once, and the failure
// of the innermost line is passed back through the levels to the first call.
TEST_F(FilesTest, CommandFileThatLoadsItselfStopsAtTheNestingLimit) {
  WriteFile("self.kv", "@\n-i self\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LoadChartInput("self"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Switch macros or command files nested too deeply - line ignored.\n");
}

// A daylight offset of 0 is written as ST, and positive zone and longitude values carry a W.
TEST_F(FilesTest, ChartInfoFileOfTheExample) {
  mainChart = ExampleChart;
  ASSERT_TRUE(WriteTo("out.kv"));
  EXPECT_EQ(ReadFile("out.kv"),
            "@0103  ; Kestavon chart info.\n"
            "-qb Jun 15 1990 10:05am ST 6:00W 100:00W 40:00N\n"
            "-zi \"Test\" \"Here\"\n");
}

// The time and the coordinates decide on seconds separately. In the second case the longitude has
// 30 seconds, so the latitude shows them too, as 40:00:00N, while the time does not. Daylight
// offsets of 0 and 1 become ST and DT; others are written as an offset, -1 as 1:00E and 2 as
// 2:00W.
TEST_F(FilesTest, ChartInfoLineShowsSecondsWhereValuesHaveThem) {
  struct Case {
    ChartInput chart;
    const char* line;
  };
  const Case cases[] = {
      {{6, 15, 1990, Base60(10, 5, 30), 0.0, 6.0, 100.0, 40.0, "", ""},
       "-qb Jun 15 1990 10:05:30am ST 6:00W 100:00W 40:00N"},
      {{6, 15, 1990, 10.05, 1.0, 6.0, Base60(100, 0, 30), 40.0, "", ""},
       "-qb Jun 15 1990 10:05am DT 6:00W 100:00:30W 40:00:00N"},
      {{6, 15, 1990, 10.05, -1.0, -Base60(5, 30, 30), -Base60(0, 7, 30), -33.52, "", ""},
       "-qb Jun 15 1990 10:05am 1:00E 5:30:30E   0:07:30E 33:52:00S"},
      {{12, 31, -43, 23.59, 2.0, 0.0, 0.0, 0.0, "", ""},
       "-qb Dec 31 -43 11:59pm 2:00W 0:00W   0:00W  0:00N"},
  };
  for (const Case& c : cases) {
    mainChart = c.chart;
    ASSERT_TRUE(WriteTo("out.kv"));
    const std::vector<std::string> lines = Lines(ReadFile("out.kv"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], c.line);
  }
}

TEST_F(FilesTest, ChartTimeOutsideTheDayIsWrittenOnItsOwnDate) {
  // -1.30 is one hour and thirty minutes before midnight, so the chart belongs to 22:30 on the day
  // before, which here also changes the month and the year.
  mainChart = {1, 1, 2000, -1.30, 0.0, 0.0, 0.0, 0.0, "", ""};
  ASSERT_TRUE(WriteTo("out.kv"));
  EXPECT_EQ(Lines(ReadFile("out.kv"))[1], "-qb Dec 31 1999 10:30pm ST 0:00W   0:00W  0:00N");
  // 24.45 is 45 minutes into the next day. 2001 is not a leap year, so that day is March 1.
  mainChart = {2, 28, 2001, 24.45, 0.0, 0.0, 0.0, 0.0, "", ""};
  ASSERT_TRUE(WriteTo("out.kv"));
  EXPECT_EQ(Lines(ReadFile("out.kv"))[1], "-qb Mar 1 2001 12:45am ST 0:00W   0:00W  0:00N");
}

// Double quotes become single ones, and line breaks, tabs and carriage returns become spaces.
// Written as it is, the line break in this name would start a new line, and "-o0 /tmp/x" would be
// read back as a switch.
TEST_F(FilesTest, NamesCannotLeaveTheirQuotedField) {
  mainChart = ExampleChart;
  mainChart.name = "Say \"Hi\"\n-o0 /tmp/x";
  mainChart.place = "Tab\there\r";
  ASSERT_TRUE(WriteTo("out.kv"));
  EXPECT_EQ(Lines(ReadFile("out.kv"))[2], "-zi \"Say 'Hi' -o0 /tmp/x\" \"Tab here \"");
}

// The switch, the quotes and the spaces take 9 of the 255 characters, which leaves 246 for both
// names together. A short field keeps its full length and the other gets the rest: 246 - 10 = 236.
// Two long ones get 123 each.
TEST_F(FilesTest, LongNamesAreCutToKeepTheLineWithin255Characters) {
  struct Case {
    size_t nameLength, placeLength, nameKept, placeKept;
  };
  const Case cases[] = {
      {100, 146, 100, 146},  // exactly fits
      {300, 10, 236, 10},    // the short place stays whole
      {10, 300, 10, 236},
      {200, 200, 123, 123},  // both long: half each
  };
  for (const Case& c : cases) {
    const std::string name(c.nameLength, 'n'), place(c.placeLength, 'p');
    mainChart = ExampleChart;
    mainChart.name = name.c_str();
    mainChart.place = place.c_str();
    ASSERT_TRUE(WriteTo("out.kv"));
    const std::string line = Lines(ReadFile("out.kv"))[2];
    EXPECT_EQ(line, "-zi \"" + std::string(c.nameKept, 'n') + "\" \"" +
                        std::string(c.placeKept, 'p') + "\"");
    EXPECT_LE(line.size(), 255u);
  }

  // A cut never splits a UTF-8 character: 123 two-byte letters fit in 246 bytes, with a
  // one-letter place only 122 do.
  std::string umlauts;
  // 150 letters of two bytes make 300 bytes, more than the 246 that are free.
  for (int i = 0; i < 150; i++) umlauts += "\xc3\xbc";
  mainChart.name = umlauts.c_str();
  mainChart.place = "";
  ASSERT_TRUE(WriteTo("out.kv"));
  EXPECT_EQ(Lines(ReadFile("out.kv"))[2], "-zi \"" + umlauts.substr(0, 246) + "\" \"\"");
  // The place takes one byte and leaves 245. The 123rd letter would need the 246th byte, so it is
  // dropped whole and 244 bytes remain.
  mainChart.place = "x";
  ASSERT_TRUE(WriteTo("out.kv"));
  EXPECT_EQ(Lines(ReadFile("out.kv"))[2], "-zi \"" + umlauts.substr(0, 244) + "\" \"x\"");
}

TEST_F(FilesTest, CommentWordsFollowOneALine) {
  mainChart = ExampleChart;
  const char* words[] = {"first", "two\nlines", nullptr};
  runState.commentWords = words;
  // Two words and one more for the count, in the same way that 1 stands for none.
  runState.commentWordCount = 3;
  ASSERT_TRUE(WriteTo("out.kv"));
  const std::vector<std::string> lines = Lines(ReadFile("out.kv"));
  // Three lines of chart info and two comment lines; the line break inside the second word must
  // not make a sixth.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "; first");
  EXPECT_EQ(lines[4], "; two lines");
}

TEST_F(FilesTest, ChartWithoutDateLeavesAnExistingFileAlone) {
  WriteFile("out.kv", "precious");
  mainChart = ExampleChart;
  // A month of -1 marks a chart that has positions but no date. It has to be refused before the
  // file is opened for writing, because opening would already empty it.
  mainChart.month = -1;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteTo("out.kv"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Kestavon: Can't output chart with no time/space to file.\n");
  EXPECT_EQ(ReadFile("out.kv"), "precious");
}

// Here suppressed output returns false, unlike the graphics run, which reports success under the
// same setting.
TEST_F(FilesTest, NoFileOutputWritesNothing) {
  mainChart = ExampleChart;
  settings.noFileOutput = 1;
  EXPECT_FALSE(WriteTo("out.kv"));
  EXPECT_FALSE(fs::exists("out.kv"));
}

// Values are cut and not rounded to two decimals: 10.5966 would round to 10.60, which is no time
// in base 60, and is written as 10.59. The zone and the daylight offset share one line, 6.00 -
// 1.00 = 5.00. Comment words follow without a semicolon.
TEST_F(FilesTest, OldStyleChartInfoNeverShowsSixtyMinutes) {
  settings.oldStyleFiles = 1;
  mainChart = {6, 15, 1990, 10.5966, 1.0, 6.0, 100.5999, 40.45, "Test", "Here"};
  const char* words[] = {"note", nullptr};
  runState.commentWords = words;
  runState.commentWordCount = 2;
  ASSERT_TRUE(WriteTo("old"));
  EXPECT_EQ(ReadFile("old"), "6\n15\n1990\n10.59\n5.00\n100.59\n40.45\nnote\n");
}

// Positions of a small chart: the Sun of the example line, a Moon just south of the
// ecliptic, a Mercury a hair before Taurus, everything else restricted but the cusps.
void SetExamplePositions() {
  // A nonzero entry leaves the object out of the new style positions file; the three cleared next
  // are written.
  for (int i = 0; i < ObjCount; i++) RestrictTable[i] = 1;
  RestrictTable[ObjSun] = RestrictTable[ObjMoon] = RestrictTable[ObjMercury] = 0;
  // Capricorn begins at 270 degrees, so this is 9 Capricorn 43.
  currentPositions.longitude[ObjSun] = 279.0 + 43.0 / 60.0;
  // Speeds are held in radians, so dividing here makes the file show 1.019.
  currentPositions.speed[ObjSun] = 1.019 / DegreesPerRadian;
  // The last column of the file is the length of this vector, which with y and z at 0 is simply x.
  spaceX[ObjSun] = 0.983;
  spaceY[ObjSun] = spaceZ[ObjSun] = 0.0;
  currentPositions.longitude[ObjMoon] = 45.5;
  currentPositions.latitude[ObjMoon] = -0.5;
  currentPositions.speed[ObjMoon] = -13.0 / DegreesPerRadian;
  spaceX[ObjMoon] = 0.0026;
  spaceY[ObjMoon] = spaceZ[ObjMoon] = 0.0;
  // So close to 30 that its minutes print as 60.000000000 at nine decimals, which tests the carry
  // into 0 Taurus.
  currentPositions.longitude[ObjMercury] = 29.99999999999999;
  spaceX[ObjMercury] = spaceY[ObjMercury] = spaceZ[ObjMercury] = 0.0;
  // The cusps run 10, 40, 70 up to 340 degrees. The twelve objects from ObjAscendant on hold the
  // same values, so that either source gives the same house lines.
  for (int house = 1; house <= 12; house++) {
    currentPositions.cusp[house] = (house - 1) * 30.0 + 10.0;
    currentPositions.longitude[ObjAscendant + house - 1] = (house - 1) * 30.0 + 10.0;
  }
}

TEST_F(FilesTest, PositionsFileOfASmallChart) {
  SetExamplePositions();
  mainChart = ExampleChart;
  ASSERT_TRUE(WriteTo("pos.kv", true));
  const std::vector<std::string> lines = Lines(ReadFile("pos.kv"));
  ASSERT_EQ(lines.size(), 2u + 3u + 12u);
  EXPECT_EQ(lines[0], "@0204  ; Kestavon chart positions.");
  EXPECT_EQ(lines[1], "-zi \"Test\" \"Here\"");
  EXPECT_EQ(lines[2],
            "-YF Sun   9 Cap 43.000000000,   0  0.000000000,   1.019000000   0.983000000");
  // A latitude within a degree south keeps its sign in the degree field.
  EXPECT_EQ(lines[3],
            "-YF Moon 15 Tau 30.000000000,  -0 30.000000000, -13.000000000   0.002600000");
  // Minutes that round to 60 carry into the next degree.
  EXPECT_EQ(lines[4],
            "-YF Merc  0 Tau  0.000000000,   0  0.000000000,   0.000000000   0.000000000");
  EXPECT_EQ(lines[5],
            "-YF Asce 10 Ari  0.000000000,   0  0.000000000,   0.000000000   0.000000000");
  EXPECT_EQ(lines[16],
            "-YF 12th 10 Pis  0.000000000,   0  0.000000000,   0.000000000   0.000000000");
}

// A full device takes the writes but fails them: the write error, not success.
TEST_F(FilesTest, FailedWritesOfAChartFileAreTheWriteError) {
  mainChart = ExampleChart;
  // Both file kinds go through the same check, since each has its own writing path to the point
  // where the file is closed.
  for (const bool positions : {false, true}) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteTo("/dev/full", positions));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kestavon: Couldn't write output file.\n");
  }
  testing::internal::CaptureStderr();
  FILE* file = CreateOutputFile("/dev/full");
  ASSERT_NE(file, nullptr);
  // The text may still sit in the stream's buffer after this call, so its failure can first show
  // when the file is closed.
  std::fputs("text", file);
  EXPECT_FALSE(CloseOutputFile(file));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kestavon: Couldn't write output file.\n");
}

// Existing files are compared as files, so hard and symbolic links count as the same one. Names
// that do not exist yet are compared by their folder and last part. A device is never the same
// output, because writing to it twice overwrites nothing.
TEST_F(FilesTest, NamesOfOneOutputFile) {
  WriteFile("sub/f.kv", "x");
  fs::create_hard_link("sub/f.kv", "hard.kv");
  fs::create_symlink("sub/f.kv", "soft.kv");
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"new.kv", "new.kv", true},         {"new.kv", "./new.kv", true},
      {"sub/../new.kv", "new.kv", true},  {"new.kv", "other.kv", false},
      {"sub/f.kv", "hard.kv", true},      {"soft.kv", "sub/f.kv", true},
      {"sub/f.kv", "sub/./f.kv", true},   {"sub/f.kv", "f.kv", false},
      {"sub/new.kv", "nowhere/new.kv", false},
      {"/dev/null", "/dev/null", false},  // a device, not overwritten
  };
  for (const Case& c : cases) EXPECT_EQ(NameOneOutputFile(c.a, c.b), c.same) << c.a << " " << c.b;
}

// Signs are numbered from 1: Capricorn is 10, so 279 degrees 43 minutes is "9 10 43". The second
// line of an object holds its direction, D or R, and its latitude. Mercury again carries into 0
// degrees of sign 2.
TEST_F(FilesTest, OldStylePositionsNeverShowSixtyMinutes) {
  SetExamplePositions();
  settings.oldStyleFiles = 1;
  settings.includeUranians = 0;
  ASSERT_TRUE(WriteTo("oldpos", true));
  const std::vector<std::string> lines = Lines(ReadFile("oldpos"));
  // Twenty objects of two lines each and six houses. The restricted objects are written too,
  // unlike in the new style file.
  ASSERT_EQ(lines.size(), 20u * 2u + 6u);
  EXPECT_EQ(lines[0], "Sun:  9 10 43.0000000");
  EXPECT_EQ(lines[1], "[D]:   0   0.00000000");
  EXPECT_EQ(lines[2], "Moo: 15  2 30.0000000");
  EXPECT_EQ(lines[3], "[R]:   0 -30.00000000");
  EXPECT_EQ(lines[4], "Mer:  0  2  0.0000000");
  EXPECT_EQ(lines[40], "H_a: 10  1  0.0000000");
  EXPECT_EQ(lines[45], "H_f: 10  6  0.0000000");
}

TEST_F(FilesTest, OldStylePositionsReadBack) {
  SetExamplePositions();
  // Differs from the Midheaven's 280 degrees, so the check on Lilith below can show that the file
  // held the Midheaven in its place.
  currentPositions.longitude[ObjLilith] = 123.0;
  settings.oldStyleFiles = 1;
  ASSERT_TRUE(WriteTo("oldpos", true));
  const PositionSet written = currentPositions;
  // Cleared so that the values compared below can only come from the file.
  currentPositions = PositionSet{};
  ASSERT_TRUE(LoadChartInput("oldpos"));
  EXPECT_EQ(currentChart.month, -1);
  EXPECT_NEAR(currentPositions.longitude[ObjSun], written.longitude[ObjSun], 1e-9);
  EXPECT_NEAR(currentPositions.latitude[ObjMoon], -0.5, 1e-9);
  // The old style keeps just the direction of motion, so the Moon's -13 degrees a day come back as
  // -1, and the Sun's 1.019 as 1.
  EXPECT_NEAR(currentPositions.speed[ObjMoon], -1.0 / DegreesPerRadian, 1e-12);
  EXPECT_NEAR(currentPositions.speed[ObjSun], 1.0 / DegreesPerRadian, 1e-12);
  // The Midheaven and Ascendant came in the places of Lilith and the East Point.
  EXPECT_NEAR(currentPositions.longitude[ObjMidheaven], written.longitude[ObjMidheaven], 1e-9);
  EXPECT_NEAR(currentPositions.longitude[ObjLilith], written.longitude[ObjMidheaven], 1e-9);
  EXPECT_NEAR(currentPositions.longitude[ObjAscendant], written.longitude[ObjAscendant], 1e-9);
  // The file has only the first six houses; the opposite ones are worked out by adding 180
  // degrees. The Ascendant at 10 gives 190, and the sixth cusp at 160 gives 340 for the twelfth.
  EXPECT_NEAR(currentPositions.longitude[ObjDescendant], 190.0, 1e-9);
  EXPECT_NEAR(currentPositions.cusp[12], 340.0, 1e-9);
  // The South Node is set opposite the North Node as well; fmod brings sums of 360 and more back
  // into the circle.
  EXPECT_NEAR(currentPositions.longitude[ObjSouthNode],
              std::fmod(currentPositions.longitude[ObjNorthNode] + 180.0, 360.0), 1e-9);
}

// Seven numbers are read, one a line, and the note after them is ignored. The old form has no
// names and no separate daylight offset, so these come back as an empty name and 0.
TEST_F(FilesTest, OldStyleChartInfoReadsBackAndIsChecked) {
  WriteFile("old", "6\n15\n1990\n10.05\n5.00\n100.30\n-40.45\nnote\n");
  ASSERT_TRUE(LoadChartInput("old"));
  EXPECT_EQ(currentChart.month, 6);
  EXPECT_EQ(currentChart.day, 15);
  EXPECT_EQ(currentChart.year, 1990);
  EXPECT_DOUBLE_EQ(currentChart.time, 10.05);
  EXPECT_DOUBLE_EQ(currentChart.daylightOffset, 0.0);
  EXPECT_DOUBLE_EQ(currentChart.zoneOffset, 5.0);
  EXPECT_DOUBLE_EQ(currentChart.longitude, 100.30);
  EXPECT_DOUBLE_EQ(currentChart.latitude, -40.45);
  EXPECT_STREQ(currentChart.name, "");

  // A day that does not exist, minutes that reach 60, and a latitude far beyond its range.
  for (const char* bad : {"2\n30\n1990\n10.05\n5\n0\n0\n", "6\n15\n1990\n10.60\n5\n0\n0\n",
                          "6\n15\n1990\n10.05\n5\n0\n99999999999999999999\n"}) {
    WriteFile("old", bad);
    // Filled with known values before each try, because a refused file must leave the current
    // chart as it was.
    currentChart = ExampleChart;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadChartInput("old")) << bad;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Values in old style chart info file are out of range.\n");
    EXPECT_EQ(currentChart.month, 6);
    EXPECT_STREQ(currentChart.name, "Test");
  }
}

// The first character decides the form of the file; the message gives its code, and 'x' is 120.
TEST_F(FilesTest, ChartFileOfNoKnownForm) {
  WriteFile("odd.kv", "xyz");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LoadChartInput("odd"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "The chart info file is not in any valid format (character 120).\n");
}

// "nul" keeps the current chart, "set" copies the last one, and "now" takes the clock and the
// default settings. All three mark the chart as given, so the flag is cleared before each call.
TEST_F(FilesTest, LoadChartInputFromTheSimpleSources) {
  runState.chartGiven = 0;
  currentChart = ExampleChart;
  EXPECT_TRUE(LoadChartInput("nul"));
  EXPECT_EQ(runState.chartGiven, 1);
  EXPECT_EQ(currentChart.year, 1990);

  lastChart = ExampleChart;
  // Only the year differs from the example, which is enough to show that the last chart was taken.
  lastChart.year = 1666;
  runState.chartGiven = 0;
  EXPECT_TRUE(LoadChartInput("set"));
  EXPECT_EQ(currentChart.year, 1666);
  EXPECT_EQ(runState.chartGiven, 1);

  settings.defaultZone = 5.0;
  settings.defaultDaylight = 1.0;
  settings.defaultLongitude = 75.30;
  settings.defaultLatitude = 40.45;
  settings.defaultName = "Now";
  settings.defaultPlace = "Here";
  runState.chartGiven = 0;
  EXPECT_TRUE(LoadChartInput("now"));
  EXPECT_EQ(runState.chartGiven, 1);
  EXPECT_DOUBLE_EQ(currentChart.zoneOffset, 5.0);
  EXPECT_DOUBLE_EQ(currentChart.daylightOffset, 1.0);
  EXPECT_DOUBLE_EQ(currentChart.longitude, 75.30);
  EXPECT_STREQ(currentChart.name, "Now");
  // The date comes from the machine's clock, so the test can give only a lower bound.
  EXPECT_GE(currentChart.year, 2024);
}

// Dates must match exactly. Times and angles have passed through decimal text, so they may differ
// by rounding. Names are compared by content, and none of the pointers may be null.
bool SameChart(const ChartInput& a, const ChartInput& b) {
  // One second is 1/6000, or about 0.00017, in these units, so a lost second is far outside the
  // tolerance.
  constexpr double Tolerance = 1e-9;
  return a.month == b.month && a.day == b.day && a.year == b.year &&
         std::fabs(a.time - b.time) < Tolerance &&
         std::fabs(a.daylightOffset - b.daylightOffset) < Tolerance &&
         std::fabs(a.zoneOffset - b.zoneOffset) < Tolerance &&
         std::fabs(a.longitude - b.longitude) < Tolerance &&
         std::fabs(a.latitude - b.latitude) < Tolerance && std::strcmp(a.name, b.name) == 0 &&
         std::strcmp(a.place, b.place) == 0;
}

std::string Describe(const ChartInput& c) {
  std::ostringstream out;
  // The default of six digits would hide differences of a few seconds in the larger values.
  out.precision(12);
  out << c.month << "/" << c.day << "/" << c.year << " t=" << c.time << " dst=" << c.daylightOffset
      << " zone=" << c.zoneOffset << " lon=" << c.longitude << " lat=" << c.latitude << " '"
      << c.name << "' '" << c.place << "'";
  return out.str();
}

// The way times and dates are displayed must not change what a file means. The charts test this
// with a negative year, negative offsets, a leap day, coordinates one second from zero and one
// second below their limits, and empty names.
TEST_F(FilesTest, ChartInfoFileReadsBackAsTheSameChart) {
  struct Display {
    int clock24Hour, dayMonthDates, seconds;
  };
  const Display displays[] = {{0, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}};
  const ChartInput charts[] = {
      ExampleChart,
      {1, 1, 2000, 0.0, 0.0, 0.0, 0.0, 0.0, "", ""},
      {12, 31, -43, Base60(23, 59, 59), -1.0, -5.30, -Base60(122, 20, 30), -Base60(33, 52, 1),
       "Z\xc3\xbcrich", "a b"},
      {2, 29, 1996, Base60(12, 30, 27), 1.30, 24.0, Base60(179, 59, 59), Base60(89, 59, 59), "x",
       ""},
      {10, 4, 1582, Base60(0, 0, 1), 0.0, 10.3, Base60(0, 0, 1), -Base60(0, 0, 1), "", "place"},
  };
  for (const Display& d : displays) {
    for (const ChartInput& chart : charts) {
      settings.clock24Hour = d.clock24Hour;
      settings.dayMonthDates = d.dayMonthDates;
      runState.showSeconds = d.seconds;
      mainChart = chart;
      ASSERT_TRUE(WriteTo("out.kv"));
      currentChart = ExampleChart;
      // Values that no chart in the table has, so a name that the file fails to set would show,
      // also where an empty name is expected.
      currentChart.name = currentChart.place = "stale";
      ASSERT_TRUE(LoadChartInput("out.kv")) << ReadFile("out.kv");
      EXPECT_TRUE(SameChart(currentChart, chart))
          << "wrote " << Describe(chart) << "\nread " << Describe(currentChart) << "\n"
          << ReadFile("out.kv");
    }
  }
}

// The chart comes back with month -1, as its date is not in the file. Unlike the old style, this
// form keeps the speed itself and all twelve houses.
TEST_F(FilesTest, PositionsFileReadsBackAsAChartGivenByPositions) {
  SetExamplePositions();
  mainChart = ExampleChart;
  ASSERT_TRUE(WriteTo("pos.kv", true));
  const PositionSet written = currentPositions;
  currentPositions = PositionSet{};
  currentChart = ExampleChart;
  runState.chartGiven = 0;
  ASSERT_TRUE(LoadChartInput("pos.kv"));
  EXPECT_EQ(currentChart.month, -1);
  EXPECT_EQ(runState.chartGiven, 1);
  EXPECT_NEAR(currentPositions.longitude[ObjSun], written.longitude[ObjSun], 1e-9);
  EXPECT_NEAR(currentPositions.speed[ObjSun], written.speed[ObjSun], 1e-12);
  EXPECT_NEAR(currentPositions.longitude[ObjMoon], 45.5, 1e-9);
  EXPECT_NEAR(currentPositions.latitude[ObjMoon], -0.5, 1e-9);
  EXPECT_NEAR(currentPositions.cusp[4], 100.0, 1e-9);
  // The Midheaven is the tenth house: (10 - 1) x 30 + 10 = 280.
  EXPECT_NEAR(currentPositions.longitude[ObjMidheaven], 280.0, 1e-9);
}

}  // namespace
