// A chart given by positions alone (a positions file of -o0) has no moment
// and no place. Every chart that needs them, text or graphic, gives the one
// warning that names it and shows nothing else: a text chart leaves the run's
// status 0 and no position listing in its place; a graphic chart opens no
// file, so a file already there keeps its bytes, and the run fails. The
// charts that need only the positions still print and draw.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "graphics_file_fixture.h"

namespace {

struct TimelessCase {
  const char* switches;  // after "-i positions.kv"
  const char* warnings;  // standard error, in the order of the charts
};

class PositionsAloneTest : public GraphicsFileTest {
 protected:
  void SetUp() override {
    GraphicsFileTest::SetUp();
    Shell(std::string("SE_EPHE_PATH=ephe ") + KESTAVON_BINARY + " " + ChartArguments +
          " -o0 positions.kv -YQ 0 >/dev/null 2>&1");
    ASSERT_NE(ReadFile(folder_ / "positions.kv").find("@0204"), std::string::npos);
  }
  // Runs the program on the positions file; standard output, standard error
  // and the exit status.
  int RunOnPositions(const std::string& switches, std::string& out, std::string& err) {
    int status = -1;
    out = Shell(std::string("SE_EPHE_PATH=ephe ") + KESTAVON_BINARY + " -i positions.kv " + switches +
                    " -YQ 0 2>err.txt",
                &status);
    // A dated chart of the run (the other chart of -rd and -rb) is cast
    // without the asteroid files: the library's warning is not this test's.
    err.clear();
    for (const std::string& row : Rows(ReadFile(folder_ / "err.txt")))
      if (row.rfind("SwissEph file", 0) != 0) err += row + "\n";
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(PositionsAloneTest, TextChartsThatNeedAMomentOrPlaceOnlyWarn) {
  const TimelessCase cases[] = {
      {"-K", "No time or space for the calendar.\n"},
      {"-Ky", "No time or space for the year calendar.\n"},
      {"-E", "No time or space for the ephemeris.\n"},
      {"-EY 2", "No time or space for the ephemeris.\n"},
      {"-l", "No time or space for the sector listing.\n"},
      {"-l0", "No time or space for the sector listing.\n"},
      {"-d", "No time or space for the day search.\n"},
      {"-dm", "No time or space for the day search.\n"},
      {"-dY 2", "No time or space for the day search.\n"},
      {"-dp 1 2024", "No time or space for the day search.\n"},
      {"-t 1 2024", "No time or space for the transit search.\n"},
      {"-tY 2024 2", "No time or space for the transit search.\n"},
      {"-tr 1 2024", "No time or space for the transit search.\n"},
      {"-T 1 1 2024", "No time or space for the transit list.\n"},
      {"-Tp 1 1 2024", "No time or space for the transit list.\n"},
      {"-Z", "No time or space for the horizon listing.\n"},
      {"-Z0", "No time or space for the horizon listing.\n"},
      {"-Zd", "No time or space for the horizon events.\n"},
      {"-S", "No time or space for the space listing.\n"},
      {"-L", "No time or space for the angle-line listing.\n"},
      {"-rd positions.kv two.kv", "No time or space for the time span.\n"},
      {"-rd two.kv positions.kv -v", "No time or space for the time span.\n"},
      {"-rb positions.kv two.kv", "No time or space for the biorhythm.\n"},
      {"-rb two.kv positions.kv", "No time or space for the biorhythm.\n"},
      {"-K -E -l",
       "No time or space for the sector listing.\n"
       "No time or space for the calendar.\n"
       "No time or space for the ephemeris.\n"},
  };
  for (const TimelessCase& c : cases) {
    std::string out, err;
    EXPECT_EQ(RunOnPositions(c.switches, out, err), 0) << c.switches;
    EXPECT_EQ(out, "") << c.switches;
    EXPECT_EQ(err, c.warnings) << c.switches;
  }
}

// A chart that needs only the positions prints beside one that is passed
// over: the first chart printed starts the output, with no blank lines.
TEST_F(PositionsAloneTest, TextChartsOfThePositionsStillPrint) {
  for (const char* switches : {"-v", "-v -I", "-w", "-g", "-a", "-m", "-j", "-7", "-D", "-P"}) {
    for (const std::string& extra : {std::string(), std::string(" -E")}) {
      std::string out, err;
      const std::string line = switches + extra;
      EXPECT_EQ(RunOnPositions(line, out, err), 0) << line;
      EXPECT_FALSE(out.empty()) << line;
      EXPECT_NE(out[0], '\n') << line;
      EXPECT_EQ(err, extra.empty() ? "" : "No time or space for the ephemeris.\n") << line;
    }
  }
}

TEST_F(PositionsAloneTest, GraphicChartsThatNeedAMomentOrPlaceOpenNoFile) {
  const TimelessCase cases[] = {
      {"-Z", "No time or space for the horizon chart.\n"},
      {"-Z0", "No time or space for the horizon chart.\n"},
      {"-S", "No time or space for the space chart.\n"},
      {"-l", "No time or space for the sector chart.\n"},
      {"-7", "No time or space for the ray graph.\n"},
      {"-L", "No time or space for the angle-line map.\n"},
      {"-K", "No time or space for the calendar chart.\n"},
      {"-Ky", "No time or space for the calendar chart.\n"},
      {"-E", "No time or space for the ephemeris graph.\n"},
      {"-XG -Xi", "No time or space for the globe.\n"},
      {"-rb positions.kv two.kv", "No time or space for the biorhythm chart.\n"},
      {"-rb two.kv positions.kv", "No time or space for the biorhythm chart.\n"},
  };
  const char* const kept = "a file of the user's\n";
  for (const TimelessCase& c : cases) {
    for (const char* format : {"-Xb", "-Xp", "-XM"}) {
      const std::string line = std::string("-X ") + c.switches + " " + format;
      std::ofstream(folder_ / "kept.out") << kept;
      std::string out, err;
      EXPECT_EQ(RunOnPositions(line + " -Xo kept.out", out, err), 1) << line;
      EXPECT_EQ(err, c.warnings) << line;
      EXPECT_EQ(ReadFile(folder_ / "kept.out"), kept) << line;
      EXPECT_EQ(RunOnPositions(line + " -Xo new.out", out, err), 1) << line;
      EXPECT_FALSE(fs::exists(folder_ / "new.out")) << line;
    }
  }
}

TEST_F(PositionsAloneTest, GraphicChartsOfThePositionsStillDraw) {
  for (const char* switches : {"", "-w", "-g", "-j", "-XW", "-XW -Xi", "-XF -Xi", "-XG", "-XG -XF -Xi",
                               "-XP", "-XP -Xi"}) {
    const std::string line = std::string("-X ") + switches + " -XbB -Xo c.bmp";
    std::string out, err;
    EXPECT_EQ(RunOnPositions(line, out, err), 0) << line;
    EXPECT_EQ(err.find("No time or space"), std::string::npos) << line;
    EXPECT_EQ(ReadFile(folder_ / "c.bmp").substr(0, 2), "BM") << line;
    fs::remove(folder_ / "c.bmp");
  }
}

}  // namespace
