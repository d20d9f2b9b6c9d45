// The stroke language interpreter and the glyph drawers of signs, house
// numbers, objects and aspects.
#pragma once

// Draws a stroke string from (x, y) in the current colour, one unit being
// glyphScale device units. A letter outside the language is the fatal error
// "Bad draw."; when that returns, the rest of the string is not drawn.
void DrawStrokeString(const char* strokes, int x, int y);
// The count after a direction letter: its digits as a number (0 when they are
// all zeros), or 1 when no digit follows; position moves past the digits.
int ReadStrokeCount(const char*& position);

// One glyph centred at (x, y), in the current colour.
void DrawSignGlyph(int sign, int x, int y);
void DrawHouseNumber(int house, int x, int y);
void DrawAspectGlyph(int aspect, int x, int y);
// One object's glyph in its own colour; a fixed star is drawn as the first
// three letters of its name. Nothing is drawn while labels are off (-Xl).
void DrawObjectGlyph(int object, int x, int y);
