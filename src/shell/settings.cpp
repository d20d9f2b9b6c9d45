#include "shell/settings.h"

// The built-in home place: Greenwich time, a place in London.
namespace {
constexpr double HomeZone = 0.0;
constexpr double HomeLongitude = 0.07;   // 0:07 W
constexpr double HomeLatitude = 51.30;   // 51:30 N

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

SwitchSettings settings = {
    .gridConfigurations = 1,
    .aspectSummary = 1,
    .midpointSummary = 1,
    .influenceSigns = 1,
    .angleLineCrossings = 1,
    .ephemerisFiles = 1,
    .aspectCount = 5,
    .harmonicFactor = 1.0,
    .searchDivisions = 48,
    .textColumns = 80,
    .defaultDaylight = 0.0,
    .defaultZone = HomeZone,
    .defaultLongitude = HomeLongitude,
    .defaultLatitude = HomeLatitude,
    .defaultElevation = 0.0,
    .defaultName = "",
    .defaultPlace = "",
    .wheelRows = 4,
    .angleLineStep = 5,
    .partCount = 177,
    .siderealAdjustment = 0.0,
    .progressionDays = 365.24219,
    .chartWeight1 = 1,
    .chartWeight2 = 1,
    .pageLines = 24,
    .clockOffsetMinutes = 0,
    .nightPartsRule = 0,
    .biorhythmDays = 14,
};

unsigned char RestrictTable[RestrictTableSize] = {
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,  // Earth, South Node
};
unsigned char TransitRestrictTable[RestrictTableSize] = {
    1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,  // Earth, Moon, South Node
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,              // Fortune .. 12th Cusp
};
double ForcedPositionTable[ForcedPositionCount] = {};
const char* SwitchMacroTable[SwitchMacroCount] = {};
unsigned char SectorPlusZoneTable[40] = {
    0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1,
    1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
};
unsigned char HorizonRestrictTable[16] = {};
