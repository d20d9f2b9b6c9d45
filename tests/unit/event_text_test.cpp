// The one-line text of a pair or an event, for each mode letter.
#include "reports/event_text.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace {

using EventTextTest = ReportTest;

// A direction of 1 puts the sign in round brackets, -1 in square ones and 0 in angle brackets.
struct EventTextCase {
  const char* what;
  // For an event, object2 is no object: after EventStation it is 1 for retrograde and 0 for
  // direct, and after EventSignChange it is the number of the new sign.
  int object1, sign1, direction1, aspect, object2, sign2, direction2;
  char mode;
  const char* expected;
};

TEST_F(EventTextTest, EveryModeLetter) {
  // First names are set right in seven columns and cut there, so East Point becomes "East Po";
  // second names are cut or, in some modes, filled to ten. For events the filling is worked out
  // from the object with the number in object2: Virgo is sign 6, object 6 has a name of seven
  // letters, and so three spaces follow. The letter's case matters: 'd' leaves the text unpadded
  // where 'D' fills it.
  const EventTextCase cases[] = {
      {"aspect list: brackets by direction, second name padded to ten", ObjSun, 3, 1,
       AspConjunct, ObjMercury, 3, -1, 'a', "    Sun (Gem) Con [Gem] Mercury   "},
      {"midpoint list: an ampersand; a name of ten is not padded", ObjMoon, 12, 1, 0,
       ObjNorthNode, 1, 0, 'm', "   Moon (Pis) & <Ari> North Node"},
      {"comparison aspects: 'with' before the second object", ObjVenus, 7, 1, AspTrine,
       ObjJupiter, 11, 1, 'A', "  Venus (Lib) Tri with (Aqu) Jupiter   "},
      {"comparison midpoints: 'with' for the pair", ObjSun, 1, 1, 0, ObjMoon, 2, 1, 'M',
       "    Sun (Ari) with (Tau) Moon      "},
      {"transit search: natal, no padding", ObjJupiter, 9, 1, AspSquare, ObjSun, 6, 1, 't',
       "trans Jupiter (Sag) Squ natal (Vir) Sun"},
      {"progressed transit search", ObjMoon, 4, 1, AspOpposite, ObjSaturn, 10, -1, 'u',
       "progr    Moon (Can) Opp natal [Cap] Saturn"},
      {"transits by influence: natal and padding", ObjSaturn, 12, 1, AspConjunct, ObjSun, 12,
       1, 'T', "trans  Saturn (Pis) Con natal (Pis) Sun       "},
      {"progressed transits by influence", ObjSun, 5, 1, AspSextile, ObjMars, 3, 1, 'U',
       "progr     Sun (Leo) Sex natal (Gem) Mars      "},
      {"progressed day search: no natal, no padding", ObjVenus, 2, 1, AspTrine, ObjMars, 10, 1,
       'e', "progr   Venus (Tau) Tri (Cap) Mars"},
      {"day aspects by influence", ObjSun, 1, 1, AspSquare, ObjPluto, 10, -1, 'D',
       "    Sun (Ari) Squ [Cap] Pluto     "},
      {"a station turning retrograde ends after the letter", ObjMercury, 6, -1, EventStation,
       1, 0, 0, 'd', "Mercury [Vir] S/R"},
      {"a station turning direct", ObjMars, 10, 0, EventStation, 0, 0, 0, 'd',
       "   Mars <Cap> S/D"},
      {"a sign change names the new sign in full", ObjVenus, 5, 1, EventSignChange, 6, 0, 0,
       'd', "  Venus (Leo) --> Virgo"},
      {"padding counts the object numbered like the new sign", ObjVenus, 5, 1,
       EventSignChange, 6, 0, 0, 'D', "  Venus (Leo) --> Virgo   "},
      {"and like the station's flag", ObjMercury, 6, -1, EventStation, 1, 0, 0, 'D',
       "Mercury [Vir] S/R       "},
      {"long names are cut", ObjEastPoint, 8, 1, AspOpposite, ObjFirstStar + 2, 2, 1, 'a',
       "East Po (Sco) Opp (Tau) Zeta Retic"},
  };
  for (const EventTextCase& c : cases) {
    // Names the failing row, which the comparison of two similar strings would not show.
    SCOPED_TRACE(c.what);
    PrintAspectEventText(c.object1, c.sign1, c.direction1, c.aspect, c.object2, c.sign2,
                         c.direction2, c.mode);
    // Output must hand over just the text printed since the last call, or the second row would
    // already fail.
    EXPECT_EQ(Output(), c.expected);
  }
}

TEST_F(EventTextTest, ParallelAspectsUseTheirOwnAbbreviations) {
  // The switch gives the aspect numbers other abbreviations, so it must be set before printing.
  settings.pass.parallelAspects = 1;
  PrintAspectEventText(ObjSun, 1, 1, AspParallel, ObjMoon, 1, 1, 'a');
  PrintAspectEventText(ObjSun, 1, 1, AspContraparallel, ObjMoon, 1, 1, 'a');
  // No newline ends a text, so two calls run together: the six spaces that fill Moon to ten
  // columns are followed by the four that set Sun right in seven.
  EXPECT_EQ(Output(), "    Sun (Ari) Par (Ari) Moon          Sun (Ari) CPr (Ari) Moon      ");
}

}  // namespace
