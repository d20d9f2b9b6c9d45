// Orbital elements of the Matrix formulas; -YE rewrites a row.
#pragma once

// Each triple is c0 + c1 T + c2 T^2, T in Julian centuries from 1900.
struct OrbitalElements {
  double meanAnomaly[3];    // degrees
  double eccentricity[3];
  double semiMajorAxis;     // AU
  double perihelion[3];     // argument of perihelion, degrees
  double ascendingNode[3];  // longitude of the ascending node, degrees
  double inclination[3];    // degrees
};

// Rows: 0 the Earth's orbit (used for objects 0 and 1), 1 to 13 Mercury to
// Vesta (objects 3 to 15, row = object - 2), 14 to 21 Cupido to Poseidon
// (objects 35 to 42, row = object - 21). Vulcan (34) falls on row 13, Vesta's.
constexpr int OrbitalElementRowCount = 22;
extern OrbitalElements OrbitalElementTable[OrbitalElementRowCount];
