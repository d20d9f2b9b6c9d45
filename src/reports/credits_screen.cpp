// The credits box of -Hc.
#include <algorithm>
#include <initializer_list>

#include "data/tables.h"
#include "reports/help_screens.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

constexpr int CreditsBoxWidth = 74;  // columns between the walls

// The codes are code page 437 line-drawing bytes. Those above 127 may become negative in a signed
// char, but the cast keeps their bits.
char BoxByte(int code437, char plain) {
  return settings.specialCharacters ? static_cast<char>(code437) : plain;
}

}  // namespace

// Walls and rules share one colour by relying on what the previous call left set: the opening rule
// sets it, and a text line returns to it after its text. The box therefore has to start with code
// -1, and the caller resets the colour after the closing rule.
void PrintCreditsBoxLine(const char* text, int code) {
  if (text != nullptr) {
    const int length = MeasureTextLength(text);
    // A text too long for the box pushes its right wall out instead of
    // taking blanks away.
    const int side = std::max(0, (CreditsBoxWidth - length) / 2);
    WriteChar(BoxByte(179, '|'));
    // An odd length leaves one blank over, which goes to the left: for 41 columns of text side is
    // 16, and 17 + 41 + 16 fills the 74. From 75 columns on, side is 0 and the odd blank is
    // dropped too.
    WriteRepeatedChar(' ', side + (length < CreditsBoxWidth ? length % 2 : 0));
    SetTextColor(code);
    WriteText(text);
    WriteRepeatedChar(' ', side);
    SetTextColor(RainbowColorTable[1]);
    WriteChar(BoxByte(179, '|'));
    WriteChar('\n');
    return;
  }
  if (code < 0) SetTextColor(RainbowColorTable[1]);
  char left = BoxByte(218, '+'), right = BoxByte(191, '+');  // the opening rule
  // A negative code keeps the upper corners chosen above; zero replaces them with joints to the
  // walls, a positive code with the lower corners.
  if (code == 0) {
    left = BoxByte(195, '|');
    right = BoxByte(180, '|');
  } else if (code > 0) {
    left = BoxByte(192, '+');
    right = BoxByte(217, '+');
  }
  WriteChar(left);
  WriteRepeatedChar(BoxByte(196, '-'), CreditsBoxWidth);
  WriteChar(right);
  WriteChar('\n');
}

void PrintCreditsScreen() {
  PrintCreditsBoxLine(nullptr, -1);
  // The formatted string is a temporary that lives until the call returns, so the pointer taken
  // from it stays valid while the line is printed.
  PrintCreditsBoxLine(FormatText("%s version %s", programName, programVersion).c_str(),
                      GeneralColorTable[1]);
  PrintCreditsBoxLine("Released in December 2026 by the Kestavon developers",
                      GeneralColorTable[2]);
  PrintCreditsBoxLine("Source code, licence and issues: the Kestavon project repository",
                      RainbowColorTable[5]);
  PrintCreditsBoxLine(nullptr, 0);
  for (const char* text :
       {"Planet positions are computed with the Swiss Ephemeris library,",
        "Copyright (C) 1997-2022 Astrodienst AG, Switzerland, under the AGPL.",
        "The older Placalc file ephemeris (the LRZ5_, CHI_ and CPJV_ files) and",
        "its analytic theories of the Sun, Moon and inner planets are built in."})
    PrintCreditsBoxLine(text, RainbowColorTable[4]);
  for (const char* text :
       {"The Matrix formulas use orbital elements with correction terms that",
        "were fitted to the Swiss Ephemeris by the programs in the tools folder",
        "of the sources, each of which records how its tables were made."})
    PrintCreditsBoxLine(text, RainbowColorTable[3]);
  PrintCreditsBoxLine("The PostScript writer is Kestavon's own.", GeneralColorTable[8]);
  for (const char* text :
       {"Kestavon is free software: you can redistribute it and/or modify it",
        "under the terms of the GNU Affero General Public License as published by",
        "the Free Software Foundation, either version 3 of the License, or (at",
        "your option) any later version, as the Swiss Ephemeris it links requires.",
        "It comes WITHOUT ANY WARRANTY. The licence is in the file LICENSE; it",
        "gives everyone who uses the program the right to its source code."})
    PrintCreditsBoxLine(text, GeneralColorTable[2]);
  PrintCreditsBoxLine(nullptr, 0);
  for (const char* text : {"Thanks to the makers of the Swiss Ephemeris and of swetest, and to",
                           "everyone who tried the charts and reported what was wrong."})
    PrintCreditsBoxLine(text, RainbowColorTable[6]);
  PrintCreditsBoxLine(nullptr, 1);
  // The wall colour would otherwise carry over into whatever is printed next.
  SetTextColor(-1);
}
