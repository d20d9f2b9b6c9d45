#include "reports/text_charts.h"

#include "reports/chart_listing.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// Charts of one pass are set apart by a blank line; the first has none.
void BeginChart() {
  if (runState.separatorPending) WriteText("\n\n");
}

void EndChart() { runState.separatorPending = 1; }

}  // namespace

// The charts print in one fixed order: listing, wheel, aspect grid, aspect
// list, midpoints, horizon, space, sectors, influence, esoteric rays, angle
// lines, calendar, day search, day influences, ephemeris, transits, transit
// influences, Arabic parts.
void PrintTextCharts(int progressed) {
  if (settings.pass.chartListing) {
    BeginChart();
    // Under -rd and -rb the time span or the biorhythm will take its place.
    PrintPositionList();
    EndChart();
  }

  // Nothing selected: the position listing is the chart of the pass.
  if (!runState.separatorPending) {
    settings.pass.chartListing = 1;
    PrintTextCharts(progressed);
    runState.separatorPending = 1;
  }
}
