// The entry point's loop, one chart pass and the reset between prompt passes.
#pragma once

// The whole program: reads the default command file and runs the passes.
int RunProgram(int argc, char** argv);
void RunChartPass();
void ResetPassSettings();
int PromptForSwitchLine(char* line, const char** words);
void ResolveObjectColors();
