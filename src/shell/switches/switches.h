// The switch parser: applies the words of a command line to the settings.
#pragma once

// Applies the words (word 0 is the program name and is skipped): 1 when all
// were applied or ";" was reached, 0 after an error, -1 after a refused file switch.
int ParseCommandSwitches(int wordCount, const char* const* words);
