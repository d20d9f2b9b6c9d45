// The graphics driver: chooses the chart kind, sizes the page, has the output
// file created, allocates the bitmap (in bands when memory is short), sets the
// graphics colours and draws the page band by band.
#pragma once

// One graphics file for the current pass. False when the bitmap memory or the
// aspect grid cannot be had.
bool RunGraphicsOutput();
// Draws the whole page into the band or file now open: the chart, the
// information line at the foot and the border.
void DrawGraphicsChart();
// The four drawing colours and the six graphics colour tables of the run.
void InitGraphicsColors();
