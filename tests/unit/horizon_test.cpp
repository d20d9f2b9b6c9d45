// The ecliptic-to-horizon conversion and the sector rule, against swetest's
// azimuths and altitudes (swetest counts azimuths from the south through the
// west, so the program's east-based azimuth is 270 less swetest's).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "angle_helpers.h"
#include "compute/dates.h"
#include "compute/sectors.h"
#include "saved_globals.h"
#include "shell/text_format.h"
#include "swetest_oracle.h"

namespace {

class HorizonTest : public SavedGlobalsTest {};

struct HorizonCase {
  const char* date;   // swetest -b
  const char* time;   // swetest -ut
  char body;          // swetest -p (the Moon is left out: swetest adds parallax)
  double eastLongitude;
  double latitude;
};

constexpr HorizonCase HorizonCases[] = {
    {"21.6.2024", "12:00", '0', -0.1167, 51.5},    // London, the Sun near the meridian
    {"21.6.2024", "4:00", '0', -0.1167, 51.5},     // the Sun just after rising, north of east
    {"1.1.2000", "20:30", '5', -74.0, 40.75},      // New York, Mars in the evening
    {"15.3.1990", "3:15", '6', 151.21, -33.87},    // Sydney, Jupiter below the horizon
    {"10.10.2050", "18:00", '9', 13.4, 52.5},      // Berlin, Neptune
};

TEST_F(HorizonTest, AzimuthAndAltitudeAgreeWithSwetest) {
  for (const HorizonCase& c : HorizonCases) {
    const std::string where = std::string(c.date) + " " + c.time + " body " + c.body;
    const auto lines = RunSwetest(FormatText("-b%s -ut%s -p%c -geopos%g,%g,0 -fPlbih", c.date,
                                             c.time, c.body, c.eastLongitude, c.latitude));
    const auto armcLines = RunSwetest(FormatText("-b%s -ut%s -p0 -house%g,%g,P -fPl", c.date,
                                                 c.time, c.eastLongitude, c.latitude));
    ASSERT_EQ(lines.size(), 1u) << where;
    double armc = -1.0;
    for (const std::string& line : armcLines)
      if (line.rfind("ARMC", 0) == 0) armc = TrailingNumbers(line, 1)[0];
    ASSERT_GE(armc, 0.0) << where;
    const std::vector<double> v = TrailingNumbers(lines[0], 4);
    double azimuth = 0.0, altitude = 0.0;
    // West-positive longitude, as the program holds places.
    ConvertEclipticToHorizon(azimuth, altitude, v[0], v[1], -c.eastLongitude * RadiansPerDegree,
                             c.latitude * RadiansPerDegree, armc * RadiansPerDegree);
    // The fixed obliquity moves values by well under 2 minutes of arc near 2000.
    EXPECT_NEAR(AngleGap(azimuth, 270.0 - v[2]), 0.0, 2.0 / 60.0) << where;
    EXPECT_NEAR(altitude, v[3], 2.0 / 60.0) << where;
    EXPECT_GT(azimuth, 0.0) << where;
    EXPECT_LE(azimuth, 360.0) << where;
  }
}

TEST(SectorNumber, SectorsOfTenDegreesFromTheRising) {
  const struct {
    double position;
    int sector;
  } cases[] = {
      {0.0, 1},      // exactly at the rising
      {360.0, 1},
      {359.9, 1},
      {345.0, 2},    // rose an hour ago, sets in eleven: P = 15
      {180.0, 19},   // at the setting
      {180.1, 18},
      {0.1, 36},     // just before the next rising
      {-5.0, 1},
      {725.0, 36},
  };
  for (const auto& c : cases) EXPECT_EQ(ComputeSectorNumber(c.position), c.sector) << c.position;
  EXPECT_EQ(ComputeSectorNumber(std::nan("")), 1);
}

}  // namespace
