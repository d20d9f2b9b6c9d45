// The -Y family: display and computation flags and single values; the table
// and position switches have files of their own.
#include <climits>

#include "compute/positions.h"
#include "data/tables.h"
#include "graphics/graphics_switches.h"
#include "shell/settings.h"
#include "shell/switches/families.h"
#include "shell/value_parse.h"

namespace {

// One integer between low and high; false after reporting the word missing
// or the value out of range.
bool ReadBoundedInteger(const SwitchWord& word, const char* name, int low, int high, int& value) {
  // The number goes out through value and the result only tells success, so callers turn false
  // into SwitchFailed themselves. A number out of range has already been written to value when
  // false is returned.
  if (!word.Has(1)) {
    FailTooFewOptions(name);
    return false;
  }
  value = ConvertPlainInteger(word.Argument(0));
  if (value < low || value > high) {
    FailOutOfRange(name, value);
    return false;
  }
  return true;
}

// Stores one integer between low and high into a field.
int TakeBoundedInteger(const SwitchWord& word, const char* name, int low, int high, int& field) {
  // The number is read into a local first, because the reader overwrites its target even when it
  // refuses the number. The field therefore keeps its old value on failure.
  int value = 0;
  if (!ReadBoundedInteger(word, name, low, high, value)) return SwitchFailed;
  field = value;
  return 1;
}

int ParseRareValue(const SwitchWord& word) {
  switch (word.letter) {
    // With INT_MAX as the upper bound, only negative numbers are refused.
    case 'Q': return TakeBoundedInteger(word, "YQ", 0, INT_MAX, settings.pageLines);
    case 'b': return TakeBoundedInteger(word, "Yb", 1, 199, settings.biorhythmDays);
    case 'P': return TakeBoundedInteger(word, "YP", -1, 1, settings.nightPartsRule);
    case 'z':
      if (!word.Has(1)) return FailTooFewOptions("Yz");
      settings.clockOffsetMinutes = ConvertPlainLong(word.Argument(0));
      return 1;
    case 'l': {
      int sector = 0;
      if (!ReadBoundedInteger(word, "Yl", 1, SectorCount, sector)) return SwitchFailed;
      // The word names the sector and the prefix decides the new value, so the same switch can
      // set, clear or toggle one entry. Sectors count from 1 and index the table directly.
      SectorPlusZoneTable[sector] = static_cast<unsigned char>(word.Flag(SectorPlusZoneTable[sector]));
      return 1;
    }
    case 'e': {
      if (!word.Has(2)) return FailTooFewOptions("Ye");
      const int object = ParseIntegerOrName(word.Argument(0), ParseKindObject);
      // A word that names no object gives a negative number and fails the lower bound too. The
      // test also keeps the subtraction below within the table, whose entry 0 belongs to
      // ObjFirstUranian.
      if (object < ObjFirstUranian || object > ObjLastUranian) return FailOutOfRange("Ye", object);
      const int index = ConvertPlainInteger(word.Argument(1));
      if (index < 1 || index > UranianOrbitIndexLimit) return FailOutOfRange("Ye", index);
      UranianOrbitIndexTable[object - ObjFirstUranian] = index;
      return 2;
    }
    default:
      return FailUnknownSwitch(word.text);
  }
}

// Returning the field's address lets the dispatcher apply the prefix in one place for all flags. A
// new flag needs a case here and must also be known to the family lookup as RareFlag, or it is
// never reached.
int* RareFlagField(char letter) {
  switch (letter) {
    case 'T': return &settings.truePositions;
    case 'V': return &settings.topocentric;
    case 'n': return &settings.trueNode;
    case 'd': return &settings.dayMonthDates;
    case 't': return &settings.clock24Hour;
    case 'v': return &settings.metricUnits;
    case 'r': return &settings.roundPositions;
    case 'C': return &settings.skipMinorCuspAspects;
    case '8': return &settings.clipToWidth;
    case 'o': return &settings.oldStyleFiles;
    case 'c': return &settings.angularCuspsAsHouses;
    case 'p': return &settings.polarKeepsAscendant;
    default: return nullptr;
  }
}

int DispatchRareSwitch(const SwitchWord& word) {
  switch (FindSwitchFamily(DispatchKeyOf(word, 1))) {
    case SwitchFamily::Rare:
      word.Apply(settings.pass.showRareSwitchHelp);
      return 0;
    case SwitchFamily::RareFlag:
      // A letter that the family lookup knows but the field list does not ends as an unknown
      // switch, not as a null write.
      if (int* field = RareFlagField(word.letter)) {
        word.Apply(*field);
        return 0;
      }
      return FailUnknownSwitch(word.text);
    case SwitchFamily::RareValue: return ParseRareValue(word);
    case SwitchFamily::RareTable: return ParseRareTableSwitch(word);
    case SwitchFamily::Rulership: return ParseRulershipSwitch(word);
    case SwitchFamily::MeaningText: return ParseMeaningTextSwitch(word);
    case SwitchFamily::OrbitalElement: return ParseOrbitalElementSwitch(word);
    case SwitchFamily::ForcedPosition: return ParseForcedPositionSwitch(word);
    case SwitchFamily::GraphicsExtra:
      // This parser expects the switch word itself at index 0. Stepping back one from the
      // following words reaches it, which works because ParseRareSwitch passes words + 1 from the
      // same array; the count grows by 1 to match. The letter position moves on to the character
      // after the current one.
      return ParseGraphicsExtraSwitch(word.followingCount + 1, word.following - 1,
                                      word.letterPosition + 1);
    default:
      return FailUnknownSwitch(word.text);
  }
}

}  // namespace

int ParseRareSwitch(int wordCount, const char* const* words, int letterPosition, int on, int off,
                    int toggle) {
  // The switch is words[0] and is included in wordCount, so one is taken off to count the words
  // behind it.
  const SwitchWord word =
      DescribeSwitchWord(words[0], words + 1, wordCount - 1, on, off, toggle, letterPosition);
  const int outcome = DispatchRareSwitch(word);
  // The families report different negative outcomes, which are folded into the single -1 that this
  // function promises. Zero and positive counts pass through.
  return outcome < 0 ? -1 : outcome;
}
