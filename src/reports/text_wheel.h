// The house wheel of -w: twelve cells of objects around the chart's details.
#pragma once

#include <array>

constexpr int MaximumWheelRows = 11;

// Cells 1..12 (entry 0 unused) of wheelRows slots each: an object number, or
// -1 for an empty slot; in the order the slots print.
using WheelCells = std::array<std::array<int, MaximumWheelRows>, 13>;

// Places the objects of currentPositions in their houses (signs under -J),
// spilling into the next cell when one is full, ordered by longitude.
WheelCells PlaceWheelObjects();

void PrintTextWheel();
// The label of cusp `cell`, the position before it, or after it when asked.
void PrintWheelCuspLabel(int cell, int positionAfter);
// Line `line` of the wheel's centre, padded to the centre's width.
void PrintWheelCenterLine(int line);
// One slot: an object with its position and retrograde mark, or blanks for -1.
void PrintWheelObjectSlot(int object);
