// The 47 fixed stars (objects 43 to 89): their places in a chart and their
// display order.
#pragma once

// Display order: entries 1..47 hold star numbers (star n is object 42 + n),
// in catalogue order unless -U gave a sort letter; entry 0 is unused.
extern int starOrder[48];

// Fills longitude, latitude and speed of objects 43..89 in currentPositions
// from the catalogue and sets starOrder. offset (degrees) is added to every
// star's longitude on top of the catalogue's sidereal longitude: casting
// passes the date's ayanamsa in a tropical chart, nothing in a sidereal one,
// plus the -s adjustment in both.
void ComputeFixedStars(double offset);
