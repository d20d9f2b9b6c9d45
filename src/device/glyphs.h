// The glyph drawers of signs, house numbers, objects and aspects: stroke
// strings, or characters of named fonts in PostScript and metafile files.
#pragma once

// One glyph centred at (x, y), in the current colour.
void DrawSignGlyph(int sign, int x, int y);
void DrawHouseNumber(int house, int x, int y);
void DrawAspectGlyph(int aspect, int x, int y);
// One object's glyph in its own colour; a fixed star is drawn as the first
// three letters of its name. Nothing is drawn while labels are off (-Xl).
void DrawObjectGlyph(int object, int x, int y);
