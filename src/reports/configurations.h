// The aspect configurations that follow the -g grid: stelliums, grand trines,
// T-squares, yods, grand crosses and cradles found in the filled grid.
#pragma once

enum ConfigurationKind : int {
  ConfigStellium3 = 0,
  ConfigGrandTrine = 1,
  ConfigTSquare = 2,
  ConfigYod = 3,
  ConfigGrandCross = 4,
  ConfigCradle = 5,
  ConfigStellium4 = 6,
};
constexpr int ConfigurationKindCount = 7;

// The aspect whose colour colours each kind's name; Stellium-4 takes the
// Semisquare's.
inline constexpr int ConfigurationAspectTable[ConfigurationKindCount] = {1, 4, 2, 6, 3, 5, 8};

// Finds and prints every configuration, or "No major configurations in aspect grid.".
void PrintAspectConfigurations();
// One line; object4 is used only by the kinds of four objects.
void PrintConfigurationLine(int kind, int object1, int object2, int object3, int object4);
