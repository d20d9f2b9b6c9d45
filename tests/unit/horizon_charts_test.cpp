// The horizon listing (-Z, -Z0), the space listing (-S) and the rising,
// culmination and setting search (-Zd) against swetest: true altitudes and
// azimuths (swetest counts azimuths from the south through the west, the
// program from the east through the north, so the program's is 270 less
// swetest's), geocentric ecliptic vectors, and the moments of rising, setting
// and meridian transit of the disc centre without refraction.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "angle_helpers.h"
#include "reports/horizon_charts.h"
#include "report_fixture.h"
#include "search_oracle.h"

namespace {

class HorizonChartsTest : public PassTest {};

struct Place {
  const char* name;
  std::vector<std::string> chart;  // -qb month day year time daylight zone longitude latitude
  double julianDay;                // the chart's moment, UT
  double localMidnight;            // the start of the chart's local day, UT
  double eastLongitude, latitude;  // degrees
};

// London in winter at zone 0, Sydney east of Greenwich, New York under
// daylight saving; all within 1900-2100, where the fixed obliquity moves
// values by well under 2'.
const std::vector<Place>& Places() {
  static const std::vector<Place> places = {
      {"London", {"-qb", "1", "10", "2000", "15:30", "0", "0", "0:07W", "51:30N"},
       2451554.145833, 2451553.5, -0.116667, 51.5},
      {"Sydney", {"-qb", "3", "15", "1990", "13:15", "0", "10E", "151:13E", "33:52S"},
       2447965.635417, 2447965.083333, 151.216667, -33.866667},
      {"New York", {"-qb", "7", "4", "2050", "21:00", "1", "5", "74W00", "40N43"},
       2469992.541667, 2469991.666667, -74.0, 40.716667},
  };
  return places;
}

// swetest's azimuth (converted to the program's) and true altitude.
struct Horizon {
  double azimuth, altitude;
};
Horizon SwetestHorizon(char body, double jd, double eastLongitude, double latitude) {
  const auto lines = RunSwetest(FormatText("-bj%.8f -ut -p%c -geopos%.6f,%.6f,0 -fPlbih", jd,
                                           body, eastLongitude, latitude));
  if (lines.empty()) return {NAN, NAN};
  const std::vector<double> v = TrailingNumbers(lines[0], 4);
  double azimuth = std::fmod(270.0 - v[2] + 720.0, 360.0);
  return {azimuth, v[3]};
}

// "+53:21'" or "344:48'" read back in degrees.
double ReadDegrees(const std::string& text) {
  static const std::regex pattern(R"(([+-]?)\s*(\d+):(\d\d)')");
  std::smatch m;
  if (!std::regex_search(text, m, pattern)) return NAN;
  const double value = std::stoi(m[2]) + std::stoi(m[3]) / 60.0;
  return m[1] == "-" ? -value : value;
}

struct Body {
  char letter;
  const char* label;  // the listing's name column
};
const Body Bodies[] = {{'0', "Sun : "}, {'2', "Merc: "}, {'3', "Venu: "}, {'4', "Mars: "},
                       {'5', "Jupi: "}, {'6', "Satu: "}, {'9', "Plut: "}};

TEST_F(HorizonChartsTest, AltitudeAndAzimuthAgreeWithSwetest) {
  for (const Place& place : Places()) {
    std::vector<std::string> args = place.chart;
    args.push_back("-Z");
    const std::string output = RunPass(args);
    for (const Body& body : Bodies) {
      const auto lines = MatchingLines(output, std::string("^") + body.label);
      ASSERT_EQ(lines.size(), 1u) << place.name << "\n" << output;
      const std::string& line = lines[0];
      const Horizon expected =
          SwetestHorizon(body.letter, place.julianDay, place.eastLongitude, place.latitude);
      const double altitude = ReadDegrees(line.substr(6, 7));
      const double azimuth = ReadDegrees(line.substr(14, 7));
      // Printed minutes are cut: allow the minute and 2' of obliquity.
      EXPECT_NEAR(altitude, expected.altitude, 3.0 / 60.0) << place.name << ": " << line;
      const double azimuthSlack = 3.0 / 60.0 / std::max(std::cos(expected.altitude * RadiansPerDegree), 0.05);
      EXPECT_NEAR(AngleGap(azimuth, expected.azimuth), 0.0, azimuthSlack) << place.name << ": " << line;
    }
  }
}

// The vector columns: the Sun's azimuth and altitude less the object's; an
// azimuth difference of 180 or more is taken the short way with its sign
// kept (200 prints as 160).
TEST_F(HorizonChartsTest, SunVectorsTakeTheShortWayKeepingTheSign) {
  int beyondHalf = 0;
  for (const Place& place : Places()) {
  std::vector<std::string> args = place.chart;
  args.push_back("-Z");
  const std::string output = RunPass(args);
  const Horizon sun = SwetestHorizon('0', place.julianDay, place.eastLongitude, place.latitude);
  for (const Body& body : Bodies) {
    const std::string line = MatchingLines(output, std::string("^") + body.label).at(0);
    const Horizon h = SwetestHorizon(body.letter, place.julianDay, place.eastLongitude, place.latitude);
    double d = sun.azimuth - h.azimuth;
    if (std::fabs(d) >= 180.0) {
      d = (d < 0 ? -1.0 : 1.0) * (360.0 - std::fabs(d));
      beyondHalf++;
    }
    const size_t open = line.find('[');
    double dA = 0, dH = 0;
    ASSERT_EQ(std::sscanf(line.c_str() + open, "[%lf%lf]", &dA, &dH), 2) << line;
    EXPECT_NEAR(dA, d, 0.15) << line;
    EXPECT_NEAR(dH, sun.altitude - h.altitude, 0.15) << line;
  }
  }
  EXPECT_GT(beyondHalf, 0) << "the case should hold a difference beyond 180";
}

// -Z0: the pole is the north point of the horizon; the second column is the
// angle about the north-south line from the east point (90 at the nadir, 270
// at the zenith), the first the angle towards the north point.
TEST_F(HorizonChartsTest, PolarFormTurnsAboutTheNorthSouthLine) {
  const Place& place = Places()[1];
  std::vector<std::string> args = place.chart;
  args.push_back("-Z0");
  const std::string output = RunPass(args);
  for (const Body& body : Bodies) {
    const std::string line = MatchingLines(output, std::string("^") + body.label).at(0);
    const Horizon h = SwetestHorizon(body.letter, place.julianDay, place.eastLongitude, place.latitude);
    const double a = h.azimuth * RadiansPerDegree, alt = h.altitude * RadiansPerDegree;
    const double east = std::cos(alt) * std::cos(a), north = std::cos(alt) * std::sin(a),
                 up = std::sin(alt);
    const double towardsNorth = std::asin(north) * DegreesPerRadian;
    const double about = std::fmod(std::atan2(-up, east) * DegreesPerRadian + 360.0, 360.0);
    EXPECT_NEAR(ReadDegrees(line.substr(6, 7)), towardsNorth, 3.0 / 60.0) << line;
    EXPECT_NEAR(AngleGap(ReadDegrees(line.substr(14, 7)), about), 0.0, 3.0 / 60.0) << line;
    // The first ratio's letter: "d" for a positive sine of the second column.
    EXPECT_NE(line.find(std::sin(about * RadiansPerDegree) >= 0 ? "d " : "u "), std::string::npos)
        << line;
  }
}

class AzimuthDirectionTest : public ReportTest {};

TEST_F(AzimuthDirectionTest, RatiosOfTheDirectionWithTheLargerOne) {
  const struct {
    double azimuth;
    const char* text;
  } cases[] = {
      {270.0, " (1.00s 0.00w)"},  // due south
      {30.0, " (0.58n 1.00e)"},   // 30 degrees north of east
      {5.0, " (0.09n 1.00e)"},    // a rising just north of east
      {135.0, " (1.00n 1.00w)"},  // north-west: sine and cosine equal in size
      {200.0, " (0.36s 1.00w)"},
  };
  for (const auto& c : cases) {
    WriteAzimuthDirection(c.azimuth, 2, "ns");
    EXPECT_EQ(Output(), c.text) << c.azimuth;
  }
  WriteAzimuthDirection(30.0, 3, "du");
  EXPECT_EQ(Output(), " (0.577d 1.000e)");
}

TEST_F(HorizonChartsTest, SpaceVectorsAgreeWithSwetest) {
  const Place& place = Places()[0];
  for (const bool heliocentric : {false, true}) {
    std::vector<std::string> args = place.chart;
    args.push_back("-S");
    if (heliocentric) args.insert(args.end(), {"-h", "-R", "Earth"});
    const std::string output = RunPass(args);
    // Geocentric: the Sun and planets; heliocentric: the Earth in the Sun's stead.
    const std::map<char, const char*> bodies =
        heliocentric ? std::map<char, const char*>{{'C', "Eart: "}, {'4', "Mars: "}, {'5', "Jupi: "}}
                     : std::map<char, const char*>{{'0', "Sun : "}, {'1', "Moon: "}, {'4', "Mars: "}, {'9', "Plut: "}};
    for (const auto& [letter, label] : bodies) {
      const auto lines = MatchingLines(output, std::string("^") + label);
      ASSERT_EQ(lines.size(), 1u) << label << "\n" << output;
      const auto expected = RunSwetest(FormatText("-bj%.8f -ut -p%c -fPlXR%s", place.julianDay, letter,
                                                  heliocentric ? " -hel" : ""));
      const std::vector<double> v = TrailingNumbers(expected.at(0), 5);
      double value[5];
      ASSERT_EQ(std::sscanf(lines[0].c_str() + 6, "[%lf] [%lf] [%lf] [%lf] [%lf]", &value[0],
                            &value[1], &value[2], &value[3], &value[4]), 5) << lines[0];
      EXPECT_NEAR(AngleGap(value[0], v[0]), 0.0, 0.0015) << lines[0];
      for (int i = 1; i < 5; i++) EXPECT_NEAR(value[i], v[i], 0.0015) << lines[0] << " column " << i;
    }
  }
}

TEST_F(HorizonChartsTest, MatrixFormulasListNoMoonNoNodes) {
  std::vector<std::string> args = Places()[0].chart;
  args.insert(args.end(), {"-S", "-bm"});
  const std::string output = RunPass(args);
  EXPECT_TRUE(MatchingLines(output, "^(Moon|Nort|Sout): ").empty()) << output;
  EXPECT_EQ(MatchingLines(output, "^Mars: ").size(), 1u) << output;
}

// swetest's rising, setting and transit moments (UT days) in a window.
std::multimap<std::string, double> SwetestHorizonEvents(char body, double from,
                                                        double eastLongitude, double latitude) {
  std::multimap<std::string, double> events;
  static const std::regex pattern(R"((rise|set|mtransit|itransit)\s+(\d+)\.(\d+)\.(-?\d+)\s+(\d+):(\d+):([\d.]+))");
  for (const char* kind : {"-rise -norefrac -disccenter", "-metr"}) {
    const auto lines = RunSwetest(FormatText("-bj%.8f -ut -p%c %s -geopos%.6f,%.6f,0 -n2", from - 0.5,
                                             body, kind, eastLongitude, latitude));
    for (const std::string& line : lines) {
      for (auto it = std::sregex_iterator(line.begin(), line.end(), pattern); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        const double jd = CalendarJulianDay(std::stoi(m[4]), std::stoi(m[3]), std::stoi(m[2]), true) +
                          (std::stoi(m[5]) + std::stoi(m[6]) / 60.0 + std::stod(m[7]) / 3600.0) / 24.0;
        if (jd >= from && jd < from + 1.0) events.emplace(m[1], jd);
      }
    }
  }
  return events;
}

struct RiseSetCase {
  const char* name;
  std::vector<std::string> chart;
  double localMidnight;  // UT
  double zone, daylight;
  double eastLongitude, latitude;
  std::vector<Body> bodies;
};

// A northern and a southern place; a place of 10 N in June, where the Sun's
// upper culmination lies north of the zenith; a place in the polar day.
const std::vector<RiseSetCase>& RiseSetCases() {
  static const std::vector<RiseSetCase> cases = {
      {"London", Places()[0].chart, 2451553.5, 0, 0, -0.116667, 51.5,
       {{'0', "Sun"}, {'4', "Mars"}, {'5', "Jupiter"}}},
      {"Sydney", Places()[1].chart, 2447965.083333, -10, 0, 151.216667, -33.866667,
       {{'0', "Sun"}, {'3', "Venus"}, {'6', "Saturn"}}},
      {"Caracas", {"-qb", "6", "21", "2024", "12:00", "0", "4", "66W55", "10N30"}, 2460482.666667,
       4, 0, -66.916667, 10.5, {{'0', "Sun"}}},
      {"Longyearbyen", {"-qb", "6", "21", "2024", "12:00", "0", "1E", "15E38", "78N13"},
       2460482.458333, -1, 0, 15.633333, 78.216667, {{'0', "Sun"}}},
  };
  return cases;
}

TEST_F(HorizonChartsTest, RisesCulminationsAndSetsAtTheMomentsOfSwetest) {
  const std::map<std::string, std::string> words = {
      {"rise", "rises  "}, {"set", "sets   "}, {"mtransit", "zeniths"}, {"itransit", "nadirs "}};
  for (const RiseSetCase& c : RiseSetCases()) {
    std::vector<std::string> args = c.chart;
    args.push_back("-Zd");
    const std::string output = RunPass(args);
    for (const Body& body : c.bodies) {
      const auto expected = SwetestHorizonEvents(body.letter, c.localMidnight, c.eastLongitude, c.latitude);
      const auto lines = MatchingLines(output, FormatText(R"( %7.7s .\w\w\w. )", body.label));
      ASSERT_EQ(lines.size(), expected.size()) << c.name << " " << body.label << "\n" << output;
      for (const auto& [kind, jd] : expected) {
        const auto found = MatchingLines(output, FormatText(R"( %7.7s .\w\w\w. %s at )", body.label,
                                                            words.at(kind).c_str()));
        ASSERT_EQ(found.size(), 1u) << c.name << " " << body.label << " " << kind << "\n" << output;
        const std::string& line = found[0];
        const double late = -MinutesFrom(ReadLineMoment(line), jd, c.zone, c.daylight);
        // 7.5-minute steps and one interpolation: well within a minute more.
        EXPECT_GE(late, -0.5) << c.name << ": " << line;
        EXPECT_LT(late, 1.5) << c.name << ": " << line;
        const Horizon h = SwetestHorizon(body.letter, jd, c.eastLongitude, c.latitude);
        const double value = ReadDegrees(line.substr(line.find(" at ") + 4));
        if (kind == "rise" || kind == "set") {
          EXPECT_NEAR(AngleGap(value, h.azimuth), 0.0, 3.0 / 60.0) << c.name << ": " << line;
        } else {
          EXPECT_NEAR(value, h.altitude, 3.0 / 60.0) << c.name << ": " << line;
        }
      }
    }
    if (std::string(c.name) == "Longyearbyen") {
      EXPECT_TRUE(MatchingLines(output, "    Sun .* (rises|sets)").empty()) << output;
    }
  }
}

TEST_F(HorizonChartsTest, RestrictedKindsAreLeftOutAndSiderealModeIsOffDuringTheSearch) {
  const RiseSetCase& c = RiseSetCases()[0];
  std::vector<std::string> args = c.chart;
  args.insert(args.end(), {"-Zd", "-YRZ", "1", "0", "1", "0"});
  const std::string output = RunPass(args);
  EXPECT_TRUE(MatchingLines(output, "rises|sets").empty()) << output;
  EXPECT_FALSE(MatchingLines(output, "zeniths").empty()) << output;

  std::vector<std::string> tropical = c.chart, sidereal = c.chart;
  tropical.push_back("-Zd");
  sidereal.insert(sidereal.end(), {"-Zd", "-s"});
  const std::string plain = RunPass(tropical);
  EXPECT_EQ(RunPass(sidereal), plain);
  EXPECT_EQ(settings.siderealZodiac, 1) << "the mode is on again for the final cast";
}

}  // namespace
