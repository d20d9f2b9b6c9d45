// The -Y switches that rewrite runs of table entries: orbs and angles (-YA),
// influences (-Yj), colours (-Yk), rays (-Y7) and restrictions (-YR).
#include <cmath>
#include <initializer_list>

#include "compute/positions.h"
#include "data/influence.h"
#include "data/tables.h"
#include "shell/settings.h"
#include "shell/switches/families.h"
#include "shell/value_parse.h"

namespace {

// Reports a refused value inside a run of entries.
bool RefuseValue(const char* name, int value) {
  // The fixed false lets a store function report and refuse in one return statement.
  FailOutOfRange(name, value);
  return false;
}

int ReadInteger(const char* text, int kind) {
  return kind == ParseKindPlain ? ConvertPlainInteger(text) : ParseIntegerOrName(text, kind);
}

// A run of entries first..last within low..high, one value word for each
// after the two range words. Entries are written one by one, so those before
// a refused value keep their new values; the refused value is not stored.
// store(entry, word) writes one entry, or reports and returns false.
template <typename Store>
int ParseEntryRun(const SwitchWord& word, const char* name, int kind, int low, int high,
                  Store store) {
  if (!word.Has(2)) return FailTooFewOptions(name);
  const int first = ReadInteger(word.Argument(0), kind);
  // The bounds given by the caller are what keeps every later table index valid, as the entry
  // number is used as the index without further checks.
  if (first < low || first > high) return FailOutOfRange(name, first);
  const int last = ReadInteger(word.Argument(1), kind);
  // A range that runs backwards is refused, so at least one entry is written. Equal ends are
  // allowed and mean a single entry.
  if (last < low || last > high || last < first) return FailOutOfRange(name, last);
  // Two range words plus last - first + 1 values: a run from 3 to 5 takes 5 - 3 + 3 = 5 words.
  const int consumed = last - first + 3;
  // The length is checked again before the first write, so a run with too few values changes
  // nothing at all.
  if (!word.Has(consumed)) return FailTooFewOptions(name);
  for (int entry = first; entry <= last; entry++)
    if (!store(entry, word.Argument(entry - first + 2))) return SwitchFailed;
  return consumed;
}

int ParseRealRun(const SwitchWord& word, const char* name, int kind, int low, int high,
                 double* table) {
  return ParseEntryRun(word, name, kind, low, high, [name, table](int entry, const char* text) {
    const double value = ConvertPlainReal(text);
    // The refused value is cut to an int only for the message, since RefuseValue takes whole
    // numbers.
    if (!std::isfinite(value)) return RefuseValue(name, TruncateToInt(value));
    table[entry] = value;
    return true;
  });
}

// Colours of the 16-colour palette keep their four low bits.
int ParseColorRun(const SwitchWord& word, int kind, int low, int high, int* table) {
  return ParseEntryRun(word, "Yk", kind, low, high, [table](int entry, const char* text) {
    // The mask brings any number into 0 to 15 instead of refusing it, so 17 is stored as 1. That
    // is why this store function never fails.
    table[entry] = ParseIntegerOrName(text, ParseKindColor) & 15;
    return true;
  });
}

int ParseOrbSwitch(const SwitchWord& word) {
  switch (word.sub) {
    case 'o': return ParseRealRun(word, "YA", ParseKindAspect, 1, AspectCount, AspectOrbTable);
    case 'a': return ParseRealRun(word, "YA", ParseKindAspect, 1, AspectCount, AspectAngleTable);
    // The letters m and d number their entries by object, from 0 up to ObjStarEntry, while o and a
    // number theirs by aspect from 1.
    case 'm': return ParseRealRun(word, "YA", ParseKindObject, 0, ObjStarEntry, ObjectMaxOrbTable);
    case 'd': return ParseRealRun(word, "YA", ParseKindObject, 0, ObjStarEntry, ObjectOrbAddTable);
    default: return ParseRealRun(word, "YA", ParseKindAspect, 0, AspectCount, AspectAngleTable);
  }
}

// Reads count reals into the given fields, in order; a value that is not
// finite is refused before any field changes.
int ParseRealList(const SwitchWord& word, const char* name, std::initializer_list<double*> fields) {
  const int count = static_cast<int>(fields.size());
  if (!word.Has(count)) return FailTooFewOptions(name);
  // The first pass only tests and the second converts the same words again to store them. Merging
  // the two would leave the earlier fields changed when a later value is refused.
  for (int i = 0; i < count; i++) {
    const double value = ConvertPlainReal(word.Argument(i));
    if (!std::isfinite(value)) return FailOutOfRange(name, value);
  }
  int index = 0;
  for (double* field : fields) *field = ConvertPlainReal(word.Argument(index++));
  return count;
}

int ParseInfluenceSwitch(const SwitchWord& word) {
  switch (word.sub) {
    case 'T': return ParseRealRun(word, "Yj", ParseKindObject, 0, ObjStarEntry, TransitInfluenceTable);
    case 'C': return ParseRealRun(word, "Yj", ParseKindSign, 0, 12, HouseInfluenceTable);
    case 'A': return ParseRealRun(word, "Yj", ParseKindAspect, 0, AspectCount, AspectInfluenceTable);
    case '0':
      // Four words without a range: the ruling and exalted bonuses for signs, then the same two
      // for houses. The order of the list is the order of the words.
      return ParseRealList(word, "Yj",
                           {&SignDignityBonusTable[DignityRuling],
                            &SignDignityBonusTable[DignityExalted],
                            &HouseDignityBonusTable[DignityRuling],
                            &HouseDignityBonusTable[DignityExalted]});
    // Six words in the same manner, three bonuses for signs followed by the matching three for
    // houses.
    case '7':
      return ParseRealList(word, "Yj",
                           {&SignDignityBonusTable[DignityEsotericRuling],
                            &SignDignityBonusTable[DignityHierarchicalRuling],
                            &SignDignityBonusTable[DignityRay],
                            &HouseDignityBonusTable[DignityEsotericRuling],
                            &HouseDignityBonusTable[DignityHierarchicalRuling],
                            &HouseDignityBonusTable[DignityRay]});
    default: return ParseRealRun(word, "Yj", ParseKindObject, 0, ObjStarEntry, ObjectInfluenceTable);
  }
}

int ParseColorSwitch(const SwitchWord& word) {
  switch (word.sub) {
    case 'O':
      // Colour choices keep 16 (element) and 17 (ray); anything outside the
      // choices would later index the palette, so it is refused.
      return ParseEntryRun(word, "Yk", ParseKindObject, 0, ObjLastUranian, [](int entry, const char* text) {
        const int color = ParseIntegerOrName(text, ParseKindColor);
        // The mask of ParseColorRun cannot be used here, as it would turn the special choices 16
        // and 17 into colours 0 and 1.
        if (color < 0 || color > 17) return RefuseValue("Yk", color);
        ObjectColorChoiceTable[entry] = color;
        return true;
      });
    case 'A': return ParseColorRun(word, ParseKindAspect, 1, AspectCount, AspectColorTable);
    case '7': return ParseColorRun(word, ParseKindPlain, 1, 7, RayColorTable);
    case '0': return ParseColorRun(word, ParseKindPlain, 1, 7, RainbowColorTable);
    case 'C': {
      if (!word.Has(4)) return FailTooFewOptions("Yk");
      // The four elements are always given together, so there are no range words and the values
      // start at the first word.
      for (int i = 0; i < 4; i++)
        ElementColorTable[i] = ParseIntegerOrName(word.Argument(i), ParseKindColor) & 15;
      return 4;
    }
    default:
      // Entry 0 can be changed only when no letter follows the k; with any other letter the run
      // has to start at 1 or higher.
      return ParseColorRun(word, ParseKindPlain, word.sub ? 1 : 0, 8, GeneralColorTable);
  }
}

int ParseRaySwitch(const SwitchWord& word) {
  switch (word.sub) {
    case 'O':
      return ParseEntryRun(word, "Y7", ParseKindObject, 0, ObjLastUranian, [](int entry, const char* text) {
        const int ray = ConvertPlainInteger(text);
        // A refused ray stops the run, and ParseEntryRun turns the false into SwitchFailed.
        if (ray < 0 || ray > 7) return RefuseValue("Y7", ray);
        ObjectRayTable[entry] = ray;
        return true;
      });
    case 'C':
      return ParseEntryRun(word, "Y7", ParseKindSign, 1, 12, [](int entry, const char* text) {
        const int rays = ConvertPlainInteger(text);
        if (rays < 1 || rays > 1234567) return RefuseValue("Y7", rays);
        SignRayTable[entry] = rays;
        return true;
      });
    default:
      // Neither objects nor signs: there is no table to write.
      return FailUnknownSwitch(word.text);
  }
}

int ParseRestrictionSwitch(const SwitchWord& word) {
  switch (word.sub) {
    case '0': {
      if (!word.Has(2)) return FailTooFewOptions("YR");
      // Any result other than 0 sets the flag. These forms store what the words say and do not
      // consult the switch's prefix.
      settings.restrictSignChanges = ParseIntegerOrName(word.Argument(0), ParseKindObject) != 0;
      settings.restrictDirectionChanges =
          ParseIntegerOrName(word.Argument(1), ParseKindObject) != 0;
      return 2;
    }
    case 'Z': {
      if (!word.Has(4)) return FailTooFewOptions("YR");
      for (int i = 0; i < 4; i++) {
        const char* text = word.Argument(i);
        // The first two words may be names, read as objects, while the last two are plain numbers.
        // All four are reduced to 0 or 1.
        const int value = i < 2 ? ParseIntegerOrName(text, ParseKindObject) : ConvertPlainInteger(text);
        HorizonRestrictTable[i] = value != 0;
      }
      return 4;
    }
    default: {
      // The same two tables as -R and -RT, but each entry is set from its own word: 0 clears the
      // restriction and any other number sets it, with no toggling.
      unsigned char* table = word.sub == 'T' ? TransitRestrictTable : RestrictTable;
      return ParseEntryRun(word, "YR", ParseKindObject, 0, ObjLast,
                           [table](int entry, const char* text) {
                             table[entry] = ConvertPlainInteger(text) != 0;
                             return true;
                           });
    }
  }
}

}  // namespace

int ParseRareTableSwitch(const SwitchWord& word) {
  switch (word.letter) {
    case 'A': return ParseOrbSwitch(word);
    case 'j': return ParseInfluenceSwitch(word);
    case 'k': return ParseColorSwitch(word);
    case '7': return ParseRaySwitch(word);
    // Restrictions are the remaining case, so a new table letter needs its own case above or its
    // words would be read as restrictions.
    default: return ParseRestrictionSwitch(word);
  }
}
