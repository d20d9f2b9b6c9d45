// The -HI screen: what signs, houses, objects and aspects stand for.
#include <algorithm>

#include "data/names.h"
#include "data/interpretation.h"
#include "reports/chart_text.h"
#include "reports/interpretation.h"
#include "reports/interpretation_phrases.h"
#include "shell/output.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

// Objects named with "The" before them: the Earth, Sun and Moon, the nodes,
// Fortune, the Vertex and the East Point.
bool TakesArticle(int object) {
  // Relies on the order of the object numbers: everything up to the Moon, and everything from
  // Fortune to the East Point, must be an object that takes the article.
  return object <= ObjMoon || object == ObjNorthNode || object == ObjSouthNode ||
         (object >= ObjFortune && object <= ObjEastPoint);
}

}  // namespace

// Headings go straight to the output while the entries pass through the line builder. Each entry
// must therefore end its paragraph before the next heading, or its pending text would come out
// after it.
void PrintSignHousePlanetMeanings() {
  WriteText("Signs of the zodiac represent psychological characteristics.\n\n");
  for (int sign = 1; sign <= SignCount; sign++) {
    SetTextColor(SignColor(sign));
    AppendPhrase(FormatText("%s is", SignName(sign)));
    AppendPhrase(FormatText("%s, and", SignAdjectives(sign)));
    AppendPhrase(FormatText("%s.", SignDesire(sign)));
    EndParagraph();
  }

  SetTextColor(-1);
  WriteText("\nHouses represent different areas within one's life.\n\n");
  for (int house = 1; house <= SignCount; house++) {
    // A house has no colour of its own here and borrows that of its cusp object.
    SetTextColor(ObjectColor(CuspObject(house)));
    AppendPhrase(FormatText("The %d%s House is the area of life dealing with", house,
                            OrdinalSuffixTable[house]));
    AppendPhrase(FormatText("%s.", HouseArea(house)));
    EndParagraph();
  }

  SetTextColor(-1);
  WriteText("\nPlanets represent various parts of one's mind or self.\n\n");
  for (int object = 0; object <= ObjLastUranian; object++) {
    // Restrictions apply to this screen too, so a restricted object's meaning is not shown.
    if (RestrictTable[object] || IsCuspObject(object)) continue;
    SetTextColor(ObjectColor(object));
    if (TakesArticle(object)) AppendPhrase("The");
    AppendPhrase(FormatText("%s represents one's", NameWithExtras(object).c_str()));
    AppendPhrase(FormatText("%s.", MeaningOfObject(object)));
    EndParagraph();
  }
  SetTextColor(-1);
}

void PrintAspectMeanings() {
  WriteText("\nAspects are different relationships between planets.\n\n");
  // More aspects can be switched on than have texts, so the smaller count ends the loop.
  const int last = std::min(settings.aspectCount, InterpretedAspectCount);
  for (int aspect = 1; aspect <= last; aspect++) {
    SetTextColor(AspectColor(aspect));
    AppendPhrase(FormatText("When planets are %s, one", AspectNameTable[aspect]));
    // The phrase supplies the verb between "one" and "another."; no orb is involved, so it is
    // taken without an adverb.
    AppendPhrase(AspectPhrase(aspect, NoAdverbBand));
    AppendPhrase("another.");
    // A conjunction prints its table statement like the others, without the fixed wording used for
    // events and transits.
    if (*AspectStatement(aspect)) AppendPhrase(FormatText("%s.", AspectStatement(aspect)));
    EndParagraph();
  }
  SetTextColor(-1);
}
