/*
 * Gives the global settings, charts and switch tables the values they hold until a command file or
 * a switch changes them.
 */
#include "shell/settings.h"

namespace {
// Noon on 1 January 2000 at the home place.
constexpr ChartInput BuiltInChart = {1, 1, 2000, 12.0, 0.0, HomeZone, HomeLongitude, HomeLatitude, "", ""};
constexpr ChartInput EmptyChart = {-1, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, "", ""};
}  // namespace

ChartInput currentChart = BuiltInChart;
ChartInput mainChart = EmptyChart;
ChartInput secondChart = BuiltInChart;
ChartInput thirdChart = EmptyChart;
ChartInput fourthChart = EmptyChart;
ChartInput transitChart = BuiltInChart;
ChartInput lastChart = BuiltInChart;

SwitchSettings settings;

// Entries not listed are 0, so those objects stay in until a switch or RunChartPass marks them.
unsigned char RestrictTable[RestrictTableSize] = {
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,  // Earth, South Node
};
unsigned char TransitRestrictTable[RestrictTableSize] = {
    1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,  // Earth, Moon, South Node
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,              // Fortune .. 12th Cusp
};
double ForcedPositionTable[ForcedPositionCount] = {};
// All entries start null, which means that no macro is defined.
const char* SwitchMacroTable[SwitchMacroCount] = {};
unsigned char SectorPlusZoneTable[40] = {
    0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1,
    1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
};
unsigned char HorizonRestrictTable[16] = {};
