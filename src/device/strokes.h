// The stroke language: a string of direction letters and counts drawn as
// lines from a pen position.
#pragma once

// Draws a stroke string from (x, y) in the current colour, one unit being
// glyphScale device units. A letter outside the language is the fatal error
// "Bad draw."; when that returns, the rest of the string is not drawn.
void DrawStrokeString(const char* strokes, int x, int y);
// The count after a direction letter: its digits as a number (0 when they are
// all zeros), or 1 when no digit follows; position moves past the digits.
int ReadStrokeCount(const char*& position);
