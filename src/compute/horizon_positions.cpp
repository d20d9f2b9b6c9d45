/*
 * Converts the stored ecliptic positions to azimuth and altitude in one pass, after a single
 * rotation of the Midheaven has given the sidereal angle that the conversions share.
 */
#include "compute/horizon_positions.h"

#include "compute/dates.h"
#include "compute/positions.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// A longitude with the sidereal offset taken out again and -s degrees put in.
double TropicalDegrees(double longitude) {
  return longitude - runState.siderealOffset + settings.siderealAdjustment;
}

}  // namespace

void ComputeHorizonPositions(double (&azimuth)[ObjCount], double (&altitude)[ObjCount],
                             int lastObject) {
  const PositionSet& pos = currentPositions;
  const double placeLongitude =
      NormalizeDegrees(ConvertBase60ToDecimal(mainChart.longitude)) * RadiansPerDegree;
  const double placeLatitude = ConvertBase60ToDecimal(mainChart.latitude) * RadiansPerDegree;
  double siderealAngle = TropicalDegrees(pos.longitude[ObjMidheaven]) * RadiansPerDegree;
  double mcLatitude = pos.latitude[ObjMidheaven] * RadiansPerDegree;
  // Works in place: siderealAngle goes in as the Midheaven's ecliptic longitude and comes out as
  // its right ascension, so this must run before the loop.
  RotateSphericalCoordinates(siderealAngle, mcLatitude, ConstObliquity);
  // Entries past lastObject or ObjLast are not written and keep the caller's values.
  for (int i = 0; i <= lastObject && i <= ObjLast; i++) {
    azimuth[i] = altitude[i] = 0.0;
    if (RestrictTable[i] || i == ObjMidheaven) continue;
    ConvertEclipticToHorizon(azimuth[i], altitude[i], TropicalDegrees(pos.longitude[i]),
                             pos.latitude[i], placeLongitude, placeLatitude, siderealAngle);
  }
}
