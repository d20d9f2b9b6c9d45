// The information tables that need no chart: signs and houses (-HC),
// objects (-HO), aspects (-HA), constellations (-HF), the solar system (-HS)
// and the rays (-H7).
#pragma once

#include <string>

void PrintSignHouseTable();
void PrintObjectTable();
void PrintAspectTable();
void PrintConstellationTable();
void PrintSolarSystemTable();
void PrintRayTable();

// The Latin genitive of constellation 1..88 ("Canis Major": "Canis Majoris").
std::string BuildConstellationGenitive(int constellation);
// Declines one word with the front of a genitive rule and returns the rest
// of the rule, for the next word.
const char* ApplyGenitiveRule(std::string& word, const char* rule);
