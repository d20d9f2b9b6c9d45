// Chart selections, display options and the help screens.
#include <initializer_list>

#include "shell/settings.h"
#include "shell/switch_parsing.h"

namespace {

// Tests an optional count against its bounds; stores it only when it passes.
int TakeCount(const SwitchWord& word, const char* name, int low, int high, int& field) {
  int count = 0;
  // Without a count the field keeps its value and 0 is returned, so the switch takes no argument.
  if (!ReadOptionalCount(word, count)) return 0;
  // Both bounds are allowed values. A count outside them leaves the field as it was, and callers
  // hand a negative result on before they apply anything.
  if (count < low || count > high) return FailOutOfRange(name, count);
  field = count;
  return 1;
}

// With Y the year count must follow as an argument. It is read and tested before the first setting
// changes, so a refused -EY leaves both the chart selection and the year count alone.
int ParseEphemerisSwitch(const SwitchWord& word) {
  int years = 0;
  if (word.sub == 'Y') {
    if (!word.Has(1)) return FailTooFewOptions("E");
    years = ConvertPlainInteger(word.Argument(0));
    if (years < 1) return FailOutOfRange("EY", years);
  }
  word.Apply(settings.chartEphemeris);
  // This reads the selection as Apply has just left it, so the order matters: yearCount becomes 1
  // when the ephemeris is now on and 0 when it is now off. A plain -E does not touch yearCount.
  if (word.sub == 'y') {
    settings.yearCount = settings.chartEphemeris ? 1 : 0;
  } else if (word.sub == 'Y') {
    settings.yearCount = years;
    return 1;
  }
  return 0;
}

// The list holds pointers, so Apply changes the settings themselves. Besides the charts it covers
// three of their options: grid configurations, influence signs and angle line crossings. A new
// chart selection is reached by -e only once its field is added here.
void ToggleEveryChart(const SwitchWord& word) {
  for (int* field : {&settings.chartListing, &settings.chartWheel, &settings.chartGrid,
                     &settings.chartAspectList, &settings.chartMidpoints, &settings.chartHorizon,
                     &settings.chartSpace, &settings.chartSectors, &settings.chartCalendar,
                     &settings.chartInfluence, &settings.chartEsoteric, &settings.chartAngleLines,
                     &settings.chartDaySearch, &settings.chartDayInfluence,
                     &settings.chartEphemeris, &settings.gridConfigurations,
                     &settings.influenceSigns, &settings.angleLineCrossings})
    word.Apply(*field);
}

int ParseArabicPartsSwitch(const SwitchWord& word) {
  const int consumed = TakeCount(word, "P", 1, 177, settings.partCount);
  if (consumed < 0) return consumed;
  char sub = word.sub;
  // These letters are stored as the selection itself in place of Apply, and the zero is then
  // looked for one character later. For -Pz0, chartArabicParts becomes 'z' and the second
  // character '0' applies partsReversed; for -P0 the zero is found at once.
  if (sub == 'z' || sub == 'n' || sub == 'f') {
    settings.chartArabicParts = sub;
    sub = word.sub2;
  } else {
    word.Apply(settings.chartArabicParts);
  }
  if (sub == '0') word.Apply(settings.partsReversed);
  return consumed;
}

int ParseAngleLineSwitch(const SwitchWord& word) {
  int step = 0;
  int consumed = 0;
  if (ReadOptionalCount(word, step)) {
    // The step must divide 160 evenly: 5 passes, while 15 leaves a remainder of 10 and is refused.
    // The test for less than 1 comes first, so the remainder is never taken with a step of zero.
    if (step < 1 || 160 % step != 0) return FailOutOfRange("L", step);
    settings.angleLineStep = step;
    consumed = 1;
  }
  word.Apply(settings.chartAngleLines);
  if (word.sub == '0') word.Apply(settings.angleLineCrossings);
  return consumed;
}

}  // namespace

// Returns how many arguments after the switch word were used, 0 or 1, or the result of the
// failure. The caller needs this number to find the next switch.
int ParseDisplaySwitch(const SwitchWord& word) {
  const char sub = word.sub;
  switch (word.letter) {
    case 'v':
      word.Apply(settings.chartListing);
      if (sub == '0') word.Apply(settings.relativeVelocities);
      if (sub == '7') word.Apply(settings.listingEsoteric);
      return 0;
    case 'w': {
      const int consumed = TakeCount(word, "w", 1, 11, settings.wheelRows);
      if (consumed < 0) return consumed;
      word.Apply(settings.chartWheel);
      if (sub == '0') word.Apply(settings.wheelReversed);
      return consumed;
    }
    case 'g':
      word.Apply(settings.chartGrid);
      // The zero counts in either place, so -g0 and -ga0 both reach the configurations, while the
      // letters a and p count only directly after the g.
      if (sub == '0' || word.sub2 == '0') word.Apply(settings.gridConfigurations);
      if (sub == 'a') word.Apply(settings.applyingOrbs);
      if (sub == 'p') word.Apply(settings.parallelAspects);
      return 0;
    case 'a': {
      word.Apply(settings.chartAspectList);
      // Here the zero comes before the letter: -a0p applies the summary, then takes p from the
      // second place. The orb and parallel settings are the same fields that -g changes.
      char option = sub;
      if (option == '0') {
        word.Apply(settings.aspectSummary);
        option = word.sub2;
      }
      if (option == 'a') word.Apply(settings.applyingOrbs);
      if (option == 'p') word.Apply(settings.parallelAspects);
      return 0;
    }
    case 'm':
      word.Apply(settings.chartMidpoints);
      if (sub == '0' || word.sub2 == '0') word.Apply(settings.midpointSummary);
      if (sub == 'a') word.Apply(settings.midpointAspects);
      return 0;
    case 'Z':
      word.Apply(settings.chartHorizon);
      if (sub == '0') word.Apply(settings.horizonPolar);
      if (sub == 'd') word.Apply(settings.horizonRiseSet);
      return 0;
    case 'S':
      word.Apply(settings.chartSpace);
      return 0;
    case 'l':
      word.Apply(settings.chartSectors);
      if (sub == '0') word.Apply(settings.sectorsByPlacidus);
      return 0;
    case 'j':
      word.Apply(settings.chartInfluence);
      if (sub == '0') word.Apply(settings.influenceSigns);
      return 0;
    case '7':
      word.Apply(settings.chartEsoteric);
      return 0;
    case 'L':
      return ParseAngleLineSwitch(word);
    case 'K':
      word.Apply(settings.chartCalendar);
      if (sub == 'y') word.Apply(settings.calendarYear);
      return 0;
    case 'D':
      word.Apply(settings.chartDayInfluence);
      return 0;
    case 'E':
      return ParseEphemerisSwitch(word);
    case 'e':
      ToggleEveryChart(word);
      return 0;
    case 'P':
      return ParseArabicPartsSwitch(word);
    case 'I': {
      const int consumed = TakeCount(word, "I", 20, 200, settings.textColumns);
      if (consumed < 0) return consumed;
      word.Apply(settings.interpretation);
      return consumed;
    }
    case 'k':
      // -k1 stores fixed values whatever was set before. Otherwise Apply decides: -k0 changes only
      // the special characters, and any other form changes the color as well.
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

// No letter is refused here: one without a case of its own, or none at all, selects the general
// switch help. No argument is ever used, so the result is always 0.
int ParseHelpSwitch(const SwitchWord& word) {
  switch (word.sub) {
    case 'c': word.Apply(settings.showCredits); break;
    case 'Y': word.Apply(settings.showRareSwitchHelp); break;
    case 'C': word.Apply(settings.showSignHouseTable); break;
    case 'O': word.Apply(settings.showObjectTable); break;
    case 'A': word.Apply(settings.showAspectTable); break;
    case 'F': word.Apply(settings.showConstellationTable); break;
    case 'S': word.Apply(settings.showSolarSystemTable); break;
    case '7': word.Apply(settings.showRayTable); break;
    case 'I': word.Apply(settings.showMeanings); break;
    // This list also holds the graphics key help, which has no letter of its own in this switch.
    case 'e':
      for (int* field : {&settings.showCredits, &settings.showSwitchHelp,
                         &settings.showRareSwitchHelp, &settings.showGraphicsKeyHelp,
                         &settings.showSignHouseTable, &settings.showObjectTable,
                         &settings.showAspectTable, &settings.showConstellationTable,
                         &settings.showSolarSystemTable, &settings.showRayTable,
                         &settings.showMeanings})
        word.Apply(*field);
      break;
    default: word.Apply(settings.showSwitchHelp); break;
  }
  return 0;
}
