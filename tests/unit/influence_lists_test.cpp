// The aspects of one moment by power (-D) and of the transiting objects of a
// date to the chart (-T, -Tr): orbs to the arc-minute and applying or
// separating from swetest's longitudes a minute apart, and the power from the
// default weights of the influence tables (written out here) and the closeness
// of the aspect within the orb allowed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "search_oracle.h"
#include "shell/helpers.h"

namespace {

class InfluenceListsTest : public PassTest {};

struct BodyWeight {
  int object;
  char letter;
  double moving;  // as a transiting or day-list body
  double natal;   // as a natal body
};
const std::map<std::string, BodyWeight> Weights = {
    {"Sun", {1, '0', 10, 30}},     {"Moon", {2, '1', 4, 25}},    {"Mercury", {3, '2', 8, 10}},
    {"Venus", {4, '3', 9, 10}},    {"Mars", {5, '4', 20, 10}},   {"Jupiter", {6, '5', 30, 10}},
    {"Saturn", {7, '6', 35, 10}},  {"Uranus", {8, '7', 40, 10}}, {"Neptune", {9, '8', 45, 10}},
    {"Pluto", {10, '9', 50, 10}},
};
const std::map<std::string, std::pair<int, double>> Aspects = {
    {"Con", {1, 1.0}}, {"Opp", {2, 0.8}}, {"Squ", {3, 0.8}}, {"Tri", {4, 0.6}}, {"Sex", {5, 0.6}}};
const double AspectAngles[] = {0, 0, 180, 90, 120, 60};

struct ListLine {
  std::string first, aspect, second, motion;
  double orb;  // degrees, cut to the minute
  double power;
  std::string text;
};

std::vector<ListLine> ReadList(const std::string& output) {
  static const std::regex pattern(
      R"(^ *\d+: (?:trans )? *(\w+) .\w\w\w. (\w\w\w) (?:natal )?.\w\w\w. (\w+) *- (app|sep) ?(\d+):(\d\d)' - power: *([\d.]+))");
  std::vector<ListLine> lines;
  for (const std::string& text : MatchingLines(output, R"(^ *\d+: )")) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(text, m, pattern)) << text;
    if (m.empty()) continue;
    lines.push_back({m[1], m[2], m[3], m[4], std::stoi(m[5]) + std::stoi(m[6]) / 60.0,
                     std::stod(m[7]), text});
  }
  return lines;
}

// The orb of an aspect between two longitudes.
double Orb(double a, double b, double angle) {
  return std::fabs(std::fabs(SignedGap(b - a)) - angle);
}

const std::vector<std::string> TenBodies = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

TEST_F(InfluenceListsTest, DayListOrbsMotionAndPowerFromSwetest) {
  // 15 April 2024, 18:13 UT: an hour before the first quarter of the Moon.
  const double jd = LocalJulianDay(2024, 4, 15, 18.0 + 13.0 / 60.0, 0, 0);
  std::vector<std::string> args = {"-qa", "4", "15", "2024", "18:13", "0", "0:07W", "51:30N", "-D", "-R0"};
  args.insert(args.end(), TenBodies.begin(), TenBodies.end());
  const std::string output = RunPass(args);
  const auto lines = ReadList(output);
  ASSERT_GE(lines.size(), 8u) << output;
  double previous = 1e9;
  for (const ListLine& l : lines) {
    const BodyWeight& a = Weights.at(l.first);
    const BodyWeight& b = Weights.at(l.second);
    EXPECT_LT(a.object, b.object) << l.text;
    const auto [aspect, weight] = Aspects.at(l.aspect);
    const double angle = AspectAngles[aspect];
    const double now = Orb(SwetestBody(a.letter, jd).longitude, SwetestBody(b.letter, jd).longitude, angle);
    const double later = Orb(SwetestBody(a.letter, jd + 1.0 / 1440.0).longitude,
                             SwetestBody(b.letter, jd + 1.0 / 1440.0).longitude, angle);
    EXPECT_NEAR(l.orb, now, 1.5 / 60.0) << l.text;
    EXPECT_EQ(l.motion, later < now ? "app" : "sep") << l.text;
    const double allowed = ComputeAspectOrb(a.object, b.object, aspect);
    const double power = a.moving / 4.0 * (b.moving / 4.0) * weight * (1.0 - now / allowed);
    EXPECT_NEAR(l.power, power, 0.011 + 0.0005 * power) << l.text;
    EXPECT_LE(l.power, previous) << "strongest first: " << l.text;
    previous = l.power;
  }
  EXPECT_EQ(MatchingLines(output, R"(Sun .Ari. Squ .Can. Moon .* \(Half Moon\)$)").size(), 1u) << output;
}

// The natal chart of the transit cases: 15 June 1990, 10:05 CDT, 100W 40N.
const std::vector<std::string> Natal = {"-qa", "6", "15", "1990", "10:05", "6", "100W", "40N"};
constexpr double NatalJulianDay = 2448058.170139;  // 16:05 UT

TEST_F(InfluenceListsTest, TransitListAtTheNatalTimeOfDay) {
  // The transit date at the natal chart's clock time and zone: 16:05 UT.
  const double jd = LocalJulianDay(2024, 4, 15, 16.0 + 5.0 / 60.0, 0, 0);
  std::vector<std::string> args = Natal;
  args.insert(args.end(), {"-T", "4", "15", "2024", "-R0"});
  args.insert(args.end(), TenBodies.begin(), TenBodies.end());
  args.push_back("-RT0");
  args.insert(args.end(), TenBodies.begin(), TenBodies.end());
  const std::string output = RunPass(args);
  const auto lines = ReadList(output);
  ASSERT_GE(lines.size(), 8u) << output;
  double previous = 1e9;
  for (const ListLine& l : lines) {
    const BodyWeight& t = Weights.at(l.first);
    const BodyWeight& n = Weights.at(l.second);
    const auto [aspect, weight] = Aspects.at(l.aspect);
    const double angle = AspectAngles[aspect];
    const double natal = SwetestBody(n.letter, NatalJulianDay).longitude;
    const double now = Orb(SwetestBody(t.letter, jd).longitude, natal, angle);
    const double later = Orb(SwetestBody(t.letter, jd + 1.0 / 1440.0).longitude, natal, angle);
    EXPECT_NEAR(l.orb, now, 1.5 / 60.0) << l.text;
    EXPECT_EQ(l.motion, later < now ? "app" : "sep") << l.text;
    const double allowed = ComputeAspectOrb(t.object, n.object, aspect);
    const double power = t.moving * (n.natal / 4.0) * weight * (1.0 - now / allowed);
    EXPECT_NEAR(l.power, power, 0.011 + 0.0005 * power) << l.text;
    EXPECT_LE(l.power, previous) << "strongest first: " << l.text;
    previous = l.power;
    const bool isReturn = aspect == 1 && t.object == n.object;
    EXPECT_EQ(l.text.size() >= 2 && l.text.compare(l.text.size() - 2, 2, " R") == 0, isReturn) << l.text;
    EXPECT_EQ(l.text.find("Half Moon"), std::string::npos) << l.text;
  }
}

TEST_F(InfluenceListsTest, ReturnsListOnlyEachObjectToItself) {
  std::vector<std::string> args = Natal;
  args.insert(args.end(), {"-Tr", "6", "15", "2024", "-R0"});
  args.insert(args.end(), TenBodies.begin(), TenBodies.end());
  const std::string output = RunPass(args);
  const auto lines = ReadList(output);
  ASSERT_FALSE(lines.empty()) << output;
  for (const ListLine& l : lines) EXPECT_EQ(l.first, l.second) << l.text;
  EXPECT_EQ(MatchingLines(output, R"(Sun .Gem. Con natal .Gem. Sun .* R$)").size(), 1u) << output;
}

TEST_F(InfluenceListsTest, ABodyTheTransitDateCannotHaveIsNoTransit) {
  // The data files cover 1800 to 2400: in 2500 Chiron and the asteroids have
  // no transiting place, and the natal chart's values must not stand in for
  // one (they would show exact transits of each body to itself).
  const std::string output =
      RunPass({"-qa", "6", "15", "1990", "12:00", "0", "0", "51N30", "-T", "6", "20", "2500"});
  ASSERT_GE(MatchingLines(output, "^ *[0-9]+: trans ").size(), 5u) << output;
  EXPECT_TRUE(MatchingLines(output, R"(trans +(Chiron|Ceres|Pallas|Juno|Vesta) )").empty()) << output;
  EXPECT_EQ(MatchingLines(stderr_, "not found").size(), 1u) << stderr_;
}

TEST_F(InfluenceListsTest, EmptyListsSaySo) {
  EXPECT_EQ(RunPass({"-qa", "4", "15", "2024", "19:13", "0", "0:07W", "51:30N", "-D", "-R0", "1"}),
            "Empty transit aspect list.\n");
  // No transiting object at all.
  std::vector<std::string> args = Natal;
  args.insert(args.end(), {"-T", "4", "15", "2024", "-RT0"});
  EXPECT_EQ(RunPass(args), "Empty transit list.\n");
}

}  // namespace
