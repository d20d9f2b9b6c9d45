// The influence summaries: how strongly each object of currentPositions acts
// by where it stands and by its aspects (-j, with the sign, element and mode
// shares of -j0), and the ray summary of -7. The graphic ray chart uses the
// powers and ranks too.
#pragma once

#include <array>

#include "shell/constants.h"

using ObjectPowers = std::array<double, ObjCount>;
using ObjectRanks = std::array<int, ObjCount>;

// Ranks 1, 2, 3 ... in descending order of value over the entries 0..last
// marked in considered, ties going to the lower index; every considered entry
// is ranked, whatever its value. Entries not considered get -1.
void RankByDescendingValue(const double* values, int* ranks, int last, const bool* considered);
// The objects a summary shows: those RestrictTable leaves in.
std::array<bool, ObjCount> UnrestrictedObjects();

// Fills the position power (weight, house, dignities and the shares received
// as a ruler) and the aspect power of every object; restricted objects keep 0
// of their own but may receive ruler shares. Fills the aspect grid itself;
// without one the aspect powers stay 0.
void ComputeObjectInfluence(ObjectPowers& positionPower, ObjectPowers& aspectPower);

void PrintInfluenceChart();
void PrintEsotericRaySummary();
