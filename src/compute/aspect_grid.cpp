/*
 * Fills one shared grid with aspects or midpoints and counts a chart's objects by sign and house.
 * The fill functions allocate the grid on first use, walk the pairs of objects and hand each cell
 * to an aspect finder or to the midpoint routine. Both finders pass every candidate through
 * IsAspectAllowed before they compare its orb. Cells of skipped objects are not touched and may
 * hold values from an earlier fill, so readers must apply the same restrictions. The tally reads
 * currentPositions directly and does not need the grid.
 */
#include "compute/aspect_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "compute/dates.h"
#include "data/tables.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

AspectGrid* aspectGrid = nullptr;

namespace {

// -1 for a negative number, +1 otherwise (zero included).
double SignOf(double x) { return x < 0.0 ? -1.0 : 1.0; }

// A negative orb switches an aspect off; an orb of zero leaves it in use.
bool IsAspectInUse(int aspect) { return AspectOrbTable[aspect] >= 0.0; }

// House cusps that are not angles: 2nd, 3rd, 5th, 6th, 8th, 9th, 11th, 12th.
bool IsMinorCusp(int object) {
  // Counted from the first cusp, offsets 0, 3, 6 and 9 are the angles.
  return object >= ObjFirstCusp && object <= ObjLastCusp && (object - ObjFirstCusp) % 3 != 0;
}

// The finders write only when an aspect matches, so without this a cell would keep the result of
// the previous fill.
void ClearCell(int first, int second) {
  aspectGrid->kind[first][second] = 0;
  aspectGrid->value[first][second] = 0;
}

// A midpoint at 35 degrees gives kind 2 and 126000 % 108000 = 18000, which is 5 degrees into the
// sign.
void StoreMidpoint(int first, int second, double longitude1, double longitude2) {
  const double midpoint = NormalizeDegrees(ComputeNearMidpoint(longitude1, longitude2));
  aspectGrid->kind[first][second] = static_cast<uint8_t>(SignIndexOfLongitude(midpoint) + 1);
  aspectGrid->value[first][second] = TruncateToInt(3600.0 * midpoint) % 108000;
}

// The rotation changes its arguments in place, so it works on local copies in radians; its return
// value is the declination.
double DeclinationOf(double longitude, double latitude) {
  double lon = longitude / DegreesPerRadian;
  double lat = latitude / DegreesPerRadian;
  return RotateSphericalCoordinates(lon, lat, ConstObliquity) * DegreesPerRadian;
}

}  // namespace

bool EnsureAspectGrid() {
  if (aspectGrid != nullptr) return true;
  void* block = AllocateBlock(sizeof(AspectGrid), "grid");
  if (block == nullptr) return false;
  std::memset(block, 0, sizeof(AspectGrid));
  aspectGrid = static_cast<AspectGrid*>(block);
  return true;
}

// Resetting the pointer lets a later EnsureAspectGrid allocate a new, zeroed grid instead of using
// the released block.
void FreeAspectGrid() {
  std::free(aspectGrid);
  aspectGrid = nullptr;
}

bool IsAspectAllowed(int first, int aspect, int second) {
  if (!IsAspectInUse(aspect)) return false;
  if (!settings.skipMinorCuspAspects) return true;

  // A minor cusp takes part in conjunctions only.
  if ((IsMinorCusp(first) || IsMinorCusp(second)) && aspect != AspConjunct) return false;

  // Between two opposite points one aspect stands for its mirror: the
  // conjunction for the opposition, the trine for the sextile, and so on.
  const bool duplicate = (aspect == AspOpposite && IsAspectInUse(AspConjunct)) ||
                         (aspect == AspSextile && IsAspectInUse(AspTrine)) ||
                         (aspect == AspSemisextile && IsAspectInUse(AspInconjunct)) ||
                         (aspect == AspSesquiquadrate && IsAspectInUse(AspSemisquare));
  // The order within a pair matters: the first point keeps its squares, the second loses them.
  static constexpr int OppositePoints[4][2] = {
      {ObjMidheaven, ObjNadir},
      {ObjAscendant, ObjDescendant},
      {ObjNorthNode, ObjSouthNode},
      {ObjSun, ObjEarth},
  };
  for (const auto& pair : OppositePoints) {
    const int near = pair[0];
    const int far = pair[1];
    // With either point restricted, the mirrored aspect would have no partner to appear with, so
    // nothing is dropped for this pair.
    if (RestrictTable[near] || RestrictTable[far]) continue;
    if ((first == near || second == near) && duplicate) return false;
    // A square to one point is also a square to its opposite, so it is kept at the near point
    // alone. An opposition to the Nadir likewise goes when conjunctions are in use, since it is a
    // conjunction with the Midheaven.
    if ((first == far || second == far) && (duplicate || aspect == AspSquare)) return false;
  }
  return true;
}

void FindLongitudeAspect(const double* secondLongitudes, const double* firstLongitudes,
                         const double* secondSpeeds, const double* firstSpeeds, int first,
                         int second) {
  // Cleared first, so a pair without any aspect in orb ends with kind 0.
  ClearCell(first, second);
  const double lonA = firstLongitudes[first];
  const double lonB = secondLongitudes[second];
  const double separation = MeasureArcDistance(lonA, lonB);
  // The lowest-numbered aspect within its orb wins, not the closest one.
  for (int aspect = settings.aspectCount; aspect >= 1; aspect--) {
    if (!IsAspectAllowed(first, aspect, second)) continue;
    const double d = separation - AspectAngleTable[aspect];
    // The comparison is strict: a separation exactly at the limit of the orb does not count.
    // Without applying orbs the stored sign tells whether the separation is wider (positive) or
    // narrower than the exact angle, so 123 degrees against a 120-degree aspect stores 10800.
    if (ComputeAspectOrb(first, second, aspect) > std::fabs(d)) {
      double orb = d;
      if (settings.pass.applyingOrbs) {
        // Negative while the aspect is applying, positive while it separates.
        orb = SignOf(secondSpeeds[second] - firstSpeeds[first]) *
              SignOf(MeasureSignedArc(lonA, lonB)) * SignOf(d) * std::fabs(d);
      }
      aspectGrid->kind[first][second] = static_cast<uint8_t>(aspect);
      aspectGrid->value[first][second] = TruncateToInt(3600.0 * orb);
    }
  }
}

// Kinds 1 and 2 mean parallel and contraparallel here, yet the filter and the orb lookup receive
// the same numbers as for longitude aspects. A reader of the grid must therefore know which mode
// filled it.
void FindDeclinationAspect(const double* secondLongitudes, const double* firstLongitudes,
                           const double* secondLatitudes, const double* firstLatitudes,
                           int first, int second) {
  const double declA = DeclinationOf(firstLongitudes[first], firstLatitudes[first]);
  const double declB = DeclinationOf(secondLongitudes[second], secondLatitudes[second]);
  ClearCell(first, second);
  // The parallel comes last, so equal declinations of one sign give a parallel.
  for (int aspect = std::min(settings.aspectCount, int{AspContraparallel}); aspect >= 1; aspect--) {
    if (!IsAspectAllowed(first, aspect, second)) continue;
    // Declinations of 20 and -19 are 39 apart as a parallel but 1 apart as a contraparallel, which
    // compares sizes without their signs.
    const double distance = aspect == AspParallel ? std::fabs(declB - declA)
                                        : std::fabs(std::fabs(declB) - std::fabs(declA));
    if (distance < ComputeAspectOrb(first, second, aspect)) {
      aspectGrid->kind[first][second] = static_cast<uint8_t>(aspect);
      // Unlike a longitude orb, this distance is never negative.
      aspectGrid->value[first][second] = TruncateToInt(3600.0 * distance);
    }
  }
}

// Normally aspects go where a < b and midpoints where a > b; swapHalves exchanges the two halves.
// The diagonal is the same either way.
bool FillAspectGrid(bool swapHalves) {
  if (!EnsureAspectGrid()) return false;
  const PositionSet& pos = currentPositions;
  for (int a = 0; a <= ObjLast; a++) {
    if (RestrictTable[a]) continue;
    for (int b = 0; b <= ObjLast; b++) {
      if (RestrictTable[b]) continue;
      if (a == b) {
        aspectGrid->kind[a][a] = static_cast<uint8_t>(SignIndexOfLongitude(pos.longitude[a]) + 1);
        // The diagonal counts in minutes, not seconds: 35 degrees is 2100 minutes, stored as 300.
        aspectGrid->value[a][a] = TruncateToInt(60.0 * pos.longitude[a]) % 1800;
      } else if ((a < b) != swapHalves) {
        if (settings.pass.parallelAspects)
          FindDeclinationAspect(pos.longitude, pos.longitude, pos.latitude, pos.latitude, a, b);
        else
          FindLongitudeAspect(pos.longitude, pos.longitude, pos.speed, pos.speed, a, b);
      } else {
        StoreMidpoint(a, b, pos.longitude[a], pos.longitude[b]);
      }
    }
  }
  return true;
}

// Both halves and the diagonal hold the same sort of entry here, since cell [j][i] pairs object j
// of one chart with object i of the other, and [i][j] is a different pair.
bool FillComparisonGrid(bool midpoints) {
  if (!EnsureAspectGrid()) return false;
  const PositionSet& first = chartPositions2;
  const PositionSet& second = chartPositions1;
  // An object is left out only when both tables restrict it, so a cell can be filled for an object
  // that one of the tables excludes.
  auto skipped = [](int object) { return RestrictTable[object] && TransitRestrictTable[object]; };
  for (int j = 0; j <= ObjLast; j++) {
    if (skipped(j)) continue;
    for (int i = 0; i <= ObjLast; i++) {
      if (skipped(i)) continue;
      if (midpoints)
        StoreMidpoint(j, i, first.longitude[j], second.longitude[i]);
      else if (settings.pass.parallelAspects)
        FindDeclinationAspect(second.longitude, first.longitude, second.latitude,
                              first.latitude, j, i);
      else
        FindLongitudeAspect(second.longitude, first.longitude, second.speed, first.speed, j,
                            i);
    }
  }
  return true;
}

// Starts from zero on each call, so one tally can be reused for several charts.
void ComputeChartTally(ChartTally& tally) {
  tally = ChartTally{};
  const PositionSet& pos = currentPositions;
  for (int object = 0; object <= ObjLast; object++) {
    // An object without a house belongs to no chart that was cast.
    if (RestrictTable[object] || !IsSignOrHouseNumber(pos.house[object])) continue;
    const int sign = SignIndexOfLongitude(pos.longitude[object]);
    // Signs count from 0, with elements repeating every four and modes every three: sign 7 gives
    // element 3 (water) and mode 1 (fixed).
    const int element = sign & 3;
    const int mode = sign % 3;
    tally.objectCount++;
    tally.signCount[sign]++;
    tally.elementModeCount[element][mode]++;
    tally.elementCount[element]++;
    tally.modeCount[mode]++;
    if (sign % 2 == 0) tally.positiveCount++;
    if (sign < 6) tally.firstHalfCount++;
    // Cusps count towards the signs, elements and modes but not towards the houses or hemispheres.
    if (object >= ObjFirstCusp && object <= ObjLastCusp) continue;
    const int house = pos.house[object];
    tally.bodyCount++;
    tally.houseCount[house - 1]++;
    tally.houseModeCount[(house - 1) % 3]++;
    if (house > 6) tally.southCount++;
    // The eastern half is houses 10 to 12 and 1 to 3.
    if (house < 4 || house > 9) tally.eastCount++;
  }
  // The sign-based remainders come from objectCount and the house-based ones from bodyCount,
  // because cusps enter only the former.
  tally.negativeCount = tally.objectCount - tally.positiveCount;
  tally.secondHalfCount = tally.objectCount - tally.firstHalfCount;
  tally.westCount = tally.bodyCount - tally.eastCount;
  tally.northCount = tally.bodyCount - tally.southCount;
}
