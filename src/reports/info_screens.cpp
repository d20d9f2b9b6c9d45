#include "reports/info_screens.h"

#include "reports/interpretation.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// Every screen but the first of the order is set apart from what came before.
template <typename Screen>
void PrintScreen(int selected, Screen screen) {
  if (!selected) return;
  if (runState.separatorPending) WriteText("\n\n");
  screen();
  runState.separatorPending = 1;
}

}  // namespace

bool PrintInfoScreens() {
  PrintScreen(settings.pass.showMeanings, [] {
    PrintSignHousePlanetMeanings();
    PrintAspectMeanings();
  });
  return runState.separatorPending && !runState.chartGiven;
}
