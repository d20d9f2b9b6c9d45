// Spot checks of the built-in tables: sizes and closing entries, the entries
// at the ends of each range, and cross-checks between related tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "data/influence.h"
#include "data/interpretation.h"
#include "data/names.h"
#include "data/orbital_elements.h"
#include "data/stars.h"
#include "data/tables.h"
#include "shell/value_parse.h"

namespace {

// The size includes the closing null where there is one, so a table of 14 with closingNull has 13
// names.
struct NameList {
  const char* label;
  const char* const* table;
  int size;          // declared entries
  bool closingNull;  // the last entry is null
};

TEST(NameTables, EveryEntryIsSetAndListsEndWithNull) {
  const NameList lists[] = {
      {"SignName", SignNameTable, 14, true},
      {"SignAbbrev", SignAbbrevTable, 14, true},
      {"SignMeaning", SignMeaningTable, 14, true},
      {"HouseMeaning", HouseMeaningTable, 14, true},
      {"HouseSystemName", HouseSystemNameTable, 18, true},
      {"AspectName", AspectNameTable, 20, true},
      {"AspectAbbrev", AspectAbbrevTable, 22, true},
      {"AspectGlyphText", AspectGlyphTextTable, 20, true},
      {"ConfigurationName", ConfigurationNameTable, 8, true},
      {"ElementName", ElementNameTable, 4, false},
      {"ModeName", ModeNameTable, 4, true},
      {"MonthName", MonthNameTable, 14, true},
      {"WeekdayName", WeekdayNameTable, 8, true},
      {"DirectionName", DirectionNameTable, 4, false},
      {"OrdinalSuffix", OrdinalSuffixTable, 14, true},
      {"RayName", RayNameTable, 8, false},
      {"RayVerb", RayVerbTable, 8, false},
      {"ColorName", ColorNameTable, 18, false},
      {"ObjectName", ObjectNameTable, 90, false},
  };
  for (const NameList& list : lists) {
    // For a closed list this is the index of the null itself: 13 for SignName, whose entries 0 to
    // 12 must be set. For an open list it is one past the end, and must not be read: ElementName
    // has entries 0 to 3 only.
    const int last = list.closingNull ? list.size - 1 : list.size;
    // The label and index in the message tell which of the many tables failed, as all of them
    // share this one check.
    for (int i = 0; i < last; i++) EXPECT_NE(list.table[i], nullptr) << list.label << " " << i;
    if (list.closingNull) {
      EXPECT_EQ(list.table[last], nullptr) << list.label;
    }
  }
}

// One expected name. The index is the one the program uses, so entry 0 can be an empty
// placeholder, as in SignNameTable, or a real name, as in WeekdayNameTable.
struct NameCase {
  const char* const* table;
  int index;
  const char* expected;
};

// An entry lost or added in the middle of a table shifts all that follow, so checking near both
// ends and at the borders between groups of objects catches it.
TEST(NameTables, EntriesAtTheEndsOfEachRange) {
  const NameCase cases[] = {
      {SignNameTable, 0, ""},
      {SignNameTable, 1, "Aries"},
      {SignNameTable, 12, "Pisces"},
      {SignAbbrevTable, 4, "Cn"},
      {SignAbbrevTable, 10, "Cp"},
      {SignMeaningTable, 11, "Water Bearer"},
      {HouseMeaningTable, 9, "Long Journeys Over Water"},
      {HouseSystemNameTable, 0, "Placidus"},
      {HouseSystemNameTable, 12, "Quorin (S-Ratio)"},
      {HouseSystemNameTable, 16, "Null"},
      {AspectNameTable, 1, "Conjunct"},
      {AspectNameTable, 18, "Quatronovile"},
      {AspectAbbrevTable, 18, "QNv"},
      {AspectAbbrevTable, 19, "Par"},
      {AspectAbbrevTable, 20, "CPr"},
      {AspectGlyphTextTable, 18, "'9' under Roman 'IV'"},
      {ConfigurationNameTable, 6, "Stellium-4"},
      {ModeNameTable, 2, "Mutuable"},
      {MonthNameTable, 12, "December"},
      {WeekdayNameTable, 0, "Sunday"},
      {WeekdayNameTable, 6, "Saturday"},
      {DirectionNameTable, 3, "West"},
      {OrdinalSuffixTable, 3, "rd"},
      {OrdinalSuffixTable, 11, "th"},
      {RayNameTable, 7, "Order & Ceremonial Magic"},
      {RayVerbTable, 7, "Express"},
      {ColorNameTable, 15, "White"},
      {ColorNameTable, 16, "Element"},
      {ColorNameTable, 17, "Ray"},
      {ObjectNameTable, 0, "Earth"},
      {ObjectNameTable, 21, "East Point"},
      {ObjectNameTable, 22, "Ascendant"},
      {ObjectNameTable, 31, "Midheaven"},
      {ObjectNameTable, 33, "12th Cusp"},
      {ObjectNameTable, 34, "Vulcan"},
      {ObjectNameTable, 42, "Poseidon"},
      {ObjectNameTable, 43, "Achernar"},
      {ObjectNameTable, 52, "Orion"},
      {ObjectNameTable, 78, "Rigel Kent."},
      {ObjectNameTable, 89, "Andromeda"},
  };
  // The text is compared, not the pointers, so equal names stored in different places match.
  for (const NameCase& c : cases) EXPECT_STREQ(c.table[c.index], c.expected) << c.index;
}

TEST(NameTables, ObjectNamesAreDistinctAndNotEmpty) {
  // Building strings needs non-null pointers; the 90 entries are the same count that the list test
  // above checks for nulls.
  std::vector<std::string> names(ObjectNameTable, ObjectNameTable + 90);
  for (const std::string& name : names) EXPECT_FALSE(name.empty());
  // Sorting brings equal names side by side, where adjacent_find sees them; reaching the end means
  // there are no duplicates.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// One expected number in one of the integer tables; the label stands in for the table's name in
// failure messages.
struct IntCase {
  const char* label;
  const int* table;
  int index;
  int expected;
};

// The indices mark places where a table changes course, such as 21, 33, 34 and 42 around the cusps
// and the bodies after them, so a table shifted by one entry shows up here.
TEST(ObjectTables, EntriesThatMatter) {
  const IntCase cases[] = {
      // Entry 43 serves every star.
      {"ColorChoice", ObjectColorChoiceTable, 43, 0},
      {"Ruled", RuledSignTable, 43, 0},
      {"Exaltation", ExaltationTable, 43, 0},
      {"Ray", ObjectRayTable, 43, 0},
      {"ColorChoice", ObjectColorChoiceTable, 0, 11},
      {"ColorChoice", ObjectColorChoiceTable, 15, 13},
      {"ColorChoice", ObjectColorChoiceTable, 21, 6},
      {"ColorChoice", ObjectColorChoiceTable, 33, 16},
      {"ColorChoice", ObjectColorChoiceTable, 42, 5},
      {"Ruled", RuledSignTable, 0, 9},
      {"Ruled", RuledSignTable, 21, 1},
      {"Ruled", RuledSignTable, 34, 6},
      {"Ruled", RuledSignTable, 42, 9},
      {"CoRuled", CoRuledSignTable, 3, 6},
      {"CoRuled", CoRuledSignTable, 7, 11},
      {"CoRuled", CoRuledSignTable, 8, 0},
      {"Exaltation", ExaltationTable, 0, 3},
      {"Exaltation", ExaltationTable, 21, 10},
      {"Exaltation", ExaltationTable, 34, 10},
      {"Exaltation", ExaltationTable, 42, 12},
      {"Ray", ObjectRayTable, 10, 1},
      {"Ray", ObjectRayTable, 11, 0},
      {"Ray", ObjectRayTable, 34, 1},
      {"Esoteric", EsotericRuledSignTable, 10, 12},
      {"Esoteric", EsotericRuledSignTable, 34, 2},
      {"EsotericCo", EsotericCoRuledSignTable, 9, 5},
      {"EsotericCo", EsotericCoRuledSignTable, 34, 6},
      {"Hierarchical", HierarchicalRuledSignTable, 0, 3},
      {"Hierarchical", HierarchicalRuledSignTable, 34, 2},
      {"HierarchicalCo", HierarchicalCoRuledSignTable, 8, 5},
      {"HierarchicalCo", HierarchicalCoRuledSignTable, 34, 11},
      {"SignRay", SignRayTable, 9, 456},
      {"SignRay", SignRayTable, 12, 26},
      {"AspectColor", AspectColorTable, 0, 15},
      {"AspectColor", AspectColorTable, 18, 5},
      {"AspectColor", AspectColorTable, 19, 0},
      {"GeneralColor", GeneralColorTable, 8, 13},
      {"RainbowColor", RainbowColorTable, 7, 5},
      {"ElementColor", ElementColorTable, 3, 12},
      {"RayColor", RayColorTable, 7, 5},
      {"RayColor", RayColorTable, 8, 15},
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(c.table[c.index], c.expected) << c.label << " " << c.index;
  }
}

TEST(ObjectTables, OrbLimitsAndAdditions) {
  for (int i = 0; i < ObjectTableSize; i++) {
    const bool limited = i == 16 || i == 17 || i == 20 || i == 42;
    // Entry 43 is decided first and gets 0, then the four limited objects get 2, and the rest get
    // 360, which is wider than any separation can be and so sets no limit. Object 20 expects 2,
    // object 5 expects 360.
    const double maxOrb = i == 43 ? 0 : limited ? 2 : 360;
    EXPECT_EQ(ObjectMaxOrbTable[i], maxOrb) << i;
    // The condition groups as (i == 1 || i == 2) ? 1 : 0, so Sun and Moon widen an orb by one
    // degree and the other entries add nothing.
    EXPECT_EQ(ObjectOrbAddTable[i], i == 1 || i == 2 ? 1 : 0) << i;
  }
}

// Going from object to sign and back must end at the same object. Since a sign has one entry in
// SignRulerTable, this also means that no two of the ten objects share a first sign. Second signs,
// such as 6 for object 3, stand in CoRuledSignTable and are not covered here.
TEST(ObjectTables, PlanetRulershipsAgreeWithSignRulers) {
  for (int object = 1; object <= 10; object++)
    EXPECT_EQ(SignRulerTable[RuledSignTable[object]], object) << object;
}

TEST(ObjectTables, CuspsRuleTheirSignsAndAreExaltedFiveSignsOn) {
  for (int house = 1; house <= 12; house++) {
    // Cusps begin at object 22, so house 1 is 21 + 1, the Ascendant, and house 12 is object 33.
    EXPECT_EQ(RuledSignTable[21 + house], house);
    // The fifth sign is counted with the cusp's own sign as the first: house 1 gives 4 % 12 + 1 =
    // 5. The remainder carries the later houses round the zodiac: house 9 gives 12 % 12 + 1 = 1.
    EXPECT_EQ(ExaltationTable[21 + house], (house + 3) % 12 + 1);
  }
}

// Whole angles are compared exactly. The sevenths of the circle have no exact binary form, so
// these two allow the few units of rounding that EXPECT_DOUBLE_EQ accepts.
TEST(AspectTables, AnglesAndOrbs) {
  EXPECT_EQ(AspectAngleTable[0], 0);
  EXPECT_EQ(AspectAngleTable[2], 180);
  EXPECT_EQ(AspectAngleTable[10], 72);
  EXPECT_DOUBLE_EQ(AspectAngleTable[13], 360.0 / 7);
  EXPECT_DOUBLE_EQ(AspectAngleTable[17], 1080.0 / 7);
  EXPECT_EQ(AspectAngleTable[18], 160);
  EXPECT_EQ(AspectAngleTable[19], 0);
  EXPECT_EQ(AspectOrbTable[4], 7);
  EXPECT_EQ(AspectOrbTable[5], 6);
  EXPECT_EQ(AspectOrbTable[11], 2);
  EXPECT_EQ(AspectOrbTable[18], 1);
  EXPECT_EQ(AspectOrbTable[19], 0);
}

// Adding 39 turns a table entry into a body number. Vulcan, first among these objects, has the
// number out of sequence: its entry must be 16, while entries 1 to 8 equal their own index.
TEST(UranianBodies, LibraryBodyNumbers) {
  EXPECT_EQ(UranianOrbitIndexTable[0] + 39, 55);  // Vulcan
  for (int i = 1; i < 9; i++) EXPECT_EQ(UranianOrbitIndexTable[i] + 39, 39 + i);  // 40 to 47
}

// The counterpart of IntCase for tables of doubles.
struct RealCase {
  const char* label;
  const double* table;
  int index;
  double expected;
};

// Exact comparison works for fractions such as 0.8 too, because the same decimal literal always
// converts to the same double.
TEST(InfluenceTables, EntriesThatMatter) {
  const RealCase cases[] = {
      {"Object", ObjectInfluenceTable, 2, 25},
      {"Object", ObjectInfluenceTable, 20, 5},
      {"Object", ObjectInfluenceTable, 21, 20},
      {"Object", ObjectInfluenceTable, 30, 15},
      {"Object", ObjectInfluenceTable, 31, 10},
      {"Object", ObjectInfluenceTable, 33, 3},
      {"Object", ObjectInfluenceTable, 41, 2},
      {"Object", ObjectInfluenceTable, 42, 20},
      {"Object", ObjectInfluenceTable, 43, 10},
      {"Transit", TransitInfluenceTable, 2, 4},
      {"Transit", TransitInfluenceTable, 16, 30},
      {"Transit", TransitInfluenceTable, 17, 1},
      {"Transit", TransitInfluenceTable, 32, 1},
      {"Transit", TransitInfluenceTable, 33, 50},
      {"Transit", TransitInfluenceTable, 40, 50},
      {"Transit", TransitInfluenceTable, 41, 80},
      {"Transit", TransitInfluenceTable, 42, 0},
      {"Transit", TransitInfluenceTable, 43, 0},
      {"House", HouseInfluenceTable, 1, 20},
      {"House", HouseInfluenceTable, 4, 10},
      {"House", HouseInfluenceTable, 7, 5},
      {"House", HouseInfluenceTable, 10, 15},
      {"House", HouseInfluenceTable, 12, 0},
      {"Aspect", AspectInfluenceTable, 1, 1.0},
      {"Aspect", AspectInfluenceTable, 3, 0.8},
      {"Aspect", AspectInfluenceTable, 7, 0.4},
      {"Aspect", AspectInfluenceTable, 11, 0.2},
      {"Aspect", AspectInfluenceTable, 12, 0.1},
      {"Aspect", AspectInfluenceTable, 18, 0.1},
      {"Aspect", AspectInfluenceTable, 19, 0},
      {"SignDignity", SignDignityBonusTable, DignityEsotericRuling, 10},
      {"SignDignity", SignDignityBonusTable, DignityHierarchicalRuling, 0},
      {"HouseDignity", HouseDignityBonusTable, DignityRuling, 15},
      {"HouseDignity", HouseDignityBonusTable, DignityRay, 5},
  };
  for (const RealCase& c : cases) {
    EXPECT_EQ(c.table[c.index], c.expected) << c.label << " " << c.index;
  }
  // Houses 1, 4, 7 and 10 alone make 20 + 10 + 5 + 15 = 50, so the remaining entries, entry 0
  // included, must add up to nothing. Sums of small whole numbers are exact in a double.
  double houseSum = 0;
  for (double weight : HouseInfluenceTable) houseSum += weight;
  EXPECT_EQ(houseSum, 50);
}

// Objects 22 and 31 are the Ascendant and the Midheaven. The other ten cusps hold an empty string
// and not a null pointer, since the first character is read without a check.
TEST(InterpretationTables, MeaningsOnlyForTheAnglesAmongTheCusps) {
  for (int cusp = 22; cusp <= 33; cusp++) {
    const bool angle = cusp == 22 || cusp == 31;
    EXPECT_EQ(ObjectMeaningTable[cusp][0] != '\0', angle) << cusp;
  }
  for (int object = 0; object <= 42; object++) {
    // The cusps were dealt with above; every other object up to 42 needs a meaning.
    if (object < 22 || object > 33) {
      EXPECT_NE(ObjectMeaningTable[object][0], '\0') << object;
    }
  }
  EXPECT_STREQ(ObjectMeaningTable[0], "arena of practical life experience");
  EXPECT_STREQ(ObjectMeaningTable[ObjPoseidon], "idealistic, honorable side");
  EXPECT_STREQ(SignAdjectiveTable[12], "imaginative, other worldly, impressionable");
  EXPECT_STREQ(SignVerbTable[1], "seeks adventure and challenge");
  EXPECT_STREQ(HouseAreaTable[12],
               "things that disrupt or cause disassociation with the personality");
}

TEST(InterpretationTables, AspectPhrasesStatementsAndAdverbs) {
  for (int aspect = 1; aspect <= InterpretedAspectCount; aspect++) {
    // The phrase serves as a format with a single string argument. The search for a further
    // percent sign starts after the two characters of the marker, since a second conversion would
    // ask for an argument that is not there.
    const char* marker = std::strstr(AspectPhraseTable[aspect], "%s");
    // This must stop the test, because the next line does arithmetic on the pointer.
    ASSERT_NE(marker, nullptr) << aspect;
    EXPECT_EQ(std::strstr(marker + 2, "%"), nullptr) << aspect;
    // Only these four aspects have a statement; the others hold an empty string.
    const bool statement = aspect == 1 || aspect == 2 || aspect == 3 || aspect == 6;
    EXPECT_EQ(AspectStatementTable[aspect][0] != '\0', statement) << aspect;
    for (int band = 0; band < OrbBandCount; band++) {
      // The adverbs form one flat list with 11 for each band, and aspects count from 1. Band 2
      // with aspect 5 is entry 2 * 11 + 5 - 1 = 26. An aspect above 11 would run into the next
      // band's adverbs.
      const std::string adverb = OrbAdverbTable[band * 11 + aspect - 1];
      // The middle band adds no adverb to the sentence. The other bands need one, and it ends in a
      // space so that the next word can follow directly.
      if (band == 1) {
        EXPECT_EQ(adverb, "") << aspect;
      } else {
        // back() on an empty string is undefined, so an empty adverb has to end the test here.
        ASSERT_FALSE(adverb.empty()) << band << " " << aspect;
        EXPECT_EQ(adverb.back(), ' ') << band << " " << aspect;
      }
    }
  }
  // The indices keep the form band * 11 + aspect - 1 so that band and aspect can be read off; the
  // last one, 32, is the final entry of the third band.
  EXPECT_STREQ(OrbAdverbTable[0 * 11 + 3 - 1], "irreconcilably ");
  EXPECT_STREQ(OrbAdverbTable[2 * 11 + 5 - 1], "some ");
  EXPECT_STREQ(OrbAdverbTable[2 * 11 + 11 - 1], "sometimes ");
}

// Values are compared exactly as typed into the table. First and last rows are covered, and so are
// small coefficients, where a slip of the decimal point would be hard to notice in a finished
// chart.
TEST(OrbitalElements, RowsAtTheEnds) {
  const OrbitalElements& earth = OrbitalElementTable[0];
  EXPECT_EQ(earth.meanAnomaly[0], 358.4758);
  EXPECT_EQ(earth.meanAnomaly[2], -0.0002);
  EXPECT_EQ(earth.eccentricity[1], -4e-05);
  EXPECT_EQ(earth.perihelion[2], 0.00045);
  EXPECT_EQ(earth.ascendingNode[0], 0);
  const OrbitalElements& vesta = OrbitalElementTable[13];
  EXPECT_EQ(vesta.semiMajorAxis, 2.360723);
  EXPECT_EQ(vesta.ascendingNode[2], 0.000308333);
  EXPECT_EQ(vesta.inclination[0], 7.139444444);
  EXPECT_EQ(OrbitalElementTable[19].meanAnomaly[0], -8.678);
  const OrbitalElements& poseidon = OrbitalElementTable[21];
  EXPECT_EQ(poseidon.meanAnomaly[1], 48.6486);
  EXPECT_EQ(poseidon.semiMajorAxis, 83.493733);
  EXPECT_EQ(poseidon.eccentricity[0], 0);
  EXPECT_EQ(poseidon.inclination[0], 0);
}

// Kepler's third law ties each row's mean motion to its semi-major axis: the
// tropical rate of the mean longitude, less the precession of 1.3969 degrees
// a century, is 35999.37 / a^1.5 degrees a century to well under 1%.
TEST(OrbitalElements, MeanMotionsFollowKeplersThirdLaw) {
  for (int row = 0; row < OrbitalElementRowCount; row++) {
    const OrbitalElements& e = OrbitalElementTable[row];
    // The mean longitude is the sum of anomaly, perihelion and node, so its rate is the sum of
    // their rates. For Poseidon the anomaly alone gives 48.6486 - 1.3969 = 47.25, against 35999.37
    // / 83.493733^1.5, about 47.19.
    const double rate = e.meanAnomaly[1] + e.perihelion[1] + e.ascendingNode[1] - 1.3969;
    const double kepler = 35999.37 / std::pow(e.semiMajorAxis, 1.5);
    // Comparing the ratio gives fast and slow bodies the same relative tolerance; a fixed
    // difference in degrees would be too strict for one or too loose for the other.
    EXPECT_NEAR(rate / kepler, 1.0, 0.01) << row;
  }
}

TEST(Stars, CatalogueValuesLieInRange) {
  for (int row = 0; row < StarCatalogSize; row++) {
    // A row holds six numbers: hours, minutes and seconds of right ascension, then degrees,
    // minutes and seconds of declination. The degrees alone carry the sign, so the minutes and
    // seconds of a southern star are positive too.
    const double* star = StarCatalogTable[row];
    EXPECT_TRUE(star[0] >= 0 && star[0] < 24) << row;
    EXPECT_TRUE(star[1] >= 0 && star[1] < 60) << row;
    EXPECT_TRUE(star[2] >= 0 && star[2] < 60) << row;
    EXPECT_TRUE(star[3] > -90 && star[3] < 90) << row;
    EXPECT_TRUE(star[4] >= 0 && star[4] < 60) << row;
    EXPECT_TRUE(star[5] >= 0 && star[5] < 60) << row;
  }
  // The catalogue runs in right ascension order, apart from Andromeda at the end.
  for (int row = 1; row < StarCatalogSize - 1; row++) {
    // Neighbouring rows are compared in pairs, and the loop stops before the last row because
    // Andromeda, at 0h42, would break the order.
    const double* a = StarCatalogTable[row - 1];
    const double* b = StarCatalogTable[row];
    // Right ascension in seconds of time: 1h37m42.9s becomes 3600 + 2220 + 42.9 = 5862.9.
    const double raA = a[0] * 3600 + a[1] * 60 + a[2];
    const double raB = b[0] * 3600 + b[1] * 60 + b[2];
    // Capella and Rigel stand the other way round in the catalogue.
    if (row != 6) {
      EXPECT_LT(raA, raB) << row;
    }
  }
}

TEST(Stars, RowsAndMagnitudesAtTheEnds) {
  const double achernar[6] = {1, 37, 42.9, -57, 14, 12};
  const double orion[6] = {5, 36, 12.7, -1, 12, 7};
  const double andromeda[6] = {0, 42, 7.0, 41, 16, 0};
  for (int k = 0; k < 6; k++) {
    EXPECT_EQ(StarCatalogTable[0][k], achernar[k]);
    // Stars start at object 43, so object 52, Orion, is row 9 and object 89, Andromeda, is row 46.
    EXPECT_EQ(StarCatalogTable[52 - 43][k], orion[k]);
    EXPECT_EQ(StarCatalogTable[46][k], andromeda[k]);
  }
  // Magnitudes count stars from 1 while catalogue rows count from 0: entry 1 belongs to row 0,
  // Achernar, and entry 47 to row 46, Andromeda. Entry 0 is unused by any star.
  EXPECT_EQ(StarMagnitudeTable[0], 0);
  EXPECT_EQ(StarMagnitudeTable[1], 0.46);
  EXPECT_EQ(StarMagnitudeTable[47], 4.61);
}

TEST(Stars, BrightestFirstOrder) {
  std::vector<int> order;
  // These are star numbers, counted from 1 as StarMagnitudeTable is, and not catalogue rows.
  for (int n = 1; n <= StarCatalogSize; n++) order.push_back(n);
  // A lower magnitude means a brighter star, so ascending order puts the brightest first; stars of
  // equal magnitude stay in catalogue order.
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return StarMagnitudeTable[a] < StarMagnitudeTable[b]; });
  const char* brightest[] = {"Sirius", "Canopus", "Arcturus", "Rigel Kent.", "Vega", "Capella"};
  // StarObject turns a star number into the object number that indexes the names, so this also
  // ties the order of the magnitudes to that of the names.
  for (int i = 0; i < 6; i++) EXPECT_STREQ(ObjectNameTable[StarObject(order[i])], brightest[i]);
}

// The tables carry no count: a reader stops at the first negative value. A negative value among
// the real entries would therefore hide all aliases after it.
TEST(ParseTables, AliasTablesEndWithNegativeValue) {
  struct AliasCase {
    const AliasEntry* table;
    int entries;  // before the closing entry
    const char* lastName;
    int lastValue;
  };
  const AliasCase cases[] = {
      {ObjectAliasTable, 5, "M31", 89},
      {HouseSystemAliasTable, 8, "S-Delta", 13},
  };
  for (const AliasCase& c : cases) {
    for (int i = 0; i < c.entries; i++) EXPECT_GE(c.table[i].value, 0) << i;
    // The last real entry and the closing one are checked side by side, so an alias added without
    // raising the count fails here. M31 leads to object 89, which is Andromeda in ObjectNameTable.
    EXPECT_STREQ(c.table[c.entries - 1].name, c.lastName);
    EXPECT_EQ(c.table[c.entries - 1].value, c.lastValue);
    EXPECT_LT(c.table[c.entries].value, 0);
  }
  EXPECT_STREQ(ObjectAliasTable[1].name, "Nod:");
  EXPECT_EQ(ObjectAliasTable[3].value, 52);
}

// Offsets are positive west of Greenwich, and the digits after the point are minutes, not a
// fraction: -5.3 for IST means 5 hours 30 minutes east.
TEST(ParseTables, ZonesInTableOrder) {
  struct ZoneCase {
    int index;
    const char* name;
    double offset;
  };
  const ZoneCase cases[] = {
      {0, "HST", 10.3},  {4, "AHS", 10.0},  {5, "HDT", 9.3},    {40, "WAT", 1.0},
      {41, "GMT", 0.0},  {44, "WET", 0.0},  {45, "CET", -1.0},  {49, "IST", -5.3},
      {53, "NST", -6.3}, {59, "SAS", -9.3}, {65, "IDL", -12.0}, {68, "L", 24.0},
  };
  for (const ZoneCase& c : cases) {
    // Names and offsets stand in two parallel tables, so both are checked at the same index; an
    // entry added to only one of them shifts the pairs after it.
    EXPECT_STREQ(ZoneNameTable[c.index], c.name);
    EXPECT_EQ(ZoneOffsetTable[c.index], c.offset) << c.name;
  }
  // A zone is looked up by name, so a name listed twice would leave its second offset out of
  // reach.
  std::vector<std::string> names(ZoneNameTable, ZoneNameTable + ZoneCount);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  // Offsets never rise along the table until the local-mean-time entries.
  for (int i = 1; i < ZoneCount - 3; i++) {
    // Equal neighbours are allowed, since several names can share one offset, as GMT and WET do.
    // The last three entries are left out because they do not follow the order: L has 24.0, far
    // above the -12.0 of IDL.
    EXPECT_LE(ZoneOffsetTable[i], ZoneOffsetTable[i - 1]) << i;
  }
}

}  // namespace
