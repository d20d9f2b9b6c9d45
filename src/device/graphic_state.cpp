/*
 * Holds the drawing state, palette and colour tables that the output devices share, and decides
 * which output kind is in force. Before a new file, ResetDeviceStateForNewFile returns the
 * remembered selections to their defaults so that nothing is taken as already set in it.
 */
#include "device/graphic_state.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "device/graphic_settings.h"
#include "shell/output.h"

GraphicState graphicState;

// Red is the low byte, so entry 9, 0x0000FF, is bright red.
const uint32_t PaletteRgbTable[ColorCount] = {
    0x000000, 0x00007F, 0x007F00, 0x007F7F, 0x7F0000, 0x7F007F, 0x7F7F00, 0xBFBFBF,
    0x7F7F7F, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

int GraphGeneralColorTable[9];
int GraphRainbowColorTable[8];
int GraphElementColorTable[4];
int GraphAspectColorTable[20];
int GraphObjectColorTable[90];
int GraphRayColorTable[9];

size_t graphicsAllocationLimit = SIZE_MAX;

void ResetDeviceStateForNewFile() {
  // A fresh record supplies the defaults, so they are stated only in the struct. The buffer, file,
  // path, band and scale fields are deliberately not copied and keep their values.
  const GraphicState initial;
  GraphicState& g = graphicState;
  g.currentColor = initial.currentColor;
  g.lastLineX = initial.lastLineX;
  g.lastLineY = initial.lastLineY;
  g.psPendingSegments = initial.psPendingSegments;
  g.psLineCap = initial.psLineCap;
  g.psDash = initial.psDash;
  g.psFont = initial.psFont;
  g.psLineWidth = initial.psLineWidth;
  g.metaWritePos = initial.metaWritePos;
  g.metaPolyline = initial.metaPolyline;
  g.metaPenSelected = initial.metaPenSelected;
  g.metaPenWanted = initial.metaPenWanted;
  g.metaBrushSelected = initial.metaBrushSelected;
  g.metaBrushWanted = initial.metaBrushWanted;
  g.metaFontSelected = initial.metaFontSelected;
  g.metaFontWanted = initial.metaFontWanted;
  g.metaTextColorSelected = initial.metaTextColorSelected;
  g.metaTextColorWanted = initial.metaTextColorWanted;
  g.metaAlignSelected = initial.metaAlignSelected;
  g.metaAlignWanted = initial.metaAlignWanted;
}

void ForgetLastLine() {
  graphicState.lastLineX = -1;
  graphicState.lastLineY = -1;
}

bool IsBitmapOutput() {
  // PostScript outranks metafile, which outranks bitmap, so at most one of the three tests is
  // true; with every option off, none is.
  return graphicSettings.bitmapOutput && !graphicSettings.postScriptOutput &&
         !graphicSettings.metafileOutput;
}

bool IsPostScriptOutput() { return graphicSettings.postScriptOutput != PsOutputNone; }

bool IsMetafileOutput() { return graphicSettings.metafileOutput && !graphicSettings.postScriptOutput; }

int PaletteColorOf(int color) {
  if (color >= 0 && color < ColorCount) return color;
  // The mask keeps the result within 0..15 even if the foreground colour is not: -1 gives 15.
  return graphicState.foregroundColor & (ColorCount - 1);
}

unsigned char* AllocateGraphicsBuffer(size_t size) {
  // Callers must handle null, which comes from this limit as well as from a failed allocation.
  if (size > graphicsAllocationLimit) return nullptr;
  void* block = AllocateBlock(size, nullptr);
  if (block != nullptr) std::memset(block, 0, size > 0 ? size : 1);
  return static_cast<unsigned char*>(block);
}
