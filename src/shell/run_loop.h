// The entry point's loop, one chart pass, macros and the splitting of lines.
#pragma once

constexpr int CommandLineSize = 256;
constexpr int CommandWordSlots = 32;  // word 0, at most 30 words and the closing null
constexpr int CommandWordLimit = 30;

// The whole program: reads the default command file and runs the passes.
int RunProgram(int argc, char** argv);
void RunChartPass();
void ResetPassSettings();
int RunSwitchMacro(const char* text);
int SplitCommandLine(char* line, const char** words);
int PromptForSwitchLine(char* line, const char** words);
void ResolveObjectColors();
