// PostScript output: the header with its prolog of short procedures, the
// trailer, the page placement, and the path, pen and font state that writes a
// setting only when it changes. Lines are collected into one path that is
// stroked when the colour, pen or font state changes or when it grows long.
#pragma once

#include <string>

// Line caps: lines and dots are drawn with round ends, ellipses with flat ones.
constexpr int PostScriptButtCap = 0;
constexpr int PostScriptRoundCap = 1;

// One line of the file: the formatted text and a line break.
void WritePostScriptLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The text inside a PostScript string: a backslash before each backslash and
// parenthesis; every other byte stays as it is.
std::string EscapePostScriptText(const char* text);

// Before drawing: the structuring comments, the prolog, the glyph font, the
// saved graphics state and the line width.
void WritePostScriptHeader();
// After drawing: the pending path is stroked and the file ended.
void WritePostScriptTrailer();
// The page's placement (centred on the paper for a complete page) and the
// device units of 1/11 point with y downwards; the page size, the scale and
// the glyph step become device units.
void PlacePostScriptPage();

void StrokePostScriptPath();
// Counts path segments just written; a long path is stroked.
void AddPostScriptSegments(int count);
void SetPostScriptLineCap(int cap);
// Dots of the given spacing; 0 is solid.
void SetPostScriptDash(int spacing);
void SetPostScriptLineWidth(int width);
// PsFontSigns to PsFontText; nothing while fonts are not in use.
void SelectPostScriptFont(int font);
