// Pieces of the lines of the aspect and midpoint lists, shared by the
// one-chart and the comparison lists.
#pragma once

#include <vector>

// One listed pair: its objects in the order the list prints them, its aspect
// and orb (or midpoint position in seconds of arc) and its power.
struct ListedPair {
  int first;
  int second;
  int aspect;
  int value;
  int power;
};

// The pairs in descending power; equal powers keep the order they came in.
void SortByDescendingPower(std::vector<ListedPair>& pairs);
// The pairs in ascending position (value); equal positions keep their order.
void SortByAscendingPosition(std::vector<ListedPair>& pairs);

// 'a' applying (negative) or 's' separating under -ga, else '-' or '+'.
char OrbSignLetter(int orbSeconds);
// The orb after its label: sign letter, degrees, the separator, minutes and,
// with seconds shown, seconds; in the foreground colour when negative, else in
// the light colour.
void WriteListOrb(const char* label, int orbSeconds, char separator);
// " - power:" and the power in units, in the colour of power figures; then a
// line break and a colour reset.
void WritePowerColumn(int power);
// "-" and the span in degrees, minutes and with seconds shown seconds, then
// " degree span." and a line break.
void WriteSpanColumn(int spanSeconds);
// Absolute position in seconds of arc of a midpoint cell (sign 1..12 and the
// position within it), or -1 for a cell that holds no midpoint.
int MidpointCellPosition(int first, int second);
