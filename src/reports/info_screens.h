// The help and information screens that need no chart.
#pragma once

// Prints every requested screen in its fixed order; true when something has
// been printed and no chart was given, so that the pass ends there.
bool PrintInfoScreens();
