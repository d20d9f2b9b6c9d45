// The credits box and the help lists of the switches and of the keys of a
// graphics screen.
#pragma once

// Prints one stored help line: the switch or key (up to the colon, or in a
// key-press line up to the blank before "to") in colour, the rest in the
// default colour, every "_" as "-".
void PrintHelpLine(const char* line);
void PrintSwitchHelp();  // ends with the graphics switches
void PrintGraphicsSwitchHelp();
void PrintObscureSwitchHelp();
void PrintGraphicsKeyHelp();

// One line of the credits box: a text centred in its colour, or without a
// text the opening rule (code -1), a separator (0) or the closing rule (1).
void PrintCreditsBoxLine(const char* text, int code);
void PrintCreditsScreen();
