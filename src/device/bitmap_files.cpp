#include "device/bitmap_files.h"

#include <algorithm>
#include <array>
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

// The bytes ahead of the pixels: 14 of file header, 40 of info header and 4 per palette entry, so
// 14 + 40 + 16 * 4 = 118 in colour and 14 + 40 + 2 * 4 = 62 in monochrome. They must match what
// WriteBmpBitmap emits.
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
  // Two pixels share a byte, the even x in the high half: x = 5 is the low half of byte 2 of its
  // row.
  const unsigned char byte =
      graphicState.buffer[static_cast<size_t>(row) * graphicState.rowBytes + x / 2];
  return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

bool IsInk(int color) {
  // Normally only colour 0 sets a bit; with reversed colours everything except white does.
  return graphicSettings.reverseColors ? color != WhiteColor : color == 0;
}

// The first byte of a row of the band in memory; row is band-relative.
const unsigned char* RowAt(int row) {
  return graphicState.buffer + static_cast<size_t>(row) * graphicState.rowBytes;
}

// For each byte of the bitmap (two pixels, the left one in the high nibble),
// the two bits they give: the left pixel in bit 0 and the right in bit 1 for
// the X11 items, whose first pixel is the lowest bit; the left in bit 1 and
// the right in bit 0 for the monochrome BMP rows, whose first pixel is the
// highest bit.
struct PixelPairBits {
  std::array<unsigned char, 256> ink{};
  std::array<unsigned char, 256> notBlack{};
};

PixelPairBits MakePixelPairBits() {
  PixelPairBits bits;
  for (int byte = 0; byte < 256; byte++) {
    const int left = byte >> 4;
    const int right = byte & 0x0F;
    bits.ink[byte] = static_cast<unsigned char>((IsInk(left) ? 1 : 0) | (IsInk(right) ? 2 : 0));
    bits.notBlack[byte] = static_cast<unsigned char>((left != 0 ? 2 : 0) | (right != 0 ? 1 : 0));
  }
  return bits;
}

// The two lowercase hexadecimal digits of each byte value.
constexpr std::array<std::array<char, 2>, 256> HexPairTable = [] {
  constexpr char digits[] = "0123456789abcdef";
  std::array<std::array<char, 2>, 256> table{};
  for (int value = 0; value < 256; value++) table[value] = {digits[value >> 4], digits[value & 0x0F]};
  return table;
}();

// The rows of a bitmap file are gathered in one block and written a block
// at a time: a write of its own for each row cost the file system more than
// making the rows. The block is static, so that even a run short of memory
// has it; one writer uses it at a time.
constexpr size_t FileChunkSize = 1 << 16;
std::array<unsigned char, FileChunkSize> fileChunk;

// An X11 item's text is at most a comma, a line break, an indent of two, a
// blank, "0x" and four digits; a row of the widest page, in items of 8
// pixels, and its BMP row fit the block.
constexpr size_t X11ItemTextLimit = 2 + 2 + 1 + 2 + 4;
static_assert(X11ItemTextLimit * ((MaximumPageSize + 7) / 8) <= FileChunkSize);
static_assert(4 * ((MaximumPageSize - 1) / 8 + 1) <= FileChunkSize);

class FileChunks {
 public:
  explicit FileChunks(FILE* file) : file_(file) {}
  FileChunks(const FileChunks&) = delete;
  FileChunks& operator=(const FileChunks&) = delete;
  ~FileChunks() { Flush(); }
  // Room for size bytes (at most the size of the block); Commit adds them.
  unsigned char* Reserve(size_t size) {
    if (used_ + size > FileChunkSize) Flush();
    return fileChunk.data() + used_;
  }
  void Commit(size_t size) { used_ += size; }

 private:
  void Flush() {
    if (used_ > 0) std::fwrite(fileChunk.data(), 1, used_, file_);
    used_ = 0;
  }
  FILE* file_;
  size_t used_ = 0;
};

const char* OutputKindName() {
  if (graphicSettings.postScriptOutput) return "PostScript";
  if (graphicSettings.metafileOutput) return "metafile";
  return "bitmap";
}

// Low byte first, whatever the byte order of the machine: 118 becomes 76 00 in hexadecimal.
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
    ReportFileNotWritten();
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
  const bool blankBeforeItem = layout == BitmapModeX11Normal;
  const int bitsPerItem = shortItems ? 16 : 8;
  const int itemsPerLine = layout == BitmapModeX11Normal ? 12 : (shortItems ? 11 : 15);
  const std::string indent = layout == BitmapModeX11Normal ? "  " : (shortItems ? "" : " ");
  const PixelPairBits bits = MakePixelPairBits();

  std::string text = FormatText("#define %s_width %d\n", name, width);
  text += FormatText("#define %s_height %d\n", name, height);
  text += FormatText("static %s %s_bits[] = {", shortItems ? "short" : "char", name);
  std::fputs(text.c_str(), file);

  FileChunks chunks(file);
  const size_t rowTextLimit = X11ItemTextLimit * static_cast<size_t>((width + bitsPerItem - 1) / bitsPerItem);
  bool firstItem = true;
  int itemsOnLine = 0;  // items since the last line break, counted across rows
  for (int y = 0; y < height; y++) {
    const unsigned char* row = RowAt(y);
    unsigned char* const start = chunks.Reserve(rowTextLimit);
    unsigned char* out = start;
    for (int x0 = 0; x0 < width; x0 += bitsPerItem) {
      // Two pixels a byte; pixels past the width are no ink.
      const int pixels = std::min(bitsPerItem, width - x0);
      unsigned item = 0;
      for (int k = 0; k < pixels; k += 2) item |= unsigned{bits.ink[row[(x0 + k) / 2]]} << k;
      item &= (1u << pixels) - 1;
      if (!firstItem) *out++ = ',';
      firstItem = false;
      if (itemsOnLine == 0) {
        *out++ = '\n';
        out = std::copy(indent.begin(), indent.end(), out);
      }
      if (++itemsOnLine == itemsPerLine) itemsOnLine = 0;
      if (blankBeforeItem) *out++ = ' ';
      *out++ = '0';
      *out++ = 'x';
      if (shortItems) out = std::copy(HexPairTable[item >> 8].begin(), HexPairTable[item >> 8].end(), out);
      out = std::copy(HexPairTable[item & 0xFF].begin(), HexPairTable[item & 0xFF].end(), out);
    }
    chunks.Commit(static_cast<size_t>(out - start));
  }
  constexpr char Closing[] = "};\n";
  std::copy(Closing, Closing + 3, chunks.Reserve(3));
  chunks.Commit(3);
}

void WriteAsciiBitmap(FILE* file) {
  const int width = graphicSettings.width;
  const int height = graphicSettings.height;
  std::string line;
  for (int y = 0; y < height; y++) {
    line.clear();
    for (int x = 0; x < width; x++) {
      const int color = PixelAt(x, y);
      // In colour each pixel is its palette index as one hexadecimal digit.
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
  // Rows go to the file a few at a time, so writing needs no second copy of
  // the picture.
  const int rows = g.bandRows > 0 ? std::min(g.bandRows, height - g.bandTop) : height;
  const PixelPairBits bits = MakePixelPairBits();
  const int pixelBytes = (width + 1) / 2;
  FileChunks chunks(file);
  for (int r = rows - 1; r >= 0; r--) {
    const unsigned char* pixels = RowAt(r);
    unsigned char* const row = chunks.Reserve(rowSize);
    if (color) {
      // The colour rows are laid out as the bitmap in memory: copied as they
      // are, the nibble past an odd width cleared.
      std::fill(std::copy(pixels, pixels + pixelBytes, row), row + rowSize, 0);
      if (width % 2 != 0) row[pixelBytes - 1] &= 0xF0;
    } else {
      // Four bytes of the bitmap (eight pixels) make one byte of the row.
      std::fill(row + pixelBytes / 4, row + rowSize, 0);
      for (int i = 0; i + 4 <= pixelBytes; i += 4)
        row[i / 4] = static_cast<unsigned char>(bits.notBlack[pixels[i]] << 6 | bits.notBlack[pixels[i + 1]] << 4 |
                                                bits.notBlack[pixels[i + 2]] << 2 | bits.notBlack[pixels[i + 3]]);
      for (int i = pixelBytes - pixelBytes % 4; i < pixelBytes; i++)
        row[i / 4] |= static_cast<unsigned char>(bits.notBlack[pixels[i]] << (6 - 2 * (i % 4)));
      if (width % 2 != 0) row[width / 8] &= static_cast<unsigned char>(~(0x80 >> (width % 8)));
    }
    chunks.Commit(rowSize);
  }
}
