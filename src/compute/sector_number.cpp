/*
 * Mirrors a value in degrees and cuts the circle into tenths of degrees times ten: 350 gives
 * position 1.0 and sector 2, and 0 gives sector 1.
 */
#include "compute/sector_number.h"

#include <cmath>

#include "shell/helpers.h"

namespace {

constexpr int SectorCountOfCircle = 36;
constexpr double DegreesPerSector = 10.0;

}  // namespace

double ComputeSectorPosition(double value) {
  double degrees = std::fmod(360.0 - value, 360.0);
  if (degrees < 0.0) degrees += 360.0;
  // Written as a negation so that NaN, which fails every comparison, also lands here.
  if (!(degrees >= 0.0 && degrees < 360.0)) degrees = 0.0;
  return degrees / DegreesPerSector;
}

int ComputeSectorNumber(double value) {
  const int sector = TruncateToInt(ComputeSectorPosition(value)) + 1;
  return sector > SectorCountOfCircle ? SectorCountOfCircle : sector;
}
