// The switch parsers of the main and rare (-Y) families.
#pragma once

// Applies the words (word 0 is the program name and is skipped): 1 when all
// were applied or ";" was reached, 0 after an error, -1 after a refused file switch.
int ParseCommandSwitches(int wordCount, const char* const* words);
// One -Y switch; returns the number of following words consumed, or -1.
int ParseRareSwitch(int wordCount, const char* const* words, int letterPosition, int on,
                    int off, int toggle);
