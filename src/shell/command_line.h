// Command lines: their sizes, their splitting into words, and the running of
// switch macros.
#pragma once

constexpr int CommandLineSize = 256;  // a line of at most 255 characters and its end
constexpr int CommandWordSlots = 32;  // word 0, at most 30 words and the closing null
constexpr int CommandWordLimit = 30;

// Splits a writable line in place; fills words (word 0 the program name, then
// a closing null) and returns the count including word 0.
int SplitCommandLine(char* line, const char** words);

// The parser a macro's line is applied with: 1 parsed, 0 failed, -1 refused.
using SwitchLineParser = int (*)(int wordCount, const char* const* words);

// Runs a stored switch text (a -M macro) through the parser; 1 for a null text.
int RunSwitchMacro(const char* text, SwitchLineParser parse);
