// The title line of the main chart and the position listing of -v.
#pragma once

// Prints the one- or two-line title of mainChart.
void PrintChartHeader();
// Prints the listing of currentPositions with the house cusps and the tallies.
void PrintPositionList();
