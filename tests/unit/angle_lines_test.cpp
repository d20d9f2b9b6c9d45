// The angle-line listing (-L) against swetest's right ascensions and
// declinations and the Greenwich sidereal angle (the ARMC of a chart at
// longitude 0): the Midheaven line lies at GAST - ra (west positive), the
// Ascendant and Descendant lines at GAST - ra +- (90 + asin(tan dec tan lat)),
// none where |tan dec tan lat| > 1; a crossing lies where two such lines meet.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "search_oracle.h"

namespace {

class AngleLinesTest : public PassTest {};

// London, 10 January 2000, 15:30 UT.
const std::vector<std::string> Chart = {"-qa", "1", "10", "2000", "15:30", "0", "0:07W", "51:30N"};
constexpr double ChartJulianDay = 2451554.145833;

struct Equatorial {
  double rightAscension, declination;  // degrees
};

Equatorial SwetestEquatorial(char body) {
  const auto lines = RunSwetest(FormatText("-bj%.8f -ut -p%c -fPad", ChartJulianDay, body));
  const std::vector<double> v = TrailingNumbers(lines.at(0), 2);
  return {v[0], v[1]};
}

double GreenwichSiderealAngle() {
  for (const std::string& line : RunSwetest(FormatText("-bj%.8f -ut -p0 -house0,0,P -fPl", ChartJulianDay)))
    if (line.rfind("ARMC", 0) == 0) return TrailingNumbers(line, 1)[0];
  return NAN;
}

enum Line { Midheaven, Nadir, Ascendant, Descendant };

// A line's longitude (degrees west, -180..180) at a latitude; NAN where none.
double LineLongitude(const Equatorial& e, double gast, Line line, double latitude) {
  const double mc = gast - e.rightAscension;
  const double t = std::tan(e.declination * RadiansPerDegree) * std::tan(latitude * RadiansPerDegree);
  const double ad = std::fabs(t) <= 1.0 ? std::asin(t) * DegreesPerRadian : NAN;
  switch (line) {
    case Midheaven: return SignedGap(mc);
    case Nadir: return SignedGap(mc + 180.0);
    case Ascendant: return SignedGap(mc + 90.0 + ad);
    case Descendant: return SignedGap(mc - 90.0 - ad);
  }
  return NAN;
}

// "161e" or " 61w" as degrees west.
double ReadCell(const std::string& cell) {
  const double value = std::stod(cell.substr(0, 3));
  return cell[3] == 'e' ? -value : value;
}

// The cells of the row that begins with label, one per shown object.
std::vector<std::string> Row(const std::string& output, const std::string& label) {
  const auto lines = MatchingLines(output, "^" + label);
  std::vector<std::string> cells;
  if (lines.empty()) return cells;
  const std::string& line = lines[0];
  for (size_t i = line.find(':') + 2; i + 4 <= line.size(); i += 4) cells.push_back(line.substr(i, 4));
  return cells;
}

const std::map<std::string, char> Letters = {{"Sun", '0'}, {"Mar", '4'}, {"Jup", '5'}, {"Sat", '6'}};

TEST_F(AngleLinesTest, MeridianAndHorizonLinesFromSwetest) {
  std::vector<std::string> args = Chart;
  args.insert(args.end(), {"-L", "-R0", "1", "5", "6", "7"});
  const std::string output = RunPass(args);
  const double gast = GreenwichSiderealAngle();
  const std::vector<std::string> names = {"Sun", "Mar", "Jup", "Sat"};
  EXPECT_EQ(MatchingLines(output, "^Object : Sun Mar Jup Sat$").size(), 1u) << output;
  const auto mc = Row(output, "Midheav"), nadir = Row(output, "Nadir  "), zenith = Row(output, "Zenith ");
  ASSERT_EQ(mc.size(), names.size()) << output;
  for (size_t i = 0; i < names.size(); i++) {
    const Equatorial e = SwetestEquatorial(Letters.at(names[i]));
    // Whole degrees, rounded; the fixed obliquity moves a few minutes more.
    EXPECT_NEAR(SignedGap(ReadCell(mc[i]) - LineLongitude(e, gast, Midheaven, 0)), 0.0, 0.6) << names[i];
    EXPECT_NEAR(SignedGap(ReadCell(nadir[i]) - LineLongitude(e, gast, Nadir, 0)), 0.0, 0.6) << names[i];
    EXPECT_NEAR(std::stod(zenith[i].substr(0, 3)), std::fabs(e.declination), 0.6) << names[i];
    EXPECT_EQ(zenith[i][3], e.declination >= 0 ? 'n' : 's') << names[i];
    for (int latitude = 80; latitude >= -80; latitude -= 5) {
      const std::string tag = FormatText("%2d%c", std::abs(latitude), latitude >= 0 ? 'n' : 's');
      const auto asc = Row(output, "Asc@" + tag), dsc = Row(output, "Dsc@" + tag);
      const double expectedAsc = LineLongitude(e, gast, Ascendant, latitude);
      if (std::isnan(expectedAsc)) {
        EXPECT_EQ(asc.at(i), " -- ") << names[i] << " at " << tag;
        EXPECT_EQ(dsc.at(i), " -- ") << names[i] << " at " << tag;
        continue;
      }
      EXPECT_NEAR(SignedGap(ReadCell(asc.at(i)) - expectedAsc), 0.0, 0.6) << names[i] << " at " << tag;
      EXPECT_NEAR(SignedGap(ReadCell(dsc.at(i)) - LineLongitude(e, gast, Descendant, latitude)), 0.0, 0.6)
          << names[i] << " at " << tag;
    }
  }
}

TEST_F(AngleLinesTest, CrossingsLieWhereTheLinesMeetNorthToSouth) {
  std::vector<std::string> args = Chart;
  args.insert(args.end(), {"-L", "1", "-R0", "1", "5", "6", "7"});
  const std::string output = RunPass(args);
  const double gast = GreenwichSiderealAngle();
  const std::map<std::string, Line> kinds = {{"Midheaven", Midheaven}, {"Nadir", Nadir},
                                             {"Ascendant", Ascendant}, {"Descendant", Descendant}};
  static const std::regex pattern(
      R"(^(\w\w\w) (\w+) +crosses (\w\w\w) (\w+) +at +(\d+):(\d\d)'([WE]), *(\d+):(\d\d)'([NS])$)");
  const auto lines = MatchingLines(output, " crosses ");
  ASSERT_GE(lines.size(), 10u) << output;
  double previous = 90.0;
  for (const std::string& line : lines) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, pattern)) << line;
    const Equatorial a = SwetestEquatorial(Letters.at(m[1]));
    const Equatorial b = SwetestEquatorial(Letters.at(m[3]));
    const Line la = kinds.at(m[2]), lb = kinds.at(m[4]);
    const double longitude = (std::stoi(m[5]) + std::stoi(m[6]) / 60.0) * (m[7] == "W" ? 1 : -1);
    const double latitude = (std::stoi(m[8]) + std::stoi(m[9]) / 60.0) * (m[10] == "N" ? 1 : -1);
    auto gap = [&](double phi) {
      return SignedGap(LineLongitude(a, gast, la, phi) - LineLongitude(b, gast, lb, phi));
    };
    // The two lines meet within a tenth of a degree of the printed latitude.
    EXPECT_NE(gap(latitude - 0.1) < 0, gap(latitude + 0.1) < 0) << line;
    // One interpolation between rows a degree apart; the lines bend most near the poles.
    EXPECT_NEAR(SignedGap(longitude - LineLongitude(a, gast, la, latitude)), 0.0, 0.6) << line;
    EXPECT_LE(latitude, previous + 1.0 / 60.0) << "north to south: " << line;
    previous = latitude;
  }
}

TEST_F(AngleLinesTest, OneObjectCrossesNothing) {
  std::vector<std::string> args = Chart;
  args.insert(args.end(), {"-L", "-R0", "1"});
  const std::string output = RunPass(args);
  EXPECT_EQ(output.substr(output.size() - 25), "\n\nNo latitude crossings.\n") << output;
  // -L0 turns the crossings off in the first pass.
  args.push_back("-L0");
  EXPECT_EQ(RunPass(args).find("crossings"), std::string::npos);
}

}  // namespace
