// Default interpretation texts.
#include "data/interpretation.h"

// The part of a person each object stands for; the cusps other than the
// Ascendant and the Midheaven have none.
const char* ObjectMeaningTable[ObjectTableSize] = {
    "arena of practical life experience",
    "spirit, ego, image of self, and sense of aliveness",
    "emotional nature, moods, feelings, and caring tendencies",
    "thoughts, intellect, and communicative activity",
    "creativity, tendencies for affection and calmness, and relationship needs",
    "will, energy, activity, and aggressive, assertive tendencies",
    "enthusiastic, faithful, wise, expansive, spontaneous nature",
    "part of mind that is disciplined, respectful, and solitary",
    "individuality, desires for change, and tendency to go against social norms",
    "intuitive, spiritual, compassionate, psychic nature",
    "destiny, and capacity to transform the self and the outer world",
    "ability to help, heal, and teach others, and where one has much experience",
    "tendency to direct energy to instinctive, creative, reproductive goals",
    "tendency to direct energy away from emotional and into mental pursuits",
    "tendency to give away individual power for the benefit of a relationship",
    "capacity to direct creative energy into personal or devotional goals",
    "karmic goals, and best direction of evolutionary growth",
    "karmic past, and area of experience but little growth",
    "capacity to let go and accept their natural darker side",
    "place where opportunity and success can be found",
    "karmic fate and method of reception of energies",
    "generalized projected personality and outward appearance",
    "personality and outward appearance, as projected to the world",  // 22 Ascendant
    "", "", "", "", "", "", "", "",                                     // 23 to 30
    "view as seen in the eyes of others, reputation, and social standing",  // 31 Midheaven
    "", "",                                                             // 32, 33
    "will to purify and forge both physically and spiritually",
    "group associations and matters relating to art",
    "dark, secretive, past, shameful side",
    "fiery, creative, leadership tendencies",
    "lofty, extraordinary parts",
    "progressive, abundant energies",
    "intense, focused nature",
    "greatly forceful energies",
    "idealistic, honorable side",
    ""};  // 43, the stars, is never read

// Indexed by sign number, so sign 6, Virgo, gives "analytical, critical, modest, helpful". The
// entries are lowercase lists without a final full stop, to be set inside a sentence, and a
// replacement text should keep that form. Only the pointers may change: the default texts are
// string literals and must not be written to or freed.
const char* SignAdjectiveTable[13] = {
    "",
    "forceful, energetic, direct, courageous",
    "practical, often skeptical and stubborn",
    "inquisitive, witty, perceptive, adaptable",
    "introspective, emotional, protective",
    "proud, gregarious, dramatic, dignified",
    "analytical, critical, modest, helpful",
    "affectionate, tolerant, often indecisive, appreciates beauty",
    "penetrating, suspicious, introspective",
    "jovial, open minded, loves freedom",
    "industrious, practical, disciplined",
    "progressive, erratic, revolutionary, idealistic, humanitarian, inventive",
    "imaginative, other worldly, impressionable"};

// Each phrase opens with a verb in the third person singular, so it needs a singular subject
// before it; sign 1 gives "seeks adventure and challenge". A text put in by a switch has to fit
// the same grammar. Since the table stores just the pointer, the new string must stay alive for as
// long as the entry is read.
const char* SignVerbTable[13] = {
    "",
    "seeks adventure and challenge",
    "loves serenity and inner peace",
    "seeks out information",
    "wants inner and outer security",
    "desires self expression",
    "works toward perfection",
    "seeks balance, relationship, and calmness",
    "desires to transform and remove outer masks",
    "seeks meaning and new experience",
    "works for solitude and personal integrity",
    "desires individuality",
    "seeks transcendence of self"};

// Noun phrases for the field of life of each house, so house 10 gives "career, social stature, and
// destiny". They contain commas and "and" themselves, which matters when a sentence joins one to
// further text. Entry 0 only keeps the house number equal to the index.
const char* HouseAreaTable[13] = {
    "",
    "establishment of personal identity",
    "self image, self worth, and material security",
    "communicating to and receiving from the environment",
    "imagination, fantasies, inner feelings, and domestic life",
    "finding joy, pleasure, and creative expression",
    "work and feeling talented and useful",
    "personal relationships and intimacy",
    "sex, death, the occult, and other hard to grasp topics",
    "changes, exploration, and the breaking of routine",
    "career, social stature, and destiny",
    "the future, life goals, and association with friends and groups",
    "things that disrupt or cause disassociation with the personality"};

// Each phrase is a format whose %s takes an entry of OrbAdverbTable. The adverb brings its own
// trailing blank, so no blank follows the %s, and the empty adverb of band 1 leaves no double
// blank. Aspect 5 in band 0 reads index 0 * 11 + 5 - 1 = 4, "much ", and gives "has much
// opportunity for growth"; in band 2 it reads index 26, "some ". A replacement must keep exactly
// one %s, and a literal percent sign in it must be doubled.
const char* AspectPhraseTable[InterpretedAspectCount + 1] = {
    "",
    "is %sconnected and fused together with",
    "%sopposes and creates tension with",
    "is %sin conflict with",
    "is %sin harmony with",
    "has %sopportunity for growth, exchange, and harmony in relation with",
    "is %sdifferent from",
    "%sgets new perspectives in relation with",
    "%screates internal friction with",
    "%screates internal agitation with",
    "%screatively relates externally with",
    "%screatively relates internally with"};

// An optional extra sentence for an aspect; only aspects 1, 2, 3 and 6 have one. The sentences
// start with a capital but have no final full stop, so the punctuation has to come from the code
// that prints them. The empty strings at the end must stay: entries left out of the list would
// become null pointers instead of "", and a test for an empty text would then read through null.
const char* AspectStatementTable[InterpretedAspectCount + 1] = {
    "",
    "Both parts are prominent in their psyche",
    "Balance is needed",
    "Adaptation is required by both sides",
    "",
    "",
    "They can often relate in a discordant way",
    "", "", "", "", ""};

// Band 0: orbs under 2.5 degrees; band 1 (no adverb): 2.5 to 5; band 2: 5 or more.
const char* const OrbAdverbTable[OrbBandCount * InterpretedAspectCount] = {
    "always ", "always ", "irreconcilably ", "always ", "much ", "completely ",
    "often ", "often ", "often ", "often ", "often ",
    "", "", "", "", "", "", "", "", "", "", "",
    "somewhat ", "somewhat ", "somewhat ", "somewhat ", "some ", "somewhat ",
    "sometimes ", "sometimes ", "sometimes ", "sometimes ", "sometimes "};
