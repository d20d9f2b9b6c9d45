#include "compute/stars.h"

#include "compute/dates.h"
#include "compute/positions.h"
#include "data/names.h"
#include "data/stars.h"
#include "shell/helpers.h"
#include "shell/settings.h"

int starOrder[48] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                     16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                     32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};

namespace {

// Subtracted from a catalogue longitude it gives the star's sidereal longitude.
constexpr double CatalogAyanamsa = 24.736467;
// Precession along the ecliptic: one turn in 26,000 years of 365.25 days.
constexpr double PrecessionSpeed = 6.616316861137879e-7;

// Does star a, standing just before star b, belong after it under the sort
// letter? Equal keys are never out of order, so they keep catalogue order.
bool IsOutOfOrder(int letter, int a, int b) {
  const PositionSet& pos = currentPositions;
  switch (letter) {
    case 'n': return CompareText(ObjectNameTable[StarObject(a)], ObjectNameTable[StarObject(b)]) > 0;
    case 'b': return StarMagnitudeTable[a] > StarMagnitudeTable[b];
    case 'z': return pos.longitude[StarObject(a)] > pos.longitude[StarObject(b)];
    case 'l': return pos.latitude[StarObject(a)] < pos.latitude[StarObject(b)];
    default: return false;
  }
}

void SortStars(int letter) {
  for (int i = 2; i <= ObjStarCount; i++) {
    for (int j = i; j > 1 && IsOutOfOrder(letter, starOrder[j - 1], starOrder[j]); j--) {
      const int t = starOrder[j - 1];
      starOrder[j - 1] = starOrder[j];
      starOrder[j] = t;
    }
  }
}

}  // namespace

void ComputeFixedStars(double offset) {
  PositionSet& pos = currentPositions;
  for (int n = 1; n <= ObjStarCount; n++) {
    const double* row = StarCatalogTable[n - 1];
    // The sign of the degrees of declination covers its minutes and seconds.
    const double sign = row[3] < 0.0 ? -1.0 : 1.0;
    double longitude = (15.0 * row[0] + row[1] / 4.0 + row[2] / 240.0) / DegreesPerRadian;
    double latitude = (row[3] + sign * (row[4] / 60.0 + row[5] / 3600.0)) / DegreesPerRadian;
    RotateSphericalCoordinates(longitude, latitude, -ConstObliquity);

    const int object = StarObject(n);
    pos.longitude[object] =
        NormalizeDegrees(longitude * DegreesPerRadian - CatalogAyanamsa + offset);
    pos.latitude[object] = latitude * DegreesPerRadian;
    pos.speed[object] = PrecessionSpeed;
    starOrder[n] = n;
  }
  if (settings.fixedStars > 1) SortStars(settings.fixedStars);
}
