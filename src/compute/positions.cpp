/*
 * Keeps the working chart's positions and space vectors in globals, copies them aside and back as
 * one record, and turns vectors into angles. The vector helpers work in place on these arrays, so
 * their order matters: a vector must already be moved to the wanted centre when
 * ConvertSpaceToPosition reads it, and the longitude and latitude it writes go stale if the vector
 * moves again.
 */
#include "compute/positions.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "compute/dates.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"

PositionSet currentPositions;
PositionSet chartPositions1;
PositionSet chartPositions2;

double spaceX[ObjTableCount];
double spaceY[ObjTableCount];
double spaceZ[ObjTableCount];

void ClearSpaceCoordinates() {
  for (int i = 0; i <= ObjLastUranian; i++) spaceX[i] = spaceY[i] = spaceZ[i] = 0.0;
}

namespace {

// Until a positions file fills it, a record gives no body.
KeptPositions NoKeptPositions() {
  // Zeroes the vectors as well; the call below then resets only the position part.
  KeptPositions none{};
  StartChartOfPositions(none.positions);
  return none;
}

}  // namespace

KeptPositions slotChartPositions[3] = {NoKeptPositions(), NoKeptPositions(), NoKeptPositions()};

KeptPositions KeepPositions() {
  KeptPositions kept;
  kept.positions = currentPositions;
  std::copy(std::begin(spaceX), std::end(spaceX), kept.x);
  std::copy(std::begin(spaceY), std::end(spaceY), kept.y);
  std::copy(std::begin(spaceZ), std::end(spaceZ), kept.z);
  return kept;
}

// Positions and vectors go back together, so that the angles and the space coordinates describe
// the same chart again.
void RestorePositions(const KeptPositions& kept) {
  currentPositions = kept.positions;
  std::copy(std::begin(kept.x), std::end(kept.x), spaceX);
  std::copy(std::begin(kept.y), std::end(kept.y), spaceY);
  std::copy(std::begin(kept.z), std::end(kept.z), spaceZ);
}

void StartChartOfPositions(PositionSet& positions) {
  constexpr double NotGiven = std::numeric_limits<double>::quiet_NaN();
  positions = PositionSet{};
  for (int i = 0; i < ObjCount; i++) {
    // Cusp objects keep the zero from the reset above instead of NaN.
    if (i >= ObjFirstCusp && i <= ObjLastCusp) continue;
    positions.longitude[i] = positions.latitude[i] = positions.speed[i] = NotGiven;
  }
}

void ConvertSphericalToRectangular(double& x, double& y, double& z, double radius,
                                   double longitude, double latitude) {
  const double lon = longitude / DegreesPerRadian;
  const double lat = latitude / DegreesPerRadian;
  x = radius * std::cos(lat) * std::cos(lon);
  y = radius * std::cos(lat) * std::sin(lon);
  z = radius * std::sin(lat);
}

void ConvertSpaceToPosition(int object, double lightTimeDegrees) {
  PositionSet& pos = currentPositions;
  const double x = spaceX[object], y = spaceY[object], z = spaceZ[object];
  double angle = 0.0, radius = 0.0;
  ConvertRectangularToPolar(angle, radius, x, y);
  // Normalizing comes last, since the two corrections can push the angle out of the circle: 10 - 0
  // - 24 gives 346.
  pos.longitude[object] =
      NormalizeDegrees(angle * DegreesPerRadian - lightTimeDegrees + runState.siderealOffset);
  // A Sun at the centre has a zero vector and so no direction to derive a latitude from.
  if (object == ObjSun && settings.centerObject == ObjSun) {
    pos.latitude[object] = 0.0;
    return;
  }
  ConvertRectangularToPolar(angle, radius, std::sqrt(x * x + y * y), z);
  // Fold into [-90, 90] by half turns.
  double latitude = angle * DegreesPerRadian;
  // An angle of 350 is 260 past the limit, which rounds up to two half turns and gives -10.
  if (latitude > 90.0)
    latitude -= 180.0 * std::ceil((latitude - 90.0) / 180.0);
  else if (latitude < -90.0)
    latitude += 180.0 * std::ceil((-90.0 - latitude) / 180.0);
  pos.latitude[object] = latitude;
}

void MoveHeliocentricEarthToItsSlot() {
  PositionSet& pos = currentPositions;
  // The copies must precede the clearing below, or the Earth would receive zeros.
  pos.longitude[ObjEarth] = pos.longitude[ObjSun];
  pos.latitude[ObjEarth] = pos.latitude[ObjSun];
  pos.speed[ObjEarth] = pos.speed[ObjSun];
  spaceX[ObjEarth] = spaceX[ObjSun];
  spaceY[ObjEarth] = spaceY[ObjSun];
  spaceZ[ObjEarth] = spaceZ[ObjSun];
  pos.longitude[ObjSun] = pos.latitude[ObjSun] = 0.0;
  spaceX[ObjSun] = spaceY[ObjSun] = spaceZ[ObjSun] = 0.0;
}

void MoveSpaceVectorsToCentre(const bool (&moved)[ObjTableCount], int centre) {
  for (int i = 0; i < ObjTableCount; i++) {
    // The centre is skipped because subtracting it from itself would zero it midway, leaving the
    // later vectors unmoved.
    if (!moved[i] || i == centre) continue;
    spaceX[i] -= spaceX[centre];
    spaceY[i] -= spaceY[centre];
    spaceZ[i] -= spaceZ[centre];
  }
  spaceX[centre] = spaceY[centre] = spaceZ[centre] = 0.0;
}
