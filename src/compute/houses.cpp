#include "compute/houses.h"

#include <algorithm>
#include <cmath>

#include "compute/dates.h"
#include "compute/positions.h"
#include "data/names.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

// 90 degrees less the fixed obliquity of display conversions.
constexpr double PolarCircleLatitude = 1.16159011493689;

double ToRadians(double degrees) { return degrees / DegreesPerRadian; }
double ToDegrees(double radians) { return radians * DegreesPerRadian; }

// Rounding can carry a product of tangents a hair past 1 at the edge of the
// polar circle; the arc functions must never see such a value.
double ClampUnit(double x) { return std::clamp(x, -1.0, 1.0); }

double* Cusps() { return currentPositions.cusp; }

// Longitude on the ecliptic of the point whose right ascension is theta
// (radians); degrees without the sidereal offset.
double ConvertRightAscensionToLongitude(double theta) {
  double m = std::atan(std::tan(theta) / std::cos(runState.obliquity));
  if (m < 0.0) m += Pi;
  if (theta > Pi) m += Pi;
  return ToDegrees(m);
}

// The ecliptic point on the house circle through the north and south points
// whose pole height has tangent tanPole, at right ascension theta (radians);
// degrees without the sidereal offset.
double ComputeCuspOnCircle(double theta, double tanPole) {
  const double e = runState.obliquity;
  return ToDegrees(
      ComputeAngleFromXY(std::cos(theta) * std::cos(e) - tanPole * std::sin(e), std::sin(theta)));
}

// Placidus and Koch need every point of the ecliptic to rise and set. Beyond
// the polar circle some points do neither; the circle is taken from the
// chart's own obliquity or the fixed one, whichever lies nearer the equator.
bool IsBeyondPolarCircle(double latitude) {
  const double limit = std::min(PolarCircleLatitude, HalfPi - std::fabs(runState.obliquity));
  return std::fabs(latitude) >= limit;
}

void StoreOppositeCusps() {
  double* cusp = Cusps();
  for (int i = 1; i <= 6; i++) {
    cusp[i] = NormalizeDegrees(cusp[i]);
    cusp[i + 6] = NormalizeDegrees(cusp[i] + 180.0);
  }
}

void NormalizeAllCusps() {
  double* cusp = Cusps();
  for (int i = 1; i <= 12; i++) cusp[i] = NormalizeDegrees(cusp[i]);
}

}  // namespace

void ComputeRamcAndVertex(double& vertex) {
  const double T = runState.julianCenturies;
  double hours = currentChart.time;
  if (settings.progressedChart && !settings.solarArc) {
    const double moment = JulianDayFromCenturies(T) + 0.5;
    hours = 24.0 * (moment - std::floor(moment));
  }
  const double R = ToRadians(NormalizeDegrees(
      (6.6460656 + 2400.0513 * T + 2.58e-5 * T * T + hours) * 15.0 - currentChart.longitude));
  runState.mcRightAscension = R;

  const double latitude = currentChart.latitude;
  double colatitude = HalfPi - std::fabs(latitude);
  if (latitude < 0.0) colatitude = -colatitude;
  vertex = NormalizeDegrees(
      runState.siderealOffset +
      ToDegrees(HalfPi + RotateSphericalLongitude(colatitude, Pi + R, -runState.obliquity)));
}

double ComputeMidheaven() {
  return NormalizeDegrees(ConvertRightAscensionToLongitude(runState.mcRightAscension) +
                          runState.siderealOffset);
}

double ComputeAscendant() {
  const double R = runState.mcRightAscension;
  const double e = runState.obliquity;
  const double angle = ComputeAngleFromXY(
      -std::sin(R) * std::cos(e) - std::tan(currentChart.latitude) * std::sin(e), std::cos(R));
  return NormalizeDegrees(ToDegrees(angle) + runState.siderealOffset);
}

double ComputeEastPoint() {
  const double R = runState.mcRightAscension;
  const double angle = ComputeAngleFromXY(-std::sin(R) * std::cos(runState.obliquity), std::cos(R));
  return NormalizeDegrees(ToDegrees(angle) + runState.siderealOffset);
}

void WarnHouseSystemUndefined(int system) {
  // Searches and sector charts cast a chart at every step: once a pass is enough.
  if (runState.houseWarningShown) return;
  runState.houseWarningShown = 1;
  ShowWarning(FormatText("The %s system of houses is not defined at extreme latitudes.",
                         HouseSystemNameTable[system])
                  .c_str());
}

void ComputeHouseCusps(int system) {
  if ((system == HouseSystemPlacidus || system == HouseSystemKoch) &&
      IsBeyondPolarCircle(currentChart.latitude)) {
    WarnHouseSystemUndefined(system);
    system = HouseSystemPorphyry;
  }

  // The Ascendant must lie within the half turn that follows the Midheaven.
  if (MeasureSignedArc(runState.midheaven, runState.ascendant) < 0.0) {
    if (settings.polarKeepsAscendant)
      runState.midheaven = NormalizeDegrees(runState.midheaven + 180.0);
    else
      runState.ascendant = NormalizeDegrees(runState.ascendant + 180.0);
  }

  switch (system) {
    case HouseSystemPlacidus: ComputeHousesPlacidus(); break;
    case HouseSystemKoch: ComputeHousesKoch(); break;
    case HouseSystemEqual: ComputeHousesEqual(); break;
    case HouseSystemCampanus: ComputeHousesCampanus(); break;
    case HouseSystemMeridian: ComputeHousesMeridian(); break;
    case HouseSystemRegiomontanus: ComputeHousesRegiomontanus(); break;
    case HouseSystemPorphyry: ComputeHousesPorphyry(); break;
    case HouseSystemMorinus: ComputeHousesMorinus(); break;
    case HouseSystemTopocentric: ComputeHousesTopocentric(); break;
    case HouseSystemAlcabitius: ComputeHousesAlcabitius(); break;
    case HouseSystemEqualMC: ComputeHousesEqualMC(); break;
    case HouseSystemSRatio: ComputeHousesSRatio(); break;
    case HouseSystemSDelta: ComputeHousesSDelta(); break;
    case HouseSystemWhole: ComputeHousesWhole(); break;
    case HouseSystemVedic: ComputeHousesVedic(); break;
    default: ComputeHousesNull(); break;  // Krusinski has no own formula
  }
}

// Systems built from the angles; the sidereal offset is already inside them.

void ComputeHousesEqual() {
  for (int i = 1; i <= 12; i++) Cusps()[i] = NormalizeDegrees(runState.ascendant + 30.0 * (i - 1));
}

void ComputeHousesEqualMC() {
  for (int i = 1; i <= 12; i++)
    Cusps()[i] = NormalizeDegrees(runState.midheaven - 270.0 + 30.0 * (i - 1));
}

void ComputeHousesWhole() {
  const double start = 30.0 * SignIndexOfLongitude(runState.ascendant);
  for (int i = 1; i <= 12; i++) Cusps()[i] = NormalizeDegrees(start + 30.0 * (i - 1));
}

void ComputeHousesVedic() {
  for (int i = 1; i <= 12; i++)
    Cusps()[i] = NormalizeDegrees(runState.ascendant - 15.0 + 30.0 * (i - 1));
}

void ComputeHousesNull() {
  for (int i = 1; i <= 12; i++) Cusps()[i] = 30.0 * (i - 1);
}

void ComputeHousesPorphyry() {
  const double A = runState.ascendant;
  const double M = runState.midheaven;
  // Both quadrants as arcs in [0, 360): the Midheaven may sit just below 360
  // while the Ascendant has wrapped past 0.
  const double q1 = NormalizeDegrees(A - M);
  const double q2 = NormalizeDegrees(M + 180.0 - A);
  double* cusp = Cusps();
  cusp[1] = A;
  cusp[2] = A + q2 / 3.0;
  cusp[3] = A + 2.0 * q2 / 3.0;
  cusp[4] = A + q2;
  cusp[5] = M + 180.0 + q1 / 3.0;
  cusp[6] = M + 180.0 + 2.0 * q1 / 3.0;
  StoreOppositeCusps();
}

void ComputeHousesSDelta() {
  const double A = runState.ascendant;
  const double M = runState.midheaven;
  const double q = MeasureArcDistance(M, A);
  const double b = (q - 90.0) / 4.0;
  double* cusp = Cusps();
  cusp[7] = A + 180.0;
  cusp[10] = M;
  if (q >= 30.0) {
    cusp[11] = cusp[10] + 30.0 + b;
    cusp[12] = cusp[11] + 30.0 + 2.0 * b;
  } else {
    cusp[11] = cusp[12] = ComputeNearMidpoint(M, A);
  }
  if (q <= 150.0) {
    cusp[9] = cusp[10] - 30.0 + b;
    cusp[8] = cusp[9] - 30.0 + 2.0 * b;
  } else {
    cusp[8] = cusp[9] = ComputeNearMidpoint(M, NormalizeDegrees(cusp[7]));
  }
  for (int i = 7; i <= 12; i++) {
    cusp[i] = NormalizeDegrees(cusp[i]);
    cusp[i - 6] = NormalizeDegrees(cusp[i] + 180.0);
  }
}

void ComputeHousesSRatio() {
  const double A = runState.ascendant;
  const double M = runState.midheaven;
  double q = MeasureArcDistance(M, A);
  int e = 1;
  if (q > 90.0) {
    e = -1;
    q = 180.0 - q;
  }
  // r is the positive root of q (r^4 + 2 r^3) = (180 - q)(2 r + 1): the smaller
  // quadrant gets houses x r, x, x r and the larger x r^3, x r^4, x r^3.
  double r = 0.0;
  if (q > 0.0) {
    const double X = q * q - 270.0 * q + 16200.0;
    const double m = 2.0 * std::cbrt(X) / std::pow(q, 2.0 / 3.0);
    const double s = std::sqrt(1.0 + m);
    r = s / 2.0 + 0.5 * std::sqrt(-6.0 * (q - 120.0) / (q * s) - m + 2.0) - 0.5;
  }
  double x = q / (2.0 * r + 1.0);
  if (e < 0) x = -x;
  double* cusp = Cusps();
  cusp[1] = A;
  cusp[10] = M;
  cusp[7] = A + 180.0;
  cusp[10 + e] = M + x * r;
  cusp[10 + 2 * e] = cusp[WrapSignNumber(10 + 3 * e)] - x * r;
  cusp[10 - e] = M - x * r * r * r;
  cusp[10 - 2 * e] = cusp[WrapSignNumber(10 - 3 * e)] + x * r * r * r;
  for (int i = 8; i <= 12; i++) cusp[i - 6] = cusp[i] + 180.0;
  NormalizeAllCusps();
}

// Systems from the sphere; each cusp gets the sidereal offset.

void ComputeHousesMeridian() {
  const double R = runState.mcRightAscension;
  const double e = runState.obliquity;
  for (int i = 1; i <= 12; i++) {
    const double theta = R + ToRadians(60.0 + 30.0 * i);
    Cusps()[i] = NormalizeDegrees(
        ToDegrees(ComputeAngleFromXY(std::cos(theta) * std::cos(e), std::sin(theta))) +
        runState.siderealOffset);
  }
}

void ComputeHousesMorinus() {
  const double R = runState.mcRightAscension;
  const double e = runState.obliquity;
  for (int i = 1; i <= 12; i++) {
    const double theta = R + ToRadians(60.0 + 30.0 * i);
    Cusps()[i] = NormalizeDegrees(
        ToDegrees(ComputeAngleFromXY(std::cos(theta), std::sin(theta) * std::cos(e))) +
        runState.siderealOffset);
  }
}

void ComputeHousesRegiomontanus() {
  const double R = runState.mcRightAscension;
  const double tanLatitude = std::tan(currentChart.latitude);
  for (int i = 1; i <= 12; i++) {
    const double a = ToRadians(60.0 + 30.0 * i);
    Cusps()[i] = NormalizeDegrees(ComputeCuspOnCircle(R + a, std::sin(a) * tanLatitude) +
                                  runState.siderealOffset);
  }
}

void ComputeHousesCampanus() {
  const double R = runState.mcRightAscension;
  const double latitude = currentChart.latitude;
  const double tanLatitude = std::tan(latitude);
  for (int i = 1; i <= 12; i++) {
    // The millionth of a degree keeps tan(a) away from its poles at 90 and 270.
    const double a = ToRadians(60.000001 + 30.0 * i);
    double x = std::atan(std::tan(a) * std::cos(latitude));
    if (x < 0.0) x += Pi;
    if (std::sin(a) < 0.0) x += Pi;
    Cusps()[i] = NormalizeDegrees(ComputeCuspOnCircle(R + x, std::sin(x) * tanLatitude) +
                                  runState.siderealOffset);
  }
}

void ComputeHousesKoch() {
  const double R = runState.mcRightAscension;
  const double e = runState.obliquity;
  const double tanLatitude = std::tan(currentChart.latitude);
  const double X = std::asin(ClampUnit(std::sin(R) * tanLatitude * std::tan(e)));
  for (int i = 1; i <= 12; i++) {
    const double c = NormalizeDegrees(60.0 + 30.0 * i);
    const double k = c >= 180.0 ? c / 90.0 - 3.0 : c / 90.0 - 1.0;
    const double theta = ToRadians(NormalizeDegrees(ToDegrees(R) + c + ToDegrees(X) * k));
    const double s = c >= 180.0 ? -1.0 : 1.0;
    Cusps()[i] =
        NormalizeDegrees(ComputeCuspOnCircle(theta, s * tanLatitude) + runState.siderealOffset);
  }
}

double IteratePlacidusCusp(bool upper, double offsetDegrees, double divisor) {
  const double R = runState.mcRightAscension;
  const double tanObliquity = std::tan(runState.obliquity);
  const double latitude = currentChart.latitude == 0.0 ? 0.0001 : currentChart.latitude;
  const double tanLatitude = std::tan(latitude);
  double theta = R + ToRadians(offsetDegrees);
  for (int step = 0; step < 10; step++) {
    const double product = std::sin(theta) * tanObliquity * tanLatitude;
    const double y = std::acos(ClampUnit(upper ? product : -product)) / divisor;
    theta = upper ? R + (Pi - y) : R + y;
  }
  double m = std::atan(std::tan(theta) / std::cos(runState.obliquity));
  if (m < 0.0) m += Pi;
  return ToDegrees(std::sin(theta) < 0.0 ? m + Pi : m);
}

void ComputeHousesPlacidus() {
  const double o = runState.siderealOffset;
  double* cusp = Cusps();
  cusp[1] = runState.ascendant - o;
  cusp[4] = runState.midheaven + 180.0 - o;
  cusp[2] = IteratePlacidusCusp(true, 120.0, 1.5);
  cusp[3] = IteratePlacidusCusp(true, 150.0, 3.0);
  cusp[5] = IteratePlacidusCusp(false, 30.0, 3.0) + 180.0;
  cusp[6] = IteratePlacidusCusp(false, 60.0, 1.5) + 180.0;
  for (int i = 1; i <= 6; i++) cusp[i] += o;
  StoreOppositeCusps();
}

double ComputeTopocentricCusp(double offsetDegrees) {
  const double theta = NormalizeRadians(runState.mcRightAscension + ToRadians(offsetDegrees));
  // The cusp lies on the circle of pole height p through the north and south
  // points; in this two-argument form it is defined for every theta, also
  // where the tangent of theta has its poles.
  return ToRadians(ComputeCuspOnCircle(theta, std::tan(currentChart.latitude)));
}

void ComputeHousesTopocentric() {
  const double o = runState.siderealOffset;
  const double latitude = currentChart.latitude;
  const double pole1 = std::atan(std::tan(latitude) / 3.0);
  const double pole2 = std::atan(std::tan(latitude) / 1.5);
  double* cusp = Cusps();
  cusp[4] = NormalizeRadians(ToRadians(runState.midheaven + 180.0 - o));
  currentChart.latitude = pole1;
  cusp[5] = ComputeTopocentricCusp(30.0) + Pi;
  cusp[3] = ComputeTopocentricCusp(150.0);
  currentChart.latitude = pole2;
  cusp[6] = ComputeTopocentricCusp(60.0) + Pi;
  cusp[2] = ComputeTopocentricCusp(120.0);
  currentChart.latitude = latitude;
  cusp[1] = ComputeTopocentricCusp(90.0);
  for (int i = 1; i <= 6; i++) cusp[i] = ToDegrees(cusp[i]) + o;
  StoreOppositeCusps();
}

void ComputeHousesAlcabitius() {
  const double e = runState.obliquity;
  // The declination belongs to the tropical Ascendant, the one on the horizon.
  const double ascendant = ToRadians(runState.ascendant - runState.siderealOffset);
  const double declination = std::asin(ClampUnit(std::sin(e) * std::sin(ascendant)));
  const double D =
      ToDegrees(std::acos(ClampUnit(-std::tan(currentChart.latitude) * std::tan(declination))));
  const double N = 180.0 - D;
  const double r = ToDegrees(runState.mcRightAscension);
  const double rightAscension[13] = {0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     r - N,
                                     r - 2.0 * N / 3.0,
                                     r - N / 3.0,
                                     r,
                                     r + D / 3.0,
                                     r + 2.0 * D / 3.0};
  double* cusp = Cusps();
  for (int i = 7; i <= 12; i++) {
    const double theta = ToRadians(NormalizeDegrees(rightAscension[i]));
    cusp[i] = NormalizeDegrees(ConvertRightAscensionToLongitude(theta) + runState.siderealOffset);
    cusp[i - 6] = NormalizeDegrees(cusp[i] + 180.0);
  }
}
