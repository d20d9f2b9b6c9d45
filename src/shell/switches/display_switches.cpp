// Chart selections, display options and the help screens.
#include <initializer_list>

#include "shell/settings.h"
#include "shell/switches/families.h"

namespace {

// Tests an optional count against its bounds; stores it only when it passes.
int TakeCount(const SwitchWord& word, const char* name, int low, int high, int& field) {
  // The result has three meanings: 0 when no count follows, 1 when one was stored, and negative
  // when it was refused. Callers test for the negative case before they change any flag, so a bad
  // count leaves the chart selection alone.
  int count = 0;
  if (!ReadOptionalCount(word, count)) return 0;
  if (count < low || count > high) return FailOutOfRange(name, count);
  field = count;
  return 1;
}

int ParseEphemerisSwitch(const SwitchWord& word) {
  int years = 0;
  // The years are checked before the flag is applied, so a missing or refused number does not
  // switch the ephemeris on or off.
  if (word.sub == 'Y') {
    if (!word.Has(1)) return FailTooFewOptions("E");
    years = ConvertPlainInteger(word.Argument(0));
    if (years < 1) return FailOutOfRange("EY", years);
  }
  word.Apply(settings.pass.chartEphemeris);
  if (word.sub == 'y') {
    // The year count follows the flag as it stands after the change: -Ey that turns the chart on
    // stores 1, and one that turns it off stores 0. Plain -E leaves the count alone.
    settings.yearCount = settings.pass.chartEphemeris ? 1 : 0;
  } else if (word.sub == 'Y') {
    settings.yearCount = years;
    return 1;
  }
  return 0;
}

void ToggleEveryChart(const SwitchWord& word) {
  // Each flag is changed from its own old value, so toggling a mixed selection inverts it. The
  // last three are options of charts and not charts themselves. A new chart flag takes part in -e
  // only if it is added here; the Arabic parts selection, kept outside settings.pass, is not in
  // the list.
  for (int* field : {&settings.pass.chartListing, &settings.pass.chartWheel, &settings.pass.chartGrid,
                     &settings.pass.chartAspectList, &settings.pass.chartMidpoints, &settings.pass.chartHorizon,
                     &settings.pass.chartSpace, &settings.pass.chartSectors, &settings.pass.chartCalendar,
                     &settings.pass.chartInfluence, &settings.pass.chartEsoteric, &settings.pass.chartAngleLines,
                     &settings.pass.chartDaySearch, &settings.pass.chartDayInfluence,
                     &settings.pass.chartEphemeris, &settings.pass.gridConfigurations,
                     &settings.pass.influenceSigns, &settings.pass.angleLineCrossings})
    word.Apply(*field);
}

int ParseArabicPartsSwitch(const SwitchWord& word) {
  const int consumed = TakeCount(word, "P", 1, 177, settings.partCount);
  if (consumed < 0) return consumed;
  char sub = word.sub;
  // The letter is stored in place of a plain flag, whatever the prefix. The second letter then
  // moves up, so -Pz0 stores z and also applies the reversed order.
  if (sub == 'z' || sub == 'n' || sub == 'f') {
    settings.chartArabicParts = sub;
    sub = word.sub2;
  } else {
    word.Apply(settings.chartArabicParts);
  }
  if (sub == '0') word.Apply(settings.pass.partsReversed);
  return consumed;
}

int ParseAngleLineSwitch(const SwitchWord& word) {
  int step = 0;
  int consumed = 0;
  if (ReadOptionalCount(word, step)) {
    // The step must divide 160 evenly: 5 passes, as 160 / 5 = 32, while 7 leaves a remainder of 6
    // and is refused. Testing for less than 1 first also keeps a step of 0 from reaching the
    // remainder operation.
    if (step < 1 || 160 % step != 0) return FailOutOfRange("L", step);
    settings.angleLineStep = step;
    consumed = 1;
  }
  word.Apply(settings.pass.chartAngleLines);
  if (word.sub == '0') word.Apply(settings.pass.angleLineCrossings);
  return consumed;
}

}  // namespace

int ParseDisplaySwitch(const SwitchWord& word) {
  const char sub = word.sub;
  switch (word.letter) {
    case 'v':
      word.Apply(settings.pass.chartListing);
      if (sub == '0') word.Apply(settings.pass.relativeVelocities);
      if (sub == '7') word.Apply(settings.pass.listingEsoteric);
      return 0;
    case 'w': {
      const int consumed = TakeCount(word, "w", 1, 11, settings.wheelRows);
      // A refused row count returns here, before the wheel is selected or deselected.
      if (consumed < 0) return consumed;
      word.Apply(settings.pass.chartWheel);
      if (sub == '0') word.Apply(settings.pass.wheelReversed);
      return consumed;
    }
    case 'g':
      word.Apply(settings.pass.chartGrid);
      // The 0 may be the first or second letter, so -g0, -ga0 and -gp0 all reach the
      // configurations. The letters a and p are recognised only in first place.
      if (sub == '0' || word.sub2 == '0') word.Apply(settings.pass.gridConfigurations);
      if (sub == 'a') word.Apply(settings.pass.applyingOrbs);
      if (sub == 'p') word.Apply(settings.pass.parallelAspects);
      return 0;
    case 'a': {
      word.Apply(settings.pass.chartAspectList);
      char option = sub;
      // Here the order is the reverse of -g: the 0 comes first and the option after it, so -a0p
      // applies both the summary and the parallel aspects.
      if (option == '0') {
        word.Apply(settings.pass.aspectSummary);
        option = word.sub2;
      }
      if (option == 'a') word.Apply(settings.pass.applyingOrbs);
      if (option == 'p') word.Apply(settings.pass.parallelAspects);
      return 0;
    }
    case 'm':
      word.Apply(settings.pass.chartMidpoints);
      if (sub == '0' || word.sub2 == '0') word.Apply(settings.pass.midpointSummary);
      if (sub == 'a') word.Apply(settings.pass.midpointAspects);
      return 0;
    case 'Z':
      word.Apply(settings.pass.chartHorizon);
      if (sub == '0') word.Apply(settings.pass.horizonPolar);
      if (sub == 'd') word.Apply(settings.pass.horizonRiseSet);
      return 0;
    case 'S':
      word.Apply(settings.pass.chartSpace);
      return 0;
    case 'l':
      word.Apply(settings.pass.chartSectors);
      if (sub == '0') word.Apply(settings.pass.sectorsByPlacidus);
      return 0;
    case 'j':
      word.Apply(settings.pass.chartInfluence);
      if (sub == '0') word.Apply(settings.pass.influenceSigns);
      return 0;
    case '7':
      word.Apply(settings.pass.chartEsoteric);
      return 0;
    case 'L':
      return ParseAngleLineSwitch(word);
    case 'K':
      word.Apply(settings.pass.chartCalendar);
      if (sub == 'y') word.Apply(settings.pass.calendarYear);
      return 0;
    case 'D':
      word.Apply(settings.pass.chartDayInfluence);
      return 0;
    case 'E':
      return ParseEphemerisSwitch(word);
    case 'e':
      ToggleEveryChart(word);
      return 0;
    case 'P':
      return ParseArabicPartsSwitch(word);
    case 'I': {
      // The width is limited to 20 to 200 columns, and a refused width leaves the interpretation
      // flag unchanged.
      const int consumed = TakeCount(word, "I", 20, 200, settings.textColumns);
      if (consumed < 0) return consumed;
      word.Apply(settings.interpretation);
      return consumed;
    }
    case 'k':
      // The form -k1 sets fixed values whatever the prefix, colour mode 2 among them. Plain -k
      // applies the prefix to both fields, and -k0 to the special characters alone.
      if (sub == '1') {
        settings.ansiColor = 2;
        settings.specialCharacters = 1;
      } else {
        if (sub != '0') word.Apply(settings.ansiColor);
        word.Apply(settings.specialCharacters);
      }
      return 0;
    case 'Q':
      word.Apply(settings.promptAfterChart);
      if (sub == '0') word.Apply(settings.promptAtStart);
      return 0;
    default:
      return FailUnknownSwitch(word.text);
  }
}

int ParseHelpSwitch(const SwitchWord& word) {
  switch (word.sub) {
    case 'c': word.Apply(settings.pass.showCredits); break;
    case 'Y': word.Apply(settings.pass.showRareSwitchHelp); break;
    case 'C': word.Apply(settings.pass.showSignHouseTable); break;
    case 'O': word.Apply(settings.pass.showObjectTable); break;
    case 'A': word.Apply(settings.pass.showAspectTable); break;
    case 'F': word.Apply(settings.pass.showConstellationTable); break;
    case 'S': word.Apply(settings.pass.showSolarSystemTable); break;
    case '7': word.Apply(settings.pass.showRayTable); break;
    case 'I': word.Apply(settings.pass.showMeanings); break;
    case 'e':
      // The list holds pointers to members of PassSettings, so each screen is reached through
      // settings.pass. A screen missing from that list is not affected by this letter.
      for (int PassSettings::*field : InfoScreenSelections) word.Apply(settings.pass.*field);
      break;
    // An unknown letter is no error here: it selects the switch help, and the function returns 0
    // in every case.
    default: word.Apply(settings.pass.showSwitchHelp); break;
  }
  return 0;
}
