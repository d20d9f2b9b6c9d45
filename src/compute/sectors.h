// Gauquelin sectors: an object's place in its daily circle.
#pragma once

// The sector 1..36 of a sector position S in degrees (360 less the fraction P
// of the circle travelled since the rising): sectors 1 to 18 lie above the
// horizon from the rising to the setting, 19 to 36 below it. S = 0, exactly
// at the rising, is sector 1.
int ComputeSectorNumber(double sectorPosition);
// The same place counted in sectors from 0 (at the rising) up to 36, with its
// fraction: the sector number less one, before it is cut; NaN gives 0.
double ComputeSectorFraction(double sectorPosition);
