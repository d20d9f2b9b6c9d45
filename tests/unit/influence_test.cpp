// The influence and ray summaries on hand-made charts whose powers are worked
// out by hand from the weights, and the ranking rule.
#include "reports/influence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "data/influence.h"
#include "report_fixture.h"
#include "shell/helpers.h"

namespace {

class InfluenceTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    settings.aspectCount = 0;  // position powers alone unless a test wants aspects
    settings.pass.influenceSigns = 0;
    settings.pass.listingEsoteric = 0;
  }

  // The rank columns of the -j lines: position, aspect and total ranks.
  static std::vector<std::vector<int>> Ranks(const std::string& text) {
    std::vector<std::vector<int>> ranks(3);
    for (const std::string& line : Lines(text)) {
      if (line.size() < 10 || line[8] != ':' || line.find('(') == std::string::npos) continue;
      size_t at = 0;
      for (int k = 0; k < 3; k++) {
        at = line.find('(', at) + 1;
        ranks[k].push_back(std::stoi(line.substr(at, 2)));
      }
    }
    return ranks;
  }
};

TEST_F(InfluenceTest, RankingIsDenseWithTiesToTheLowerIndex) {
  const struct {
    std::vector<double> values;
    std::vector<bool> considered;
    std::vector<int> ranks;
  } cases[] = {
      {{5, 7, 7, 1}, {true, true, true, true}, {3, 1, 2, 4}},
      {{5, 7, 7, 1}, {true, false, true, true}, {2, -1, 1, 3}},
      // Below -1 too: every considered entry has a rank.
      {{-1, -50, 0, -1.5}, {true, true, true, true}, {2, 4, 1, 3}},
      {{0, 0, 0}, {true, true, true}, {1, 2, 3}},
      {{std::nan(""), 2, -1e300}, {true, true, true}, {3, 1, 2}},
  };
  for (const auto& c : cases) {
    const int last = static_cast<int>(c.values.size()) - 1;
    std::vector<int> ranks(c.values.size(), 99);
    bool considered[8];
    std::copy(c.considered.begin(), c.considered.end(), considered);
    RankByDescendingValue(c.values.data(), ranks.data(), last, considered);
    EXPECT_EQ(ranks, c.ranks);
  }
}

TEST_F(InfluenceTest, RulersTakeShareAndDignitiesAddBonuses) {
  // The Sun rules Leo, where it stands in the 5th house: the ruling bonus 10
  // in its sign and 15 in its house's sign, and no share to itself. Mercury
  // in Aries in the 1st house: weight 10 and house 20, and half its weight
  // to Mars twice, which has no line of its own.
  ShowOnly({ObjSun, ObjMercury});
  Place(ObjSun, 130.0);
  Place(ObjMercury, 15.0);
  PrintInfluenceChart();
  EXPECT_EQ(Output(),
            "  Planet:    Position      Aspects    Total Rank  Percent\n"
            "     Sun:   55.0 ( 1) +   0.0 ( 1) =   55.0 ( 1) /  64.7%\n"
            " Mercury:   30.0 ( 2) +   0.0 ( 2) =   30.0 ( 2) /  35.3%\n"
            "   Total:   85.0      +   0.0      =   85.0      / 100.0%\n");
  ObjectPowers position, aspect;
  ComputeObjectInfluence(position, aspect);
  // Mars: 5 + 5 from Mercury, 20 as the ruler of the 1st cusp's sign.
  EXPECT_DOUBLE_EQ(position[ObjMars], 30.0);
  EXPECT_DOUBLE_EQ(position[ObjMoon], 10.0);   // the 4th cusp, Cancer
  EXPECT_DOUBLE_EQ(position[ObjSaturn], 15.0);  // the 10th, Capricorn
}

TEST_F(InfluenceTest, AspectsWeighTheirPartnerByClosenessToExact) {
  // Sun and Moon 4 degrees from an exact trine; orb 7 + 1 + 1.
  settings.aspectCount = 5;
  ShowOnly({ObjSun, ObjMoon});
  Place(ObjSun, 10.0);
  Place(ObjMoon, 134.0);
  ObjectPowers position, aspect;
  ComputeObjectInfluence(position, aspect);
  const double closeness = 1.0 - 4.0 / 9.0;
  EXPECT_NEAR(aspect[ObjSun], 0.6 * 25 * closeness, 1e-6);
  EXPECT_NEAR(aspect[ObjMoon], 0.6 * 30 * closeness, 1e-6);
}

TEST_F(InfluenceTest, EsotericMarksCountUnderV7WhateverRanBefore) {
  // The Moon, ray 4, exalted in Taurus in the 2nd house: exalted bonuses 10
  // and 5, 10 as the ruler of the 4th cusp's sign, and under -v7 the house
  // ray bonus 5, as Taurus has ray 4.
  ShowOnly({ObjMoon});
  Place(ObjMoon, 40.0);
  std::memset(SignRayShareTable, 0, sizeof SignRayShareTable);
  PrintInfluenceChart();
  EXPECT_NE(Output().find("    Moon:   50.0 ( 1)"), std::string::npos);
  settings.pass.listingEsoteric = 1;
  PrintInfluenceChart();
  const std::string first = Output();
  EXPECT_NE(first.find("    Moon:   55.0 ( 1)"), std::string::npos) << first;
  PrintEsotericRaySummary();
  Output();
  PrintInfluenceChart();
  EXPECT_EQ(Output(), first);
}

TEST_F(InfluenceTest, NegativeWeightsStillRankEveryObject) {
  ShowOnly({ObjSun, ObjMoon, ObjMercury, ObjVenus});
  Place(ObjSun, 100.0);
  Place(ObjMoon, 200.0);
  Place(ObjMercury, 300.0);
  Place(ObjVenus, 340.0);
  ObjectInfluenceTable[ObjSun] = -80.0;
  ObjectInfluenceTable[ObjMoon] = -2.0;
  ObjectInfluenceTable[ObjMercury] = -2.0;
  std::fill(std::begin(HouseInfluenceTable), std::end(HouseInfluenceTable), 0.0);
  PrintInfluenceChart();
  for (const std::vector<int>& column : Ranks(Output())) {
    EXPECT_EQ(std::set<int>(column.begin(), column.end()), (std::set<int>{1, 2, 3, 4}));
  }
}

TEST_F(InfluenceTest, SignsShareTheGrandTotalAndRankOneToTwelve) {
  settings.pass.influenceSigns = 1;
  settings.aspectCount = 5;
  ShowOnly({ObjSun, ObjMoon, ObjMars, ObjJupiter, ObjFortune, ObjVertex}, 15.0);
  Place(ObjSun, 130.0);
  Place(ObjMoon, 250.0);
  Place(ObjMars, 40.0);
  Place(ObjJupiter, 255.0);
  Place(ObjFortune, 5.0);
  Place(ObjVertex, 300.0);
  PrintInfluenceChart();
  const std::vector<std::string> lines = Lines(Output());
  double grand = -1.0, signSum = 0.0, elementSum = 0.0, modeSum = 0.0;
  std::set<int> ranks;
  for (const std::string& line : lines) {
    if (line.rfind("   Total:", 0) == 0) grand = std::stod(line.substr(line.find('=') + 1));
    if (line.size() > 13 && line[11] == ':' && line.find('(') != std::string::npos) {
      signSum += std::stod(line.substr(12, 7));
      ranks.insert(std::stoi(line.substr(line.find('(') + 1, 2)));
      const size_t dash = line.find("  -", 20);
      if (dash != std::string::npos && line.find(':', dash) != std::string::npos &&
          line.find("Mode") == std::string::npos) {
        const double share = std::stod(line.substr(line.find(':', dash) + 1, 7));
        (line.find("Fire") != std::string::npos || line.find("Earth") != std::string::npos ||
                 line.find(" Air") != std::string::npos || line.find("Water") != std::string::npos
             ? elementSum
             : modeSum) += share;
      }
    }
  }
  ASSERT_GT(grand, 0.0);
  EXPECT_NEAR(signSum, grand, 0.65);
  EXPECT_NEAR(elementSum, grand, 0.25);
  EXPECT_NEAR(modeSum, grand, 0.2);
  EXPECT_EQ(ranks.size(), 12u);
  EXPECT_EQ(*ranks.begin(), 1);
  EXPECT_EQ(*ranks.rbegin(), 12);
  EXPECT_NE(lines.back().find("Total:"), std::string::npos);
}

TEST_F(InfluenceTest, RaySummaryShowsEachSignsRaysInFourColumns) {
  // Sagittarius has rays 4, 5 and 6, Taurus only ray 4.
  ShowOnly({ObjMoon, ObjMars});
  Place(ObjMoon, 250.0);
  Place(ObjMars, 40.0);
  PrintEsotericRaySummary();
  const std::vector<std::string> lines = Lines(Output());
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Body    Location Rulers House Rulers Power Rank Percent");
  EXPECT_EQ(lines[1].substr(0, 35), "Moon 4  Sag 456  ____Y    9th ____Y");
  EXPECT_EQ(lines[2].substr(0, 35), "Mars 6  Tau 4    ds___    2nd ds___");
  EXPECT_EQ(lines[3].substr(0, 5), "Total");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "Ray Count  Power Rank Prcnt. | Slice  Power Rank Prcnt.");
  EXPECT_EQ(lines[9].substr(0, 9), "4:      2");
  EXPECT_EQ(lines[9].substr(29, 7), "|  1.33");
  EXPECT_EQ(lines[10].substr(0, 9), "5:      1");
  EXPECT_EQ(lines[10].substr(29, 7), "|  0.33");
  EXPECT_EQ(lines[13].substr(0, 9), "Tot:    4");
  EXPECT_EQ(settings.pass.listingEsoteric, 0);
}

TEST_F(InfluenceTest, WithoutWeightsEveryPercentageIsZero) {
  ShowOnly({ObjSun, ObjMoon});
  Place(ObjSun, 100.0);
  Place(ObjMoon, 200.0);
  std::fill(std::begin(ObjectInfluenceTable), std::end(ObjectInfluenceTable), 0.0);
  std::fill(std::begin(HouseInfluenceTable), std::end(HouseInfluenceTable), 0.0);
  std::fill(std::begin(SignDignityBonusTable), std::end(SignDignityBonusTable), 0.0);
  std::fill(std::begin(HouseDignityBonusTable), std::end(HouseDignityBonusTable), 0.0);
  settings.pass.influenceSigns = 1;
  PrintInfluenceChart();
  for (const std::string& line : Lines(Output())) {
    if (line.find('%') == std::string::npos || line.find("100.0%") != std::string::npos) continue;
    EXPECT_NE(line.find("   0.0%"), std::string::npos) << line;
  }
}

}  // namespace
