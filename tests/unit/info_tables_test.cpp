// The information tables: rows worked out by hand from the built-in tables,
// the genitives against the IAU list and the solar-system rows against
// python's arithmetic on the same figures.
#include "reports/info_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/constellations.h"
#include "data/names.h"
#include "data/tables.h"
#include "report_fixture.h"

namespace {

using TextLines = std::vector<std::string>;

class InfoTableTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // As a chart pass without -C, -u and -U leaves them.
    for (int object = ObjFirstCusp; object <= ObjLastStar; object++) RestrictTable[object] = 1;
  }

  template <typename Screen>
  TextLines PrintedLines(Screen screen) {
    screen();
    return ReportTest::Lines(Output());
  }

  // The printed line that begins with the given text.
  static std::string LineStarting(const TextLines& lines, const std::string& start) {
    for (const std::string& line : lines)
      if (line.rfind(start, 0) == 0) return line;
    return "(no line starting \"" + start + "\")";
  }

  static std::string Blanks(int n) { return std::string(n, ' '); }
};

TEST_F(InfoTableTest, SignsAndHousesWithTheirRulers) {
  const TextLines lines = PrintedLines(PrintSignHouseTable);
  EXPECT_EQ(lines[0], "Kestavon signs and houses:");
  EXPECT_EQ(lines[1], "Sign        English name     House  Traditional name" + Blanks(19) + "Ruler");
  EXPECT_EQ(lines[3], "Aries       the Ram            1st  House of Personality               Mars");
  EXPECT_EQ(lines[11], "Sagittarius the Archer         9th  House of Long Journeys Over Water  Jupiter");
  EXPECT_EQ(lines[16], "No. Sign        Rays  Exoteric   Esoteric   Hierarchical Exalt Detriment  Fall");
  // Aries: ruled by Mars alone; Mercury and Uranus its esoteric and
  // hierarchical rulers; the Sun exalted; Venus (Libra) in detriment; Saturn
  // (exalted in Libra) in fall.
  EXPECT_EQ(LineStarting(lines, " 1  Aries"),
            " 1  Aries" + Blanks(6) + "   17 " + " Mars" + Blanks(5) + " " + " Merc" + Blanks(5) +
                " " + " Uran" + Blanks(5) + "   " + " Sun " + " " + " Venu" + Blanks(5) + " " +
                " Satu");
  // Scorpio: Mars and Pluto; Venus rules Taurus; the Moon is exalted there.
  EXPECT_EQ(LineStarting(lines, " 8  Scorpio"),
            " 8  Scorpio" + Blanks(4) + "    4 " + " Mars Plut" + " " + " Mars" + Blanks(5) + " " +
                " Merc" + Blanks(5) + "   " + " Uran" + " " + " Venu" + Blanks(5) + " " + " Moon");
  // Leo: the Sun, with Neptune and Uranus as co-rulers; Juno exalted; Saturn
  // and Uranus rule Aquarius; Pluto is exalted in Aquarius.
  EXPECT_EQ(LineStarting(lines, " 5  Leo"),
            " 5  Leo" + Blanks(8) + "   15 " + " Sun " + Blanks(5) + " " + " Sun  Nept" + " " +
                " Sun  Uran" + "   " + " Juno" + " " + " Satu Uran" + " " + " Plut");
  EXPECT_EQ(lines.size(), 30u);
}

TEST_F(InfoTableTest, SignWithoutARulerEntryIsNoDetriment) {
  // Mercury rules nothing: its entries of 0 are no sign, and so not the
  // opposite of Virgo either.
  RuledSignTable[ObjMercury] = 0;
  CoRuledSignTable[ObjMercury] = 0;
  const TextLines lines = PrintedLines(PrintSignHouseTable);
  EXPECT_EQ(LineStarting(lines, " 6  Virgo"),
            " 6  Virgo" + Blanks(6) + "   26 " + " Pall" + Blanks(5) + " " + " Moon Vulc" + " " +
                " Jupi" + Blanks(5) + "   " + " Merc" + " " + " Jupi Nept" + " " + " Venu");
}

TEST_F(InfoTableTest, ObjectsWithTheirDignitiesAndRays) {
  const TextLines lines = PrintedLines(PrintObjectTable);
  EXPECT_EQ(lines[0], "Kestavon planets and objects:");
  EXPECT_EQ(lines[1], "No. Name       Rulers   Detriments Exalt Fall Esoteric Hierarchical Ray");
  // Rulers, detriments, exaltation and fall, esoteric and hierarchical
  // rulers, ray; an entry of 0 is three blanks.
  EXPECT_EQ(lines[3], " 1 Sun         Leo      Aqu        Ari   Lib  Leo      Leo          2");
  EXPECT_EQ(lines[4], " 2 Moon        Can      Cap        Tau   Sco  Vir      Aqu          4");
  EXPECT_EQ(lines[5], " 3 Mercury     Gem Vir  Sag Pis    Vir   Pis  Ari      Sco          4");
  EXPECT_EQ(LineStarting(lines, "11 Chiron"),
            "11 Chiron      Pis      Vir        Can   Cap" + Blanks(2 + 3 + 1 + 3 + 2 + 3 + 1 + 3));
  // Without -C and -u: objects 0 to 21 less the Earth and the South Node.
  EXPECT_EQ(lines.size(), 3u + 20);
  EXPECT_EQ(LineStarting(lines, " 0 "), "(no line starting \" 0 \")");
  EXPECT_EQ(LineStarting(lines, "17 "), "(no line starting \"17 \")");
  EXPECT_EQ(lines.back().substr(0, 14), "21 East Point ");
}

TEST_F(InfoTableTest, EntryOfZeroPrintsBlanksForItsOppositeToo) {
  RuledSignTable[ObjMoon] = 0;
  ExaltationTable[ObjMoon] = 0;
  const TextLines lines = PrintedLines(PrintObjectTable);
  // No ruled sign: no detriment; no exaltation: no fall (not Virgo, the
  // opposite of a sign 0).
  EXPECT_EQ(lines[4], " 2 Moon        " + Blanks(3 + 1 + 3 + 2 + 3 + 1 + 3 + 4 + 3 + 3 + 3) +
                          "  Vir      Aqu          4");
}

TEST_F(InfoTableTest, CuspsAndHypotheticalBodiesWhenIncluded) {
  RestrictTable[ObjAscendant] = 0;
  RestrictTable[ObjVulcan] = 0;
  const TextLines lines = PrintedLines(PrintObjectTable);
  EXPECT_EQ(LineStarting(lines, "22 "), "22 Ascendant   Ari      Lib        Leo   Aqu" + Blanks(18));
  EXPECT_EQ(LineStarting(lines, "34 "), "34 Vulcan      Vir      Pis        Cap   Can  Tau Vir  Tau Aqu      1");
}

TEST_F(InfoTableTest, AllEighteenAspectsWithParallelAbbreviations) {
  settings.aspectCount = 3;
  settings.pass.parallelAspects = 1;
  const TextLines lines = PrintedLines(PrintAspectTable);
  EXPECT_EQ(lines[0], "Kestavon aspects:");
  EXPECT_EQ(lines[1], "No. Name         Abbrev. Angle    Orb          Description of glyph");
  ASSERT_EQ(lines.size(), 3u + 18);
  EXPECT_EQ(lines[3], " 1 Conjunct       (Par)   0.00 +/- 7 degrees - Circle with extending line");
  EXPECT_EQ(lines[4], " 2 Opposite       (CPr) 180.00 +/- 7 degrees - Two circles joined by line");
  EXPECT_EQ(lines[15], "13 Septile        (Sep)  51.43 +/- 1 degrees - Number '7'");
  EXPECT_EQ(lines[20], "18 Quatronovile   (QNv) 160.00 +/- 1 degrees - '9' under Roman 'IV'");
  settings.pass.parallelAspects = 0;
  EXPECT_EQ(PrintedLines(PrintAspectTable)[3],
            " 1 Conjunct       (Con)   0.00 +/- 7 degrees - Circle with extending line");
}

TEST_F(InfoTableTest, RaysWithTheirSignsSliceAndPlanets) {
  const TextLines lines = PrintedLines(PrintRayTable);
  EXPECT_EQ(lines[0], "Kestavon Rays:");
  EXPECT_EQ(lines[1], "Ray  Name" + Blanks(24) + "Will to    Signs       Slice  Planets");
  ASSERT_EQ(lines.size(), 3u + 7);
  // Ray 4: Taurus and Scorpio whole, a third of Sagittarius (rays 4, 5, 6).
  EXPECT_EQ(lines[6], "4  Harmony Through Conflict      Harmonize  Tau Sco Sag  2.33  Moon Merc");
  // Ray 1: halves of Aries (17) and Leo (15), a third of Capricorn (137).
  EXPECT_EQ(lines[3], "1  Will & Power                  Initiate   Ari Leo Cap  1.33  Plut Vulc");
}

TEST_F(InfoTableTest, SolarSystemRowsFollowTheFigures) {
  // python: "%7s:%9.3f%7.2f%9.3f" % (name, distance / 149.59787, year,
  // diameter / 12756), then "%8.2f%11.3f%8.2f%6.2f%11d" % (day, mass,
  // 5.974e24 * mass / 1000 / (4 / 3 * math.pi * (diameter * 1000 / 2) ** 3),
  // axis, satellites) for the Earth to Pluto, with the Sun at 332946.
  const TextLines expected = {
      "  Earth:    1.000   1.00    1.000   24.00      1.000    5.50 23.50          1",
      "    Sun:    0.000   0.00  109.125  720.00 332946.000    1.41  0.00          9",
      "   Moon:    0.003   0.07    0.272  655.73      0.012    3.34  6.70          0",
      "Mercury:    0.387   0.24    0.382 1407.60      0.055    5.44  2.00          0",
      "  Venus:    0.723   0.62    0.949 5832.24      0.815    5.25  2.70          0",
      "   Mars:    1.524   1.88    0.532   24.62      0.107    3.92 25.19          2",
      "Jupiter:    5.203  11.86   11.209    9.84    317.938    1.24  3.12         16",
      " Saturn:    9.539  29.46    9.449   10.23     95.181    0.62 26.73         18",
      " Uranus:   19.191  84.01    4.007   17.90     14.531    1.24 82.14         15",
      "Neptune:   30.061 164.79    3.883   19.20     17.135    1.61 29.60          8",
      "  Pluto:   39.529 248.54    0.186  153.29      0.002    1.88 57.54          1",
      " Chiron:   13.670  51.00    0.025",
      "  Ceres:    2.767   4.60    0.075",
      " Pallas:    2.770   4.61    0.042",
      "   Juno:    2.669   4.36    0.018",
      "  Vesta:    2.361   3.63    0.039",
  };
  const TextLines lines = PrintedLines(PrintSolarSystemTable);
  EXPECT_EQ(lines[0], "Kestavon planets:");
  EXPECT_EQ(lines[1], "   Name: Distance   Year Diameter     Day       Mass Density  Axis Satellites");
  EXPECT_EQ(TextLines(lines.begin() + 3, lines.end()), expected);
}

// The IAU genitive of each constellation, in the table's order. The table
// spells Antlia "Antilia", whose genitive is then "Antiliae" (IAU: Antliae).
const char* const IauGenitives[ConstellationCount + 1] = {
    "",
    "Andromedae", "Antiliae", "Apodis", "Aquarii", "Aquilae", "Arae", "Arietis", "Aurigae",
    "Bootis", "Caeli", "Camelopardalis", "Cancri", "Canum Venaticorum", "Canis Majoris",
    "Canis Minoris", "Capricorni", "Carinae", "Cassiopeiae", "Centauri", "Cephei", "Ceti",
    "Chamaeleontis", "Circini", "Columbae", "Comae Berenices", "Coronae Australis",
    "Coronae Borealis", "Corvi", "Crateris", "Crucis", "Cygni", "Delphini", "Doradus",
    "Draconis", "Equulei", "Eridani", "Fornacis", "Geminorum", "Gruis", "Herculis", "Horologii",
    "Hydrae", "Hydri", "Indi", "Lacertae", "Leonis", "Leonis Minoris", "Leporis", "Librae",
    "Lupi", "Lyncis", "Lyrae", "Mensae", "Microscopii", "Monocerotis", "Muscae", "Normae",
    "Octantis", "Ophiuchi", "Orionis", "Pavonis", "Pegasi", "Persei", "Phoenicis", "Pictoris",
    "Piscium", "Piscis Austrini", "Puppis", "Pyxidis", "Reticuli", "Sagittae", "Sagittarii",
    "Scorpii", "Sculptoris", "Scuti", "Serpentis", "Sextantis", "Tauri", "Telescopii",
    "Trianguli", "Trianguli Australis", "Tucanae", "Ursae Majoris", "Ursae Minoris", "Velorum",
    "Virginis", "Volantis", "Vulpeculae",
};

TEST_F(InfoTableTest, GenitivesAreTheIauGenitives) {
  for (int n = 1; n <= ConstellationCount; n++)
    EXPECT_EQ(BuildConstellationGenitive(n), IauGenitives[n]) << ConstellationNameTable[n];
}

TEST_F(InfoTableTest, GenitiveRuleStepsReturnTheirRest) {
  struct Case {
    const char* word;
    const char* rule;
    const char* declined;
    const char* rest;
  };
  const Case cases[] = {
      {"Canes", "2um1orum", "Canum", "1orum"}, {"Leo", "nis0is", "Leonis", "0is"},
      {"Canis", " is", "Canis", "is"},         {"Ursa", " is", "Ursae", "is"},
      {"Lynx", "", "Lyncis", ""},              {"Caelum", "", "Caeli", ""},
      {"Cetus", "", "Ceti", ""},               {"Puppis", "", "Puppis", ""},
  };
  for (const Case& c : cases) {
    std::string word = c.word;
    EXPECT_STREQ(ApplyGenitiveRule(word, c.rule), c.rest) << c.word;
    EXPECT_EQ(word, c.declined) << c.word;
  }
}

TEST_F(InfoTableTest, ConstellationRowsAndTheirColourSteps) {
  settings.ansiColor = 1;
  ElementColorTable[0] = 9;   // fire
  ElementColorTable[1] = 10;  // earth
  ElementColorTable[2] = 11;  // air
  ElementColorTable[3] = 12;  // water
  const std::string text = (PrintConstellationTable(), Output());
  TextLines rows;
  std::vector<int> colors;
  int color = -1;
  for (std::string line : ReportTest::Lines(text)) {
    // A line may begin with the escape of a new colour.
    if (line.rfind("\x1b[1;3", 0) == 0) {
      color = 8 + line[5] - '0';
      line = line.substr(line.find('m') + 1);
    }
    if (line.size() > 3 && line[2] == ':') {
      rows.push_back(line);
      colors.push_back(color);
    }
  }
  ASSERT_EQ(rows.size(), 88u);
  EXPECT_EQ(rows[0], " 1: Andromeda           (And) the Chained Maiden     (Andromedae)");
  EXPECT_EQ(rows[24], "25: Coma Berenices      (Com) Berenice's Hair        (Comae Berenices)");
  EXPECT_EQ(rows[52], "53: Mensa               (Men) the Table Mountain     (Mensae)");
  EXPECT_EQ(rows[75], "76: Serpens Caput/Cauda (Ser) Head/Tail of the Snake (Serpentis)");
  EXPECT_EQ(rows[86], "87: Volans              (Vol) the Flying Fish        (Volantis)");
  // The colour goes round fire, earth, air, water with each new initial:
  // A, B, C, D, E, F, G, H, I, L, M, N, O, P, R, S, T, U, V.
  const std::string initials = "ABCDEFGHILMNOPRSTUV";
  for (size_t i = 0; i < rows.size(); i++) {
    const char initial = rows[i][4];
    EXPECT_EQ(colors[i], ElementColorTable[initials.find(initial) % 4]) << rows[i];
  }
  for (const std::string& row : rows) EXPECT_LT(row.size(), 80u) << row;
}

TEST_F(InfoTableTest, FixedStarsInTheirOrderLeaveOutRestrictedOnes) {
  settings.fixedStars = 'n';
  for (int star = ObjFirstStar; star <= ObjLastStar; star++) RestrictTable[star] = 0;
  const int sirius = ObjFirstStar + 15;
  ASSERT_STREQ(ObjectNameTable[sirius], "Sirius");
  RestrictTable[sirius] = 1;
  const ChartInput before = currentChart;
  const TextLines lines = PrintedLines(PrintObjectTable);
  EXPECT_EQ(std::memcmp(&before, &currentChart, sizeof before), 0);

  std::vector<std::string> names(ObjectNameTable + ObjFirstStar, ObjectNameTable + ObjLastStar + 1);
  std::sort(names.begin(), names.end());  // by character codes
  TextLines rows;
  for (const std::string& line : lines)
    if (line.find("Star #") == 15) rows.push_back(line);
  ASSERT_EQ(rows.size(), 46u);
  size_t row = 0;
  for (size_t place = 0; place < names.size(); place++) {
    if (names[place] == "Sirius") continue;
    char start[64];
    std::snprintf(start, sizeof start, "%2d %-12sStar #%2d  ", static_cast<int>(place) + 43,
                  names[place].c_str(), static_cast<int>(place) + 1);
    EXPECT_EQ(rows[row].substr(0, 25), start);
    row++;
  }
  EXPECT_EQ(rows[0].substr(rows[0].size() - 6), "  0.46");  // Achernar's magnitude
}

}  // namespace
