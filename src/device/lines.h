// Lines: a plain line with an optional dot spacing, a line on a map whose
// columns wrap around, and a line clipped to a rectangle.
#pragma once

// From (x1, y1) to (x2, y2), both ends included; skip 0 is solid, otherwise
// one pixel of every skip + 1 is plotted (a negative skip counts as 0).
void DrawLine(int x1, int y1, int x2, int y2, int skip);
// A solid line on a map whose columns xMin..xMax wrap around; a negative x1
// means there is no previous point, a negative xMin selects the rule for
// lines that wrap rightward only (its magnitude is the left edge).
void DrawWrappedLine(int x1, int y1, int x2, int y2, int xMin, int xMax);
// The part of the line inside the rectangle.
void DrawClippedLine(int x1, int y1, int x2, int y2, int xMin, int yMin, int xMax, int yMax,
                     int skip);
// Moves one end along the line onto a lower or an upper edge: across is the
// end's coordinate across the edge, along its coordinate along it; the other
// end's two coordinates follow.
void ClipPointToMin(int& across, int& along, int otherAcross, int otherAlong, int edge);
void ClipPointToMax(int& across, int& along, int otherAcross, int otherAlong, int edge);
