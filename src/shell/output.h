// The text writer with colours and paging, the console question, the messages
// and the program's end.
#pragma once

#include <cstddef>

void WriteText(const char* text);
// Writes printf-style formatted text through WriteText.
void WriteFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
void WriteChar(char character);
void WriteRepeatedChar(char character, int count);
void WriteTextToConsole(const char* text);

constexpr int ConsoleLineSize = 256;  // a console line is at most 254 characters
// Asks the question on standard output and reads one line into reply (at
// least ConsoleLineSize bytes); the end of input ends the program with status 2.
void PromptForLine(const char* question, char* reply);
// -1 resets the colour, -2 selects reverse video, 0..15 a palette colour.
void SetTextColor(int color);

void ShowNotice(const char* message);
void ShowWarning(const char* message);
// Prints the fatal error and ends the program; returns only under -Q or -0q.
void ShowError(const char* message);

void ReportTooFewOptions(const char* switchName);
void ReportSwitchValueOutOfRange(const char* switchName, int value);
void ReportSwitchNotAllowed(const char* switchName);
void ReportUnknownSwitch(const char* word);
// A warning of the ephemeris step: at most one is shown in a pass.
void ShowEphemerisWarning(const char* message);
// The file warnings of the older ephemeris; a position below 0 means "not found".
void ReportEphemerisFileError(const char* fileName, long position);

// Ends the program with status |code|; returns under -0q, and for -1 under -Q.
// A normal end (0) becomes status 1 after MarkRunFailed.
void TerminateProgram(int code);
// Something the run was asked for could not be made (memory ran short): the
// run goes on with the rest, and the program ends with status 1, not 0.
void MarkRunFailed();
// A new heap block (released with free), or null, with a warning when a label
// is given; a labelled block that cannot be had fails the run.
void* AllocateBlock(size_t size, const char* label);
