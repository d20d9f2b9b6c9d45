// The device and drawing state of the graphics output, the 16-colour palette
// and the graphics colour tables of a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Chart kinds; 0 means not chosen yet.
enum GraphMode : int {
  GraphModeNone = 0,
  GraphModeWheel = 1,
  GraphModeHouseWheel = 2,
  GraphModeGrid = 3,
  GraphModeHorizon = 4,
  GraphModeSpace = 5,
  GraphModeSector = 6,
  GraphModeCalendar = 7,
  GraphModeDispositor = 8,
  GraphModeEsoteric = 9,
  GraphModeAngleLines = 10,
  GraphModeEphemeris = 11,
  GraphModeWorldMap = 12,
  GraphModeGlobe = 13,
  GraphModePolar = 14,
  GraphModeBiorhythm = 15,
};

// Device units per pixel.
enum DeviceUnit : int {
  DeviceUnitBitmap = 1,
  DeviceUnitPostScript = 11,
  DeviceUnitMetafile = 12,
};

// Flags of DrawTextString, combined by OR.
enum TextFlag : int {
  TextFlagLeft = 1,         // x is the left edge, else the centre
  TextFlagTop = 2,          // y is the top, else the vertical centre
  TextFlagBaseline = 4,     // the top is y - 7 x scale
  TextFlagErase = 8,        // the text box is filled with the background first
  TextFlagKeepScale = 0x10, // drawn at the current glyphScale
  TextFlagTextScale = 0x20, // drawn at textScale x deviceScale
};

// PostScript fonts.
enum PsFont : int {
  PsFontNone = 0,
  PsFontSigns = 1,
  PsFontGlyphs = 2,
  PsFontHouses = 3,
  PsFontText = 4,
};

// Metafile fonts, pen groups and the hollow brush.
enum MetaFont : int {
  MetaFontSigns = 1,
  MetaFontHouses = 2,
  MetaFontText = 3,
  MetaFontGlyphs = 4,
};
enum MetaPenGroup : int {
  MetaPenWide = 0,
  MetaPenThin = 1,
  MetaPenDash = 2,
  MetaPenDot = 3,
};
constexpr int MetaBrushHollow = 16;
constexpr int64_t MetaBufferInitialSize = 250000;

constexpr int ColorCount = 16;
// 0x00BBGGRR of each colour index.
extern const uint32_t PaletteRgbTable[ColorCount];

struct GraphicState {
  int graphMode = GraphModeNone;
  int currentColor = -1;        // -1: no colour set yet
  unsigned char* buffer = nullptr;  // the bitmap band or the metafile buffer
  int rowBytes = 0;
  const char* graphicsPath = nullptr;
  FILE* graphicsFile = nullptr;
  int bandRows = 0;             // 0: the whole image is in memory
  double wheelRotation = 0.0;
  int outputOn = 0;
  int glyphScale = 2;
  int textScale = 1;
  int deviceScale = DeviceUnitBitmap;
  int lineWidth = 10;
  int foregroundColor = 15;
  int backgroundColor = 0;
  int highlightColor = 7;
  int dimColor = 8;
  int bandTop = 0;
  int penX = 0;
  int penY = 0;
  int lastLineX = -1;           // end of the last line; -1 none
  int lastLineY = -1;
  int encapsulated = 0;
  int psPendingSegments = 0;
  int psLineCap = 0;
  int psDash = 0;
  int psFont = PsFontNone;
  double psLineWidth = 1.0;
  int64_t metaWritePos = -1;    // index of the next 16-bit word; -1 none
  int64_t metaPolyline = -1;    // index of the open POLYLINE record; -1 none
  int64_t metaBufferSize = MetaBufferInitialSize;
  int metaPenSelected = -1;
  int metaPenWanted = -1;
  int metaBrushSelected = -1;
  int metaBrushWanted = -1;
  int metaFontSelected = -1;
  int metaFontWanted = -1;
  int metaTextColorSelected = -1;
  int metaTextColorWanted = -1;
  int metaAlignSelected = -1;
  int metaAlignWanted = -1;
};

extern GraphicState graphicState;

// Puts the colour, line, PostScript and metafile selections back to their
// initial values, so that a new file carries all its own settings.
void ResetDeviceStateForNewFile();

// Forgets the end of the last line, so that the next line starts a new path
// or POLYLINE.
void ForgetLastLine();

// The output kind of the run: PostScript when it is on, else a metafile when
// that is on, else a bitmap (while any kind is on).
bool IsBitmapOutput();
bool IsPostScriptOutput();
bool IsMetafileOutput();

// The palette index a colour draws in: the colour itself, or the foreground
// colour for -1 (no colour set yet) and anything else outside the palette.
int PaletteColorOf(int color);

// The graphics colour tables of a run: the text colour tables, or every entry
// the foreground colour in monochrome.
extern int GraphGeneralColorTable[9];
extern int GraphRainbowColorTable[8];
extern int GraphElementColorTable[4];
extern int GraphAspectColorTable[20];
extern int GraphObjectColorTable[90];
extern int GraphRayColorTable[9];

// The graphics buffers are asked for here. The limit is a test seam: unit
// tests lower it to make the allocation fail; nothing else sets it.
extern size_t graphicsAllocationLimit;
// A cleared block of the given size, or null when it cannot be had.
unsigned char* AllocateGraphicsBuffer(size_t size);
