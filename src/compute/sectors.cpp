#include "compute/sectors.h"

#include <cmath>

#include "shell/helpers.h"

namespace {

constexpr int SectorsInCircle = 36;
constexpr double DegreesPerSector = 10.0;

}  // namespace

double ComputeSectorFraction(double sectorPosition) {
  double degrees = std::fmod(360.0 - sectorPosition, 360.0);
  if (degrees < 0.0) degrees += 360.0;
  if (!(degrees >= 0.0 && degrees < 360.0)) degrees = 0.0;
  return degrees / DegreesPerSector;
}

int ComputeSectorNumber(double sectorPosition) {
  const int sector = TruncateToInt(ComputeSectorFraction(sectorPosition)) + 1;
  return sector > SectorsInCircle ? SectorsInCircle : sector;
}
