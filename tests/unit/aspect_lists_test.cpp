// The aspect and midpoint lists of one chart from grids filled for hand-made
// charts: order, powers, orbs, spans, summaries and the -ma lines.
#include "reports/aspect_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "data/influence.h"
#include "data/tables.h"
#include "report_fixture.h"

namespace {

using AspectListTest = ReportTest;

// The list is printed from the grid, so FillAspectGrid has to run after the objects are placed and
// before PrintAspectList. The Moon stands 89.75 degrees from the Sun, a quarter degree short of a
// square, hence the orb of -0:15'. With a single aspect the sum equals the average.
TEST_F(AspectListTest, OneAspectWithItsPowerAndSummary) {
  ShowOnly({ObjSun, ObjMoon});
  Place(ObjSun, 10.5);
  Place(ObjMoon, 100.25, 13.0);
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectList();
  // 0.8 x (30 + 25) / 2 x (1 - 0.25 / 9) = 21.388..., cut to 21388 thousandths.
  EXPECT_EQ(Output(),
            "  1:     Sun (Ari) Squ (Can) Moon       - orb: -0:15' - power: 21.39\n"
            "\n"
            "Sum power: 21.39 - Average power: 21.39\n"
            "Con:  0   Opp:  0   Squ:  1   Tri:  0   Sex:  0\n"
            "Sun:  1   Moo:  1\n");
}

// Two objects of weight 30 in an exact conjunction give (30 + 30) / 2 = 30.00, the highest power
// that is still listed.
TEST_F(AspectListTest, AnExactAspectOfTheHeaviestObjectsIsListedAndNothingAbove) {
  ShowOnly({ObjEarth, ObjSun});
  Place(ObjEarth, 50.0);
  Place(ObjSun, 50.0);
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectList();
  EXPECT_EQ(Lines(Output())[0],
            "  1:   Earth (Tau) Con (Tau) Sun        - orb: +0:00' - power: 30.00");

  // Only raised weights go past 30.00; such a power is never listed.
  ObjectInfluenceTable[ObjSun] = 40.0;
  // The grid is not filled again: weights are read when the list is printed, and the same
  // conjunction now has (30 + 40) / 2 = 35. With the summary on, an empty list still prints one
  // line.
  PrintAspectList();
  EXPECT_EQ(Output(), "No aspects in list.\n");
  settings.pass.aspectSummary = 0;
  PrintAspectList();
  EXPECT_EQ(Output(), "");
}

// Venus meets Jupiter at 100 degrees and Mercury meets Saturn at 200. The powers tie, so Jupiter,
// which comes before Saturn in object order, brings its pair to the front even though Mercury
// comes before Venus.
TEST_F(AspectListTest, EqualPowersGoByTheHigherObjectThenTheLower) {
  // Four exact conjunctions of objects of weight 10: all of power 10.00.
  ShowOnly({ObjMercury, ObjVenus, ObjMars, ObjJupiter, ObjSaturn});
  Place(ObjMercury, 200.0);
  Place(ObjVenus, 100.0);
  Place(ObjMars, 300.0);
  Place(ObjJupiter, 100.0);
  Place(ObjSaturn, 200.0);
  settings.pass.aspectSummary = 0;
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectList();
  const std::vector<std::string> lines = Lines(Output());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(5, 30), "  Venus (Can) Con (Can) Jupite");
  EXPECT_EQ(lines[1].substr(5, 30), "Mercury (Lib) Con (Lib) Saturn");
}

TEST_F(AspectListTest, SummaryPutsEightItemsToALine) {
  // One conjunction among eleven objects, with every orb cut to a hundredth.
  std::vector<int> objects;
  for (int object = ObjSun; object <= ObjChiron; object++) objects.push_back(object);
  ShowOnly(objects);
  Place(ObjSun, 0.0);
  Place(ObjMoon, 0.005);
  // Steps of 7.1 degrees keep these nine objects clear of the aspect angles: even 149.7 degrees
  // from the Sun is 0.3 short of 150.
  for (int object = ObjMercury; object <= ObjChiron; object++)
    Place(object, 100.0 + 7.1 * (object - ObjMercury));
  settings.aspectCount = 11;
  for (int aspect = 1; aspect <= 11; aspect++) AspectOrbTable[aspect] = 0.01;
  AspectOrbTable[AspBiquintile] = -1.0;  // an aspect switched off has no tally
  ObjectOrbAddTable[ObjSun] = ObjectOrbAddTable[ObjMoon] = 0.0;
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectList();
  const std::vector<std::string> lines = Lines(Output());
  // Seven lines: the aspect, a blank, the sums, two for the ten aspects still on (8 + 2) and two
  // for the eleven objects (8 + 3).
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], "Con:  1   Opp:  0   Squ:  0   Tri:  0   Sex:  0   Inc:  0   SSx:  0   SSq:  0");
  EXPECT_EQ(lines[4], "Ses:  0   Qui:  0");
  EXPECT_EQ(lines[5], "Sun:  1   Moo:  1   Mer:  0   Ven:  0   Mar:  0   Jup:  0   Sat:  0   Ura:  0");
  EXPECT_EQ(lines[6], "Nep:  0   Plu:  0   Chi:  0");
}

// The pair is one degree apart in longitude, but with parallelAspects on it is listed as Par, and
// the tally drops the five usual aspects.
TEST_F(AspectListTest, ParallelsTallyOnlyTheirTwoAspects) {
  ShowOnly({ObjSun, ObjMoon});
  Place(ObjSun, 90.0);
  Place(ObjMoon, 91.0);
  settings.pass.parallelAspects = 1;
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectList();
  const std::vector<std::string> lines = Lines(Output());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].rfind("  1:     Sun (Can) Par (Can) Moon", 0), 0u);
  EXPECT_EQ(lines[3], "Par:  1   CPr:  0");
}

// The Moon is short of the square by 0.2475 degrees, which is 14.85 minutes or 14'51". The
// expected literal is split after \xf8 because a hex escape takes in every hex digit that follows
// and would swallow the 14.
TEST_F(AspectListTest, OrbsWithSecondsApplyingLettersAndTheDegreeSign) {
  ShowOnly({ObjSun, ObjMoon});
  Place(ObjSun, 10.5, 1.0);
  Place(ObjMoon, 100.2525, 13.0);
  settings.pass.aspectSummary = 0;
  settings.pass.applyingOrbs = 1;
  settings.specialCharacters = 1;
  runState.showSeconds = 1;
  ASSERT_TRUE(FillAspectGrid(false));
  PrintAspectList();
  // The faster Moon, short of 90 degrees ahead of the Sun, draws on to the square.
  EXPECT_EQ(Output(),
            "  1:     Sun (Ari) Squ (Can) Moon       - orb: a0\xf8" "14'51\" - power: 21.39\n");
}

// Four objects make six pairs, sorted by midpoint. Two pairs meet at 20 Aries, and the Sun's goes
// first because the Sun comes before Mercury. The negative speed of Venus puts its sign in square
// brackets. The spans add up to 140 degrees, and 140 / 6 gives 23:20'.
TEST_F(AspectListTest, MidpointsInZodiacOrderTiesByTheLowerObject) {
  ShowOnly({ObjSun, ObjMoon, ObjMercury, ObjVenus});
  Place(ObjSun, 10.0);
  Place(ObjMoon, 30.0);
  Place(ObjMercury, 0.0);
  Place(ObjVenus, 40.0, -1.0);
  ASSERT_TRUE(FillAspectGrid(false));
  PrintMidpointList();
  EXPECT_EQ(Output(),
            "   1:  5Ari00     Sun (Ari) & (Ari) Mercury   -  10:00' degree span.\n"
            "   2: 15Ari00    Moon (Tau) & (Ari) Mercury   -  30:00' degree span.\n"
            "   3: 20Ari00     Sun (Ari) & (Tau) Moon      -  20:00' degree span.\n"
            "   4: 20Ari00 Mercury (Ari) & [Tau] Venus     -  40:00' degree span.\n"
            "   5: 25Ari00     Sun (Ari) & [Tau] Venus     -  30:00' degree span.\n"
            "   6:  5Tau00    Moon (Tau) & [Tau] Venus     -  10:00' degree span.\n"
            "\n"
            "Average span:  23:20'\n"
            "Ari:  5   Tau:  1   Gem:  0   Can:  0   Leo:  0   Vir:  0\n"
            "Lib:  0   Sco:  0   Sag:  0   Cap:  0   Aqu:  0   Pis:  0\n");
}

TEST_F(AspectListTest, MidpointAspectsHighestAspectFirstMeasuredWithTheFirstObject) {
  ShowOnly({ObjSun, ObjMoon, ObjMars});
  Place(ObjSun, 0.0);
  Place(ObjMoon, 90.0);
  Place(ObjMars, 135.0);
  // So wide an orb lets one object make two aspects to one midpoint: Mars is 90 degrees from 15
  // Taurus, an exact square and also an opposition with orb 90 - 180 = -90. The square is the
  // higher in aspect order and is printed first.
  AspectOrbTable[AspOpposite] = 100.0;
  settings.pass.midpointAspects = 1;
  settings.pass.midpointSummary = 0;
  ASSERT_TRUE(FillAspectGrid(false));
  PrintMidpointList();
  EXPECT_EQ(Output(),
            "   1: 15Tau00     Sun (Ari) & (Can) Moon      -  90:00' degree span.\n"
            "      Midpoint 15Tau00 makes Squ to Mars      - orb: +0:00'\n"
            "      Midpoint 15Tau00 makes Opp to Mars      - orb: -90:00'\n"
            "   2:  7Gem30     Sun (Ari) & (Leo) Mars      - 135:00' degree span.\n"
            "      Midpoint  7Gem30 makes Sex to Sun       - orb: +7:30'\n"
            "   3: 22Can30    Moon (Can) & (Leo) Mars      -  45:00' degree span.\n"
            "      Midpoint 22Can30 makes Tri to Sun       - orb: -7:30'\n"
            "      Midpoint 22Can30 makes Opp to Sun       - orb: -67:30'\n");
}

// The Sun and the Ascendant are 200 degrees apart one way and 160 the other; the shorter arc
// counts, so their midpoint is 280 degrees, in Capricorn. The spans 90, 110 and 160 average 120.
TEST_F(AspectListTest, TheSummaryFollowsTheParagraphsAndCountsEveryMidpoint) {
  ShowOnly({ObjSun, ObjMoon, ObjAscendant});
  Place(ObjSun, 0.0);
  Place(ObjMoon, 90.0);
  Place(ObjAscendant, 200.0);
  settings.interpretation = 1;
  ASSERT_TRUE(FillAspectGrid(false));
  PrintMidpointList();
  const std::string text = Output();
  // One paragraph (the Ascendant's midpoints have none), then the summary of all three.
  EXPECT_EQ(text.rfind("Sun midpoint Moon in Taurus:", 0), 0u);
  EXPECT_NE(text.find(".\n\nAverage span: 120:00'\n"
                      "Ari:  0   Tau:  1   Gem:  0   Can:  0   Leo:  1   Vir:  0\n"
                      "Lib:  0   Sco:  0   Sag:  0   Cap:  1   Aqu:  0   Pis:  0\n"),
            std::string::npos);
}

}  // namespace
