// The planetary angle lines as text (-L, -L0): where on the Earth each object
// stands on the Midheaven, the Nadir, the Ascendant and the Descendant, and
// where those lines cross.
#pragma once

void PrintAngleLineLocations();
