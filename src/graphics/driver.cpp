#include "graphics/driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "compute/aspect_grid.h"
#include "compute/dates.h"
#include "data/names.h"
#include "data/tables.h"
#include "device/bitmap_files.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/postscript.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "graphics/angle_line_map.h"
#include "graphics/calendar_charts.h"
#include "graphics/dispositor_chart.h"
#include "graphics/ephemeris_graphs.h"
#include "graphics/grid_charts.h"
#include "graphics/info_column.h"
#include "graphics/maps.h"
#include "graphics/multi_wheel.h"
#include "graphics/sector_chart.h"
#include "graphics/sky_charts.h"
#include "graphics/wheel.h"
#include "reports/time_and_space.h"
#include "shell/format.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

constexpr int GridCellUnits = 14;
constexpr int MapWidthDegrees = 360;
constexpr int MapHeightDegrees = 180;
constexpr int InfoLineLift = 3;  // device units between the information line and the foot
// The metafile buffer is tried from its full size down in steps of this many bytes.
constexpr int64_t MetafileBufferStep = 31250;

// The chart kind from the chart switches, the first that holds.
int ChooseGraphMode() {
  const PassSettings& pass = settings.pass;
  if (pass.chartWheel) return GraphModeHouseWheel;
  if (pass.chartGrid || pass.chartMidpoints) return GraphModeGrid;
  if (pass.chartHorizon) return GraphModeHorizon;
  if (pass.chartSpace) return GraphModeSpace;
  if (pass.chartSectors) return GraphModeSector;
  if (pass.chartInfluence) return GraphModeDispositor;
  if (pass.chartEsoteric) return GraphModeEsoteric;
  if (pass.chartAngleLines) return GraphModeAngleLines;
  if (pass.chartCalendar) return GraphModeCalendar;
  if (pass.chartEphemeris) return GraphModeEphemeris;
  // The biorhythm depends on the relation mode and is tested after the chart switches, so a switch
  // tested above wins over it.
  if (settings.relationMode == RelationBiorhythm) return GraphModeBiorhythm;
  return GraphModeWheel;
}

// The name of the chart of a graph mode that needs a moment or a place (the
// globe only for the world's zenith points of -Xi), or null.
const char* ChartNeedingTimeAndSpace(int mode) {
  const GraphicSettings& gs = graphicSettings;
  switch (mode) {
    case GraphModeHorizon: return "horizon chart";
    case GraphModeSpace: return "space chart";
    case GraphModeSector: return "sector chart";
    case GraphModeEsoteric: return "ray graph";
    case GraphModeAngleLines: return "angle-line map";
    case GraphModeCalendar: return "calendar chart";
    case GraphModeEphemeris: return "ephemeris graph";
    case GraphModeGlobe: return gs.modifiedForm && !gs.constellationMap ? "globe" : nullptr;
    case GraphModeBiorhythm: return "biorhythm chart";
    default: return nullptr;
  }
}

// A chart given by positions alone cannot be drawn by a chart that needs a
// moment or a place: no file is opened, so none is lost, and since the file
// asked for is not made, the run fails.
bool CanDrawChart(int mode) {
  const char* chart = ChartNeedingTimeAndSpace(mode);
  if (chart == nullptr || CheckTimeAndSpace(chart, mode == GraphModeBiorhythm)) return true;
  TerminateProgram(-1);
  return false;
}

// Decides both whether the page is widened and whether the information line at the foot is left
// out, so the two cannot disagree.
bool HasInfoColumn(int mode) {
  return (mode == GraphModeWheel || mode == GraphModeHouseWheel || mode == GraphModeSector) &&
         IsInfoColumnShown();
}

// Grids and world maps take their size from the glyph step; every page gets
// the default size for 0, the column beside wheels and sectors, and at most
// the largest size on a side.
void SizePage() {
  GraphicSettings& gs = graphicSettings;
  const int mode = graphicState.graphMode;
  // Whole steps only: a scale of 250 percent counts as 2. AllocateMetafile multiplies the scale
  // later, so these sizes are not yet in metafile units.
  const int step = gs.scalePercent / 100;
  if (mode == GraphModeGrid) {
    const bool comparison = settings.relationMode < 0;
    if (comparison && settings.pass.chartMidpoints && !settings.pass.chartAspectList)
      settings.pass.gridConfigurations = 1;
    // A comparison grid has one more row and column. With 20 cells and step 2 its side is 21 * 14
    // * 2 + 1 = 589.
    gs.width = gs.height = (gs.gridCells + (comparison ? 1 : 0)) * GridCellUnits * step + 1;
  } else if (mode == GraphModeAngleLines || mode == GraphModeWorldMap) {
    gs.width = MapWidthDegrees * step;
    gs.height = MapHeightDegrees * step;
  }
}

// The defaults must be filled in before the column is added, or a width of 0 would end up as the
// column alone. The limits come last so that the column counts towards the largest width.
void FinishPageSize() {
  GraphicSettings& gs = graphicSettings;
  if (gs.width == 0) gs.width = DefaultPageSize;
  if (gs.height == 0) gs.height = DefaultPageSize;
  if (HasInfoColumn(graphicState.graphMode)) gs.width += InfoColumnWidth;
  if (gs.width > MaximumPageSize) gs.width = MaximumPageSize;
  if (gs.height > MaximumPageSize) gs.height = MaximumPageSize;
}

// The bitmap, in bands of half, a quarter, ... of the image while memory is
// short; only Windows BMP files can be written in bands. The lowest band is
// drawn first.
bool AllocateBitmap() {
  GraphicState& g = graphicState;
  const int height = graphicSettings.height;
  // Two pixels share a byte and an odd width is rounded up, so 601 pixels take 301 bytes.
  g.rowBytes = (graphicSettings.width + 1) / 2;
  if (!EnsureAspectGrid()) return false;
  g.bandRows = height;
  for (;;) {
    g.buffer = AllocateGraphicsBuffer(static_cast<size_t>(g.rowBytes) * g.bandRows);
    if (g.buffer != nullptr) break;
    ShowWarning("The bitmap must be generated in multiple stages.");
    // A band of one row that cannot be had cannot be halved any further.
    if (graphicSettings.bitmapMode != BitmapModeBmp || g.bandRows <= 1) {
      g.bandRows = 0;
      return false;
    }
    g.bandRows = (g.bandRows + 1) / 2;
  }
  // From here on a bandRows of 0 means that the whole image is in memory; DrawBand and the loop in
  // RunGraphicsOutput test for it.
  if (g.bandRows == height) {
    g.bandRows = 0;
    g.bandTop = 0;
  } else {
    // The lowest band starts at a multiple of bandRows, so that stepping up ends exactly at row 0.
    // A height of 601 in bands of 301 gives 601 - 300 = 301, then 0. A height of 600 in bands of
    // 300 gives 600, which is outside the image, hence the step back to 300.
    g.bandTop = height - height % g.bandRows;
    if (g.bandTop == height) g.bandTop -= g.bandRows;
  }
  return true;
}

// The metafile buffer, smaller at each failed try; the page, the scale and
// the glyph step then become metafile units.
bool AllocateMetafile() {
  GraphicState& g = graphicState;
  GraphicSettings& gs = graphicSettings;
  if (!EnsureAspectGrid()) return false;
  g.metaBufferSize = MetaBufferInitialSize;
  for (;;) {
    g.buffer = AllocateGraphicsBuffer(static_cast<size_t>(g.metaBufferSize));
    if (g.buffer != nullptr) break;
    ShowWarning("Attempting to get maximum memory for metafile.");
    g.metaBufferSize -= MetafileBufferStep;
    if (g.metaBufferSize <= 0) return false;
  }
  // DrawGraphicsChart derives the glyph step from the scale, so this must happen before drawing.
  // The multiplied values hold for this file only, as RunGraphicsOutput restores the saved ones.
  gs.width *= DeviceUnitMetafile;
  gs.height *= DeviceUnitMetafile;
  gs.scalePercent *= DeviceUnitMetafile;
  return true;
}

// The bitmap or the metafile buffer, or the PostScript header.
bool PrepareOutput() {
  if (IsPostScriptOutput()) {
    WritePostScriptHeader();
    return true;
  }
  if (IsMetafileOutput()) return AllocateMetafile();
  return AllocateBitmap();
}

// Each band starts from a cleared bitmap, also under -Xj.
void DrawBand() {
  // The whole chart is drawn anew for each band, so drawing must not change anything that the next
  // band depends on.
  const GraphicState& g = graphicState;
  const int rows = g.bandRows > 0 ? g.bandRows : graphicSettings.height;
  std::memset(g.buffer, 0, static_cast<size_t>(g.rowBytes) * rows);
  DrawGraphicsChart();
}

void DrawChartBody() {
  const GraphicSettings& gs = graphicSettings;
  const int rotation = gs.mapRotation;
  const bool twoCharts = settings.relationMode < 0;
  switch (graphicState.graphMode) {
    case GraphModeWheel:
    case GraphModeHouseWheel:
      if (!twoCharts)
        DrawSingleWheel();
      else if (settings.relationMode == RelationTriWheel || settings.relationMode == RelationQuadWheel)
        DrawMultiWheel();
      else
        DrawBiWheel();
      break;
    case GraphModeAngleLines:
      DrawWorldOrSkyMap(false, false, rotation);
      DrawAngleLineMap();
      break;
    case GraphModeWorldMap:
      DrawWorldOrSkyMap(gs.constellationMap, false, rotation);
      if (!gs.constellationMap && !gs.ellipticalMap && gs.modifiedForm) DrawEarthPolyhedra(rotation);
      break;
    case GraphModeGlobe:
    case GraphModePolar:
      DrawWorldOrSkyMap(gs.constellationMap, true, rotation);
      break;
    case GraphModeGrid:
      if (twoCharts)
        DrawRelationshipGrid();
      else
        DrawAspectGrid();
      break;
    case GraphModeHorizon:
      if (settings.pass.horizonPolar)
        DrawPolarHorizonChart();
      else
        DrawHorizonChart();
      break;
    case GraphModeSpace: DrawSpaceChart(); break;
    case GraphModeSector: DrawSectorChart(); break;
    case GraphModeCalendar: DrawCalendarChart(); break;
    case GraphModeDispositor: DrawDispositorChart(); break;
    case GraphModeEsoteric: DrawEsotericEphemeris(); break;
    case GraphModeEphemeris: DrawEphemerisGraph(); break;
    case GraphModeBiorhythm: DrawBiorhythmChart(); break;
    default:
      break;
  }
}

void DrawInformationLine() {
  const GraphicSettings& gs = graphicSettings;
  const GraphicState& g = graphicState;
  const int mode = g.graphMode;
  if (!gs.showChartInfo) return;
  if (mode == GraphModeCalendar || mode == GraphModeWorldMap || mode == GraphModeGlobe ||
      mode == GraphModePolar)
    return;
  if (HasInfoColumn(mode)) return;
  const ChartInput& chart = mainChart;
  std::string text;
  // Month -1 stands for a chart without a date, which must not reach the weekday and date
  // formatting below.
  if (chart.month == -1) {
    text = "(No time or space)";
  } else if (settings.relationMode == RelationComposite) {
    text = "(Composite)";
  } else {
    const FormatStyle style{runState.showSeconds != 0, GraphicsSpecialCharacters()};
    const int weekday = ComputeWeekday(chart.month, chart.day, chart.year);
    // A weekday outside 0 to 6 gives an empty name instead of an index outside the table. The
    // format below cuts the name to three letters.
    const char* dayName = weekday >= 0 && weekday <= 6 ? WeekdayNameTable[weekday] : "";
    text = FormatText("%.3s %s %s (%cT %s GMT) %s", dayName,
                      FormatCalendarDate(chart.month, chart.day, chart.year, 2),
                      FormatChartTime(chart.time, style), DaylightLetter(chart.daylightOffset),
                      FormatZoneOffset(chart.zoneOffset),
                      FormatPlaceCoordinates(chart.longitude, chart.latitude, style));
  }
  DrawTextString(text.c_str(), gs.width / 2, gs.height - InfoLineLift * g.deviceScale,
                 TextFlagBaseline | TextFlagErase | TextFlagTextScale);
}

void DrawBorder() {
  const GraphicSettings& gs = graphicSettings;
  const int mode = graphicState.graphMode;
  // A grid gets its frame even with the border switched off, while globe, polar and elliptical
  // maps get none even with it on.
  if (!gs.showBorder && mode != GraphModeGrid) return;
  if (mode == GraphModeGlobe || mode == GraphModePolar) return;
  if (mode == GraphModeWorldMap && gs.ellipticalMap) return;
  const int thickness = graphicState.deviceScale;
  DrawRectFrame(0, 0, gs.width - 1, gs.height - 1, thickness, thickness);
}

// N comes from the target, so the source must have at least as many entries. Without colour output
// each entry becomes the foreground colour, which must therefore be set before the first call.
template <size_t N>
void FillGraphColors(int (&target)[N], const int* source) {
  for (size_t i = 0; i < N; i++)
    target[i] = graphicSettings.colorOutput ? source[i] : graphicState.foregroundColor;
}

}  // namespace

bool RunGraphicsOutput() {
  if (settings.noFileOutput) return true;
  GraphicSettings& gs = graphicSettings;
  GraphicState& g = graphicState;
  const int savedWidth = gs.width;
  const int savedHeight = gs.height;
  const int savedScale = gs.scalePercent;
  const int savedOrientation = gs.paperOrientation;

  g.outputOn = gs.bitmapOutput || gs.postScriptOutput || gs.metafileOutput ? 1 : 0;
  g.encapsulated = gs.postScriptOutput == PsOutputEncapsulated ? 1 : 0;
  if (g.graphMode == GraphModeNone) g.graphMode = ChooseGraphMode();
  SizePage();
  g.deviceScale = gs.postScriptOutput ? DeviceUnitPostScript
                  : gs.metafileOutput ? DeviceUnitMetafile
                                      : DeviceUnitBitmap;
  bool succeeded = true;
  if (g.outputOn && !CanDrawChart(g.graphMode)) {
    succeeded = false;
  } else if (g.outputOn) {
    FinishPageSize();
    if (OpenGraphicsFile()) {
      ResetDeviceStateForNewFile();
      if (PrepareOutput()) {
        InitGraphicsColors();
        if (IsBitmapOutput()) {
          DrawBand();
          succeeded = WriteGraphicsFile();
          while (g.bandRows != 0) {
            g.bandTop -= g.bandRows;
            DrawBand();
            succeeded = WriteGraphicsFile() && succeeded;
          }
        } else {
          // PostScript and metafile pages are never banded.
          DrawGraphicsChart();
          succeeded = WriteGraphicsFile();
        }
      } else {
        // The bitmap, the metafile buffer or the grid could not be had: no
        // chart is made, and the run fails.
        AbandonGraphicsFile();
        MarkRunFailed();
        succeeded = false;
      }
      std::free(g.buffer);
      g.buffer = nullptr;
    }
  }
  gs.width = savedWidth;
  gs.height = savedHeight;
  gs.scalePercent = savedScale;
  gs.paperOrientation = savedOrientation;
  return succeeded;
}

void DrawGraphicsChart() {
  GraphicState& g = graphicState;
  g.glyphScale = graphicSettings.scalePercent / 100;
  if (IsBitmapOutput() || IsMetafileOutput()) ShowNotice("Creating graphics chart in memory.");
  BeginGraphicsPage();
  DrawChartBody();
  // The information line and the border set no colour of their own, so this one serves both. The
  // border comes last and lies over whatever reaches the page edge.
  SetDrawColor(g.highlightColor);
  DrawInformationLine();
  DrawBorder();
}

void InitGraphicsColors() {
  GraphicState& g = graphicState;
  const int r = graphicSettings.reverseColors ? 1 : 0;
  // Normally entry 1 is the foreground and entry 0 the background; reversing swaps them, and
  // likewise entries 2 and 3 for highlight and dim. Without colour output highlight and dim fall
  // back on the foreground, so that is set first.
  g.foregroundColor = GeneralColorTable[1 - r];
  g.backgroundColor = GeneralColorTable[r];
  g.highlightColor = graphicSettings.colorOutput ? GeneralColorTable[2 + r] : g.foregroundColor;
  g.dimColor = graphicSettings.colorOutput ? GeneralColorTable[3 - r] : g.foregroundColor;
  FillGraphColors(GraphGeneralColorTable, GeneralColorTable);
  FillGraphColors(GraphRainbowColorTable, RainbowColorTable);
  FillGraphColors(GraphElementColorTable, ElementColorTable);
  FillGraphColors(GraphAspectColorTable, AspectColorTable);
  FillGraphColors(GraphObjectColorTable, ResolvedObjectColorTable);
  FillGraphColors(GraphRayColorTable, RayColorTable);
}
