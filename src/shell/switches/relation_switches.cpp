// The relationship charts: the -r family with two chart files, -y with one.
#include "shell/settings.h"
#include "shell/switches/families.h"
#include "shell/chart_input.h"
#include "shell/value_parse.h"

namespace {

// The words of the charts (and weights) that the switch would load, as far
// as they follow it and are no switches.
int CountChartWords(const SwitchWord& word, int needed) {
  int count = 0;
  while (count < needed && word.Has(count + 1) && !IsPrefixCharacter(word.Argument(count)[0]))
    count++;
  return count;
}

int ParseTwoChartSwitch(const SwitchWord& word) {
  const char sub = word.sub;
  const bool withCharts = !(sub >= '1' && sub <= '4');
  const bool weighted = (sub == 'c' || sub == 'm') && word.sub2 == '0';
  const int needed = weighted ? 4 : 2;
  if (word.off) {
    // Only the mode is turned off; the chart names given with the switch are
    // passed over, so that none of them is taken for a switch (a name such as
    // "out.kv" would be -o).
    settings.relationMode = RelationNone;
    return withCharts ? CountChartWords(word, needed) : 0;
  }
  switch (sub) {
    case '1': settings.relationMode = RelationNone; return 0;
    case '2': settings.relationMode = RelationComparison; return 0;
    case '3': settings.relationMode = RelationTriWheel; return 0;
    case '4': settings.relationMode = RelationQuadWheel; return 0;
    default: break;
  }
  int mode = RelationOverlay;
  switch (sub) {
    case 'c': mode = RelationComposite; break;
    case 'm': mode = RelationMidpoint; break;
    case 'd': mode = RelationDateSpan; break;
    case 'b': mode = RelationBiorhythm; break;
    case '0': mode = RelationComparison; break;
    case 't': mode = RelationTransit; break;
    case 'p': mode = RelationProgressed; break;
    default: break;
  }
  if (!word.Has(needed)) return FailTooFewOptions("r");

  settings.relationMode = mode;
  if (sub == 'p') settings.solarArc = word.sub2 == '0';
  if (!LoadChartIntoSlot(word.Argument(1), secondChart, secondChart)) return SwitchFailed;
  if (!LoadChartInput(word.Argument(0))) return SwitchFailed;
  if (weighted) {
    settings.chartWeight1 = ConvertPlainInteger(word.Argument(2));
    settings.chartWeight2 = ConvertPlainInteger(word.Argument(3));
    if (settings.chartWeight1 == settings.chartWeight2)
      settings.chartWeight1 = settings.chartWeight2 = 1;
  }
  return needed;
}

// -y: a chart file against the present moment.
int ParseNowChartSwitch(const SwitchWord& word) {
  if (!word.Has(1)) return FailTooFewOptions("y");
  switch (word.sub) {
    case 'd': settings.relationMode = RelationDateSpan; break;
    case 'b': settings.relationMode = RelationBiorhythm; break;
    case 't': settings.relationMode = RelationTransit; break;
    case 'p':
      settings.relationMode = RelationProgressed;
      settings.solarArc = word.sub2 == '0';
      break;
    default: settings.relationMode = RelationComparison; break;
  }
  if (!LoadChartInput("now")) return SwitchFailed;
  secondChart = currentChart;
  if (!LoadChartInput(word.Argument(0))) return SwitchFailed;
  return 1;
}

}  // namespace

int ParseRelationSwitch(const SwitchWord& word) {
  return word.letter == 'r' ? ParseTwoChartSwitch(word) : ParseNowChartSwitch(word);
}
