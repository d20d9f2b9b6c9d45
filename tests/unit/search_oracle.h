// Helpers of the search tests: a whole chart pass run from switches with its
// text caught, the date and time read back from an event line, and swetest
// positions with the exact moment of an event found by bisection on them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "saved_globals.h"
#include "shell/run_loop.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/switches.h"
#include "shell/text_format.h"
#include "swetest_oracle.h"

namespace {

// Julian day at 0h of a calendar date (Meeus, Astronomical Algorithms, ch. 7):
// the Julian calendar when gregorian is false.
inline double CalendarJulianDay(int year, int month, double day, bool gregorian) {
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  const int a = year / 100;
  const int b = gregorian ? 2 - a + a / 4 : 0;
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

inline bool IsGregorian(int year, int month, int day) {
  return year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
}

// The moment of a local clock time as a Julian day (UT): zone west positive and
// daylight offset in decimal hours.
inline double LocalJulianDay(int year, int month, int day, double hours, double zone,
                             double daylight) {
  return CalendarJulianDay(year, month, day, IsGregorian(year, month, day)) +
         (hours + zone - daylight) / 24.0;
}

// The calendar date and decimal hours of a Julian day (Meeus, ch. 7): the
// Julian calendar before 15 October 1582.
inline void CalendarOfJulianDay(double julianDay, int& year, int& month, int& day,
                                double& hours) {
  const double shifted = julianDay + 0.5;
  const double z = std::floor(shifted);
  const double f = shifted - z;
  double a = z;
  if (z >= 2299161.0) {
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::floor(alpha / 4.0);
  }
  const double b = a + 1524.0;
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);
  day = static_cast<int>(b - d - std::floor(30.6001 * e));
  month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  year = static_cast<int>(month > 2 ? c - 4716 : c - 4715);
  hours = f * 24.0;
}

struct BodyState {
  double longitude;
  double latitude;
  double speed;  // degrees a day
};

// swetest's geocentric tropical position of a body (its -p letter) at a UT day.
inline BodyState SwetestBody(char body, double julianDay) {
  const auto lines = RunSwetest(FormatText("-bj%.8f -ut -p%c -flbs", julianDay, body));
  if (lines.empty()) return {NAN, NAN, NAN};
  const std::vector<double> v = TrailingNumbers(lines[0], 3);
  return {v[0], v[1], v[2]};
}

// A difference of longitudes brought into [-180, 180).
inline double SignedGap(double d) {
  d = std::fmod(d, 360.0);
  if (d >= 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

// The moment in [from, to] where f changes its sign, to a tenth of a second.
inline double Bisect(const std::function<double(double)>& f, double from, double to) {
  double fa = f(from);
  for (int i = 0; i < 60 && to - from > 1e-6; i++) {
    const double mid = (from + to) / 2.0;
    const double fm = f(mid);
    if ((fm < 0.0) == (fa < 0.0)) {
      from = mid;
      fa = fm;
    } else {
      to = mid;
    }
  }
  return (from + to) / 2.0;
}

// An event line's date and clock time (the minute cut), read back.
struct LineMoment {
  int month = 0, day = 0, year = 0;
  double hours = NAN;  // local clock, decimal hours
};

inline LineMoment ReadLineMoment(const std::string& line) {
  static const std::regex pattern(R"((\d+)/\s*(\d+)/(-?\d+)\s+(\d+):(\d\d)(?::(\d\d))?([ap])m)");
  std::smatch m;
  LineMoment moment;
  if (!std::regex_search(line, m, pattern)) return moment;
  moment.month = std::stoi(m[1]);
  moment.day = std::stoi(m[2]);
  moment.year = std::stoi(m[3]);
  int hour = std::stoi(m[4]) % 12;
  if (m[7] == "p") hour += 12;
  moment.hours = hour + std::stoi(m[5]) / 60.0 + (m[6].matched ? std::stoi(m[6]) / 3600.0 : 0.0);
  return moment;
}

// The minutes from a UT day to a line's local moment, in the zone of the line.
inline double MinutesFrom(const LineMoment& m, double julianDay, double zone, double daylight) {
  return (LocalJulianDay(m.year, m.month, m.day, m.hours, zone, daylight) - julianDay) * 1440.0;
}

// The lines that match a pattern (ECMAScript regular expression).
inline std::vector<std::string> MatchingLines(const std::string& output, const std::string& pattern) {
  const std::regex re(pattern);
  std::vector<std::string> found;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (std::regex_search(line, re)) found.push_back(line);
  return found;
}

// Runs one chart pass as the program does for a command line, its text sent
// to a file with -os; returns that text.
class PassTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    char pattern[] = "/tmp/kestavon-pass-XXXXXX";
    const int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    close(fd);
    outputPath_ = pattern;
    runState.outputFile = stdout;
    initialSettings_ = settings;
    initialRun_ = runState;
    std::memcpy(initialRestrictions_, RestrictTable, sizeof RestrictTable);
    std::memcpy(initialTransitRestrictions_, TransitRestrictTable, sizeof TransitRestrictTable);
  }
  void TearDown() override {
    std::remove(outputPath_.c_str());
    runState.outputFile = stdout;
    SavedGlobalsTest::TearDown();
  }

  // Each pass starts as the first pass of a new process.
  std::string RunPass(std::vector<std::string> words) {
    settings = initialSettings_;
    runState = initialRun_;
    std::memcpy(RestrictTable, initialRestrictions_, sizeof RestrictTable);
    std::memcpy(TransitRestrictTable, initialTransitRestrictions_, sizeof TransitRestrictTable);
    words.insert(words.begin(), "kestavon");
    words.push_back("-os");
    words.push_back(outputPath_);
    std::vector<const char*> pointers;
    for (const std::string& word : words) pointers.push_back(word.c_str());
    pointers.push_back(nullptr);
    ::testing::internal::CaptureStderr();
    const int parsed = ParseCommandSwitches(static_cast<int>(words.size()), pointers.data());
    if (parsed) RunChartPass();
    stderr_ = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(parsed, 0) << stderr_;
    std::ifstream file(outputPath_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::string stderr_;

 private:
  std::string outputPath_;
  SwitchSettings initialSettings_;
  RunState initialRun_{};
  unsigned char initialRestrictions_[RestrictTableSize];
  unsigned char initialTransitRestrictions_[RestrictTableSize];
};

}  // namespace
