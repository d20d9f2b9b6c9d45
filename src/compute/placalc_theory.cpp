/*
 * Evaluates the analytic series of the older ephemeris for the inner planets, the Earth and the
 * Moon. UpdatePlacalcMeanElements must run first for a date: it fills the shared mean elements,
 * arguments and nutation, and the position functions read that state instead of taking a date. A
 * planet goes through Kepler's equation, the turn from its orbit into the ecliptic and a table of
 * periodic corrections. The Moon sums its table over four angles that are first corrected for slow
 * variations. ConvertPlacalcHelioToGeo changes the origin afterwards, at the caller's request.
 */
#include "compute/placalc_theory.h"

#include <cmath>
#include <limits>

#include "compute/kepler.h"
#include "shell/constants.h"

namespace {

// x reduced into [0, 360) as repeated steps of 360 would reduce it; a single
// remainder instead of a loop, so that huge or infinite values cannot hang.
double ReduceDegrees(double x) {
  // A value in range comes back unchanged. Otherwise -30 leaves the remainder -30 and becomes 330,
  // while an infinite value becomes NaN.
  if (x >= 0.0 && x < 360.0) return x;
  double r = std::fmod(x, 360.0);
  if (r < 0.0) r += 360.0;
  return r + 0.0;  // no negative zero
}


constexpr double KeplerTolerance = 3e-7;  // degrees

double SinDegrees(double x) { return std::sin(x * RadiansPerDegree); }
double CosDegrees(double x) { return std::cos(x * RadiansPerDegree); }
// The sine of an angle given in turns.
double SinTurns(double x) { return std::sin(TwoPi * x); }

// The constant term is in degrees and the higher ones in seconds of arc. The Earth's perihelion at
// T = 1 is 101.220833 + (6189.03 + 1.63 + 0.012) / 3600, about 102.9405.
double EvaluateArcsecondPolynomial(const double* c, int terms, double T) {
  double sum = 0.0, power = 1.0;
  for (int k = 1; k < terms; k++) {
    power *= T;
    sum += c[k] * power / 3600.0;
  }
  return c[0] + sum;
}

// The default stands for Mars alone, because ComputePlacalcInnerPlanet refuses the remaining body
// numbers before calling this.
const PlacalcPlanetTerm* TermsOfBody(int body) {
  switch (body) {
    case PlacalcEarth:
      return PlacalcEarthTermTable.data();
    case PlacalcMercury:
      return PlacalcMercuryTermTable.data();
    case PlacalcVenus:
      return PlacalcVenusTermTable.data();
    default:
      return PlacalcMarsTermTable.data();
  }
}

// Corrections of the mean anomaly, seconds of arc.
double AnomalyCorrection(int body, double T) {
  if (body == PlacalcEarth)
    return 0.266 * SinDegrees(31.8 + 119.0 * T) + 6.4 * SinDegrees(231.19 + 20.2 * T) +
           (1.882 - 0.016 * T) * SinDegrees(57.24 + 150.27 * T);
  if (body == PlacalcMars)
    return 0.606 * SinDegrees(212.87 + 119.051 * T) + 52.49 * SinDegrees(47.48 + 19.771 * T) +
           0.319 * SinDegrees(116.88 + 773.444 * T) + 0.13 * SinDegrees(74.0 + 163.0 * T) +
           0.28 * SinDegrees(300.0 + 40.8 * T) - (37.05 + 13.5 * T);
  // Mercury and Venus keep their mean anomaly as it is.
  return 0.0;
}

// The starting sums of the Earth: its motion about the centre of mass of the
// Earth and Moon, and a long-period term.
void EarthStartingSums(const PlacalcElements& earth, double& longitudeSum, double& radiusSum) {
  const PlacalcElements& moon = placalcMeanElements[PlacalcOrbitMoon];
  const double T = earth.T;
  // The Earth's longitude is heliocentric; the 180 degrees turn it into the Sun's, so D is the
  // Moon's distance from the Sun in longitude.
  const double D = WrapPlacalcDegrees(moon.longitude - earth.longitude + 180.0);
  const double l = moon.anomaly;
  const double ls = earth.anomaly;
  const double G = 2.0 * (earth.longitude - 180.0 - moon.node);
  // The longitude sum is in seconds of arc and the radius sum in units of 1e-9 of a decimal
  // logarithm, the same units as the table terms that SumPlacalcPerturbations adds to them.
  longitudeSum = 6.454 * SinDegrees(D) + 0.013 * SinDegrees(3.0 * D) + 0.177 * SinDegrees(D + l) -
                 0.424 * SinDegrees(D - l) + 0.039 * SinDegrees(3.0 * D - l) -
                 0.064 * SinDegrees(D + ls) + 0.172 * SinDegrees(D - ls) -
                 0.013 * SinDegrees(D - l - ls) - 0.013 * SinDegrees(G) +
                 0.202 * SinDegrees(315.6 + 893.3 * T);
  radiusSum = 13360.0 * CosDegrees(D) + 30.0 * CosDegrees(3.0 * D) + 370.0 * CosDegrees(D + l) -
              1330.0 * CosDegrees(D - l) + 80.0 * CosDegrees(3.0 * D - l) -
              140.0 * CosDegrees(D + ls) + 360.0 * CosDegrees(D - ls) -
              30.0 * CosDegrees(D - l - ls) + 30.0 * CosDegrees(G);
}

}  // namespace

double WrapPlacalcDegrees(double x) { return ReduceDegrees(x); }

// Takes off whole turns in one step: -30 / 360 rounds down to -1, which gives 330.
double WrapPlacalcDegreesFloor(double x) {
  if (x >= 0.0 && x < 360.0) return x;
  return x - 360.0 * std::floor(x / 360.0);
}

double WrapPlacalcDegreesBySign(double x) { return ReduceDegrees(x); }

// For two angles in [0, 360) the result lies in [-180, 180): 10 and 350 give 20, and a difference
// of exactly 180 becomes -180.
double DiffPlacalcDegrees(double a, double b) {
  double d = a - b;
  if (d >= 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

// Keeps divisors usable: a value closer to zero than 1e-16 becomes 1e-16 with its sign kept, and
// zero itself counts as positive.
double KeepAwayFromZero(double x) {
  if (std::fabs(x) >= 1e-16) return x;
  return x < 0.0 ? -1e-16 : 1e-16;
}


// Each row holds the semi-major axis in AU, the period in days and the epoch as a value of t,
// followed by the polynomials of longitude, perihelion, eccentricity, node and inclination. The
// epoch -18262 is Julian day 2415020. Rows are indexed by body number as well as by orbit
// constant, so their order is fixed.
const PlacalcOrbit PlacalcOrbitTable[PlacalcOrbitCount] = {
    // Earth
    {1.00000023,
     365.25636042,
     -18262.0,
     {99.696678, 0.9856473354, 1.089, 0.0},
     {101.220833, 6189.03, 1.63, 0.012},
     {0.01675104, -4.18e-05, -1.26e-07},
     {0.0, 0.0, 0.0, 0.0},
     {0.0, 0.0, 0.0}},
    // Moon
    {0.0025955307,
     27.321661,
     -18262.0,
     {270.4337361, 13.1763965445281, -5.86, 0.0068},
     {334.329556, 14648522.52, -37.17, -0.045},
     {0.054900489, 0.0, 0.0},
     {259.183275, -6962911.23, 7.48, 0.008},
     {5.145388889, 0.0, 0.0}},
    // Mercury
    {0.3870986,
     87.969252,
     -18262.0,
     {178.179078, 4.0923770233, 1.084, 0.0},
     {75.89969722, 5599.76, 1.061, 0.0},
     {0.20561421, 2.046e-05, -3e-08},
     {47.145944444, 4266.75, 0.626, 0.0},
     {7.0028805555, 6.699, -0.066}},
    // Venus
    {0.72333162,
     224.700726,
     -18262.0,
     {342.767053, 1.6021687039, 1.1148, 0.0},
     {130.16383333, 5068.93, -3.515, 0.0},
     {0.00682069, -4.774e-05, 9.1e-08},
     {75.7796472223, 3239.46, 1.476, 0.0},
     {3.3936305555, 3.621, 0.0035}},
    // Mars
    {1.523691462,
     686.9296097,
     -18262.0,
     {293.74762778, 0.524071163814, 1.1184, 0.0},
     {334.21820278, 6626.73, 0.4675, -0.0043},
     {0.0933129, 9.2064e-05, -7.7e-08},
     {48.786441667, 2775.57, -0.005, -0.0192},
     {1.85033333, -2.43, 0.0454}},
};

// Each pair is an angle in degrees at t = -36524 and its motion in a year of 365.25 days. Table
// terms name a row by its index, so reordering the rows would give them the wrong angle.
const PlacalcArgument PlacalcArgumentTable[PlacalcArgumentCount] = {
    {114.5, 585.17493},    {109.856, 191.39977},  {148.031, 30.34583},  {284.716, 12.21794},
    {114.508, 585.17656},  {-0.56, 359.99213},    {148.03, 30.34743},   {284.72, 12.2196},
    {248.07, 1494.726615}, {359.44, 359.993595},  {109.86, 191.402867}, {148.02, 30.34893},
    {114.503, 585.173715}, {359.444, 359.989285}, {148.021, 30.34462},  {284.716, 12.21669},
};

PlacalcElements placalcMeanElements[PlacalcOrbitCount];
// The date to which the elements, the nutation and the arguments all belong. NaN equals no date
// and forces the next update to compute.
double placalcElementDate = std::numeric_limits<double>::quiet_NaN();
PlacalcObliquity placalcObliquity;
double placalcArguments[PlacalcArgumentCount];

void UpdatePlacalcMeanElements(double t) {
  if (t == placalcElementDate) return;
  for (int k = 0; k < PlacalcOrbitCount; k++) {
    const PlacalcOrbit& orbit = PlacalcOrbitTable[k];
    PlacalcElements& el = placalcMeanElements[k];
    const double days = t - orbit.epoch;
    // Centuries of 36525 days since the epoch: t = 0 is 18262 days after it, so T is about
    // 0.499986.
    const double T = days / 36525.0;
    el.T = T;
    // The linear rate of the longitude is in degrees a day and multiplies days, while perihelion,
    // node and inclination have rates in seconds of arc a century.
    el.longitude = WrapPlacalcDegreesFloor(orbit.longitude[0] + orbit.longitude[1] * days +
                                           orbit.longitude[2] * T * T / 3600.0 +
                                           orbit.longitude[3] * T * T * T / 3600.0);
    el.perihelion = WrapPlacalcDegreesFloor(EvaluateArcsecondPolynomial(orbit.perihelion, 4, T));
    el.eccentricity =
        orbit.eccentricity[0] + orbit.eccentricity[1] * T + orbit.eccentricity[2] * T * T;
    el.node = WrapPlacalcDegreesFloor(EvaluateArcsecondPolynomial(orbit.node, 4, T));
    el.inclination = EvaluateArcsecondPolynomial(orbit.inclination, 3, T);
    el.anomaly = WrapPlacalcDegrees(el.longitude - el.perihelion);
    // Nutation needs both the Earth and the Moon. The Earth's row is filled in an earlier turn of
    // this loop; with the rows exchanged, its values would still be those of the previous date.
    if (k == PlacalcOrbitMoon) {
      const PlacalcElements& earth = placalcMeanElements[PlacalcOrbitEarth];
      const double node = el.node, moonL = el.longitude, moonM = el.anomaly;
      const double L = earth.longitude, M = earth.anomaly;
      // The sum is in seconds of arc, led by the node term: a node at 90 degrees with T = 0
      // contributes -17.2327, about -0.0048 degrees.
      placalcObliquity.nutationLongitude =
          ((-17.2327 - 0.01737 * T) * SinDegrees(node) + 0.2088 * SinDegrees(2.0 * node) +
           0.0675 * SinDegrees(moonM) - 0.0149 * SinDegrees(moonM - 2.0 * moonL + 2.0 * L) -
           0.0342 * SinDegrees(2.0 * moonL - node) + 0.0114 * SinDegrees(2.0 * moonL - moonM) -
           0.2037 * SinDegrees(2.0 * moonL) - 0.0261 * SinDegrees(2.0 * moonL + moonM) +
           0.0124 * SinDegrees(2.0 * L - node) + 0.0214 * SinDegrees(2.0 * L - M) -
           1.2729 * SinDegrees(2.0 * L) - 0.0497 * SinDegrees(2.0 * L + M) +
           0.1261 * SinDegrees(M)) /
          3600.0;
    }
  }
  const double years = (t + 36524.0) / 365.25;
  for (int k = 0; k < PlacalcArgumentCount; k++)
    placalcArguments[k] = WrapPlacalcDegreesFloor(PlacalcArgumentTable[k].base +
                                                  years * PlacalcArgumentTable[k].rate);
  placalcElementDate = t;
}

// Adds the periodic terms to the starting sums and applies both totals. No length is passed, so
// the table must end with a row whose k1 is PlacalcTermEnd. placalcArguments must already belong
// to the date.
void SumPlacalcPerturbations(const PlacalcPlanetTerm* table, double& longitude, double& distance,
                             double longitudeSum, double radiusSum, double anomaly) {
  for (const PlacalcPlanetTerm* term = table; term->k1 != PlacalcTermEnd; term++) {
    const double theta = term->k1 * placalcArguments[term->argument] + term->k2 * anomaly;
    longitudeSum += term->amplitude * CosDegrees(term->phase - theta);
    radiusSum += static_cast<double>(term->radiusAmplitude) * CosDegrees(term->radiusPhase - theta);
  }
  // The radius sum corrects the logarithm of the distance, so it acts as a factor: a sum of 13360
  // gives 10 to the power 0.00001336, about 1.0000308.
  distance *= std::pow(10.0, 1e-9 * radiusSum);
  longitude += longitudeSum / 3600.0;
}

// Places a body on its mean ellipse, turns the place into the ecliptic, derives the daily changes
// and adds the periodic terms last. body is the row in both the orbit table and the mean elements,
// which must already hold for the date. The corrected mean anomaly is handed back in degrees.
int ComputePlacalcPlanetWithTerms(int body, const PlacalcPlanetTerm* terms, double& longitude,
                                  double& distance, double& z, double& speed,
                                  double& distanceChange, double& zChange, double& anomaly) {
  const PlacalcOrbit& orbit = PlacalcOrbitTable[body];
  const PlacalcElements& el = placalcMeanElements[body];
  const double e = el.eccentricity;
  const double T = el.T;
  anomaly = el.anomaly + AnomalyCorrection(body, T) / 3600.0;

  // The anomaly goes in as degrees, while E is used in radians from here on.
  const double E = SolveKeplerEquation(anomaly, e, KeplerTolerance);
  const double r = orbit.semiMajorAxis * (1.0 - e * std::cos(E));
  const double k = std::sqrt((1.0 + e) / (1.0 - e));
  // The tangent of E / 2 is unbounded at E = pi, where the true and the eccentric anomaly agree
  // anyway.
  const bool atAphelion = std::fabs(E - Pi) < 1e-10;
  const double nu = atAphelion ? E : 2.0 * std::atan(k * std::tan(E / 2.0));

  // Angle along the orbit from the node. For the second half of the orbit atan gives a negative
  // nu, which the wrap brings into range.
  const double u = WrapPlacalcDegrees(nu * DegreesPerRadian + el.perihelion - el.node);
  const double sinI = SinDegrees(el.inclination), cosI = CosDegrees(el.inclination);
  double lon = u;
  // An orbit in the ecliptic needs no projection, and at 90 and 270 degrees from the node it
  // changes nothing while the tangent is unbounded. Otherwise atan loses the half circle: for an
  // inclination of 7.0029, u = 135 gives -44.79, and adding 180 restores it to 135.21.
  if (sinI != 0.0 && std::fabs(u - 90.0) >= 1e-10 && std::fabs(u - 270.0) >= 1e-10) {
    lon = std::atan(std::tan(u * RadiansPerDegree) * cosI) * DegreesPerRadian;
    if (u > 90.0 && u < 270.0) lon += 180.0;
  }
  lon = WrapPlacalcDegrees(lon + el.node);
  const double sinU = SinDegrees(u), cosU = CosDegrees(u);
  z = r * sinU * sinI;

  // Daily motions: n of the eccentric anomaly, w of the true anomaly.
  const double n = 360.0 / orbit.period / (1.0 - e * std::cos(E));
  // At aphelion the general quotient becomes 0 / 0; its limit there is 1 / k.
  const double w = atAphelion ? n / k : n * k * (1.0 + std::cos(nu)) / (1.0 + std::cos(E));
  distanceChange = orbit.semiMajorAxis * n * RadiansPerDegree * std::sin(E) * e;
  // The product rule applied to z = r sin u sin i: the first part comes from the changing radius,
  // the second from the motion along the orbit.
  zChange = distanceChange * sinU * sinI + r * w * RadiansPerDegree * cosU * sinI;
  const double cosLatitude = std::cos(std::asin(sinU * sinI));
  const double tilt = cosU * sinI / cosLatitude;
  // Equal to w cos i divided by the squared cosine of the latitude. At a node the motion in
  // longitude is therefore w cos i, and 90 degrees from the node it is w / cos i.
  speed = w / cosI * (1.0 - tilt * tilt);

  double longitudeSum = 0.0, radiusSum = 0.0;
  if (body == PlacalcEarth) {
    EarthStartingSums(el, longitudeSum, radiusSum);
  } else if (body == PlacalcVenus) {
    longitudeSum = (2.761 - 0.22 * T) * SinDegrees(237.24 + 150.27 * T) +
                   0.269 * SinDegrees(212.2 + 119.05 * T) - 0.208 * SinDegrees(175.8 + 1223.5 * T);
  }
  longitude = lon;
  distance = r;
  // Only longitude and distance receive the periodic terms; z and the daily changes computed above
  // stay those of the ellipse.
  SumPlacalcPerturbations(terms, longitude, distance, longitudeSum, radiusSum, anomaly);
  return 0;
}

// Returns -1 with the outputs untouched for the Moon, which has its own series, and for bodies
// after Mars, which have no row in the orbit table.
int ComputePlacalcInnerPlanet(int body, double& longitude, double& distance, double& z,
                              double& speed, double& distanceChange, double /*t*/,
                              double& zChange) {
  // The mean elements already belong to t.
  if (body < 0 || body == PlacalcMoon || body > PlacalcMars) return -1;
  double anomaly;
  return ComputePlacalcPlanetWithTerms(body, TermsOfBody(body), longitude, distance, z, speed,
                                       distanceChange, zChange, anomaly);
}

// Subtracts vector 1, taken to lie in the ecliptic, from vector 2. The inputs are passed by value,
// so a caller may give the same variables as outputs. With vector 1 at longitude 90, distance 1
// and vector 2 at longitude 0, distance 2, z = 0, x = 2 and y = -1 give distance 2.236 and
// longitude 333.43.
void ConvertPlacalcHelioToGeo(double& longitude, double& distance, double longitude1,
                              double distance1, double longitude2, double distance2, double z2) {
  // distance2 is the full distance, so z2 is taken out to get the length within the ecliptic.
  const double rho = std::sqrt(distance2 * distance2 - z2 * z2);
  const double x = rho * CosDegrees(longitude2) - distance1 * CosDegrees(longitude1);
  const double y = rho * SinDegrees(longitude2) - distance1 * SinDegrees(longitude1);
  distance = std::sqrt(x * x + y * y + z2 * z2);
  longitude = WrapPlacalcDegrees(std::atan2(y, KeepAwayFromZero(x)) * DegreesPerRadian);
}

double ComputePlacalcMoonTermAngle(const PlacalcMoonArguments& arguments,
                                   const PlacalcMoonTerm& term) {
  return term.l * arguments.l + term.lSun * arguments.lSun + term.f * arguments.f +
         term.d * arguments.d;
}

// Terms that contain the Sun's anomaly shrink with the Earth's eccentricity: a multiple of 2 or -2
// takes the factor twice, another nonzero multiple once. Terms that contain f take fFactorSquared
// once, whatever the multiple.
double ComputePlacalcMoonTermSine(const PlacalcMoonArguments& arguments,
                                  const PlacalcMoonTerm& term) {
  double s = std::sin(ComputePlacalcMoonTermAngle(arguments, term));
  if (term.lSun != 0) {
    s *= arguments.eccentricityFactor;
    if (term.lSun == 2 || term.lSun == -2) s *= arguments.eccentricityFactor;
  }
  if (term.f != 0) s *= arguments.fFactorSquared;
  return s;
}

// Corrects the mean angles for slow variations, sums the term table and derives longitude,
// distance and z. The mean elements of both the Moon and the Earth must hold for the date. The
// angles and factors used are returned in arguments, so that a caller can evaluate single terms
// with the same values.
void ComputePlacalcMoonWithTerms(const PlacalcMoonTerm* terms, int count, double& longitude,
                                 double& distance, double& z, PlacalcMoonArguments& arguments) {
  const PlacalcElements& moon = placalcMeanElements[PlacalcOrbitMoon];
  const PlacalcElements& earth = placalcMeanElements[PlacalcOrbitEarth];
  // a is days since the epoch; b and c scale it so that the coefficients below are in units of
  // 1e-12 turn a day and 1e-16 turn a day squared. The 10104982 of s1 is thus about 0.0000101 turn
  // a day, one cycle in about 98,961 days.
  const double a = 36525.0 * moon.T;
  const double b = 1e-12 * a;
  const double c = 1e-16 * a * a;

  // Long-period terms.
  const double s1 = SinTurns(0.53733431 - 10104982.0 * b + 191.0 * c);
  const double angle2 = TwoPi * (0.71995354 - 147094228.0 * b + 43.0 * c);
  const double s2 = std::sin(angle2), c2 = std::cos(angle2);
  const double s3 = SinTurns(0.14222222 + 1536238.0 * b);
  const double angle4 = TwoPi * (0.48398132 - 147269147.0 * b + 43.0 * c);
  const double s4 = std::sin(angle4), c4 = std::cos(angle4);
  const double s5 = SinTurns(0.52453688 - 147162675.0 * b + 43.0 * c);
  const double s6 = SinTurns(0.84536324 - 11459387.0 * b);
  const double s7 = SinTurns(0.23363774 + 1232723.0 * b + 191.0 * c);
  const double s8 = SinTurns(0.5875 + 9050118.0 * b);
  const double s9 = SinTurns(0.61043085 - 67718733.0 * b);

  // A factor close to 1 for the size of the latitude terms; its square goes with the table terms
  // that contain f.
  const double f = 1.000002708 + (-4.318 * c2 - 0.698 * c4) / 3600.0 / 360.0 * 139.978;
  const double f2 = f * f;

  // Both shifts are in seconds of arc, for the Sun's anomaly and for the Moon's mean longitude,
  // and are combined into the four angles below.
  const double sunAnomalyShift = -6.4 * s3 - 0.27 * s8 - 1.89 * s6 + 0.2 * s9;
  const double longitudeShift =
      0.84 * s3 + 0.31 * s7 + 14.27 * s1 + 7.261 * s2 + 0.282 * s4 + 0.237 * s6;

  const double lSun = earth.anomaly + sunAnomalyShift / 3600.0;
  // The anomaly is the longitude less the perigee, so it takes the longitude shift less the
  // perigee's own; F does the same with the node.
  const double l =
      moon.anomaly + (longitudeShift - (-2.1 * s3 - 2.076 * s2 - 0.84 * s4 - 0.593 * s6)) / 3600.0;
  const double F = moon.longitude - moon.node +
                   (longitudeShift - (0.63 * s3 + 95.96 * s2 + 15.58 * s4 + 1.86 * s5)) / 3600.0;
  // Adding 180 turns the Earth's longitude into the Sun's, and the Sun's shift is subtracted along
  // with it. None of the four angles is wrapped, since they only enter sines and cosines.
  const double D =
      180.0 + moon.longitude - earth.longitude + (longitudeShift - sunAnomalyShift) / 3600.0;

  arguments.l = l * RadiansPerDegree;
  arguments.lSun = lSun * RadiansPerDegree;
  arguments.f = F * RadiansPerDegree;
  arguments.d = D * RadiansPerDegree;
  arguments.eccentricityFactor = 1.0 - 6.832e-8 * a;
  arguments.fFactorSquared = f2;

  double longitudeSum = 0.0, fSum = 0.0, parallaxSum = 0.0;
  for (int k = 0; k < count; k++) {
    const PlacalcMoonTerm& term = terms[k];
    // The sine carries the eccentricity and latitude factors and serves longitude and latitude
    // argument; the parallax takes the plain cosine of the same angle.
    const double s = ComputePlacalcMoonTermSine(arguments, term);
    longitudeSum += term.longitude * s;
    fSum += term.latitudeArgument * s;
    parallaxSum += term.parallax * std::cos(ComputePlacalcMoonTermAngle(arguments, term));
  }

  // The bracket is in seconds of arc: the slow shift, the table sum and eight further terms whose
  // angles are turns counted from days since the epoch.
  longitude = WrapPlacalcDegrees(
      moon.longitude +
      (longitudeShift + longitudeSum + 0.307 * SinTurns(0.14905 - 0.0034251187 * a) +
       0.822 * SinTurns(0.3248 - 0.0017125594 * a) + 0.348 * SinTurns(0.68266 - 0.0006873156 * a) +
       0.662 * SinTurns(0.65162 + 0.0365724168 * a) + 0.643 * SinTurns(0.88098 - 0.0025069941 * a) +
       1.137 * SinTurns(0.85823 + 0.036448727 * a) + 0.436 * SinTurns(0.71892 + 0.036217918 * a) +
       0.327 * SinTurns(0.97639 + 1.73491e-4 * a)) /
          3600.0);
  // The ratio of the Sun's parallax at 1 AU to the Moon's, both in seconds of arc, gives the
  // distance in AU: with a sum of zero, 8.794 / 3422.451 is about 0.0025695.
  distance = 8.794 / (3422.451 + parallaxSum);

  // Latitude: the main term in the corrected argument of latitude, with a
  // varying amplitude, and the terms of the uncorrected one.
  const double lr = arguments.l, lsr = arguments.lSun, dr = arguments.d, fr = arguments.f;
  // Amplitude of the main latitude term in seconds of arc, about 5.14 degrees before its small
  // variations.
  const double K = 18519.7 - 0.725 * std::cos(dr) + 0.601 * std::cos(2.0 * dr) +
                   0.394 * std::cos(3.0 * dr) - 0.445 * std::cos(lr + 4.0 * dr) +
                   0.455 * std::cos(lr + dr) + 5.679 * std::cos(2.0 * lr - 2.0 * dr) -
                   1.3 * std::cos(3.0 * lr) - 1.302 * std::cos(lsr) -
                   0.416 * std::cos(lsr - 4.0 * dr) - 0.74 * std::cos(2.0 * lsr - 2.0 * dr) +
                   0.787 * std::cos(lr + lsr + 2.0 * dr) + 0.461 * std::cos(lr + lsr) +
                   2.056 * std::cos(lr + lsr - 2.0 * dr) - 0.471 * std::cos(lr + lsr - 4.0 * dr) -
                   0.443 * std::cos(-lr + lsr + 2.0 * dr) + 0.679 * std::cos(-lr + lsr) -
                   1.54 * std::cos(-lr + lsr - 2.0 * dr);
  // The table's sum corrects the argument of latitude in seconds of arc, while fr keeps the angle
  // without that sum.
  const double fc = (F + fSum / 3600.0) * RadiansPerDegree;
  // The last group was built for the mean amplitude, so it is scaled by K / 18519.7, a ratio close
  // to 1.
  const double latitude =
      K * f * std::sin(fc) - 3.36992e-4 * K * f * f2 * std::sin(3.0 * fc) +
      K / 18519.7 *
          (-526.069 * std::sin(fr - 2.0 * dr) - 3.352 * std::sin(fr - 4.0 * dr) +
           44.297 * std::sin(lr + fr - 2.0 * dr) - 6.0 * std::sin(lr + fr - 4.0 * dr) +
           20.599 * std::sin(fr - lr) - 30.598 * std::sin(fr - lr - 2.0 * dr) -
           24.649 * std::sin(fr - 2.0 * lr) - 2.0 * std::sin(fr - 2.0 * lr - 2.0 * dr) -
           22.571 * std::sin(lsr + fr - 2.0 * dr) + 10.985 * std::sin(fr - 2.0 * dr - lsr));
  // Derivative of the two fc terms by fc, in degrees of latitude per degree of argument, about
  // 0.09 at the node. The terms in fr are not part of it.
  arguments.latitudeSlope =
      (K * f * std::cos(fc) - 3.0 * 3.36992e-4 * K * f * f2 * std::cos(3.0 * fc)) *
      RadiansPerDegree / 3600.0;
  // Latitude is in seconds of arc up to here; callers regain it from asin(z / distance).
  z = distance * std::sin(latitude / 3600.0 * RadiansPerDegree);
}

// Computes the Moon for whatever date the mean elements hold at the moment, so
// UpdatePlacalcMeanElements must have run for the wanted date.
void ComputePlacalcMoon(double& longitude, double& distance, double& z) {
  PlacalcMoonArguments arguments;
  ComputePlacalcMoonWithTerms(PlacalcMoonTermTable.data(), PlacalcMoonTermRows, longitude, distance,
                              z, arguments);
}
