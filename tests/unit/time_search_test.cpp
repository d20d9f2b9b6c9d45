// The day, month, year and progressed searches and the transit and return
// searches, against the moments swetest's positions give: the exact moment by
// bisection where the steps are fine, and the one linear interpolation per
// step applied to swetest's positions at the program's own step ends where
// they are coarse (daily steps, the Moon over 15-hour steps). Printed minutes
// are cut, so an exact moment may lie up to a minute before the line's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "search_oracle.h"

namespace {

class TimeSearchTest : public PassTest {};

// What makes an event, as a function that changes its sign at the moment.
enum class Kind { Ingress, Station, Aspect, Transit };

struct Event {
  Kind kind;
  char body;          // swetest letter; the moving body of a transit
  char other;         // second body of an aspect
  double angle;       // the sign boundary of an ingress, the aspect angle
  double natal = 0;   // natal longitude of a transit
};

// Signed distance to the event at a UT day; the side of an aspect is that of
// the window's start.
double Distance(const Event& e, double jd, double side) {
  switch (e.kind) {
    case Kind::Ingress: return SignedGap(SwetestBody(e.body, jd).longitude - e.angle);
    case Kind::Station: return SwetestBody(e.body, jd).speed;
    case Kind::Aspect:
      return SignedGap(SwetestBody(e.other, jd).longitude - SwetestBody(e.body, jd).longitude -
                       side * e.angle);
    case Kind::Transit:
      return SignedGap(SwetestBody(e.body, jd).longitude - e.natal - side * e.angle);
  }
  return NAN;
}

double Side(const Event& e, double jd) {
  if (e.kind == Kind::Aspect)
    return SignedGap(SwetestBody(e.other, jd).longitude - SwetestBody(e.body, jd).longitude) < 0 ? -1.0 : 1.0;
  if (e.kind == Kind::Transit)
    return SignedGap(SwetestBody(e.body, jd).longitude - e.natal) < 0 ? -1.0 : 1.0;
  return 1.0;
}

// The exact moment of the event within a window of UT days.
double ExactMoment(const Event& e, double from, double to) {
  const double side = Side(e, from + (to - from) / 2.0);
  auto f = [&](double jd) { return Distance(e, jd, side); };
  EXPECT_NE(f(from) < 0.0, f(to) < 0.0) << "no event in the window";
  return Bisect(f, from, to);
}

// A case of the table: a command line, the zone of its printed times, the
// line expected, the event and a UT window holding it once.
struct SearchCase {
  const char* name;
  std::vector<std::string> args;
  double zone, daylight;  // of the printed times, decimal hours west positive
  const char* line;       // pattern of the event line
  Event event;
  double windowStart, windowDays;  // UT
};

const std::vector<SearchCase>& ExactCases() {
  static const std::vector<SearchCase> cases = {
      {"equinox at Greenwich",
       {"-qa", "3", "20", "2024", "0:00", "0", "0:07W", "51:30N", "-d"}, 0, 0,
       R"(^\(Wed\)  3/20/2024  3:06am     Sun \(Pis\) --> Aries \(Vernal Equinox\)$)",
       {Kind::Ingress, '0', 0, 0.0}, 2460389.5, 1},
      {"station in a month east of Greenwich",
       {"-qa", "4", "1", "2024", "12:00", "5:30E", "77:13E", "28:37N", "-dm"}, -5.5, 0,
       R"(Mercury .Ari. S/R$)", {Kind::Station, '2', 0, 0.0}, 2460401.5, 2},
      {"conjunction of two planets",
       {"-qa", "4", "1", "2024", "12:00", "5:30E", "77:13E", "28:37N", "-dm"}, -5.5, 0,
       R"(   Mars .Pis. Con .Pis. Saturn$)", {Kind::Aspect, '4', '6', 0.0}, 2460408.5, 5},
      {"new moon",
       {"-qa", "4", "1", "2024", "12:00", "5:30E", "77:13E", "28:37N", "-dm"}, -5.5, 0,
       R"(Sun .Ari. Con .Ari. Moon \(New Moon\)$)", {Kind::Aspect, '0', '1', 0.0}, 2460408.5, 1},
      {"half moon",
       {"-qa", "4", "1", "2024", "12:00", "5:30E", "77:13E", "28:37N", "-dm"}, -5.5, 0,
       R"(Sun .Ari. Squ .Can. Moon \(Half Moon\)$)", {Kind::Aspect, '0', '1', 90.0}, 2460416.0, 1.5},
      {"full moon under daylight saving",
       {"-qb", "6", "21", "2024", "12:00", "1", "5", "74W00", "40N43", "-d"}, 5, 1,
       R"(^\(Fri\)  6/21/2024  9:0\dpm     Sun .Can. Opp .Cap. Moon \(Full Moon\)$)",
       {Kind::Aspect, '0', '1', 180.0}, 2460482.5, 1.5},
  };
  return cases;
}

TEST_F(TimeSearchTest, DayAndMonthEventsAtTheMomentsOfSwetest) {
  for (const SearchCase& c : ExactCases()) {
    const std::string output = RunPass(c.args);
    const auto lines = MatchingLines(output, c.line);
    ASSERT_EQ(lines.size(), 1u) << c.name << "\n" << output;
    const double exact = ExactMoment(c.event, c.windowStart, c.windowStart + c.windowDays);
    // Cut minutes: the line's minute holds the moment or follows it; 48 steps
    // a day add a few seconds at most.
    const double late = -MinutesFrom(ReadLineMoment(lines[0]), exact, c.zone, c.daylight);
    EXPECT_GE(late, -0.1) << c.name << ": " << lines[0];
    EXPECT_LT(late, 1.1) << c.name << ": " << lines[0];
  }
}

// The program's one interpolation of a sign change over a step, from swetest's
// positions at its two ends; the boundary is the one the step's motion crossed.
double IngressFraction(char body, double start, double end) {
  const double p1 = SwetestBody(body, start).longitude;
  const double p2 = SwetestBody(body, end).longitude;
  const int s1 = static_cast<int>(p1 / 30.0), s2 = static_cast<int>(p2 / 30.0);
  const double arc = std::fabs(SignedGap(p2 - p1));
  const double boundary = 30.0 * (SignedGap(p2 - p1) >= 0.0 ? s2 : s1);
  return std::fabs(SignedGap(boundary - p1)) / arc;
}

// A line's moment against the interpolated one of a daily step that starts at
// local midnight of the line's day.
void ExpectDailyInterpolation(const std::string& line, char body, double zone,
                              double daylight, const char* what) {
  const LineMoment m = ReadLineMoment(line);
  ASSERT_FALSE(std::isnan(m.hours)) << what << ": " << line;
  const double start = LocalJulianDay(m.year, m.month, m.day, 0.0, zone, daylight);
  const double expected = start + IngressFraction(body, start, start + 1.0);
  const double late = -MinutesFrom(m, expected, zone, daylight);
  EXPECT_GE(late, -0.1) << what << ": " << line;
  EXPECT_LT(late, 1.1) << what << ": " << line;
}

TEST_F(TimeSearchTest, YearSearchTakesOneStepADayAndPrintsRealDates) {
  const std::string output =
      RunPass({"-qa", "7", "4", "2024", "12:00", "0", "0:07W", "51:30N", "-dy", "-R0", "1"});
  const auto ingresses = MatchingLines(output, R"(     Sun \(\w+\) --> )");
  ASSERT_EQ(ingresses.size(), 12u) << output;
  // Each from its own day's step, and dated in the month it happens.
  const int months[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (size_t i = 0; i < ingresses.size(); i++) {
    EXPECT_EQ(ReadLineMoment(ingresses[i]).month, months[i]) << ingresses[i];
    ExpectDailyInterpolation(ingresses[i], '0', 0, 0, "Sun ingress");
  }
  EXPECT_NE(MatchingLines(output, R"(12/21/2024 .* --> Capricorn \(Winter Solstice\)$)").size(), 0u);
  EXPECT_EQ(MatchingLines(output, R"(S/)").size(), 0u) << "the Sun never stations";
}

// A planet that turns and crosses back over a sign boundary within one daily
// step (found by scanning swetest's daily positions): Mercury stands still at
// 0 Aquarius on 4 January 1970 near 8:10 UT, having entered Aquarius at 4:23
// and leaving it again before 11:00. A step from local midnight at 6:00 UT
// starts in Aquarius with a direct speed and ends in Capricorn.
TEST_F(TimeSearchTest, SignChangeAgainstTheSpeedTakesTheBoundaryTheStepCrossed) {
  const std::string output = RunPass(
      {"-qa", "1", "1", "1970", "12:00", "6", "90W", "30N", "-dy", "-R0", "3"});
  const auto lines = MatchingLines(output, R"(Mercury .Aqu. --> Capricorn$)");
  ASSERT_EQ(lines.size(), 1u) << output;
  EXPECT_EQ(lines[0].rfind("(Sun)  1/ 4/1970", 0), 0u) << lines[0];
  ExpectDailyInterpolation(lines[0], '2', 6, 0, "Mercury back into Capricorn");
  // The station of the same step follows the sign change only when it is later.
  EXPECT_EQ(MatchingLines(output, R"(1/ 4/1970 .*Mercury .* S/R$)").size(), 1u) << output;
}

TEST_F(TimeSearchTest, YearSearchOf1582StepsOverTheRealDays) {
  // An October chart: the year still starts with 1 January, 5 to 14 January
  // included, and ends with the real days of October.
  const std::string output =
      RunPass({"-qa", "10", "1", "1582", "12:00", "0", "0:07W", "51:30N", "-dy", "-R0", "1"});
  const auto ingresses = MatchingLines(output, R"(     Sun \(\w+\) --> )");
  ASSERT_EQ(ingresses.size(), 12u) << output;
  for (const std::string& line : ingresses) ExpectDailyInterpolation(line, '0', 0, 0, "1582");
  EXPECT_NE(ingresses[0].find(" 1/"), std::string::npos) << "Aquarius in January: " << ingresses[0];
  EXPECT_NE(ingresses[9].find("10/2"), std::string::npos) << "Scorpio after the reform: " << ingresses[9];
  EXPECT_EQ(MatchingLines(output, R"(10/ ?([5-9]|1[0-4])/1582)").size(), 0u) << output;
}

// A natal chart whose progressed Moon enters a sign on a chosen day: the
// Moon's ingress after the birth, and the birth moment that progresses onto
// it at `target` (one day of motion for each year of 365.24219 days).
struct ProgressedCase {
  std::vector<std::string> chart;
  double progressed;  // UT day of the progressed ingress
};

ProgressedCase ProgressedMoonIngress(double target, double birthGuess, double years) {
  const double ingressGuess = birthGuess + years;  // a day for a year
  // The next ingress of the Moon after the guess.
  double from = ingressGuess, lon = SwetestBody('1', from).longitude;
  const double boundary = 30.0 * (std::floor(lon / 30.0) + 1.0);
  auto f = [&](double jd) { return SignedGap(SwetestBody('1', jd).longitude - boundary); };
  const double ingress = Bisect(f, from, from + 3.0);
  // birth + (progressed - birth) / 365.24219 = ingress, birth cut to a second.
  double birth = (365.24219 * ingress - target) / 364.24219;
  birth = std::floor(birth * 86400.0) / 86400.0;
  int y, m, d;
  double h;
  CalendarOfJulianDay(birth, y, m, d, h);
  const int seconds = static_cast<int>(std::lround(h * 3600.0));
  const std::string time =
      FormatText("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  ProgressedCase c;
  c.chart = {"-qa", std::to_string(m), std::to_string(d), std::to_string(y), time, "0", "0:07W", "51:30N"};
  c.progressed = birth + (ingress - birth) * 365.24219;
  return c;
}

void ExpectProgressedIngress(const std::string& output, double expected, const char* what) {
  const auto lines = MatchingLines(output, R"(progr    Moon .* --> )");
  ASSERT_EQ(lines.size(), 1u) << what << "\n" << output;
  const double late = -MinutesFrom(ReadLineMoment(lines[0]), expected, 0, 0);
  // One step a progressed day: the Moon moves 4 minutes of its own time.
  EXPECT_GE(late, -1.0) << what << ": " << lines[0];
  EXPECT_LT(late, 2.0) << what << ": " << lines[0];
}

TEST_F(TimeSearchTest, ProgressedSearchPrintsTheRealDayAndTime) {
  const double target = LocalJulianDay(2021, 5, 14, 15.0, 0, 0);
  const ProgressedCase c = ProgressedMoonIngress(target, target - 21.0 * 365.24219, 21.0);
  std::vector<std::string> args = c.chart;
  int y, m, d;
  double h;
  CalendarOfJulianDay(c.progressed, y, m, d, h);
  args.insert(args.end(), {"-dp", std::to_string(m), std::to_string(y), "-R0", "2"});
  ExpectProgressedIngress(RunPass(args), c.progressed, "-dp");
}

TEST_F(TimeSearchTest, ProgressedOctober1582HasOnlyItsRealDays) {
  // A chart of 1561, in March, progressed onto 20 October 1582.
  const double target = CalendarJulianDay(1582, 10, 20, true) + 0.6;
  const ProgressedCase c = ProgressedMoonIngress(target, target - 21.6 * 365.24219, 21.6);
  std::vector<std::string> args = c.chart;
  args.insert(args.end(), {"-dp", "10", "1582", "-R0", "2"});
  const std::string output = RunPass(args);
  ExpectProgressedIngress(output, c.progressed, "-dp 10 1582");
  EXPECT_EQ(MatchingLines(output, R"(10/ ?([5-9]|1[0-4])/1582)").size(), 0u) << output;
}

// The natal chart of the transit cases: 15 June 1990, 10:05 CDT, 100W 40N.
const std::vector<std::string> Natal = {"-qa", "6", "15", "1990", "10:05", "6", "100W", "40N"};
constexpr double NatalJulianDay = 2448058.170139;  // 16:05 UT

TEST_F(TimeSearchTest, TransitToANatalPositionAtTheMomentOfSwetest) {
  const double neptune = SwetestBody('8', NatalJulianDay).longitude;
  std::vector<std::string> args = Natal;
  args.insert(args.end(), {"-t", "3", "2024"});
  const auto lines = MatchingLines(RunPass(args), R"(trans     Sun \(Pis\) Sex natal \[Cap\] Neptune$)");
  ASSERT_EQ(lines.size(), 1u);
  const double exact = ExactMoment({Kind::Transit, '0', 0, 60.0, neptune}, 2460370.5, 2460375.5);
  const double late = -MinutesFrom(ReadLineMoment(lines[0]), exact, 0, 0);
  EXPECT_GE(late, -0.1) << lines[0];
  EXPECT_LT(late, 1.1) << lines[0];
}

// The program's one interpolation of a transit over step k of a month of `days`
// days cut into `steps`, from swetest's positions at the step ends.
double InterpolatedTransit(char body, double natal, double monthStart, int days, int steps, int k) {
  const double t1 = monthStart + static_cast<double>(days) * (k - 1) / steps;
  const double t2 = monthStart + static_cast<double>(days) * k / steps;
  const double d1 = std::fabs(SignedGap(SwetestBody(body, t1).longitude - natal));
  const double d2 = std::fabs(SignedGap(SwetestBody(body, t2).longitude - natal));
  return t1 + (t2 - t1) * d1 / (d1 + d2);
}

// The step of a month that holds the moment.
int StepHolding(double moment, double monthStart, int days, int steps) {
  return static_cast<int>((moment - monthStart) / days * steps) + 1;
}

TEST_F(TimeSearchTest, SolarAndLunarReturns) {
  const double sun = SwetestBody('0', NatalJulianDay).longitude;
  const double moon = SwetestBody('1', NatalJulianDay).longitude;
  const double june = CalendarJulianDay(2024, 6, 1, true);
  // The default steps, and 96 a month once a transiting cusp is in use.
  for (const int steps : {48, 96}) {
    std::vector<std::string> args = Natal;
    args.insert(args.end(), {"-tr", "6", "2024"});
    if (steps == 96) args.insert(args.end(), {"-C", "-RT", "Midheaven"});
    const std::string output = RunPass(args);
    const auto solar = MatchingLines(output, R"(trans     Sun \(Gem\) Con natal \(Gem\) Sun \(Solar Return\)$)");
    const auto lunar = MatchingLines(output, R"(trans    Moon \(\w+\) Con natal \(Pis\) Moon \(Lunar Return\)$)");
    ASSERT_EQ(solar.size(), 1u) << output;
    ASSERT_EQ(lunar.size(), 1u) << output;
    EXPECT_EQ(MatchingLines(output, R"( Con natal .* Return\)$)").size(),
              MatchingLines(output, R"(.)").size()) << "returns only:\n" << output;

    const double exactSun = ExactMoment({Kind::Transit, '0', 0, 0.0, sun}, june + 12, june + 16);
    const double lateSun = -MinutesFrom(ReadLineMoment(solar[0]), exactSun, 0, 0);
    EXPECT_GE(lateSun, -0.1) << solar[0];
    EXPECT_LT(lateSun, 1.1) << solar[0];

    const double exactMoon = ExactMoment({Kind::Transit, '1', 0, 0.0, moon}, june + 25, june + 28);
    const int k = StepHolding(exactMoon, june, 30, steps);
    const double expected = InterpolatedTransit('1', moon, june, 30, steps, k);
    const double lateMoon = -MinutesFrom(ReadLineMoment(lunar[0]), expected, 0, 0);
    EXPECT_GE(lateMoon, -0.1) << steps << " steps: " << lunar[0];
    EXPECT_LT(lateMoon, 1.1) << steps << " steps: " << lunar[0];
  }
}

TEST_F(TimeSearchTest, SeveralYearsOfTransitsCountForwardOrBack) {
  struct {
    const char* years;
    std::vector<int> returnYears;
  } cases[] = {{"2", {2024, 2025}}, {"-2", {2023, 2024}}, {"-1", {2024}}, {"0", {}}};
  for (const auto& c : cases) {
    std::vector<std::string> args = Natal;
    args.insert(args.end(), {"-trY", "2024", c.years, "-R0", "1", "-RT0", "1"});
    const std::string output = RunPass(args);
    const auto lines = MatchingLines(output, R"(\(Solar Return\)$)");
    ASSERT_EQ(lines.size(), c.returnYears.size()) << c.years << "\n" << output;
    for (size_t i = 0; i < lines.size(); i++)
      EXPECT_EQ(ReadLineMoment(lines[i]).year, c.returnYears[i]) << lines[i];
    if (c.returnYears.empty()) {
      EXPECT_EQ(output, "No transits found.\n");
    }
  }
}

TEST_F(TimeSearchTest, TransitMonthOfTheReformHasItsRealDays) {
  // Born 8 October 1581 (Julian calendar), the Sun at 25 Libra: the return
  // falls after the ten days the reform left out.
  const double birth = CalendarJulianDay(1581, 10, 8, false) + 0.5;
  const double sun = SwetestBody('0', birth).longitude;
  const std::string output = RunPass({"-qa", "10", "8", "1581", "12:00", "0", "0:07W",
                                      "51:30N", "-tr", "10", "1582", "-R0", "1", "-RT0", "1"});
  const auto lines = MatchingLines(output, R"(\(Solar Return\)$)");
  ASSERT_EQ(lines.size(), 1u) << output;
  const double october = CalendarJulianDay(1582, 10, 1, false);
  const double exact = ExactMoment({Kind::Transit, '0', 0, 0.0, sun}, october + 4, october + 21);
  const double late = -MinutesFrom(ReadLineMoment(lines[0]), exact, 0, 0);
  EXPECT_GE(late, -0.1) << lines[0];
  EXPECT_LT(late, 1.1) << lines[0];
}

TEST_F(TimeSearchTest, EmptySearchesSayNothingWasFound) {
  // The Sun alone, on a day it changes nothing.
  EXPECT_EQ(RunPass({"-qa", "3", "10", "2024", "0:00", "0", "0:07W", "51:30N", "-d", "-R0", "1"}),
            "No transit events found.\n");
  EXPECT_EQ(RunPass({"-qa", "3", "10", "2024", "0:00", "0", "0:07W", "51:30N", "-t", "3", "2024",
                     "-R0", "31", "-RT0", "10"}),
            "No transits found.\n");
}

TEST_F(TimeSearchTest, TheLastEventPrintedIsRecalledBySet) {
  RunPass({"-qa", "3", "20", "2024", "0:00", "0", "0:07W", "51:30N", "-d", "-R0", "1"});
  EXPECT_EQ(lastChart.month, 3);
  EXPECT_EQ(lastChart.day, 20);
  EXPECT_EQ(lastChart.year, 2024);
  EXPECT_NEAR(lastChart.time, 3.06, 0.005);  // 3:06, base 60
  EXPECT_EQ(lastChart.zoneOffset, 0.0);
  // The transit search takes the place of the search date.
  std::vector<std::string> args = Natal;
  args.insert(args.end(), {"-tr", "6", "2024", "-R0", "1", "-RT0", "1"});
  RunPass(args);
  EXPECT_EQ(lastChart.month, 6);
  EXPECT_EQ(lastChart.day, 14);
  EXPECT_EQ(lastChart.longitude, settings.defaultLongitude);
}

// A paragraph joined back into one line: continuation lines begin with two blanks.
std::string Unwrapped(const std::string& text) {
  std::string joined;
  for (size_t i = 0; i < text.size(); i++) {
    if (text.compare(i, 3, "\n  ") == 0) {
      joined += ' ';
      i += 2;
    } else {
      joined += text[i];
    }
  }
  return joined;
}

TEST_F(TimeSearchTest, InterpretationOfStationsAspectsAndTransits) {
  const std::string month = Unwrapped(RunPass(
      {"-qa", "4", "1", "2024", "12:00", "5:30E", "77:13E", "28:37N", "-dm", "-I", "-R0", "3", "5", "7"}));
  EXPECT_NE(month.find("S/R\nEnergy representing thoughts, intellect, and communicative activity "
                       "will tend to manifest in an independent, backward, introverted manner.\n"),
            std::string::npos) << month;
  EXPECT_NE(month.find("Saturn\nEnergy representing will, energy, activity, and aggressive, "
                       "assertive tendencies is connected and fused together with energies of "
                       "part of mind that is disciplined, respectful, and solitary. They will "
                       "affect each other prominently.\n"),
            std::string::npos) << month;
  std::vector<std::string> args = Natal;
  args.insert(args.end(), {"-zi", "Ann", "Here", "-t", "3", "2024", "-I", "-R0", "9", "-RT0", "1"});
  const std::string transit = Unwrapped(RunPass(args));
  EXPECT_NE(transit.find("trans     Sun (Pis) Sex natal [Cap] Neptune\nEnergy representing "
                         "spirit, ego, image of self, and sense of aliveness has opportunity for "
                         "growth, exchange, and harmony in relation with Ann's intuitive, "
                         "spiritual, compassionate, psychic nature.\n"),
            std::string::npos) << transit;
}

TEST_F(TimeSearchTest, InterpretationFollowsEachEventLine) {
  const std::string day = RunPass({"-qa", "3", "20", "2024", "0:00", "0", "0:07W", "51:30N",
                                   "-zi", "Ann", "Here", "-d", "-I", "-R0", "1", "2", "3"});
  // The equinox line, then its paragraph of the Sun in Aries, wrapped to the
  // width of -I.
  const size_t equinox = day.find("(Vernal Equinox)\n");
  ASSERT_NE(equinox, std::string::npos) << day;
  const std::string paragraph =
      "Energy representing spirit, ego, image of self, and sense of aliveness will be\n"
      "  forceful, energetic, direct, courageous, and it seeks adventure and\n"
      "  challenge.\n";
  EXPECT_EQ(day.substr(equinox + 17, paragraph.size()), paragraph);
  std::vector<std::string> args = Natal;
  args.insert(args.end(), {"-zi", "Ann", "Here", "-tr", "6", "2024", "-I", "-R0", "1", "-RT0", "1"});
  const std::string transit = RunPass(args);
  const size_t line = transit.find("(Solar Return)\n");
  ASSERT_NE(line, std::string::npos) << transit;
  EXPECT_NE(transit.find("Ann's makeup.", line), std::string::npos) << transit.substr(line);
}

}  // namespace
