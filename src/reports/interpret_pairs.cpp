// The paragraphs of aspects and midpoints under -I, for one chart and for two
// charts compared, read from the filled grid.
#include "compute/aspect_grid.h"
#include "compute/chart.h"
#include "compute/positions.h"
#include "data/names.h"
#include "reports/chart_text.h"
#include "reports/interpretation.h"
#include "reports/interpretation_phrases.h"
#include "shell/output.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

// 30 degrees of 3600 seconds each; a position within a sign must stay below this.
constexpr int SecondsPerSign = 108000;

// Both objects must have texts and neither may be a cusp, so callers can pass any pair of numbers
// and get no paragraph for an unsuitable one.
bool IsInterpretedPair(int first, int second) {
  return IsInterpretedObject(first) && IsInterpretedObject(second);
}

// "Sun Conjunct Moon: Anna's"
std::string PairOpening(int first, int aspectOrSign, int second, const char* person, bool midpoint) {
  // The flag decides which table aspectOrSign indexes: signs for a midpoint, aspects otherwise.
  // Callers check the number's range first, because the aspect name is read straight from its
  // table.
  if (midpoint)
    return FormatText("%s midpoint %s in %s: The merging of %s's", ObjectName(first),
                      ObjectName(second), SignName(aspectOrSign), person);
  return FormatText("%s %s %s: %s's", ObjectName(first), AspectNameTable[aspectOrSign],
                    ObjectName(second), person);
}

// Takes seconds within the sign. Whole degrees are compared, so 35999 gives 9 and passes, while
// 36000 gives 10 and does not.
bool IsMidpointVeryPlaced(int within) { return within / 3600 < 10; }

}  // namespace

// Reads the cell [first][second], which holds the aspect of a one-chart grid when first is the
// lower object. InterpretMidpoint reads the mirrored cell, so swapping the arguments would take a
// midpoint's sign for an aspect.
void InterpretAspect(int first, int second) {
  if (aspectGrid == nullptr || !IsInterpretedPair(first, second)) return;
  const int aspect = aspectGrid->kind[first][second];
  if (!IsInterpretedAspect(aspect)) return;
  SetTextColor(AspectColor(aspect));
  AppendPhrase(PairOpening(first, aspect, second, PersonName(mainChart.name, "This person"), false));
  AppendPhrase(MeaningOfObject(first));
  // The size of the orb picks the adverb; its sign plays no part, as OrbBand takes the absolute
  // value.
  AppendPhrase(AspectPhrase(aspect, OrbBand(aspectGrid->value[first][second])));
  AppendPhrase(FormatText("their %s.", MeaningOfObject(second)));
  if (*AspectStatement(aspect)) AppendPhrase(FormatText("%s.", AspectStatement(aspect)));
  EndParagraph();
}

void InterpretAspectGrid() {
  for (int first = 0; first <= ObjLastUranian; first++) {
    if (RestrictTable[first] || IsCuspObject(first)) continue;
    // Starting above first visits each pair once and stays in the half of the grid that holds
    // aspects.
    for (int second = first + 1; second <= ObjLastUranian; second++) {
      if (RestrictTable[second] || IsCuspObject(second)) continue;
      InterpretAspect(first, second);
    }
  }
}

// The sign and position come from the grid, but speeds and the house come from currentPositions,
// so both must describe the same chart.
void InterpretMidpoint(int first, int second) {
  if (aspectGrid == nullptr || !IsInterpretedPair(first, second)) return;
  const int sign = aspectGrid->kind[second][first];
  const int within = aspectGrid->value[second][first];
  if (sign < 1 || sign > SignCount) return;
  const PositionSet& pos = currentPositions;
  SetTextColor(SignColor(sign));
  AppendPhrase(PairOpening(first, sign, second, PersonName(mainChart.name, "the person"), true));
  AppendPhrase(MeaningOfObject(first));
  AppendPhrase("with their");
  AppendPhrase(MeaningOfObject(second));
  AppendPhrase("is");
  if (IsMidpointVeryPlaced(within)) AppendPhrase("very");
  AppendPhrase(FormatText("%s, and", SignAdjectives(sign)));
  AppendPhrase(FormatText("%s.", SignDesire(sign)));
  AppendPhrase("Most often this manifests in");
  // The midpoint moves at the mean of the two speeds, so the sign of their sum gives its
  // direction: 1.0 and -0.3 add up to 0.7, which is forward. A pair with the north node does not
  // get this clause.
  if (pos.speed[first] + pos.speed[second] < 0.0 && first != ObjNorthNode && second != ObjNorthNode)
    AppendPhrase("an independent, backward, introverted manner, and");
  AppendPhrase("the area of life dealing with");
  // Signs count from 1, so sign 3 with 36000 seconds gives 60 + 10 = 70 degrees, the longitude
  // whose house is looked up.
  const double longitude = 30.0 * (sign - 1) + within / 3600.0;
  AppendPhrase(FormatText("%s.", HouseArea(FindHouseOfLongitude(longitude))));
  EndParagraph();
}

// In a comparison grid the row is the second chart's object and the column the first chart's,
// hence [second][first] for an aspect here, unlike InterpretAspect.
void InterpretComparisonAspect(int first, int second) {
  if (aspectGrid == nullptr || !IsInterpretedPair(first, second)) return;
  const int aspect = aspectGrid->kind[second][first];
  if (!IsInterpretedAspect(aspect)) return;
  SetTextColor(AspectColor(aspect));
  AppendPhrase(PairOpening(first, aspect, second, PersonName(mainChart.name, "Person1"), false));
  AppendPhrase(MeaningOfObject(first));
  AppendPhrase(AspectPhrase(aspect, OrbBand(aspectGrid->value[second][first])));
  AppendPhrase(FormatText("%s's %s.", PersonName(secondChart.name, "Person2"),
                          MeaningOfObject(second)));
  if (*AspectStatement(aspect)) {
    AppendPhrase(aspect == AspConjunct ? std::string("These parts affect each other prominently.")
                                       : FormatText("%s.", AspectStatement(aspect)));
  }
  EndParagraph();
}

void InterpretComparisonGrid() {
  for (int first = 0; first <= ObjLastUranian; first++) {
    if (RestrictTable[first]) continue;
    // This loop starts at 0, not above first: the two objects belong to different charts, so (a,
    // b) and (b, a) are separate pairs and an object can also meet itself. Cusps are dropped
    // inside InterpretComparisonAspect.
    for (int second = 0; second <= ObjLastUranian; second++) {
      if (RestrictTable[second]) continue;
      InterpretComparisonAspect(first, second);
    }
  }
}

// Reads the same cells as InterpretComparisonAspect, so the grid must have been filled with
// midpoints; an aspect number left there would pass for a sign.
void InterpretComparisonMidpoint(int first, int second) {
  if (aspectGrid == nullptr || !IsInterpretedPair(first, second)) return;
  const int sign = aspectGrid->kind[second][first];
  const int within = aspectGrid->value[second][first];
  if (sign < 1 || sign > SignCount || within < 0 || within >= SecondsPerSign) return;
  SetTextColor(SignColor(sign));
  AppendPhrase(PairOpening(first, sign, second, PersonName(mainChart.name, "Person1"), true));
  AppendPhrase(MeaningOfObject(first));
  AppendPhrase(FormatText("with %s's", PersonName(secondChart.name, "Person2")));
  AppendPhrase(MeaningOfObject(second));
  AppendPhrase("is");
  if (IsMidpointVeryPlaced(within)) AppendPhrase("very");
  AppendPhrase(FormatText("%s, and", SignAdjectives(sign)));
  AppendPhrase(FormatText("%s.", SignDesire(sign)));
  // Each speed comes from its own chart's positions. No house follows here, so the whole sentence
  // is left out for forward motion, not just a clause as in InterpretMidpoint.
  if (chartPositions1.speed[first] + chartPositions2.speed[second] < 0.0 &&
      first != ObjNorthNode && second != ObjNorthNode) {
    AppendPhrase("Most often this manifests in");
    AppendPhrase("an independent, backward, introverted manner.");
  }
  EndParagraph();
}
