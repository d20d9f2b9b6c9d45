// The help lists, the credits box and the order of the screens, against the
// titles, line counts, switch order and quoted lines the lists are made to.
#include "reports/help_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables.h"
#include "reports/info_screens.h"
#include "report_fixture.h"

namespace {

using TextLines = std::vector<std::string>;

// Runs a help screen, takes its output apart into lines and offers two ways to look at them: by
// the switch that begins a line, and by a run of lines that must stand together.
class HelpScreenTest : public ReportTest {
 protected:
  // The printed lines of a screen.
  template <typename Screen>
  TextLines PrintedLines(Screen screen) {
    // Output() hands back the text printed since it was last called, so a test that has printed
    // something else must read that first or it would be counted with this screen.
    screen();
    return ReportTest::Lines(Output());
  }

  // The switch each switch line begins with ("-os" of " -os <file>, ..."),
  // in the order of the lines.
  static TextLines SwitchesOfLines(const TextLines& lines) {
    TextLines switches;
    for (const std::string& line : lines) {
      // Titles, headers, empty lines and continuations are passed over. A continuation begins with
      // five blanks, so its second character is a blank and not a dash.
      if (line.rfind(" -", 0) != 0) continue;
      // The search starts at 1 to step over the leading blank, and the name ends before the next
      // blank or colon. In " -He: Display" the colon is at 4, so three characters from 1 give
      // "-He".
      std::string name = line.substr(1, line.find_first_of(" :", 1) - 1);
      // A name followed by a comma and a blank was cut at the blank and still carries the comma.
      if (name.ends_with(',')) name.pop_back();
      switches.push_back(name);
    }
    return switches;
  }

  // True when the lines hold these lines one after another.
  static bool HoldsInOrder(const TextLines& lines, const TextLines& run) {
    // The sum is compared instead of the difference of the two sizes, which are unsigned: a run of
    // three lines in a list of two would make the difference wrap round to a huge number, while 0
    // + 3 <= 2 just ends the loop.
    for (size_t i = 0; i + run.size() <= lines.size(); i++)
      if (TextLines(lines.begin() + i, lines.begin() + i + run.size()) == run) return true;
    return false;
  }
};

// The whole sequence is compared, so a switch line that is added, moved or dropped has to be
// changed here at the same place. A name that begins two lines is listed twice, as -g0 is.
const TextLines MainSwitchOrder = {
    "-H", "-Hc", "-HC", "-HO", "-HA", "-HF", "-HS", "-H7", "-HI", "-He", "-Q", "-Q0", "-M", "-M0",
    "-Y",
    "-v", "-v0", "-v7", "-w", "-w0", "-g", "-g0", "-g0", "-ga", "-gp", "-a", "-a0", "-a[0]a",
    "-a[0]p", "-m", "-m0", "-ma", "-Z", "-Z0", "-Zd", "-S", "-l", "-l0", "-j", "-j0", "-7", "-L",
    "-L0", "-K", "-Ky", "-d", "-dm", "-dy", "-dY", "-dp", "-dpy", "-dpY", "-dp[y]n", "-D", "-E",
    "-Ey", "-EY", "-e", "-t", "-tp", "-tr", "-t[p]y", "-t[p]Y", "-t[py]n", "-T", "-Tp", "-T[p]n",
    "-P", "-P0", "-P[z,n,f]", "-I",
    "-n", "-n[d,m,y]", "-z", "-z0", "-zl", "-zv", "-zj", "-zt", "-zd", "-zm", "-zy", "-zi", "-q",
    "-qd", "-qm", "-qy", "-qa", "-qb", "-qj", "-i", "-i[2,3,4]", "-o", "-o0", "-os",
    "-R", "-R0", "-R1", "-R[C,u,U]", "-RT[0,1,C,u,U]", "-RA", "-C", "-u", "-U", "-U[z,l,n,b]",
    "-A", "-Ao", "-Am", "-Ad", "-Aa",
    "-b", "-b0", "-bp", "-bm", "-c", "-s", "-sr", "-s[z,h,d]", "-h", "-p", "-p0", "-p[0]n", "-pd",
    "-x", "-1", "-2", "-3", "-f", "-G", "-J", "-9", "-F", "-+", "--", "-+[m,y]",
    "-r", "-rc", "-rm", "-r[c,m]0", "-rd", "-rb", "-r0", "-rp[0]", "-rt", "-r[3,4]", "-y",
    "-y[b,d,p,t]",
    "-k", "-k0",
};

// These 23 names stand for the 24 lines of the graphics part: the entry of -Xb runs on to a second
// line.
const TextLines GraphicsSwitchOrder = {
    "-X", "-Xb[n,c,v,a,b]", "-Xp", "-Xp0", "-XM[0]", "-Xo", "-Xm", "-Xr", "-Xw", "-Xs", "-XS",
    "-Xi", "-Xt", "-Xu", "-Xl", "-Xj", "-X1", "-X2", "-XW", "-XW0", "-XG", "-XP", "-XF",
};

// Sixty names for the 65 lines below the title, which leaves five lines that begin no switch. The
// entries of -YE, -Yj0 and -YXG quoted further down account for four of them.
const TextLines ObscureSwitchOrder = {
    "-Y", "-YT", "-YV", "-Yn", "-Yd", "-Yt", "-Yv", "-Yr", "-YC", "-Y8", "-YQ", "-Yo", "-Yc",
    "-Yp", "-Yz", "-Yl", "-YP", "-Yb", "-Ye", "-YE", "-YR", "-YRT", "-YR0", "-YRZ", "-YAo",
    "-YAm", "-YAd", "-YAa", "-Yj", "-YjC", "-YjA", "-YjT", "-Yj0", "-Yj7", "-YJ", "-YJ0", "-YJ7",
    "-YJ70", "-Y7O", "-Y7C", "-YI", "-YIa", "-YIv", "-YIC", "-YIA", "-YIA0", "-YkO", "-YkC",
    "-YkA", "-Yk7", "-Yk0", "-Yk", "-YXG", "-YXg", "-YX7", "-YXf", "-YXp", "-YXp0", "-0[o,i,q,X]",
    "-;",
};

TEST_F(HelpScreenTest, SwitchHelpHasItsTitleHeadersLinesAndOrder) {
  const TextLines lines = PrintedLines(PrintSwitchHelp);
  // Stops the test here on an empty screen, since lines[0] is read next.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Kestavon (version 6.10) command switches:");
  // 161 lines, six of them headers that begin with a line break, then the
  // 24 lines of the graphics switches.
  EXPECT_EQ(lines.size(), 1u + 161 + 6 + 24);
  // A header is found by the empty line that its leading line break makes, and is the line after
  // it. The checked at() throws if the list should end in an empty line, instead of reading past
  // the end.
  TextLines headers;
  for (size_t i = 1; i < lines.size(); i++) {
    if (lines[i].empty()) headers.push_back(lines.at(i + 1));
  }
  EXPECT_EQ(headers, (TextLines{"Switches which determine the type of chart to display:",
                            "Switches which affect how the chart parameters are obtained:",
                            "Switches which affect what information is used in a chart:",
                            "Switches which affect how a chart is computed:",
                            "Switches for relationship and comparison charts:",
                            "Switches to access graphics options:"}));
  // The screen prints the graphics switches straight after its own, so the expected order is the
  // two lists joined.
  TextLines order = MainSwitchOrder;
  order.insert(order.end(), GraphicsSwitchOrder.begin(), GraphicsSwitchOrder.end());
  EXPECT_EQ(SwitchesOfLines(lines), order);
  EXPECT_EQ(lines.back(), " -XF: Draw the constellations of the sky instead of the world.");
}

TEST_F(HelpScreenTest, RareSwitchHelpHasItsTitleLinesAndOrder) {
  const TextLines lines = PrintedLines(PrintObscureSwitchHelp);
  // The count is fatal, so the title is read only from a list of the right length. The same holds
  // for the key list below.
  ASSERT_EQ(lines.size(), 1u + 65);
  EXPECT_EQ(lines[0], "Kestavon (version 6.10) obscure command switches:");
  EXPECT_EQ(SwitchesOfLines(lines), ObscureSwitchOrder);
}

TEST_F(HelpScreenTest, KeyListHasItsTitleAndThirtyTwoEntries) {
  const TextLines lines = PrintedLines(PrintGraphicsKeyHelp);
  ASSERT_EQ(lines.size(), 1u + 42);
  EXPECT_EQ(lines[0], "Kestavon graphics screen key press options (version 6.10):");
  // An entry may take more than one line: 32 entries in 42 lines leave ten continuations, each of
  // which must begin with five blanks.
  int entries = 0;
  for (size_t i = 1; i < lines.size(); i++) {
    if (lines[i].rfind(" Press '", 0) == 0)
      entries++;
    else
      EXPECT_EQ(lines[i].rfind("     ", 0), 0u) << lines[i];  // a continuation
  }
  EXPECT_EQ(entries, 32);
  EXPECT_EQ(lines[1], " Press 'H' or '?' to display this list of key options.");
  EXPECT_EQ(lines[2], " Press 'p' to toggle pause status on or off.");
  EXPECT_EQ(lines.back(), " Press 'q' to terminate graphics and the program.");
  // One entry over three lines, which checks that its continuations follow it directly and in this
  // order.
  EXPECT_TRUE(HoldsInOrder(lines, {" Press '!'-'(' to begin updating current chart by adding times.",
                                   "       !: seconds, @: minutes, #: hours, $: days, %: months,",
                                   "       ^: years, &: years*10, *: years*100, (: years*1000."}));
}

TEST_F(HelpScreenTest, QuotedLinesPrintAsGiven) {
  // The lines of both switch lists are put together, so a quotation need not say which list it
  // comes from.
  TextLines lines = PrintedLines(PrintSwitchHelp);
  const TextLines rare = PrintedLines(PrintObscureSwitchHelp);
  lines.insert(lines.end(), rare.begin(), rare.end());
  // Each item is one entry or its opening lines. An entry of several lines also fixes where the
  // text breaks and how far it is indented.
  const std::vector<TextLines> quoted = {
      {" -He: Display all tables together (-Hc-H-Y-HX-HC-HO-HA-HF-HS-H7-HI)."},
      {" -e: Print all charts together (-v-w-g0-a-m-Z-S-l-j0-7-L0-K-d-D-E)."},
      {" -os <file>, > <file>: Redirect output of text charts to file."},
      {" -c <value>: Select a different default system of houses.",
       "     (0 = Placidus, 1 = Koch, 2 = Equal, 3 = Campanus, 4 = Meridian,",
       "     5 = Regiomontanus, 6 = Porphyry, 7 = Morinus, 8 = Topocentric,",
       "     9 = Alcabitius, 10 = Krusinski, 11 = Equal MC, 12 = Quorin S-Ratio,",
       "     13 = Quorin S-Delta, 14 = Whole, 15 = Vedic, 16 = None.)"},
      {" -qa <month> <date> <year> <time> <zone> <long> <lat>:",
       "     Compute chart automatically given specified data."},
      {" -v: Display list of object positions (chosen by default)."},
      {" -I [<columns>]: Print interpretation of selected charts."},
      {" -Xb[n,c,v,a,b]: Set bitmap file output mode to X11 normal,",
       "     compacted, very compact, Ascii (bmtoa), or Windows bmp."},
      {" -YE <obj> <semi-major axis> <eccentricity (3)> <inclination (3)>",
       "     <perihelion (3)> <ascending node (3)> <time offset (3)>:",
       "     Change orbit of object to be the given elements."},
      {" -Yj0 <inf1> <inf2> <inf3> <inf4>: Set influences given to planets",
       "     in ruling sign, exalted sign, ruling house, exalted house."},
      {" -YXG <0-2><0-2><0-3><0-2>: Select among different graphic glyphs",
       "     for Capricorn, Uranus, Pluto, and Lilith."},
      {" -0[o,i,q,X]: Disallow file output, input, exiting, and graphics."},
      {" -;: Ignore rest of command line and treat it as a comment."},
  };
  for (const TextLines& run : quoted) EXPECT_TRUE(HoldsInOrder(lines, run)) << run[0];
}

// A line has at most 79 characters. The stored texts write the dash of a switch as "_", as the
// cases of the colour test show, so an underscore in the output would be a dash left unconverted.
TEST_F(HelpScreenTest, EveryLineFitsWithDashesAndIndentedContinuations) {
  for (auto screen : {PrintSwitchHelp, PrintObscureSwitchHelp, PrintGraphicsKeyHelp}) {
    for (const std::string& line : PrintedLines(screen)) {
      EXPECT_LT(line.size(), 80u) << line;
      EXPECT_EQ(line.find('_'), std::string::npos) << line;
      // A line that is neither a switch nor a key press continues the one
      // before it, five blanks in.
      if (line.empty() || line[0] != ' ' || line.rfind(" -", 0) == 0 ||
          line.rfind(" Press", 0) == 0)
        continue;
      EXPECT_EQ(line.rfind("     ", 0), 0u) << line;
      EXPECT_NE(line[5], '-') << line;  // no switch line is taken for one
    }
  }
}

TEST_F(HelpScreenTest, HelpLineColoursTheSwitchOrKeyPart) {
  settings.ansiColor = 1;
  RainbowColorTable[1] = 9;   // headers: bright red
  RainbowColorTable[4] = 10;  // switches of one letter and key presses: bright green
  GeneralColorTable[5] = 13;  // longer switches: bright magenta
  // A palette colour of 8 or more is printed as the bold form of the colour 8 below it: 9 = 8 + 1
  // gives "1;31" and 13 = 8 + 5 gives "1;35".
  const std::string red = "\x1b[1;31m", green = "\x1b[1;32m", magenta = "\x1b[1;35m";
  const std::string plain = "\x1b[0m";
  struct Case {
    const char* stored;
    std::string printed;
  };
  // The colour of a switch runs through the first colon, and over the whole line when there is
  // none, as for _YE. Arguments do not count for the length of the name, so _w [<rows>] is still a
  // switch of one letter. A continuation is stored with two blanks and gets three more in front,
  // which makes the five that the other tests look for.
  const Case cases[] = {
      {"\nSwitches which do this:", red + "\nSwitches which do this:" + plain + "\n"},
      {"  (0 = Placidus, 1 = Koch)", "   " + plain + "  (0 = Placidus, 1 = Koch)" + plain + "\n"},
      {" Press 'p' to stop: now", green + " Press 'p' " + plain + "to stop: now\n"},
      {" _H: Display _H.", green + " -H:" + plain + " Display -H.\n"},
      {" _w [<rows>]: Wheel.", green + " -w [<rows>]:" + plain + " Wheel.\n"},
      {" _Hc: Display _Hc.", magenta + " -Hc:" + plain + " Display -Hc.\n"},
      {" _YE <obj> <axis>", magenta + " -YE <obj> <axis>" + plain + "\n"},
  };
  for (const Case& c : cases) {
    // Reading the output after each line empties it, so each case is compared with its own text
    // alone.
    PrintHelpLine(c.stored);
    EXPECT_EQ(Output(), c.printed) << c.stored;
  }
}

// The credits box of -Hc.
class CreditsTest : public HelpScreenTest {};

TEST_F(CreditsTest, BoxOfNineteenCentredTextsInPlainCharacters) {
  const TextLines lines = PrintedLines(PrintCreditsScreen);
  ASSERT_EQ(lines.size(), 23u);
  const std::string rule(74, '-');
  EXPECT_EQ(lines[0], "+" + rule + "+");
  EXPECT_EQ(lines[4], "|" + rule + "|");
  EXPECT_EQ(lines[19], "|" + rule + "|");
  EXPECT_EQ(lines[22], "+" + rule + "+");
  int texts = 0;
  for (size_t i = 1; i < 22; i++) {
    if (i == 4 || i == 19) continue;
    const std::string& line = lines[i];
    ASSERT_EQ(line.size(), 76u) << line;  // every text fits the 74 columns
    EXPECT_EQ(line.front(), '|');
    EXPECT_EQ(line.back(), '|');
    const std::string inner = line.substr(1, 74);
    // The margins are counted in blanks. The first text has 21 characters, so 74 - 21 = 53 blanks
    // are left: 27 before it and 26 after it, which agrees with 26 + 21 % 2.
    const size_t left = inner.find_first_not_of(' ');
    // 73 is the index of the last column inside the walls, so a text that reaches it has a right
    // margin of 0.
    const size_t right = 73 - inner.find_last_not_of(' ');
    // Centred, the extra blank of an odd length on the left.
    EXPECT_EQ(left, right + (74 - left - right) % 2) << line;
    texts++;
  }
  EXPECT_EQ(texts, 19);
  EXPECT_EQ(lines[1], "|" + std::string(27, ' ') + "Kestavon version 6.10" + std::string(26, ' ') + "|");
  // The box is searched as one text because it does not matter on which line these words stand,
  // but each phrase has to stand on a single line to be found.
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  EXPECT_NE(all.find("Swiss Ephemeris"), std::string::npos);
  EXPECT_NE(all.find("GNU Affero General Public License"), std::string::npos);
  EXPECT_NE(all.find("version 3 of the License, or (at"), std::string::npos);
  EXPECT_NE(all.find("LICENSE"), std::string::npos);
}

// Code page 437 has one byte for each line-drawing character, so the positions and the width of 74
// are those of the plain box. Unlike there, the inner rules end in their own joining pieces, not
// in the wall character.
TEST_F(CreditsTest, SpecialCharactersDrawTheBoxInCodePage437) {
  settings.specialCharacters = 1;
  const TextLines lines = PrintedLines(PrintCreditsScreen);
  ASSERT_EQ(lines.size(), 23u);
  const std::string rule(74, '\xc4');
  EXPECT_EQ(lines[0], "\xda" + rule + "\xbf");
  EXPECT_EQ(lines[4], "\xc3" + rule + "\xb4");
  EXPECT_EQ(lines[22], "\xc0" + rule + "\xd9");
  EXPECT_EQ(lines[1].front(), '\xb3');
  EXPECT_EQ(lines[1].back(), '\xb3');
}

// Three characters leave 71 blanks, split 36 and 35; four leave 70, split evenly.
TEST_F(CreditsTest, OddTextTakesItsExtraBlankOnTheLeft) {
  PrintCreditsBoxLine("abc", -1);
  EXPECT_EQ(Output(), "|" + std::string(36, ' ') + "abc" + std::string(35, ' ') + "|\n");
  PrintCreditsBoxLine("abcd", -1);
  EXPECT_EQ(Output(), "|" + std::string(35, ' ') + "abcd" + std::string(35, ' ') + "|\n");
}

// The palette colour of an ANSI escape "ESC[b;3cm" at a position.
int EscapeColor(const std::string& text, size_t at) {
  // Reads the escape from its two digits: a leading 1 adds 8, and the colour digit is the second
  // after the semicolon, behind the 3. "1;35" gives 8 + 5 = 13. The escape must have both parts;
  // the plain "0m" has no semicolon to find.
  const size_t semicolon = text.find(';', at);
  return (text[at + 2] == '1' ? 8 : 0) + text[semicolon + 2] - '0';
}

// Each table entry gets a different colour, so a text that takes its colour from the wrong entry
// shows in the lists at the end.
TEST_F(CreditsTest, TextsTakeTheirColoursAndTheWallsTheFirstRainbowColour) {
  settings.ansiColor = 1;
  GeneralColorTable[1] = 9;
  GeneralColorTable[2] = 10;
  GeneralColorTable[8] = 11;
  RainbowColorTable[3] = 12;
  RainbowColorTable[4] = 13;
  RainbowColorTable[5] = 14;
  RainbowColorTable[6] = 7;
  RainbowColorTable[1] = 15;
  const TextLines lines = PrintedLines(PrintCreditsScreen);
  // One more than the 23 lines of the box, because the escape that restores the default colour
  // comes after the last line break.
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0].rfind("\x1b[1;37m+---", 0), 0u);
  // The bottom rule carries no escape of its own: the colour set for the right wall of the line
  // before is still in force.
  EXPECT_EQ(lines[22], "+" + std::string(74, '-') + "+");
  EXPECT_EQ(lines[23], "\x1b[0m");  // the default colour at the end
  std::vector<int> textColors, wallColors;
  for (size_t i = 1; i < 22; i++) {
    if (i == 4 || i == 19) continue;
    const std::string& line = lines[i];
    // The left wall comes before the first escape and keeps the colour of the line before, so the
    // first escape belongs to the text and the second to the right wall.
    const size_t text = line.find("\x1b[");
    const size_t wall = line.find("\x1b[", text + 1);
    ASSERT_NE(wall, std::string::npos) << line;
    textColors.push_back(EscapeColor(line, text));
    wallColors.push_back(EscapeColor(line, wall));
    // An escape such as "1;37" with its frame is seven characters long, so nothing but the wall
    // may follow it.
    EXPECT_EQ(line.substr(wall + 7), "|") << line;
  }
  // In order these are general colours 1 and 2, then rainbow colours 5, 4 for four texts and 3 for
  // three, general colour 8, general colour 2 again for six texts, and rainbow colour 6 for the
  // last two.
  EXPECT_EQ(textColors, (std::vector<int>{9, 10, 14, 13, 13, 13, 13, 12, 12, 12, 11, 10, 10, 10,
                                          10, 10, 10, 7, 7}));
  EXPECT_EQ(wallColors, std::vector<int>(19, 15));
}

TEST_F(HelpScreenTest, ScreensPrintInTheirOrderSetApartBySeparators) {
  settings.pageLines = 0;
  // The table holds pointers to members, one for each screen's selection, so this loop also turns
  // on a screen that is added to the table later.
  for (int PassSettings::*field : InfoScreenSelections) settings.pass.*field = 1;
  runState.chartGiven = 0;
  // Without a chart, true reports that screens were printed and the pass has nothing more to do;
  // the next test shows false when a chart is given.
  EXPECT_TRUE(PrintInfoScreens());
  const std::string text = Output();
  EXPECT_EQ(text.rfind("+---", 0), 0u);  // the credits first, with nothing before them
  const char* titles[] = {"Kestavon (version 6.10) command switches:",
                          "Kestavon (version 6.10) obscure command switches:",
                          "Kestavon graphics screen key press options (version 6.10):",
                          "Kestavon signs and houses:",
                          "Kestavon planets and objects:",
                          "Kestavon aspects:",
                          "Kestavon constellations:",
                          "Kestavon planets:",
                          "Kestavon Rays:",
                          "Signs of the zodiac represent psychological characteristics."};
  size_t last = 0;
  for (const char* title : titles) {
    // Three line breaks are the end of the line before and two empty lines. Searching for them
    // together with the title checks the separator and the order at once.
    const size_t at = text.find(std::string("\n\n\n") + title);
    // Fatal, because a missing title would put npos into last and make the comparisons of all
    // later titles fail too.
    ASSERT_NE(at, std::string::npos) << title;
    EXPECT_GT(at, last) << title;
    last = at;
  }
}

TEST_F(HelpScreenTest, ScreensWithAChartLetThePassGoOn) {
  settings.pass.showSwitchHelp = 1;
  runState.chartGiven = 1;
  EXPECT_FALSE(PrintInfoScreens());
  // The screen leaves a separator to be printed before whatever the pass prints next.
  EXPECT_EQ(runState.separatorPending, 1);
  // Throws away the text of the first call, so that the last check sees what the second call
  // printed.
  Output();
  settings.pass.showSwitchHelp = 0;
  runState.chartGiven = 0;
  // Cleared by hand, so that the second call starts without the separator the first one left
  // waiting.
  runState.separatorPending = 0;
  EXPECT_FALSE(PrintInfoScreens());  // nothing printed: the pass asks for a chart
  EXPECT_EQ(Output(), "");
}

}  // namespace
