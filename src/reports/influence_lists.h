// The aspects of one moment ordered by their power: among the objects of the
// chart (-D), and of the transiting or progressed objects of one date to the
// chart (-T, -Tp, -Tr).
#pragma once

// False when the aspect grid could not be had; nothing was printed then.
bool PrintDayAspectsByInfluence();
// progressed: the progressed chart of the date instead of the sky. Returns
// false when the grid could not be had; the main chart is cast again either way.
bool PrintTransitsByInfluence(int progressed);
