#include "reports/text_charts.h"

#include "compute/aspect_grid.h"
#include "reports/arabic_parts.h"
#include "reports/aspect_grid_chart.h"
#include "reports/aspect_lists.h"
#include "reports/calendars.h"
#include "reports/chart_listing.h"
#include "reports/comparison_charts.h"
#include "reports/angle_lines.h"
#include "reports/configurations.h"
#include "reports/horizon_charts.h"
#include "reports/influence.h"
#include "reports/influence_lists.h"
#include "reports/relationship_charts.h"
#include "reports/sector_listing.h"
#include "reports/time_searches.h"
#include "reports/text_wheel.h"
#include "reports/time_and_space.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// Charts of one pass are set apart by a blank line; the first has none.
void BeginChart() {
  if (runState.separatorPending) WriteText("\n\n");
}

void EndChart() { runState.separatorPending = 1; }

// The comparison modes keep the two charts apart and use the cross-chart printers.
bool IsComparisonMode() { return settings.relationMode < 0; }

// The grid of -g shows every aspect: -YC is off while it is filled.
bool FillUnfilteredGrid(bool comparison) {
  const int saved = settings.skipMinorCuspAspects;
  settings.skipMinorCuspAspects = 0;
  const bool filled = comparison ? FillComparisonGrid(settings.pass.gridConfigurations != 0)
                                 : FillAspectGrid(false);
  settings.skipMinorCuspAspects = saved;
  return filled;
}

// Steps 3 to 5: the grid with its configurations, the aspect list and the
// midpoint list. The configurations and the lists honour -YC; the lists share
// one fill, and reuse the grid's when -YC is off. False when the grid could
// not be had: nothing more is printed in the pass.
bool PrintGridCharts() {
  const bool comparison = IsComparisonMode();
  bool gridReady = false;
  if (settings.pass.chartGrid) {
    BeginChart();
    if (!FillUnfilteredGrid(comparison)) return false;
    if (comparison) {
      PrintComparisonGrid();
    } else {
      PrintAspectGrid();
      gridReady = !settings.skipMinorCuspAspects;
      if (settings.pass.gridConfigurations) {
        WriteChar('\n');
        if (settings.skipMinorCuspAspects && !FillAspectGrid(false)) return false;
        PrintAspectConfigurations();
      }
    }
    EndChart();
  }
  if (settings.pass.chartAspectList) {
    BeginChart();
    if (comparison) {
      if (!FillComparisonGrid(false)) return false;
      PrintComparisonAspectList();
    } else {
      if (!gridReady && !FillAspectGrid(false)) return false;
      gridReady = true;
      PrintAspectList();
    }
    EndChart();
  }
  if (settings.pass.chartMidpoints) {
    BeginChart();
    if (comparison) {
      if (!FillComparisonGrid(true)) return false;
      PrintComparisonMidpointList();
    } else {
      if (!gridReady && !FillAspectGrid(false)) return false;
      PrintMidpointList();
    }
    EndChart();
  }
  return true;
}

// A chart that needs a moment or a place, passed over for a chart given by
// positions alone, is still the pass's chart: no listing takes its place.
bool chartPassedOver = false;

// Whether the named chart can be printed; one that cannot has warned.
bool IsPrintable(const char* chart, bool bothCharts = false) {
  if (CheckTimeAndSpace(chart, bothCharts)) return true;
  chartPassedOver = true;
  return false;
}

// The charts print in one fixed order: listing, wheel, aspect grid, aspect
// list, midpoints, horizon, space, sectors, influence, esoteric rays, angle
// lines, calendar, day search, day influences, ephemeris, transits, transit
// influences, Arabic parts. False when the aspect grid could not be had:
// nothing more is printed.
bool PrintSelectedCharts(int progressed) {
  if (settings.pass.chartListing) {
    // Under -rd and -rb the time span or the biorhythm takes the listing's
    // place; each measures between the moments and places of both charts.
    if (settings.relationMode < RelationDateSpan) {
      BeginChart();
      PrintPositionList();
      EndChart();
    } else if (IsPrintable(settings.relationMode == RelationDateSpan ? "time span" : "biorhythm",
                           true)) {
      BeginChart();
      PrintTimeSpanOrBiorhythm();
      EndChart();
    }
  }
  if (settings.pass.chartWheel) {
    BeginChart();
    PrintTextWheel();
    EndChart();
  }
  if (!PrintGridCharts()) return false;
  if (settings.pass.chartHorizon &&
      IsPrintable(settings.pass.horizonRiseSet ? "horizon events" : "horizon listing")) {
    BeginChart();
    if (settings.pass.horizonRiseSet)
      SearchRisingAndSetting();
    else
      PrintHorizonPositions();
    EndChart();
  }
  if (settings.pass.chartSpace && IsPrintable("space listing")) {
    BeginChart();
    PrintSpacePositions();
    EndChart();
  }
  if (settings.pass.chartSectors && IsPrintable("sector listing")) {
    // The first chart of the pass is titled instead of set apart.
    if (runState.separatorPending)
      WriteText("\n\n");
    else
      PrintChartHeader();
    PrintGauquelinSectors();
    EndChart();
  }
  if (settings.pass.chartInfluence) {
    BeginChart();
    PrintInfluenceChart();
    EndChart();
  }
  if (settings.pass.chartEsoteric) {
    BeginChart();
    PrintEsotericRaySummary();
    EndChart();
  }
  if (settings.pass.chartAngleLines && IsPrintable("angle-line listing")) {
    BeginChart();
    PrintAngleLineLocations();
    EndChart();
  }
  if (settings.pass.chartCalendar &&
      IsPrintable(settings.pass.calendarYear ? "year calendar" : "calendar")) {
    BeginChart();
    if (settings.pass.calendarYear)
      PrintYearCalendar();
    else
      PrintMonthCalendar();
    EndChart();
  }
  if (settings.pass.chartDaySearch && IsPrintable("day search")) {
    BeginChart();
    SearchDayEvents(progressed);
    EndChart();
  }
  if (settings.pass.chartDayInfluence) {
    BeginChart();
    if (!PrintDayAspectsByInfluence()) return false;
    EndChart();
  }
  if (settings.pass.chartEphemeris && IsPrintable("ephemeris")) {
    BeginChart();
    PrintEphemeris();
    EndChart();
  }
  if (settings.pass.chartTransits && IsPrintable("transit search")) {
    BeginChart();
    SearchTransits(progressed);
    EndChart();
  }
  if (settings.pass.chartTransitInfluence && IsPrintable("transit list")) {
    BeginChart();
    if (!PrintTransitsByInfluence(progressed)) return false;
    EndChart();
  }
  if (settings.chartArabicParts) {
    BeginChart();
    PrintArabicParts();
    EndChart();
  }
  return true;
}

}  // namespace

void PrintTextCharts(int progressed) {
  chartPassedOver = false;
  if (!PrintSelectedCharts(progressed)) return;
  // Nothing selected: the position listing is the chart of the pass (once:
  // under -rd and -rb the listing is the span, which may have nothing to
  // measure).
  if (!runState.separatorPending && !chartPassedOver && !settings.pass.chartListing) {
    settings.pass.chartListing = 1;
    PrintSelectedCharts(progressed);
    runState.separatorPending = 1;
  }
}
