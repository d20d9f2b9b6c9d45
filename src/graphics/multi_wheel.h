// The wheels of two, three and four charts on concentric rings, in chart 1's
// frame and houses, as the relationship casting leaves the charts.
#pragma once

// Chart 2 (chartPositions2) on the outer ring, chart 1 (chartPositions1) on
// the inner one, the aspects between them across the middle, and the info
// column.
void DrawBiWheel();
// Charts 1 and 2 and the charts of thirdChart and fourthChart (-r3, -r4),
// outside in; charts 3 and 4 are cast here and the pass's chart is put back.
// No aspect lines.
void DrawMultiWheel();
