// The map data: the 60 world regions in their order with their names, colour
// digits and origins, paths of the eight step letters; the 88 constellation
// outlines in the order of the abbreviations, each a closed figure of the
// command language within declinations of 88; the constellation names.
#include "data/map_tables.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/constellations.h"

namespace {

struct RegionCase {
  const char* name;
  int digit;
  const char* origin;
};

// The regions, colour digits and origins of the map, in their order.
constexpr RegionCase Regions[WorldMapRegionCount] = {
    {"EUROPE", 5, "-031+70"}, {"ENGLAND", 5, "+006+50"}, {"IRELAND", 5, "+008+55"},
    {"ICELAND", 5, "+023+64"}, {"SVALBARD", 5, "-011+80"}, {"MIDDLE EAST", 5, "-014+45"},
    {"SARDINIA", 5, "-009+41"}, {"CRETE", 5, "-024+35"}, {"CYPRUS", 5, "-032+35"},
    {"CASPAIN SEA", 0, "-052+37"}, {"ARAL SEA", 0, "-060+44"}, {"ASIA S", 6, "-068+24"},
    {"JAPAN", 6, "-140+36"}, {"TAIWAN", 6, "-121+25"}, {"SRI LANKA", 6, "-080+10"},
    {"PHILIPPINES", 2, "-121+18"}, {"SIBERIA", 6, "-131+43"}, {"RUSSIA", 6, "-145+71"},
    {"SAKHALIN", 6, "-143+54"}, {"WRANGEL I.", 6, "-180+72"}, {"SIBERIAN I.", 6, "-137+76"},
    {"SEVERNAYA", 6, "-091+80"}, {"ZEMLYA", 6, "-101+79"}, {"NOVAYA", 6, "-068+77"},
    {"NORTH AMERICA S", 4, "+123+49"}, {"SALT LAKE", 0, "+113+42"}, {"HAWAII", 4, "+156+20"},
    {"CUBA", 4, "+085+22"}, {"HAITI", 4, "+070+18"}, {"JAMAICA", 4, "+078+18"},
    {"PUERTO RICO", 4, "+066+18"}, {"NASSAU", 4, "+078+24"}, {"CANADA", 4, "+067+45"},
    {"GREAT LAKES", 0, "+088+49"}, {"SLAVE LAKE", 0, "+117+61"}, {"BEAR LAKE", 0, "+125+66"},
    {"LAKE WINNIPEG", 0, "+097+50"}, {"BAFFIN I.", 4, "+090+72"}, {"VICTORIA I.", 4, "+125+72"},
    {"ALASKA", 4, "+141+70"}, {"GREENLAND", 4, "+045+60"}, {"SOUTH AMERICA", 3, "+080+10"},
    {"FALKLAND ISLANDS", 3, "+060-51"}, {"GALAPAGOS I.", 3, "+092+00"}, {"AFRICA", 1, "-032+32"},
    {"MADAGASCAR", 1, "-049-12"}, {"LAKE VICTORIA", 0, "-032+00"}, {"LAKE CHAD", 0, "-014+14"},
    {"AUSTRALIA", 2, "-124-16"}, {"NEW ZEALAND N", 2, "-173-35"}, {"NEW ZEALAND S", 2, "-174-41"},
    {"TASMANIA", 2, "-145-41"}, {"FIJI", 2, "-178-17"}, {"NEW GUINEA", 2, "-130+00"},
    {"BORNEO", 2, "-115-04"}, {"SUMATRA", 2, "-095+06"}, {"JAVA", 2, "-106-06"},
    {"CELEBES", 2, "-120+00"}, {"ANTARCTICA W", 7, "+000-70"}, {"ANTARCTICA E", 7, "+180-78"},
};

TEST(WorldMapTableTest, RegionsInOrderWithNamesDigitsAndOrigins) {
  for (int i = 0; i < WorldMapRegionCount; i++) {
    const RegionCase& expected = Regions[i];
    EXPECT_STREQ(WorldMapTable[i].origin, expected.origin) << expected.name;
    EXPECT_EQ(WorldMapTable[i].name, std::to_string(expected.digit) + expected.name) << i;
  }
  EXPECT_STREQ(WorldMapTable[WorldMapRegionCount].origin, "");
}

// Every path is made of the eight step letters and stays between rows 2 and
// 178, where the elliptical map has a width; the map as a whole spans rows 6
// (north Greenland) to 169 (the Ross ice front east of the date line).
TEST(WorldMapTableTest, PathsOfTheEightStepsWithinTheMap) {
  int top = 1000, bottom = -1000;
  for (int i = 0; i < WorldMapRegionCount; i++) {
    const WorldMapRegion& region = WorldMapTable[i];
    const std::string path = region.path;
    EXPECT_EQ(path.find_first_not_of("LRUDHEGF"), std::string::npos) << region.name;
    EXPECT_GE(path.size(), 2u) << region.name;
    int y = 90 - std::stoi(std::string(region.origin + 4, 3));
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    for (const char step : path) {
      y += std::strchr("UHE", step) ? -1 : std::strchr("DGF", step) ? 1 : 0;
      EXPECT_GE(y, 2) << region.name;
      EXPECT_LE(y, 178) << region.name;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(top, 6);
  EXPECT_EQ(bottom, 169);
}

// One outline decoded by the command language: the drawn points and the pen-up
// moves, the grid x wrapped into 0..359. Stops (returning false) at a letter
// outside the language.
struct Outline {
  int labelX = 0, labelY = 0;
  int startX = 0, startY = 0;
  std::vector<std::pair<int, int>> points;
  int penUpMoves = 0;
  std::pair<int, int> end;
};

int NonNegativeMod(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }

bool Decode(const std::string& text, Outline& outline) {
  if (text.size() < 9) return false;
  for (const int i : {0, 1, 2, 3, 4, 5, 7, 8})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  if (text[6] != '+' && text[6] != '-') return false;
  outline.labelX = text[0] - '0';
  outline.labelY = text[1] - '0';
  const int hours = std::stoi(text.substr(2, 2));
  const int degrees = std::stoi(text.substr(4, 2));
  const int declination = std::stoi(text.substr(7, 2)) * (text[6] == '-' ? -1 : 1);
  if (hours > 23 || degrees > 14 || declination < -88 || declination > 88) return false;
  int x = 360 - (15 * hours + degrees);
  int y = 90 - declination;
  outline.startX = x;
  outline.startY = y;
  outline.points.push_back({x, y});
  for (size_t i = 9; i < text.size();) {
    const bool penUp = text[i] == 'b';
    if (penUp) {
      outline.penUpMoves++;
      if (++i == text.size()) return false;
    }
    const char letter = text[i++];
    int count = 0;
    if (std::strchr("udlr", letter)) {
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        count = 10 * count + (text[i++] - '0');
      if (count == 0) count = 1;
    } else if (letter == 'U') {
      count = NonNegativeMod(y - 1, 10) + 1;
    } else if (letter == 'D') {
      count = 10 - NonNegativeMod(y, 10);
    } else if (letter == 'L') {
      count = NonNegativeMod(x + 599, 15) + 1;
    } else if (letter == 'R') {
      count = 15 - NonNegativeMod(x + 600, 15);
    } else {
      return false;
    }
    const char lower = static_cast<char>(std::tolower(letter));
    const int dx = lower == 'l' ? -1 : lower == 'r' ? 1 : 0;
    const int dy = lower == 'u' ? -1 : lower == 'd' ? 1 : 0;
    for (int k = 0; k < count; k++) {
      x = NonNegativeMod(x + dx, 360);
      y += dy;
      if (!penUp) outline.points.push_back({x, y});
    }
  }
  outline.end = {x, y};
  return true;
}

TEST(ConstellationOutlineTableTest, ClosedOutlinesOfTheCommandLanguageWithinDeclination88) {
  EXPECT_STREQ(ConstellationOutlineTable[0], "");
  for (int n = 1; n <= ConstellationCount; n++) {
    Outline outline;
    ASSERT_TRUE(Decode(ConstellationOutlineTable[n], outline)) << ConstellationAbbrevTable[n];
    EXPECT_GE(outline.labelX, 1);
    EXPECT_LE(outline.labelX, 9);
    EXPECT_GE(outline.labelY, 1);
    EXPECT_LE(outline.labelY, 9);
    // The start lies on the map, not on the 0h line one column beyond it.
    EXPECT_LT(outline.startX, 360) << ConstellationAbbrevTable[n];
    for (const auto& [x, y] : outline.points) {
      EXPECT_GE(y, 2) << ConstellationAbbrevTable[n];
      EXPECT_LE(y, 178) << ConstellationAbbrevTable[n];
    }
    // Serpens alone has two parts, joined by a pen-up move; every outline
    // ends where its last part began.
    const bool serpens = std::string(ConstellationAbbrevTable[n]) == "Ser";
    EXPECT_EQ(outline.penUpMoves > 0, serpens) << ConstellationAbbrevTable[n];
    if (!serpens) {
      EXPECT_EQ(outline.end, std::make_pair(outline.startX % 360, outline.startY)) << ConstellationAbbrevTable[n];
    }
  }
}

TEST(ConstellationTablesTest, NamesAndAbbreviations) {
  EXPECT_STREQ(ConstellationNameTable[0], "");
  EXPECT_STREQ(ConstellationAbbrevTable[0], "");
  EXPECT_EQ(ConstellationNameTable[ConstellationCount + 1], nullptr);
  EXPECT_EQ(ConstellationAbbrevTable[ConstellationCount + 1], nullptr);
  const std::vector<std::pair<int, std::pair<const char*, const char*>>> named = {
      {1, {"Andromeda", "And"}},   {2, {"Antilia", "Ant"}},
      {4, {"Aquarius", "Aqu"}},    {13, {"Canes Venatici", "CVn"}},
      {47, {"Leo Minor", "LMi"}},  {76, {"Serpens Caput/Cauda", "Ser"}},
      {81, {"Triangulum Australe", "TrA"}}, {88, {"Vulpecula", "Vul"}},
  };
  for (const auto& [n, expected] : named) {
    EXPECT_STREQ(ConstellationNameTable[n], expected.first);
    EXPECT_STREQ(ConstellationAbbrevTable[n], expected.second);
  }
  std::set<std::string> abbreviations;
  for (int n = 1; n <= ConstellationCount; n++) {
    EXPECT_EQ(std::strlen(ConstellationAbbrevTable[n]), 3u) << n;
    EXPECT_EQ(ConstellationAbbrevTable[n][0], ConstellationNameTable[n][0]) << n;
    abbreviations.insert(ConstellationAbbrevTable[n]);
    // In alphabetical order of the names.
    if (n > 1) {
      EXPECT_LT(std::string(ConstellationNameTable[n - 1]), ConstellationNameTable[n]);
    }
  }
  EXPECT_EQ(abbreviations.size(), 88u);
}

}  // namespace
