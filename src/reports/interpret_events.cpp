// The paragraphs under the events of the searches and under transits.
#include "reports/chart_text.h"
#include "reports/event_text.h"
#include "reports/interpretation.h"
#include "reports/interpretation_phrases.h"
#include "shell/output.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

// Transits are interpreted for the moving and natal objects up to the East Point.
constexpr int LastTransitObject = ObjEastPoint;

}  // namespace

// The kind decides how other is read: a flag for a station, a sign for a sign change, an object
// for an aspect. The opening guard therefore bounds other only from above, and the aspect branch
// rejects a negative one itself.
void InterpretSearchEvent(int object, int kind, int other) {
  if (object < 0 || object > ObjLastUranian || other > ObjLastUranian) return;
  if (kind == EventStation) {
    // The colour is set before the first phrase because AppendPhrase can write a line as soon as
    // it fills.
    SetTextColor(ObjectColor(object));
    AppendPhrase("Energy representing");
    AppendPhrase(MeaningOfObject(object));
    AppendPhrase("will tend to manifest in");
    AppendPhrase(other ? "an independent, backward, introverted" : "the standard, direct, open");
    AppendPhrase("manner.");
    EndParagraph();
    return;
  }
  if (kind == EventSignChange) {
    SetTextColor(ObjectColor(object));
    AppendPhrase("Energy representing");
    AppendPhrase(MeaningOfObject(object));
    AppendPhrase(FormatText("will be %s,", SignAdjectives(other)));
    AppendPhrase(FormatText("and it %s.", SignDesire(other)));
    EndParagraph();
    return;
  }
  if (!IsInterpretedAspect(kind) || other < 0) return;
  SetTextColor(AspectColor(kind));
  AppendPhrase("Energy representing");
  AppendPhrase(MeaningOfObject(object));
  // No orb reaches this function, so the band without an adverb is used.
  AppendPhrase(AspectPhrase(kind, NoAdverbBand));
  AppendPhrase(FormatText("energies of %s.", MeaningOfObject(other)));
  // AspectStatement gives "" rather than null for a missing text, so an unset table entry drops
  // this sentence, the fixed conjunction wording included.
  if (*AspectStatement(kind)) {
    AppendPhrase(kind == AspConjunct ? std::string("They will affect each other prominently.")
                                     : FormatText("%s.", AspectStatement(kind)));
  }
  EndParagraph();
}

// An object outside 0 to LastTransitObject, or an aspect without texts, ends the call before
// anything is written.
void InterpretTransit(int moving, int aspect, int natal) {
  if (moving < 0 || natal < 0 || moving > LastTransitObject || natal > LastTransitObject) return;
  if (!IsInterpretedAspect(aspect)) return;
  const char* person = PersonName(mainChart.name, "the person");
  SetTextColor(AspectColor(aspect));
  AppendPhrase("Energy representing");
  AppendPhrase(MeaningOfObject(moving));
  AppendPhrase(AspectPhrase(aspect, NoAdverbBand));
  // A return does not name the natal object's meaning, which would repeat the one just appended
  // for moving.
  if (moving == natal) {
    AppendPhrase(FormatText("the same aspect inside %s's makeup.", person));
  } else {
    AppendPhrase(FormatText("%s's %s.", person, MeaningOfObject(natal)));
  }
  if (*AspectStatement(aspect)) {
    AppendPhrase(aspect == AspConjunct
                     ? std::string("This part of their psyche will be strongly influenced.")
                     : FormatText("%s.", AspectStatement(aspect)));
  }
  EndParagraph();
}
