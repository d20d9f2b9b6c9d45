// fit_matrix_terms: makes the periodic correction table of Jupiter to Pluto in
// the Matrix formulas (OuterPlanetTermTable) and writes it as a C++ source.
//
//   fit_matrix_terms OUTPUT.cpp      (normally src/compute/matrix_terms.cpp)
//
// How the table is made:
//  1. Truth. The Swiss Ephemeris, its data files where they cover the date
//     (1800 to 2400) and its built-in theory before: the apparent geocentric
//     longitude and latitude without nutation and without light deflection
//     (SEFLG_NONUT | SEFLG_NOGDEFL), what the program's Matrix charts are
//     checked against, and the geometric heliocentric position of heliocentric
//     charts (SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NONUT), at the universal
//     time the program uses. SE_EPHE_PATH is cleared first, since the library
//     prefers it to the path it is given.
//  2. Samples. For T (Julian centuries from 1900, as the program counts them,
//     so that the universal-time Julian day is 2415020 + 36525 T) from FirstT
//     to LastT, the years 1600 to 2400, one sample every SampleDays days. The
//     program supplies the Kepler orbit of the element rows and its own Earth:
//     ComputeMatrixPlanets about the Sun, with each planet's row lent to a
//     hypothetical body, which has no corrections (so that the result does not
//     depend on the table being replaced, not even in its rounding). The
//     program subtracts a light time of 0.0057756 days per AU times the speed
//     from the geometric longitude; that shift (from the library's distance
//     and speed) is added to the true longitude, which gives the direction the
//     corrected orbit, seen from the program's Earth, must point to. The
//     corrections must move the Kepler orbit onto that line of sight and onto
//     the one from the Sun to the library's heliocentric position; only the
//     errors across them count, each as its longitude part over cos(latitude)
//     and its latitude part, divided by the distance and by the bound that
//     holds at the date: CoreBound in 1800 to 2200, OuterBound outside. Each
//     sample thus gives four equations, linear in the polynomials and
//     amplitudes of the blocks; the root of the sum of the squares of what a
//     fit leaves of them is its share of the bound. (The distance from the
//     Earth, which only the speed shown depends on, is left free: held too,
//     it would cost Pluto its bound.)
//  3. Kept as given: the Jupiter y polynomial (-0.001, -0.0005, 0.0045) with
//     its three terms and the Pluto y polynomial (-0.0426, 0.073, -0.029) with
//     its two terms. Every other block fits its own polynomial.
//  4. Starting rates. The free terms of every block start as a cluster at the
//     planet's mean motion n (the rates of its mean anomaly, perihelion and
//     node in its element row) and n -+ ClusterSpacing degrees a century:
//     together they follow the slowly changing amplitude of the orbit's error.
//     In the two blocks whose polynomial is kept a slow term (SlowRate degrees
//     a century) comes first, to stand in for the polynomial the data ask for.
//     The remaining terms are added one block after the other: a periodogram
//     of what is left (the cosine and sine pair of one coordinate fitted on a
//     grid of rates from MinRate to MaxRate degrees a century in steps of
//     GridStep; from MinRateGivenPolynomial in the blocks whose polynomial is
//     kept, where slow terms have to stand in for the polynomial the data ask
//     for) picks the rate that removes most. After each term all free values
//     of the planet, rates too, are refitted together by nonlinear least
//     squares (Levenberg-Marquardt).
//  5. Largest error. With the rates held, the polynomials and amplitudes are
//     refitted by Lawson's iteratively reweighted least squares (LawsonRounds
//     rounds, each sample's weight multiplied by the share it leaves), keeping
//     the fit of the smallest largest share: the program is judged by its worst
//     position, not its average one. Then, RateCycles times, the rates are
//     refitted with the weights of that best fit and Lawson's rounds run
//     again; a cycle is kept when it lowers the largest share. Every least-
//     squares sum adds AmplitudeRidge times the number of samples times the
//     squared amplitudes: near-equal rates with huge opposite amplitudes would
//     fit as well, but not survive the rounding of the written values.
//  6. Output. The pair (a, b) of a cos(rate T) + b sin(rate T) becomes
//     A cos(rate T + phase) with A = |(a, b)| and phase = atan2(-b, a); the
//     values are written with PrintDigits significant digits. The report on
//     standard output gives, from the written values, the largest share of
//     every planet and its largest longitude and latitude errors against the
//     library, seen from the Earth and from the Sun, every 2 days, in 1600 to
//     1800, 1800 to 2200 and 2200 to 2400.
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "least_squares.h"
#include "compute/matrix.h"
#include "compute/positions.h"
#include "data/orbital_elements.h"
#include "shell/constants.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

constexpr double FirstT = -3.0;
constexpr double LastT = 5.0;
constexpr double CoreFirstT = -1.0;
constexpr double CoreLastT = 3.0;
constexpr double CoreBound = 0.1;   // degrees
constexpr double OuterBound = 0.3;  // degrees
constexpr double SampleDays = 20.0;
constexpr double ReportDays = 2.0;
constexpr double ClusterSpacing = 20.0;
constexpr double MinRate = 20.0;
constexpr double MinRateGivenPolynomial = 1.0;
constexpr double SlowRate = 5.0;
constexpr double MaxRate = 12000.0;
constexpr double GridStep = 1.0;
constexpr int LawsonRounds = 100;
constexpr int RateCycles = 3;
constexpr double AmplitudeRidge = 1e-5;
constexpr int PrintDigits = 8;
constexpr double LightDaysPerAu = 0.0057756;

const char* const PlanetNames[OuterPlanetCount] = {"Jupiter", "Saturn", "Uranus", "Neptune",
                                                   "Pluto"};
const int SwissBodies[OuterPlanetCount] = {SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE,
                                           SE_PLUTO};
const char BlockNames[3] = {'y', 'x', 'z'};
// The coordinate (0 x, 1 y, 2 z) of each block, in the order of the table.
constexpr int BlockCoordinate[3] = {1, 0, 2};

constexpr int SpanCount = 3;
const char* const SpanNames[SpanCount] = {"1600-1800", "1800-2200", "2200-2400"};

void Print(const std::string& text) { std::fputs(text.c_str(), stdout); }

bool InCoreSpan(double t) { return t >= CoreFirstT && t <= CoreLastT; }
int SpanOf(double t) { return t < CoreFirstT ? 0 : InCoreSpan(t) ? 1 : 2; }
// The largest error allowed at T, radians.
double AllowedAngle(double t) {
  return (InCoreSpan(t) ? CoreBound : OuterBound) * RadiansPerDegree;
}

// Heliocentric Kepler orbits of objects 6..10 without their corrections, and
// the Earth, from the program's own formulas. Each planet's element row is
// lent to one of the hypothetical bodies Cupido to Apollon, which have no
// corrections, so that the orbit is exactly the program's, whatever table is
// compiled in (taking the compiled corrections off again would round).
void ComputeKeplerOrbits(double t, double (&planet)[OuterPlanetCount][3], double (&earth)[3]) {
  OrbitalElements saved[OuterPlanetCount];
  for (int k = 0; k < OuterPlanetCount; k++) {
    saved[k] = OrbitalElementTable[ObjCupido - 21 + k];
    OrbitalElementTable[ObjCupido - 21 + k] = OrbitalElementTable[ObjJupiter - 2 + k];
  }
  runState.julianCenturies = t;
  ComputeMatrixPlanets();
  for (int k = 0; k < OuterPlanetCount; k++) {
    OrbitalElementTable[ObjCupido - 21 + k] = saved[k];
    planet[k][0] = spaceX[ObjCupido + k];
    planet[k][1] = spaceY[ObjCupido + k];
    planet[k][2] = spaceZ[ObjCupido + k];
  }
  earth[0] = spaceX[ObjEarth];
  earth[1] = spaceY[ObjEarth];
  earth[2] = spaceZ[ObjEarth];
}

// The library's apparent geocentric position without nutation and light
// deflection: longitude, latitude (radians), distance (AU) and speed in
// longitude (degrees a day).
struct LibraryPosition {
  double longitude, latitude, distance, speed;
};

bool CallLibrary(double t, int body, int32_t flags, double (&xx)[6]) {
  char error[AS_MAXCH];
  if (swe_calc_ut(JulianDayFromCenturies(t), body, flags | SEFLG_SWIEPH | SEFLG_NONUT, xx, error) < 0) {
    Print(FormatText("library error: %s\n", error));
    return false;
  }
  return true;
}

bool ComputeLibraryPosition(double t, int body, LibraryPosition& position) {
  double xx[6];
  if (!CallLibrary(t, body, SEFLG_NOGDEFL | SEFLG_SPEED, xx)) return false;
  position = {xx[0] * RadiansPerDegree, xx[1] * RadiansPerDegree, xx[2], xx[3]};
  return true;
}

// The line of sight the corrected orbit must point along: the true direction
// moved forward by the light time the program takes off again.
void LineOfSight(const LibraryPosition& position, double& longitude, double& latitude) {
  longitude = position.longitude +
              LightDaysPerAu * position.distance * position.speed * RadiansPerDegree;
  latitude = position.latitude;
}

// One sample of one planet: the four equations of step 2, the errors across
// the line of sight from the Earth and across the one from the Sun, each to
// the east and to the north. A correction c (AU) leaves the errors
// target[e] - axis[e] . c, as shares of the bound.
constexpr int EquationCount = 4;
struct SampleRow {
  double axis[EquationCount][3];
  double target[EquationCount];
};

// Equations e and e + 1 of a row: the east and north errors, as angles over
// `scale` (the distance times the bound), of a line of sight at the longitude
// and latitude; the east one in degrees of longitude.
void AddAcross(SampleRow& row, int e, double longitude, double latitude, double scale) {
  const double east[3] = {-std::sin(longitude), std::cos(longitude), 0.0};
  const double north[3] = {-std::sin(latitude) * std::cos(longitude),
                           -std::sin(latitude) * std::sin(longitude), std::cos(latitude)};
  for (int c = 0; c < 3; c++) {
    row.axis[e][c] = east[c] / (scale * std::cos(latitude));
    row.axis[e + 1][c] = north[c] / scale;
  }
}

struct Samples {
  std::vector<double> t;
  std::vector<SampleRow> rows[OuterPlanetCount];
};

bool CollectSamples(Samples& samples) {
  const int count = static_cast<int>(std::floor((LastT - FirstT) * 36525.0 / SampleDays)) + 1;
  for (int i = 0; i < count; i++) {
    const double t = FirstT + i * SampleDays / 36525.0;
    double kepler[OuterPlanetCount][3], earth[3];
    ComputeKeplerOrbits(t, kepler, earth);
    samples.t.push_back(t);
    for (int k = 0; k < OuterPlanetCount; k++) {
      LibraryPosition position;
      if (!ComputeLibraryPosition(t, SwissBodies[k], position)) return false;
      double lon, lat;
      LineOfSight(position, lon, lat);
      double helio[6];
      if (!CallLibrary(t, SwissBodies[k], SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_XYZ, helio)) {
        return false;
      }
      const double rho = position.distance;
      const double u[3] = {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon),
                           std::sin(lat)};
      const double r = std::hypot(helio[0], helio[1], helio[2]);
      const double helioLon = std::atan2(helio[1], helio[0]);
      const double helioLat = std::asin(helio[2] / r);
      const double allowed = AllowedAngle(t);
      SampleRow row;
      AddAcross(row, 0, lon, lat, rho * allowed);
      AddAcross(row, 2, helioLon, helioLat, r * allowed);
      for (int e = 0; e < EquationCount; e++) {
        row.target[e] = 0.0;
        for (int c = 0; c < 3; c++) {
          // From the Earth: the planet on the line of sight at the library's
          // distance; from the Sun: the library's heliocentric position; each
          // less the Kepler orbit.
          const double truth = e < 2 ? earth[c] + rho * u[c] : helio[c];
          row.target[e] += row.axis[e][c] * (truth - kepler[k][c]);
        }
      }
      samples.rows[k].push_back(row);
    }
  }
  return true;
}

struct Term {
  double amplitude, rate, phase;
};

// A block as the table holds it.
struct Block {
  double polynomial[3];
  std::vector<Term> terms;
};

double EvaluateBlock(const Block& block, double t) {
  double v = block.polynomial[0] + block.polynomial[1] * t + block.polynomial[2] * t * t;
  for (const Term& term : block.terms) {
    v += term.amplitude * std::cos((term.rate * t + term.phase) * RadiansPerDegree);
  }
  return v;
}

// A fitted term a cos(rate T) + b sin(rate T).
struct FreeTerm {
  double a, b, rate;
};

// One block being fitted: the part kept as given, its free polynomial (or
// none) and its free terms.
struct BlockModel {
  int coordinate;
  int termCount;  // the block's terms, the given ones included
  bool freePolynomial;
  double minRate;
  Block given;
  double polynomial[3] = {0.0, 0.0, 0.0};
  std::vector<FreeTerm> terms;

  double Evaluate(double t) const {
    double v = EvaluateBlock(given, t);
    if (freePolynomial) v += polynomial[0] + polynomial[1] * t + polynomial[2] * t * t;
    for (const FreeTerm& term : terms) {
      const double arg = term.rate * RadiansPerDegree * t;
      v += term.a * std::cos(arg) + term.b * std::sin(arg);
    }
    return v;
  }
};

// All blocks of one planet with its samples and their weights.
struct PlanetFit {
  std::vector<BlockModel> blocks;
  const std::vector<double>* t;
  const std::vector<SampleRow>* rows;
  std::vector<double> weight;
};

// What the blocks leave of sample i, as shares of the bound.
void LeftErrors(const PlanetFit& fit, size_t i, double (&left)[EquationCount]) {
  const SampleRow& row = (*fit.rows)[i];
  double value[3] = {0.0, 0.0, 0.0};
  for (const BlockModel& block : fit.blocks) value[block.coordinate] = block.Evaluate((*fit.t)[i]);
  for (int e = 0; e < EquationCount; e++) {
    left[e] = row.target[e];
    for (int c = 0; c < 3; c++) left[e] -= row.axis[e][c] * value[c];
  }
}

double SumOfSquares(const double (&left)[EquationCount]) {
  double s = 0.0;
  for (double v : left) s += v * v;
  return s;
}

double LeftShare(const PlanetFit& fit, size_t i) {
  double left[EquationCount];
  LeftErrors(fit, i, left);
  return std::sqrt(SumOfSquares(left));
}

double LargestLeftShare(const PlanetFit& fit) {
  double worst = 0.0;
  for (size_t i = 0; i < fit.t->size(); i++) worst = std::max(worst, LeftShare(fit, i));
  return worst;
}

double RidgeScale(const PlanetFit& fit) {
  return AmplitudeRidge * static_cast<double>(fit.t->size());
}

// The weighted sum of squares the fits lower, ridge included.
double Objective(const PlanetFit& fit) {
  double s = 0.0;
  for (size_t i = 0; i < fit.t->size(); i++) {
    double left[EquationCount];
    LeftErrors(fit, i, left);
    s += fit.weight[i] * SumOfSquares(left);
  }
  double amplitudes = 0.0;
  for (const BlockModel& block : fit.blocks) {
    for (const FreeTerm& term : block.terms) amplitudes += term.a * term.a + term.b * term.b;
  }
  return s + RidgeScale(fit) * amplitudes;
}

// The free values in one list, in the order polynomial, then a, b, rate of
// each term, block by block; `isRate` and `isAmplitude` mark their kinds.
struct Parameters {
  std::vector<double> value;
  std::vector<int> block;
  std::vector<bool> isRate, isAmplitude;
};

Parameters Collect(const PlanetFit& fit) {
  Parameters p;
  auto add = [&](double v, int block, bool rate, bool amplitude) {
    p.value.push_back(v);
    p.block.push_back(block);
    p.isRate.push_back(rate);
    p.isAmplitude.push_back(amplitude);
  };
  for (size_t b = 0; b < fit.blocks.size(); b++) {
    const BlockModel& block = fit.blocks[b];
    if (block.freePolynomial) {
      for (int c = 0; c < 3; c++) add(block.polynomial[c], static_cast<int>(b), false, false);
    }
    for (const FreeTerm& term : block.terms) {
      add(term.a, static_cast<int>(b), false, true);
      add(term.b, static_cast<int>(b), false, true);
      add(term.rate, static_cast<int>(b), true, false);
    }
  }
  return p;
}

void Scatter(PlanetFit& fit, const std::vector<double>& value) {
  size_t q = 0;
  for (BlockModel& block : fit.blocks) {
    if (block.freePolynomial) {
      for (int c = 0; c < 3; c++) block.polynomial[c] = value[q++];
    }
    for (FreeTerm& term : block.terms) {
      term.a = value[q++];
      term.b = value[q++];
      term.rate = std::clamp(value[q++], block.minRate, MaxRate);
    }
  }
}

// The derivatives of the block values by each free value at time t: the
// polynomial powers, the cosine and sine, and for the rates the change of the
// term (zero when the rates are held).
void Derivatives(const PlanetFit& fit, double t, bool fitRates, std::vector<double>& d) {
  size_t q = 0;
  for (const BlockModel& block : fit.blocks) {
    if (block.freePolynomial) {
      d[q++] = 1.0;
      d[q++] = t;
      d[q++] = t * t;
    }
    for (const FreeTerm& term : block.terms) {
      const double arg = term.rate * RadiansPerDegree * t;
      const double c = std::cos(arg), s = std::sin(arg);
      d[q++] = c;
      d[q++] = s;
      d[q++] = fitRates ? RadiansPerDegree * t * (-term.a * s + term.b * c) : 0.0;
    }
  }
}

// Weighted least squares of all free values of the planet by Levenberg-
// Marquardt; with the rates held, the linear fit in one step.
void Refit(PlanetFit& fit, bool fitRates) {
  Parameters p = Collect(fit);
  const int n = static_cast<int>(p.value.size());
  const double ridge = RidgeScale(fit);
  double lambda = 1e-3;
  double current = Objective(fit);
  std::vector<int> coordinate(n);
  for (int u = 0; u < n; u++) coordinate[u] = fit.blocks[p.block[u]].coordinate;
  std::vector<double> d(n), jtj(n * n), jtr(n);
  for (int iteration = 0; iteration < 100; iteration++) {
    std::fill(jtj.begin(), jtj.end(), 0.0);
    std::fill(jtr.begin(), jtr.end(), 0.0);
    for (size_t i = 0; i < fit.t->size(); i++) {
      const SampleRow& row = (*fit.rows)[i];
      Derivatives(fit, (*fit.t)[i], fitRates, d);
      double errors[EquationCount];
      LeftErrors(fit, i, errors);
      const double w = fit.weight[i];
      // A value of the block of coordinate c with derivative d enters
      // equation e as axis[e][c] d.
      double cross[3][3] = {}, left[3] = {};
      for (int e = 0; e < EquationCount; e++) {
        for (int a = 0; a < 3; a++) {
          left[a] += w * row.axis[e][a] * errors[e];
          for (int b = 0; b < 3; b++) cross[a][b] += w * row.axis[e][a] * row.axis[e][b];
        }
      }
      for (int u = 0; u < n; u++) {
        if (d[u] == 0.0) continue;
        const double* crossU = cross[coordinate[u]];
        jtr[u] += d[u] * left[coordinate[u]];
        double* jtjU = &jtj[u * n];
        for (int v = 0; v <= u; v++) jtjU[v] += d[u] * d[v] * crossU[coordinate[v]];
      }
    }
    for (int u = 0; u < n; u++) {
      if (p.isAmplitude[u]) {
        jtj[u * n + u] += ridge;
        jtr[u] -= ridge * p.value[u];
      }
      for (int v = 0; v < u; v++) jtj[v * n + u] = jtj[u * n + v];
    }
    if (!fitRates) {
      // Linear in the values fitted: one step from anywhere is the solution.
      for (int u = 0; u < n; u++) jtj[u * n + u] += 1e-30;
      if (!SolveSymmetric(jtj, jtr, n)) return;
      std::vector<double> value = p.value;
      for (int u = 0; u < n; u++) {
        if (!p.isRate[u]) value[u] += jtr[u];
      }
      Scatter(fit, value);
      return;
    }
    bool improved = false;
    for (int attempt = 0; attempt < 30 && !improved; attempt++) {
      std::vector<double> a = jtj, step = jtr;
      // The tiny ridge keeps a column of zeros (a rate held) from making the
      // system singular.
      for (int u = 0; u < n; u++) a[u * n + u] = a[u * n + u] * (1.0 + lambda) + 1e-30;
      if (!SolveSymmetric(a, step, n)) {
        lambda *= 10.0;
        continue;
      }
      PlanetFit trial = fit;
      std::vector<double> value = p.value;
      for (int u = 0; u < n; u++) {
        if (fitRates || !p.isRate[u]) value[u] += step[u];
      }
      Scatter(trial, value);
      const double s = Objective(trial);
      if (s < current) {
        const double gain = (current - s) / current;
        fit.blocks = trial.blocks;
        p = Collect(fit);
        current = s;
        lambda = std::max(lambda / 10.0, 1e-12);
        improved = true;
        if (gain < 1e-9) return;
      } else {
        lambda *= 10.0;
      }
    }
    if (!improved) return;
  }
}

// Periodogram of what the planet leaves, for the coordinate of one block: the
// rate whose cosine and sine pair takes most off the weighted remainder.
double FindStrongestRate(const PlanetFit& fit, const BlockModel& block) {
  const std::vector<double>& t = *fit.t;
  const size_t count = t.size();
  std::vector<double> gain(count), left(count);
  for (size_t i = 0; i < count; i++) {
    const SampleRow& row = (*fit.rows)[i];
    double errors[EquationCount];
    LeftErrors(fit, i, errors);
    const int c = block.coordinate;
    // A change v of the coordinate leaves errors[e] - axis[e][c] v: their
    // weighted sum of squares falls by 2 v left - v^2 gain.
    gain[i] = left[i] = 0.0;
    for (int e = 0; e < EquationCount; e++) {
      gain[i] += fit.weight[i] * row.axis[e][c] * row.axis[e][c];
      left[i] += fit.weight[i] * row.axis[e][c] * errors[e];
    }
  }
  const double dt = count > 1 ? t[1] - t[0] : 0.0;
  double bestRate = block.minRate, bestGain = -1.0;
  for (double rate = block.minRate; rate <= MaxRate; rate += GridStep) {
    // Uniform samples: the cosine and sine advance by one fixed rotation.
    const double w = rate * RadiansPerDegree;
    const double stepC = std::cos(w * dt), stepS = std::sin(w * dt);
    double c = std::cos(w * t[0]), s = std::sin(w * t[0]);
    double cc = 0, ss = 0, cs = 0, rc = 0, rs = 0;
    for (size_t i = 0; i < count; i++) {
      cc += gain[i] * c * c;
      ss += gain[i] * s * s;
      cs += gain[i] * c * s;
      rc += left[i] * c;
      rs += left[i] * s;
      const double nc = c * stepC - s * stepS;
      s = s * stepC + c * stepS;
      c = nc;
    }
    const double det = cc * ss - cs * cs;
    if (det <= 0.0) continue;
    const double a = (rc * ss - rs * cs) / det, b = (rs * cc - rc * cs) / det;
    const double g = a * rc + b * rs;
    if (g > bestGain) {
      bestGain = g;
      bestRate = rate;
    }
  }
  return bestRate;
}

// Step 5's Lawson rounds, rates held; the fit and the weights of the smallest
// largest share are kept.
double MinimizeLargestShare(PlanetFit& fit) {
  const size_t count = fit.t->size();
  std::fill(fit.weight.begin(), fit.weight.end(), 1.0);
  Refit(fit, false);
  PlanetFit best = fit;
  double bestWorst = LargestLeftShare(fit);
  for (int round = 0; round < LawsonRounds; round++) {
    double sum = 0.0;
    for (size_t i = 0; i < count; i++) {
      fit.weight[i] *= LeftShare(fit, i) / bestWorst + 1e-6;
      sum += fit.weight[i];
    }
    for (double& w : fit.weight) w *= static_cast<double>(count) / sum;
    Refit(fit, false);
    const double worst = LargestLeftShare(fit);
    if (worst < bestWorst) {
      bestWorst = worst;
      best = fit;
    }
  }
  fit = best;
  return bestWorst;
}

// Mean motion of a planet in its element row, degrees a century.
double MeanMotion(int object) {
  const OrbitalElements& row = OrbitalElementTable[object - 2];
  return row.meanAnomaly[1] + row.perihelion[1] + row.ascendingNode[1];
}

// Steps 3 to 5 for planet k.
PlanetFit FitPlanet(const Samples& samples, int k) {
  PlanetFit fit{{}, &samples.t, &samples.rows[k], std::vector<double>(samples.t.size(), 1.0)};
  const int terms = OuterPlanetTermCountTable[k];
  const int blockCount = k == 0 ? 2 : 3;
  int index = OuterPlanetTermOffsetTable[k];
  for (int b = 0; b < blockCount; b++) {
    BlockModel block;
    block.coordinate = BlockCoordinate[b];
    block.termCount = b == 2 ? terms - 1 : terms;
    const bool given = b == 0 && (k == 0 || k == 4);
    const int givenTerms = !given ? 0 : k == 0 ? 3 : 2;
    block.freePolynomial = !given;
    block.minRate = given ? MinRateGivenPolynomial : MinRate;
    block.given = {{0.0, 0.0, 0.0}, {}};
    if (given) {
      for (int c = 0; c < 3; c++) block.given.polynomial[c] = OuterPlanetTermTable[index + c];
      for (int j = 0; j < givenTerms; j++) {
        const int q = index + 3 + 3 * j;
        block.given.terms.push_back(
            {OuterPlanetTermTable[q], OuterPlanetTermTable[q + 1], OuterPlanetTermTable[q + 2]});
      }
    }
    const double n = MeanMotion(ObjJupiter + k);
    std::vector<double> start;
    if (given) start.push_back(SlowRate);
    for (double rate : {n, n - ClusterSpacing, n + ClusterSpacing}) start.push_back(rate);
    for (int j = givenTerms; j < block.termCount && j - givenTerms < static_cast<int>(start.size());
         j++) {
      block.terms.push_back({0.0, 0.0, start[j - givenTerms]});
    }
    fit.blocks.push_back(block);
    index += 3 + 3 * block.termCount;
  }
  Refit(fit, true);
  for (bool added = true; added;) {
    added = false;
    for (BlockModel& block : fit.blocks) {
      if (static_cast<int>(block.given.terms.size() + block.terms.size()) >= block.termCount) {
        continue;
      }
      block.terms.push_back({0.0, 0.0, FindStrongestRate(fit, block)});
      Refit(fit, true);
      added = true;
    }
  }
  double bestWorst = MinimizeLargestShare(fit);
  for (int cycle = 0; cycle < RateCycles; cycle++) {
    PlanetFit trial = fit;
    Refit(trial, true);
    const double worst = MinimizeLargestShare(trial);
    if (worst < bestWorst) {
      bestWorst = worst;
      fit = trial;
    }
  }
  return fit;
}

// Rounds to the printed number of significant digits, so that the report
// describes exactly the table that is written.
double RoundPrinted(double v) { return std::stod(FormatText("%.*g", PrintDigits, v)); }

// Converts a fitted block to the terms of the table, rounded as printed,
// behind the values kept as given.
Block FinishBlock(const BlockModel& model) {
  Block block = model.given;
  if (model.freePolynomial) {
    for (int c = 0; c < 3; c++) block.polynomial[c] = RoundPrinted(model.polynomial[c]);
  }
  for (const FreeTerm& term : model.terms) {
    // a cos(w T) + b sin(w T) = A cos(w T + phase), A = |(a, b)|, phase = atan2(-b, a).
    const double amplitude = std::hypot(term.a, term.b);
    const double phase = std::atan2(-term.b, term.a) / RadiansPerDegree;
    block.terms.push_back(
        {RoundPrinted(amplitude), RoundPrinted(term.rate), RoundPrinted(phase)});
  }
  return block;
}

// The largest share of the written blocks on the fitted samples.
double WrittenLargestShare(const Samples& samples, int k, const std::array<Block, 3>& blocks,
                           int blockCount) {
  double worst = 0.0;
  for (size_t i = 0; i < samples.t.size(); i++) {
    const SampleRow& row = samples.rows[k][i];
    double left[EquationCount];
    for (int e = 0; e < EquationCount; e++) {
      left[e] = row.target[e];
      for (int b = 0; b < blockCount; b++) {
        left[e] -= row.axis[e][BlockCoordinate[b]] * EvaluateBlock(blocks[b], samples.t[i]);
      }
    }
    worst = std::max(worst, std::sqrt(SumOfSquares(left)));
  }
  return worst;
}

// Longitude and latitude errors of the corrected orbits seen from the
// program's Earth, less the program's light time, and seen from the Sun,
// against the library, every ReportDays days, for each span; the light time
// takes the library's speed.
void ReportErrors(const std::array<Block, 3> (&blocks)[OuterPlanetCount]) {
  const int count = static_cast<int>((LastT - FirstT) * 36525.0 / ReportDays) + 1;
  double worstLongitude[OuterPlanetCount][SpanCount] = {};
  double worstLatitude[OuterPlanetCount][SpanCount] = {};
  double worstHelioLongitude[OuterPlanetCount][SpanCount] = {};
  double worstHelioLatitude[OuterPlanetCount][SpanCount] = {};
  auto gap = [](double a, double b) {
    return std::fabs(std::remainder(a - b, TwoPi)) * DegreesPerRadian;
  };
  for (int i = 0; i < count; i++) {
    const double t = FirstT + i * ReportDays / 36525.0;
    const int span = SpanOf(t);
    double kepler[OuterPlanetCount][3], earth[3];
    ComputeKeplerOrbits(t, kepler, earth);
    for (int k = 0; k < OuterPlanetCount; k++) {
      LibraryPosition position;
      if (!ComputeLibraryPosition(t, SwissBodies[k], position)) return;
      double helio[6];
      if (!CallLibrary(t, SwissBodies[k], SEFLG_HELCTR | SEFLG_TRUEPOS, helio)) return;
      double h[3], g[3];
      for (int c = 0; c < 3; c++) h[c] = kepler[k][c];
      for (int b = 0; b < (k == 0 ? 2 : 3); b++) {
        h[BlockCoordinate[b]] += EvaluateBlock(blocks[k][b], t);
      }
      for (int c = 0; c < 3; c++) g[c] = h[c] - earth[c];
      const double lightTime =
          LightDaysPerAu * position.distance * position.speed * RadiansPerDegree;
      const double longitude = std::atan2(g[1], g[0]) - lightTime;
      const double latitude = std::atan2(g[2], std::hypot(g[0], g[1]));
      worstLongitude[k][span] =
          std::max(worstLongitude[k][span], gap(longitude, position.longitude));
      worstLatitude[k][span] = std::max(worstLatitude[k][span], gap(latitude, position.latitude));
      const double helioLongitude = std::atan2(h[1], h[0]);
      const double helioLatitude = std::atan2(h[2], std::hypot(h[0], h[1]));
      worstHelioLongitude[k][span] = std::max(worstHelioLongitude[k][span],
                                              gap(helioLongitude, helio[0] * RadiansPerDegree));
      worstHelioLatitude[k][span] = std::max(worstHelioLatitude[k][span],
                                             gap(helioLatitude, helio[1] * RadiansPerDegree));
    }
  }
  Print(FormatText("\nLargest longitude and latitude errors against the library, degrees, "
                   "every %.0f days,\ngeocentric, then heliocentric:\n",
                   ReportDays));
  for (const auto* table : {&worstLongitude, &worstHelioLongitude}) {
    const auto& latitudes = table == &worstLongitude ? worstLatitude : worstHelioLatitude;
    for (int k = 0; k < OuterPlanetCount; k++) {
      Print(FormatText("%-8s", PlanetNames[k]));
      for (int span = 0; span < SpanCount; span++) {
        Print(FormatText("  %s %.4f %.4f", SpanNames[span], (*table)[k][span],
                         latitudes[k][span]));
      }
      Print("\n");
    }
  }
}

void AppendBlock(std::string& text, const char* label, const Block& block) {
  text += FormatText("    // %s\n    %.*g, %.*g, %.*g,\n", label, PrintDigits, block.polynomial[0],
                     PrintDigits, block.polynomial[1], PrintDigits, block.polynomial[2]);
  for (const Term& term : block.terms) {
    text += FormatText("    %.*g, %.*g, %.*g,\n", PrintDigits, term.amplitude, PrintDigits,
                       term.rate, PrintDigits, term.phase);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: fit_matrix_terms OUTPUT.cpp\n", stderr);
    return 2;
  }
  unsetenv("SE_EPHE_PATH");
  swe_set_ephe_path(KESTAVON_SWE_EPHE_DIR);
  settings.ephemerisFiles = 0;
  settings.includeUranians = 1;
  settings.pass.relativeVelocities = 0;
  settings.centerObject = ObjSun;
  runState.siderealOffset = 0.0;
  for (int object = ObjEarth; object <= ObjLastUranian; object++) RestrictTable[object] = 0;

  const std::string header = FormatText(
      "Outer-planet corrections of the Matrix formulas, fitted to the Swiss Ephemeris\n"
      "(apparent geocentric longitude and latitude without nutation and light\n"
      "deflection; data files from 1800, the built-in theory before) less the Kepler\n"
      "orbits of the element rows, seen from the program's Earth and from the Sun\n"
      "(geometric heliocentric position), T %.0f to %.0f (years 1600 to 2400), one\n"
      "sample every %.0f days; the errors across the lines of sight count as their\n"
      "share of %.1f degrees in 1800 to 2200 and of %.1f outside. Rates\n"
      "start as a cluster at the mean motion and %.0f degrees a century either side,\n"
      "behind a term of %.0f degrees a century in the two blocks with a given\n"
      "polynomial; further terms by a periodogram (%.0f to %.0f degrees a century in\n"
      "steps of %.0f; from %.0f in the blocks with a given polynomial), each followed\n"
      "by a joint nonlinear least-squares refit of all free values of the planet;\n"
      "then the smallest largest share by Lawson's reweighting (%d rounds, rates\n"
      "held) and %d cycles of refitted rates; amplitudes held back by a ridge of %g\n"
      "per sample. Kept as given: the Jupiter y polynomial and first 3 terms, the\n"
      "Pluto y polynomial and first 2 terms. Values to %d significant digits.\n",
      FirstT, LastT, SampleDays, CoreBound, OuterBound, ClusterSpacing, SlowRate, MinRate,
      MaxRate, GridStep, MinRateGivenPolynomial, LawsonRounds, RateCycles, AmplitudeRidge,
      PrintDigits);
  Print(header);
  Print("\n");

  Samples samples;
  if (!CollectSamples(samples)) return 1;

  std::array<Block, 3> blocks[OuterPlanetCount];
  for (int k = 0; k < OuterPlanetCount; k++) {
    const PlanetFit fit = FitPlanet(samples, k);
    const int blockCount = static_cast<int>(fit.blocks.size());
    for (int b = 0; b < blockCount; b++) blocks[k][b] = FinishBlock(fit.blocks[b]);
    Print(FormatText("%-8s largest share of the bound %.3f (as written %.3f)\n", PlanetNames[k],
                     LargestLeftShare(fit), WrittenLargestShare(samples, k, blocks[k], blockCount)));
  }
  ReportErrors(blocks);

  std::string text =
      "// Generated by tools/fit_matrix_terms (build with -DKESTAVON_BUILD_TOOLS=ON); do not\n"
      "// edit by hand.\n//\n";
  size_t start = 0;
  while (start < header.size()) {
    const size_t end = header.find('\n', start);
    text += "// " + header.substr(start, end - start) + "\n";
    start = end + 1;
  }
  text += "#include \"compute/matrix.h\"\n\n"
          "// Per planet the blocks y, x, z; each c0, c1, c2, then amplitude (AU), rate\n"
          "// (degrees a century), phase (degrees) per term.\n"
          "const std::array<double, OuterPlanetTermTableSize> OuterPlanetTermTable = {\n";
  for (int k = 0; k < OuterPlanetCount; k++) {
    const int blockCount = k == 0 ? 2 : 3;
    for (int b = 0; b < blockCount; b++) {
      AppendBlock(text, FormatText("%s %c", PlanetNames[k], BlockNames[b]).c_str(), blocks[k][b]);
    }
  }
  text += "};\n";

  FILE* file = std::fopen(argv[1], "w");
  if (!file) {
    std::fprintf(stderr, "fit_matrix_terms: cannot write %s\n", argv[1]);
    return 1;
  }
  const bool written = std::fputs(text.c_str(), file) >= 0;
  if (std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "fit_matrix_terms: cannot write %s\n", argv[1]);
    return 1;
  }
  swe_close();
  return 0;
}
