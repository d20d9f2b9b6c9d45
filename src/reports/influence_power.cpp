#include <cmath>
#include <limits>

#include "compute/aspect_grid.h"
#include "compute/positions.h"
#include "data/influence.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "reports/influence.h"
#include "shell/helpers.h"
#include "shell/settings.h"

namespace {

// Values compare from highest to lowest; a value that is not a number counts
// as the lowest of all, so that the order stays total.
double RankKey(double value) {
  return std::isnan(value) ? -std::numeric_limits<double>::infinity() : value;
}

double ObjectWeight(int object) { return ObjectInfluenceTable[ObjectTableEntry(object)]; }

// A house number 1..12 of currentPositions, whatever the record holds.
int HouseOf(int object) { return WrapSignNumber(currentPositions.house[object]); }

// The bonuses of the marks R, X, S, H and Y in a dignity code.
double DignityBonus(const char* code, const double (&bonus)[DignityBonusCount]) {
  double sum = 0.0;
  if (code[1] == 'R') sum += bonus[DignityRuling];
  if (code[4] == 'X') sum += bonus[DignityExalted];
  if (code[2] == 'S') sum += bonus[DignityEsotericRuling];
  if (code[3] == 'H') sum += bonus[DignityHierarchicalRuling];
  if (code[5] == 'Y') sum += bonus[DignityRay];
  return sum;
}

void AddPositionPowers(ObjectPowers& power) {
  const PositionSet& pos = currentPositions;
  for (int i = 0; i <= ObjLast; i++) {
    if (RestrictTable[i]) continue;
    const double w = ObjectWeight(i);
    const int sign = SignOfLongitude(pos.longitude[i]);
    const int house = HouseOf(i);
    power[i] += w + HouseInfluenceTable[house];
    power[i] += DignityBonus(BuildDignityCode(i, sign), SignDignityBonusTable);
    power[i] += DignityBonus(BuildDignityCode(i, house), HouseDignityBonusTable);
    // The dispositor of the object's sign and the ruler of its house's sign
    // each take half its weight.
    for (const int ruled : {sign, house}) {
      const int ruler = SignRulerTable[ruled];
      if (ruler != i && ruler >= 0 && ruler <= ObjLast) power[ruler] += w / 2.0;
    }
  }
  for (int h = 1; h <= 12; h++) {
    const int ruler = SignRulerTable[SignOfLongitude(pos.cusp[h])];
    if (ruler >= 0 && ruler <= ObjLast) power[ruler] += HouseInfluenceTable[h];
  }
}

void AddAspectPowers(ObjectPowers& power) {
  if (!FillAspectGrid(false)) return;
  for (int i = 0; i <= ObjLast; i++) {
    if (RestrictTable[i]) continue;
    for (int j = 0; j <= ObjLast; j++) {
      if (j == i || RestrictTable[j]) continue;
      const int low = i < j ? i : j, high = i < j ? j : i;
      const int aspect = aspectGrid->kind[low][high];
      if (aspect == 0 || aspect > AspectCount) continue;
      const double orb = std::fabs(static_cast<double>(aspectGrid->value[low][high])) / 3600.0;
      const double allowed = ComputeAspectOrb(j, i, aspect);
      power[i] += AspectInfluenceTable[aspect] * ObjectWeight(j) * (1.0 - orb / allowed);
    }
  }
}

}  // namespace

void RankByDescendingValue(const double* values, int* ranks, int last, const bool* considered) {
  for (int i = 0; i <= last; i++) {
    if (!considered[i]) {
      ranks[i] = -1;
      continue;
    }
    const double key = RankKey(values[i]);
    int rank = 1;
    for (int j = 0; j <= last; j++) {
      if (j == i || !considered[j]) continue;
      const double other = RankKey(values[j]);
      if (other > key || (other == key && j < i)) rank++;
    }
    ranks[i] = rank;
  }
}

std::array<bool, ObjCount> UnrestrictedObjects() {
  std::array<bool, ObjCount> shown{};
  for (int i = 0; i <= ObjLast; i++) shown[i] = RestrictTable[i] == 0;
  return shown;
}

void ComputeObjectInfluence(ObjectPowers& positionPower, ObjectPowers& aspectPower) {
  positionPower.fill(0.0);
  aspectPower.fill(0.0);
  AddPositionPowers(positionPower);
  AddAspectPowers(aspectPower);
}
