// The aspect list of -a and the midpoint list of -m for one chart, with their
// summaries, which the comparison lists share.
#pragma once

#include <array>
#include <cstdint>

#include "data/tables.h"
#include "shell/constants.h"

// Powers above this are never listed; with the default weights none is.
constexpr int MaximumListedPower = 30000;

// The power of an aspect in thousandths: its weight, the mean weight of the two
// objects and how close the aspect is to exact within the orb allowed.
int ComputeAspectPower(int first, int second, int aspect, int orbSeconds);

using AspectTallies = std::array<int, AspectTableSize>;  // aspects 1..18
using ObjectTallies = std::array<int, ObjCount>;
using SignTallies = std::array<int, SignCount + 1>;     // signs 1..12

// The aspect list of currentPositions from the filled grid, strongest first.
void PrintAspectList();
// The midpoint list of currentPositions from the filled grid, in zodiac order.
void PrintMidpointList();

void PrintAspectSummary(const AspectTallies& aspectTally, const ObjectTallies& objectTally,
                        int count, double powerSum);
void PrintMidpointSummary(const SignTallies& signTally, int count, int64_t spanSum);
