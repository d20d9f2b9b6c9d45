// The Gauquelin sector listing of -l.
#pragma once

// Lists each sector object of the main chart with its sector, plus or minus
// zone, house, position, latitude and velocity, then the plus-zone figures and
// the sector map. The pass's chart is put back afterwards; objects that never
// rose or set in the 36 hours stay restricted. Prints nothing for a chart
// given by positions alone.
void PrintGauquelinSectors();
