/*
 * Checks date arithmetic against fixed day numbers, and the conversions against each other: dates
 * become day numbers, the numbers become dates again, and weekdays and day steps are followed
 * across the calendar change of October 1582. Tests built on DatesTest switch
 * settings.ephemerisFiles, which selects the library's conversion (1) or the program's own rule
 * (0), so it must be set before the call it is meant for. The plain TEST cases change no settings;
 * their rotation checks turn points in place and compare them with the way back and with closed
 * formulas.
 */
#include "compute/dates.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "compute/swiss.h"
#include "shell/helpers.h"
#include "saved_globals.h"

namespace {

class DatesTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    // Set after the base SetUp, so the value holds whatever that step does to the settings. The
    // far-out test below switches it itself.
    settings.placalcFiles = 0;
  }
};

// Day numbers of noon, as swetest gives them (swetest -bD.M.Y -ut12 -p0 -fJT -head).
struct DayCase {
  // Years are counted with a year 0, so -4 is a leap year and -4712 is the year in which the day
  // numbers start.
  int month, day, year;
  int64_t julian;
};
// Neighbouring rows pin the calendar rules: 4 and 15 October 1582 differ by one day, and so do 28
// February and 1 March 1700, while 1500 still has a 29 February.
constexpr DayCase DayCases[] = {
    {10, 4, 1582, 2299160},  {10, 15, 1582, 2299161}, {1, 1, 1900, 2415021},
    {1, 1, 2000, 2451545},   {1, 1, 1000, 2086308},   {6, 6, 1944, 2431248},
    {3, 1, -100, 1684593},   {2, 29, -4, 1719656},    {12, 31, 3000, 2817152},
    {2, 28, 1700, 2342031},  {3, 1, 1700, 2342032},   {2, 29, 1500, 2268992},
    {1, 1, 1, 1721424},      {1, 1, -4712, 0},
};

TEST_F(DatesTest, DayNumbersInBothModes) {
  for (int files : {1, 0}) {
    settings.ephemerisFiles = files;
    for (const DayCase& c : DayCases) {
      EXPECT_EQ(ConvertDateToJulian(c.month, c.day, c.year), c.julian)
          << c.month << "/" << c.day << "/" << c.year << " files " << files;
    }
  }
}

TEST_F(DatesTest, OwnRuleAgreesWithTheLibraryFromYearMinus4712To3000) {
  int checked = 0;
  for (int year = -4712; year <= 3000; year++) {
    for (int month = 1; month <= 12; month++) {
      // The first, middle and last day catch errors at both month ends; 7713 years with 36 dates
      // each make 277,668 comparisons.
      for (int day : {1, 15, CountDaysInMonth(month, year)}) {
        if (year == 1582 && month == 10 && day > 4 && day < 15) continue;
        settings.ephemerisFiles = 1;
        const int64_t library = ConvertDateToJulian(month, day, year);
        settings.ephemerisFiles = 0;
        const int64_t own = ConvertDateToJulian(month, day, year);
        // Stops at the first difference, as one wrong rule could otherwise report many thousands
        // of dates.
        if (own != library) {
          ADD_FAILURE() << month << "/" << day << "/" << year << ": " << own << " vs " << library;
          return;
        }
        checked++;
      }
    }
  }
  // Guards against a loop that compared nothing and so passed.
  EXPECT_GT(checked, 0);
}

TEST_F(DatesTest, DayNumbersBackToDatesInEveryMode) {
  for (int files : {1, 0}) {
    settings.ephemerisFiles = files;
    for (const DayCase& c : DayCases) {
      int month = 0, day = 0, year = 0;
      ConvertJulianToDate(month, day, year, static_cast<double>(c.julian));
      EXPECT_EQ(month, c.month) << c.julian;
      EXPECT_EQ(day, c.day) << c.julian;
      EXPECT_EQ(year, c.year) << c.julian;
    }
  }
}

// In both calendars: the library's and that of the older files (-bp).
TEST_F(DatesTest, DayNumbersOfNoNumberOrFarOutStayBounded) {
  for (const int placalc : {0, 1}) {
    settings.placalcFiles = placalc;
    int month = 0, day = 0, year = 0;
    // Converting NaN, or a double beyond the integer's range, to an integer is undefined in C++,
    // so the function has to settle such input before it reaches month, day and year.
    for (double julian : {std::nan(""), 1e300, -1e300, HUGE_VAL, -HUGE_VAL}) {
      ConvertJulianToDate(month, day, year, julian);
      EXPECT_GE(month, 1) << placalc << " " << julian;
      EXPECT_LE(month, 12) << placalc << " " << julian;
      EXPECT_GE(day, 1) << placalc << " " << julian;
      EXPECT_LE(day, 31) << placalc << " " << julian;
    }
    // Bounds on month and day would also accept a date near year 0, so the year must show that the
    // sign and the great distance survived.
    ConvertJulianToDate(month, day, year, 1e300);
    EXPECT_GT(year, 5000000) << placalc;
    ConvertJulianToDate(month, day, year, -1e300);
    EXPECT_LT(year, -5000000) << placalc;
  }
}

TEST_F(DatesTest, DateAndTimeToJulianDate) {
  for (int files : {1, 0}) {
    settings.ephemerisFiles = files;
    // Midnight gives the date's whole day number, although astronomers give that number to noon.
    // Noon is therefore 2451545.5 here, and the comparisons with swetest below take off half a
    // day.
    EXPECT_EQ(ConvertDateTimeToJulian(1, 1, 1900, 0.0, 0.0, 0.0), 2415021.0);
    EXPECT_EQ(ConvertDateTimeToJulian(1, 1, 2000, 12.0, 0.0, 0.0), 2451545.5);
    // The time is written as hours.minutes, so 11.30 is 11.5 hours. The fifth argument is
    // subtracted and the zone added: 11.5 + 5 - 1 = 15.5 hours past midnight.
    EXPECT_DOUBLE_EQ(ConvertDateTimeToJulian(1, 1, 2000, 11.30, 1.0, 5.0),
                     2451545.0 + (11.5 + 5.0 - 1.0) / 24.0);
    // swetest -b6.6.1944 -ut6:30 gives the Julian date 2431247.77083; this
    // value is half a day more. A zone east (negative) moves the other way.
    EXPECT_NEAR(ConvertDateTimeToJulian(6, 6, 1944, 8.30, 0.0, -2.0) - 0.5, 2431247.77083, 1e-5);
    // swetest -b1.3.-100 -ut18:45 gives 1684593.28125 in the Julian calendar.
    EXPECT_NEAR(ConvertDateTimeToJulian(3, 1, -100, 18.45, 0.0, 0.0) - 0.5, 1684593.28125, 1e-9);
  }
}

TEST(Rotations, PolarAndRectangular) {
  double x = 0.0, y = 0.0;
  ConvertPolarToRectangular(x, y, 0.0, 2.0);  // an angle of exactly 0 is nudged
  EXPECT_DOUBLE_EQ(x, 2.0);
  // The sine of so small an angle is the angle itself in double precision, so y is twice the nudge
  // and not 0.
  EXPECT_DOUBLE_EQ(y, 2.0 * RoundingNudge);
  ConvertPolarToRectangular(x, y, HalfPi, 3.0);
  EXPECT_NEAR(x, 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(y, 3.0);

  double angle = 0.0, radius = 0.0;
  ConvertRectangularToPolar(angle, radius, -1.0, 0.0);  // y of exactly 0 is nudged
  EXPECT_LT(angle, Pi);
  EXPECT_GT(angle, Pi - 1e-8);
  EXPECT_DOUBLE_EQ(radius, 1.0);
  ConvertRectangularToPolar(angle, radius, 3.0, -4.0);
  EXPECT_DOUBLE_EQ(radius, 5.0);
  // Angles run from 0 up to a full turn: the fourth quadrant gives about 5.356, not -0.927.
  EXPECT_NEAR(angle, TwoPi - std::atan(4.0 / 3.0), 1e-15);
  ConvertRectangularToPolar(angle, radius, 0.0, 0.0);  // a zero vector
  EXPECT_NEAR(radius, 0.0, 1e-8);
}

TEST(Rotations, EclipticToEquatorAndBack) {
  const double points[][2] = {{0.0, 0.0}, {0.5, 0.1}, {2.0, -0.3}, {4.0, 1.2}, {5.9, -1.5}};
  for (const auto& p : points) {
    double longitude = p[0], latitude = p[1];
    RotateSphericalCoordinates(longitude, latitude, ConstObliquity);
    // Both coordinates are input and output, so the second call starts from the rotated point. The
    // return value repeats the latitude just stored, hence the exact comparison.
    const double latitudeBack = RotateSphericalCoordinates(longitude, latitude, -ConstObliquity);
    EXPECT_EQ(latitudeBack, latitude);
    // Longitude 0 may come back as just under a full turn; the remainder treats the two as
    // neighbours.
    EXPECT_NEAR(std::remainder(longitude - p[0], TwoPi), 0.0, 1e-9);
    EXPECT_NEAR(latitude, p[1], 1e-9);
  }
  double longitude = 0.0, latitude = 0.0;
  RotateSphericalCoordinates(longitude, latitude, ConstObliquity);
  EXPECT_NEAR(longitude, 0.0, 1e-9);
  EXPECT_NEAR(latitude, 0.0, 1e-9);
}

TEST(Rotations, RightAscensionAndDeclinationOfEclipticPoints) {
  // tan(ra) = cos(e) tan(lon), sin(dec) = sin(e) sin(lon) for points on the ecliptic.
  for (double degrees : {30.0, 90.0, 150.0, 250.0, 330.0}) {
    const double lon = degrees * RadiansPerDegree;
    double longitude = lon, latitude = 0.0;
    RotateSphericalCoordinates(longitude, latitude, ConstObliquity);
    // With atan2 the quadrant is kept, and 90 degrees, where the tangent has no finite value,
    // needs no special case.
    const double ra = NormalizeRadians(std::atan2(std::cos(ConstObliquity) * std::sin(lon), std::cos(lon)));
    EXPECT_NEAR(longitude, ra, 1e-12) << degrees;
    EXPECT_NEAR(latitude, std::asin(std::sin(ConstObliquity) * std::sin(lon)), 1e-12) << degrees;
    // Latitude comes before longitude in this function, the reverse of RotateSphericalCoordinates.
    EXPECT_NEAR(RotateSphericalLongitude(0.0, lon, ConstObliquity), ra, 1e-8) << degrees;
  }
}

TEST(Rotations, LongitudeAloneMatchesTheFullRotation) {
  // Each row holds latitude, longitude and tilt.
  const double points[][3] = {{0.2, 1.0, ConstObliquity}, {-0.7, 3.5, -ConstObliquity}, {1.1, 5.0, 0.9},
                              {0.0, 0.0, 0.5}};
  for (const auto& p : points) {
    double longitude = p[1], latitude = p[0];
    RotateSphericalCoordinates(longitude, latitude, p[2]);
    const double alone = RotateSphericalLongitude(p[0], p[1], p[2]);
    EXPECT_GE(alone, 0.0);
    EXPECT_LT(alone, TwoPi);
    EXPECT_NEAR(alone, longitude, 1e-8) << p[0] << "," << p[1];
  }
}

TEST(Rotations, ZenithPointKeepsARealLatitude) {
  // Here the sum for sin(latitude) rounds to just above 1; asin of it would be NaN.
  const double latitude0 = HalfPi * 5.0 / 20000.0;
  double longitude = HalfPi, latitude = latitude0;
  const double result = RotateSphericalCoordinates(longitude, latitude, HalfPi - latitude0);
  EXPECT_FALSE(std::isnan(result));
  // Near 1 the arcsine is steep: an error of 1e-16 in the sum moves the angle by about 1.5e-8.
  EXPECT_NEAR(result, HalfPi, 1e-7);
}

TEST(SwissDates, LibraryCalendarConversions) {
  // The calendar flag is 1 for Gregorian and 0 for Julian. Here the hour follows the astronomical
  // count, so noon is whole and midnight ends in .5.
  EXPECT_EQ(ConvertDateToSwissJulian(10, 15, 1582, 1, 12.0), 2299161.0);
  EXPECT_EQ(ConvertDateToSwissJulian(10, 4, 1582, 0, 12.0), 2299160.0);
  EXPECT_EQ(ConvertDateToSwissJulian(1, 1, 1000, 0, 0.0), 2086307.5);
  int month = 0, day = 0, year = 0;
  double hour = 0.0;
  ConvertSwissJulianToDate(0, month, day, year, hour, 2299160.0);
  EXPECT_EQ(month, 10);
  EXPECT_EQ(day, 4);
  EXPECT_EQ(year, 1582);
  EXPECT_DOUBLE_EQ(hour, 12.0);
  ConvertSwissJulianToDate(1, month, day, year, hour, 2431247.5 + 6.5 / 24.0);
  EXPECT_EQ(month, 6);
  EXPECT_EQ(day, 6);
  EXPECT_EQ(year, 1944);
  EXPECT_NEAR(hour, 6.5, 1e-6);
}

TEST(Calendar, MonthLengths) {
  // Each row holds month, year and length. Up to the reform every fourth year is a leap year, so
  // 1500 and -100 have 29 days; later centuries need division by 400.
  const int cases[][3] = {{2, 1500, 29}, {2, 1700, 28}, {2, 2000, 29}, {2, 1600, 29},
                          {2, 1900, 28}, {2, 2023, 28}, {2, -4, 29},   {2, -100, 29},
                          {2, -1, 28},   {4, 2021, 30}, {11, 2021, 30}, {1, 2021, 31},
                          {12, 2021, 31}, {10, 1582, 31}};
  for (const auto& c : cases) EXPECT_EQ(CountDaysInMonth(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
  // 31 less the ten dropped dates, whereas the plain count above stays at 31, the number of the
  // last day.
  EXPECT_EQ(CountDaysInMonthWithReform(10, 1582), 21);
  EXPECT_EQ(CountDaysInMonthWithReform(10, 1583), 31);
  EXPECT_EQ(CountDaysInMonthWithReform(2, 1700), 28);
}

TEST(Calendar, DayStepsAcrossTheReform) {
  EXPECT_EQ(AddDaysAcrossReform(10, 4, 1582, 1), 15);
  EXPECT_EQ(AddDaysAcrossReform(10, 15, 1582, -1), 4);
  EXPECT_EQ(AddDaysAcrossReform(10, 3, 1582, 1), 4);
  EXPECT_EQ(AddDaysAcrossReform(10, 20, 1582, -3), 17);
  // 2 + 7 = 9 falls into the gap, so ten more are added.
  EXPECT_EQ(AddDaysAcrossReform(10, 2, 1582, 7), 19);
  EXPECT_EQ(AddDaysAcrossReform(11, 4, 1582, 1), 5);
  EXPECT_EQ(AddDaysAcrossReform(10, 4, 1583, 1), 5);
  // The day is not carried into the next month; 32 is left to the caller.
  EXPECT_EQ(AddDaysAcrossReform(1, 31, 2000, 1), 32);
  // 1 + INT_MAX would overflow an int, so the result stops at the largest value.
  EXPECT_EQ(AddDaysAcrossReform(1, 1, 2000, INT_MAX), INT_MAX);
}

TEST_F(DatesTest, WeekdaysInBothDateModes) {
  for (int files : {1, 0}) {
    settings.ephemerisFiles = files;
    EXPECT_EQ(ComputeWeekday(1, 1, 2000), 6);      // Saturday
    EXPECT_EQ(ComputeWeekday(10, 15, 1582), 5);    // Friday
    EXPECT_EQ(ComputeWeekday(10, 4, 1582), 4);     // Thursday
    EXPECT_EQ(ComputeWeekday(7, 20, 1969), 0);     // Sunday
    // The results fit (day number + 1) modulo 7, for example 2451546 leaves 6. Below zero, C++'s %
    // gives negative remainders, so the days around number 0 are tested too.
    EXPECT_EQ(ComputeWeekday(12, 31, -4713), 0);   // day number -1
    EXPECT_EQ(ComputeWeekday(1, 1, -4712), 1);     // day number 0, a Monday
  }
}

}  // namespace
