// The grid and lists of two charts, on position sets filled by hand: the
// first chart in chartPositions1, the second in chartPositions2.
#include "reports/comparison_charts.h"

#include <gtest/gtest.h>

#include <string>

#include "data/tables.h"
#include "report_fixture.h"

namespace {

// Every test fills both position sets first, then the grid, and only then prints, because the
// print functions read what FillComparisonGrid left behind. Output() hands over the text printed
// since its previous call, so several prints can be checked one after another in one test.
class ComparisonChartsTest : public ReportTest {
 protected:
  // Longitudes are kept in degrees but speeds in radians, hence the division: each placed object
  // moves forward by one degree.
  static void Set(PositionSet& chart, int object, double longitude) {
    chart.longitude[object] = longitude;
    chart.speed[object] = 1.0 / DegreesPerRadian;
  }

  // Chart 1: Sun 10Ari30, Moon 10Can15, Mars 0Aqu00; chart 2: Sun 12Ari15,
  // Moon 20Lib00, Mars 10Lib07'30".
  static void SetTwoCharts() {
    // -g0 starts on, and in the comparison grid selects midpoints: turned off here.
    settings.pass.gridConfigurations = 0;
    ShowOnly({ObjSun, ObjMoon, ObjMars});
    Set(chartPositions1, ObjSun, 10.5);
    Set(chartPositions1, ObjMoon, 100.25);
    Set(chartPositions1, ObjMars, 300.0);
    Set(chartPositions2, ObjSun, 12.25);
    Set(chartPositions2, ObjMoon, 200.0);
    Set(chartPositions2, ObjMars, 190.125);
  }
};

// Orbs are the separation less the exact angle, cut to whole minutes. Moon 100.25 against Sun
// 12.25 is 88 degrees, so Squ -2 00'; Sun 10.5 against Mars 190.125 is 179.625, so Opp -0 22'.
// Moon against Moon is 99.75, too wide for a square, and leaves the cell blank.
TEST_F(ComparisonChartsTest, GridOfAspectsColumnsFromTheSecondChart) {
  SetTwoCharts();
  ASSERT_TRUE(FillComparisonGrid(false));
  PrintComparisonGrid();
  EXPECT_EQ(Output(),
            " 2>|Sun|Moo|Mar\n"
            "1  |12 |20 |10 \n"
            "V  |Ari|Lib|Lib\n"
            "---|---|---|---\n"
            "Sun|Con|   |Opp\n"
            "10 |+ 1|   |- 0\n"
            "Ari|45'|   |22'\n"
            "---|---|---|---\n"
            "Moo|Squ|   |Squ\n"
            "10 |- 2|   |- 0\n"
            "Can|00'|   |07'\n"
            "---|---|---|---\n"
            "Mar|   |   |   \n"
            " 0 |   |   |   \n"
            "Aqu|   |   |   \n");
}

TEST_F(ComparisonChartsTest, GridCellsOfTheSameObjectInReverseVideoAndWideOrbs) {
  SetTwoCharts();
  // With 150 degrees allowed, Mars at 300 is conjunct the other Sun at 12.25, 72.25 degrees away,
  // which the cell shows as +72.
  AspectOrbTable[AspConjunct] = 150.0;
  settings.ansiColor = 2;
  ASSERT_TRUE(FillComparisonGrid(false));
  PrintComparisonGrid();
  std::string text = Output();
  size_t reversed = 0;
  for (size_t at = text.find("\x1b[7m"); at != std::string::npos; at = text.find("\x1b[7m", at + 1))
    reversed++;
  EXPECT_EQ(reversed, 9u);  // three content lines of three cells
  // Colour goes off before the second print so that no escape sequences split the text searched
  // for below.
  settings.ansiColor = 0;
  PrintComparisonGrid();
  text = Output();
  // Mars of chart 1 against Moon and Mars of chart 2: conjunctions 100 and 109.9
  // degrees wide show their degrees without a sign.
  EXPECT_NE(text.find("Mar|Con|Con|Con\n 0 |+72|100|109\n"), std::string::npos) << text;
}

// Suns at 10 and 50 have their midpoint at 30 degrees, printed as 0 Tau 00'. The argument true and
// gridConfigurations = 1 belong together: one fills the grid with midpoints, the other makes the
// printer read it that way.
TEST_F(ComparisonChartsTest, MidpointGridUnderG0EvenWithInterpretation) {
  ShowOnly({ObjSun});
  Set(chartPositions1, ObjSun, 10.0);
  Set(chartPositions2, ObjSun, 50.0);
  settings.pass.gridConfigurations = 1;
  settings.interpretation = 1;
  ASSERT_TRUE(FillComparisonGrid(true));
  PrintComparisonGrid();
  EXPECT_EQ(Output(), " 2>|Sun\n1  |20 \nV  |Tau\n---|---\nSun|Tau\n10 | 0 \nAri|00'\n");

  // An aspect grid under -I gives the paragraphs instead.
  settings.pass.gridConfigurations = 0;
  Set(chartPositions2, ObjSun, 12.0);
  ASSERT_TRUE(FillComparisonGrid(false));
  PrintComparisonGrid();
  // rfind from position 0 can match only at the very start, so this tests the opening words and
  // leaves the rest of the paragraph open.
  EXPECT_EQ(Output().rfind("Sun Conjunct Sun: Person1's spirit", 0), 0u);
}

// Power, not closeness, sets the order: the conjunction 1 degree 45 minutes wide comes before the
// square only 7 minutes wide. Each line counts both its objects, so Sun with Sun adds two and the
// object totals make 8 for four aspects.
TEST_F(ComparisonChartsTest, AspectListStrongestFirstWithACommaInTheOrb) {
  SetTwoCharts();
  ASSERT_TRUE(FillComparisonGrid(false));
  PrintComparisonAspectList();
  EXPECT_EQ(Output(),
            "  1:     Sun (Ari) Con with (Ari) Sun       - orb: +1,45' - power: 24.17\n"
            "  2:    Moon (Can) Squ with (Ari) Sun       - orb: -2,00' - power: 17.11\n"
            "  3:     Sun (Ari) Opp with (Lib) Mars      - orb: -0,22' - power: 15.25\n"
            "  4:    Moon (Can) Squ with (Lib) Mars      - orb: -0,07' - power: 13.78\n"
            "\n"
            "Sum power: 70.31 - Average power: 17.58\n"
            "Con:  1   Opp:  1   Squ:  2   Tri:  0   Sex:  0\n"
            "Sun:  4   Moo:  2   Mar:  2\n");
}

// Midpoints lie on the shorter arc. Moon 100 and Moon 300 are 160 degrees apart across 0 Aries, so
// their midpoint is 300 + 80 = 380, or 20Ari00, not 200. The average span is (160 + 40 + 50 + 70)
// / 4 = 80.
TEST_F(ComparisonChartsTest, MidpointListInZodiacOrder) {
  ShowOnly({ObjSun, ObjMoon});
  Set(chartPositions1, ObjSun, 10.0);
  Set(chartPositions1, ObjMoon, 100.0);
  Set(chartPositions2, ObjSun, 50.0);
  Set(chartPositions2, ObjMoon, 300.0);
  ASSERT_TRUE(FillComparisonGrid(true));
  PrintComparisonMidpointList();
  EXPECT_EQ(Output(),
            "   1: 20Ari00    Moon (Can) with (Aqu) Moon      - 160:00' degree span.\n"
            "   2:  0Tau00     Sun (Ari) with (Tau) Sun       -  40:00' degree span.\n"
            "   3: 15Gem00    Moon (Can) with (Tau) Sun       -  50:00' degree span.\n"
            "   4:  5Pis00     Sun (Ari) with (Aqu) Moon      -  70:00' degree span.\n"
            "\n"
            "Average span:  80:00'\n"
            "Ari:  1   Tau:  1   Gem:  1   Can:  0   Leo:  0   Vir:  0\n"
            "Lib:  0   Sco:  0   Sag:  0   Cap:  0   Aqu:  0   Pis:  1\n");
}

}  // namespace
