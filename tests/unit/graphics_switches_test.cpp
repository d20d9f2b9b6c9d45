// The -X and -YX switches: values, ranges, messages and prefix effects, and
// the graphics output that every accepted -X word turns on.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "graphics_fixture.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/switches.h"

namespace {

using Words = std::vector<std::string>;

// Feeds command lines to the switch parser and looks at the global settings afterwards. The base
// class saves those globals, so a test may change them freely, and a test that runs many lines
// calls TearDown and then SetUp between them to start each from the same state.
class GraphicsSwitchTest : public GraphicsTest {
 protected:
  // The base SetUp runs first, so that its snapshots are taken before this class sets values of
  // its own.
  void SetUp() override {
    GraphicsTest::SetUp();
    runState.parsingCommandLine = 0;
    runState.outputFile = stdout;
  }
  // Gives 1 for an accepted line and 0 for a refused one, and hands over what was written to
  // stderr when the caller asks for it. The words are copied into line_, which outlives the call,
  // so a setting that points at a word, such as the graphics path, can still be read until the
  // next Parse.
  int Parse(const Words& words, std::string* message = nullptr) {
    line_ = words;
    // The program name takes the first place, as in the argument list of main. It goes in before
    // any pointer is taken, because the insertion moves the strings and would leave earlier
    // pointers stale.
    line_.insert(line_.begin(), "kestavon");
    pointers_.clear();
    for (const std::string& word : line_) pointers_.push_back(word.c_str());
    // The list ends in a null pointer like argv, but the count passed on is the size of line_ and
    // leaves it out: for "-Xs 3" the count is 3, with four pointers.
    pointers_.push_back(nullptr);
    ::testing::internal::CaptureStderr();
    const int result = ParseCommandSwitches(static_cast<int>(line_.size()), pointers_.data());
    const std::string captured = ::testing::internal::GetCapturedStderr();
    if (message) *message = captured;
    return result;
  }

 private:
  Words line_;
  std::vector<const char*> pointers_;
};

// The value is the one the parser tested, after any conversion: -Xs 5 is reported as 500. This
// message and that of NotAllowed end in an empty line, that of TooFew in a single line break.
std::string OutOfRange(const char* name, int value) {
  return "Kestavon: Value " + std::to_string(value) + " passed to switch -" + name + " out of range.\n\n";
}
std::string TooFew(const char* name) { return std::string("Kestavon: Too few options to switch -") + name + "\n"; }
std::string NotAllowed(const char* name) {
  return std::string("Kestavon: The switch -") + name + " is not allowed now.\n\n";
}

// The check runs after Parse has returned and takes no argument: it reads the globals the line has
// changed.
struct SwitchCase {
  Words words;
  std::function<void()> check;  // the settings after an accepted line
};

// A reference to the global record, not a copy, so it shows the state after each reset and each
// parse. At namespace scope the lambdas of the table can use it without a capture.
const GraphicSettings& gs = graphicSettings;

// Several lines end in -v: chartListing turning 1 shows that the switch before it took its own
// arguments and no more. Ranges are tried at their edges, such as 180 and 2730 for -Xw, which also
// accepts 0.
TEST_F(GraphicsSwitchTest, AcceptedSwitchesStoreTheirValues) {
  // Some numbers are converted before they are stored. -Xs 3 becomes 300 while 400 stays as it is.
  // -X1 stores the object number plus one, so the Sun, object 1, gives 2; -X2 stores the same sum
  // negated, so 0 gives -1 and 89 gives -90.
  const SwitchCase cases[] = {
      {{"-X"}, [] { EXPECT_EQ(settings.graphicsOutput, 1); EXPECT_EQ(gs.bitmapOutput, 1); }},
      {{"-X", "_X"}, [] { EXPECT_EQ(settings.graphicsOutput, 0); }},
      {{"-X", ":X"}, [] { EXPECT_EQ(settings.graphicsOutput, 1); }},
      // An output kind stays on when toggled; "_" turns it off.
      {{"-Xb", "-Xb"}, [] { EXPECT_EQ(gs.bitmapOutput, 1); EXPECT_EQ(gs.bitmapMode, 'C'); }},
      {{"_Xb"}, [] { EXPECT_EQ(gs.bitmapOutput, 0); EXPECT_EQ(settings.graphicsOutput, 0); }},
      {{"-Xbb"}, [] { EXPECT_EQ(gs.bitmapMode, 'B'); }},
      {{"-XbV", "-Xbn"}, [] { EXPECT_EQ(gs.bitmapMode, 'N'); }},
      {{"-XbA", "_Xb", "-Xbq"}, [] { EXPECT_EQ(gs.bitmapMode, 'A'); EXPECT_EQ(gs.bitmapOutput, 1); }},
      {{"-Xp"}, [] { EXPECT_EQ(gs.postScriptOutput, 2); EXPECT_EQ(gs.bitmapOutput, 0); }},
      {{"-Xp0"}, [] { EXPECT_EQ(gs.postScriptOutput, 1); }},
      {{"_Xp"}, [] { EXPECT_EQ(gs.postScriptOutput, 2); }},
      {{"-Xp", "-XM"}, [] { EXPECT_EQ(gs.metafileOutput, 1); EXPECT_EQ(gs.postScriptOutput, 0); }},
      {{"-XM0"}, [] { EXPECT_EQ(gs.metafileOutput, 1); EXPECT_EQ(gs.systemFontUse, 0); }},
      {{"-XM", "-Xb"}, [] { EXPECT_EQ(gs.metafileOutput, 0); EXPECT_EQ(gs.bitmapOutput, 1); }},
      {{"-Xp", "-Xo", "c.eps"},
       [] { EXPECT_STREQ(graphicState.graphicsPath, "c.eps"); EXPECT_EQ(gs.bitmapOutput, 0); }},
      {{"_Xb", "-Xo", "w.bmp", "-v"},
       [] {
         EXPECT_STREQ(graphicState.graphicsPath, "w.bmp");
         // After _Xb no output kind is left, so naming a file turns the bitmap on again. In the
         // case before, -Xp is already chosen and -Xo leaves bitmapOutput at 0.
         EXPECT_EQ(gs.bitmapOutput, 1);
         EXPECT_EQ(settings.pass.chartListing, 1);
       }},
      {{"-Xm", "-Xr", "-Xt", "-Xi", "-Xu", "-Xl", "-Xj"},
       [] {
         // Each word flips its setting from the starting value, which is why some end at 0 and
         // others at 1. The next case gives -Xj twice and is back at 0.
         EXPECT_EQ(gs.colorOutput, 0);
         EXPECT_EQ(gs.reverseColors, 1);
         EXPECT_EQ(gs.showChartInfo, 0);
         EXPECT_EQ(gs.modifiedForm, 1);
         EXPECT_EQ(gs.showBorder, 0);
         EXPECT_EQ(gs.showLabels, 0);
         EXPECT_EQ(gs.skipClear, 1);
       }},
      {{"=Xm", "_Xr", "-Xj", "-Xj"}, [] { EXPECT_EQ(gs.colorOutput, 1); EXPECT_EQ(gs.reverseColors, 0); EXPECT_EQ(gs.skipClear, 0); }},
      {{"-Xw", "600"}, [] { EXPECT_EQ(gs.width, 600); EXPECT_EQ(gs.height, 600); }},
      {{"-Xw", "600", "0"}, [] { EXPECT_EQ(gs.width, 600); EXPECT_EQ(gs.height, 0); }},
      {{"-Xw", "0", "-v"}, [] { EXPECT_EQ(gs.width, 0); EXPECT_EQ(gs.height, 0); EXPECT_EQ(settings.pass.chartListing, 1); }},
      {{"-Xw", "180", "2730"}, [] { EXPECT_EQ(gs.width, 180); EXPECT_EQ(gs.height, 2730); }},
      {{"-Xs", "3"}, [] { EXPECT_EQ(gs.scalePercent, 300); }},
      {{"-Xs", "400"}, [] { EXPECT_EQ(gs.scalePercent, 400); }},
      {{"-XS", "1"}, [] { EXPECT_EQ(gs.textScalePercent, 100); EXPECT_EQ(gs.scalePercent, 200); }},
      {{"-X1", "Sun"}, [] { EXPECT_EQ(gs.rotationObject, 2); }},
      {{"-X2", "0"}, [] { EXPECT_EQ(gs.rotationObject, -1); }},
      {{"-X2", "89"}, [] { EXPECT_EQ(gs.rotationObject, -90); }},
      {{"-XW"},
       [] {
         EXPECT_EQ(graphicState.graphMode, GraphModeWorldMap);
         // The map counts as a chart of its own: chartGiven is set although the line holds no
         // chart data.
         EXPECT_EQ(runState.chartGiven, 1);
         EXPECT_EQ(gs.mapRotation, 0);
         EXPECT_EQ(gs.ellipticalMap, 0);
       }},
      {{"-XW0", "30"}, [] { EXPECT_EQ(gs.mapRotation, 30); EXPECT_EQ(gs.ellipticalMap, 1); }},
      {{"-XW", "0"}, [] { EXPECT_EQ(gs.mapRotation, 0); }},
      {{"-XG", "30", "-v"},
       [] {
         // The tilt is optional, and -v is not taken for one although a tilt may begin with a
         // minus sign: the next case stores -45.5.
         EXPECT_EQ(graphicState.graphMode, GraphModeGlobe);
         EXPECT_EQ(gs.mapRotation, 30);
         EXPECT_EQ(gs.globeTilt, 0.0);
         EXPECT_EQ(settings.pass.chartListing, 1);
       }},
      {{"-XG", "30", "-45.5"}, [] { EXPECT_EQ(gs.globeTilt, -45.5); }},
      {{"-XG", "-v"}, [] { EXPECT_EQ(settings.pass.chartListing, 1); EXPECT_EQ(gs.mapRotation, 0); }},
      {{"-XW", "20", "-XP"}, [] { EXPECT_EQ(gs.mapRotation, 0); EXPECT_EQ(graphicState.graphMode, GraphModePolar); }},
      {{"-XP0", "40"}, [] { EXPECT_EQ(gs.mapRotation, 40); EXPECT_EQ(gs.listMapRegions, 1); }},
      {{"-XF"}, [] { EXPECT_EQ(gs.constellationMap, 1); EXPECT_EQ(graphicState.graphMode, GraphModeWorldMap); }},
      {{"-XF", "_XF"}, [] { EXPECT_EQ(gs.constellationMap, 0); }},
      {{"-XG", "-XF"}, [] { EXPECT_EQ(graphicState.graphMode, GraphModeGlobe); }},
      {{"-YX", "1", "2", "-v"}, [] { EXPECT_EQ(settings.pass.chartListing, 1); EXPECT_EQ(settings.graphicsOutput, 0); }},
      {{"-YX7", "32000"}, [] { EXPECT_EQ(gs.influenceWidth, 32000); }},
      {{"-YXG", "2232"}, [] { EXPECT_EQ(gs.glyphChoice, 2232); }},
      {{"-YXf", "-3"}, [] { EXPECT_EQ(gs.systemFontUse, -3); }},
      {{"-YXg", "1"}, [] { EXPECT_EQ(gs.gridCells, 1); }},
      {{"-YXp", "-1"}, [] { EXPECT_EQ(gs.paperOrientation, -1); }},
      {{"-YXp0", "8.27", "11.69"}, [] { EXPECT_EQ(gs.paperWidth, 8.27); EXPECT_EQ(gs.paperHeight, 11.69); }},
  };
  for (const SwitchCase& c : cases) {
    // The framework has already run SetUp once, so the globals are put back before new snapshots
    // are taken; otherwise the settings of one line would become the starting state of the next.
    // The last SetUp of the loop is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    std::string message;
    EXPECT_EQ(Parse(c.words, &message), 1) << c.words[0];
    EXPECT_EQ(message, "") << c.words[0];
    c.check();
  }
}

struct RefusedCase {
  Words words;
  std::string message;
};

TEST_F(GraphicsSwitchTest, RefusedSwitchesReportAndStoreNothing) {
  // With two values the first bad one is reported, so -Xw -5 3000 names -5. A number below the
  // range of an int is reported as INT_MIN, and an unknown object name as -1.
  const RefusedCase cases[] = {
      {{"-Xw", "100"}, OutOfRange("Xw", 100)},
      {{"-Xw", "3000"}, OutOfRange("Xw", 3000)},
      {{"-Xw", "600", "179"}, OutOfRange("Xw", 179)},
      {{"-Xw", "-5", "3000"}, OutOfRange("Xw", -5)},
      {{"-Xw"}, TooFew("Xw")},
      {{"-Xs", "250"}, OutOfRange("Xs", 250)},
      {{"-Xs", "0"}, OutOfRange("Xs", 0)},
      {{"-Xs", "5"}, OutOfRange("Xs", 500)},
      {{"-Xs", "-99999999999"}, OutOfRange("Xs", INT_MIN)},
      {{"-Xs"}, TooFew("Xs")},
      {{"-XS", "150"}, OutOfRange("XS", 150)},
      {{"-XS"}, TooFew("XS")},
      {{"-X1", "90"}, OutOfRange("X1", 90)},
      {{"-X1", "Nowhere"}, OutOfRange("X1", -1)},
      {{"-X2", "-1"}, OutOfRange("X2", -1)},
      {{"-X1"}, TooFew("X1")},
      {{"-X2"}, TooFew("X2")},
      {{"-Xo"}, TooFew("Xo")},
      {{"-XW", "360"}, OutOfRange("XW", 360)},
      {{"-XG", "-10"}, OutOfRange("XG", -10)},
      {{"-XP", "400"}, OutOfRange("XP", 400)},
      {{"-YX", "1"}, TooFew("YX")},
      {{"-YX7", "0"}, OutOfRange("YX7", 0)},
      {{"-YX7"}, TooFew("YX7")},
      {{"-YXG", "2233"}, OutOfRange("YXG", 2233)},
      {{"-YXG"}, TooFew("YXG")},
      {{"-YXf"}, TooFew("YXf")},
      {{"-YXg", "90"}, OutOfRange("YXg", 90)},
      {{"-YXg", "0"}, OutOfRange("YXg", 0)},
      {{"-YXg"}, TooFew("YXg")},
      {{"-YXp"}, TooFew("YXp")},
      {{"-YXp0", "8"}, TooFew("YXp0")},
      {{"-Xq"}, "Kestavon: Unknown switch '-Xq'\n"},
      {{"-YXq", "1"}, "Kestavon: Unknown switch '-YXq'\n"},
  };
  for (const RefusedCase& c : cases) {
    TearDown();
    SetUp();
    // Taken after SetUp and before the parse, so that comparing the whole record shows a change to
    // any field, not just to the one the switch is meant for.
    const GraphicSettings before = graphicSettings;
    const int modeBefore = graphicState.graphMode;
    // A following switch word would be taken as a missing argument.
    Words words = c.words;
    // The expected message tells which cases lack an argument, so an entry of the table needs no
    // extra mark.
    const bool missing = c.message.find("Too few") != std::string::npos;
    if (!missing) words.push_back("-v");
    std::string message;
    EXPECT_EQ(Parse(words, &message), 0) << c.words[0];
    EXPECT_EQ(message, c.message) << c.words[0];
    EXPECT_EQ(std::memcmp(&before, &graphicSettings, sizeof before), 0) << c.words[0];
    EXPECT_EQ(graphicState.graphMode, modeBefore) << c.words[0];
    // Parsing stops at the refused word: the -v added after it is not carried out.
    EXPECT_EQ(settings.pass.chartListing, 0) << c.words[0];
    EXPECT_EQ(settings.graphicsOutput, 0) << c.words[0];
  }
}

// The word -v is read as a number, which gives 0, and 0 is outside the range of -Xs. It is used up
// as the argument, so chartListing stays 0, unlike after the optional numbers of -XG.
TEST_F(GraphicsSwitchTest, ARequiredNumberTakesTheNextWordWhateverItIs) {
  std::string message;
  EXPECT_EQ(Parse({"-Xs", "-v"}, &message), 0);
  EXPECT_EQ(message, OutOfRange("Xs", 0));
  EXPECT_EQ(settings.pass.chartListing, 0);
}

// The rotation is stored before the tilt is refused, so 30 stays in place although the line as a
// whole returns 0. The message shows the tilt as a whole number, 95 for 95.7.
TEST_F(GraphicsSwitchTest, GlobeKeepsItsRotationWhenOnlyTheTiltIsRefused) {
  std::string message;
  EXPECT_EQ(Parse({"-XG", "30", "95.7"}, &message), 0);
  EXPECT_EQ(message, OutOfRange("XG", 95));
  EXPECT_EQ(graphicSettings.mapRotation, 30);
  EXPECT_EQ(graphicSettings.globeTilt, 0.0);
}

TEST_F(GraphicsSwitchTest, OutputSwitchesAreRefusedWhileFilesAreForbidden) {
  for (const char* name : {"Xb", "Xbb", "Xp", "Xp0", "XM", "Xo"}) {
    // Exactly one of the two flags is set in each round, which shows that either alone is enough
    // for the refusal.
    for (const bool byBan : {true, false}) {
      TearDown();
      SetUp();
      settings.noFileOutput = byBan ? 1 : 0;
      runState.graphicsFilesForbidden = byBan ? 0 : 1;
      const GraphicSettings before = graphicSettings;
      std::string message;
      EXPECT_EQ(Parse({std::string("-") + name, "f.bmp", "-v"}, &message), 0) << name;
      // The message names the switch by its first two letters: Xbb is reported as -Xb and Xp0 as
      // -Xp.
      const std::string shown = std::string(name).substr(0, 2);
      EXPECT_EQ(message, NotAllowed(shown.c_str())) << name;
      EXPECT_EQ(std::memcmp(&before, &graphicSettings, sizeof before), 0) << name;
      // For -Xo this shows that the file name f.bmp was not kept.
      EXPECT_EQ(graphicState.graphicsPath, nullptr);
      EXPECT_EQ(settings.pass.chartListing, 0);
    }
  }
  // The look of the picture may still change.
  settings.noFileOutput = 1;
  // The last round left graphicsFilesForbidden at 1, so both flags are in force here, and the line
  // is still accepted because neither switch chooses an output kind or file.
  EXPECT_EQ(Parse({"-Xm", "-Xw", "200"}), 1);
  EXPECT_EQ(graphicSettings.colorOutput, 0);
  EXPECT_EQ(graphicSettings.width, 200);
}

}  // namespace
