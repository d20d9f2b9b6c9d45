// The integer-or-name and real parsers for every kind of value.
#include "shell/value_parse.h"

#include <gtest/gtest.h>

#include <climits>

#include "shell/settings.h"

namespace {

struct IntegerCase {
  const char* text;
  int kind;
  int expected;
};

const IntegerCase IntegerCases[] = {
    // Months by their first three letters, any case; two letters name nothing.
    {"sep", ParseKindMonth, 9},
    {"Se", ParseKindMonth, 0},
    {"September", ParseKindMonth, 9},
    {"JAN", ParseKindMonth, 1},
    {"12", ParseKindMonth, 12},
    {"xyz", ParseKindMonth, 0},
    {"  jun  ", ParseKindMonth, 6},
    // Signs.
    {"leo", ParseKindSign, 5},
    {"Pisces", ParseKindSign, 12},
    {"sco", ParseKindSign, 8},
    {"7", ParseKindSign, 7},
    // Objects: three letters, a fourth that decides, aliases, numbers.
    {"sun", ParseKindObject, 1},
    {"Mars", ParseKindObject, 5},
    {"Mar:", ParseKindObject, 5},
    {"Merc", ParseKindObject, 3},
    {"Nod", ParseKindObject, 16},
    {"Nort", ParseKindObject, 16},
    {"Star", ParseKindObject, 43},
    {"M31", ParseKindObject, 89},
    {"Orion", ParseKindObject, 52},
    {"Rig", ParseKindObject, 49},
    {"2nd", ParseKindObject, 23},
    {"11th", ParseKindObject, 32},
    {"Vulc", ParseKindObject, 34},
    {"Vulk", ParseKindObject, 41},
    {"Eart", ParseKindObject, 0},
    {"East", ParseKindObject, 21},
    {"xyz", ParseKindObject, -1},
    {"ab", ParseKindObject, -1},
    {"-5", ParseKindObject, -1},
    {"12", ParseKindObject, 12},
    // House systems: names, aliases (a prefix of at least three letters),
    // numbers; a word that names none is -1, not Placidus.
    {"koch", ParseKindHouseSystem, 1},
    {"Placidus", ParseKindHouseSystem, 0},
    {"equ", ParseKindHouseSystem, 2},
    {"Rat", ParseKindHouseSystem, 12},
    {"E-MC", ParseKindHouseSystem, 11},
    {"S-Delta", ParseKindHouseSystem, 13},
    {"null", ParseKindHouseSystem, 16},
    {"99", ParseKindHouseSystem, 99},
    {"0", ParseKindHouseSystem, 0},
    {"+4", ParseKindHouseSystem, 4},
    {"nosuchsystem", ParseKindHouseSystem, -1},
    {"c3.kv", ParseKindHouseSystem, -1},
    {"ab", ParseKindHouseSystem, -1},
    // Aspects by abbreviation.
    {"opp", ParseKindAspect, 2},
    {"sqU", ParseKindAspect, 3},
    {"bqn", ParseKindAspect, 11},
    {"QNV", ParseKindAspect, 18},
    {"9", ParseKindAspect, 9},
    // Colours, with the element and ray codes; a word naming none is -1.
    {"dkg", ParseKindColor, 2},
    {"ray", ParseKindColor, 17},
    {"Element", ParseKindColor, 16},
    {"White", ParseKindColor, 15},
    {"xyz", ParseKindColor, -1},
    {"ab", ParseKindColor, -1},
    {"12", ParseKindColor, 12},
    // Years with an era: year 0 is 1 B.C.
    {"44BC", ParseKindYear, -43},
    {"44 B.C.", ParseKindYear, -43},
    {"44b", ParseKindYear, -43},
    {"1990", ParseKindYear, 1990},
    {"-100", ParseKindYear, -100},
    {"b", ParseKindYear, 0},
    // Plain numbers: the leading integer; too large a number saturates.
    {"15", ParseKindDay, 15},
    {"+7x", ParseKindPlain, 7},
    {"x7", ParseKindPlain, 0},
    {"99999999999", ParseKindPlain, INT_MAX},
    {"-99999999999", ParseKindPlain, INT_MIN},
    {"2147483648", ParseKindDay, INT_MAX},
    {"-2147483648", ParseKindDay, INT_MIN},
    {"99999999999BC", ParseKindYear, 1 - INT_MAX},
};

TEST(ParseIntegerOrName, ReadsEachKind) {
  for (const IntegerCase& c : IntegerCases) {
    EXPECT_EQ(ParseIntegerOrName(c.text, c.kind), c.expected)
        << "text '" << c.text << "' kind " << c.kind;
  }
}

TEST(ParseIntegerOrName, ParallelAspectsAnswerToTheirOwnNames) {
  const int saved = settings.pass.parallelAspects;
  settings.pass.parallelAspects = 1;
  EXPECT_EQ(ParseIntegerOrName("opp", ParseKindAspect), 0);
  EXPECT_EQ(ParseIntegerOrName("par", ParseKindAspect), 1);
  EXPECT_EQ(ParseIntegerOrName("CPr", ParseKindAspect), 2);
  EXPECT_EQ(ParseIntegerOrName("squ", ParseKindAspect), 3);
  settings.pass.parallelAspects = saved;
}

struct RealCase {
  const char* text;
  int kind;
  double expected;
};

const RealCase RealCases[] = {
    // Clock times: noon and midnight by name, am and pm.
    {"Noon", ParseKindTime, 12.0},
    {"midnight", ParseKindTime, 0.0},
    {"6:30PM", ParseKindTime, 18.30},
    {"6:30pm", ParseKindTime, 18.30},
    {"6:30 p.m.", ParseKindTime, 18.30},
    {"12:15am", ParseKindTime, 0.15},
    {"12pm", ParseKindTime, 12.0},
    {"18:30", ParseKindTime, 18.30},
    {"10:20:30", ParseKindTime, 10.205},
    {"-10:20:30", ParseKindTime, -10.205},
    {"10:05:30am", ParseKindTime, 10.055},
    {"abc", ParseKindTime, NoRealValue},
    // Daylight saving: letters and hours; an offset east reads negative.
    {"abc", ParseKindDaylight, 0.0},
    {"y", ParseKindDaylight, 1.0},
    {"DT", ParseKindDaylight, 1.0},
    {"ST", ParseKindDaylight, 0.0},
    {"1:00E", ParseKindDaylight, -1.0},
    {"0:30E", ParseKindDaylight, -0.30},
    {"2:00W", ParseKindDaylight, 2.0},
    {"x", ParseKindDaylight, NoRealValue},
    // Zones by name and by hours west, or east with a final E.
    {"est", ParseKindZone, 5.0},
    {"IST", ParseKindZone, -5.3},
    {"LMT", ParseKindZone, 24.0},
    {"E", ParseKindZone, 5.0},
    {"5E", ParseKindZone, -5.0},
    {"5:30E", ParseKindZone, -5.30},
    {"6:00W", ParseKindZone, 6.0},
    {"5:30:30E", ParseKindZone, -5.305},
    {"XYZ", ParseKindZone, NoRealValue},
    // Longitudes and latitudes with the compass letter as the point.
    {"122W20", ParseKindLongitude, 122.20},
    {"122E20", ParseKindLongitude, -122.20},
    {"100W", ParseKindLongitude, 100.0},
    {"100:00W", ParseKindLongitude, 100.0},
    {"0:07:30W", ParseKindLongitude, 0.075},
    {"40n45", ParseKindLatitude, 40.45},
    {"33S52", ParseKindLatitude, -33.52},
    {"40:00N", ParseKindLatitude, 40.0},
    {"W", ParseKindLongitude, NoRealValue},  // a compass letter alone holds no number
    // Elevations in metres, or feet.
    {"1000", ParseKindElevation, 1000.0},
    {"1000ft", ParseKindElevation, 304.8},
    {"100m", ParseKindElevation, 100.0},
    // Only plain decimals are numbers.
    {"", ParseKindPlain, NoRealValue},
    {"inf", ParseKindPlain, NoRealValue},
    {"+inf", ParseKindPlain, NoRealValue},
    {"-nan", ParseKindPlain, NoRealValue},
    {"-v", ParseKindZone, NoRealValue},  // the next switch is not a zone
    {"-", ParseKindDaylight, NoRealValue},
    {"1e5", ParseKindPlain, 1.0},
    {".5", ParseKindPlain, 0.5},
    {"  2.25  ", ParseKindPlain, 2.25},
};

TEST(ParseRealValue, ReadsEachKind) {
  for (const RealCase& c : RealCases) {
    EXPECT_NEAR(ParseRealValue(c.text, c.kind), c.expected, 1e-9)
        << "text '" << c.text << "' kind " << c.kind;
  }
}

}  // namespace
