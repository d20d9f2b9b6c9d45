/*
 * Converts each object's ecliptic position to right ascension and declination, then works out the
 * geographic longitudes of its four angle lines. ComputeAngleLineEquator runs first, because the
 * line functions take its right ascensions and the Midheaven's. The Midheaven line needs only the
 * shifted chart longitude and feeds the Nadir line. The rising and setting lines also need the
 * Greenwich angle and, at each latitude, an ascensional difference that exists.
 */
#include "compute/angle_lines.h"

#include <cmath>

#include "compute/dates.h"
#include "compute/positions.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// An angle brought into (-pi, pi].
double IntoHalfTurns(double a) {
  a = NormalizeRadians(a);
  return a > Pi ? a - TwoPi : a;
}

}  // namespace

void ComputeAngleLineEquator(EquatorialPosition (&positions)[ObjCount]) {
  const PositionSet& pos = currentPositions;
  for (int i = 0; i <= ObjLast; i++) {
    positions[i] = {0.0, 0.0};
    // A restricted object keeps zeros, which also form a valid position, so callers must test the
    // restriction itself.
    if (RestrictTable[i] && i != ObjMidheaven) continue;
    double lon = ((i == ObjMidheaven ? runState.midheaven : pos.longitude[i]) -
                  runState.siderealOffset + settings.siderealAdjustment) *
                 RadiansPerDegree;
    double lat = pos.latitude[i] * RadiansPerDegree;
    RotateSphericalCoordinates(lon, lat, ConstObliquity);
    positions[i] = {lon, lat};
  }
}

double ShiftedChartLongitude(double chartLongitude) {
  return chartLongitude < 0.0 ? chartLongitude + 360.0 : chartLongitude;
}

double ComputeMidheavenLine(double rightAscension, double midheavenAscension,
                            double shiftedLongitude) {
  // With the chart at 350 and the Midheaven 20 degrees of right ascension ahead of the object, 370
  // becomes 10.
  const double h =
      shiftedLongitude + IntoHalfTurns(midheavenAscension - rightAscension) * DegreesPerRadian;
  return h > 180.0 ? h - 360.0 : h;
}

double ComputeNadirLine(double midheavenLine) {
  const double h = midheavenLine + 180.0;
  return h > 180.0 ? h - 360.0 : h;
}

double ComputeGreenwichAngle(double midheavenAscension, double shiftedLongitude) {
  return NormalizeDegrees(midheavenAscension * DegreesPerRadian + shiftedLongitude) *
         RadiansPerDegree;
}

bool ComputeAscensionalDifference(double declination, double latitude, double& difference) {
  // A product of exactly 1 still rises and sets, on the horizon's north or south point.
  const double t = std::tan(declination) * std::tan(latitude);
  // On false the caller's difference stays unset: declination 23.4 at latitude 70 gives about
  // 1.19.
  if (!(t * t <= 1.0)) return false;
  difference = std::asin(t);
  return true;
}

double ComputeAscendantLine(double rightAscension, double difference, double greenwichAngle) {
  // Right ascension 90, difference 30 and Greenwich angle 40 degrees give hour 330 and a line at
  // 70 west.
  double hour = NormalizeRadians(rightAscension - difference);
  hour = NormalizeRadians(hour - HalfPi);
  return IntoHalfTurns(greenwichAngle - hour) * DegreesPerRadian;
}

double ComputeDescendantLine(double rightAscension, double difference, double greenwichAngle) {
  return IntoHalfTurns(greenwichAngle - (rightAscension + difference + HalfPi)) * DegreesPerRadian;
}
