// fit_matrix_terms: makes the periodic correction table of Jupiter to Pluto in
// the Matrix formulas (OuterPlanetTermTable) and writes it as a C++ source.
//
//   fit_matrix_terms OUTPUT.cpp      (normally src/compute/matrix_terms.cpp)
//
// How the table is made:
//  1. Data. For T (Julian centuries from 1900, as the program counts them, so
//     that the universal-time Julian day is 2415020 + 36525 T) from -1 to 3,
//     that is the years 1800 to 2200 which the library's data files cover, one
//     sample every SampleDays days. The target is the Swiss Ephemeris geometric
//     heliocentric position, rectangular, on the mean ecliptic and equinox of
//     date (SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NONUT | SEFLG_XYZ), asked for at
//     the same universal time the program uses. The program itself supplies the
//     Kepler orbit of the element rows: ComputeMatrixPlanets about the Sun, less
//     the corrections compiled into it (so the result does not depend on the
//     table being replaced). The residual, library minus Kepler orbit, in AU, is
//     what the blocks y, x and z of each planet must represent. The library's
//     geometric geocentric position gives each sample's distance and direction
//     from the Earth: every sum weighs a sample by 1 / distance squared, so that
//     errors count as the angles they make seen from the Earth.
//  2. Fixed values. The Jupiter y polynomial (-0.001, -0.0005, 0.0045) with its
//     three terms and the Pluto y polynomial (-0.0426, 0.073, -0.029) with its
//     two terms are kept exactly; their value is taken off the residual and only
//     the remaining terms of those blocks are fitted. Every other block fits its
//     own polynomial as well.
//  3. Frequencies. Terms are added one at a time: a periodogram of what the
//     block still leaves (the cosine and sine pair fitted on a grid of rates
//     from MinRate to MaxRate degrees a century in steps of GridStep; from
//     MinRateFixedPolynomial in the two blocks whose polynomial is kept, where
//     slow terms have to stand in for the polynomial change the data ask for)
//     picks the rate that removes most, then the whole block is refitted by
//     nonlinear least squares (Levenberg-Marquardt) of the free polynomial
//     coefficients, the cosine and sine amplitudes and the rates of all free
//     terms together.
//  4. Largest error. With the rates so found held, the polynomials and the
//     amplitudes of all blocks of a planet are refitted by Lawson's iteratively
//     reweighted linear least squares (MinimaxRounds rounds, each sample's weight
//     multiplied by the geocentric angle its x, y, z errors leave across the line
//     of sight), keeping the fit of the smallest largest angle: the program is
//     judged by its worst position, not its average one. The pair (a, b) of
//     a cos(rate T) + b sin(rate T) becomes A cos(rate T + phase) with
//     A = |(a, b)| and phase = atan2(-b, a).
//  5. Output. The values are written with PrintDigits significant digits; the
//     report on standard output gives the fit of every block and the resulting
//     geocentric error against the library, evaluated from the written values.
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "least_squares.h"
#include "compute/matrix.h"
#include "compute/positions.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

constexpr double FirstT = -1.0;
constexpr double LastT = 3.0;
constexpr double SampleDays = 20.0;
// The periodogram uses every SearchStride-th sample.
constexpr int SearchStride = 2;
// Slowest rate of a block with a polynomial of its own (slower terms would only
// mimic the polynomial), and of a block whose polynomial is kept as given (where
// slow terms stand in for the polynomial correction the data ask for).
constexpr double MinRate = 20.0;
constexpr double MinRateFixedPolynomial = 1.0;
// Rounds of the reweighting that lowers a planet's largest geocentric angle.
constexpr int MinimaxRounds = 150;
constexpr double MaxRate = 12000.0;
constexpr double GridStep = 1.0;
constexpr int PrintDigits = 8;
constexpr double RadiansPerDegree = 0.017453292519943295;

const char* const PlanetNames[OuterPlanetCount] = {"Jupiter", "Saturn", "Uranus", "Neptune",
                                                   "Pluto"};
const int SwissBodies[OuterPlanetCount] = {SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE,
                                           SE_PLUTO};
const char BlockNames[3] = {'y', 'x', 'z'};
const char CoordinateNames[3] = {'x', 'y', 'z'};

void Print(const std::string& text) { std::fputs(text.c_str(), stdout); }

double JulianDayOfT(double t) { return 2415020.0 + 36525.0 * t; }

struct Samples {
  std::vector<double> t;
  // [planet][coordinate 0 x, 1 y, 2 z][sample]
  std::vector<double> residual[OuterPlanetCount][3];
  // [planet][sample]: geocentric distance, AU, and [planet][coordinate][sample]
  // the geocentric direction as a unit vector
  std::vector<double> distance[OuterPlanetCount];
  std::vector<double> direction[OuterPlanetCount][3];
};

// Heliocentric Kepler orbits of objects 6..10 without their corrections, and
// the Earth, from the program's own formulas.
void ComputeKeplerOrbits(double t, double (&planet)[OuterPlanetCount][3], double (&earth)[3]) {
  runState.julianCenturies = t;
  ComputeMatrixPlanets();
  for (int k = 0; k < OuterPlanetCount; k++) {
    const int object = ObjJupiter + k;
    double cx = 0.0, cy = 0.0, cz = 0.0;
    ApplyOuterPlanetTerms(object, cx, cy, cz);
    planet[k][0] = spaceX[object] - cx;
    planet[k][1] = spaceY[object] - cy;
    planet[k][2] = spaceZ[object] - cz;
  }
  earth[0] = spaceX[ObjEarth];
  earth[1] = spaceY[ObjEarth];
  earth[2] = spaceZ[ObjEarth];
}

bool ComputeLibraryPosition(double t, int body, int32_t flags, double (&xyz)[3]) {
  double xx[6];
  char error[AS_MAXCH];
  if (swe_calc_ut(JulianDayOfT(t), body, flags | SEFLG_SWIEPH | SEFLG_XYZ, xx, error) < 0) {
    Print(FormatText("library error: %s\n", error));
    return false;
  }
  xyz[0] = xx[0];
  xyz[1] = xx[1];
  xyz[2] = xx[2];
  return true;
}

bool CollectSamples(Samples& samples) {
  const int count = static_cast<int>(std::floor((LastT - FirstT) * 36525.0 / SampleDays)) + 1;
  for (int i = 0; i < count; i++) {
    const double t = FirstT + i * SampleDays / 36525.0;
    double kepler[OuterPlanetCount][3], earth[3];
    ComputeKeplerOrbits(t, kepler, earth);
    samples.t.push_back(t);
    for (int k = 0; k < OuterPlanetCount; k++) {
      double library[3];
      if (!ComputeLibraryPosition(t, SwissBodies[k], SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NONUT,
                                  library)) {
        return false;
      }
      for (int c = 0; c < 3; c++) samples.residual[k][c].push_back(library[c] - kepler[k][c]);
      double geocentric[3];
      if (!ComputeLibraryPosition(t, SwissBodies[k], SEFLG_TRUEPOS | SEFLG_NONUT, geocentric)) {
        return false;
      }
      const double rho = std::hypot(geocentric[0], geocentric[1], geocentric[2]);
      samples.distance[k].push_back(rho);
      for (int c = 0; c < 3; c++) samples.direction[k][c].push_back(geocentric[c] / rho);
    }
  }
  return true;
}

// The samples of one block: times, the values to fit and the weight of each
// sample in the least-squares sums.
struct FitData {
  std::vector<double> t, y, weight;
};

// One block being fitted: free polynomial (or none) plus free terms
// a cos(rate T) + b sin(rate T), rate in degrees a century.
struct BlockModel {
  bool freePolynomial = true;
  double minRate = MinRate;
  double polynomial[3] = {0.0, 0.0, 0.0};
  std::vector<double> a, b, rate;

  double Evaluate(double t) const {
    double v = polynomial[0] + polynomial[1] * t + polynomial[2] * t * t;
    for (size_t j = 0; j < rate.size(); j++) {
      const double arg = rate[j] * RadiansPerDegree * t;
      v += a[j] * std::cos(arg) + b[j] * std::sin(arg);
    }
    return v;
  }
};

double WeightedSumOfSquares(const BlockModel& model, const FitData& data) {
  double s = 0.0;
  for (size_t i = 0; i < data.t.size(); i++) {
    const double r = data.y[i] - model.Evaluate(data.t[i]);
    s += data.weight[i] * r * r;
  }
  return s;
}

// Weighted least squares by Levenberg-Marquardt over the free polynomial, the
// amplitudes and, when fitRates is set, the rates; with the rates kept it is
// the linear fit and ends after a step or two.
void RefitBlock(BlockModel& model, const FitData& data, bool fitRates) {
  const int polyCount = model.freePolynomial ? 3 : 0;
  const int terms = static_cast<int>(model.rate.size());
  const int n = polyCount + 3 * terms;
  double lambda = 1e-3;
  double current = WeightedSumOfSquares(model, data);
  for (int iteration = 0; iteration < 100; iteration++) {
    std::vector<double> jtj(n * n, 0.0), jtr(n, 0.0), row(n);
    for (size_t i = 0; i < data.t.size(); i++) {
      const double ti = data.t[i];
      int p = 0;
      if (polyCount) {
        row[p++] = 1.0;
        row[p++] = ti;
        row[p++] = ti * ti;
      }
      for (int j = 0; j < terms; j++) {
        const double arg = model.rate[j] * RadiansPerDegree * ti;
        const double c = std::cos(arg), s = std::sin(arg);
        row[p++] = c;
        row[p++] = s;
        row[p++] = fitRates ? RadiansPerDegree * ti * (-model.a[j] * s + model.b[j] * c) : 0.0;
      }
      const double w = data.weight[i];
      const double r = data.y[i] - model.Evaluate(ti);
      for (int u = 0; u < n; u++) {
        jtr[u] += w * row[u] * r;
        for (int v = 0; v <= u; v++) jtj[u * n + v] += w * row[u] * row[v];
      }
    }
    for (int u = 0; u < n; u++) {
      for (int v = 0; v < u; v++) jtj[v * n + u] = jtj[u * n + v];
    }
    bool improved = false;
    for (int attempt = 0; attempt < 30 && !improved; attempt++) {
      std::vector<double> a = jtj, step = jtr;
      // The tiny ridge keeps a column of zeros (a rate held, or a new term of
      // zero amplitude) from making the system singular.
      for (int u = 0; u < n; u++) a[u * n + u] = a[u * n + u] * (1.0 + lambda) + 1e-30;
      if (!SolveSymmetric(a, step, n)) {
        lambda *= 10.0;
        continue;
      }
      BlockModel trial = model;
      int p = 0;
      for (int c = 0; c < polyCount; c++) trial.polynomial[c] += step[p++];
      for (int j = 0; j < terms; j++) {
        trial.a[j] += step[p++];
        trial.b[j] += step[p++];
        const double rateStep = step[p++];
        if (fitRates) trial.rate[j] = std::clamp(trial.rate[j] + rateStep, model.minRate, MaxRate);
      }
      const double s = WeightedSumOfSquares(trial, data);
      if (s < current) {
        const double gain = (current - s) / current;
        model = trial;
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

struct Candidate {
  double rate, a, b;
};

// Periodogram of what the block leaves: the rate whose cosine and sine pair
// takes most off the remainder, with that pair's amplitudes.
Candidate FindStrongestTerm(const BlockModel& model, const FitData& data) {
  std::vector<double> ts, rs;
  for (size_t i = 0; i < data.t.size(); i += SearchStride) {
    ts.push_back(data.t[i]);
    rs.push_back(data.y[i] - model.Evaluate(data.t[i]));
  }
  const double dt = ts.size() > 1 ? ts[1] - ts[0] : 0.0;
  Candidate best{model.minRate, 0.0, 0.0};
  double bestGain = -1.0;
  for (double rate = model.minRate; rate <= MaxRate; rate += GridStep) {
    // Uniform samples: the cosine and sine advance by one fixed rotation.
    const double w = rate * RadiansPerDegree;
    const double stepC = std::cos(w * dt), stepS = std::sin(w * dt);
    double c = std::cos(w * ts[0]), s = std::sin(w * ts[0]);
    double cc = 0, ss = 0, cs = 0, rc = 0, rsn = 0;
    for (size_t i = 0; i < ts.size(); i++) {
      cc += c * c;
      ss += s * s;
      cs += c * s;
      rc += rs[i] * c;
      rsn += rs[i] * s;
      const double nc = c * stepC - s * stepS;
      s = s * stepC + c * stepS;
      c = nc;
    }
    const double det = cc * ss - cs * cs;
    if (det <= 0.0) continue;
    const double a = (rc * ss - rsn * cs) / det, b = (rsn * cc - rc * cs) / det;
    const double gain = a * rc + b * rsn;
    if (gain > bestGain) {
      bestGain = gain;
      best = {rate, a, b};
    }
  }
  return best;
}

void AddStrongestTerm(BlockModel& model, const FitData& data) {
  const Candidate term = FindStrongestTerm(model, data);
  model.rate.push_back(term.rate);
  model.a.push_back(term.a);
  model.b.push_back(term.b);
  RefitBlock(model, data, true);
}

struct Term {
  double amplitude, rate, phase;
};

struct Block {
  double polynomial[3];
  std::vector<Term> terms;
};

// Rounds to the printed number of significant digits, so that the report
// describes exactly the table that is written.
double RoundPrinted(double v) { return std::stod(FormatText("%.*g", PrintDigits, v)); }

double EvaluateBlock(const Block& block, double t) {
  double v = block.polynomial[0] + block.polynomial[1] * t + block.polynomial[2] * t * t;
  for (const Term& term : block.terms) {
    v += term.amplitude * std::cos((term.rate * t + term.phase) * RadiansPerDegree);
  }
  return v;
}

// Converts a fitted model to the terms of the table, rounded as printed, behind
// the values kept as given.
Block FinishBlock(const Block& fixedPart, const BlockModel& model) {
  Block block = fixedPart;
  if (model.freePolynomial) {
    for (int c = 0; c < 3; c++) block.polynomial[c] = RoundPrinted(model.polynomial[c]);
  }
  for (size_t j = 0; j < model.rate.size(); j++) {
    // a cos(w T) + b sin(w T) = A cos(w T + phase), A = |(a, b)|, phase = atan2(-b, a).
    const double amplitude = std::hypot(model.a[j], model.b[j]);
    const double phase = std::atan2(-model.b[j], model.a[j]) / RadiansPerDegree;
    block.terms.push_back(
        {RoundPrinted(amplitude), RoundPrinted(model.rate[j]), RoundPrinted(phase)});
  }
  return block;
}

// One block of a planet on its way through the fit.
struct BlockFit {
  int coordinate;  // 0 x, 1 y, 2 z
  Block fixedPart;
  BlockModel model;
  FitData data;
};

// Steps 2 and 3 for one block of `termCount` terms; the first `fixedTerms`
// terms and, when fixedPolynomial, the polynomial are taken from the compiled
// table unchanged. Samples weigh 1 / distance squared, so that errors count as
// the angles they make seen from the Earth.
BlockFit FitBlockRates(const Samples& samples, int k, int coordinate, int termCount,
                       int tableIndex, bool fixedPolynomial, int fixedTerms) {
  BlockFit fit{coordinate, {{0.0, 0.0, 0.0}, {}}, {}, {}};
  if (fixedPolynomial) {
    for (int c = 0; c < 3; c++) fit.fixedPart.polynomial[c] = OuterPlanetTermTable[tableIndex + c];
  }
  for (int j = 0; j < fixedTerms; j++) {
    const int q = tableIndex + 3 + 3 * j;
    fit.fixedPart.terms.push_back(
        {OuterPlanetTermTable[q], OuterPlanetTermTable[q + 1], OuterPlanetTermTable[q + 2]});
  }
  const size_t count = samples.t.size();
  fit.data = {samples.t, std::vector<double>(count), std::vector<double>(count)};
  for (size_t i = 0; i < count; i++) {
    fit.data.y[i] = samples.residual[k][coordinate][i] - EvaluateBlock(fit.fixedPart, samples.t[i]);
    fit.data.weight[i] = 1.0 / (samples.distance[k][i] * samples.distance[k][i]);
  }
  fit.model.freePolynomial = !fixedPolynomial;
  fit.model.minRate = fixedPolynomial ? MinRateFixedPolynomial : MinRate;
  RefitBlock(fit.model, fit.data, true);
  for (int j = fixedTerms; j < termCount; j++) AddStrongestTerm(fit.model, fit.data);
  return fit;
}

// Angle in radians, seen from the Earth, of what the planet's blocks leave of
// its residual at sample i (a coordinate without a block keeps its residual).
double LeftAngle(const std::vector<BlockFit>& fits, const Samples& samples, int k, size_t i) {
  double left[3];
  for (int c = 0; c < 3; c++) left[c] = samples.residual[k][c][i];
  for (const BlockFit& fit : fits) {
    left[fit.coordinate] = fit.data.y[i] - fit.model.Evaluate(samples.t[i]);
  }
  double along = 0.0;
  for (int c = 0; c < 3; c++) along += left[c] * samples.direction[k][c][i];
  double across = 0.0;
  for (int c = 0; c < 3; c++) {
    const double d = left[c] - along * samples.direction[k][c][i];
    across += d * d;
  }
  return std::sqrt(across) / samples.distance[k][i];
}

double LargestLeftAngle(const std::vector<BlockFit>& fits, const Samples& samples, int k) {
  double worst = 0.0;
  for (size_t i = 0; i < samples.t.size(); i++) {
    worst = std::max(worst, LeftAngle(fits, samples, k, i));
  }
  return worst;
}

// Step 4, for all blocks of a planet together: Lawson's iteration towards the
// smallest largest angle. With the rates held, one weight per sample is
// multiplied by the angle left there and every block refitted by weighted
// linear least squares; the fits of the smallest largest angle seen are kept.
void MinimizeLargestAngle(std::vector<BlockFit>& fits, const Samples& samples, int k) {
  const size_t count = samples.t.size();
  std::vector<double> lawson(count, 1.0);
  std::vector<BlockFit> best = fits;
  double bestWorst = LargestLeftAngle(fits, samples, k);
  for (int round = 0; round < MinimaxRounds; round++) {
    double sum = 0.0;
    for (size_t i = 0; i < count; i++) {
      lawson[i] *= LeftAngle(fits, samples, k, i) / bestWorst + 1e-6;
      sum += lawson[i];
    }
    for (double& w : lawson) w *= static_cast<double>(count) / sum;
    for (BlockFit& fit : fits) {
      for (size_t i = 0; i < count; i++) {
        fit.data.weight[i] = lawson[i] / (samples.distance[k][i] * samples.distance[k][i]);
      }
      RefitBlock(fit.model, fit.data, false);
    }
    const double worst = LargestLeftAngle(fits, samples, k);
    if (worst < bestWorst) {
      bestWorst = worst;
      best = fits;
    }
  }
  fits = best;
}

void ReportBlockFit(int k, int c, const Block& block, const Samples& samples) {
  double sum = 0.0, worst = 0.0, before = 0.0;
  const std::vector<double>& residual = samples.residual[k][c];
  for (size_t i = 0; i < samples.t.size(); i++) {
    const double r = residual[i] - EvaluateBlock(block, samples.t[i]);
    sum += r * r;
    before = std::max(before, std::fabs(residual[i]));
    worst = std::max(worst, std::fabs(r));
  }
  Print(FormatText("%-8s %c: Kepler residual up to %.5f AU; after the block rms %.6f, max %.6f AU\n",
                   PlanetNames[k], CoordinateNames[c], before,
                   std::sqrt(sum / samples.t.size()), worst));
}

// Geocentric error of the corrected orbits (library geometric positions
// against corrected orbit less the program's Earth), every 2 days.
void ReportGeocentricError(const std::array<Block, 3> (&blocks)[OuterPlanetCount]) {
  const int count = static_cast<int>((LastT - FirstT) * 36525.0 / 2.0) + 1;
  double worst[OuterPlanetCount] = {}, sum[OuterPlanetCount] = {};
  double worstT[OuterPlanetCount] = {};
  for (int i = 0; i < count; i++) {
    const double t = FirstT + i * 2.0 / 36525.0;
    double kepler[OuterPlanetCount][3], earth[3];
    ComputeKeplerOrbits(t, kepler, earth);
    for (int k = 0; k < OuterPlanetCount; k++) {
      double library[3];
      if (!ComputeLibraryPosition(t, SwissBodies[k], SEFLG_TRUEPOS | SEFLG_NONUT, library)) return;
      double g[3];
      for (int c = 0; c < 3; c++) {
        const bool hasBlock = !(k == 0 && c == 2);
        const int block = c == 0 ? 1 : c == 1 ? 0 : 2;
        g[c] = kepler[k][c] + (hasBlock ? EvaluateBlock(blocks[k][block], t) : 0.0) - earth[c];
      }
      const double dot = g[0] * library[0] + g[1] * library[1] + g[2] * library[2];
      const double cx = g[1] * library[2] - g[2] * library[1];
      const double cy = g[2] * library[0] - g[0] * library[2];
      const double cz = g[0] * library[1] - g[1] * library[0];
      const double angle = std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) /
                           RadiansPerDegree;
      sum[k] += angle * angle;
      if (angle > worst[k]) {
        worst[k] = angle;
        worstT[k] = t;
      }
    }
  }
  Print("\nGeocentric direction error of the corrected orbit (geometric, Earth from the\n"
        "program's own orbit), every 2 days:\n");
  for (int k = 0; k < OuterPlanetCount; k++) {
    Print(FormatText("%-8s rms %.4f, max %.4f degrees (at T %.3f)\n", PlanetNames[k],
                     std::sqrt(sum[k] / count), worst[k], worstT[k]));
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
  swe_set_ephe_path(KESTAVON_SWE_EPHE_DIR);
  settings.ephemerisFiles = 0;
  settings.includeUranians = 0;
  settings.pass.relativeVelocities = 0;
  settings.centerObject = ObjSun;
  runState.siderealOffset = 0.0;
  for (int object = ObjEarth; object <= ObjLastUranian; object++) RestrictTable[object] = 0;

  const std::string header = FormatText(
      "Outer-planet corrections of the Matrix formulas, fitted to the Swiss Ephemeris\n"
      "(geometric heliocentric x, y, z on the mean ecliptic of date) less the Kepler\n"
      "orbits of the element rows, T %.0f to %.0f (years 1800 to 2200), one sample every\n"
      "%.0f days, each weighted by 1 / geocentric distance squared. Rates by a\n"
      "periodogram (%.0f to %.0f degrees a century in steps of %.0f; from %.0f in the two\n"
      "blocks with a given polynomial) and a joint nonlinear least-squares refit of\n"
      "all free values of a block; then, rates held, polynomials and amplitudes\n"
      "refitted for the smallest largest geocentric angle (Lawson's reweighting, %d\n"
      "rounds). Kept as given: the Jupiter y polynomial and first 3 terms, the Pluto y\n"
      "polynomial and first 2 terms. Values to %d significant digits.\n",
      FirstT, LastT, SampleDays, MinRate, MaxRate, GridStep, MinRateFixedPolynomial,
      MinimaxRounds, PrintDigits);
  Print(header);
  Print("\n");

  Samples samples;
  if (!CollectSamples(samples)) return 1;

  std::array<Block, 3> blocks[OuterPlanetCount];
  for (int k = 0; k < OuterPlanetCount; k++) {
    const int terms = OuterPlanetTermCountTable[k];
    int index = OuterPlanetTermOffsetTable[k];
    const int blockCount = k == 0 ? 2 : 3;
    std::vector<BlockFit> fits;
    for (int b = 0; b < blockCount; b++) {
      // Block order y, x, z; residual coordinate 1, 0, 2.
      const int coordinate = b == 0 ? 1 : b == 1 ? 0 : 2;
      const int blockTerms = b == 2 ? terms - 1 : terms;
      const bool quoted = b == 0 && (k == 0 || k == 4);
      const int fixedTerms = !quoted ? 0 : k == 0 ? 3 : 2;
      fits.push_back(FitBlockRates(samples, k, coordinate, blockTerms, index, quoted, fixedTerms));
      index += 3 + 3 * blockTerms;
    }
    MinimizeLargestAngle(fits, samples, k);
    for (int b = 0; b < blockCount; b++) {
      blocks[k][b] = FinishBlock(fits[b].fixedPart, fits[b].model);
      ReportBlockFit(k, fits[b].coordinate, blocks[k][b], samples);
    }
  }
  ReportGeocentricError(blocks);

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
