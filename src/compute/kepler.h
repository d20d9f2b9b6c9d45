// Kepler's equation, shared by the built-in orbital formulas and the analytic
// theories of the older file ephemeris.
#pragma once

// Eccentric anomaly E in radians, E - e sin E = M, for a mean anomaly M and a
// tolerance in degrees: Newton's method from E = M until a step is smaller
// than the tolerance.
double SolveKeplerEquation(double M, double e, double tolerance);
