// The switch families behind the main parser and the rare (-Y) parser.
#pragma once

#include "shell/switches/switch_syntax.h"

// The switch families of the main parser; each returns the number of
// following words consumed or one of the outcomes above.
int ParseDisplaySwitch(const SwitchWord& word);
int ParseHelpSwitch(const SwitchWord& word);
int ParseDaySearchSwitch(const SwitchWord& word);
int ParseTransitSwitch(const SwitchWord& word);
int ParseTransitInfluenceSwitch(const SwitchWord& word);
int ParseChartDataSwitch(const SwitchWord& word);
int ParseZoneSwitch(const SwitchWord& word);
int ParseOutputSwitch(const SwitchWord& word);
int ParseRelationSwitch(const SwitchWord& word);
int ParseRestrictSwitch(const SwitchWord& word);
int ParseComputationSwitch(const SwitchWord& word);
int ParseProgressionSwitch(const SwitchWord& word);

// One -Y switch; returns the number of following words consumed, or -1.
int ParseRareSwitch(int wordCount, const char* const* words, int letterPosition, int on,
                    int off, int toggle);

// The -Y families behind ParseRareSwitch.
int ParseRareTableSwitch(const SwitchWord& word);
int ParseRulershipSwitch(const SwitchWord& word);
int ParseMeaningTextSwitch(const SwitchWord& word);
int ParseOrbitalElementSwitch(const SwitchWord& word);
int ParseForcedPositionSwitch(const SwitchWord& word);
