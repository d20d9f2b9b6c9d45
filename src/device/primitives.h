// The drawing primitives below the lines: colour, point, spot, rectangles and
// the page. Coordinates are integer device units, origin
// at the top left, y downwards. With no output kind on they draw nothing.
#pragma once

// Makes colour 0..15 the current one.
void SetDrawColor(int color);
void DrawPoint(int x, int y);
// A point with its four neighbours.
void DrawSpot(int x, int y);
// Corners included; x1 <= x2 and y1 <= y2.
void FillRect(int x1, int y1, int x2, int y2);
// The outline inside the rectangle: vertical sides thickX, horizontal sides
// thickY units thick.
void DrawRectFrame(int x1, int y1, int x2, int y2, int thickX, int thickY);
// Prepares the page or band: the page is filled with the background unless -Xj.
void BeginGraphicsPage();
