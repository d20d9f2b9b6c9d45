// The pieces the interpretation sentences share: texts read safely from the
// tables (which the -YI switches may change), names, the aspect phrase with
// its adverb, and the tests that decide which sentences appear.
#pragma once

#include <string>

// A table text, "" when a switch left it unset.
const char* TableText(const char* text);

const char* MeaningOfObject(int object);
const char* SignAdjectives(int sign);
const char* SignDesire(int sign);
const char* HouseArea(int house);
const char* AspectStatement(int aspect);

// The object's name with the extras of the position paragraphs and the -HI
// screen: "Pallas Athena", "Part of Fortune".
std::string NameWithExtras(int object);
// The chart's name, or the given word when it has none.
const char* PersonName(const char* name, const char* missing);

// The aspect phrase with its one %s marker replaced by the adverb of the orb
// band; band 1 has no adverb. Any other character stands as it is.
std::string AspectPhrase(int aspect, int band);
// 0 under 2.5 degrees, 1 under 5 degrees, 2 from 5 degrees on.
int OrbBand(int orbSeconds);
constexpr int NoAdverbBand = 1;

// Aspects and midpoints are interpreted between objects 0 to 42, cusps left out.
bool IsInterpretedObject(int object);
bool IsInterpretedAspect(int aspect);
// The object stands in the first ten degrees of its sign.
bool IsVeryPlaced(double longitude);
// The first mark of the object's dignity code in a sign: 'R', 'd', 'X', 'f' or another.
char DignityMark(int object, int sign);

// Writes each phrase through the line builder; a null ends the paragraph.
void AppendPhrase(const std::string& phrase);
void EndParagraph();
