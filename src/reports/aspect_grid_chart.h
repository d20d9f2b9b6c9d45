// The aspect and midpoint grid of -g for one chart.
#pragma once

// Prints the filled grid: aspects below the diagonal, midpoints above it and
// each object's own cell on it; under -I the aspect paragraphs instead.
void PrintAspectGrid();

// Line 0..3 of a grid cell that holds an aspect: its abbreviation, the orb's
// degrees with its sign (a or s when applying and separating are shown), its
// minutes and its seconds; the orb in seconds of arc.
void WriteAspectCellText(int line, int aspect, int orb);

// Line 0..3 of a grid cell that holds a midpoint: its sign, then the degrees,
// minutes and seconds within the sign; the position in seconds of arc.
void WriteMidpointCellText(int line, int sign, int within, char degree);
