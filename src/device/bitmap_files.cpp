#include "device/bitmap_files.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/metafile.h"
#include "device/postscript.h"
#include "shell/files.h"
#include "shell/output.h"
#include "shell/replacing_file.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

constexpr int BmpColorHeaderSize = 118;
constexpr int BmpMonochromeHeaderSize = 62;
constexpr int BmpInfoHeaderSize = 40;
constexpr int WhiteColor = 15;

// A name typed at the console; graphicsPath points into it.
std::string promptedPath;
// The file of the run, graphicsFile its stream. It replaces a file of its
// name only once it was written whole; a run that the end of the program
// cuts short (a fatal error while drawing) leaves no new file behind, as the
// file is given up when the program ends.
ReplacingFile replacingFile;

// A typed name of a file the pass writes as well: the -o file, or the -os
// file it is writing.
bool NamesAnotherFileOfThePass(const char* path) {
  const char* chartFile = ChartFileOfPass();
  if (chartFile != nullptr && NameOneOutputFile(path, chartFile)) return true;
  return runState.outputFile != stdout && runState.textOutputPath != nullptr &&
         NameOneOutputFile(path, runState.textOutputPath);
}

// Colour 0..15 of a pixel of the band in memory; row is band-relative.
int PixelAt(int x, int row) {
  const unsigned char byte =
      graphicState.buffer[static_cast<size_t>(row) * graphicState.rowBytes + x / 2];
  return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

bool IsInk(int color) {
  return graphicSettings.reverseColors ? color != WhiteColor : color == 0;
}

const char* OutputKindName() {
  if (graphicSettings.postScriptOutput) return "PostScript";
  if (graphicSettings.metafileOutput) return "metafile";
  return "bitmap";
}

void Put16(std::vector<unsigned char>& out, uint32_t value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void Put32(std::vector<unsigned char>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

void WriteBytes(FILE* file, const std::vector<unsigned char>& bytes) {
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
}

}  // namespace

bool OpenGraphicsFile() {
  if (settings.noFileOutput) return false;
  GraphicState& g = graphicState;
  if (g.graphicsPath == nullptr) {
    const char* extension = nullptr;
    if (graphicSettings.bitmapOutput && graphicSettings.bitmapMode == BitmapModeBmp)
      extension = "bmp";
    else if (graphicSettings.postScriptOutput && g.encapsulated)
      extension = "eps";
    else if (graphicSettings.metafileOutput)
      extension = "wmf";
    if (extension != nullptr)
      WriteTextToConsole(FormatText("(It is recommended to specify an extension of '.%s'.)\n", extension).c_str());
  }
  for (;;) {
    if (g.graphicsPath == nullptr) {
      char reply[ConsoleLineSize] = "";
      PromptForLine(FormatText("Enter name of file to write %s to", OutputKindName()).c_str(), reply);
      promptedPath = reply;
      g.graphicsPath = promptedPath.c_str();
    }
    if (!NamesAnotherFileOfThePass(g.graphicsPath) &&
        replacingFile.Open(g.graphicsPath, graphicSettings.postScriptOutput ? "w" : "wb")) {
      g.graphicsFile = replacingFile.Stream();
      return true;
    }
    ShowWarning("Couldn't create output file.");
    g.graphicsPath = nullptr;
  }
}

bool WriteGraphicsFile() {
  GraphicState& g = graphicState;
  if (g.graphicsFile == nullptr) return false;
  bool written = true;
  if (IsPostScriptOutput()) {
    WritePostScriptTrailer();
  } else if (IsMetafileOutput()) {
    written = WriteMetafileBuffer(g.graphicsFile);
  } else {
    if (g.bandRows > 0)
      ShowNotice(FormatText("Writing part %d of chart bitmap to file.", g.bandTop / g.bandRows + 1).c_str());
    else
      ShowNotice("Writing chart bitmap to file.");
    if (graphicSettings.bitmapMode == BitmapModeBmp)
      WriteBmpBitmap(g.graphicsFile);
    else if (graphicSettings.bitmapMode == BitmapModeAscii)
      WriteAsciiBitmap(g.graphicsFile);
    else
      WriteX11Bitmap(g.graphicsFile, g.graphicsPath, graphicSettings.bitmapMode);
    if (g.bandRows > 0 && g.bandTop != 0) {
      // More bands follow; a band that could not be written ends the file.
      if (!std::ferror(g.graphicsFile)) return true;
    }
  }
  g.graphicsFile = nullptr;
  g.bandRows = 0;
  if (!written) {
    replacingFile.Abandon();
    return false;
  }
  // A full disk shows only now: the file was not written whole.
  if (!replacingFile.Commit()) {
    ShowError("Couldn't write output file.");
    return false;
  }
  return true;
}

void AbandonGraphicsFile() {
  replacingFile.Abandon();
  graphicState.graphicsFile = nullptr;
}

const char* GraphicsFileOfPass() {
  const GraphicSettings& gs = graphicSettings;
  if (!settings.graphicsOutput || settings.noFileOutput) return nullptr;
  if (!gs.bitmapOutput && !gs.postScriptOutput && !gs.metafileOutput) return nullptr;
  return graphicState.graphicsPath;
}

void WriteX11Bitmap(FILE* file, const char* name, char layout) {
  const int width = graphicSettings.width;
  const int height = graphicSettings.height;
  const bool shortItems = layout == BitmapModeX11VeryCompact;
  const int bitsPerItem = shortItems ? 16 : 8;
  const int itemsPerLine = layout == BitmapModeX11Normal ? 12 : (shortItems ? 11 : 15);
  const char* indent = layout == BitmapModeX11Normal ? "  " : (shortItems ? "" : " ");
  const char* itemFormat = shortItems ? "0x%04x" : "0x%02x";

  std::string text = FormatText("#define %s_width %d\n", name, width);
  text += FormatText("#define %s_height %d\n", name, height);
  text += FormatText("static %s %s_bits[] = {", shortItems ? "short" : "char", name);
  long count = 0;
  for (int y = 0; y < height; y++) {
    for (int x0 = 0; x0 < width; x0 += bitsPerItem) {
      unsigned item = 0;
      for (int k = 0; k < bitsPerItem && x0 + k < width; k++)
        if (IsInk(PixelAt(x0 + k, y))) item |= 1u << k;
      if (count > 0) text += ',';
      if (count % itemsPerLine == 0) {
        text += '\n';
        text += indent;
      }
      if (layout == BitmapModeX11Normal) text += ' ';
      text += FormatText(itemFormat, item);
      count++;
    }
    std::fputs(text.c_str(), file);
    text.clear();
  }
  text += "};\n";
  std::fputs(text.c_str(), file);
}

void WriteAsciiBitmap(FILE* file) {
  const int width = graphicSettings.width;
  const int height = graphicSettings.height;
  std::string line;
  for (int y = 0; y < height; y++) {
    line.clear();
    for (int x = 0; x < width; x++) {
      const int color = PixelAt(x, y);
      if (graphicSettings.colorOutput)
        line += "0123456789abcdef"[color];
      else
        line += color == 0 ? '#' : '-';
    }
    line += '\n';
    std::fputs(line.c_str(), file);
  }
}

void WriteBmpBitmap(FILE* file) {
  const GraphicState& g = graphicState;
  const int width = graphicSettings.width;
  const int height = graphicSettings.height;
  const bool color = graphicSettings.colorOutput != 0;
  const uint32_t rowSize = color ? 4u * (((width - 1) >> 3) + 1) : 4u * (((width - 1) >> 5) + 1);
  const uint32_t headerSize = color ? BmpColorHeaderSize : BmpMonochromeHeaderSize;
  const bool firstBand = g.bandRows == 0 || g.bandTop + g.bandRows >= height;

  std::vector<unsigned char> out;
  if (firstBand) {
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<uint32_t>(height) * rowSize + headerSize);
    Put32(out, 0);
    Put32(out, headerSize);
    Put32(out, BmpInfoHeaderSize);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, 1);
    Put16(out, color ? 4 : 1);
    for (int i = 0; i < 6; i++) Put32(out, 0);
    if (color) {
      for (const uint32_t rgb : PaletteRgbTable) {
        out.push_back(static_cast<unsigned char>((rgb >> 16) & 0xFF));
        out.push_back(static_cast<unsigned char>((rgb >> 8) & 0xFF));
        out.push_back(static_cast<unsigned char>(rgb & 0xFF));
        out.push_back(0);
      }
    } else {
      Put32(out, 0x000000);
      Put32(out, 0xFFFFFF);
    }
  }
  WriteBytes(file, out);
  // Rows go to the file one at a time, so writing needs no second copy of the
  // picture.
  const int rows = g.bandRows > 0 ? std::min(g.bandRows, height - g.bandTop) : height;
  std::vector<unsigned char> row(rowSize);
  for (int r = rows - 1; r >= 0; r--) {
    std::fill(row.begin(), row.end(), 0);
    for (int x = 0; x < width; x++) {
      const int pixel = PixelAt(x, r);
      if (color)
        row[x / 2] |= static_cast<unsigned char>(x % 2 == 0 ? pixel << 4 : pixel);
      else if (pixel != 0)
        row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
    WriteBytes(file, row);
  }
}
