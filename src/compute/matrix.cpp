#include "compute/matrix.h"

#include <cmath>

#include "compute/dates.h"
#include "compute/kepler.h"
#include "compute/positions.h"
#include "data/orbital_elements.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// Gaussian gravitational constant: radians a day for a = 1 AU.
constexpr double GaussConstant = 0.01720209;
// Light time in days per AU.
constexpr double LightDaysPerAu = 0.0057756;
// One degree a day in radians: the -v0 speed of a body relative to itself.
constexpr double OneDegreePerDay = 0.017453292519943295;
// The eccentricity polynomials leave the ellipses within the years allowed
// (Pluto's passes 1 about the year 27800, Chiron's -1 about 31400); the orbit
// is kept an ellipse, so that the square root of 1 - e^2 stays real.
constexpr double MaxEccentricity = 0.99;
// Newton's method doubles the correct digits with each step: once a step is
// below this the eccentric anomaly is exact to the precision of a double, and
// the rounding of a step (about 1e-11 degrees at e = 0.99) stays well below it.
constexpr double KeplerToleranceDegrees = 1e-9;

double PlainPolynomial(const double (&c)[3]) {
  const double t = runState.julianCenturies;
  return c[0] + c[1] * t + c[2] * t * t;
}

double PolynomialRadians(const double (&c)[3]) {
  return EvaluateCenturyPolynomial(c[0], c[1], c[2]);
}

// Element row of an object: the Sun reads the Earth's orbit (row 0), Mercury to
// Vesta rows 1 to 13 and the hypothetical bodies rows 13 to 21, so Vulcan
// shares Vesta's row.
int ElementRowOfObject(int object) {
  if (object == ObjSun) return 0;
  if (object >= ObjFirstUranian) return object - 21;
  return object - 2;
}

double SinDegrees(double degrees) { return std::sin(degrees / DegreesPerRadian); }

// Value of one correction block starting at index p of the term table.
double EvaluateTermBlock(int p, int termCount) {
  const double t = runState.julianCenturies;
  const auto& table = OuterPlanetTermTable;
  double value = table[p] + table[p + 1] * t + table[p + 2] * t * t;
  for (int i = 0; i < termCount; i++) {
    const int q = p + 3 + 3 * i;
    value += table[q] * std::cos((table[q + 1] * t + table[q + 2]) / DegreesPerRadian);
  }
  return value;
}

bool IsRestricted(int object) { return RestrictTable[object] != 0; }

}  // namespace

double EvaluateCenturyPolynomial(double c0, double c1, double c2) {
  const double t = runState.julianCenturies;
  return (c0 + c1 * t + c2 * t * t) / DegreesPerRadian;
}

void RotateOrbitToEcliptic(double& x, double& y, double& z, double perihelion, double node,
                           double inclination) {
  double theta, r;
  ConvertRectangularToPolar(theta, r, x, y);
  ConvertPolarToRectangular(x, y, theta + perihelion, r);
  const double keptX = x;
  double tiltedY, tiltedZ;
  ConvertRectangularToPolar(theta, r, y, 0.0);
  ConvertPolarToRectangular(tiltedY, tiltedZ, theta + inclination, r);
  z = tiltedZ;
  y = tiltedY;
  x = keptX;
  ConvertRectangularToPolar(theta, r, x, y);
  theta += node;
  if (theta < 0.0) theta += TwoPi;
  ConvertPolarToRectangular(x, y, theta, r);
}

void ApplyOuterPlanetTerms(int object, double& x, double& y, double& z) {
  const int k = object - ObjJupiter;
  const int terms = OuterPlanetTermCountTable[k];
  const int blockSize = 3 + 3 * terms;
  int p = OuterPlanetTermOffsetTable[k];
  const double dy = EvaluateTermBlock(p, terms);
  p += blockSize;
  const double dx = EvaluateTermBlock(p, terms);
  p += blockSize;
  const double dz = object == ObjJupiter ? 0.0 : EvaluateTermBlock(p, terms - 1);
  x += dx;
  y += dy;
  z += dz;
}

void ComputeMatrixPlanets() {
  double vx[ObjTableCount] = {}, vy[ObjTableCount] = {}, vz[ObjTableCount] = {};
  bool computed[ObjTableCount] = {};

  auto computeOrbit = [&](int object) {
    const OrbitalElements& row = OrbitalElementTable[ElementRowOfObject(object)];
    const double m = NormalizeRadians(PolynomialRadians(row.meanAnomaly));
    double e = PlainPolynomial(row.eccentricity);
    if (std::fabs(e) > MaxEccentricity) e = std::copysign(MaxEccentricity, e);
    const double a = row.semiMajorAxis;
    // Kepler's equation solved to full precision. The five steps of
    // E = M + e sin E used before stopped short by up to 0.006 degrees of
    // heliocentric longitude for Pluto and Juno and 0.08 for Chiron; the
    // outer-planet corrections are fitted to these orbits.
    const double ea = SolveKeplerEquation(m * DegreesPerRadian, e, KeplerToleranceDegrees);

    const double perihelion = PolynomialRadians(row.perihelion);
    const double node = PolynomialRadians(row.ascendingNode);
    const double inclination = PolynomialRadians(row.inclination);
    const double n = GaussConstant / (std::pow(a, 1.5) * (1.0 - e * std::cos(ea)));
    const double root = std::sqrt(1.0 - e * e);
    vx[object] = -a * n * std::sin(ea);
    vy[object] = a * n * root * std::cos(ea);
    RotateOrbitToEcliptic(vx[object], vy[object], vz[object], perihelion, node, inclination);

    double x = a * (std::cos(ea) - e), y = a * root * std::sin(ea), z = 0.0;
    RotateOrbitToEcliptic(x, y, z, perihelion, node, inclination);
    if (object >= ObjJupiter && object <= ObjPluto) ApplyOuterPlanetTerms(object, x, y, z);

    currentPositions.speed[object] = (x * vy[object] - y * vx[object]) / (x * x + y * y);
    spaceX[object] = x;
    spaceY[object] = y;
    spaceZ[object] = z;
    ConvertSpaceToPosition(object, 0.0);
    computed[object] = true;
  };

  // The centre is always computed: every other body is measured from it.
  const int center = settings.centerObject;
  computeOrbit(ObjSun);
  for (int object = ObjMercury; object <= ObjVesta; object++) {
    if (!IsRestricted(object) || object == center) computeOrbit(object);
  }
  for (int object = ObjFirstUranian; object <= ObjLastUranian; object++) {
    if ((settings.includeUranians && !IsRestricted(object)) || object == center) {
      computeOrbit(object);
    }
  }

  // Row 0 is the Earth's orbit: the Earth takes it and the Sun sits at the origin.
  MoveHeliocentricEarthToItsSlot();
  vx[ObjEarth] = vx[ObjSun];
  vy[ObjEarth] = vy[ObjSun];
  vz[ObjEarth] = vz[ObjSun];
  vx[ObjSun] = vy[ObjSun] = vz[ObjSun] = 0.0;
  computed[ObjEarth] = true;

  if (center == ObjSun) {
    if (settings.pass.relativeVelocities) {
      for (int object = 0; object <= ObjLastUranian; object++) {
        currentPositions.speed[object] = OneDegreePerDay;
      }
    }
    return;
  }

  double helioSpeed[ObjTableCount];
  for (int object = 0; object <= ObjLastUranian; object++)
    helioSpeed[object] = currentPositions.speed[object];
  MoveSpaceVectorsToCentre(computed, center);

  const bool lightTime = center == ObjEarth && !settings.truePositions;
  for (int object = 0; object <= ObjLastUranian; object++) {
    if (!computed[object] || object == center) continue;
    const double x = spaceX[object], y = spaceY[object], z = spaceZ[object];
    double& speed = currentPositions.speed[object];
    speed = (x * (vy[object] - vy[center]) - y * (vx[object] - vx[center])) / (x * x + y * y);
    const double lt =
        lightTime ? LightDaysPerAu * std::sqrt(x * x + y * y + z * z) * speed * DegreesPerRadian
                  : 0.0;
    ConvertSpaceToPosition(object, lt);
    if (settings.pass.relativeVelocities) speed = speed / helioSpeed[object] / DegreesPerRadian;
  }
}

void ComputeMatrixMoonAndNode(double& moonLongitude, double& moonLatitude,
                              double& nodeLongitude, double& nodeLatitude) {
  const double t = runState.julianCenturies;
  const double t2 = t * t;
  // Mean elements in seconds of arc, and the arguments in degrees.
  const double l = 973563.0 + 1732564379.0 * t - 4.0 * t2;
  const double perigee = 1203586.0 + 14648523.0 * t - 37.0 * t2;
  const double mm = (l - perigee) / 3600.0;
  const double d = (1262655.0 + 1602961611.0 * t - 5.0 * t2) / 3600.0;
  const double ms = (l - 3600.0 * d - (1012395.0 + 6189.0 * t)) / 3600.0;
  double node = 933060.0 - 6962911.0 * t + 7.5 * t2;
  const double f = (l - node) / 3600.0;

  const double sumL =
      22639.6 * SinDegrees(mm) - 4586.4 * SinDegrees(mm - 2 * d) + 2369.9 * SinDegrees(2 * d) +
      769.0 * SinDegrees(2 * mm) - 669.0 * SinDegrees(ms) - 411.6 * SinDegrees(2 * f) -
      212.0 * SinDegrees(2 * mm - 2 * d) - 206.0 * SinDegrees(mm + ms - 2 * d) +
      192.0 * SinDegrees(mm + 2 * d) - 165.0 * SinDegrees(ms - 2 * d) +
      148.0 * SinDegrees(mm - ms) - 125.0 * SinDegrees(d) - 110.0 * SinDegrees(mm + ms) -
      55.0 * SinDegrees(2 * f - 2 * d) - 45.0 * SinDegrees(mm + 2 * f) +
      40.0 * SinDegrees(mm - 2 * f);
  moonLongitude = NormalizeDegrees((l + sumL) / 3600.0 + runState.siderealOffset);

  const double beta =
      18461.5 * SinDegrees(f) + 1010.0 * SinDegrees(mm + f) - 999.0 * SinDegrees(f - mm) -
      624.0 * SinDegrees(f - 2 * d) + 199.0 * SinDegrees(f + 2 * d - mm) -
      167.0 * SinDegrees(mm + f - 2 * d) + 117.0 * SinDegrees(f + 2 * d) +
      62.0 * SinDegrees(2 * mm + f) - 33.0 * SinDegrees(f - 2 * d - mm) -
      32.0 * SinDegrees(f - 2 * mm) - 30.0 * SinDegrees(ms + f - 2 * d);
  moonLatitude = std::fmod(beta / 3600.0, 360.0);

  if (settings.trueNode) {
    node += 5392.0 * SinDegrees(2 * f - 2 * d) - 541.0 * SinDegrees(ms) -
            442.0 * SinDegrees(2 * d) + 423.0 * SinDegrees(2 * f) -
            291.0 * SinDegrees(2 * mm - 2 * f);
  }
  nodeLongitude = NormalizeDegrees(node / 3600.0 + runState.siderealOffset);
  nodeLatitude = 0.0;
}
