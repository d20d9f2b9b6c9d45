// The graphic form of the Gauquelin sectors (-l): the 36 sectors in a circle
// with their plus and minus zones, each object at its place in its daily
// circle, the aspect lines of the chart's real positions, and the column.
#pragma once

// The rising lies at the left, the culmination at the top. The pass's chart
// is put back afterwards; chartPositions1 keeps the sector places for the
// column.
void DrawSectorChart();
