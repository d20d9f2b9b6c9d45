// Kepler's equation E - e sin E = M, the one solver of the orbital formulas
// and the analytic theories.
#include "compute/kepler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/constants.h"

namespace {

// How far a solution misses the equation, radians.
double Miss(double E, double M, double e) {
  return std::fabs(E - e * std::sin(E) - M * RadiansPerDegree);
}

TEST(KeplerEquation, SolvedForEveryAnomalyAndEccentricity) {
  // The planets, Chiron, and orbits up to the 0.99 the orbital formulas allow
  // (-YE can give a negative eccentricity too). From E = M the first step is
  // negative where sin M < 0: the loop goes on while a step's size is large.
  for (double e : {0.0, 0.0167, 0.0933, 0.2056, 0.3823, 0.6, 0.9, 0.99, -0.5, -0.99}) {
    for (double M = 0.0; M < 360.0; M += 0.25) {
      const double E = SolveKeplerEquation(M, e, 3e-7);
      ASSERT_LT(Miss(E, M, e), 1e-12) << "M " << M << ", e " << e;
    }
  }
}

// Newton's steps from E = M wander for eccentric orbits with M near 0: for
// e = 0.987 and M = 8.3178 they never settle (a hundred million steps), for the
// others they take over a thousand.
TEST(KeplerEquation, SolvedWhereNewtonsStepsWander) {
  struct Case {
    double M, e;
  };
  const Case cases[] = {{8.3178, 0.987}, {6.48, 0.989}, {7.488, 0.987}, {188.622, -0.989},
                        {198.576, -0.99}};
  for (const Case& c : cases) {
    for (double tolerance : {3e-7, 1e-9, 0.0}) {
      const double E = SolveKeplerEquation(c.M, c.e, tolerance);
      EXPECT_LT(Miss(E, c.M, c.e), 1e-12) << "M " << c.M << ", e " << c.e << ", tol " << tolerance;
    }
  }
}

TEST(KeplerEquation, NotANumberEndsTheLoop) {
  EXPECT_TRUE(std::isnan(SolveKeplerEquation(10.0, std::nan(""), 3e-7)));
  EXPECT_TRUE(std::isnan(SolveKeplerEquation(std::nan(""), 0.5, 3e-7)));
}

}  // namespace
