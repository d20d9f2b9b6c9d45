// The interpretation paragraphs, on hand-made charts and grid cells; each
// paragraph is compared with its line breaks taken out.
#include "reports/interpretation.h"

#include <gtest/gtest.h>

#include <string>

#include "data/interpretation.h"
#include "reports/event_text.h"
#include "reports/info_screens.h"
#include "report_fixture.h"

namespace {

// Checks the wording of the interpretation paragraphs against full expected sentences. The
// paragraph tests put their input in shared globals, as positions through Place() or grid cells
// through SetCell(), with names in the chart records, then call an Interpret function and read the
// result through Joined(). Output() hands over what was printed since it was last read, so a test
// can run several paragraphs in a row and compare each alone. In Joined() a bar stands for a real
// line end; a bar in front of an expected text means that an empty line comes before the
// paragraph.
class InterpretationTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // Lines of up to 199 characters: no word of these texts is long enough to be broken at the
    // limit, which Joined() would turn into a stray blank.
    settings.textColumns = 200;
    // SetCell() writes through aspectGrid, so the grid must exist first. A fatal failure here
    // makes GoogleTest skip the test body, which keeps it from using a missing grid.
    ASSERT_TRUE(EnsureAspectGrid());
  }

  // The output with every line break and continuation indent taken out.
  std::string Joined() {
    std::string text = Output();
    std::string joined;
    for (size_t i = 0; i < text.size(); i++) {
      if (text[i] == '\n') {
        // For a newline at the very end, i + 1 equals the size; compare() accepts that position
        // and compares an empty piece, so the last newline takes the other branch and becomes a
        // bar.
        if (text.compare(i + 1, 2, "  ") == 0) {
          joined += ' ';
          // Steps over the two blanks of the indent; the loop's own i++ steps over the newline.
          i += 2;
        } else {
          joined += '|';
        }
      } else {
        joined += text[i];
      }
    }
    return joined;
  }

  // The meaning of a cell depends on the order of the indices. With the lower object first, kind
  // is an aspect and value its orb; with the higher one first, the midpoint tests store a sign and
  // the place within it, and the comparison tests use that half too. Both values are in seconds of
  // arc, 3600 to a degree.
  static void SetCell(int first, int second, int kind, int value) {
    aspectGrid->kind[first][second] = static_cast<uint8_t>(kind);
    aspectGrid->value[first][second] = value;
  }
};

// These two are written out here rather than read from ObjectMeaningTable, so a changed table
// entry makes the comparisons fail.
constexpr char SunMeaning[] = "spirit, ego, image of self, and sense of aliveness";
constexpr char MoonMeaning[] = "emotional nature, moods, feelings, and caring tendencies";

// Longitude 65 is 5 degrees past the start of Gemini at 60. The word "very" belongs to that early
// place in the sign: the cases of these tests at 5 degrees have it, those at 10 degrees or more do
// not.
TEST_F(InterpretationTest, MercuryInGeminiReadsAsTheWorkedExample) {
  ShowOnly({ObjMercury});
  Place(ObjMercury, 65.0);  // 5 Gemini, third house
  InterpretPositions();
  EXPECT_EQ(Joined(),
            "|Mercury in Gemini and 3rd House: This person's thoughts, intellect, and "
            "communicative activity is very inquisitive, witty, perceptive, adaptable, and "
            "seeks out information. Most often this manifests in the area of life dealing with "
            "communicating to and receiving from the environment. This is a major aspect of "
            "their psyche!|");
}

// A negative speed asks for the "Retrograde" heading. The expected text leaves out the two bars,
// which the test adds around it.
struct PositionCase {
  const char* what;
  int object;
  double longitude;
  double speed;
  const char* name;
  const char* expected;
};

// The cases differ in the closing sentence, which follows the object's dignity in the sign:
// detriment, exaltation, fall, rulership, or none, where the paragraph simply ends after the
// house. Signs and houses run in step here, so longitude 315 is 15 Aquarius and also the 11th
// house. A backward object gets both the heading word and the "backward, introverted manner"
// phrase, except the North Node, which gets the heading word alone.
TEST_F(InterpretationTest, PositionParagraphs) {
  const PositionCase cases[] = {
      {"detriment, a name", ObjSun, 315.0, 1.0, "Ann",
       "Sun in Aquarius and 11th House: Ann's spirit, ego, image of self, and sense of "
       "aliveness is progressive, erratic, revolutionary, idealistic, humanitarian, inventive, "
       "and desires individuality. Most often this manifests in the area of life dealing with "
       "the future, life goals, and association with friends and groups. (This bit plays only "
       "a minor part in their psyche.)"},
      {"exaltation, retrograde and backward", ObjMoon, 45.0, -1.0, "",
       "Retrograde Moon in Taurus and 2nd House: This person's emotional nature, moods, "
       "feelings, and caring tendencies is practical, often skeptical and stubborn, and loves "
       "serenity and inner peace. Most often this manifests in an independent, backward, "
       "introverted manner, and in the area of life dealing with self image, self worth, and "
       "material security. It is easy for them to express this part of themselves."},
      {"fall", ObjMoon, 225.0, 1.0, "",
       "Moon in Scorpio and 8th House: This person's emotional nature, moods, feelings, and "
       "caring tendencies is penetrating, suspicious, introspective, and desires to transform "
       "and remove outer masks. Most often this manifests in the area of life dealing with "
       "sex, death, the occult, and other hard to grasp topics. It is difficult for them to "
       "express this part of themselves."},
      {"Pallas Athena, no dignity", ObjPallas, 70.0, 1.0, "",
       "Pallas Athena in Gemini and 3rd House: This person's tendency to direct energy away "
       "from emotional and into mental pursuits is inquisitive, witty, perceptive, adaptable, "
       "and seeks out information. Most often this manifests in the area of life dealing with "
       "communicating to and receiving from the environment."},
      {"the North Node is never backward", ObjNorthNode, 160.0, -1.0, "",
       "Retrograde North Node in Virgo and 6th House: This person's karmic goals, and best "
       "direction of evolutionary growth is analytical, critical, modest, helpful, and works "
       "toward perfection. Most often this manifests in the area of life dealing with work "
       "and feeling talented and useful."},
      {"Part of Fortune", ObjFortune, 345.0, 1.0, "",
       "Part of Fortune in Pisces and 12th House: This person's place where opportunity and "
       "success can be found is imaginative, other worldly, impressionable, and seeks "
       "transcendence of self. Most often this manifests in the area of life dealing with "
       "things that disrupt or cause disassociation with the personality. This is a major "
       "aspect of their psyche!"},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // One object at a time, so that the output holds a single paragraph between its two bars.
    ShowOnly({c.object});
    Place(c.object, c.longitude, c.speed);
    // Set again for each case, because mainChart outlives the turn and "Ann" of the first case
    // would otherwise show up in the later ones.
    mainChart.name = c.name;
    InterpretPositions();
    EXPECT_EQ(Joined(), std::string("|") + c.expected + "|");
  }
}

TEST_F(InterpretationTest, CuspsAndRestrictedObjectsHaveNoPositionParagraph) {
  ShowOnly({ObjAscendant, ObjVulcan});
  Place(ObjAscendant, 10.0);
  Place(ObjVulcan, 10.0);
  // Done after ShowOnly(), which has just named Vulcan as shown; the restriction has to be the
  // last word on it.
  RestrictTable[ObjVulcan] = 1;
  InterpretPositions();
  // The empty line is written before any object is looked at, so it remains even when no object
  // gets a paragraph.
  EXPECT_EQ(Output(), "\n");
}

// The object belongs to the second chart and the house to the first: the sentence opens with
// Person2's spirit and ends with the area of Person1's life it affects. The closing sentence
// differs too: rulership speaks of Person2's psyche, exaltation of the effect on the first person.
TEST_F(InterpretationTest, OverlayParagraphsNameBothPeople) {
  ShowOnly({ObjSun});
  Place(ObjSun, 135.0);  // 15 Leo, fifth house
  InterpretOverlayPositions();
  EXPECT_EQ(Joined(),
            "|Sun in Leo, in their 5th House: Person2's spirit, ego, image of self, and sense of "
            "aliveness is proud, gregarious, dramatic, dignified, and desires self expression. "
            "This affects Person1 in the area of life dealing with finding joy, pleasure, and "
            "creative expression. This is a major aspect of Person2's psyche!|");
  // mainChart supplies the name for Person1 and secondChart the one for Person2.
  mainChart.name = "Ann";
  secondChart.name = "Bob";
  Place(ObjSun, 5.0, -1.0);  // Aries, exalted, first house
  InterpretOverlayPositions();
  EXPECT_EQ(Joined(),
            "|Retrograde Sun in Aries, in their 1st House: Bob's spirit, ego, image of self, and "
            "sense of aliveness is very forceful, energetic, direct, courageous, and seeks "
            "adventure and challenge. This manifests in an independent, backward, introverted "
            "manner, and affects Ann in the area of life dealing with establishment of personal "
            "identity. Ann is affected harmoniously in this way.|");
}

// The orb is in seconds of arc and may be negative. The expected text is only the middle of the
// sentence, since the meanings on both sides are the same in the four cases.
struct AspectCase {
  const char* what;
  int first, second, aspect, orb;
  const char* expected;
};

// The band limits are 2.5 degrees, 2.5 * 3600 = 9000, and 5 degrees, 18000. A limit belongs to the
// wider band: 8999 still reads "always", 9000 has no adverb, 17999 has none either, and 18000
// reads "somewhat". The orb of -8999 shows that its size counts and not its sign.
TEST_F(InterpretationTest, AspectParagraphsTakeTheAdverbOfTheOrbBand) {
  const std::string sunMoon = std::string("Sun Conjunct Moon: This person's ") + SunMeaning;
  const std::string tail = std::string(" their ") + MoonMeaning +
                           ". Both parts are prominent in their psyche.|";
  const AspectCase cases[] = {
      {"under 2.5 degrees", ObjSun, ObjMoon, 1, -8999,
       "is always connected and fused together with"},
      {"2.5 degrees exactly: no adverb", ObjSun, ObjMoon, 1, 9000,
       "is connected and fused together with"},
      {"under 5 degrees", ObjSun, ObjMoon, 1, 17999, "is connected and fused together with"},
      {"5 degrees or more", ObjSun, ObjMoon, 1, 18000,
       "is somewhat connected and fused together with"},
  };
  for (const AspectCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetCell(c.first, c.second, c.aspect, c.orb);
    InterpretAspect(c.first, c.second);
    EXPECT_EQ(Joined(), sunMoon + " " + c.expected + tail);
  }
  // A trine has no statement of its own, so the paragraph ends right after Jupiter's meaning. The
  // orb of 0 falls in the closest band and gives "always".
  SetCell(ObjSun, ObjJupiter, AspTrine, 0);
  mainChart.name = "Ann";
  InterpretAspect(ObjSun, ObjJupiter);
  EXPECT_EQ(Joined(),
            std::string("Sun Trine Jupiter: Ann's ") + SunMeaning +
                " is always in harmony with their enthusiastic, faithful, wise, expansive, "
                "spontaneous nature.|");
}

// Four reasons for silence: an aspect without an interpretation, a house cusp, a star, and a cell
// of kind 0, which holds no aspect. Not even a line end may be written, hence the comparison with
// an entirely empty output.
TEST_F(InterpretationTest, NoParagraphForMinorAspectsCuspsOrStars) {
  SetCell(ObjSun, ObjMoon, AspSemiquintile, 0);
  SetCell(ObjSun, ObjMidheaven, AspConjunct, 0);
  SetCell(ObjSun, ObjFirstStar, AspConjunct, 0);
  SetCell(ObjSun, ObjVenus, 0, 0);
  InterpretAspect(ObjSun, ObjMoon);
  InterpretAspect(ObjSun, ObjMidheaven);
  InterpretAspect(ObjSun, ObjFirstStar);
  InterpretAspect(ObjSun, ObjVenus);
  EXPECT_EQ(Output(), "");
}

TEST_F(InterpretationTest, MidpointParagraph) {
  ShowOnly({ObjSun, ObjMoon});
  Place(ObjSun, 80.0, 1.0);
  Place(ObjMoon, 110.0, -13.0);
  // The cell agrees with the positions: (80 + 110) / 2 = 95, which is 5 Cancer. The higher object
  // comes first in the index, although the call below names the Sun first. The speeds add up to 1
  // - 13 = -12, and the text has the backward manner although the Sun itself moves forward.
  SetCell(ObjMoon, ObjSun, SignCancer, 5 * 3600);  // 5 Cancer, fourth house
  InterpretMidpoint(ObjSun, ObjMoon);
  EXPECT_EQ(Joined(),
            std::string("Sun midpoint Moon in Cancer: The merging of the person's ") +
                SunMeaning + " with their " + MoonMeaning +
                " is very introspective, emotional, protective, and wants inner and outer "
                "security. Most often this manifests in an independent, backward, introverted "
                "manner, and the area of life dealing with imagination, fantasies, inner "
                "feelings, and domestic life.|");
}

// The first argument is an object of the first chart and the second one of the second chart, while
// the cell is indexed the other way round, second chart's object first.
TEST_F(InterpretationTest, ComparisonParagraphsNameBothPeople) {
  SetCell(ObjMoon, ObjSun, AspConjunct, 60);
  InterpretComparisonAspect(ObjSun, ObjMoon);
  EXPECT_EQ(Joined(), std::string("Sun Conjunct Moon: Person1's ") + SunMeaning +
                          " is always connected and fused together with Person2's " +
                          MoonMeaning + ". These parts affect each other prominently.|");

  mainChart.name = "Ann";
  secondChart.name = "Bob";
  // Overwrites the same cell, which now holds a sign and 12 degrees within it in place of an
  // aspect and its orb.
  SetCell(ObjMoon, ObjSun, SignAries, 12 * 3600);
  // The two speeds come from different charts here. Their sum is 0.01 - 0.2 = -0.19, below zero,
  // so the backward manner is expected again. No house is named in this paragraph.
  chartPositions1.speed[ObjSun] = 0.01;
  chartPositions2.speed[ObjMoon] = -0.2;
  InterpretComparisonMidpoint(ObjSun, ObjMoon);
  EXPECT_EQ(Joined(), std::string("Sun midpoint Moon in Aries: The merging of Ann's ") +
                          SunMeaning + " with Bob's " + MoonMeaning +
                          " is forceful, energetic, direct, courageous, and seeks adventure and "
                          "challenge. Most often this manifests in an independent, backward, "
                          "introverted manner.|");
}

// What other holds depends on kind: for a station 1 is retrograde and 0 direct, for a sign change
// it is the sign entered, and for an aspect it is the second object.
struct EventCase {
  const char* what;
  int object, kind, other;
  const char* expected;
};

// An event comes without an orb, so its aspect phrases have no adverb, and no empty line goes
// before the paragraph.
TEST_F(InterpretationTest, SearchEventParagraphs) {
  const EventCase cases[] = {
      {"turning retrograde", ObjMars, EventStation, 1,
       "Energy representing will, energy, activity, and aggressive, assertive tendencies will "
       "tend to manifest in an independent, backward, introverted manner."},
      {"turning direct", ObjMars, EventStation, 0,
       "Energy representing will, energy, activity, and aggressive, assertive tendencies will "
       "tend to manifest in the standard, direct, open manner."},
      {"entering a sign", ObjVenus, EventSignChange, SignLeo,
       "Energy representing creativity, tendencies for affection and calmness, and "
       "relationship needs will be proud, gregarious, dramatic, dignified, and it desires self "
       "expression."},
      {"a conjunction", ObjSun, AspConjunct, ObjMoon,
       "Energy representing spirit, ego, image of self, and sense of aliveness is connected and "
       "fused together with energies of emotional nature, moods, feelings, and caring "
       "tendencies. They will affect each other prominently."},
      {"a square with its statement", ObjSun, AspSquare, ObjSaturn,
       "Energy representing spirit, ego, image of self, and sense of aliveness is in conflict "
       "with energies of part of mind that is disciplined, respectful, and solitary. "
       "Adaptation is required by both sides."},
      {"a trine without a statement", ObjSun, AspTrine, ObjJupiter,
       "Energy representing spirit, ego, image of self, and sense of aliveness is in harmony "
       "with energies of enthusiastic, faithful, wise, expansive, spontaneous nature."},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    InterpretSearchEvent(c.object, c.kind, c.other);
    EXPECT_EQ(Joined(), std::string(c.expected) + "|");
  }
  // A star on either side, or an aspect without an interpretation, leaves the output untouched.
  InterpretSearchEvent(ObjFirstStar, EventStation, 1);
  InterpretSearchEvent(ObjSun, AspConjunct, ObjFirstStar);
  InterpretSearchEvent(ObjSun, AspSemiquintile, ObjMoon);
  EXPECT_EQ(Output(), "");
}

// The first argument is the transiting object, the last the one in the person's own chart; only
// the latter is given an owner in the text.
TEST_F(InterpretationTest, TransitParagraphs) {
  InterpretTransit(ObjSaturn, AspSquare, ObjSun);
  EXPECT_EQ(Joined(),
            "Energy representing part of mind that is disciplined, respectful, and solitary is "
            "in conflict with the person's spirit, ego, image of self, and sense of aliveness. "
            "Adaptation is required by both sides.|");
  mainChart.name = "Ann";
  // An object meeting its own place gets a wording of its own: "the same aspect" replaces the
  // repeated meaning, and the usual conjunction statement gives way to one about this part of the
  // psyche.
  InterpretTransit(ObjJupiter, AspConjunct, ObjJupiter);
  EXPECT_EQ(Joined(),
            "Energy representing enthusiastic, faithful, wise, expansive, spontaneous nature is "
            "connected and fused together with the same aspect inside Ann's makeup. This part of "
            "their psyche will be strongly influenced.|");
  // A cusp is left out on either side of the transit, as is an aspect without an interpretation.
  InterpretTransit(ObjAscendant, AspConjunct, ObjSun);
  InterpretTransit(ObjSun, AspConjunct, ObjAscendant);
  InterpretTransit(ObjSun, AspSemiquintile, ObjMoon);
  EXPECT_EQ(Output(), "");
}

// Replaced texts may hold any percent sign. Only the %s of an aspect phrase is a place to fill,
// here with "always " for an orb of 0; "100% light" and "50% " must come out as written, which
// they would not if the text were used as a printf format. The new trine statement also gets its
// full stop from the code.
TEST_F(InterpretationTest, ReplacedTextsShowAndPercentSignsStand) {
  ObjectMeaningTable[ObjSun] = "inner 100% light";
  AspectPhraseTable[AspTrine] = "is 50% %sin tune with";
  AspectStatementTable[AspTrine] = "Ease follows";
  SetCell(ObjSun, ObjMoon, AspTrine, 0);
  InterpretAspect(ObjSun, ObjMoon);
  EXPECT_EQ(Joined(), std::string("Sun Trine Moon: This person's inner 100% light is 50% always "
                                  "in tune with their ") +
                          MoonMeaning + ". Ease follows.|");
}

TEST_F(InterpretationTest, InfoScreensEndThePassOnlyWithoutAChart) {
  EXPECT_FALSE(PrintInfoScreens());
  EXPECT_EQ(Output(), "");

  settings.pass.showMeanings = 1;
  runState.chartGiven = 0;
  EXPECT_TRUE(PrintInfoScreens());
  // With a start position of 0, rfind() can match only at the very beginning, so a result of 0
  // means that the output starts with this text.
  EXPECT_EQ(Output().rfind("Signs of the zodiac represent psychological characteristics.\n\n", 0),
            0u);

  // Something printed already: the screen is set apart; with a chart the pass goes on.
  runState.chartGiven = 1;
  EXPECT_FALSE(PrintInfoScreens());
  EXPECT_EQ(Output().rfind("\n\nSigns of the zodiac", 0), 0u);
}

}  // namespace
