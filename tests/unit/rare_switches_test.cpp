/*
 * Drives the switch parser with rare command words and compares the global settings, tables and
 * chart record with what each word should have written. A successful parse returns 1, while a
 * refused one yields a result of 0 and a message naming the switch and, for a bad value, that
 * value. Many cases end with "-v": if chartListing becomes 1, the switch before it consumed
 * exactly its own words, and if it stays 0, parsing stopped at the refusal. All tests write to
 * shared global tables, so within one test a later parse builds on what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "compute/positions.h"
#include "data/influence.h"
#include "data/interpretation.h"
#include "data/orbital_elements.h"
#include "data/tables.h"
#include "shell/switches/switches.h"
#include "shell/text_format.h"
#include "switch_fixture.h"

namespace {

using Words = std::vector<std::string>;
using RareSwitchTest = SwitchTest;

// Takes each flag through all four prefixes in turn. The order matters, because each step starts
// from the value the previous one left: "-" must give 1, "_" must give 0, "=" must give 1 again,
// and ":" must leave that 1 alone.
TEST_F(RareSwitchTest, FlagsFollowThePrefixRule) {
  // The pointers refer to the live settings fields, so the loop sees each parse's effect without
  // naming the field.
  const std::pair<const char*, int*> flags[] = {
      {"-Y", &settings.pass.showRareSwitchHelp},   {"-YT", &settings.truePositions},
      {"-YV", &settings.topocentric},         {"-Yn", &settings.trueNode},
      {"-Yd", &settings.dayMonthDates},       {"-Yt", &settings.clock24Hour},
      {"-Yv", &settings.metricUnits},         {"-Yr", &settings.roundPositions},
      {"-YC", &settings.skipMinorCuspAspects}, {"-Y8", &settings.clipToWidth},
      {"-Yo", &settings.oldStyleFiles},       {"-Yc", &settings.angularCuspsAsHouses},
      {"-Yp", &settings.polarKeepsAscendant},
  };
  for (const auto& [word, field] : flags) {
    ASSERT_EQ(Parse({word}), 1) << word;
    EXPECT_EQ(*field, 1) << word;
    // Adding 1 to the word skips its "-", so "-YT" becomes "_YT".
    std::string clear = std::string("_") + (word + 1);
    // Giving the clearing form twice tells clearing from toggling: a toggle would go from 1 to 0
    // and back to 1.
    ASSERT_EQ(Parse({clear, clear}), 1) << word;
    EXPECT_EQ(*field, 0) << word;
    const std::string set = FormatText("=%s", word + 1);
    ASSERT_EQ(Parse({set, FormatText(":%s", word + 1)}), 1) << word;
    EXPECT_EQ(*field, 1) << word;
  }
}

TEST_F(RareSwitchTest, SingleValues) {
  // "-1" and "-90" follow switches that take a value, so they must be read as numbers although
  // they start with the switch prefix.
  ASSERT_EQ(Parse({"-YQ", "0", "-Yb", "199", "-YP", "-1", "-Yz", "-90", "-v"}), 1);
  EXPECT_EQ(settings.pageLines, 0);
  EXPECT_EQ(settings.biorhythmDays, 199);
  EXPECT_EQ(settings.nightPartsRule, -1);
  EXPECT_EQ(settings.clockOffsetMinutes, -90);
  EXPECT_EQ(settings.pass.chartListing, 1);
  // A number beyond 64 bits is clamped to the largest value, not wrapped or refused; this switch
  // has no range check to trip.
  ASSERT_EQ(Parse({"-Yz", "99999999999999999999999"}), 1);
  EXPECT_EQ(settings.clockOffsetMinutes, INT64_MAX);

  // The starting value is asserted first, because the next check only means something if sector 5
  // was not already marked.
  ASSERT_EQ(SectorPlusZoneTable[5], 0);
  // The same "-" form leaves sector 5 at 1 and sector 1 at 0, so it does not simply mark a sector.
  // The "=" form below does set the entry.
  ASSERT_EQ(Parse({"-Yl", "5", "-Yl", "1"}), 1);
  EXPECT_EQ(SectorPlusZoneTable[5], 1);
  EXPECT_EQ(SectorPlusZoneTable[1], 0);
  ASSERT_EQ(Parse({"=Yl", "36"}), 1);
  EXPECT_EQ(SectorPlusZoneTable[36], 1);

  // The row in the table is not the object number: Cupido goes to row 1 and Poseidon to row 8, the
  // last of the nine rows.
  ASSERT_EQ(Parse({"-Ye", "Cupido", "9", "-Ye", "Poseidon", "960"}), 1);
  EXPECT_EQ(UranianOrbitIndexTable[1], 9);
  EXPECT_EQ(UranianOrbitIndexTable[8], 960);
}

TEST_F(RareSwitchTest, RefusedSingleValuesAreNotStored) {
  // The message reports the word that failed. For -Ye that is either the object ("Sun" is reported
  // as 1) or, once the object is accepted, the index, as with Poseidon and 961.
  const std::pair<Words, std::string> cases[] = {
      {{"-YQ", "-1"}, OutOfRange("YQ", -1)},  {{"-Yb", "200"}, OutOfRange("Yb", 200)},
      {{"-Yb", "0"}, OutOfRange("Yb", 0)},    {{"-YP", "2"}, OutOfRange("YP", 2)},
      {{"-Yl", "99"}, OutOfRange("Yl", 99)},  {{"-Yl", "0"}, OutOfRange("Yl", 0)},
      {{"-Ye", "99", "3"}, OutOfRange("Ye", 99)}, {{"-Ye", "Sun", "3"}, OutOfRange("Ye", 1)},
      // The index names one of the library's fictitious bodies 40 to 999.
      {{"-Ye", "34", "2147483647"}, OutOfRange("Ye", INT_MAX)},
      {{"-Ye", "Vulcan", "0"}, OutOfRange("Ye", 0)},
      {{"-Ye", "Poseidon", "961"}, OutOfRange("Ye", 961)},
  };
  // The copies are taken once, before the loop, so a value stored by any case would also fail the
  // cases after it.
  const SwitchSettings before = settings;
  unsigned char sectors[40];
  std::memcpy(sectors, SectorPlusZoneTable, sizeof sectors);
  int orbitIndex[9];
  std::memcpy(orbitIndex, UranianOrbitIndexTable, sizeof orbitIndex);
  for (const auto& [words, message] : cases) {
    // Starting from -9 shows that the parser really wrote the 0 checked below.
    int result = -9;
    EXPECT_EQ(ParseWithMessage(words, &result), message) << words[0] << " " << words[1];
    EXPECT_EQ(result, 0);
    EXPECT_EQ(settings.pageLines, before.pageLines);
    EXPECT_EQ(settings.biorhythmDays, before.biorhythmDays);
    EXPECT_EQ(settings.nightPartsRule, before.nightPartsRule);
    EXPECT_EQ(std::memcmp(sectors, SectorPlusZoneTable, sizeof sectors), 0);
    EXPECT_EQ(std::memcmp(orbitIndex, UranianOrbitIndexTable, sizeof orbitIndex), 0);
  }
}

// A range switch takes the first and last entry, then one value per entry, last - first + 1 in
// all. "-Yj 1 2 50 40" therefore uses four words: entry 1 gets 50 and entry 2 gets 40. The forms
// with 0 or 7 take a fixed number of values and no range.
TEST_F(RareSwitchTest, RangeSwitchesWriteEachEntryAndConsumeTheirWords) {
  ASSERT_EQ(Parse({"-Yj", "1", "2", "50", "40", "-v"}), 1);
  EXPECT_EQ(ObjectInfluenceTable[1], 50.0);
  EXPECT_EQ(ObjectInfluenceTable[2], 40.0);
  EXPECT_EQ(settings.pass.chartListing, 1);  // four words consumed, then -v

  // The letter after -Yj selects the table, and names work as bounds as well as numbers. Giving
  // the same name twice makes a range of one entry. Houses may start at entry 0.
  ASSERT_EQ(Parse({"-YjT", "Star", "Star", "7", "-YjC", "0", "1", "2", "3", "-YjA", "Opp", "Opp",
                   "0.9"}),
            1);
  EXPECT_EQ(TransitInfluenceTable[ObjStarEntry], 7.0);
  EXPECT_EQ(HouseInfluenceTable[0], 2.0);
  EXPECT_EQ(HouseInfluenceTable[1], 3.0);
  EXPECT_EQ(AspectInfluenceTable[2], 0.9);

  // The values come grouped by table, signs first and then houses: -Yj0 splits 1 2 | 3 4, and -Yj7
  // splits 5 6 7 | 8 9 10.
  ASSERT_EQ(Parse({"-Yj0", "1", "2", "3", "4", "-Yj7", "5", "6", "7", "8", "9", "10"}), 1);
  EXPECT_EQ(SignDignityBonusTable[DignityRuling], 1.0);
  EXPECT_EQ(SignDignityBonusTable[DignityExalted], 2.0);
  EXPECT_EQ(HouseDignityBonusTable[DignityRuling], 3.0);
  EXPECT_EQ(HouseDignityBonusTable[DignityExalted], 4.0);
  EXPECT_EQ(SignDignityBonusTable[DignityEsotericRuling], 5.0);
  EXPECT_EQ(SignDignityBonusTable[DignityRay], 7.0);
  EXPECT_EQ(HouseDignityBonusTable[DignityEsotericRuling], 8.0);
  EXPECT_EQ(HouseDignityBonusTable[DignityRay], 10.0);

  // Plain -YA writes the same angle table as -YAa, and unlike the orbs its range may start at 0.
  ASSERT_EQ(Parse({"-YAo", "1", "2", "9", "8", "-YAa", "Squ", "Squ", "91", "-YA", "0", "0", "1",
                   "-YAm", "Sun", "Sun", "12", "-YAd", "Moon", "Moon", "2"}),
            1);
  EXPECT_EQ(AspectOrbTable[1], 9.0);
  EXPECT_EQ(AspectOrbTable[2], 8.0);
  EXPECT_EQ(AspectAngleTable[3], 91.0);
  EXPECT_EQ(AspectAngleTable[0], 1.0);
  EXPECT_EQ(ObjectMaxOrbTable[1], 12.0);
  EXPECT_EQ(ObjectOrbAddTable[2], 2.0);

  ASSERT_EQ(Parse({"-YR", "1", "2", "1", "0", "-YRT", "Moon", "Moon", "0"}), 1);
  EXPECT_EQ(RestrictTable[1], 1);
  EXPECT_EQ(RestrictTable[2], 0);
  EXPECT_EQ(TransitRestrictTable[2], 0);
  // Both forms store a yes or no: the 7 given for the fourth horizon entry is kept as 1. -YR0
  // takes two values and -YRZ four, without bounds.
  ASSERT_EQ(Parse({"-YR0", "1", "0", "-YRZ", "1", "0", "0", "7"}), 1);
  EXPECT_EQ(settings.restrictSignChanges, 1);
  EXPECT_EQ(settings.restrictDirectionChanges, 0);
  EXPECT_EQ(HorizonRestrictTable[0], 1);
  EXPECT_EQ(HorizonRestrictTable[1], 0);
  EXPECT_EQ(HorizonRestrictTable[3], 1);
}

// The bounds are checked against the table that the suffix selects, so the limits differ between
// forms of one switch. The message still carries just the two-letter name: a bad bound for -YjA is
// reported under "Yj".
TEST_F(RareSwitchTest, RangeChecksInOrder) {
  const std::pair<Words, std::string> cases[] = {
      {{"-Yj", "2", "1", "5"}, OutOfRange("Yj", 1)},       // last below first
      {{"-Yj", "44", "44", "5"}, OutOfRange("Yj", 44)},    // first past the table
      {{"-Yj", "1", "50", "5"}, OutOfRange("Yj", 50)},
      {{"-YjA", "-1", "0", "5"}, OutOfRange("Yj", -1)},
      {{"-YjC", "1", "13", "5"}, OutOfRange("Yj", 13)},
      {{"-YAo", "0", "1", "5", "5"}, OutOfRange("YA", 0)},  // orbs start at aspect 1
      {{"-YAa", "1", "19", "5"}, OutOfRange("YA", 19)},
      {{"-YAm", "1", "44", "5"}, OutOfRange("YA", 44)},
      {{"-YR", "1", "90", "5"}, OutOfRange("YR", 90)},
      {{"-YkO", "0", "43", "5"}, OutOfRange("Yk", 43)},
      {{"-YkA", "0", "1", "5"}, OutOfRange("Yk", 0)},
      {{"-Yk7", "1", "8", "5"}, OutOfRange("Yk", 8)},
      {{"-Yk0", "0", "1", "5"}, OutOfRange("Yk", 0)},
      {{"-Yk", "0", "9", "5"}, OutOfRange("Yk", 9)},
      {{"-Yka", "0", "0", "5"}, OutOfRange("Yk", 0)},      // 1 to 8 after a letter
      {{"-Y7O", "0", "43", "5"}, OutOfRange("Y7", 43)},
      {{"-Y7C", "0", "1", "5"}, OutOfRange("Y7", 0)},
  };
  for (const auto& [words, message] : cases) {
    int result = -9;
    EXPECT_EQ(ParseWithMessage(words, &result), message) << words[0] << " " << words[1];
    EXPECT_EQ(result, 0);
  }
  // Each list is short of what its form needs. For example, "-Yj 1 3" calls for three values and
  // gets two, and -YF needs eight words and gets seven. The count must be checked before any word
  // past the end is read.
  const std::pair<Words, const char*> tooFew[] = {
      {{"-Yj", "1"}, "Yj"},     {{"-Yj", "1", "3", "5", "6"}, "Yj"}, {{"-Yj0", "1", "2", "3"}, "Yj"},
      {{"-Yj7", "1"}, "Yj"},    {{"-YA", "1", "2", "3"}, "YA"},      {{"-YkC", "1"}, "Yk"},
      {{"-Y7O", "1", "2"}, "Y7"}, {{"-YR0", "1"}, "YR"},              {{"-YRZ", "1", "2", "3"}, "YR"},
      {{"-YJ", "1", "1"}, "YJ"}, {{"-YJ0", "1"}, "YJ"},               {{"-YI", "1"}, "YI"},
      {{"-YE", "5", "1"}, "YE"}, {{"-YF", "1", "2", "3", "4", "5", "6", "7"}, "YF"},
      {{"-YQ"}, "YQ"},           {{"-Yz"}, "Yz"},                     {{"-Yb"}, "Yb"},
      {{"-YP"}, "YP"},           {{"-Yl"}, "Yl"},                     {{"-Ye", "34"}, "Ye"},
  };
  for (const auto& [words, name] : tooFew) {
    int result = -9;
    EXPECT_EQ(ParseWithMessage(words, &result),
              std::string("Kestavon: Too few options to switch -") + name + "\n")
        << words[0];
    EXPECT_EQ(result, 0);
  }
}

TEST_F(RareSwitchTest, ColoursAndRays) {
  // Object colours may be the special choices "Element" (16) and "Ray" (17), which are stored
  // whole. Aspect and rainbow colours keep only the low four bits, so 16 becomes 0 and 20, being
  // 16 + 4, becomes 4. -YkC takes four values without a range.
  ASSERT_EQ(Parse({"-YkO", "1", "2", "Element", "Ray", "-YkA", "1", "1", "16", "-Yk7", "1", "1",
                   "Blue", "-Yk0", "2", "2", "20", "-YkC", "1", "2", "3", "4", "-Yk", "0", "0", "5"}),
            1);
  EXPECT_EQ(ObjectColorChoiceTable[1], 16);  // the Sun takes its element's colour
  EXPECT_EQ(ObjectColorChoiceTable[2], 17);
  EXPECT_EQ(AspectColorTable[1], 0);         // four low bits
  EXPECT_EQ(RayColorTable[1], 12);
  EXPECT_EQ(RainbowColorTable[2], 4);
  EXPECT_EQ(ElementColorTable[0], 1);
  EXPECT_EQ(ElementColorTable[3], 4);
  EXPECT_EQ(GeneralColorTable[0], 5);

  // A sign's ray value may have several digits and is stored as given, while an object's ray is a
  // small number; the next test has 9 refused for an object.
  ASSERT_EQ(Parse({"-Y7O", "1", "1", "3", "-Y7C", "Ari", "Ari", "137"}), 1);
  EXPECT_EQ(ObjectRayTable[1], 3);
  EXPECT_EQ(SignRayTable[1], 137);
}

// Colours and rays are checked and stored one entry at a time, so a refusal partway leaves the
// earlier entries changed. Here entry 1 becomes red (9), entry 2 keeps its colour because 99 is
// refused, and "-v" is never reached.
TEST_F(RareSwitchTest, EntriesBeforeARefusedValueKeepTheirValues) {
  const int colorOfMoon = ObjectColorChoiceTable[2];
  EXPECT_EQ(ParseWithMessage({"-YkO", "1", "2", "Red", "99", "-v"}), OutOfRange("Yk", 99));
  EXPECT_EQ(ObjectColorChoiceTable[1], 9);
  EXPECT_EQ(ObjectColorChoiceTable[2], colorOfMoon);
  EXPECT_EQ(settings.pass.chartListing, 0);

  // A word that is no known colour is reported as -1.
  EXPECT_EQ(ParseWithMessage({"-YkO", "3", "3", "Nothing"}), OutOfRange("Yk", -1));
  const int rayOfMoon = ObjectRayTable[2];
  EXPECT_EQ(ParseWithMessage({"-Y7O", "1", "2", "5", "9"}), OutOfRange("Y7", 9));
  EXPECT_EQ(ObjectRayTable[1], 5);
  EXPECT_EQ(ObjectRayTable[2], rayOfMoon);
  EXPECT_EQ(ParseWithMessage({"-Y7C", "1", "1", "1234568"}), OutOfRange("Y7", 1234568));
  EXPECT_EQ(SignRayTable[1], 17);
}

// The extra "1" words make sure the failure comes from the switch word and not from a lack of
// options. The message quotes the whole word, dash included.
TEST_F(RareSwitchTest, RayAndGraphicsWordsWithoutATableAreUnknown) {
  for (const char* word : {"-Y7", "-Y7x", "-Ya", "-YW", "-Y9", "-YXq", "-YXZ", "-Yq"}) {
    int result = -9;
    EXPECT_EQ(ParseWithMessage({word, "1", "1", "1", "-v"}, &result),
              std::string("Kestavon: Unknown switch '") + word + "'\n");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(settings.pass.chartListing, 0);
  }
}

TEST_F(RareSwitchTest, Rulerships) {
  // The words are the object, the sign it rules and a second sign, where 0 means none. The table
  // from sign to ruler must follow, or the two directions would disagree.
  ASSERT_EQ(Parse({"-YJ", "5", "2", "0"}), 1);
  EXPECT_EQ(RuledSignTable[5], 2);
  EXPECT_EQ(CoRuledSignTable[5], 0);
  EXPECT_EQ(SignRulerTable[2], 5);  // Mars now rules Taurus

  const int taurusRuler = SignRulerTable[2];
  ASSERT_EQ(Parse({"-YJ", "21", "Gem", "Vir"}), 1);
  EXPECT_EQ(RuledSignTable[21], 3);
  EXPECT_EQ(CoRuledSignTable[21], 6);
  EXPECT_EQ(SignRulerTable[3], 3);  // only planets 1 to 10 move the sign's ruler
  EXPECT_EQ(SignRulerTable[2], taurusRuler);

  // -YJ0 takes one sign, while -YJ7 and -YJ70 take two and fill separate pairs of tables.
  ASSERT_EQ(Parse({"-YJ0", "Sun", "Leo", "-YJ7", "1", "2", "3", "-YJ70", "4", "5", "6"}), 1);
  EXPECT_EQ(ExaltationTable[1], 5);
  EXPECT_EQ(EsotericRuledSignTable[1], 2);
  EXPECT_EQ(EsotericCoRuledSignTable[1], 3);
  EXPECT_EQ(HierarchicalRuledSignTable[4], 5);
  EXPECT_EQ(HierarchicalCoRuledSignTable[4], 6);

  // All three words are checked before anything is stored: in the last refusal sign 2 is valid,
  // yet it is not kept because 13 fails. This differs from the entry-by-entry storing of -YkO.
  const int ruled = RuledSignTable[1];
  EXPECT_EQ(ParseWithMessage({"-YJ", "43", "1", "0"}), OutOfRange("YJ", 43));
  EXPECT_EQ(ParseWithMessage({"-YJ", "1", "13", "0"}), OutOfRange("YJ", 13));
  EXPECT_EQ(ParseWithMessage({"-YJ", "1", "2", "13"}), OutOfRange("YJ", 13));
  EXPECT_EQ(RuledSignTable[1], ruled);
}

TEST_F(RareSwitchTest, InterpretationTexts) {
  // The texts are stored word for word. The "%s" in the aspect phrase must survive, since it is
  // part of the stored phrase and not expanded while parsing.
  ASSERT_EQ(Parse({"-YI", "Sun", "a will", "-YIa", "Ari", "brisk", "-YIv", "Tau", "to hold",
                   "-YIC", "2", "goods", "-YIA", "Con", "is %sfused with", "-YIA0", "11", "Done"}),
            1);
  EXPECT_STREQ(ObjectMeaningTable[1], "a will");
  EXPECT_STREQ(SignAdjectiveTable[1], "brisk");
  EXPECT_STREQ(SignVerbTable[2], "to hold");
  EXPECT_STREQ(HouseAreaTable[2], "goods");
  EXPECT_STREQ(AspectPhraseTable[1], "is %sfused with");
  EXPECT_STREQ(AspectStatementTable[11], "Done");

  // Comparing the pointers, not the texts, shows that the refused switches left the entry itself
  // alone. The limit for aspect texts is 11, lower than the 18 that -YAa accepts.
  const char* phrase = AspectPhraseTable[11];
  EXPECT_EQ(ParseWithMessage({"-YIA", "12", "text"}), OutOfRange("YI", 12));
  EXPECT_EQ(ParseWithMessage({"-YIA0", "0", "text"}), OutOfRange("YI", 0));
  EXPECT_EQ(ParseWithMessage({"-YI", "43", "text"}), OutOfRange("YI", 43));
  EXPECT_EQ(ParseWithMessage({"-YIv", "13", "text"}), OutOfRange("YI", 13));
  EXPECT_EQ(AspectPhraseTable[11], phrase);
}

TEST_F(RareSwitchTest, OrbitalElementsGoToTheRowTheFormulasRead) {
  Words words = {"-YE", "Mars"};
  // Sixteen distinct values make a shifted or swapped field visible: one for the semi-major axis,
  // then five groups of three, so the eccentricity gets 2 to 4, the inclination 5 to 7 and the
  // mean anomaly 14 to 16.
  for (int i = 1; i <= 16; i++) words.push_back(std::to_string(i));
  words.push_back("-v");
  ASSERT_EQ(Parse(words), 1);
  EXPECT_EQ(settings.pass.chartListing, 1);
  // Rows do not follow object numbers: Mars is object 5 but uses row 3, and the Sun uses row 0.
  const OrbitalElements& mars = OrbitalElementTable[3];
  EXPECT_EQ(mars.semiMajorAxis, 1.0);
  EXPECT_EQ(mars.eccentricity[0], 2.0);
  EXPECT_EQ(mars.eccentricity[2], 4.0);
  EXPECT_EQ(mars.inclination[0], 5.0);
  EXPECT_EQ(mars.perihelion[0], 8.0);
  EXPECT_EQ(mars.ascendingNode[0], 11.0);
  EXPECT_EQ(mars.meanAnomaly[0], 14.0);
  EXPECT_EQ(mars.meanAnomaly[2], 16.0);

  words[1] = "Sun";
  ASSERT_EQ(Parse(words), 1);
  EXPECT_EQ(OrbitalElementTable[0].semiMajorAxis, 1.0);
  // The same word list is reused with 2.5 in place of 1, so the new axis can be told from the one
  // given before.
  words[1] = "Vulcan";
  words[2] = "2.5";
  ASSERT_EQ(Parse(words), 1);
  EXPECT_EQ(OrbitalElementTable[13].semiMajorAxis, 2.5);  // Vulcan shares Vesta's row
  words[1] = "Poseidon";
  ASSERT_EQ(Parse(words), 1);
  EXPECT_EQ(OrbitalElementTable[21].semiMajorAxis, 2.5);

  // These objects have no row of elements, so the switch must refuse them and not index outside
  // the table.
  for (const char* object : {"Moon", "16", "33", "43", "-1"}) {
    words[1] = object;
    int result = -9;
    const std::string message = ParseWithMessage(words, &result);
    EXPECT_EQ(result, 0) << object;
    // rfind with position 0 tests that the message starts with this text; the value reported is
    // left unchecked.
    EXPECT_EQ(message.rfind("Kestavon: Value ", 0), 0u) << object;
  }
}

// 1e999 overflows a double to infinity. The message can only show an int, so the value appears
// clamped to INT_MAX, or to INT_MIN when negative.
TEST_F(RareSwitchTest, ValuesTooLargeForADoubleAreRefused) {
  Words elements = {"-YE", "Mars"};
  // The bad value is the ninth of sixteen, so eight good ones come before it and would show in the
  // row if values were stored as they were read.
  for (int i = 1; i <= 16; i++) elements.push_back(i == 9 ? "1e999" : "1");
  const std::pair<Words, std::string> cases[] = {
      {{"-YAo", "1", "2", "1e999", "3"}, OutOfRange("YA", INT_MAX)},
      {{"-YAm", "Sun", "Sun", "-1e999"}, OutOfRange("YA", INT_MIN)},
      {{"-Yj", "1", "1", "1e999"}, OutOfRange("Yj", INT_MAX)},
      {{"-Yj0", "1", "2", "1e999", "4"}, OutOfRange("Yj", INT_MAX)},
      {elements, OutOfRange("YE", INT_MAX)},
      {{"-YF", "Sun", "1", "Ari", "1e999", "0", "0", "1", "1"}, OutOfRange("YF", INT_MAX)},
      {{"-YF", "Sun", "1", "Ari", "0", "0", "1e999", "1", "1"}, OutOfRange("YF", INT_MAX)},
      {{"-YF", "Sun", "1", "Ari", "0", "0", "0", "-1e999", "1"}, OutOfRange("YF", INT_MIN)},
      {{"-YF", "Sun", "1", "Ari", "0", "0", "0", "1", "1e999"}, OutOfRange("YF", INT_MAX)},
  };
  for (const auto& [words, message] : cases) {
    // Each case starts from a fresh fixture, so nothing an earlier case did can affect these
    // copies.
    TearDown();
    SetUp();
    double orbs[AspectTableSize], maxOrbs[ObjectTableSize], influences[ObjectTableSize];
    double signBonus[DignityBonusCount];
    std::memcpy(orbs, AspectOrbTable, sizeof orbs);
    std::memcpy(maxOrbs, ObjectMaxOrbTable, sizeof maxOrbs);
    std::memcpy(influences, ObjectInfluenceTable, sizeof influences);
    std::memcpy(signBonus, SignDignityBonusTable, sizeof signBonus);
    const OrbitalElements mars = OrbitalElementTable[3];
    const PositionSet positions = currentPositions;
    // An accepted -YF sets the month to -1, so an unchanged month shows that the refused one did
    // not start a chart of positions.
    const int month = currentChart.month;

    int result = -9;
    EXPECT_EQ(ParseWithMessage(words, &result), message) << words[0];
    EXPECT_EQ(result, 0) << words[0];
    EXPECT_EQ(std::memcmp(orbs, AspectOrbTable, sizeof orbs), 0) << words[0];
    EXPECT_EQ(std::memcmp(maxOrbs, ObjectMaxOrbTable, sizeof maxOrbs), 0) << words[0];
    EXPECT_EQ(std::memcmp(influences, ObjectInfluenceTable, sizeof influences), 0) << words[0];
    EXPECT_EQ(std::memcmp(signBonus, SignDignityBonusTable, sizeof signBonus), 0) << words[0];
    EXPECT_EQ(std::memcmp(&mars, &OrbitalElementTable[3], sizeof mars), 0) << words[0];
    // Comparing bytes also works for bodies marked NaN, which would be unequal to themselves under
    // ==.
    EXPECT_EQ(std::memcmp(&positions, &currentPositions, sizeof positions), 0) << words[0];
    EXPECT_EQ(currentChart.month, month) << words[0];
  }
}

// What the record held before (a cast chart) is not part of a chart given by
// positions: its first -YF leaves every body it does not give ungiven (NaN,
// left out when cast) and the houses cleared; later -YF add to it.
TEST_F(RareSwitchTest, FirstForcedPositionStartsAChartOfPositions) {
  // Fills the record with the traces of a cast chart, including a space coordinate, so that
  // anything the first -YF fails to clear shows up below.
  currentChart.month = 6;
  for (int i = 0; i < ObjCount; i++) currentPositions.longitude[i] = 100.0;
  currentPositions.cusp[1] = 100.0;
  spaceX[ObjMars] = 3.0;
  ASSERT_EQ(Parse({"-YF", "Sun", "10", "Ari", "0", "0", "0", "1", "1"}), 1);
  // This is a separate parse, and the Sun must still be at 10 afterwards: only the first -YF
  // clears the record.
  ASSERT_EQ(Parse({"-YF", "Moon", "20", "Ari", "0", "0", "0", "13", "0.0026"}), 1);
  EXPECT_DOUBLE_EQ(currentPositions.longitude[ObjSun], 10.0);
  EXPECT_DOUBLE_EQ(currentPositions.longitude[ObjMoon], 20.0);
  // The int braces give the list one element type, which the loop needs to deduce it.
  for (int i : {int{ObjEarth}, int{ObjMars}, int{ObjFortune}, int{ObjVulcan}, int{ObjLastStar}})
    EXPECT_TRUE(std::isnan(currentPositions.longitude[i])) << i;
  for (int i = ObjFirstCusp; i <= ObjLastCusp; i++) EXPECT_EQ(currentPositions.longitude[i], 0.0) << i;
  EXPECT_EQ(currentPositions.cusp[1], 0.0);
  EXPECT_EQ(spaceX[ObjMars], 0.0);
}

TEST_F(RareSwitchTest, ForcedWholePositions) {
  // The words after the object are degree, sign, minute, latitude degree and minute, speed, and
  // distance. 10 Aries 30 is 10.5 degrees, and the speed of 1 degree is stored in radians. A house
  // cusp also moves its opposite: 10.5 + 180 = 190.5.
  ASSERT_EQ(Parse({"-YF", "Asc", "10", "Ari", "30", "1", "30", "1", "1", "-v"}), 1);
  EXPECT_DOUBLE_EQ(currentPositions.longitude[ObjAscendant], 10.5);
  EXPECT_DOUBLE_EQ(currentPositions.longitude[ObjDescendant], 190.5);
  EXPECT_DOUBLE_EQ(currentPositions.latitude[ObjAscendant], 1.5);
  EXPECT_DOUBLE_EQ(currentPositions.speed[ObjAscendant], RadiansPerDegree);
  EXPECT_EQ(currentChart.month, -1);
  EXPECT_EQ(runState.chartGiven, 0);
  EXPECT_EQ(settings.pass.chartListing, 1);

  // For the Nadir only the cusps change: 0 Cancer puts cusp 4 at 90 and cusp 10 at 270, while the
  // object's own longitude keeps its earlier value.
  const double nadirBefore = currentPositions.longitude[ObjNadir];
  ASSERT_EQ(Parse({"-YF", "Nadir", "0", "Can", "0", "0", "0", "0", "1"}), 1);
  EXPECT_DOUBLE_EQ(currentPositions.cusp[4], 90.0);
  EXPECT_DOUBLE_EQ(currentPositions.cusp[10], 270.0);
  EXPECT_EQ(currentPositions.longitude[ObjNadir], nadirBefore);

  ASSERT_EQ(Parse({"-YF", "11th", "29", "Pis", "59", "0", "0", "0", "1"}), 1);
  // Pisces starts at 330, so 29 degrees 59 minutes gives 359.98. The opposite cusp passes 360 and
  // must wrap to 179.98.
  EXPECT_NEAR(currentPositions.longitude[32], 359.0 + 59.0 / 60.0, 1e-9);
  EXPECT_NEAR(currentPositions.longitude[26], 179.0 + 59.0 / 60.0, 1e-9);  // 5th cusp

  // South by the degree word; a plain degree of 0 counts as north.
  ASSERT_EQ(Parse({"-YF", "Sun", "0", "1", "0", "-5", "30", "0", "2"}), 1);
  // The minutes extend the latitude away from the equator: -5 and 30 make -5.5, not -4.5.
  EXPECT_DOUBLE_EQ(currentPositions.latitude[ObjSun], -5.5);
  ASSERT_EQ(Parse({"-YF", "Moon", "0", "1", "0", "0", "30", "0", "1"}), 1);
  EXPECT_DOUBLE_EQ(currentPositions.latitude[ObjMoon], 0.5);
  // "-0" keeps a southern latitude of less than a degree south.
  ASSERT_EQ(Parse({"-YF", "Moon", "0", "1", "0", "-0", "30", "0", "1"}), 1);
  EXPECT_DOUBLE_EQ(currentPositions.latitude[ObjMoon], -0.5);
  ASSERT_EQ(Parse({"-YF", "Mars", "0", "1", "0", "100", "0", "0", "1"}), 1);
  // A latitude past 90 is brought back by half a turn: 100 - 180 = -80.
  EXPECT_DOUBLE_EQ(currentPositions.latitude[ObjMars], -80.0);

  // The distance gives the space coordinates of the planets.
  ASSERT_EQ(Parse({"-YF", "Venus", "0", "Can", "0", "0", "0", "0", "2"}), 1);
  // At longitude 90 and latitude 0, a distance of 2 lies wholly along y. The tolerance is needed
  // because the computed cosine of 90 degrees is not exactly 0.
  EXPECT_NEAR(spaceX[ObjVenus], 0.0, 1e-12);
  EXPECT_NEAR(spaceY[ObjVenus], 2.0, 1e-12);
  EXPECT_NEAR(spaceZ[ObjVenus], 0.0, 1e-12);

  ASSERT_EQ(Parse({"-YF", "89", "5", "Leo", "0", "0", "0", "0", "999"}), 1);
  // Leo starts at 120, so 5 degrees of it is 125. Object 89 is the last star, which makes 90 the
  // first number refused at the end of this test.
  EXPECT_DOUBLE_EQ(currentPositions.longitude[ObjLastStar], 125.0);

  // Huge values still land within one turn.
  ASSERT_EQ(Parse({"-YF", "Sun", "99999999999", "99999999999", "1e308", "-99999999999", "1e308",
                   "0", "1"}),
            1);
  // A longitude of exactly 360 is not allowed, because it must wrap to 0, whereas both poles are
  // valid latitudes.
  EXPECT_GE(currentPositions.longitude[ObjSun], 0.0);
  EXPECT_LT(currentPositions.longitude[ObjSun], 360.0);
  EXPECT_GE(currentPositions.latitude[ObjSun], -90.0);
  EXPECT_LE(currentPositions.latitude[ObjSun], 90.0);

  EXPECT_EQ(ParseWithMessage({"-YF", "90", "0", "1", "0", "0", "0", "0", "1"}), OutOfRange("YF", 90));
}

}  // namespace
