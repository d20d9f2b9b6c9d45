// fit_placalc_terms: makes the generated tables of the older file ephemeris
// (the perturbation tables of the Earth, Mercury, Venus and Mars, the lunar
// series and the delta T table) and writes them as a C++ source.
//
//   fit_placalc_terms OUTPUT.cpp      (normally src/compute/placalc_tables.cpp)
//
// How the tables are made:
//  1. Truth. The Swiss Ephemeris with its data files, which cover the Julian
//     days FirstJulianDay to LastJulianDay (AD 1800 to 2400); every fit uses
//     sample dates drawn at random (a fixed seed) over that span, in ephemeris
//     time, which is the time the theories run in.
//  2. Planets (PlacalcEarthTermTable, PlacalcMercuryTermTable,
//     PlacalcVenusTermTable, PlacalcMarsTermTable). Target: the library's
//     geometric heliocentric position on the mean ecliptic and equinox of date
//     (SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NONUT; for the Earth SE_EARTH),
//     since the program adds its own light time and nutation. The program
//     itself gives the rest of the theory: ComputePlacalcPlanetWithTerms with a
//     table holding only the quoted rows (which are kept exactly as quoted)
//     gives the Kepler orbit with its anomaly corrections, starting sums and
//     quoted rows, and the corrected mean anomaly M. What remains, the
//     longitude in seconds of arc and log10 of the radius ratio in units of
//     1e-9, is what the fitted rows represent, each a cos(phase - theta) with
//     theta = k1 * placalcArguments[n] + k2 * M; a row with k1 = k2 = 0 is a
//     constant, which takes up the mean offset of the fixed mean elements over
//     the span. Rows are written with the rate of theta negative, as the
//     quoted rows are.
//  3. Lunar series (PlacalcMoonTermTable). Target: the library's apparent
//     geocentric Moon less the program's nutation Delta psi (the dispatcher
//     adds it, and no light time), its latitude, and its distance as the
//     parallax sum 8.794 / r - 3422.451. ComputePlacalcMoonWithTerms with the
//     six quoted rows gives the rest; the longitude and parallax columns enter
//     linearly, the F column through the latitude, which is linearised with
//     the latitude slope the program reports and refitted LatitudeIterations
//     times.
//  4. Choice of rows. A pool of candidate arguments (PlanetMultiple1,
//     PlanetMultiple2 for the planets with every perturbing argument of the
//     table; lunar multiples up to the limits below) is scanned: each round
//     the candidates that remove most of what is left (longitude plus radius
//     or latitude and parallax, all in seconds of arc) are added, RoundSize at
//     a time, skipping arguments whose rate lies within MinRateGap of a row
//     already taken, then every free row is refitted together by linear least
//     squares, until the table's row count is reached.
//  5. Delta T (DeltaTTable, hundredths of a second, 1637 to 2000). The yearly
//     values of swe_deltat at the Julian day 2378495 + 365.25 (year - 1800),
//     the dates the program's years since 1800.0 count from, plus a smooth
//     correction: the monotone cubic (PCHIP) interpolation of the differences
//     at the five quoted anchors (1637 67.80 s, 1700 9.00 s, 1800 13.70 s,
//     1900 -2.72 s, 2000 63.00 s), so that every anchor holds exactly.
//  6. Output and report. Values are written to 4 decimals (seconds of arc),
//     phases to 3; the report on standard output gives the largest and the RMS
//     error of every theory, evaluated from the written values on a second,
//     independent set of dates.
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "least_squares.h"
#include "compute/placalc.h"
#include "compute/placalc_theory.h"
#include "shell/text_format.h"

namespace {

using Complex = std::complex<double>;

constexpr double FirstJulianDay = 2378500.0;
constexpr double LastJulianDay = 2597640.0;
constexpr double SpanYears = (LastJulianDay - FirstJulianDay) / 365.25;
constexpr uint64_t Seed = 20240601;
constexpr int PlanetSamples = 24000;
constexpr int MoonSamples = 60000;
constexpr int ValidationSamples = 20000;
constexpr int PlanetMultiple1 = 8;   // |k1| up to
constexpr int PlanetMultiple2 = 16;  // |k2| up to
constexpr int MoonMultipleL = 4;
constexpr int MoonMultipleLSun = 2;
constexpr int MoonMultipleF = 4;
constexpr int MoonMultipleD = 6;
constexpr int RoundSize = 3;
constexpr double MinRateGap = 0.25 * 360.0 / SpanYears;  // degrees a year
constexpr int LatitudeIterations = 3;
constexpr double Pi = 3.14159265358979323846;
constexpr double RadiansPerDegree = Pi / 180.0;
// Seconds of arc of a relative radius change of 1e-9 in log10.
constexpr double RadiusUnitArcsec = 1e-9 * 2.302585092994046 * 206264.80624709636;

void Print(const std::string& text) { std::fputs(text.c_str(), stdout); }

// A fixed sequence of uniform numbers in [0, 1), the same on every platform.
struct Random {
  uint64_t state = Seed;
  double Next() {
    state += 0x9E3779B97F4A7C15ULL;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
  }
};

std::vector<double> DrawDates(Random& random, int count) {
  std::vector<double> dates(count);
  for (double& d : dates)
    d = FirstJulianDay + (LastJulianDay - FirstJulianDay) * random.Next() - PlacalcEpochJulianDay;
  return dates;
}

bool LibraryPosition(double t, int body, int flags, double (&xx)[6]) {
  char error[AS_MAXCH];
  const int result = swe_calc(PlacalcEpochJulianDay + t, body, flags | SEFLG_SWIEPH, xx, error);
  if (result < 0 || !(result & SEFLG_SWIEPH)) {
    Print(FormatText("library position not from its files at t = %.3f: %s\n", t, error));
    return false;
  }
  return true;
}

double AngleGap(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d >= 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

// Least squares of y by the columns basis[j][sample].
std::vector<double> FitColumns(const std::vector<std::vector<double>>& basis,
                               const std::vector<double>& y) {
  const int n = static_cast<int>(basis.size());
  std::vector<double> normal(static_cast<size_t>(n) * n, 0.0), right(n, 0.0);
  const size_t samples = y.size();
  for (int i = 0; i < n; i++) {
    for (int j = 0; j <= i; j++) {
      double s = 0.0;
      for (size_t k = 0; k < samples; k++) s += basis[i][k] * basis[j][k];
      normal[i * n + j] = normal[j * n + i] = s;
    }
    double s = 0.0;
    for (size_t k = 0; k < samples; k++) s += basis[i][k] * y[k];
    right[i] = s;
  }
  if (!SolveSymmetric(normal, right, n, 1e-12)) {
    Print("least squares failed\n");
    std::exit(1);
  }
  return right;
}

double NormalizePhase(double phase) {
  double p = std::fmod(phase, 360.0);
  if (p < 0.0) p += 360.0;
  return p;
}

double RoundTo(double x, double unit) { return std::round(x / unit) * unit; }

struct Statistics {
  double sumSquares = 0.0, largest = 0.0;
  int count = 0;
  void Add(double x) {
    sumSquares += x * x;
    largest = std::max(largest, std::fabs(x));
    count++;
  }
  std::string Text() const {
    return FormatText("RMS %.4f, largest %.4f", std::sqrt(sumSquares / std::max(count, 1)),
                      largest);
  }
};

// ---------------------------------------------------------------- planets

struct PlanetSetup {
  int body;
  int swissBody;
  const char* tableName;
  int rows;
  std::vector<PlacalcPlanetTerm> quoted;
  std::vector<int> arguments;  // entries of placalcArguments the table uses
  double ownRate;              // degrees a year of the body's mean anomaly
};

struct PlanetCandidate {
  int k1, k2, argumentIndex;  // argumentIndex into PlanetSetup::arguments
  double rate;
};

std::vector<PlacalcPlanetTerm> WithEnd(std::vector<PlacalcPlanetTerm> rows) {
  rows.push_back({PlacalcTermEnd, 0, 0.0, 0.0, 0, 0.0, 0});
  return rows;
}

struct PlanetSample {
  double t;
  double longitude, radius;  // residual: seconds of arc, 1e-9 log10
  double anomaly;
  std::vector<double> arguments;
};

bool CollectPlanetSamples(const PlanetSetup& planet, const std::vector<double>& dates,
                          const std::vector<PlacalcPlanetTerm>& table,
                          std::vector<PlanetSample>& samples) {
  samples.clear();
  for (double t : dates) {
    UpdatePlacalcMeanElements(t);
    double lon, r, z, v, dr, dz, anomaly;
    ComputePlacalcPlanetWithTerms(planet.body, table.data(), lon, r, z, v, dr, dz, anomaly);
    double xx[6];
    if (!LibraryPosition(t, planet.swissBody, SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NONUT, xx))
      return false;
    PlanetSample s;
    s.t = t;
    s.longitude = AngleGap(xx[0], lon) * 3600.0;
    s.radius = std::log10(xx[2] / r) * 1e9;
    s.anomaly = anomaly;
    for (int n : planet.arguments) s.arguments.push_back(placalcArguments[n]);
    samples.push_back(s);
  }
  return true;
}

double CandidateAngle(const PlanetCandidate& c, const PlanetSample& s) {
  return (c.k1 * s.arguments[c.argumentIndex] + c.k2 * s.anomaly) * RadiansPerDegree;
}

std::vector<PlanetCandidate> PlanetPool(const PlanetSetup& planet) {
  std::vector<PlanetCandidate> pool;
  // k1 = k2 = 0 is a constant, which takes up a mean offset of the elements.
  for (int k2 = 0; k2 <= PlanetMultiple2; k2++) pool.push_back({0, k2, 0, k2 * planet.ownRate});
  for (size_t a = 0; a < planet.arguments.size(); a++) {
    const double rate = PlacalcArgumentTable[planet.arguments[a]].rate;
    for (int k1 = 1; k1 <= PlanetMultiple1; k1++)
      for (int k2 = -PlanetMultiple2; k2 <= PlanetMultiple2; k2++)
        pool.push_back({k1, k2, static_cast<int>(a), k1 * rate + k2 * planet.ownRate});
  }
  // Arguments the quoted rows already hold are not offered again.
  std::vector<PlanetCandidate> kept;
  for (const PlanetCandidate& c : pool) {
    bool quoted = false;
    for (const PlacalcPlanetTerm& q : planet.quoted)
      if (q.argument == planet.arguments[c.argumentIndex] &&
          ((q.k1 == c.k1 && q.k2 == c.k2) || (q.k1 == -c.k1 && q.k2 == -c.k2)))
        quoted = true;
    if (!quoted) kept.push_back(c);
  }
  return kept;
}

struct PlanetFit {
  std::vector<PlanetCandidate> rows;
  std::vector<double> longitude, radius;  // cos and sin coefficients per row
};

bool IsConstant(const PlanetCandidate& c) { return c.k1 == 0 && c.k2 == 0; }

void FitPlanetRows(const std::vector<PlanetSample>& samples, PlanetFit& fit) {
  const size_t n = samples.size();
  std::vector<std::vector<double>> basis;
  for (const PlanetCandidate& c : fit.rows) {
    std::vector<double> cosines(n), sines(n);
    for (size_t k = 0; k < n; k++) {
      const double theta = CandidateAngle(c, samples[k]);
      cosines[k] = std::cos(theta);
      sines[k] = std::sin(theta);
    }
    basis.push_back(std::move(cosines));
    // A constant has no sine part.
    if (!IsConstant(c)) basis.push_back(std::move(sines));
  }
  std::vector<double> lon(n), rad(n);
  for (size_t k = 0; k < n; k++) {
    lon[k] = samples[k].longitude;
    rad[k] = samples[k].radius;
  }
  const std::vector<double> lonColumns = FitColumns(basis, lon);
  const std::vector<double> radColumns = FitColumns(basis, rad);
  fit.longitude.clear();
  fit.radius.clear();
  size_t column = 0;
  for (const PlanetCandidate& c : fit.rows) {
    fit.longitude.push_back(lonColumns[column]);
    fit.radius.push_back(radColumns[column]);
    column++;
    fit.longitude.push_back(IsConstant(c) ? 0.0 : lonColumns[column]);
    fit.radius.push_back(IsConstant(c) ? 0.0 : radColumns[column]);
    if (!IsConstant(c)) column++;
  }
}

void PlanetResiduals(const std::vector<PlanetSample>& samples, const PlanetFit& fit,
                     std::vector<double>& lon, std::vector<double>& rad) {
  const size_t n = samples.size();
  lon.assign(n, 0.0);
  rad.assign(n, 0.0);
  for (size_t k = 0; k < n; k++) {
    double l = samples[k].longitude, r = samples[k].radius;
    for (size_t j = 0; j < fit.rows.size(); j++) {
      const double theta = CandidateAngle(fit.rows[j], samples[k]);
      const double c = std::cos(theta), s = std::sin(theta);
      l -= fit.longitude[2 * j] * c + fit.longitude[2 * j + 1] * s;
      r -= fit.radius[2 * j] * c + fit.radius[2 * j + 1] * s;
    }
    lon[k] = l;
    rad[k] = r;
  }
}

bool RateTaken(double rate, const std::vector<double>& taken) {
  for (double r : taken)
    if (std::fabs(std::fabs(rate) - std::fabs(r)) < MinRateGap) return true;
  return false;
}

std::vector<PlacalcPlanetTerm> FitPlanet(const PlanetSetup& planet,
                                         const std::vector<double>& dates) {
  std::vector<PlanetSample> samples;
  if (!CollectPlanetSamples(planet, dates, WithEnd(planet.quoted), samples)) std::exit(1);
  const std::vector<PlanetCandidate> pool = PlanetPool(planet);
  const int freeRows = planet.rows - 1 - static_cast<int>(planet.quoted.size());
  PlanetFit fit;
  std::vector<double> takenRates;
  for (const PlacalcPlanetTerm& q : planet.quoted)
    takenRates.push_back(q.k1 * PlacalcArgumentTable[q.argument].rate + q.k2 * planet.ownRate);
  std::vector<double> lon, rad;
  PlanetResiduals(samples, fit, lon, rad);
  const double n = static_cast<double>(samples.size());
  while (static_cast<int>(fit.rows.size()) < freeRows) {
    // Score: the amplitude each candidate alone would take out, in arcsec.
    std::vector<std::pair<double, size_t>> scores;
    for (size_t c = 0; c < pool.size(); c++) {
      if (RateTaken(pool[c].rate, takenRates)) continue;
      Complex sl = 0.0, sr = 0.0;
      for (size_t k = 0; k < samples.size(); k++) {
        const Complex e = std::polar(1.0, -CandidateAngle(pool[c], samples[k]));
        sl += lon[k] * e;
        sr += rad[k] * e;
      }
      const double al = 2.0 * std::abs(sl) / n, ar = 2.0 * std::abs(sr) / n * RadiusUnitArcsec;
      scores.push_back({al * al + ar * ar, c});
    }
    std::sort(scores.rbegin(), scores.rend());
    int added = 0;
    for (const auto& [score, c] : scores) {
      if (added == RoundSize || static_cast<int>(fit.rows.size()) == freeRows) break;
      if (RateTaken(pool[c].rate, takenRates)) continue;
      fit.rows.push_back(pool[c]);
      takenRates.push_back(pool[c].rate);
      added++;
    }
    FitPlanetRows(samples, fit);
    PlanetResiduals(samples, fit, lon, rad);
  }

  // Rows in the table's form: the rate of theta negative, like the quoted rows.
  std::vector<PlacalcPlanetTerm> rows;
  for (size_t j = 0; j < fit.rows.size(); j++) {
    const PlanetCandidate& c = fit.rows[j];
    double amplitude = std::hypot(fit.longitude[2 * j], fit.longitude[2 * j + 1]);
    double phase = std::atan2(fit.longitude[2 * j + 1], fit.longitude[2 * j]) / RadiansPerDegree;
    double radius = std::hypot(fit.radius[2 * j], fit.radius[2 * j + 1]);
    double radiusPhase = std::atan2(fit.radius[2 * j + 1], fit.radius[2 * j]) / RadiansPerDegree;
    int k1 = c.k1, k2 = c.k2;
    if (c.rate > 0.0) {
      k1 = -k1;
      k2 = -k2;
      phase = -phase;
      radiusPhase = -radiusPhase;
    }
    rows.push_back({k1, k2, RoundTo(amplitude, 1e-4), RoundTo(NormalizePhase(phase), 1e-3),
                    static_cast<int64_t>(std::llround(radius)),
                    RoundTo(NormalizePhase(radiusPhase), 1e-3), planet.arguments[c.argumentIndex]});
  }
  auto argumentOrder = [&](int n) {
    return std::find(planet.arguments.begin(), planet.arguments.end(), n) -
           planet.arguments.begin();
  };
  std::sort(rows.begin(), rows.end(), [&](const PlacalcPlanetTerm& a, const PlacalcPlanetTerm& b) {
    const bool aOwn = a.k1 == 0, bOwn = b.k1 == 0;
    if (aOwn != bOwn) return aOwn;
    if (!aOwn && a.argument != b.argument)
      return argumentOrder(a.argument) < argumentOrder(b.argument);
    if (std::abs(a.k1) != std::abs(b.k1)) return std::abs(a.k1) < std::abs(b.k1);
    return a.k2 > b.k2;
  });
  std::vector<PlacalcPlanetTerm> table = planet.quoted;
  table.insert(table.end(), rows.begin(), rows.end());
  return WithEnd(table);
}

void ReportPlanet(const PlanetSetup& planet, const std::vector<PlacalcPlanetTerm>& table,
                  const std::vector<double>& dates) {
  Statistics lon, rad;
  for (double t : dates) {
    UpdatePlacalcMeanElements(t);
    double l, r, z, v, dr, dz, anomaly;
    ComputePlacalcPlanetWithTerms(planet.body, table.data(), l, r, z, v, dr, dz, anomaly);
    double xx[6];
    if (!LibraryPosition(t, planet.swissBody, SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NONUT, xx))
      std::exit(1);
    lon.Add(AngleGap(xx[0], l) * 3600.0);
    rad.Add((r / xx[2] - 1.0) * 1e6);
  }
  Print(FormatText("%s: heliocentric longitude (arcsec) %s; radius (1e-6) %s\n", planet.tableName,
                   lon.Text().c_str(), rad.Text().c_str()));
}

// ---------------------------------------------------------------- Moon

const std::vector<PlacalcMoonTerm> QuotedMoonRows = {
    {1, 0, 0, 0, 22639.5, 22609.1, 186.5398}, {1, 0, 0, -2, -4586.465, -4578.13, 34.3117},
    {0, 0, 0, 2, 2369.912, 2373.36, 28.2333}, {2, 0, 0, 0, 769.016, 767.96, 10.1657},
    {0, 1, 0, 0, -668.146, -126.98, -0.3997}, {0, 0, 2, 0, -411.608, -0.2, -0.0124},
};

struct MoonTarget {
  double longitude, latitude, parallax;  // library: degrees, arcsec, arcsec
};

struct MoonSample {
  double t;
  MoonTarget target;
  PlacalcMoonArguments arguments;
  double longitude, latitude, parallax;  // residuals, arcsec
};

bool MoonLibrary(double t, MoonTarget& target) {
  double xx[6];
  if (!LibraryPosition(t, SE_MOON, 0, xx)) return false;
  UpdatePlacalcMeanElements(t);
  target.longitude = xx[0] - placalcObliquity.nutationLongitude;
  target.latitude = xx[1] * 3600.0;
  target.parallax = 8.794 / xx[2] - 3422.451;
  return true;
}

// The program's Moon with a table; residuals against the target.
void EvaluateMoon(MoonSample& s, const std::vector<PlacalcMoonTerm>& table) {
  UpdatePlacalcMeanElements(s.t);
  double lon, r, z;
  ComputePlacalcMoonWithTerms(table.data(), static_cast<int>(table.size()), lon, r, z, s.arguments);
  s.longitude = AngleGap(s.target.longitude, lon) * 3600.0;
  s.latitude = s.target.latitude - std::asin(z / r) / RadiansPerDegree * 3600.0;
  s.parallax = s.target.parallax - (8.794 / r - 3422.451);
}

bool SameMoonArgument(const PlacalcMoonTerm& a, const PlacalcMoonTerm& b) {
  return a.l == b.l && a.lSun == b.lSun && a.f == b.f && a.d == b.d;
}

std::vector<PlacalcMoonTerm> MoonPool() {
  std::vector<PlacalcMoonTerm> pool;
  for (int l = -MoonMultipleL; l <= MoonMultipleL; l++)
    for (int ls = -MoonMultipleLSun; ls <= MoonMultipleLSun; ls++)
      for (int f = -MoonMultipleF; f <= MoonMultipleF; f += 2)
        for (int d = -MoonMultipleD; d <= MoonMultipleD; d++) {
          // The first multiple that is not zero is positive.
          const int first = l != 0 ? l : ls != 0 ? ls : f != 0 ? f : d;
          if (first <= 0) continue;
          const PlacalcMoonTerm term{l, ls, f, d, 0.0, 0.0, 0.0};
          bool quoted = false;
          for (const PlacalcMoonTerm& q : QuotedMoonRows) quoted |= SameMoonArgument(q, term);
          if (!quoted) pool.push_back(term);
        }
  return pool;
}

// Daily rate of a lunar argument, degrees (for the rate gap).
double MoonArgumentRate(const PlacalcMoonTerm& t) {
  return t.l * 13.06499295 + t.lSun * 0.98560028 + t.f * 13.22935024 + t.d * 12.19074912;
}

void FitMoonColumns(std::vector<MoonSample>& samples, std::vector<PlacalcMoonTerm>& free,
                    bool longitudeAndParallax) {
  const size_t n = samples.size();
  std::vector<std::vector<double>> sines, latitude, cosines;
  for (const PlacalcMoonTerm& term : free) {
    std::vector<double> s(n), b(n), c(n);
    for (size_t k = 0; k < n; k++) {
      s[k] = ComputePlacalcMoonTermSine(samples[k].arguments, term);
      b[k] = s[k] * samples[k].arguments.latitudeSlope;
      c[k] = std::cos(ComputePlacalcMoonTermAngle(samples[k].arguments, term));
    }
    sines.push_back(std::move(s));
    latitude.push_back(std::move(b));
    cosines.push_back(std::move(c));
  }
  std::vector<double> lon(n), lat(n), par(n);
  for (size_t k = 0; k < n; k++) {
    lon[k] = samples[k].longitude;
    lat[k] = samples[k].latitude;
    par[k] = samples[k].parallax;
  }
  const std::vector<double> dLat = FitColumns(latitude, lat);
  for (size_t j = 0; j < free.size(); j++) free[j].latitudeArgument += dLat[j];
  if (longitudeAndParallax) {
    const std::vector<double> dLon = FitColumns(sines, lon);
    const std::vector<double> dPar = FitColumns(cosines, par);
    for (size_t j = 0; j < free.size(); j++) {
      free[j].longitude += dLon[j];
      free[j].parallax += dPar[j];
    }
  }
}

std::vector<PlacalcMoonTerm> Concatenate(const std::vector<PlacalcMoonTerm>& a,
                                         const std::vector<PlacalcMoonTerm>& b) {
  std::vector<PlacalcMoonTerm> all = a;
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

std::vector<PlacalcMoonTerm> FitMoon(const std::vector<double>& dates) {
  std::vector<MoonSample> samples;
  for (double t : dates) {
    MoonSample s;
    s.t = t;
    if (!MoonLibrary(t, s.target)) std::exit(1);
    samples.push_back(s);
  }
  const std::vector<PlacalcMoonTerm> pool = MoonPool();
  const int freeRows = PlacalcMoonTermRows - static_cast<int>(QuotedMoonRows.size());
  std::vector<PlacalcMoonTerm> free;
  std::vector<double> takenRates;
  for (const PlacalcMoonTerm& q : QuotedMoonRows) takenRates.push_back(MoonArgumentRate(q));
  const double gap = MinRateGap / 365.25;
  auto taken = [&](double rate) {
    for (double r : takenRates)
      if (std::fabs(std::fabs(rate) - std::fabs(r)) < gap) return true;
    return false;
  };
  while (static_cast<int>(free.size()) < freeRows) {
    const std::vector<PlacalcMoonTerm> table = Concatenate(QuotedMoonRows, free);
    for (MoonSample& s : samples) EvaluateMoon(s, table);
    std::vector<std::pair<double, size_t>> scores;
    for (size_t c = 0; c < pool.size(); c++) {
      if (taken(MoonArgumentRate(pool[c]))) continue;
      double sl = 0, ss = 0, sb = 0, bb = 0, sp = 0, cc = 0;
      for (const MoonSample& s : samples) {
        const double sine = ComputePlacalcMoonTermSine(s.arguments, pool[c]);
        const double slope = sine * s.arguments.latitudeSlope;
        const double cosine = std::cos(ComputePlacalcMoonTermAngle(s.arguments, pool[c]));
        sl += s.longitude * sine;
        ss += sine * sine;
        sb += s.latitude * slope;
        bb += slope * slope;
        sp += s.parallax * cosine;
        cc += cosine * cosine;
      }
      scores.push_back({sl * sl / ss + sb * sb / bb + sp * sp / cc, c});
    }
    std::sort(scores.rbegin(), scores.rend());
    int added = 0;
    for (const auto& [score, c] : scores) {
      if (added == RoundSize || static_cast<int>(free.size()) == freeRows) break;
      const double rate = MoonArgumentRate(pool[c]);
      if (taken(rate)) continue;
      free.push_back(pool[c]);
      takenRates.push_back(rate);
      added++;
    }
    // The new rows start at zero; refit every free row.
    for (PlacalcMoonTerm& term : free) term.longitude = term.latitudeArgument = term.parallax = 0.0;
    for (MoonSample& s : samples) EvaluateMoon(s, QuotedMoonRows);
    FitMoonColumns(samples, free, true);
  }
  for (int iteration = 0; iteration < LatitudeIterations; iteration++) {
    const std::vector<PlacalcMoonTerm> table = Concatenate(QuotedMoonRows, free);
    for (MoonSample& s : samples) EvaluateMoon(s, table);
    FitMoonColumns(samples, free, false);
  }
  for (PlacalcMoonTerm& term : free) {
    term.longitude = RoundTo(term.longitude, 1e-4);
    term.latitudeArgument = RoundTo(term.latitudeArgument, 1e-4);
    term.parallax = RoundTo(term.parallax, 1e-4);
  }
  std::sort(free.begin(), free.end(), [](const PlacalcMoonTerm& a, const PlacalcMoonTerm& b) {
    return std::fabs(a.longitude) > std::fabs(b.longitude);
  });
  return Concatenate(QuotedMoonRows, free);
}

void ReportMoon(const std::vector<PlacalcMoonTerm>& table, const std::vector<double>& dates) {
  Statistics lon, lat, dist;
  for (double t : dates) {
    MoonSample s;
    s.t = t;
    if (!MoonLibrary(t, s.target)) std::exit(1);
    EvaluateMoon(s, table);
    lon.Add(s.longitude);
    lat.Add(s.latitude);
    const double r = 8.794 / (3422.451 + s.target.parallax - s.parallax);
    dist.Add((r / (8.794 / (3422.451 + s.target.parallax)) - 1.0) * 149597870.7 * 8.794 / 3422.451);
  }
  Print(
      FormatText("PlacalcMoonTermTable: longitude (arcsec) %s; latitude (arcsec) %s; "
                 "distance (km) %s\n",
                 lon.Text().c_str(), lat.Text().c_str(), dist.Text().c_str()));
}

// ---------------------------------------------------------------- delta T

struct Anchor {
  int year;
  double seconds;
};
const Anchor DeltaTAnchors[] = {
    {1637, 67.80}, {1700, 9.00}, {1800, 13.70}, {1900, -2.72}, {2000, 63.00}};
constexpr int AnchorCount = 5;

double LibraryDeltaT(int year) { return swe_deltat(2378495.0 + (year - 1800) * 365.25) * 86400.0; }

// Monotone cubic Hermite interpolation (Fritsch and Carlson) through the
// corrections at the anchors.
double AnchorCorrection(double year) {
  double x[AnchorCount], y[AnchorCount], slope[AnchorCount], secant[AnchorCount - 1];
  for (int k = 0; k < AnchorCount; k++) {
    x[k] = DeltaTAnchors[k].year;
    y[k] = DeltaTAnchors[k].seconds - LibraryDeltaT(DeltaTAnchors[k].year);
  }
  for (int k = 0; k + 1 < AnchorCount; k++) secant[k] = (y[k + 1] - y[k]) / (x[k + 1] - x[k]);
  slope[0] = secant[0];
  slope[AnchorCount - 1] = secant[AnchorCount - 2];
  for (int k = 1; k + 1 < AnchorCount; k++) {
    if (secant[k - 1] * secant[k] <= 0.0) {
      slope[k] = 0.0;
    } else {
      const double h0 = x[k] - x[k - 1], h1 = x[k + 1] - x[k];
      const double w1 = 2.0 * h1 + h0, w2 = h1 + 2.0 * h0;
      slope[k] = (w1 + w2) / (w1 / secant[k - 1] + w2 / secant[k]);
    }
  }
  int k = 0;
  while (k + 2 < AnchorCount && year > x[k + 1]) k++;
  const double h = x[k + 1] - x[k];
  const double s = (year - x[k]) / h;
  const double h00 = (1 + 2 * s) * (1 - s) * (1 - s), h10 = s * (1 - s) * (1 - s);
  const double h01 = s * s * (3 - 2 * s), h11 = s * s * (s - 1);
  return h00 * y[k] + h10 * h * slope[k] + h01 * y[k + 1] + h11 * h * slope[k + 1];
}

std::vector<int> MakeDeltaT() {
  std::vector<int> table;
  for (int i = 0; i < DeltaTTableSize; i++) {
    const int year = DeltaTFirstYear + i;
    table.push_back(
        static_cast<int>(std::lround((LibraryDeltaT(year) + AnchorCorrection(year)) * 100.0)));
  }
  for (const Anchor& a : DeltaTAnchors)
    if (table[a.year - DeltaTFirstYear] != std::lround(a.seconds * 100.0)) {
      Print(FormatText("anchor %d not held\n", a.year));
      std::exit(1);
    }
  return table;
}

// ---------------------------------------------------------------- output

std::string FormatNumber(double x, int decimals) {
  std::string text = FormatText("%.*f", decimals, x);
  // Trailing zeros are dropped, one decimal kept.
  const size_t point = text.find('.');
  if (point != std::string::npos) {
    size_t end = text.size();
    while (end > point + 2 && text[end - 1] == '0') end--;
    text.resize(end);
  }
  if (text == "-0.0") text = "0.0";
  return text;
}

std::string PlanetTableSource(const char* name, const std::vector<PlacalcPlanetTerm>& rows) {
  std::string s =
      FormatText("const std::array<PlacalcPlanetTerm, %zu> %s = {{\n", rows.size(), name);
  for (const PlacalcPlanetTerm& r : rows)
    s += FormatText("    {%d, %d, %s, %s, %lld, %s, %d},\n", r.k1, r.k2,
                    FormatNumber(r.amplitude, 4).c_str(), FormatNumber(r.phase, 3).c_str(),
                    static_cast<long long>(r.radiusAmplitude),
                    FormatNumber(r.radiusPhase, 3).c_str(), r.argument);
  return s + "}};\n\n";
}

std::string MoonTableSource(const std::vector<PlacalcMoonTerm>& rows) {
  std::string s =
      FormatText("const std::array<PlacalcMoonTerm, %zu> PlacalcMoonTermTable = {{\n", rows.size());
  for (const PlacalcMoonTerm& r : rows)
    s += FormatText("    {%d, %d, %d, %d, %s, %s, %s},\n", r.l, r.lSun, r.f, r.d,
                    FormatNumber(r.longitude, 4).c_str(),
                    FormatNumber(r.latitudeArgument, 4).c_str(),
                    FormatNumber(r.parallax, 4).c_str());
  return s + "}};\n\n";
}

std::string DeltaTSource(const std::vector<int>& table) {
  std::string s = "const std::array<int16_t, DeltaTTableSize> DeltaTTable = {\n";
  for (size_t i = 0; i < table.size(); i++) {
    if (i % 10 == 0) s += FormatText("    /* %d */", DeltaTFirstYear + static_cast<int>(i));
    s += FormatText(" %d,", table[i]);
    if (i % 10 == 9 || i + 1 == table.size()) s += "\n";
  }
  return s + "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    Print("usage: fit_placalc_terms OUTPUT.cpp\n");
    return 2;
  }
  // The library's SE_EPHE_PATH would replace the data folder named here, and
  // the tables would then depend on the caller's environment.
  unsetenv("SE_EPHE_PATH");
  swe_set_ephe_path(const_cast<char*>(KESTAVON_SWE_EPHE_DIR));
  Random random;
  const std::vector<double> planetDates = DrawDates(random, PlanetSamples);
  const std::vector<double> moonDates = DrawDates(random, MoonSamples);
  const std::vector<double> checkDates = DrawDates(random, ValidationSamples);

  const double earthRate = 360.0 * 365.25 / 365.25963;
  const std::vector<PlanetSetup> planets = {
      {PlacalcEarth,
       SE_EARTH,
       "PlacalcEarthTermTable",
       PlacalcEarthTermRows,
       {{-1, 1, 0.013, 243.0, 28, 335.0, 8}, {-1, 3, 0.015, 357.0, 18, 267.0, 8}},
       {8, 0, 1, 2, 3},
       earthRate},
      {PlacalcMercury,
       SE_MERCURY,
       "PlacalcMercuryTermTable",
       PlacalcMercuryTermRows,
       {{1, -1, 0.711, 35.47, 491, 305.28, 4}, {2, -2, 2.1, 161.15, 2370, 71.19, 4}},
       {4, 5, 6, 7},
       360.0 * 365.25 / 87.969},
      {PlacalcVenus,
       SE_VENUS,
       "PlacalcVenusTermTable",
       PlacalcVenusTermRows,
       {{1, -1, 4.889, 119.11, 2246, 29.11, 9}},
       {8, 9, 10, 11},
       360.0 * 365.25 / 224.701},
      {PlacalcMars,
       SE_MARS,
       "PlacalcMarsTermTable",
       PlacalcMarsTermRows,
       {{-1, 3, 6.368, 57.6, 556, -32.06, 12}},
       {12, 13, 14, 15},
       360.0 * 365.25 / 686.98},
  };

  std::string source =
      "// Generated by tools/fit_placalc_terms.cpp; see there how each table is made.\n"
      "#include \"compute/placalc.h\"\n"
      "#include \"compute/placalc_theory.h\"\n\n";
  for (const PlanetSetup& planet : planets) {
    const std::vector<PlacalcPlanetTerm> table = FitPlanet(planet, planetDates);
    ReportPlanet(planet, table, checkDates);
    source += PlanetTableSource(planet.tableName, table);
  }
  const std::vector<PlacalcMoonTerm> moon = FitMoon(moonDates);
  ReportMoon(moon, checkDates);
  source += MoonTableSource(moon);
  source += DeltaTSource(MakeDeltaT());

  FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    Print(FormatText("cannot write %s\n", argv[1]));
    return 1;
  }
  std::fputs(source.c_str(), out);
  std::fclose(out);
  return 0;
}
