// The chart's objects in the frame of the horizon of its place, shared by the
// horizon listing and the horizon charts.
#pragma once

#include "shell/constants.h"

// Azimuth (degrees from the east point through north) and altitude (degrees)
// of every unrestricted object 0..lastObject of currentPositions at the main
// chart's place, with the fixed obliquity; the sidereal angle is the right
// ascension of the Midheaven, restricted or not. The Midheaven's own entry
// and restricted objects are left at 0.
void ComputeHorizonPositions(double (&azimuth)[ObjCount], double (&altitude)[ObjCount],
                             int lastObject);
