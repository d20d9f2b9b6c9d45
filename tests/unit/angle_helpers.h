// The angle helpers the tests share. Pi and the degree factors come from the
// program's own header, so that a test never brings a second value of them.
#pragma once

#include <cmath>

#include "shell/constants.h"

// The difference a - b of two angles in degrees, folded into [-180, 180).
inline double AngleGap(double a, double b) {
  double d = std::fmod(a - b + 540.0, 360.0);
  if (d < 0.0) d += 360.0;
  return d - 180.0;
}
