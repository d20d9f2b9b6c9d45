// Gauquelin sectors: an object's place in its daily circle.
#pragma once

#include <array>

#include "shell/constants.h"

// The sector 1..36 of a sector position S in degrees (360 less the fraction P
// of the circle travelled since the rising): sectors 1 to 18 lie above the
// horizon from the rising to the setting, 19 to 36 below it. S = 0, exactly
// at the rising, is sector 1.
int ComputeSectorNumber(double sectorPosition);
// The same place counted in sectors from 0 (at the rising) up to 36, with its
// fraction: the sector number less one, before it is cut; NaN gives 0.
double ComputeSectorFraction(double sectorPosition);

// Objects whose place in the daily circle is found: every object not
// restricted but Fortune, the Vertex, the East Point and the cusps.
bool IsSectorObject(int object);

// The objects a sector computation leaves out because no rising and setting
// bracket the chart's moment: they have no sector. They stay restricted while
// the chart that shows these sectors is printed or drawn, and no longer: when
// the keeper ends their restriction is lifted, so that later charts show them.
class SectorRestrictions {
 public:
  SectorRestrictions() = default;
  ~SectorRestrictions();
  SectorRestrictions(const SectorRestrictions&) = delete;
  SectorRestrictions& operator=(const SectorRestrictions&) = delete;

  // Restricts an object until the keeper ends.
  void LeaveOut(int object);

 private:
  std::array<bool, ObjCount> leftOut_{};
};

// The sector position S of every sector object of mainChart, in the
// longitudes of currentPositions. Under -l0 the Placidus house positions
// stand in for them; otherwise the chart is cast 4 x searchDivisions + 1
// times over the 36 hours around its moment (chartPositions1 and 2 serve as
// scratch) and each object's place is found between the risings and settings
// that bracket the moment. Objects without such a pair are left out through
// the keeper. The other fields of currentPositions hold the last sample:
// callers put the chart back afterwards. False, with nothing done, for a
// chart given by positions alone, which has no moment to search around.
bool ComputeGauquelinSectors(SectorRestrictions& leftOut);
