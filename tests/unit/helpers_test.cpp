/*
 * Checks small shared functions at their edges: reducing angles to one turn, cutting floating
 * values to bounded integers, comparing and copying text, and the lookups behind orbs,
 * abbreviations and dignity codes. The earlier groups only pass arguments and compare results. The
 * later ones run on the SavedGlobalsTest fixture, because they change settings and tables that the
 * called functions read. Order matters there: a setting or table entry is written first,
 * ComputeSignRayShares then rebuilds the shares from SignRayTable, and the results are compared
 * last.
 */
#include "shell/helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "data/tables.h"
#include "saved_globals.h"

namespace {

using HelpersTest = SavedGlobalsTest;

TEST(AngleHelpers, NormalizeDegreesReducesIntoOneTurn) {
  EXPECT_DOUBLE_EQ(NormalizeDegrees(-30.0), 330.0);
  EXPECT_DOUBLE_EQ(NormalizeDegrees(720.5), 0.5);
  // Exact equality is deliberate here: an angle already inside the turn must come back unchanged,
  // without even a rounding step.
  EXPECT_EQ(NormalizeDegrees(359.9999), 359.9999);
  EXPECT_EQ(NormalizeDegrees(0.0), 0.0);
  EXPECT_EQ(NormalizeDegrees(360.0), 0.0);
  EXPECT_EQ(NormalizeDegrees(370.25), 10.25);
  EXPECT_DOUBLE_EQ(NormalizeDegrees(-1000.0), 80.0);
  // A tiny negative angle would round up to a full turn; it must stay below 360.
  const double tiny = NormalizeDegrees(-1e-20);
  EXPECT_GE(tiny, 0.0);
  EXPECT_LT(tiny, 360.0);
}

TEST(AngleHelpers, HugeAnglesReduceAtOnce) {
  // At 1e300 the gap between neighbouring doubles is far larger than 360, so a loop subtracting
  // one turn at a time would never change the value or finish.
  for (double huge : {1e300, -1e300, 1e18, -7.5e15, 123456789012.25}) {
    const double d = NormalizeDegrees(huge);
    EXPECT_GE(d, 0.0) << huge;
    EXPECT_LT(d, 360.0) << huge;
    const double r = NormalizeRadians(huge);
    EXPECT_GE(r, 0.0) << huge;
    EXPECT_LT(r, TwoPi) << huge;
  }
  EXPECT_DOUBLE_EQ(NormalizeDegrees(123456789012.25), std::fmod(123456789012.25, 360.0));
}

TEST(AngleHelpers, NormalizeRadiansReducesIntoOneTurn) {
  EXPECT_DOUBLE_EQ(NormalizeRadians(-HalfPi), 1.5 * Pi);
  EXPECT_EQ(NormalizeRadians(7.0), 7.0 - TwoPi);
  EXPECT_EQ(NormalizeRadians(1.0), 1.0);
  EXPECT_NEAR(NormalizeRadians(5.0 * Pi), Pi, 1e-12);
  EXPECT_NEAR(NormalizeRadians(-5.0 * Pi), Pi, 1e-12);
  const double tiny = NormalizeRadians(-1e-20);
  EXPECT_GE(tiny, 0.0);
  EXPECT_LT(tiny, TwoPi);
}

TEST(AngleHelpers, AngleFromXY) {
  struct Case {
    double x, y, angle;
  };
  // Angles run from 0 up to a full turn, unlike atan2, which gives negative values below the x
  // axis: (1, -1) is 1.75 Pi, not -Pi / 4. The origin has no direction and is pinned to HalfPi.
  const Case cases[] = {
      {0, 0, HalfPi},      {0, 1, HalfPi},       {0, -1, 1.5 * Pi}, {-1, 0, Pi},
      {1, -1, 1.75 * Pi},  {1, 0, 0},              {1, 1, Pi / 4},    {-1, 1, 0.75 * Pi},
      {-1, -1, 1.25 * Pi},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ComputeAngleFromXY(c.x, c.y), c.angle, 1e-15) << c.x << "," << c.y;
  }
}

TEST(AngleHelpers, WrapSignNumber) {
  // Results stay in 1..12, so 0 becomes 12. The extremes must not overflow: INT_MAX leaves 7 after
  // whole twelves, and INT_MIN leaves -8, which becomes 4.
  const int cases[][2] = {{25, 1}, {-12, 12}, {13, 1}, {0, 12}, {-1, 11}, {12, 12}, {1, 1},
                          {INT_MAX, 7}, {INT_MIN, 4}};
  for (const auto& c : cases) EXPECT_EQ(WrapSignNumber(c[0]), c[1]) << c[0];
}

TEST(AngleHelpers, ArcsOnTheCircle) {
  EXPECT_EQ(MeasureArcDistance(0, 180), 180);
  EXPECT_EQ(MeasureArcDistance(350, 10), 20);
  EXPECT_EQ(MeasureArcDistance(10, 40), 30);
  // An exact half circle counts as negative, which also settles the midpoint of 0 and 180 below:
  // half of -180 from 0 is -90, or 270.
  EXPECT_EQ(MeasureSignedArc(0, 180), -180);
  EXPECT_EQ(MeasureSignedArc(350, 10), 20);
  EXPECT_EQ(MeasureSignedArc(10, 350), -20);
  EXPECT_EQ(MeasureSignedArc(40, 10), -30);
  EXPECT_EQ(ComputeNearMidpoint(350, 10), 0);
  EXPECT_EQ(ComputeNearMidpoint(10, 20), 15);
  EXPECT_EQ(ComputeNearMidpoint(0, 180), 270);
  // From 300 to 100 the short way is 160 forward; half of that gives 380, which wraps to 20.
  EXPECT_EQ(ComputeNearMidpoint(300, 100), 20);
}

TEST(AngleHelpers, Base60Conversions) {
  // The digits after the point are minutes, not a fraction: 11.30 means 11 and 30/60. Further
  // digits are decimals of a minute, so 10.205 holds 20.5 minutes.
  EXPECT_DOUBLE_EQ(ConvertBase60ToDecimal(11.30), 11.5);
  EXPECT_DOUBLE_EQ(ConvertBase60ToDecimal(-0.45), -0.75);
  EXPECT_DOUBLE_EQ(ConvertBase60ToDecimal(10.205), 10.0 + 20.5 / 60.0);
  EXPECT_DOUBLE_EQ(ConvertDecimalToBase60(11.5), 11.30);
  EXPECT_DOUBLE_EQ(ConvertDecimalToBase60(-0.75), -0.45);
  EXPECT_EQ(ConvertBase60ToDecimal(0.0), 0.0);
}

TEST(NumberHelpers, Signs) {
  EXPECT_EQ(GetRealSign(-0.1), -1.0);
  EXPECT_EQ(GetRealSign(0.0), 0.0);
  EXPECT_EQ(GetRealSign(-0.0), 0.0);
  EXPECT_EQ(GetRealSign(3.0), 1.0);
}

TEST(NumberHelpers, TruncateToIntSaturatesAndIgnoresNaN) {
  EXPECT_EQ(TruncateToInt(2.9), 2);
  EXPECT_EQ(TruncateToInt(-2.9), -2);
  EXPECT_EQ(TruncateToInt(NAN), 0);
  // Converting an out-of-range double to int is undefined in C++, so such values must be caught
  // before the cast.
  EXPECT_EQ(TruncateToInt(1e300), INT_MAX);
  EXPECT_EQ(TruncateToInt(-1e300), INT_MIN);
  EXPECT_EQ(TruncateToInt(INFINITY), INT_MAX);
}

TEST(NumberHelpers, TruncateToRangeKeepsEveryValueInItsRange) {
  struct Case {
    double value;
    int low, high, expected;
  };
  // Bounds are inclusive and the fraction is cut towards zero, so -4.5 gives -4. NaN lands on the
  // low end in both ranges tried.
  const Case cases[] = {
      {5.9, 0, 11, 5},   {-0.5, 0, 11, 0},  {11.99, 0, 11, 11}, {12.0, 0, 11, 11},
      {-3.0, 1, 12, 1},  {NAN, 0, 11, 0},   {NAN, 1, 12, 1},    {INFINITY, 0, 11, 11},
      {-INFINITY, 0, 11, 0}, {1e300, 1, 12, 12}, {-1e300, -5, 5, -5}, {-4.5, -5, 5, -4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TruncateToRange(c.value, c.low, c.high), c.expected)
        << c.value << " in " << c.low << ".." << c.high;
}

TEST(NumberHelpers, SignIndexOfLongitudeCutsToWholeDegrees) {
  // A sign spans 30 degrees. 360.0 stays in the last sign, 11, instead of wrapping to 0, and
  // negative longitudes give 0, so the result can index twelve entries.
  const std::pair<double, int> cases[] = {
      {0.0, 0},    {29.999, 0}, {30.0, 1},   {359.999, 11}, {360.0, 11},
      {-0.001, 0}, {NAN, 0},    {-1e300, 0}, {1e300, 11},   {INFINITY, 11},
  };
  for (const auto& [longitude, sign] : cases)
    EXPECT_EQ(SignIndexOfLongitude(longitude), sign) << longitude;
}

TEST(NumberHelpers, DivideRoundingDown) {
  // Plain C++ division cuts towards zero and would give -3 for -7 / 2. A zero divisor returns the
  // dividend, and INT64_MIN / -1, whose true quotient does not fit, saturates.
  const int64_t cases[][3] = {{-7, 2, -4}, {7, -2, -4}, {-6, 2, -3}, {7, 2, 3},
                              {-7, -2, 3}, {5, 0, 5},   {0, 3, 0},   {INT64_MIN, -1, INT64_MAX},
                              {INT64_MIN, 1, INT64_MIN}};
  for (const auto& c : cases) EXPECT_EQ(DivideRoundingDown(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST(TextHelpers, CompareAndMeasure) {
  EXPECT_EQ(MeasureTextLength(""), 0);
  EXPECT_EQ(MeasureTextLength("Node"), 4);
  EXPECT_EQ(CompareText("abc", "abc"), 0);
  EXPECT_EQ(CompareText("abc", "abd"), -1);
  // The result is the difference of the first unequal bytes; here the terminating zero of the
  // shorter text meets 'c'.
  EXPECT_EQ(CompareText("ab", "abc"), -'c');
  EXPECT_EQ(CompareText("abc", "ab"), 'c');
  // Bytes compare as signed: a byte above 127 sorts below plain letters.
  EXPECT_EQ(CompareText("\xe9", "a"), -23 - 'a');
}

TEST(TextHelpers, ClearAndCopyBytes) {
  char buffer[6] = "abcde";
  // Zero and negative counts must leave the buffer alone; a negative count turned into an unsigned
  // size would become enormous.
  ClearBytes(buffer, 0);
  ClearBytes(buffer, -4);
  CopyBytes("xyz", buffer, 0);
  CopyBytes("xyz", buffer, -1);
  EXPECT_STREQ(buffer, "abcde");
  CopyBytes("xy", buffer + 1, 2);
  EXPECT_STREQ(buffer, "axyde");
  ClearBytes(buffer + 2, 3);
  EXPECT_EQ(std::memcmp(buffer, "ax\0\0\0", 6), 0);
}

TEST(TextHelpers, LookupAliasMatchesCaseBlindPrefixesOfThreeOrMore) {
  const AliasEntry table[] = {{"Node", 16}, {"Sun", 1}, {"Sunday", 99}, {"", -1}};
  EXPECT_EQ(LookupAlias(table, "nod"), 16);
  EXPECT_EQ(LookupAlias(table, "NOD"), 16);
  EXPECT_EQ(LookupAlias(table, "nOdE"), 16);
  EXPECT_EQ(LookupAlias(table, "no"), -1);
  EXPECT_EQ(LookupAlias(table, "nodes"), -1);
  EXPECT_EQ(LookupAlias(table, "sun"), 1);   // the first match wins
  // The typed text must be a prefix of the entry, not the reverse, so "sund" passes over "Sun" and
  // reaches "Sunday".
  EXPECT_EQ(LookupAlias(table, "sund"), 99);
  EXPECT_EQ(LookupAlias(table, "su"), -1);
  EXPECT_EQ(LookupAlias(table, ""), -1);
  EXPECT_EQ(LookupAlias(table, "moon"), -1);
}

TEST_F(HelpersTest, AspectOrbs) {
  EXPECT_EQ(ComputeAspectOrb(1, 2, 1), 9.0);     // Sun-Moon conjunction: 7 + 1 + 1
  EXPECT_EQ(ComputeAspectOrb(3, 16, 1), 2.0);    // North Node caps the orb at 2
  // The cap comes before the additions, so the total may exceed it: 2 + 1 = 3.
  EXPECT_EQ(ComputeAspectOrb(1, 16, 3), 3.0);    // then the Sun adds 1
  EXPECT_EQ(ComputeAspectOrb(16, 2, 5), 3.0);
  EXPECT_EQ(ComputeAspectOrb(1, 50, 1), 1.0);    // a star allows 0 plus additions
  EXPECT_EQ(ComputeAspectOrb(60, 80, 2), 0.0);
  EXPECT_EQ(ComputeAspectOrb(4, 5, 6), 3.0);
  ObjectOrbAddTable[ObjStarEntry] = 0.5;
  EXPECT_EQ(ComputeAspectOrb(89, 4, 1), 0.5);    // every star reads entry 43
  ObjectOrbAddTable[ObjStarEntry] = 0.0;
}

TEST_F(HelpersTest, AspectAbbreviations) {
  EXPECT_STREQ(GetAspectAbbreviation(1), "Con");
  EXPECT_STREQ(GetAspectAbbreviation(2), "Opp");
  EXPECT_STREQ(GetAspectAbbreviation(18), "QNv");
  // The switch renames aspects 1 and 2 only; aspect 3 keeps its usual abbreviation.
  settings.pass.parallelAspects = 1;
  EXPECT_STREQ(GetAspectAbbreviation(1), "Par");
  EXPECT_STREQ(GetAspectAbbreviation(2), "CPr");
  EXPECT_STREQ(GetAspectAbbreviation(3), "Squ");
}

using DignityTest = SavedGlobalsTest;

// The second character marks rulership and the fifth exaltation, with lower-case letters for the
// opposite sign. The first repeats the leading mark, rulership before exaltation, or is "-" when
// there is none.
TEST_F(DignityTest, RulershipExaltationAndStars) {
  settings.pass.listingEsoteric = 0;
  EXPECT_STREQ(BuildDignityCode(1, 5), "RR____");   // Sun in Leo
  EXPECT_STREQ(BuildDignityCode(1, 11), "dd____");  // Sun in Aquarius
  EXPECT_STREQ(BuildDignityCode(1, 1), "X___X_");   // Sun in Aries
  EXPECT_STREQ(BuildDignityCode(1, 7), "f___f_");   // Sun in Libra
  EXPECT_STREQ(BuildDignityCode(1, 3), "-_____");
  EXPECT_STREQ(BuildDignityCode(3, 6), "RR__X_");   // Mercury in Virgo: co-ruler and exalted
  EXPECT_STREQ(BuildDignityCode(50, 5), "-_____");  // a fixed star
  EXPECT_STREQ(BuildDignityCode(6, 4), "X___X_");   // Jupiter in Cancer: exalted, ruling neither
}

TEST_F(DignityTest, EsotericMarksAndRays) {
  settings.pass.listingEsoteric = 1;
  ComputeSignRayShares();
  EXPECT_STREQ(BuildDignityCode(1, 5), "RRSH__");   // Sun in Leo
  EXPECT_STREQ(BuildDignityCode(10, 7), "z____z");  // Pluto (ray 1) in Libra, Aries opposite
  EXPECT_STREQ(BuildDignityCode(10, 1), "Y____Y");  // Pluto in Aries
  // Pluto's mark in Aries came from its ray alone, so switching the esoteric listing off leaves
  // the code empty.
  settings.pass.listingEsoteric = 0;
  EXPECT_STREQ(BuildDignityCode(10, 1), "-_____");
}

TEST_F(DignityTest, SignRayShares) {
  ComputeSignRayShares();
  // Each sign's 420 points are split evenly among its ray digits: 17 gives 420 / 2 = 210 and 456
  // gives 420 / 3 = 140. 420 divides exactly by 1 to 7, so integer shares lose nothing.
  EXPECT_EQ(SignRayShareTable[1][1], 210);  // Aries, 17
  EXPECT_EQ(SignRayShareTable[1][7], 210);
  EXPECT_EQ(SignRayShareTable[1][2], 0);
  EXPECT_EQ(SignRayShareTable[9][4], 140);  // Sagittarius, 456
  EXPECT_EQ(SignRayShareTable[9][5], 140);
  EXPECT_EQ(SignRayShareTable[9][6], 140);
  EXPECT_EQ(SignRayShareTable[2][4], 420);  // Taurus, 4

  SignRayTable[1] = 90;   // no ray digit at all
  SignRayTable[2] = 11;   // a repeated digit counts twice
  SignRayTable[3] = 1234567;
  // The second run must replace the old shares: rays 1 and 7 of sign 1 held 210 and must now be 0.
  ComputeSignRayShares();
  for (int ray = 1; ray <= 7; ray++) EXPECT_EQ(SignRayShareTable[1][ray], 0) << ray;
  // Both digits of 11 count in the divisor, but the share is not added up twice, so ray 1 gets 210
  // and not 420.
  EXPECT_EQ(SignRayShareTable[2][1], 210);
  for (int ray = 1; ray <= 7; ray++) EXPECT_EQ(SignRayShareTable[3][ray], 60) << ray;
}

}  // namespace
