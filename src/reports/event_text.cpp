/*
 * Writes one object pair or event as coloured text from left to right: the first object with its
 * sign, the mark of the aspect or event, then the second object or the new sign. The aspect number
 * decides what the second half holds, while the mode letter adds words such as "natal" and the
 * final padding. No line end is written, so the caller can add to the line and has to close it.
 */
#include "reports/event_text.h"

#include <cstring>

#include "data/tables.h"
#include "reports/chart_text.h"
#include "shell/helpers.h"
#include "shell/output.h"

namespace {

// Names of the second object are padded to this width in the list modes.
constexpr int SecondNameWidth = 10;

// strchr also finds the null that ends the list, so without the first test a null mode would match
// every list.
bool IsModeOneOf(char mode, const char* modes) {
  return mode != '\0' && std::strchr(modes, mode) != nullptr;
}

// "(Ari)" direct, "[Ari]" retrograde, "<Ari>" stationary.
void WriteBracketedSign(int sign, int direction, const char* after) {
  const char open = direction > 0 ? '(' : direction < 0 ? '[' : '<';
  const char close = direction > 0 ? ')' : direction < 0 ? ']' : '>';
  WriteFormatted("%c%.3s%c%s", open, SignName(sign), close, after);
}

}  // namespace

void PrintAspectEventText(int object1, int sign1, int direction1, int aspect, int object2,
                          int sign2, int direction2, char mode) {
  SetTextColor(ObjectColor(object1));
  if (IsModeOneOf(mode, "tT")) {
    WriteText("trans ");
  } else if (IsModeOneOf(mode, "euU")) {
    WriteText("progr ");
  }
  WriteFormatted("%7.7s", ObjectName(object1));

  SetTextColor(SignColor(sign1));
  WriteChar(' ');
  WriteBracketedSign(sign1, direction1, "");

  SetTextColor(aspect >= 1 ? AspectColor(aspect) : GeneralColorTable[1]);
  WriteChar(' ');
  if (aspect == EventSignChange) {
    WriteText("-->");
  } else if (aspect == EventStation) {
    // Here object2 is a flag and no object number: nonzero prints S/R, zero S/D.
    WriteFormatted("S/%c", object2 != 0 ? 'R' : 'D');
  } else if (aspect == 0) {
    WriteText(mode == 'm' ? "&" : "with");
  } else if (aspect >= 1 && aspect <= AspectCount) {
    WriteText(GetAspectAbbreviation(aspect));
  }
  if (aspect != EventStation) WriteChar(' ');
  if (mode == 'A') WriteText("with ");

  if (aspect == EventSignChange) {
    SetTextColor(SignColor(object2));
    // A station fails this test too and prints no second object.
    WriteText(SignName(object2));
  } else if (aspect >= 0) {
    SetTextColor(SignColor(sign2));
    if (IsModeOneOf(mode, "tuTU")) WriteText("natal ");
    WriteBracketedSign(sign2, direction2, " ");
    SetTextColor(ObjectColor(object2));
    WriteFormatted("%.10s", ObjectName(object2));
  }

  // The padding counts the name of the object numbered like the fifth
  // argument, whatever the event.
  if (IsModeOneOf(mode, "DTUaAmM")) {
    // A name of four columns gets six blanks; one of ten or more gets none.
    const int length = MeasureTextLength(ObjectName(object2));
    if (length < SecondNameWidth) WriteRepeatedChar(' ', SecondNameWidth - length);
  }
}
