// The column of chart information to the right of wheels and the sector
// chart, the decoration of the page corners under -I, and the small text
// cursor the column writes with.
#pragma once

// The column is this many text units wide (times textScale and deviceScale).
constexpr int InfoColumnWidth = 160;

// True when wheels and the sector chart carry the column: -Xt leaves it out,
// and -v0 puts a line at the foot of the page instead.
bool IsInfoColumnShown();
// The daylight letter of chart texts: S for 0 hours, D for 1, A otherwise.
char DaylightLetter(double daylightOffset);
// The degree character of graphic texts: the stroke font's (2) unless system
// fonts are named in a PostScript or metafile file (0).
int GraphicsSpecialCharacters();

// With a null text: the cursor moves to x = the second argument (also the
// margin of new lines) and y = the third. With a text: draws it at the cursor
// in the colour, then moves on along the line when sameLine is non-zero, else
// to the margin of the next line; a line at or below the last row is dropped.
// Returns the cursor's y.
int DrawInfoColumnText(const char* text, int color, int sameLine);
// A zodiac position in its sign's colour, rounded under -Yr.
int DrawInfoColumnPosition(int sameLine, double longitude);
// The -I corner decoration, then the column when it is shown; called last by
// the chart drawers with the page width still lessened by the column, which it
// gives back.
void DrawChartInfoColumn();
