// The word loop of the command switches and the control switches.
#include "shell/switches/switches.h"

#include <cstdio>

#include "graphics/graphics_switches.h"
#include "shell/command_line.h"
#include "shell/output.h"
#include "shell/settings.h"
#include "shell/switches/families.h"

namespace {

void RingBell() { std::fputc('\a', stdout); }

// -M runs a macro, -M0 defines one.
int ParseMacroSwitch(const SwitchWord& word) {
  const bool define = word.sub == '0';
  if (!word.Has(define ? 2 : 1)) return FailTooFewOptions("M");
  const int number = ConvertPlainInteger(word.Argument(0));
  if (number < 1 || number > SwitchMacroCount) return FailOutOfRange("M", number);
  if (define) {
    SwitchMacroTable[number - 1] = KeepText(word.Argument(1));
    return 2;
  }
  RunSwitchMacro(SwitchMacroTable[number - 1], ParseCommandSwitches);
  return 1;
}

// -0o, -0i, -0q, -0X in any combination: bans that no prefix lifts.
int ParseBanSwitch(const SwitchWord& word) {
  for (int i = word.letterPosition + 1; word.text[i] != '\0'; i++) {
    switch (word.text[i]) {
      case 'o': settings.noFileOutput = 1; break;
      case 'i': settings.noFileInput = 1; break;
      case 'q': settings.noExit = 1; break;
      case 'X': settings.noGraphics = 1; break;
      default: break;
    }
  }
  return 0;
}

// Any accepted -X word turns graphics output on, and "_" turns it off.
int ParseGraphicsWord(const SwitchWord& word) {
  if (settings.noGraphics) return FailNotAllowed("X", false);
  const int consumed = ParseGraphicsSwitch(word.followingCount + 1, word.following - 1,
                                           word.letterPosition + 1, word.on, word.off, word.toggle);
  if (consumed < 0) return SwitchFailed;
  settings.graphicsOutput = !word.off && (word.on || word.toggle || settings.graphicsOutput) ? 1 : 0;
  return consumed;
}

int ParseRareWord(const SwitchWord& word) {
  const int consumed = ParseRareSwitch(word.followingCount + 1, word.following - 1,
                                       word.letterPosition + 1, word.on, word.off, word.toggle);
  return consumed < 0 ? SwitchFailed : consumed;
}

int DispatchSwitch(const SwitchWord& word) {
  switch (word.letter) {
    case 'v': case 'w': case 'g': case 'a': case 'm': case 'Z': case 'S': case 'l': case 'j':
    case '7': case 'L': case 'K': case 'D': case 'E': case 'e': case 'P': case 'I': case 'k':
    case 'Q':
      return ParseDisplaySwitch(word);
    case 'H': return ParseHelpSwitch(word);
    case 'd': return ParseDaySearchSwitch(word);
    case 't': return ParseTransitSwitch(word);
    case 'T': return ParseTransitInfluenceSwitch(word);
    case 'q': case 'i': case 'n': case '+': case '-':
      return ParseChartDataSwitch(word);
    case 'z': return ParseZoneSwitch(word);
    case 'o': case '>': return ParseOutputSwitch(word);
    case 'r': case 'y': return ParseRelationSwitch(word);
    case 'R': return ParseRestrictSwitch(word);
    case 'C': case 'u': case 'U': case 'A': case 'b': case 'c': case 's': case 'h': case 'x':
    case '1': case '2': case '3': case 'f': case 'G': case 'J': case '9': case 'F':
      return ParseComputationSwitch(word);
    case 'p': return ParseProgressionSwitch(word);
    case 'M': return ParseMacroSwitch(word);
    case '0': return ParseBanSwitch(word);
    case 'X': return ParseGraphicsWord(word);
    case 'Y': return ParseRareWord(word);
    case 'V':
      if (!word.Has(1)) return FailTooFewOptions("V");
      return 1;
    case ';': return SwitchEndsLine;
    case '@': return 0;
    case '.':
      TerminateProgram(2);
      // Only under -0q does the program go on: the switch then rings as -B.
      RingBell();
      return 0;
    case 'B':
      RingBell();
      return 0;
    default: return FailUnknownSwitch(word.text);
  }
}

}  // namespace

int ParseCommandSwitches(int wordCount, const char* const* words) {
  for (int i = 1; i < wordCount; i++) {
    const char* text = words[i];
    const char prefix = text[0];
    const bool hasPrefix = IsPrefixCharacter(prefix);
    const int on = prefix == '=';
    const int off = prefix == '_';
    const int toggle = !hasPrefix || prefix == '-' || prefix == '/';
    SwitchWord word = DescribeSwitchWord(text, words + i + 1, wordCount - i - 1, on, off, toggle,
                                         hasPrefix ? 1 : 0);
    if (word.letter == '\0') {
      if (!hasPrefix) continue;  // an empty word
      word.letter = '-';         // a prefix alone: one day back
    }
    if (static_cast<unsigned char>(word.letter) > 'z') {
      FailUnknownSwitch(text);
      return 0;
    }

    const int outcome = DispatchSwitch(word);
    if (outcome == SwitchFailed) return 0;
    if (outcome == SwitchRefused) return -1;
    if (outcome == SwitchEndsLine) return 1;
    i += outcome;
  }
  return 1;
}
