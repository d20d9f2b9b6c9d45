// The tables of signs and houses, objects, aspects and rays.
#include "reports/info_tables.h"

#include "compute/chart.h"
#include "compute/stars.h"
#include "data/names.h"
#include "data/stars.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

// The first object from..to (to not above 42) for which the test holds, or -1.
template <typename Test>
int FindObject(int from, int to, Test test) {
  // The lowest matching number wins, and an empty range (from above to) gives -1.
  for (int object = from; object <= to; object++)
    if (test(object)) return object;
  return -1;
}

// " Name" cut to four letters, or five blanks for no object.
void WriteShortObjectName(int object) {
  if (object < 0)
    WriteRepeatedChar(' ', 5);
  else
    WriteFormatted(" %-4.4s", ObjectName(object));
}

// The first three letters of a sign, or three blanks for no sign (0).
void WriteSignColumn(int sign) {
  if (IsSignOrHouseNumber(sign))
    WriteFormatted("%.3s", SignName(sign));
  else
    WriteRepeatedChar(' ', 3);
}

// The opposite of a sign, 0 for no sign.
int OppositeSign(int sign) { return IsSignOrHouseNumber(sign) ? WrapSignNumber(sign + 6) : 0; }

// The exoteric rulers, esoteric and hierarchical rulers, exaltation,
// detriments and fall of one sign.
void WriteSignDignities(int sign) {
  // An object matches through either table, so the two columns hold the first two matching objects
  // and not a ruler and a co-ruler.
  auto rules = [sign](int o) { return RuledSignTable[o] == sign || CoRuledSignTable[o] == sign; };
  // Rulers and detriments are searched from object 1, while the other columns start at object 0.
  const int ruler = FindObject(1, ObjLastUranian, rules);
  WriteShortObjectName(ruler);
  // The second search goes on after the first match and ends earlier, at ObjLastPlanet. Without a
  // first match it is skipped, since -1 + 1 would start it at object 0.
  WriteShortObjectName(ruler < 0 ? -1 : FindObject(ruler + 1, ObjLastPlanet, rules));

  WriteChar(' ');
  // Here ruler and co-ruler come from separate tables with a column each, so the second can be
  // filled while the first is blank.
  WriteShortObjectName(FindObject(0, ObjLastUranian, [sign](int o) { return EsotericRuledSignTable[o] == sign; }));
  WriteShortObjectName(FindObject(0, ObjLastUranian, [sign](int o) { return EsotericCoRuledSignTable[o] == sign; }));
  WriteChar(' ');
  WriteShortObjectName(FindObject(0, ObjLastUranian, [sign](int o) { return HierarchicalRuledSignTable[o] == sign; }));
  WriteShortObjectName(FindObject(0, ObjLastUranian, [sign](int o) { return HierarchicalCoRuledSignTable[o] == sign; }));

  WriteRepeatedChar(' ', 3);
  WriteShortObjectName(FindObject(0, ObjLastUranian, [sign](int o) { return ExaltationTable[o] == sign; }));

  // Detriments: the objects that rule the opposite sign; an entry of 0 is no sign.
  auto opposes = [sign](int o) {
    // An object that rules sign 1 is in detriment in sign 7, and one that rules sign 9 in sign 3
    // (9 + 6 = 15, wrapped). Since sign is 1 or more, the 0 that stands for no sign never matches.
    return OppositeSign(RuledSignTable[o]) == sign || OppositeSign(CoRuledSignTable[o]) == sign;
  };
  WriteChar(' ');
  const int detriment = FindObject(1, ObjLastUranian, opposes);
  WriteShortObjectName(detriment);
  WriteShortObjectName(detriment < 0 ? -1 : FindObject(detriment + 1, ObjLastPlanet, opposes));

  WriteChar(' ');
  // Fall has no table of its own: an object exalted in sign 10 falls in sign 4.
  const int fall = FindObject(0, ObjLastUranian, [sign](int o) { return OppositeSign(ExaltationTable[o]) == sign; });
  // Nothing follows this column, so a missing object needs no blanks.
  if (fall >= 0) WriteShortObjectName(fall);
}

// The fixed stars of -U in their display order, with the places of the
// current chart cast for them.
void WriteStarRows() {
  // The chart input is put back after the cast, but currentPositions keeps the new result, which
  // the rows below read.
  const ChartInput saved = currentChart;
  ComputeChart(1);
  currentChart = saved;
  for (int place = ObjFirstStar; place <= ObjLastStar; place++) {
    // place counts rows and number names the star: if starOrder[1] is 5, the first row shows
    // object ObjLastUranian + 5. The printed numbers follow the place, while restriction, name,
    // position and magnitude follow the star.
    const int number = starOrder[place - ObjLastUranian];
    const int star = ObjLastUranian + number;
    if (RestrictTable[star]) continue;
    SetTextColor(ObjectColor(star));
    WriteFormatted("%2d %-12s", place, ObjectName(star));
    WriteFormatted("Star #%2d  ", place - ObjLastUranian);
    WriteZodiacPosition(currentPositions.longitude[star]);
    WriteText("   ");
    WriteText(FormatSignedDegrees(currentPositions.latitude[star]));
    // Set again so that the magnitude has the star's colour whatever the position writers left
    // behind.
    SetTextColor(ObjectColor(star));
    WriteFormatted(" %5.2f\n", StarMagnitudeTable[number]);
  }
}

}  // namespace

void PrintSignHouseTable() {
  WriteFormatted("%s signs and houses:\n", programName);
  WriteText("Sign        English name     House  Traditional name");
  WriteRepeatedChar(' ', 19);
  WriteText("Ruler\n\n");
  for (int sign = 1; sign <= SignCount; sign++) {
    SetTextColor(SignColor(sign));
    // One number serves as sign and as house, so row 4 pairs the fourth sign with the fourth
    // house.
    WriteFormatted("%-12sthe %-14s%2d%s  House of %-24s  %s\n", SignName(sign),
                   SignMeaningTable[sign], sign, OrdinalSuffixTable[sign], HouseMeaningTable[sign],
                   ObjectName(SignRulerTable[sign]));
  }
  SetTextColor(-1);
  WriteText("\nNo. Sign        Rays  Exoteric   Esoteric   Hierarchical ");
  WriteText("Exalt Detriment  Fall\n\n");
  for (int sign = 1; sign <= SignCount; sign++) {
    SetTextColor(SignColor(sign));
    WriteFormatted("%2d  %-11s%5d ", sign, SignName(sign), SignRayTable[sign]);
    WriteSignDignities(sign);
    WriteChar('\n');
  }
  SetTextColor(-1);
}

// Shows by object the dignities that PrintSignHouseTable finds by sign. Detriments and fall are
// worked out as the signs opposite the ruled and exalted ones, so a change to those tables moves
// both columns.
void PrintObjectTable() {
  WriteFormatted("%s planets and objects:\n", programName);
  WriteText("No. Name       Rulers   Detriments Exalt Fall ");
  WriteText("Esoteric Hierarchical Ray\n\n");
  for (int object = 0; object <= ObjLastUranian; object++) {
    if (RestrictTable[object]) continue;
    SetTextColor(ObjectColor(object));
    WriteFormatted("%2d %-12s", object, ObjectName(object));
    WriteSignColumn(RuledSignTable[object]);
    WriteChar(' ');
    WriteSignColumn(CoRuledSignTable[object]);
    WriteRepeatedChar(' ', 2);
    WriteSignColumn(OppositeSign(RuledSignTable[object]));
    WriteChar(' ');
    WriteSignColumn(OppositeSign(CoRuledSignTable[object]));
    WriteRepeatedChar(' ', 4);
    WriteSignColumn(ExaltationTable[object]);
    WriteRepeatedChar(' ', 3);
    WriteSignColumn(OppositeSign(ExaltationTable[object]));
    WriteRepeatedChar(' ', 2);
    WriteSignColumn(EsotericRuledSignTable[object]);
    WriteChar(' ');
    WriteSignColumn(EsotericCoRuledSignTable[object]);
    WriteRepeatedChar(' ', 2);
    WriteSignColumn(HierarchicalRuledSignTable[object]);
    WriteChar(' ');
    WriteSignColumn(HierarchicalCoRuledSignTable[object]);
    // A ray of 0 means none; as the last column it can be left empty.
    if (ObjectRayTable[object] != 0) WriteFormatted("      %d", ObjectRayTable[object]);
    WriteChar('\n');
  }
  // The stars have no dignity columns and need positions, so they get rows of their own, and a
  // chart is cast for them when they are wanted.
  if (settings.fixedStars) WriteStarRows();
  SetTextColor(-1);
}

void PrintAspectTable() {
  WriteFormatted("%s aspects:\nNo. Name         Abbrev. ", programName);
  WriteText("Angle    Orb          Description of glyph\n\n");
  for (int aspect = 1; aspect <= AspectCount; aspect++) {
    SetTextColor(AspectColor(aspect));
    // Orbs are shown in whole degrees: 2.7 appears as 3.
    WriteFormatted("%2d %-15s(%s) %6.2f +/- %1.0f degrees - %s\n", aspect, AspectNameTable[aspect],
                   GetAspectAbbreviation(aspect), AspectAngleTable[aspect], AspectOrbTable[aspect],
                   AspectGlyphTextTable[aspect]);
  }
  SetTextColor(-1);
}

void PrintRayTable() {
  // Must come first: the rows below read the SignRayShareTable it works out.
  ComputeSignRayShares();
  WriteFormatted("%s Rays:\nRay  Name", programName);
  WriteRepeatedChar(' ', 24);
  WriteText("Will to    Signs       Slice  Planets\n\n");
  for (int ray = 1; ray <= 7; ray++) {
    SetTextColor(RayColorTable[ray]);
    WriteFormatted("%d  %-28s  %-9s ", ray, RayNameTable[ray], RayVerbTable[ray]);
    int shares = 0;
    for (int sign = 1; sign <= SignCount; sign++) {
      if (SignRayShareTable[sign][ray] == 0) continue;
      WriteFormatted(" %3.3s", SignName(sign));
      shares += SignRayShareTable[sign][ray];
    }
    // Shares are summed as whole numbers and divided once at the end: a sum of 630 prints as 1.50.
    WriteFormatted("%6.2f ", shares / 420.0);
    // Restricted objects are named here too, unlike in the object table.
    for (int object = 0; object <= ObjLastUranian; object++)
      if (ObjectRayTable[object] == ray) WriteShortObjectName(object);
    WriteChar('\n');
  }
  SetTextColor(-1);
}
