/*
 * Shows the requested help and table screens in a fixed order, as the flags in settings.pass ask.
 * PrintScreen skips those not selected, and runState.separatorPending tells the next screen that
 * blank lines are due.
 */
#include "reports/info_screens.h"

#include "reports/help_screens.h"
#include "reports/info_tables.h"
#include "reports/interpretation.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// Every screen but the credits, the first of the order, is set apart from
// what came before.
template <typename Screen>
void PrintScreen(int selected, Screen screen) {
  if (!selected) return;
  if (runState.separatorPending) WriteText("\n\n");
  screen();
  runState.separatorPending = 1;
}

}  // namespace

bool PrintInfoScreens() {
  const PassSettings& pass = settings.pass;
  if (pass.showCredits) {
    PrintCreditsScreen();
    runState.separatorPending = 1;
  }
  PrintScreen(pass.showSwitchHelp, PrintSwitchHelp);
  PrintScreen(pass.showRareSwitchHelp, PrintObscureSwitchHelp);
  PrintScreen(pass.showGraphicsKeyHelp, PrintGraphicsKeyHelp);
  PrintScreen(pass.showSignHouseTable, PrintSignHouseTable);
  PrintScreen(pass.showObjectTable, PrintObjectTable);
  PrintScreen(pass.showAspectTable, PrintAspectTable);
  PrintScreen(pass.showConstellationTable, PrintConstellationTable);
  PrintScreen(pass.showSolarSystemTable, PrintSolarSystemTable);
  PrintScreen(pass.showRayTable, PrintRayTable);
  // Two parts in one call count as a single screen, so no separator comes between them.
  PrintScreen(pass.showMeanings, [] {
    PrintSignHousePlanetMeanings();
    PrintAspectMeanings();
  });
  // The flag outlives this call: it also counts if it was already set on entry.
  return runState.separatorPending && !runState.chartGiven;
}
