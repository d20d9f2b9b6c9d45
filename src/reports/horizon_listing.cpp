/*
 * Prints two text listings of the chart's bodies: altitude and azimuth on the local horizon, and
 * rectangular coordinates in space. The horizon listing has its arrays filled by
 * ComputeHorizonPositions, turns them about another axis if asked, and then writes a row per
 * listed object with its offsets to the Sun and the Moon. The space listing casts nothing itself
 * and reads spaceX, spaceY, spaceZ and currentPositions, so these must already hold the chart. In
 * both, runState.showSeconds widens the columns and drops the notes at the row ends.
 */
#include <cmath>

#include "compute/dates.h"
#include "compute/horizon_positions.h"
#include "compute/positions.h"
#include "compute/stars.h"
#include "reports/chart_text.h"
#include "reports/horizon_charts.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// Objects 19..33 (Fortune, Vertex, East Point and the cusps) are not listed.
bool IsListedObject(int object) {
  return !RestrictTable[object] && (object < ObjFortune || object > ObjLastCusp);
}

// An azimuth difference of 180 or more goes the other way round, keeping its
// sign: 200 becomes 160.
double ReduceAzimuthDifference(double d) {
  return std::fabs(d) >= 180.0 ? GetRealSign(d) * (360.0 - std::fabs(d)) : d;
}

}  // namespace

void WriteAzimuthDirection(double azimuth, int decimals, const char* northSouth) {
  const double s = std::sin(azimuth * RadiansPerDegree);
  const double c = std::cos(azimuth * RadiansPerDegree);
  double first = 1.0, second = 1.0;
  // Dividing by the larger of the two keeps the divisor away from 0, as sine and cosine never
  // vanish together.
  if (std::fabs(s) > std::fabs(c))
    second = std::fabs(c / s);
  else
    first = std::fabs(s / c);
  WriteFormatted(" (%.*f%c", decimals, first, s >= 0.0 ? northSouth[0] : northSouth[1]);
  WriteFormatted(" %.*f%c)", decimals, second, c > 0.0 ? 'e' : 'w');
}

// Takes longitude and latitude in degrees but siderealAngle in radians, and returns degrees. The
// rotation by ConstObliquity rewrites ra and declination in place; the declination is then
// dropped, as the hour angle needs just the right ascension.
double ComputeHourAngle(double longitude, double latitude, double siderealAngle) {
  double ra = longitude * RadiansPerDegree;
  double declination = latitude * RadiansPerDegree;
  RotateSphericalCoordinates(ra, declination, ConstObliquity);
  return NormalizeDegrees((siderealAngle - ra) * DegreesPerRadian);
}

void PrintHorizonPositions() {
  const int last = settings.fixedStars ? ObjLast : ObjLastUranian;
  double azimuth[ObjCount] = {}, altitude[ObjCount] = {};
  ComputeHorizonPositions(azimuth, altitude, last);
  if (settings.pass.horizonPolar) {
    // About the north-south line: the pole is the north point of the horizon.
    for (int i = 0; i <= last; i++) {
      // The rotation works in radians and overwrites its arguments, so the pair goes through local
      // copies and back to degrees.
      double a = azimuth[i] * RadiansPerDegree, h = altitude[i] * RadiansPerDegree;
      RotateSphericalCoordinates(a, h, HalfPi);
      azimuth[i] = a * DegreesPerRadian;
      altitude[i] = h * DegreesPerRadian;
    }
  }

  const char* pad = runState.showSeconds ? " " : "";
  WriteFormatted("Body %s%sAltitude%s %s%sAzimuth%s%s  Azi. Vector%s    ", pad, pad, pad, pad, pad,
                 pad, pad, pad);
  // The heading alone depends on the central object; the numbers below it come from the ObjSun
  // entry in either case.
  WriteFormatted("%s Vector%s%s    Moon Vector\n\n",
                 settings.centerObject == ObjSun ? "Earth" : "Sun", pad, pad);

  const int decimals = runState.showSeconds ? 2 : 1;
  // Room for a sign, three digits and the point besides the decimals: -179.9 takes 6 places with
  // one decimal.
  const int width = decimals + 5;
  // A restricted Sun or Moon counts as azimuth 0 and altitude 0.
  const double sunAzimuth = RestrictTable[ObjSun] ? 0.0 : azimuth[ObjSun];
  const double sunAltitude = RestrictTable[ObjSun] ? 0.0 : altitude[ObjSun];
  const double moonAzimuth = RestrictTable[ObjMoon] ? 0.0 : azimuth[ObjMoon];
  const double moonAltitude = RestrictTable[ObjMoon] ? 0.0 : altitude[ObjMoon];
  for (int k = 0; k <= last; k++) {
    // Up to ObjLastUranian, k is the object itself; beyond that it is a display place, counted
    // from 1, that starOrder turns into a star. The range check on the next line keeps such a
    // looked-up index inside the arrays.
    const int i = k <= ObjLastUranian ? k : StarObject(starOrder[k - ObjLastUranian]);
    if (i < 0 || i > ObjLast || !IsListedObject(i)) continue;
    SetTextColor(ObjectColor(i));
    WriteFormatted("%-4.4s: ", ObjectName(i));
    WriteText(FormatSignedDegrees(altitude[i]));
    WriteFormatted(" %s", FormatAbsoluteDegrees(azimuth[i]));
    WriteAzimuthDirection(azimuth[i], runState.showSeconds ? 3 : 2,
                          settings.pass.horizonPolar ? "du" : "ns");
    // Sun or Moon minus object, azimuth before altitude: with the Sun at azimuth 120, altitude 30
    // and the object at 100 and 45, the first pair is 20.0 and -15.0. Altitudes do not wrap, so
    // their differences are not reduced.
    WriteFormatted(" [%*.*f%*.*f] [%*.*f%*.*f]", width, decimals,
                   ReduceAzimuthDifference(sunAzimuth - azimuth[i]), width, decimals,
                   sunAltitude - altitude[i], width, decimals,
                   ReduceAzimuthDifference(moonAzimuth - azimuth[i]), width, decimals,
                   moonAltitude - altitude[i]);
    if (!runState.showSeconds) {
      // Numbers count from 1 within the group: object 34, the first after the cusps, is Uranian
      // #1. A star shows its own number here, not its place in the display order.
      if (i >= ObjFirstUranian && i <= ObjLastUranian)
        WriteFormatted("  Uranian #%d", i - ObjLastCusp);
      else if (i >= ObjFirstStar)
        WriteFormatted("  Star #%2d", i - ObjLastUranian);
    }
    WriteChar('\n');
  }
  SetTextColor(-1);
}

void PrintSpacePositions() {
  const char* pad = runState.showSeconds ? " " : "";
  WriteFormatted("Body%s    Angle%s%s%s%s    ", pad, pad, pad, pad, pad);
  WriteFormatted("%sX axis%s%s%s    %sY axis%s%s%s    %sZ axis%s%s%s    %sLength\n", pad, pad,
                 pad, pad, pad, pad, pad, pad, pad, pad, pad, pad, pad);
  // Both formats must take the same five doubles, since one call below serves either.
  const char* format = runState.showSeconds
                           ? "[%11.7f] [%11.7f] [%11.7f] [%11.7f] [%11.7f]"
                           : "[%7.3f] [%7.3f] [%7.3f] [%7.3f] [%7.3f]";
  for (int i = 0; i <= ObjLastUranian; i++) {
    if (!IsListedObject(i)) continue;
    // The Matrix formulas give the Moon and the nodes no place in space.
    if (!settings.ephemerisFiles && (i == ObjMoon || i == ObjNorthNode || i == ObjSouthNode))
      continue;
    const double x = spaceX[i], y = spaceY[i], z = spaceZ[i];
    SetTextColor(ObjectColor(i));
    WriteFormatted("%-4.4s: ", ObjectName(i));
    // The last value is the distance from the origin: x, y, z of 1, 2, 2 give a length of 3.
    WriteFormatted(format, currentPositions.longitude[i], x, y, z, std::sqrt(x * x + y * y + z * z));
    if (!runState.showSeconds && i >= ObjFirstUranian)
      WriteFormatted("  Uranian #%d", i - ObjLastCusp);
    WriteChar('\n');
  }
  SetTextColor(-1);
}
