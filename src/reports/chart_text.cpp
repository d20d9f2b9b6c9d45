/*
 * Supplies the stateless lookups the text charts share, turning numbers from a chart into signs,
 * names, colours and line characters, with out-of-range objects and aspects mapped to a neutral
 * result instead of a table read.
 */
#include "reports/chart_text.h"

#include "data/names.h"
#include "data/tables.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"

bool HasChartText(const char* text) { return text != nullptr && text[0] != '\0'; }

char ZoneLetter(double daylightOffset) {
  if (daylightOffset == 0.0) return 'S';
  if (daylightOffset == 1.0) return 'D';
  return 'A';
}

// For 95.5 the whole degrees are 95, 95 / 30 is 3, and adding 1 gives sign 4. A longitude of 360
// gives 13, which the wrap brings back into range.
int SignOfLongitude(double longitude) { return WrapSignNumber(TruncateToInt(longitude) / 30 + 1); }

int DirectionOfSpeed(double speed) { return static_cast<int>(GetRealSign(speed)); }

bool IsCuspObject(int object) { return object >= ObjFirstCusp && object <= ObjLastCusp; }

int ObjectColor(int object) {
  return object >= 0 && object <= ObjLast ? ResolvedObjectColorTable[object] : -1;
}

int SignColor(int sign) { return ResolvedObjectColorTable[CuspObject(WrapSignNumber(sign))]; }

int AspectColor(int aspect) {
  return aspect >= 0 && aspect < AspectTableSize ? AspectColorTable[aspect] : -1;
}

const char* ObjectName(int object) {
  return object >= 0 && object <= ObjLast ? ObjectNameTable[object] : "";
}

const char* SignName(int sign) { return sign >= 1 && sign <= SignCount ? SignNameTable[sign] : ""; }

BoxCharacters CurrentBoxCharacters() {
  if (settings.specialCharacters) {
    // Codes above 127 do not fit a signed char, and braces refuse an implicit narrowing.
    auto c = [](int code) { return static_cast<char>(code); };
    return {c(196), c(179), c(197), c(218), c(191), c(192), c(217),
            c(193), c(194), c(180), c(195), c(248)};
  }
  return {'-', '|', '|', '+', '+', '+', '+', '-', '-', '|', '|', ' '};
}

char ListDegreeCharacter() { return settings.specialCharacters ? static_cast<char>(248) : ':'; }
