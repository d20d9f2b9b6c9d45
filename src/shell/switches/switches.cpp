// The word loop of the command switches and the control switches.
#include "shell/switches/switches.h"

#include <cstdio>
#include <string_view>

#include "graphics/graphics_switches.h"
#include "shell/command_line.h"
#include "shell/nesting.h"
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
  // A word that is no number converts to 0 and is refused here as well, so the index number - 1
  // stays inside the table.
  if (number < 1 || number > SwitchMacroCount) return FailOutOfRange("M", number);
  if (define) {
    SwitchMacroTable[number - 1] = KeepText(word.Argument(1));
    return 2;
  }
  // The macro's words go back through ParseCommandSwitches, so a macro may itself run or define
  // macros.
  RunSwitchMacro(SwitchMacroTable[number - 1], ParseCommandSwitches);
  // Inside a macro or command file whose expansion went too deep, the rest
  // of the line is not applied.
  if (NestedRun::LimitReached()) return SwitchEndsLine;
  return 1;
}

// -0o, -0i, -0q, -0X in any combination: bans that no prefix lifts.
int ParseBanSwitch(const SwitchWord& word) {
  // The prefix values are not consulted and the settings are only ever set to 1, so "_0o" bans
  // file output just as "-0o" does. Letters without a ban are passed over.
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
  // The graphics parser takes a word list whose word 0 is the switch itself, hence following - 1
  // and one more word in the count. This relies on following pointing into the list right after
  // the switch word. The letter position moves past the X.
  const int consumed = ParseGraphicsSwitch(word.followingCount + 1, word.following - 1,
                                           word.letterPosition + 1, word.on, word.off, word.toggle);
  if (consumed < 0) return SwitchFailed;
  // "-X" sets the flag rather than flipping it, so a second -X leaves graphics on. With ":" all
  // three prefix values are 0 and the flag keeps its state.
  settings.graphicsOutput = !word.off && (word.on || word.toggle || settings.graphicsOutput) ? 1 : 0;
  return consumed;
}

int ParseRareWord(const SwitchWord& word) {
  const int consumed = ParseRareSwitch(word.followingCount + 1, word.following - 1,
                                       word.letterPosition + 1, word.on, word.off, word.toggle);
  return consumed < 0 ? SwitchFailed : consumed;
}

int DispatchSwitch(const SwitchWord& word) {
  // The key is the single letter; a letter missing from the form table gives Unknown and ends in
  // the default case.
  switch (FindSwitchFamily(std::string_view(&word.letter, 1))) {
    case SwitchFamily::Display: return ParseDisplaySwitch(word);
    case SwitchFamily::Help: return ParseHelpSwitch(word);
    case SwitchFamily::DaySearch: return ParseDaySearchSwitch(word);
    case SwitchFamily::Transit: return ParseTransitSwitch(word);
    case SwitchFamily::TransitInfluence: return ParseTransitInfluenceSwitch(word);
    case SwitchFamily::ChartData: return ParseChartDataSwitch(word);
    case SwitchFamily::Zone: return ParseZoneSwitch(word);
    case SwitchFamily::Output: return ParseOutputSwitch(word);
    case SwitchFamily::Relation: return ParseRelationSwitch(word);
    case SwitchFamily::Restrict: return ParseRestrictSwitch(word);
    case SwitchFamily::Computation: return ParseComputationSwitch(word);
    case SwitchFamily::Progression: return ParseProgressionSwitch(word);
    case SwitchFamily::Macro: return ParseMacroSwitch(word);
    case SwitchFamily::Ban: return ParseBanSwitch(word);
    case SwitchFamily::Graphics: return ParseGraphicsWord(word);
    case SwitchFamily::Rare: return ParseRareWord(word);
    case SwitchFamily::SkippedWord:
      if (!word.Has(1)) return FailTooFewOptions("V");
      return 1;
    case SwitchFamily::EndOfLine: return SwitchEndsLine;
    case SwitchFamily::HeaderLine: return 0;
    case SwitchFamily::Exit:
      TerminateProgram(2);
      // Only under -0q does the program go on: the switch then rings as -B.
      RingBell();
      return 0;
    case SwitchFamily::Bell:
      RingBell();
      return 0;
    default: return FailUnknownSwitch(word.text);
  }
}

}  // namespace

// Switches take effect one by one as they are read, so those before a failing word stay applied.
int ParseCommandSwitches(int wordCount, const char* const* words) {
  for (int i = 1; i < wordCount; i++) {
    const char* text = words[i];
    const char prefix = text[0];
    const bool hasPrefix = IsPrefixCharacter(prefix);
    const int on = prefix == '=';
    const int off = prefix == '_';
    // A word without a prefix toggles like "-". For a flag that is 1, "-" gives 0, "=" gives 1,
    // "_" gives 0, and ":" leaves it at 1 because on, off and toggle are all 0.
    const int toggle = !hasPrefix || prefix == '-' || prefix == '/';
    SwitchWord word = DescribeSwitchWord(text, words + i + 1, wordCount - i - 1, on, off, toggle,
                                         hasPrefix ? 1 : 0);
    if (word.letter == '\0') {
      if (!hasPrefix) continue;  // an empty word
      // Set after the word is described, as the text holds no letter to read. The sub letter is 0,
      // so the unit is a day, and a following nonzero number still counts: "- 5" goes five days
      // back.
      word.letter = '-';         // a prefix alone: one day back
    }
    const int outcome = DispatchSwitch(word);
    // The negative outcomes have to be caught before the addition below, or the index would move
    // backwards.
    if (outcome == SwitchFailed) return 0;
    if (outcome == SwitchRefused) return -1;
    if (outcome == SwitchEndsLine) return 1;
    // Steps over the consumed arguments, and the loop's own increment then reaches the next
    // switch: "-qa" returns 7, so its seven values are not read as switches.
    i += outcome;
  }
  return 1;
}
