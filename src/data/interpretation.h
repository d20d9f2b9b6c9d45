// The texts the interpretation paragraphs are built from. All but the orb
// adverbs can be replaced entry by entry by the -YI switches, so the arrays
// hold pointers that a switch may redirect.
#pragma once

#include "data/tables.h"

// Aspects 1 to 11 carry texts; the rest are never interpreted.
constexpr int InterpretedAspectCount = 11;
constexpr int OrbBandCount = 3;

extern const char* ObjectMeaningTable[ObjectTableSize];    // objects 0 to 42
extern const char* SignAdjectiveTable[13];                 // signs 1 to 12
extern const char* SignVerbTable[13];                      // signs 1 to 12
extern const char* HouseAreaTable[13];                     // houses 1 to 12
extern const char* AspectPhraseTable[InterpretedAspectCount + 1];     // one %s for the adverb
extern const char* AspectStatementTable[InterpretedAspectCount + 1];  // "" for none

// The adverb for orb band b and aspect a is at b * 11 + a - 1.
extern const char* const OrbAdverbTable[OrbBandCount * InterpretedAspectCount];
