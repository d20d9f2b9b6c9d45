// The stored lines of the help lists. Every "-" of a switch is stored as "_"
// and printed as "-". A switch line begins with one blank and the switch, a
// continuation line with two blanks, a section header with a line break, and
// a key-press line with " Press".
#pragma once

#include <span>

// The main switches, the graphics switches, the rare switches and the keys
// of a graphics screen, in the order they are printed.
extern const std::span<const char* const> SwitchHelpLines;
extern const std::span<const char* const> GraphicsSwitchHelpLines;
extern const std::span<const char* const> ObscureSwitchHelpLines;
extern const std::span<const char* const> GraphicsKeyHelpLines;

// The -He line of SwitchHelpLines: a format whose two "%s" take the
// switches of the constellation table and of the meanings screen.
extern const char HelpAllTablesLine[];
