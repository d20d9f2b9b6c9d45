#include "compute/kepler.h"

#include <cmath>

#include "shell/constants.h"

namespace {

// Halving a bracket 2 e wide reaches a double's resolution of the angle long
// before this, so the loop ends for every input, however the steps go.
constexpr int MaxSteps = 200;

}  // namespace

double SolveKeplerEquation(double M, double e, double tolerance) {
  const double m = M * RadiansPerDegree;
  const double limit = tolerance * RadiansPerDegree;
  // The root lies between m - |e| and m + |e|. For an eccentric orbit Newton's
  // steps from E = m can jump about for hundreds of steps or cycle for ever
  // (e = 0.989 with M near 0); a step that would leave the bracket of the root
  // halves the bracket instead. For the orbits of the planets no step leaves
  // it, and this is Newton's method unchanged.
  double low = m - std::fabs(e), high = m + std::fabs(e);
  double E = m;
  double correction = 1.0;
  for (int step = 0; step < MaxSteps && std::fabs(correction) >= limit; step++) {
    const double excess = m + e * std::sin(E) - E;  // positive below the root
    if (excess > 0.0) low = E;
    if (excess < 0.0) high = E;
    correction = excess / (1.0 - e * std::cos(E));
    const double next = E + correction;
    if (std::fabs(correction) >= limit && !(next > low && next < high)) {
      correction = (low + high) / 2.0 - E;
    }
    E += correction;
  }
  return E;
}
