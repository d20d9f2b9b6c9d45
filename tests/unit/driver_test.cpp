// The graphics driver: page sizes of every chart kind, the bands of a BMP
// file when memory is short (through the allocation limit), the failures of
// the allocation, the colours of a run and the settings a run gives back.
#include "graphics/driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "graphics_fixture.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in a temporary folder, with path_ naming the one output file. A test sets the
// shared globals (settings, graphicSettings, graphicState, graphicsAllocationLimit) and calls Run,
// which draws the chart, hands back the file's bytes and leaves the notices in messages_. It then
// compares those two and the state that the run left in the globals. Settings must be in place
// before Run, since the driver reads them during the call.
class DriverTest : public GraphicsTest {
 protected:
  // The base class is set up first and torn down last, so this fixture's folder exists only inside
  // the base's lifetime.
  void SetUp() override {
    GraphicsTest::SetUp();
    // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/kestavon-driver-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    path_ = (folder_ / "chart.out").string();
    SetUpSampleChart();
    settings.graphicsOutput = 1;
  }
  // Tests that loop over cases also call this directly, followed by SetUp, to begin a case afresh.
  void TearDown() override {
    fs::remove_all(folder_);
    GraphicsTest::TearDown();
  }
  // Runs the driver into the test's file; returns the file and leaves the
  // messages in messages_.
  std::string Run(char layout, bool* result = nullptr) {
    graphicSettings.bitmapMode = layout;
    // The driver gets a bare pointer into path_, so path_ must not change while graphicsPath is in
    // use.
    graphicState.graphicsPath = path_.c_str();
    ::testing::internal::CaptureStderr();
    // The run sits between the start and the end of the capture, so messages_ holds the notices of
    // this run alone.
    const bool succeeded = RunGraphicsOutput();
    messages_ = ::testing::internal::GetCapturedStderr();
    if (result) *result = succeeded;
    // A file that does not exist gives an empty string, the same as an empty file; tests that need
    // the difference ask fs::exists.
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Width and height of an ASCII picture.
  static std::pair<size_t, size_t> SizeOf(const std::string& picture) {
    // The first line break stands at the index equal to the row width: "##\n##\n" gives 2 by 2. An
    // empty picture gives npos as its width and 0 as its height.
    const size_t width = picture.find('\n');
    size_t height = 0;
    for (const char c : picture) height += c == '\n';
    return {width, height};
  }

  fs::path folder_;
  std::string path_;
  std::string messages_;
};

// One chart kind and its expected picture size in characters. The lambdas turn into plain function
// pointers, so they capture nothing and work on the globals.
struct PageCase {
  const char* what;
  void (*prepare)();
  size_t width;
  size_t height;
};

// The column beside the wheel adds 160 to the width: 480 becomes 640 and 600 becomes 760, while a
// page of 2730 stays 2730. A height of 0 gives 480. The grid sizes fit 28 pixels a cell and one
// closing line: 21 x 28 + 1 = 589, and the comparison grid, one cell more, has 617. At 89 cells
// and scale 400 the grid is held to 2730.
TEST_F(DriverTest, PageSizesOfTheChartKinds) {
  const PageCase cases[] = {
      {"wheel with its column", [] {}, 640, 480},
      {"wheel with the information line (-v0)", [] { settings.pass.relativeVelocities = 1; }, 480, 480},
      {"wheel without chart information (-Xt)", [] { graphicSettings.showChartInfo = 0; }, 480, 480},
      {"house wheel (-w)", [] { settings.pass.chartWheel = 1; }, 640, 480},
      {"-Xw 600 400", [] { graphicSettings.width = 600; graphicSettings.height = 400; }, 760, 400},
      {"-Xw 600 0", [] { graphicSettings.width = 600; graphicSettings.height = 0; }, 760, 480},
      {"-Xw 2730", [] { graphicSettings.width = graphicSettings.height = 2730; }, 2730, 2730},
      {"grid of 21 cells", [] { settings.pass.chartGrid = 1; }, 589, 589},
      {"comparison grid", [] { settings.pass.chartGrid = 1; settings.relationMode = RelationComparison; }, 617, 617},
      {"grid of 89 cells at -Xs 400",
       [] { settings.pass.chartGrid = 1; graphicSettings.gridCells = 89; graphicSettings.scalePercent = 400; },
       2730, 2730},
      {"world map at -Xs 300", [] { graphicState.graphMode = GraphModeWorldMap; graphicSettings.scalePercent = 300; },
       1080, 540},
      {"sector chart", [] { settings.pass.chartSectors = 1; }, 640, 480},
      {"calendar", [] { settings.pass.chartCalendar = 1; }, 480, 480},
  };
  for (const PageCase& c : cases) {
    // The framework calls SetUp once before the loop and TearDown once after it, so this order
    // keeps the calls paired while no case inherits the settings of the one before.
    TearDown();
    SetUp();
    c.prepare();
    // Copied after prepare, so it holds what the switches set. For "-Xw 600 0" the height must
    // come back as 0, although the picture was 480 high.
    const GraphicSettings before = graphicSettings;
    const auto [width, height] = SizeOf(Run('A'));
    EXPECT_EQ(width, c.width) << c.what;
    EXPECT_EQ(height, c.height) << c.what;
    // The run gives the page settings back as the switches left them.
    EXPECT_EQ(graphicSettings.width, before.width) << c.what;
    EXPECT_EQ(graphicSettings.height, before.height) << c.what;
    EXPECT_EQ(graphicSettings.scalePercent, before.scalePercent) << c.what;
  }
}

// The first run stores the grid in graphicState.graphMode, which is not part of the pass settings.
TEST_F(DriverTest, TheChartKindChosenStaysForLaterPasses) {
  settings.pass.chartGrid = 1;
  Run('A');
  EXPECT_EQ(graphicState.graphMode, GraphModeGrid);
  // This clears chartGrid, so the 589 columns below can only come from the graph mode kept by the
  // first run.
  settings.pass = PassSettings{};
  EXPECT_EQ(SizeOf(Run('A')).first, 589u);
}

// The run itself turns gridConfigurations from 0 to 1 for this pairing, and the change is still
// there after the run.
TEST_F(DriverTest, ComparisonMidpointGridShowsMidpoints) {
  settings.pass.chartMidpoints = 1;
  settings.pass.gridConfigurations = 0;
  settings.relationMode = RelationComparison;
  Run('A');
  EXPECT_EQ(settings.pass.gridConfigurations, 1);
}

TEST_F(DriverTest, NoticesOfAWholeBitmap) {
  Run('B');
  EXPECT_EQ(messages_, "Creating graphics chart in memory.\nWriting chart bitmap to file.\n");
}

// Band sizes: the whole 640 by 480 colour bitmap takes 320 x 480 bytes; a
// limit just below halves the band, one below a quarter of it quarters it.
TEST_F(DriverTest, BandsMakeTheSameFileAsTheWholeBitmap) {
  // A height of 481 divides by neither 2 nor 4, so the last band is shorter than the others. Both
  // settings of skipClear must give the same bytes in bands as in one piece.
  for (const bool skipClear : {false, true}) {
    for (const int height : {480, 481}) {
      TearDown();
      SetUp();
      graphicSettings.skipClear = skipClear;
      graphicSettings.height = height;
      const std::string whole = Run('B');
      // A row of 640 pixels at two pixels a byte takes 320 bytes; the 118 are the BMP headers of
      // 14 and 40 bytes and 16 palette entries of 4 bytes.
      ASSERT_EQ(whole.size(), static_cast<size_t>(height) * 320 + 118);
      for (const int bands : {2, 4}) {
        // Rounded up, as the driver halves: 481 rows give 241 for two bands and 121 for four. The
        // limit then admits exactly that band and refuses the larger ones tried before it.
        const size_t rows = (height + bands - 1) / bands;
        graphicsAllocationLimit = 320 * rows;
        const std::string banded = Run('B');
        // Compared inside EXPECT_TRUE so that a failure does not print some 150,000 bytes of
        // binary data.
        EXPECT_TRUE(banded == whole) << bands << " bands, height " << height << ", -Xj " << skipClear;
        std::string expected;
        // One notice for each halving: four bands take the steps 4 and 2, so two notices; two
        // bands take one.
        for (int halving = bands; halving > 1; halving /= 2)
          expected += "The bitmap must be generated in multiple stages.\n";
        // Parts are numbered downwards, 4, 3, 2, 1, and each has its own drawing notice before its
        // writing notice.
        for (int part = bands; part >= 1; part--)
          expected += "Creating graphics chart in memory.\nWriting part " + std::to_string(part) +
                      " of chart bitmap to file.\n";
        EXPECT_EQ(messages_, expected) << bands << " bands, height " << height;
        // The next round begins with a bitmap in one piece, which needs the limit lifted again.
        graphicsAllocationLimit = SIZE_MAX;
      }
    }
  }
}

// The limit is one row short of the 480 that the bitmap needs. For these layouts the run ends at
// the first refusal, so there is one notice and no second try with a smaller band.
TEST_F(DriverTest, OnlyBmpFilesAreWrittenInBands) {
  for (const char layout : {'N', 'C', 'V', 'A'}) {
    graphicsAllocationLimit = 320 * 479;
    // Starts as the opposite of the expected value, so a result that is never set would show.
    bool result = true;
    const std::string file = Run(layout, &result);
    EXPECT_FALSE(result) << layout;
    // The file opened for the run is given up again.
    EXPECT_EQ(file, "") << layout;
    EXPECT_FALSE(fs::exists(path_)) << layout;
    EXPECT_TRUE(fs::is_empty(folder_)) << layout;
    EXPECT_EQ(messages_, "The bitmap must be generated in multiple stages.\n") << layout;
    // A failed run must leave neither a buffer nor an open file in the shared state, as the next
    // run starts from it.
    EXPECT_EQ(graphicState.buffer, nullptr);
    EXPECT_EQ(graphicState.graphicsFile, nullptr);
  }
}

TEST_F(DriverTest, ABandOfOneRowThatCannotBeHadEndsTheRun) {
  // One byte less than a single row of 320 bytes, so even the smallest band is refused.
  graphicsAllocationLimit = 319;
  bool result = true;
  EXPECT_EQ(Run('B', &result), "");
  EXPECT_FALSE(result);
  // 480, 240, 120, 60, 30, 15, 8, 4, 2 and 1 rows were tried.
  std::string expected;
  for (int i = 0; i < 10; i++) expected += "The bitmap must be generated in multiple stages.\n";
  EXPECT_EQ(messages_, expected);
  // The band height is back at 0, so nothing of the one-row band carries over into the next run.
  EXPECT_EQ(graphicState.bandRows, 0);
  // The next run, with memory enough, writes the whole file.
  graphicsAllocationLimit = SIZE_MAX;
  // 480 x 320 + 118 = 153,718 bytes, the size of a file written in one piece.
  EXPECT_EQ(Run('B', &result).size(), 153718u);
  EXPECT_TRUE(result);
}

// Output that is switched off counts as success here: the run returns true, with no file and no
// notice.
TEST_F(DriverTest, ForbiddenFileOutputWritesNothing) {
  settings.noFileOutput = 1;
  bool result = false;
  Run('B', &result);
  EXPECT_TRUE(result);
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_EQ(messages_, "");
}

// At most one of postScript and metafile is nonzero in a case. The start is read as a C string, so
// it must not contain a zero byte.
struct VectorRunCase {
  const char* what;
  int postScript;
  int metafile;
  const char* start;  // the file's first bytes
  const char* notices;
};

TEST_F(DriverTest, PostScriptAndMetafileRunsWriteTheirFiles) {
  const VectorRunCase cases[] = {
      {"encapsulated PostScript", PsOutputEncapsulated, 0, "%!PS-Adobe-2.0 EPSF-2.0\n",
       "Creating PostScript chart file.\n"},
      {"PostScript page", PsOutputPage, 0, "%!PS-Adobe-2.0\n", "Creating PostScript chart file.\n"},
      {"metafile", 0, 1, "\xd7\xcd\xc6\x9a", "Creating graphics chart in memory.\nWriting metafile to disk.\n"},
  };
  for (const VectorRunCase& c : cases) {
    // Run still sets bitmapMode, but with bitmapOutput at 0 the other two settings choose the form
    // of the file.
    graphicSettings.bitmapOutput = 0;
    graphicSettings.postScriptOutput = c.postScript;
    graphicSettings.metafileOutput = c.metafile;
    bool result = false;
    const std::string file = Run('C', &result);
    EXPECT_TRUE(result) << c.what;
    EXPECT_EQ(file.substr(0, std::string(c.start).size()), c.start) << c.what;
    EXPECT_EQ(messages_, c.notices) << c.what;
    // Unlike the page settings checked below, deviceScale keeps the value that the run gave it.
    EXPECT_EQ(graphicState.deviceScale, c.metafile ? 12 : 11) << c.what;
    EXPECT_EQ(graphicState.buffer, nullptr) << c.what;
    EXPECT_EQ(graphicState.graphicsFile, nullptr) << c.what;
    // The page settings are given back: a second pass makes the same file.
    EXPECT_EQ(graphicSettings.width, 480) << c.what;
    EXPECT_EQ(graphicSettings.height, 480) << c.what;
    EXPECT_EQ(graphicSettings.scalePercent, 200) << c.what;
    EXPECT_EQ(graphicSettings.paperOrientation, 0) << c.what;
    EXPECT_TRUE(Run('C') == file) << c.what;
  }
}

// 250,000 bytes, less 31,250 at each failed try; the default wheel's
// metafile takes some 30,000 bytes with fonts and 60,000 without.
TEST_F(DriverTest, MetafileBufferBacksOffWhileMemoryIsShort) {
  graphicSettings.bitmapOutput = 0;
  graphicSettings.metafileOutput = 1;
  // Made without a limit, this file is the reference for the runs below.
  const std::string whole = Run('C');
  const std::string warning = "Attempting to get maximum memory for metafile.\n";
  const std::string drawn = "Creating graphics chart in memory.\nWriting metafile to disk.\n";
  // The later steps rely on the file fitting into the last and smallest buffer, so the test stops
  // here if it does not.
  ASSERT_LT(whole.size(), 31250u);

  // One byte below the first request: 250,000 is refused and 218,750 is granted, which makes one
  // warning.
  graphicsAllocationLimit = 249999;
  bool result = false;
  EXPECT_TRUE(Run('C', &result) == whole);
  EXPECT_TRUE(result);
  EXPECT_EQ(messages_, warning + drawn);

  // 250,000 less 7 x 31,250 is 31,250, so seven requests fail and the eighth fits exactly.
  graphicsAllocationLimit = 31250;
  EXPECT_TRUE(Run('C', &result) == whole);
  EXPECT_TRUE(result);
  std::string seven;
  for (int i = 0; i < 7; i++) seven += warning;
  EXPECT_EQ(messages_, seven + drawn);

  // Without fonts the file outgrows the last buffer: the error, and the file
  // of the earlier run stays as it was, with no notice of a write.
  graphicSettings.systemFontUse = 0;
  // Run reads whatever is on disk, so equality here means that the failed run left the earlier
  // file untouched.
  EXPECT_TRUE(Run('C', &result) == whole);
  EXPECT_FALSE(result);
  EXPECT_EQ(messages_, seven + "Creating graphics chart in memory.\nKestavon: Metafile would be more than 31250 bytes.\n");
  EXPECT_EQ(graphicState.buffer, nullptr);

  // Now the eighth request fails as well. That adds an eighth warning, and the run ends before the
  // drawing notice.
  graphicsAllocationLimit = 31249;
  EXPECT_TRUE(Run('C', &result) == whole);
  EXPECT_FALSE(result);
  EXPECT_EQ(messages_, seven + warning);
  // The single entry is the chart file itself; the failed runs leave no other file in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  EXPECT_EQ(graphicState.graphicsFile, nullptr);
  EXPECT_EQ(graphicSettings.width, 480);
}

// A file that cannot be written whole (a full disk) is an error, not a
// finished chart.
TEST_F(DriverTest, AFileThatCannotBeWrittenIsAnError) {
  // Kind 0 is the bitmap, 1 is PostScript and 2 is the metafile, with exactly one output switched
  // on in each round.
  for (const int kind : {0, 1, 2}) {
    graphicSettings.bitmapOutput = kind == 0;
    graphicSettings.postScriptOutput = kind == 1 ? PsOutputEncapsulated : 0;
    graphicSettings.metafileOutput = kind == 2;
    // This Linux device can be opened, but writing to it fails for lack of space.
    // RunGraphicsOutput is called directly because Run would put path_ back.
    graphicState.graphicsPath = "/dev/full";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(RunGraphicsOutput()) << kind;
    const std::string messages = ::testing::internal::GetCapturedStderr();
    // Searched for and not compared whole, since other notices may stand before the error.
    EXPECT_NE(messages.find("Kestavon: Couldn't write output file.\n"), std::string::npos) << kind;
    EXPECT_EQ(graphicState.graphicsFile, nullptr);
  }
}

TEST_F(DriverTest, ColoursOfTheRun) {
  InitGraphicsColors();
  EXPECT_EQ(graphicState.foregroundColor, 15);
  EXPECT_EQ(graphicState.backgroundColor, 0);
  EXPECT_EQ(graphicState.highlightColor, 7);
  EXPECT_EQ(graphicState.dimColor, 8);
  // With colour on, the drawing tables take their entries from the general colour tables.
  EXPECT_EQ(GraphAspectColorTable[AspOpposite], AspectColorTable[AspOpposite]);
  EXPECT_EQ(GraphObjectColorTable[ObjMars], ResolvedObjectColorTable[ObjMars]);

  // Reversal swaps both pairs: 15 with 0, and 7 with 8.
  graphicSettings.reverseColors = 1;
  InitGraphicsColors();
  EXPECT_EQ(graphicState.foregroundColor, 0);
  EXPECT_EQ(graphicState.backgroundColor, 15);
  EXPECT_EQ(graphicState.highlightColor, 8);
  EXPECT_EQ(graphicState.dimColor, 7);

  // Reversal is still on, so the ink is 0. Without colour the highlight, the dim colour and the
  // table entries checked below become 0 too.
  graphicSettings.colorOutput = 0;
  InitGraphicsColors();
  EXPECT_EQ(graphicState.highlightColor, 0);
  EXPECT_EQ(graphicState.dimColor, 0);
  for (const int color : GraphObjectColorTable) EXPECT_EQ(color, 0);
  for (const int color : GraphRainbowColorTable) EXPECT_EQ(color, 0);
  for (const int color : GraphRayColorTable) EXPECT_EQ(color, 0);
}

// Monochrome pictures hold only the page and the ink; the border is the
// highlight colour on every edge pixel.
TEST_F(DriverTest, MonochromeAndReversedPictures) {
  graphicSettings.colorOutput = 0;
  const std::string mono = Run('A');
  EXPECT_EQ(mono.find_first_not_of("#-\n"), std::string::npos);
  // Colour returns with reversal on: highlight 8 appears as the character '8' and background 15 as
  // 'f', one hexadecimal digit a pixel.
  graphicSettings.colorOutput = 1;
  graphicSettings.reverseColors = 1;
  std::istringstream rows(Run('A'));
  std::vector<std::string> picture;
  for (std::string row; std::getline(rows, row);) picture.push_back(row);
  // The rows are indexed up to 479 below, so a wrong count has to end the test here.
  ASSERT_EQ(picture.size(), 480u);
  for (size_t y = 0; y < picture.size(); y++) {
    EXPECT_EQ(picture[y][0], '8');
    EXPECT_EQ(picture[y][639], '8');
  }
  EXPECT_EQ(picture[0].find_first_not_of('8'), std::string::npos);
  EXPECT_EQ(picture[479].find_first_not_of('8'), std::string::npos);
  EXPECT_EQ(picture[5][5], 'f');  // the page is white
}

}  // namespace
