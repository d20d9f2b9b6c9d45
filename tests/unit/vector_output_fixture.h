// Fixtures for the PostScript and metafile primitives: the output goes to a
// stream in memory (PostScript) or to a metafile buffer, and is read back as
// lines or as the words and records of the metafile.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/metafile.h"
#include "graphics_fixture.h"

namespace {

class PostScriptTest : public GraphicsTest {
 protected:
  void TearDown() override {
    CloseStream();
    GraphicsTest::TearDown();
  }
  // A PostScript page of width x height device units, written to memory,
  // with the state a new file starts from and the default colours.
  void StartPostScript(int width = 640, int height = 480, int kind = PsOutputEncapsulated) {
    CloseStream();
    graphicSettings.width = width;
    graphicSettings.height = height;
    graphicSettings.bitmapOutput = 0;
    graphicSettings.postScriptOutput = kind;
    graphicSettings.metafileOutput = 0;
    const int mode = graphicState.graphMode;
    graphicState = GraphicState{};
    graphicState.graphMode = mode;
    graphicState.outputOn = 1;
    graphicState.encapsulated = kind == PsOutputEncapsulated;
    graphicState.deviceScale = DeviceUnitPostScript;
    graphicState.glyphScale = 22;
    graphicState.graphicsPath = "chart.eps";
    stream_ = open_memstream(&text_, &size_);
    graphicState.graphicsFile = stream_;
  }
  // Everything written so far, and from a mark on.
  std::string Text() {
    std::fflush(stream_);
    return std::string(text_, size_);
  }
  size_t Mark() { return Text().size(); }
  std::vector<std::string> LinesSince(size_t mark) {
    std::vector<std::string> lines;
    std::istringstream in(Text().substr(mark));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::vector<std::string> AllLines() { return LinesSince(0); }

 private:
  void CloseStream() {
    if (stream_ != nullptr) std::fclose(stream_);
    std::free(text_);
    stream_ = nullptr;
    text_ = nullptr;
    size_ = 0;
    graphicState.graphicsFile = nullptr;
  }
  FILE* stream_ = nullptr;
  char* text_ = nullptr;
  size_t size_ = 0;
};

// One metafile record: its size in words, its function and its parameters.
struct MetaRecord {
  uint32_t size;
  int function;
  std::vector<int> parameters;  // 16-bit words, signed
  bool operator==(const MetaRecord&) const = default;
};

class MetafileTest : public GraphicsTest {
 protected:
  // A metafile page of width x height device units in a buffer of the given
  // size, its header written, with the default colours.
  void StartMetafile(int width = 7680, int height = 5760, int64_t bufferSize = MetaBufferInitialSize) {
    std::free(graphicState.buffer);
    graphicSettings.width = width;
    graphicSettings.height = height;
    graphicSettings.bitmapOutput = 0;
    graphicSettings.postScriptOutput = 0;
    graphicSettings.metafileOutput = 1;
    const int mode = graphicState.graphMode;
    graphicState = GraphicState{};
    graphicState.graphMode = mode;
    graphicState.outputOn = 1;
    graphicState.deviceScale = DeviceUnitMetafile;
    graphicState.glyphScale = 24;
    graphicState.metaBufferSize = bufferSize;
    graphicState.buffer = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(bufferSize), 1));
    WriteMetafileHeader();
    headerEnd_ = graphicState.metaWritePos;
  }
  // The words of the buffer so far.
  std::vector<unsigned> BufferWords() const {
    std::vector<unsigned> words;
    for (int64_t i = 0; i < graphicState.metaWritePos; i++)
      words.push_back(graphicState.buffer[2 * i] | (graphicState.buffer[2 * i + 1] << 8));
    return words;
  }
  // The records from a word position on (by default those after the header).
  std::vector<MetaRecord> RecordsFrom(int64_t start) const {
    const std::vector<unsigned> w = BufferWords();
    std::vector<MetaRecord> records;
    for (size_t p = static_cast<size_t>(start); p + 2 < w.size();) {
      MetaRecord r{w[p] | (w[p + 1] << 16), static_cast<int>(w[p + 2]), {}};
      if (r.size < 3 || p + r.size > w.size()) break;
      for (size_t k = 3; k < r.size; k++) r.parameters.push_back(static_cast<int16_t>(w[p + k]));
      records.push_back(r);
      p += r.size;
    }
    return records;
  }
  std::vector<MetaRecord> Drawn() const { return RecordsFrom(headerEnd_); }
  int64_t Mark() const { return graphicState.metaWritePos; }

  int64_t headerEnd_ = 0;
};

constexpr int SelectObject = 0x012D;
constexpr int SetTextColor = 0x0209;
constexpr int SetTextAlign = 0x012E;

inline MetaRecord Select(int object) { return {4, SelectObject, {object}}; }
inline MetaRecord Box(int function, int lower, int right, int upper, int left) {
  return {7, function, {lower, right, upper, left}};
}
inline MetaRecord Polyline(const std::vector<int>& points) {
  std::vector<int> parameters = {static_cast<int>(points.size() / 2)};
  parameters.insert(parameters.end(), points.begin(), points.end());
  return {static_cast<uint32_t>(4 + points.size()), MetaRecordPolyline, parameters};
}
inline MetaRecord TextRecord(int y, int x, int count, int characters) {
  return {8, MetaRecordExtTextOut, {y, x, count, 0, characters}};
}

}  // namespace
