// Switches of chart computation: restrictions, aspects and orbs, the
// ephemeris, houses, sidereal zodiac, centre, progressions, harmonics, angles
// and forced positions.
#include <cctype>
#include <cmath>
#include <vector>

#include "compute/dates.h"
#include "compute/positions.h"
#include "data/tables.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/families.h"
#include "shell/value_parse.h"

namespace {

// -RA: switches the named aspects off; all are tested before any changes.
int ParseAspectRestrict(const SwitchWord& word) {
  // The vector's size doubles as the index of the next word to read, so the loop stops at the
  // first word that does not count as an aspect or when the words run out.
  std::vector<int> aspects;
  while (static_cast<int>(aspects.size()) < word.followingCount) {
    const int aspect = ParseIntegerOrName(word.Argument(static_cast<int>(aspects.size())),
                                          ParseKindAspect);
    // A 0 ends the list and is not counted, so that word stays unread for the caller. If the third
    // of three words gives 0, two aspects are switched off and 2 is returned.
    if (aspect == 0) break;
    // The limit is the number of aspects in use, which -A sets, and not the size of the table.
    if (aspect < 1 || aspect > settings.aspectCount) return FailOutOfRange("RA", aspect);
    aspects.push_back(aspect);
  }
  // The orb itself is overwritten and the prefix is not consulted, so naming an aspect a second
  // time does not bring it back. Only a new orb, as from -Ao, replaces the -180.
  for (int aspect : aspects) AspectOrbTable[aspect] = -180.0;
  return static_cast<int>(aspects.size());
}

// Both ends are included, and each entry's new value is worked out from its own old one. Toggling
// a mixed range therefore inverts it entry by entry instead of making it uniform; first equal to
// last handles a single object.
void ApplyToObjects(const SwitchWord& word, unsigned char* table, int first, int last) {
  for (int i = first; i <= last; i++) table[i] = static_cast<unsigned char>(word.Flag(table[i]));
}

// -A and its orb and angle forms.
int ParseAspectSwitch(const SwitchWord& word) {
  const char sub = word.sub;
  if (sub == 'o' || sub == 'a' || sub == 'm' || sub == 'd') {
    if (!word.Has(2)) return FailTooFewOptions("A");
    // The letters o and a address tables indexed by aspect, m and d tables indexed by object. This
    // one flag decides both how the first word is read and which bounds apply to it.
    const bool perAspect = sub == 'o' || sub == 'a';
    const int index = ParseIntegerOrName(word.Argument(0), perAspect ? ParseKindAspect : ParseKindObject);
    const double value = ConvertPlainReal(word.Argument(1));
    // Aspects count from 1 and objects from 0, hence the two lower bounds. The upper bound for
    // aspects is the full AspectCount, not settings.aspectCount, so an aspect beyond the number
    // now in use can still be given an orb or angle.
    if (perAspect ? (index < 1 || index > AspectCount) : (index < 0 || index > ObjStarEntry))
      return FailOutOfRange("A", index);
    if (!WithinMagnitude(value, 360.0)) return FailOutOfRange("A", value);
    double* table = sub == 'o'   ? AspectOrbTable
                    : sub == 'a' ? AspectAngleTable
                    : sub == 'm' ? ObjectMaxOrbTable
                                 : ObjectOrbAddTable;
    table[index] = value;
    return 2;
  }
  // With any other letter, or none, the single word is the number of aspects to use.
  if (!word.Has(1)) return FailTooFewOptions("A");
  const int count = ConvertPlainInteger(word.Argument(0));
  if (count < 0 || count > 18) return FailOutOfRange("A", count);
  settings.aspectCount = count;
  return 1;
}

int ParseSiderealSwitch(const SwitchWord& word) {
  int consumed = 0;
  if (word.Has(1)) {
    const char* argument = word.Argument(0);
    const double offset = ConvertPlainReal(argument);
    // The offset is optional, so a word that converts to 0 is ambiguous. It is taken as an offset
    // only when it starts with a digit: "0" resets the adjustment, while a word such as a
    // following switch is left unread. The cast is needed because isdigit is undefined for
    // negative char values.
    if (offset != 0.0 || std::isdigit(static_cast<unsigned char>(argument[0]))) {
      if (!WithinMagnitude(offset, 360.0)) return FailOutOfRange("s", offset);
      settings.siderealAdjustment = offset;
      consumed = 1;
    }
  }
  // The offset, if any, has been stored by now, so it combines with each of these letters. The
  // letters h, d and z choose a position format outright, whatever the prefix, and leave the
  // sidereal flag alone.
  switch (word.sub) {
    case 'r': word.Apply(settings.rightAscensionPositions); break;
    case 'h': settings.positionFormat = 1; break;
    case 'd': settings.positionFormat = 2; break;
    case 'z': settings.positionFormat = 0; break;
    default: word.Apply(settings.siderealZodiac); break;
  }
  return consumed;
}

// The next word as an object, when there is one that names an object.
bool ReadOptionalObject(const SwitchWord& word, int& object) {
  if (!word.Has(1)) return false;
  const int value = ParseIntegerOrName(word.Argument(0), ParseKindObject);
  // A negative result means the word is no object. The caller's variable is left untouched, so a
  // default put there beforehand survives, and the caller must not count the word as consumed.
  if (value < 0) return false;
  object = value;
  return true;
}

int ParseCenterSwitch(const SwitchWord& word) {
  int object = 0;
  const bool given = ReadOptionalObject(word, object);
  // Without a word the flag's new value, 0 or 1, is itself used as the object number. Any centre
  // other than 0 counts as set, so toggling from object 4 gives 0, and toggling from 0 gives 1.
  if (!given) object = word.Flag(settings.centerObject != 0);
  // Two separate spans are allowed; objects lying between ObjLilith and ObjFirstUranian cannot be
  // the centre.
  if (!((object >= ObjEarth && object <= ObjLilith) ||
        (object >= ObjFirstUranian && object <= ObjLastUranian)))
    return FailOutOfRange("h", object);
  settings.centerObject = object;
  return given ? 1 : 0;
}

// -1 and -2: an object turned to the Ascendant or the Midheaven.
int ParseAngleObjectSwitch(const SwitchWord& word) {
  if (word.off) {
    settings.angleObject = 0;
    return 0;
  }
  // The Sun is the default, kept when no object follows the switch.
  int object = ObjSun;
  const bool given = ReadOptionalObject(word, object);
  if (object > ObjLast) return FailOutOfRange(word.letter == '1' ? "1" : "2", object);
  // One field holds both choices: the sign tells the angle and the size is the object plus 1. The
  // added 1 keeps object 0 apart from 0, which means no object is turned. Object 4 becomes 5 for
  // -1 and -5 for -2.
  settings.angleObject = word.letter == '1' ? object + 1 : -(object + 1);
  return given ? 1 : 0;
}

int ParseForcedSwitch(const SwitchWord& word) {
  if (!word.Has(3)) return FailTooFewOptions("F");
  const int object = ParseIntegerOrName(word.Argument(0), ParseKindObject);
  const int sign = ParseIntegerOrName(word.Argument(1), ParseKindSign);
  const double degree = ConvertPlainReal(word.Argument(2));
  if (object < 0 || object > ObjLast) return FailOutOfRange("F", object);
  // Signs count from 1, so sign 4 with 10 degrees gives 90 + 10 = 100. The sign is not tested
  // alone; the test of the sum covers it, as sign 0 with 5 degrees gives -25 and sign 13 gives at
  // least 360 for degrees from 0 up.
  const double value = (static_cast<double>(sign) - 1.0) * 30.0 + ConvertBase60ToDecimal(degree);
  // The test is written as a negated range so that a NaN, for which both comparisons are false, is
  // refused as well.
  if (!(value >= 0.0 && value < 360.0)) return FailOutOfRange("F", value);
  // Positions are stored 360 higher, from 360 to just under 720, so a forced position of 0 degrees
  // is stored as 360 and not as 0.
  ForcedPositionTable[object] = value + 360.0;
  return 3;
}

}  // namespace

int ParseRestrictSwitch(const SwitchWord& word) {
  int position = word.letterPosition + 1;
  char c = word.At(position);
  if (c == 'A') return ParseAspectRestrict(word);
  unsigned char* table = RestrictTable;
  // A T moves the selection one character on, so -RT0 does to the transit table what -R0 does to
  // the ordinary one.
  if (c == 'T') {
    table = TransitRestrictTable;
    c = word.At(++position);
  }
  // The objects named after the switch, tested before anything changes.
  std::vector<int> objects;
  while (static_cast<int>(objects.size()) < word.followingCount) {
    const int object = ParseIntegerOrName(word.Argument(static_cast<int>(objects.size())),
                                          ParseKindObject);
    // The first word that is no object ends the list and is left for the caller, since only the
    // collected objects are counted in the return value.
    if (object < 0) break;
    if (object > ObjLast) return FailOutOfRange("R", object);
    objects.push_back(object);
  }
  switch (c) {
    case '0':
      for (int i = 0; i <= ObjLast; i++) table[i] = 1;
      break;
    case '1':
      for (int i = 0; i <= ObjLast; i++) table[i] = 0;
      // These three settings are switched on together with the objects, even when the T form chose
      // the transit table. Cases 0 and 1 ignore the prefix.
      settings.fixedStars = settings.includeUranians = settings.includeCusps = 1;
      break;
    case 'C': ApplyToObjects(word, table, ObjFirstCusp, ObjLastCusp); break;
    case 'u': ApplyToObjects(word, table, ObjFirstUranian, ObjLastUranian); break;
    case 'U': ApplyToObjects(word, table, ObjFirstStar, ObjLastStar); break;
    default:
      // Alone, -R toggles the minor bodies and points, North Node excepted.
      if (objects.empty()) {
        ApplyToObjects(word, table, ObjChiron, ObjVesta);
        ApplyToObjects(word, table, ObjSouthNode, ObjEastPoint);
      }
      break;
  }
  // The named objects come after the group change and build on it: a toggling -R0 followed by the
  // Sun restricts everything, then frees the Sun. An object named twice is toggled twice and ends
  // as it began.
  for (int object : objects) ApplyToObjects(word, table, object, object);
  return static_cast<int>(objects.size());
}

int ParseComputationSwitch(const SwitchWord& word) {
  switch (word.letter) {
    case 'C': word.Apply(settings.includeCusps); return 0;
    case 'u': word.Apply(settings.includeUranians); return 0;
    case 'U':
      // The field holds either a plain flag or one of these letters, all of which count as on. A
      // letter is stored whatever the prefix.
      if (word.sub == 'z' || word.sub == 'l' || word.sub == 'n' || word.sub == 'b')
        settings.fixedStars = word.sub;
      else
        word.Apply(settings.fixedStars);
      return 0;
    case 'A': return ParseAspectSwitch(word);
    case 'b':
      switch (word.sub) {
        case '0': word.Apply(settings.displaySeconds); break;
        case 'm': word.Apply(settings.matrixFallback); break;
        case 'a': word.Apply(settings.skipEphemerisAsteroids); break;
        case 'p': word.Apply(settings.placalcFiles); break;
        default: break;
      }
      // This applies to each form of -b, so -b0 changes both the seconds and the ephemeris files
      // flag.
      word.Apply(settings.ephemerisFiles);
      // The run state keeps its own copy of the flag, which would go stale after -b0 without this
      // line.
      runState.showSeconds = settings.displaySeconds;
      return 0;
    case 'c': {
      if (!word.Has(1)) return FailTooFewOptions("c");
      const int system = ParseIntegerOrName(word.Argument(0), ParseKindHouseSystem);
      if (system < 0 || system > 16) return FailOutOfRange("c", system);
      settings.houseSystem = system;
      return 1;
    }
    case 's': return ParseSiderealSwitch(word);
    case 'h': return ParseCenterSwitch(word);
    case 'x': {
      if (!word.Has(1)) return FailTooFewOptions("x");
      const double factor = ConvertPlainReal(word.Argument(0));
      if (!WithinMagnitude(factor, 32000.0)) return FailOutOfRange("x", factor);
      settings.harmonicFactor = factor;
      return 1;
    }
    case '1': case '2': return ParseAngleObjectSwitch(word);
    case '3': word.Apply(settings.decanPositions); return 0;
    case 'f': word.Apply(settings.housesAsSigns); return 0;
    case 'G': word.Apply(settings.geographicHouses); return 0;
    case 'J': word.Apply(settings.vedicWheel); return 0;
    case '9': word.Apply(settings.navamsaPositions); return 0;
    case 'F': return ParseForcedSwitch(word);
    default: return FailUnknownSwitch(word.text);
  }
}

// -p, -p0, -pn, -p0n and -pd.
int ParseProgressionSwitch(const SwitchWord& word) {
  if (word.off) {
    // Only the flag is cleared; the progression date, the days and the solar arc choice keep their
    // values.
    settings.progressedChart = 0;
    return 0;
  }
  if (word.sub == 'd') {
    if (!word.Has(1)) return FailTooFewOptions("pd");
    const double days = ConvertPlainReal(word.Argument(0));
    // Both tests come before any store, so a refused number of days leaves the earlier progression
    // as it was.
    if (days == 0.0 || !std::isfinite(days)) return FailOutOfRange("pd", days);
    settings.progressedChart = 1;
    settings.progressionDays = days;
    return 1;
  }
  int position = word.letterPosition + 1;
  char c = word.At(position);
  const int solarArc = c == '0' ? 1 : 0;
  // After a 0 the next character is examined, which is how -p0n combines solar arc with the
  // present moment.
  if (solarArc) c = word.At(++position);

  if (c == 'n') {
    settings.solarArc = solarArc;
    settings.progressedChart = 1;
    ReadPresentMoment(mainChart);
  } else {
    if (!word.Has(3)) return FailTooFewOptions("p");
    const int month = ParseIntegerOrName(word.Argument(0), ParseKindMonth);
    const int day = ParseIntegerOrName(word.Argument(1), ParseKindDay);
    const int year = ParseIntegerOrName(word.Argument(2), ParseKindYear);
    // The month is tested before the day because the number of days is looked up by month.
    // Settings and chart change only after all three parts have passed.
    if (!IsValidMonth(month)) return FailOutOfRange("p", month);
    if (day < 1 || day > CountDaysInMonth(month, year)) return FailOutOfRange("p", day);
    if (!IsValidYear(year)) return FailOutOfRange("p", year);
    settings.solarArc = solarArc;
    settings.progressedChart = 1;
    mainChart.month = month;
    mainChart.day = day;
    mainChart.year = year;
  }
  // The present moment keeps its time of day, while a typed date counts from time 0. In both cases
  // the date is read back from mainChart, which the branches above have just filled.
  const double time = c == 'n' ? mainChart.time : 0.0;
  runState.progressionJulianDay = ConvertDateTimeToJulian(
      mainChart.month, mainChart.day, mainChart.year, time, settings.defaultDaylight,
      settings.defaultZone);
  return c == 'n' ? 0 : 3;
}
