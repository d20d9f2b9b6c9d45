// The ellipse and text, drawn with lines and the stroke font in bitmaps and
// as their own operations in PostScript and metafile files.
#pragma once

// The outline of the ellipse inscribed in the box.
void DrawEllipse(int x1, int y1, int x2, int y2);
// Text in the current colour; flags are the TextFlag values of graphic_state.h.
void DrawTextString(const char* text, int x, int y, int flags);
