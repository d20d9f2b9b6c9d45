// The -g grid of one chart from a grid filled for a hand-made chart.
#include "reports/aspect_grid_chart.h"

#include <gtest/gtest.h>

#include <string>

#include "data/tables.h"
#include "report_fixture.h"

namespace {

// Checks the printed aspect grid as exact text. Each test shows a few objects at fixed longitudes,
// has FillAspectGrid work out aspects and midpoints from them, then compares what PrintAspectGrid
// writes. The order matters, because the printer shows the grid as last filled, so a changed orb
// or setting needs a new fill first.
class AspectGridChartTest : public ReportTest {
 protected:
  // Sun 10Ari30, Moon 10Can15, Mars 10Sag00: Sun square Moon (-0:15), Sun trine
  // Mars (+0:30); midpoints 25Tau22'30", 10Aqu15'00", 25Vir07'30".
  static void SetThreeObjects() {
    ShowOnly({ObjSun, ObjMoon, ObjMars});
    Place(ObjSun, 10.5, 1.0);
    Place(ObjMoon, 100.25, 13.0);
    Place(ObjMars, 250.0, 0.5);
  }
};

TEST_F(AspectGridChartTest, AspectsBelowMidpointsAboveOwnCellsOnTheDiagonal) {
  SetThreeObjects();
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectGrid();
  // Moon and Mars are 149.75 degrees apart, which fits no aspect in use, so their cell stays blank
  // while their midpoint still prints.
  EXPECT_EQ(Output(),
            "Sun|Tau|Aqu\n"
            "10 |25 |10 \n"
            "Ari|22'|15'\n"
            "---|---|---\n"
            "Squ|Moo|Vir\n"
            "- 0|10 |25 \n"
            "15'|Can|07'\n"
            "---|---|---\n"
            "Tri|   |Mar\n"
            "+ 0|   |10 \n"
            "30'|   |Sag\n");
}

TEST_F(AspectGridChartTest, SecondsAddAFourthLineAndCodePage437DrawsTheLines) {
  SetThreeObjects();
  // The fourth line holds seconds for aspects and midpoints, but minutes for an object's own cell,
  // as the Moon's 15' shows.
  settings.displaySeconds = 1;
  settings.specialCharacters = 1;
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectGrid();
  const std::string h(3, '\xc4');
  // The literals are split after some escapes because a following digit or letter A to F would be
  // read as part of the hex number.
  EXPECT_EQ(Output(),
            "Sun\xb3Tau\xb3" "Aqu\n"
            "10\xf8\xb3" "25\xf8\xb3" "10\xf8\n"
            "Ari\xb3" "22'\xb3" "15'\n"
            "30'\xb3" "30\"\xb3" "00\"\n" +
                h + "\xc5" + h + "\xc5" + h +
                "\n"
                "Squ\xb3Moo\xb3Vir\n"
                "- 0\xb3" "10\xf8\xb3" "25\xf8\n"
                "15'\xb3" "Can\xb3" "07'\n"
                "00\"\xb3" "15'\xb3" "30\"\n" +
                h + "\xc5" + h + "\xc5" + h +
                "\n"
                "Tri\xb3   \xb3Mar\n"
                "+ 0\xb3   \xb3" "10\xf8\n"
                "30'\xb3   \xb3Sag\n"
                "00\"\xb3   \xb3 0'\n");
}

TEST_F(AspectGridChartTest, ApplyingLettersAndOrbsOfAHundredDegreesOrMore) {
  ShowOnly({ObjSun, ObjMars});
  Place(ObjSun, 10.5, 1.0);
  Place(ObjMars, 250.0, 0.5);
  // Both conjunction and trine now fit, and the lower-numbered conjunction wins. Its orb of 120
  // fills all three columns, leaving no room for the sign.
  AspectOrbTable[AspConjunct] = 150.0;  // the conjunction now reaches 120.5 degrees
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectGrid();
  EXPECT_EQ(Output(), "Sun|Aqu\n10 |10 \nAri|15'\n---|---\nCon|Mar\n120|10 \n30'|Sag\n");

  // Back at 7 degrees the conjunction no longer reaches, so the trine returns.
  AspectOrbTable[AspConjunct] = 7.0;
  settings.pass.applyingOrbs = 1;
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectGrid();
  // The faster Sun draws away from the trine: separating.
  EXPECT_EQ(Output().substr(32), "Tri|Mar\ns 0|10 \n30'|Sag\n");
}

TEST_F(AspectGridChartTest, EveryObjectRestrictedLeavesAnEmptyGrid) {
  ShowOnly({});
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectGrid();
  EXPECT_EQ(Output(), "Empty aspect grid.\n");
}

}  // namespace
