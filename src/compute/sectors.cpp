#include "compute/sectors.h"

#include <cmath>

#include "shell/helpers.h"

int ComputeSectorNumber(double sectorPosition) {
  double p = std::fmod(360.0 - sectorPosition, 360.0);
  if (!(p >= 0.0)) p = std::isfinite(p) ? p + 360.0 : 0.0;
  const int sector = TruncateToInt(p / 10.0) + 1;
  return sector < 1 ? 1 : sector > 36 ? 36 : sector;
}
