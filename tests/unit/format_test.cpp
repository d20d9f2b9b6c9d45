/*
 * Pins down the exact text, padding included, that the formatters give for zodiac positions,
 * degrees, dates, clock times, zones and coordinates, and checks how the system clock becomes a
 * local date and time. The formatters take their options from the globals settings and runState,
 * so a test sets the fields it needs, calls a formatter and compares the result; an option stays
 * in force for the later lines of the same test. The clock tests shift settings.clockOffsetMinutes
 * until the running clock reads a chosen moment, then accept a small range of times. Hours, zones
 * and coordinates are written in base 60, so 5.30 means 5 hours or degrees and 30 minutes.
 */
#include "shell/format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "compute/dates.h"
#include "shell/chart_input.h"
#include "shell/helpers.h"
#include "saved_globals.h"

namespace {

class FormatTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    // The base class goes first, so that whatever it does to these globals, the values set below
    // are the ones a test body starts with.
    SavedGlobalsTest::SetUp();
    settings.positionFormat = 0;
    settings.roundPositions = 0;
    settings.specialCharacters = 0;
    settings.dayMonthDates = 0;
    settings.clock24Hour = 0;
    settings.ansiColor = 0;
    settings.clockOffsetMinutes = 0;
    runState.showSeconds = 0;
  }
};

// Text written through the text writer while `action` runs.
template <typename Action>
std::string CaptureWrittenText(Action action) {
  // The writer's output is redirected by swapping runState.outputFile, which is put back before
  // the text is read.
  FILE* file = std::tmpfile();
  FILE* saved = runState.outputFile;
  runState.outputFile = file;
  action();
  runState.outputFile = saved;
  // A stream that was just written must be repositioned before it may be read; this also goes back
  // to the first byte.
  std::rewind(file);
  std::string text;
  // The character is held as an int, so that a byte of 0xff, possible with special characters,
  // stays distinct from EOF.
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

TEST_F(FormatTest, ZodiacForm) {
  EXPECT_STREQ(FormatZodiacPosition(0.0), " 0Ari00");
  // 135.5 is four whole signs of 30 degrees plus 15.5, hence 15 degrees 30 minutes of the fifth
  // sign.
  EXPECT_STREQ(FormatZodiacPosition(135.5), "15Leo30");
  // Minutes are cut, not rounded: 0.999 of a degree is 59.94 minutes and shows as 59, so the text
  // never reaches 30 degrees of a sign.
  EXPECT_STREQ(FormatZodiacPosition(359.999), "29Pis59");
  EXPECT_STREQ(FormatZodiacPosition(29.99), "29Ari59");
  EXPECT_STREQ(FormatZodiacPosition(30.0), " 0Tau00");
  runState.showSeconds = 1;
  // 0.5125 of a degree is 30.75 minutes, and the 0.75 gives 45 seconds.
  EXPECT_STREQ(FormatZodiacPosition(135.5125), "15Leo30'45\"");
}

TEST_F(FormatTest, HoursAndDecimalForms) {
  settings.positionFormat = 1;
  // 15 degrees make one hour: 135.5 / 15 is 9.033 hours, or 9 hours and 2 minutes.
  EXPECT_STREQ(FormatZodiacPosition(135.5), " 9h,02m");
  EXPECT_STREQ(FormatZodiacPosition(359.9), "23h,59m");
  runState.showSeconds = 1;
  // 1.3 degrees are 5.2 minutes of time, that is 5 minutes 12 seconds.
  EXPECT_STREQ(FormatZodiacPosition(1.3), " 0h,05m,12s");
  settings.positionFormat = 2;
  // In the decimal form showSeconds selects the precision: seven decimals with it, three without.
  EXPECT_STREQ(FormatZodiacPosition(135.5), "135.5000000");
  runState.showSeconds = 0;
  EXPECT_STREQ(FormatZodiacPosition(5.25), "  5.250");
}

TEST_F(FormatTest, OutOfRangePositionsStayInsideTheSignTable) {
  EXPECT_STREQ(FormatZodiacPosition(360.0), " 0Ari00");
  EXPECT_STREQ(FormatZodiacPosition(NAN), " 0Ari00");
  // Neighbouring doubles of this size lie far more than 360 apart, so no particular sign can be
  // expected; the check is that the call returns some text.
  EXPECT_NE(FormatZodiacPosition(1e300), nullptr);
  EXPECT_NE(FormatZodiacPosition(-1e300), nullptr);
  settings.positionFormat = 1;
  EXPECT_NE(FormatZodiacPosition(NAN), nullptr);
}

TEST_F(FormatTest, WriteZodiacPositionRoundsAndColours) {
  settings.roundPositions = 1;
  // 359.999 + half a minute wraps to 0.0073.
  EXPECT_EQ(CaptureWrittenText([] { WriteZodiacPosition(359.999); }), " 0Ari00");
  // Half a minute is 0.00833 degrees: 10.995 becomes 11.0033, so the carry reaches the degree.
  // Unrounded, the 59.7 minutes are cut to 59, as the next check shows.
  EXPECT_EQ(CaptureWrittenText([] { WriteZodiacPosition(10.9950); }), "11Ari00");
  settings.roundPositions = 0;
  EXPECT_EQ(CaptureWrittenText([] { WriteZodiacPosition(10.9950); }), "10Ari59");

  settings.roundPositions = 1;
  settings.positionFormat = 1;  // hours form: half a minute of time is 1/8 degree
  // 14.9 + 0.125 = 15.025 degrees, just past one hour; without rounding the 59.6 minutes would
  // show as 59.
  EXPECT_EQ(CaptureWrittenText([] { WriteZodiacPosition(14.9); }), " 1h,00m");
  settings.positionFormat = 2;  // the decimal form is never rounded
  // Adding half a minute here would have shown 10.008.
  EXPECT_EQ(CaptureWrittenText([] { WriteZodiacPosition(10.0); }), " 10.000");

  settings.positionFormat = 0;
  settings.roundPositions = 0;
  settings.ansiColor = 1;
  // A sign takes the colour of its cusp object.
  ResolvedObjectColorTable[CuspObject(SignAries)] = 9;
  ResolvedObjectColorTable[CuspObject(SignPisces)] = 4;
  // Colour 9 comes out as the bright attribute 1 with code 31, and colour 4 below as attribute 0
  // with code 34. The reset sequence follows the text, so the colour does not run on.
  EXPECT_EQ(CaptureWrittenText([] { WriteZodiacPosition(5.5); }), "\x1b[1;31m 5Ari30\x1b[0m");
  EXPECT_EQ(CaptureWrittenText([] { WriteZodiacPosition(345.0); }), "\x1b[0;34m15Pis00\x1b[0m");
}

TEST_F(FormatTest, SignedDegrees) {
  EXPECT_STREQ(FormatSignedDegrees(-5.25), "- 5:15'");
  EXPECT_STREQ(FormatSignedDegrees(5.25), "+ 5:15'");
  EXPECT_STREQ(FormatSignedDegrees(23.5), "+23:30'");
  // 0.2499 of a degree is 14.994 minutes: cut it gives 14, and with half a minute added 15.
  EXPECT_STREQ(FormatSignedDegrees(5.2499), "+ 5:14'");
  settings.roundPositions = 1;
  EXPECT_STREQ(FormatSignedDegrees(5.2499), "+ 5:15'");
  settings.roundPositions = 0;
  settings.specialCharacters = 1;
  // The literal is split because a hex escape takes in all hex digits that follow; unsplit, the 1
  // and 5 would become part of the escape.
  EXPECT_STREQ(FormatSignedDegrees(-5.25), "- 5\xf8" "15'");
  settings.specialCharacters = 2;
  EXPECT_STREQ(FormatSignedDegrees(-5.25), "- 5\xb0" "15'");
  settings.specialCharacters = 0;
  runState.showSeconds = 1;
  // The extra half second keeps the value clear of the boundary at 10, so that a tiny binary error
  // cannot turn the cut result into 9.
  EXPECT_STREQ(FormatSignedDegrees(-(5.25 + 10.5 / 3600.0)), "- 5:15'10\"");
}

TEST_F(FormatTest, SignedDegreesDecimalForm) {
  settings.positionFormat = 2;
  settings.roundPositions = 1;  // no rounding in the decimal form
  // The width is fixed and the decimals give way: seven characters in all, so a two-digit number
  // loses one decimal. With seconds the width is ten.
  EXPECT_STREQ(FormatSignedDegrees(-5.25), "-5.2500");
  EXPECT_STREQ(FormatSignedDegrees(12.5), "+12.500");
  runState.showSeconds = 1;
  EXPECT_STREQ(FormatSignedDegrees(-5.25), "-5.2500000");
  EXPECT_STREQ(FormatSignedDegrees(12.5), "+12.500000");
}

TEST_F(FormatTest, AbsoluteDegrees) {
  EXPECT_STREQ(FormatAbsoluteDegrees(5.25), "  5:15'");
  // The sign is dropped before the split, so both signs give the same text, with the degrees
  // padded to three places.
  EXPECT_STREQ(FormatAbsoluteDegrees(-5.25), "  5:15'");
  EXPECT_STREQ(FormatAbsoluteDegrees(270.0), "270:00'");
  settings.positionFormat = 2;  // always degrees and minutes
  EXPECT_STREQ(FormatAbsoluteDegrees(5.25), "  5:15'");
  runState.showSeconds = 1;
  EXPECT_STREQ(FormatAbsoluteDegrees(5.25 + 10.75 / 3600.0), "  5:15'10\"");
  settings.roundPositions = 1;
  // 10.75 seconds plus half a second is 11.25, cut to 11; when seconds are shown, rounding works
  // on the second and not on the minute.
  EXPECT_STREQ(FormatAbsoluteDegrees(5.25 + 10.75 / 3600.0), "  5:15'11\"");
  EXPECT_STREQ(FormatAbsoluteDegrees(NAN), "  0:00'00\"");
}

TEST_F(FormatTest, CalendarDates) {
  struct Case {
    int month, day, year, style;
    const char* monthFirst;
    const char* dayFirst;
  };
  // Style 7 shows that an unknown style falls back to the numeric form of style 0. Style -1
  // shortens the year to two digits and drops its sign, so -43 shows as 43. Month 13 has no name,
  // and an empty text stands in its place while the separators remain.
  const Case cases[] = {
      {3, 25, 2021, 1, "March 25, 2021", "25 March 2021"},
      {3, 25, 2021, 2, "Mar 25 2021", "25 Mar 2021"},
      {3, 25, 2021, 3, "Mar 25, 2021", "25- 3-2021"},
      {3, 25, 2021, 0, " 3/25/2021", "25- 3-2021"},
      {3, 25, 2021, 7, " 3/25/2021", "25- 3-2021"},
      {1, 5, -43, -1, " 1/ 5/43", " 5- 1-43"},
      {12, 31, 1999, -1, "12/31/99", "31-12-99"},
      {1, 5, 800, 2, "Jan  5  800", " 5 Jan  800"},
      {13, 5, 2000, 1, " 5, 2000", "5  2000"},
  };
  for (const Case& c : cases) {
    settings.dayMonthDates = 0;
    EXPECT_STREQ(FormatCalendarDate(c.month, c.day, c.year, c.style), c.monthFirst) << c.style;
    settings.dayMonthDates = 1;
    EXPECT_STREQ(FormatCalendarDate(c.month, c.day, c.year, c.style), c.dayFirst) << c.style;
  }
}

TEST_F(FormatTest, ClockTimes) {
  // 75 minutes carry one hour: 23:75 is 24:15, which wraps to 0:15. Seconds of -1 leave the
  // seconds out.
  EXPECT_STREQ(FormatClockTime(23, 75, -1), "12:15am");
  EXPECT_STREQ(FormatClockTime(13, 5, -1), " 1:05pm");
  EXPECT_STREQ(FormatClockTime(0, 0, -1), "12:00am");
  EXPECT_STREQ(FormatClockTime(12, 0, -1), "12:00pm");
  EXPECT_STREQ(FormatClockTime(11, 59, 59), "11:59:59am");
  EXPECT_STREQ(FormatClockTime(-1, 0, -1), "11:00pm");
  // 130 minutes are 2 hours 10, and 49 + 2 = 51 hours leave 3 after two whole days.
  EXPECT_STREQ(FormatClockTime(49, 130, -1), " 3:10am");
  settings.clock24Hour = 1;
  EXPECT_STREQ(FormatClockTime(13, 5, -1), "13:05");
  EXPECT_STREQ(FormatClockTime(9, 5, 7), " 9:05:07");
  EXPECT_STREQ(FormatClockTime(23, 75, -1), " 0:15");
}

TEST_F(FormatTest, ExtremeClockValuesFinishAtOnce) {
  // The hours and the carry together exceed an int, so they must be reduced or widened before
  // adding: INT_MAX leaves 7 hours of a day, the carry leaves 2, giving 9.
  settings.clock24Hour = 1;
  // INT_MAX minutes carry 35791394 hours with 7 minutes left over.
  EXPECT_STREQ(FormatClockTime(INT_MAX, INT_MAX, -1), " 9:07");
  // The remainder has to come out non-negative: -1000000000 is 8 above a multiple of 24, and
  // INT_MIN is 16 above one.
  EXPECT_STREQ(FormatClockTime(-1000000000, 0, -1), " 8:00");
  EXPECT_STREQ(FormatClockTime(INT_MIN, 0, -1), "16:00");
}

TEST_F(FormatTest, ChartTimes) {
  // The sign covers hours and minutes together: -0.30 is 30 minutes before midnight, not minus 0.3
  // hours.
  EXPECT_STREQ(FormatChartTime(-0.30), "11:30pm");
  EXPECT_STREQ(FormatChartTime(24.5), "12:50am");
  EXPECT_STREQ(FormatChartTime(11.30), "11:30am");
  EXPECT_STREQ(FormatChartTime(0.0), "12:00am");
  settings.clock24Hour = 1;
  EXPECT_STREQ(FormatChartTime(-0.30), "23:30");
  EXPECT_STREQ(FormatChartTime(-1.15), "22:45");
  EXPECT_STREQ(FormatChartTime(18.59), "18:59");
  runState.showSeconds = 1;
  EXPECT_STREQ(FormatChartTime(10.205), "10:20:30");  // seconds follow as a fraction of the minute
  // 1.1525 is 1 hour and 15.25 minutes, or 1:15:15, which taken from 24:00:00 leaves 22:44:45.
  EXPECT_STREQ(FormatChartTime(-1.1525), "22:44:45");
}

TEST_F(FormatTest, ChartTimesOfNoNumberOrHugeValues) {
  settings.clock24Hour = 1;
  EXPECT_STREQ(FormatChartTime(NAN), " 0:00");
  EXPECT_NE(FormatChartTime(1e300), nullptr);
  EXPECT_NE(FormatChartTime(-1e300), nullptr);
}

TEST_F(FormatTest, ZoneOffsets) {
  // Positive offsets are west and negative ones east; zero counts as west.
  EXPECT_STREQ(FormatZoneOffset(0.0), "0:00W");
  EXPECT_STREQ(FormatZoneOffset(5.0), "5:00W");
  EXPECT_STREQ(FormatZoneOffset(-5.30), "5:30E");
  EXPECT_STREQ(FormatZoneOffset(3.30), "3:30W");
  EXPECT_STREQ(FormatZoneOffset(-10.0), "10:00E");
  EXPECT_STREQ(FormatZoneOffset(1.0), "1:00W");
}

TEST_F(FormatTest, PlaceCoordinates) {
  // Longitude comes first, positive west, padded to three places; latitude is positive north,
  // padded to two.
  EXPECT_STREQ(FormatPlaceCoordinates(75.30, 40.45), " 75:30W 40:45N");
  EXPECT_STREQ(FormatPlaceCoordinates(-122.20, -33.52), "122:20E 33:52S");
  EXPECT_STREQ(FormatPlaceCoordinates(0.0, 0.0), "  0:00W  0:00N");
  EXPECT_STREQ(FormatPlaceCoordinates(75.2959, 40.45), " 75:29W 40:45N");
  settings.specialCharacters = 1;
  EXPECT_STREQ(FormatPlaceCoordinates(75.30, 40.45), " 75\xf8" "30W 40\xf8" "45N");
  settings.specialCharacters = 0;
  runState.showSeconds = 1;
  EXPECT_STREQ(FormatPlaceCoordinates(10.205, 51.3075), " 10:20:30W 51:30:45N");
}

TEST_F(FormatTest, PlaceCoordinatesRoundToTheNearestShownUnit) {
  settings.roundPositions = 1;
  // 29.59 minutes rounds up, 30.29 down; 59.59 minutes carries into the degree.
  EXPECT_STREQ(FormatPlaceCoordinates(75.2959, 40.4529), " 75:30W 40:45N");
  EXPECT_STREQ(FormatPlaceCoordinates(75.5959, 40.4529), " 76:00W 40:45N");
  // Rounding works on the size of the coordinate, apart from its sign: adding half a minute to the
  // signed -40.45 would have shown 44.
  EXPECT_STREQ(FormatPlaceCoordinates(75.3029, -40.45), " 75:30W 40:45S");
  runState.showSeconds = 1;
  // 29.995 minutes are 29 minutes 59.7 seconds, which round to 60 seconds and carry into the
  // minute.
  EXPECT_STREQ(FormatPlaceCoordinates(75.29995, 40.45), " 75:30:00W 40:45:00N");
  settings.roundPositions = 0;
  EXPECT_STREQ(FormatPlaceCoordinates(75.29995, 40.45), " 75:29:59W 40:45:00N");
}

// Sets the clock offset so that the clock reads `target` (seconds since
// 1970 UT) or up to a minute later.
void SetClockNear(int64_t target) {
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  // Rounding down leaves a remainder of 0 to 59 seconds after the target, even when the target
  // lies in the future: at now - target = -150 the offset is 3 minutes and the clock reads 30
  // seconds past. Rounding toward zero would give 2 minutes and a reading 30 seconds early.
  settings.clockOffsetMinutes = -DivideRoundingDown(now - target, 60);
}

// The local date and clock of a universal moment, from Python's datetime
// (moment less the offset); the last case is worked by hand across the
// calendar reform, which datetime's one calendar does not know.
TEST_F(FormatTest, UniversalMomentsOnLocalClocks) {
  struct Case {
    const char* universal;  // what the seconds are
    int64_t seconds;        // since 1970-01-01 0:00 UT
    double offset;          // base-60 hours west
    int month, day, year, hour, minute, second;  // on the local clock
  };
  // The offset of -0.0001 is 0.01 minute, or 0.6 seconds, and counts as a whole second, which tips
  // 23:59:59 into the new year. The row for 2100 checks that this century year has no 29 February.
  const Case cases[] = {
      {"2027-01-03 20:28:00", INT64_C(1799008080), -13.0, 1, 4, 2027, 9, 28, 0},
      {"2027-01-03 20:28:00", INT64_C(1799008080), 13.0, 1, 3, 2027, 7, 28, 0},
      {"2000-01-01 03:00:00", INT64_C(946695600), 5.0, 12, 31, 1999, 22, 0, 0},
      {"2000-01-01 23:30:00", INT64_C(946769400), -1.0, 1, 2, 2000, 0, 30, 0},
      {"2024-02-28 22:15:30", INT64_C(1709158530), -5.3, 2, 29, 2024, 3, 45, 30},
      {"2024-03-01 02:00:00", INT64_C(1709258400), 5.0, 2, 29, 2024, 21, 0, 0},
      {"2023-12-31 23:59:59", INT64_C(1704067199), -0.0001, 1, 1, 2024, 0, 0, 0},
      {"1969-12-31 20:00:00", INT64_C(-14400), -10.0, 1, 1, 1970, 6, 0, 0},
      {"2100-02-28 20:00:00", INT64_C(4107528000), -11.3, 3, 1, 2100, 7, 30, 0},
      {"2024-06-30 12:00:00", INT64_C(1719748800), -24.0, 7, 1, 2024, 12, 0, 0},
      {"2024-01-01 01:00:00", INT64_C(1704070800), 3.3, 12, 31, 2023, 21, 30, 0},
      {"2024-07-01 00:00:00", INT64_C(1719792000), 23.0, 6, 30, 2024, 1, 0, 0},
      {"2024-12-31 23:45:00", INT64_C(1735688700), 0.0, 12, 31, 2024, 23, 45, 0},
      // The first Gregorian day at 0:30 UT is 23:30 of the last Julian day an
      // hour west.
      {"1582-10-15 00:30:00", INT64_C(-12219291000), 1.0, 10, 4, 1582, 23, 30, 0},
  };
  for (const Case& c : cases) {
    // Fresh values for every row keep a result of the previous row from passing; a time of -1 is
    // none that a clock can show.
    int month = 0, day = 0, year = 0;
    double time = -1.0;
    ConvertUniversalToLocalTime(c.seconds, c.offset, month, day, year, time);
    const std::string what = std::string(c.universal) + " offset " + std::to_string(c.offset);
    EXPECT_EQ(month, c.month) << what;
    EXPECT_EQ(day, c.day) << what;
    EXPECT_EQ(year, c.year) << what;
    // Minutes are hundredths and seconds are 1/6000 of the time value: 3:45:30 is 3.455.
    EXPECT_NEAR(time, c.hour + c.minute / 100.0 + c.second / 6000.0, 1e-9) << what;
  }
}

TEST_F(FormatTest, SystemClockAtThreeInTheMorning) {
  const int64_t threeAm = INT64_C(946695600);  // 1 January 2000, 03:00 UT
  SetClockNear(threeAm);
  int month = 0, day = 0, year = 0;
  double time = 0.0;
  ReadSystemClock(month, day, year, time, 0.0);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(day, 1);
  EXPECT_EQ(year, 2000);
  EXPECT_GE(time, 3.00);
  // One minute is 0.01, so this bound allows 60.6 seconds: the remainder left by SetClockNear and
  // a moment for the test to run.
  EXPECT_LT(time, 3.0101);

  ReadSystemClock(month, day, year, time, 5.0);  // five hours west: the evening before
  EXPECT_EQ(month, 12);
  EXPECT_EQ(day, 31);
  EXPECT_EQ(year, 1999);
  EXPECT_GE(time, 22.0);
  EXPECT_LT(time, 22.0101);
  settings.clock24Hour = 1;
  EXPECT_STREQ(FormatChartTime(time), "22:00");
}

TEST_F(FormatTest, SystemClockOffsetCarriesIntoTheNextDay) {
  const int64_t half11pm = INT64_C(946769400);  // 1 January 2000, 23:30 UT
  SetClockNear(half11pm);
  // This must follow SetClockNear, which overwrites the offset. 23:30 plus two hours is 1:30 on
  // the 2nd, and the hour east makes it 2:30.
  settings.clockOffsetMinutes += 120;
  int month = 0, day = 0, year = 0;
  double time = 0.0;
  ReadSystemClock(month, day, year, time, -1.0);  // one hour east
  EXPECT_EQ(month, 1);
  EXPECT_EQ(day, 2);
  EXPECT_EQ(year, 2000);
  EXPECT_GE(time, 2.30);
  EXPECT_LT(time, 2.3101);
}

// A chart of "now" at 20:28 UT on 3 January 2027 holds the local date and
// clock of its zone (Python's datetime for the dates), and casting it gives
// back the moment of the clock; local mean time is the time of the longitude.
TEST_F(FormatTest, NowChartsHoldTheLocalDateOfTheirClock) {
  const int64_t moment = INT64_C(1799008080);  // 2027-01-03 20:28:00 UT
  // The day number of 1 January 1970 is 2440588; the day number plus the
  // universal time in days is what ConvertDateTimeToJulian gives.
  const double momentJulian = static_cast<double>(moment) / 86400.0 + 2440588.0;
  struct Case {
    double zone, daylight, longitude;
    int month, day, year;
    double castZone;  // the zone casting uses
  };
  // In the last two rows the zone used for casting comes from the longitude, at 15 degrees an
  // hour: -172.30 is 172.5 degrees east, 11.5 hours, written -11.30.
  const Case cases[] = {
      {-13.0, 0.0, -172.0, 1, 4, 2027, -13.0},  // 09:28 on the 4th
      {13.0, 0.0, 172.0, 1, 3, 2027, 13.0},     // 07:28 on the 3rd
      {-5.30, 1.0, -77.13, 1, 4, 2027, -5.30},  // 03:58 on the 4th
      {5.0, 0.0, 75.30, 1, 3, 2027, 5.0},       // 15:28 on the 3rd
      {24.0, 0.0, -172.30, 1, 4, 2027, -11.30},  // local mean time 11:30 east: 07:58 on the 4th
      {-24.0, 1.0, 150.0, 1, 3, 2027, 10.0},     // 10 hours west with daylight: 11:28 on the 3rd
  };
  for (const Case& c : cases) {
    // The clock is set anew for every row, since real time runs on while the rows are worked
    // through.
    SetClockNear(moment);
    settings.defaultZone = c.zone;
    settings.defaultDaylight = c.daylight;
    settings.defaultLongitude = c.longitude;
    const std::string what = "zone " + std::to_string(c.zone);
    // A failed load ends the test here, because the checks below would read a chart that does not
    // belong to this row.
    ASSERT_TRUE(LoadChartInput("now")) << what;
    EXPECT_EQ(currentChart.month, c.month) << what;
    EXPECT_EQ(currentChart.day, c.day) << what;
    EXPECT_EQ(currentChart.year, c.year) << what;
    EXPECT_GE(currentChart.time, 0.0) << what;
    EXPECT_LT(currentChart.time, 24.0) << what;
    // Going back to universal time ties date, time, daylight and zone together: a date left on the
    // wrong side of midnight would put the result a whole day off.
    const double julian = ConvertDateTimeToJulian(currentChart.month, currentChart.day,
                                                  currentChart.year, currentChart.time,
                                                  currentChart.daylightOffset, c.castZone);
    // The clock reads the moment or up to a minute later.
    EXPECT_GE(julian - momentJulian, -1.0 / 86400.0) << what;
    EXPECT_LT(julian - momentJulian, 61.0 / 86400.0) << what;
  }
}

TEST_F(FormatTest, SystemClockWithHugeOffsetsDoesNotOverflow) {
  int month = 0, day = 0, year = 0;
  double time = 0.0;
  // The two extremes overflow 64 bits if simply multiplied by 60; the third fits but is too large
  // for 32 bits and lies some 5700 years back. The dates themselves are not fixed here, just that
  // month and time stay in range.
  for (int64_t offset : {INT64_MAX, INT64_MIN, INT64_C(-3000000000)}) {
    settings.clockOffsetMinutes = offset;
    ReadSystemClock(month, day, year, time, 0.0);
    EXPECT_GE(month, 1);
    EXPECT_LE(month, 12);
    EXPECT_GE(time, 0.0);
    EXPECT_LT(time, 24.0);
  }
}

TEST(FormatFiles, BaseFileNames) {
  struct Case {
    const char* path;
    const char* base;
  };
  // The text is cut at the last dot, so a.b.c keeps a.b, but a dot or slash in the first place is
  // not treated as a separator: .hidden and /prog come back whole.
  const Case cases[] = {
      {"/usr/bin/prog.out", "prog"}, {"prog", "prog"},       {".hidden", ".hidden"},
      {"/prog", "/prog"},            {"dir/prog", "prog"},    {"a.b.c", "a.b"},
      {"./kestavon", "kestavon"},
  };
  for (const Case& c : cases) {
    char buffer[64];
    // The function gets a copy in a writable array instead of the literal; a path added to the
    // table must fit in 63 characters plus the closing null.
    std::strcpy(buffer, c.path);
    EXPECT_STREQ(ExtractBaseFileName(buffer), c.base) << c.path;
  }
}

}  // namespace
