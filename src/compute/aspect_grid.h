// The aspect and midpoint grid that every aspect display shares, the aspect
// filter, and the counts of a chart's objects by sign, house, element and mode.
#pragma once

#include <cstdint>

#include "compute/positions.h"

// For every ordered pair of objects: the aspect between them (kind 1..18, or 1
// parallel and 2 contraparallel in parallel mode; 0 none) with its orb in
// seconds of arc, or their midpoint (kind = sign 1..12) with its position within
// the sign in seconds of arc. The diagonal holds an object's own sign and its
// minutes of arc within the sign. One chart: aspects where first < second,
// midpoints where first > second. Two charts: first is the second chart's object.
struct AspectGrid {
  uint8_t kind[ObjCount][ObjCount];
  int32_t value[ObjCount][ObjCount];
};
static_assert(sizeof(AspectGrid) == 40500, "the grid is one block of 40500 bytes");

// The grid of the current run; null while it is not allocated.
extern AspectGrid* aspectGrid;

// Counts of the unrestricted objects of a chart.
struct ChartTally {
  int32_t objectCount;
  int32_t bodyCount;  // objects outside the cusps 22..33
  int32_t signCount[12];
  int32_t houseCount[12];
  int32_t elementModeCount[4][3];  // fire, earth, air, water by cardinal, fixed, mutable
  int32_t elementCount[4];
  int32_t modeCount[3];
  int32_t houseModeCount[3];  // angular, succedent, cadent
  int32_t positiveCount;
  int32_t negativeCount;
  int32_t firstHalfCount;
  int32_t secondHalfCount;
  int32_t eastCount;
  int32_t westCount;
  int32_t southCount;
  int32_t northCount;
};
static_assert(sizeof(ChartTally) == 56 * sizeof(int32_t));

// True when the grid exists or could be allocated (else a warning was shown).
bool EnsureAspectGrid();
// Releases the grid at the end of a run; the pointer returns to null.
void FreeAspectGrid();

bool IsAspectAllowed(int first, int aspect, int second);
// Fills cell [first][second] with the longitude aspect of the two objects,
// first's values read from the "first" arrays and second's from the others.
void FindLongitudeAspect(const double* secondLongitudes, const double* firstLongitudes,
                         const double* secondSpeeds, const double* firstSpeeds, int first,
                         int second);
// Fills cell [first][second] with a parallel or contraparallel of declination.
void FindDeclinationAspect(const double* secondLongitudes, const double* firstLongitudes,
                           const double* secondLatitudes, const double* firstLatitudes,
                           int first, int second);

// The one-chart grid of currentPositions; false when it cannot be allocated.
bool FillAspectGrid(bool swapHalves);
// chartPositions2 (first) against chartPositions1 (second): aspects, or
// midpoints when asked; false when the grid cannot be allocated.
bool FillComparisonGrid(bool midpoints);

void ComputeChartTally(ChartTally& tally);
