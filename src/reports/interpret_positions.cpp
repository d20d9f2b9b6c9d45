// The paragraphs of -v -I: each object in its sign and house.
#include "compute/positions.h"
#include "data/names.h"
#include "reports/chart_text.h"
#include "reports/interpretation.h"
#include "reports/interpretation_phrases.h"
#include "shell/output.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

bool IsRetrograde(int object) { return currentPositions.speed[object] < 0.0; }

// A north node with negative speed is still headed "Retrograde" by PlacementPhrase, but it gets no
// sentence about a backward manner.
bool IsDescribedBackward(int object) { return IsRetrograde(object) && object != ObjNorthNode; }

// "Retrograde Mercury in Gemini" and its closing punctuation.
std::string PlacementPhrase(int object, int sign, const char* after) {
  // The temporary name lives until the end of this full expression, so its c_str() stays valid
  // while FormatText reads it.
  return FormatText("%s%s in %s%s", IsRetrograde(object) ? "Retrograde " : "",
                    NameWithExtras(object).c_str(), SignName(sign), after);
}

// The object's meaning described by its sign.
void AppendSignDescription(int object, int sign) {
  // Continues a sentence: the caller must already have appended the owner, as in "Anna's", and may
  // add more sentences before it ends the paragraph.
  AppendPhrase(MeaningOfObject(object));
  AppendPhrase("is");
  if (IsVeryPlaced(currentPositions.longitude[object])) AppendPhrase("very");
  AppendPhrase(FormatText("%s, and", SignAdjectives(sign)));
  AppendPhrase(FormatText("%s.", SignDesire(sign)));
}

// Runs body for each unrestricted object that is not a cusp, with the colour already set. The body
// must end its own paragraph, or the next object's phrases would join the same pending line.
template <typename Body>
void ForEachInterpretedObject(Body body) {
  WriteChar('\n');
  for (int object = 0; object <= ObjLastUranian; object++) {
    if (RestrictTable[object] || IsCuspObject(object)) continue;
    SetTextColor(ObjectColor(object));
    // The sign is worked out from the longitude, while the house is taken as stored. This lets the
    // overlay report pass objects that were placed in another chart's houses.
    body(object, SignOfLongitude(currentPositions.longitude[object]),
         static_cast<int>(currentPositions.house[object]));
  }
}

// Keeps a house number outside 1 to 12 from indexing the suffix table; the number is then printed
// without a suffix.
const char* HouseSuffix(int house) { return house >= 1 && house <= 12 ? OrdinalSuffixTable[house] : ""; }

}  // namespace

void InterpretPositions() {
  ForEachInterpretedObject([](int object, int sign, int house) {
    AppendPhrase(PlacementPhrase(object, sign, ""));
    AppendPhrase(FormatText("and %d%s House:", house, HouseSuffix(house)));
    AppendPhrase(FormatText("%s's", PersonName(mainChart.name, "This person")));
    AppendSignDescription(object, sign);
    AppendPhrase("Most often this manifests");
    // The optional clause ends in "and", so the sentence reads on into the area of life with or
    // without it.
    if (IsDescribedBackward(object))
      AppendPhrase("in an independent, backward, introverted manner, and");
    AppendPhrase("in the area of life dealing with");
    AppendPhrase(FormatText("%s.", HouseArea(house)));
    // Only the first mark of the dignity code counts, so at most one closing sentence is added;
    // other marks add none.
    switch (DignityMark(object, sign)) {
      case 'R': AppendPhrase("This is a major aspect of their psyche!"); break;
      case 'd': AppendPhrase("(This bit plays only a minor part in their psyche.)"); break;
      case 'X': AppendPhrase("It is easy for them to express this part of themselves."); break;
      case 'f': AppendPhrase("It is difficult for them to express this part of themselves."); break;
      default: break;
    }
    EndParagraph();
  });
}

// The objects belong to person2 and the houses to person1. Ownership and the 'R' and 'd' sentences
// therefore name person2, while the area of life and the 'X' and 'f' sentences name person1, who
// is affected.
void InterpretOverlayPositions() {
  const char* person1 = PersonName(mainChart.name, "Person1");
  const char* person2 = PersonName(secondChart.name, "Person2");
  // Capturing by reference is sound because the body runs only during this call, while both name
  // pointers are still in scope.
  ForEachInterpretedObject([&](int object, int sign, int house) {
    AppendPhrase(PlacementPhrase(object, sign, ","));
    AppendPhrase(FormatText("in their %d%s House:", house, HouseSuffix(house)));
    AppendPhrase(FormatText("%s's", person2));
    AppendSignDescription(object, sign);
    AppendPhrase("This");
    if (IsDescribedBackward(object))
      AppendPhrase("manifests in an independent, backward, introverted manner, and");
    AppendPhrase(FormatText("affects %s in the area of life dealing with %s.", person1,
                            HouseArea(house)));
    switch (DignityMark(object, sign)) {
      case 'R': AppendPhrase(FormatText("This is a major aspect of %s's psyche!", person2)); break;
      case 'd':
        AppendPhrase(FormatText("(This bit plays only a minor part in %s's psyche.)", person2));
        break;
      case 'X': AppendPhrase(FormatText("%s is affected harmoniously in this way.", person1)); break;
      case 'f': AppendPhrase(FormatText("%s is affected discordantly in this way.", person1)); break;
      default: break;
    }
    EndParagraph();
  });
}
