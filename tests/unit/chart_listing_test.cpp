// The title line, the position listing and the dispatcher's fallback, printed
// from hand-set charts into a temporary file and compared character for character.
#include "report_fixture.h"
#include "reports/chart_listing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "compute/positions.h"
#include "reports/text_charts.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

class ChartListingTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // Times, zones and coordinates hold minutes after the point: 10.05 is 10:05. West and north
    // are positive.
    mainChart = ChartInput{6, 15, 1990, 10.05, 0.0, 6.0, 100.0, 40.0, "", ""};
  }

  // A small chart: Sun, Moon, Fortune and the Ascendant, cusps every 30
  // degrees from 5 Cancer.
  static void SetSmallChart() {
    // Every object is hidden first; the lambda below then clears the flag of each one it places.
    std::memset(RestrictTable, 1, sizeof RestrictTable);
    currentPositions = PositionSet{};
    auto place = [](int object, double longitude, double latitude, double speed, int house) {
      RestrictTable[object] = 0;
      currentPositions.longitude[object] = longitude;
      currentPositions.latitude[object] = latitude;
      currentPositions.speed[object] = speed;
      currentPositions.house[object] = static_cast<uint8_t>(house);
    };
    // Speeds are in radians: 0.01 prints as 0.573 degrees and -0.2 as -11.46, with an R for the
    // backward motion. Fortune and the Ascendant, at TwoPi, get underscores for latitude and
    // velocity.
    place(ObjSun, 84.25, 0.0, 0.01, 11);
    place(ObjMoon, 45.5, -5.25, -0.2, 4);
    place(ObjFortune, 200.0, 0.0, TwoPi, 1);
    place(ObjAscendant, 95.0, 0.0, TwoPi, 1);
    for (int i = 1; i <= 12; i++) currentPositions.cusp[i] = 95.0 + 30.0 * ((i - 1 + 12) % 12);
    // Cusps 10 to 12 come out as 365, 395 and 425 and are brought back to 5, 35 and 65.
    for (int i = 1; i <= 12; i++)
      if (currentPositions.cusp[i] >= 360.0) currentPositions.cusp[i] -= 360.0;
  }

};

struct TitleCase {
  const char* what;
  const char* name;
  const char* place;
  double daylight;
  int showSeconds;
  const char* expected;
};

// A name ends the first line and moves the date to the second; a place without a name starts the
// second line itself. A daylight offset of 0 gives ST, 1 gives DT and 0.30 gives AT. Seconds
// shorten the opening only when there is no name.
TEST_F(ChartListingTest, TitleLine) {
  const TitleCase cases[] = {
      {"neither name nor place: one line", "", "", 0.0, 0,
       "Kestavon 6.10 chart for Fri Jun 15, 1990 10:05am (ST 6:00W GMT) 100:00W 40:00N\n"},
      {"name and place: two lines", "Anna", "Denver", 1.0, 0,
       "Kestavon 6.10 chart for Anna\n"
       "Fri Jun 15, 1990 10:05am (DT 6:00W GMT) Denver 100:00W 40:00N\n"},
      {"place without a name: the place starts the second line", "", "Denver", 0.0, 0,
       "Kestavon 6.10 chart for Fri Jun 15, 1990 10:05am (ST 6:00W GMT)\n"
       "Denver 100:00W 40:00N\n"},
      {"name without a place", "Anna", "", 0.0, 0,
       "Kestavon 6.10 chart for Anna\n"
       "Fri Jun 15, 1990 10:05am (ST 6:00W GMT) 100:00W 40:00N\n"},
      {"an accented UTF-8 name and place count", "\xc3\x89lodie", "\xc3\x96rebro", 0.0, 0,
       "Kestavon 6.10 chart for \xc3\x89lodie\n"
       "Fri Jun 15, 1990 10:05am (ST 6:00W GMT) \xc3\x96rebro 100:00W 40:00N\n"},
      {"an odd daylight offset gives the letter A", "", "", 0.30, 0,
       "Kestavon 6.10 chart for Fri Jun 15, 1990 10:05am (AT 6:00W GMT) 100:00W 40:00N\n"},
      {"seconds shown and no name: the short form", "", "", 0.0, 1,
       "Kestavon 6.10: Fri Jun 15, 1990 10:05:00am (ST 6:00W GMT) 100:00:00W 40:00:00N\n"},
      {"seconds shown with a name: the long form", "Anna", "", 0.0, 1,
       "Kestavon 6.10 chart for Anna\n"
       "Fri Jun 15, 1990 10:05:00am (ST 6:00W GMT) 100:00:00W 40:00:00N\n"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.what);
    mainChart.name = c.name;
    mainChart.place = c.place;
    mainChart.daylightOffset = c.daylight;
    runState.showSeconds = c.showSeconds;
    PrintChartHeader();
    EXPECT_EQ(Output(), c.expected);
  }
}

// Month -1 marks a chart without a date. The composite case has a real month again, so its text
// comes from relationMode alone.
TEST_F(ChartListingTest, TitleLineWithoutDateOrForComposite) {
  mainChart.month = -1;
  PrintChartHeader();
  EXPECT_EQ(Output(), "Kestavon 6.10 chart (No time or space)\n");
  runState.showSeconds = 1;
  PrintChartHeader();
  EXPECT_EQ(Output(), "Kestavon 6.10: (No time or space)\n");

  runState.showSeconds = 0;
  mainChart.month = 6;
  settings.relationMode = RelationComposite;
  PrintChartHeader();
  EXPECT_EQ(Output(), "Kestavon 6.10 chart (Composite)\n");
}

// Negative values turn the letters to E and S. The longitude is padded to three digits, hence the
// two blanks before 13:24E.
TEST_F(ChartListingTest, TitleLineDayFirstAndEastZone) {
  settings.dayMonthDates = 1;
  settings.clock24Hour = 1;
  mainChart.zoneOffset = -1.0;
  mainChart.longitude = -13.24;
  mainChart.latitude = -33.55;
  PrintChartHeader();
  EXPECT_EQ(Output(),
            "Kestavon 6.10 chart for Fri 15- 6-1990 10:05 (ST 1:00E GMT)  13:24E 33:55S\n");
}

// The right column pairs line n with cusp n, whatever house the object is in: the Sun of the 11th
// house stands beside cusp 1.
const char* const SmallChartLines[] = {
    "Sun : 24Gem15   + 0:00' (-) [11th house] [d] +0.573  -  House cusp  1:  5Can00\n",
    "Moon: 15Tau30 R - 5:15' (X) [ 4th house] [R] -11.46  -  House cusp  2:  5Leo00\n",
    "Fort: 20Lib00   _______ (-) [ 1st house] [-] ______  -  House cusp  3:  5Vir00\n",
    "Asce:  5Can00   _______     [ 1st house]     ______  -  House cusp  4:  5Lib00\n",
};

std::string Blanks(int count) { return std::string(static_cast<size_t>(count), ' '); }

// Four object lines, eight more cusps and eight lines of tally make 20 rows; those without an
// object start with 51 blanks, the width of the left part. Gemini and Libra give Air its two, and
// all four objects enter the sign table, while M and N, like A and D, add up to three.
TEST_F(ChartListingTest, ListingWithCuspsTallyAndFillers) {
  SetSmallChart();
  PrintPositionList();
  std::string expected =
      "Kestavon 6.10 chart for Fri Jun 15, 1990 10:05am (ST 6:00W GMT) 100:00W 40:00N\n"
      "Body  Locat. Ret. Lati. Rul.      House  Rul. Veloc.    Placidus Houses.\n"
      "\n";
  for (const char* line : SmallChartLines) expected += line;
  const char* const cusps[] = {"5Sco00", "5Sag00", "5Cap00", "5Aqu00",
                               "5Pis00", "5Ari00", "5Tau00", "5Gem00"};
  for (int j = 4; j < 12; j++)
    expected += Blanks(51) + FormatText("  -  House cusp %2d:  %s\n", j + 1, cusps[j - 4]);
  expected += Blanks(51) + "\n";
  expected += Blanks(51) + "     Car Fix Mut TOT   +: 2\n";
  expected += Blanks(51) + "  Fir  0   0   0   0   -: 2\n";
  expected += Blanks(51) + "  Ear  0   1   0   1   M: 1\n";
  expected += Blanks(51) + "  Air  1   0   1   2   N: 2\n";
  expected += Blanks(51) + "  Wat  1   0   0   1   A: 2\n";
  expected += Blanks(51) + "  TOT  2   1   1   4   D: 1\n";
  expected += Blanks(51) + Blanks(23) + "<: 3\n";
  EXPECT_EQ(Output(), expected);
}

// After a title of two lines the blank line under the column heads is left out, so the part above
// the objects is three lines either way.
TEST_F(ChartListingTest, ListingWithNameHasNoBlankLineAndNamesTheHouseSystem) {
  SetSmallChart();
  mainChart.name = "Anna";
  settings.houseSystem = 6;
  settings.rightAscensionPositions = 1;
  PrintPositionList();
  const std::string text = Output();
  EXPECT_EQ(text.substr(0, text.find(SmallChartLines[0])),
            "Kestavon 6.10 chart for Anna\n"
            "Fri Jun 15, 1990 10:05am (ST 6:00W GMT) 100:00W 40:00N\n"
            "Body  Locat. Ret. Decl. Rul.      House  Rul. Veloc.    Porphyry Houses.\n");
}

// With seconds on, the decan takes the place of the cusp column and no tally follows. The Moon's
// 15:30 is 5:30 into the second decan, and three times that makes 16:30. Fortune at exactly 20
// degrees already belongs to the third decan and starts it at 0.
TEST_F(ChartListingTest, ListingWithSecondsEndsEachLineWithItsDecan) {
  SetSmallChart();
  settings.displaySeconds = 1;
  runState.showSeconds = 1;
  mainChart.place = "Denver";
  PrintPositionList();
  // 24:15 Gemini lies in the third decan of Gemini, which goes to Aquarius: its
  // 4:15 in the decan stretch to 12:45.
  EXPECT_EQ(Output(),
            "Kestavon 6.10: Fri Jun 15, 1990 10:05:00am (ST 6:00W GMT)\n"
            "Denver 100:00:00W 40:00:00N\n"
            "Body  Location   Ret. Latitude Rul.      House  Rul. Velocity\n"
            "Sun : 24Gem15'00\"   + 0:00'00\" (-) [11th house] [d] +0.5729578 Decan: 12Aqu45\n"
            "Moon: 15Tau30'00\" R - 5:15'00\" (X) [ 4th house] [R] -11.459156 Decan: 16Vir30\n"
            "Fort: 20Lib00'00\"   __________ (-) [ 1st house] [-] __________ Decan:  0Gem00\n"
            "Asce:  5Can00'00\"   __________     [ 1st house]     __________ Decan: 15Can00\n");
  // The flag is still on after the listing, so later output shows seconds too.
  EXPECT_EQ(runState.showSeconds, 1);
}

TEST_F(ChartListingTest, MoreThanTwentyObjectsHaveNoRightColumnFromTheTwentyFirst) {
  SetSmallChart();
  for (int object = ObjMercury; object <= ObjPoseidon; object++) {
    // The objects between are passed over: Fortune and the Ascendant are already placed, and the
    // rest stay hidden.
    if (object > ObjLilith && object < ObjVulcan) continue;
    RestrictTable[object] = 0;
    currentPositions.house[object] = 1;
  }
  // Sun, Moon, Mercury..Lilith (16), Fortune, Ascendant, nine hypotheticals: 29 lines.
  PrintPositionList();
  const std::string text = Output();
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 3u + 29u);
  // The 21st object line (j = 20) ends right after its velocity.
  size_t start = 0;
  for (int i = 0; i < 3 + 20; i++) start = text.find('\n', start) + 1;
  const std::string line21 = text.substr(start, text.find('\n', start) - start);
  // No blanks trail where the right column is missing: 51 is the width of the left part alone.
  EXPECT_EQ(line21.size(), 51u);
  EXPECT_EQ(line21.substr(0, 6), "Vulc: ");
}

// With no chart selected, the dispatcher turns chartListing on by itself, and separatorPending is
// 1 afterwards to set the next output apart.
TEST_F(ChartListingTest, NoSelectionFallsBackToTheListingWithoutLeadingBlankLines) {
  SetSmallChart();
  PrintTextCharts(0);
  const std::string fallback = Output();
  EXPECT_EQ(fallback.rfind("Kestavon 6.10 chart for Fri Jun 15", 0), 0u);
  EXPECT_EQ(settings.pass.chartListing, 1);
  EXPECT_EQ(runState.separatorPending, 1);

  // Something already printed in the pass: the listing is set apart.
  runState.separatorPending = 1;
  // chartListing is still 1 from the first call, so the same listing is printed, now after two
  // line breaks.
  PrintTextCharts(0);
  EXPECT_EQ(Output(), "\n\n" + fallback);
}

}  // namespace
