// The grid and lists of two charts kept apart in the comparison modes: the
// first chart in chartPositions1, the second in chartPositions2, the grid
// filled by FillComparisonGrid (first index the second chart's object).
#pragma once

// The -g grid of the two charts: aspects, or midpoints under -g0; under -I
// the aspect paragraphs replace an aspect grid.
void PrintComparisonGrid();
// The aspects between the charts, strongest first.
void PrintComparisonAspectList();
// The midpoints between the charts, in zodiac order.
void PrintComparisonMidpointList();
