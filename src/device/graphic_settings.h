// The one record of graphics options, written by the -X and -YX switches and
// read by the output devices and the graphic charts. It lasts for the whole
// process and carries over between prompt passes.
#pragma once

enum PostScriptOutputKind : int {
  PsOutputNone = 0,
  PsOutputPage = 1,
  PsOutputEncapsulated = 2,
};

// systemFontUse: 0 strokes only, 1 fonts for text and every glyph, any other
// value fonts for text, sign glyphs and house numbers only.
enum FontUse : int {
  FontUseNone = 0,
  FontUseAll = 1,
};

// Bitmap file layouts.
constexpr char BitmapModeX11Normal = 'N';
constexpr char BitmapModeX11Compacted = 'C';
constexpr char BitmapModeX11VeryCompact = 'V';
constexpr char BitmapModeAscii = 'A';
constexpr char BitmapModeBmp = 'B';

constexpr int DefaultPageSize = 480;
constexpr int MinimumPageSize = 180;
constexpr int MaximumPageSize = 2730;

struct GraphicSettings {
  int bitmapOutput = 1;
  int postScriptOutput = PsOutputNone;
  int metafileOutput = 0;
  int colorOutput = 1;
  int reverseColors = 0;
  int showChartInfo = 1;
  int systemFontUse = FontUseAll;
  int modifiedForm = 0;
  int showBorder = 1;
  int showLabels = 1;
  int skipClear = 0;
  int constellationMap = 0;
  int ellipticalMap = 0;
  int listMapRegions = 0;
  int width = DefaultPageSize;   // pixels; 0 means the default
  int height = DefaultPageSize;
  int scalePercent = 200;        // glyph step = scalePercent / 100
  int textScalePercent = 1;      // stored, not drawn
  // 0 the Ascendant turns the wheel; n + 1 object n at the left edge; -(n + 1)
  // object n at the top.
  int rotationObject = 0;
  int mapRotation = 0;           // degrees 0..359
  double globeTilt = 0.0;        // degrees -90..90
  char bitmapMode = BitmapModeX11Compacted;
  int paperOrientation = 0;      // -1 landscape, 1 portrait, 0 by the page's shape
  double paperWidth = 8.5;       // inches
  double paperHeight = 11.0;
  int gridCells = 21;
  int influenceWidth = 600;
  int glyphChoice = 1111;        // digits: Capricorn, Uranus, Pluto, Lilith
};

extern GraphicSettings graphicSettings;
