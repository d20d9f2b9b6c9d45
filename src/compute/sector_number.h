// The Gauquelin sector of a sector value (the place the sector computation
// leaves in a position set): sectors count from 1 clockwise, ten degrees each.
#pragma once

// The sector position 0 up to 36 of a value in degrees; NaN gives 0.
double ComputeSectorPosition(double value);
// The sector number 1..36 of a value in degrees.
int ComputeSectorNumber(double value);
