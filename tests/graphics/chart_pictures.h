// Reading the colour ASCII pictures of the graphic charts: what one object
// adds to a chart (the picture with it against the picture without it), the
// pieces of ink it draws, and the answers of swetest and python that say
// where it belongs.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "graphics_file_fixture.h"

namespace {

using Raster = std::vector<std::string>;

struct Pixel {
  int x, y;
  char color;
};

// A piece of ink: its pixels and their bounding box.
struct Blob {
  std::vector<Pixel> pixels;
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  double CentreX() const { return (left + right) / 2.0; }
  double CentreY() const { return (top + bottom) / 2.0; }
};

inline char At(const Raster& picture, int x, int y) {
  if (y < 0 || y >= static_cast<int>(picture.size()) || x < 0 || x >= static_cast<int>(picture[y].size()))
    return '\0';
  return picture[y][x];
}

// The pixels of `with` that differ from `without`, within the columns below
// xLimit (the chart area, left of any info column).
inline std::vector<Pixel> Added(const Raster& with, const Raster& without, int xLimit = 1 << 30) {
  std::vector<Pixel> added;
  for (size_t y = 0; y < with.size() && y < without.size(); y++)
    for (size_t x = 0; x < with[y].size() && x < without[y].size() && static_cast<int>(x) < xLimit; x++)
      if (with[y][x] != without[y][x]) added.push_back({static_cast<int>(x), static_cast<int>(y), with[y][x]});
  return added;
}

// Pixels of one colour grouped into pieces: pixels within `reach` of each
// other (in both directions) belong to one piece, so that a glyph of
// separate strokes stays one piece.
inline std::vector<Blob> Blobs(const std::vector<Pixel>& pixels, char color, int reach) {
  std::vector<Pixel> left;
  for (const Pixel& p : pixels)
    if (p.color == color) left.push_back(p);
  std::vector<Blob> blobs;
  while (!left.empty()) {
    Blob blob;
    std::vector<Pixel> frontier = {left.back()};
    left.pop_back();
    while (!frontier.empty()) {
      const Pixel p = frontier.back();
      frontier.pop_back();
      blob.pixels.push_back(p);
      blob.left = std::min(blob.left, p.x);
      blob.right = std::max(blob.right, p.x);
      blob.top = std::min(blob.top, p.y);
      blob.bottom = std::max(blob.bottom, p.y);
      for (size_t k = 0; k < left.size();) {
        if (std::abs(left[k].x - p.x) <= reach && std::abs(left[k].y - p.y) <= reach) {
          frontier.push_back(left[k]);
          left[k] = left.back();
          left.pop_back();
        } else {
          k++;
        }
      }
    }
    blobs.push_back(blob);
  }
  return blobs;
}

// The piece whose centre is nearest a point, and its distance.
inline const Blob* NearestBlob(const std::vector<Blob>& blobs, double x, double y, double& distance) {
  const Blob* best = nullptr;
  distance = 1e9;
  for (const Blob& b : blobs) {
    const double d = std::hypot(b.CentreX() - x, b.CentreY() - y);
    if (d < distance) {
      distance = d;
      best = &b;
    }
  }
  return best;
}

// True when a pixel of the colour lies within r of the point.
inline bool ColorNear(const Raster& picture, int x, int y, int r, char color) {
  for (int v = y - r; v <= y + r; v++)
    for (int u = x - r; u <= x + r; u++)
      if (At(picture, u, v) == color) return true;
  return false;
}

inline std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The drawing coordinates of a PostScript file: dots, lines, line
// continuations, filled boxes, ellipses and texts, in device units.
inline std::vector<std::pair<int64_t, int64_t>> PostScriptPoints(const std::string& file) {
  static const std::regex two(R"(^(-?\d+) (-?\d+) (d|t)$)");
  static const std::regex four(R"(^(-?\d+) (-?\d+) (-?\d+) (-?\d+) (l|rf|el)$)");
  static const std::regex text(R"(^(-?\d+) (-?\d+)\(.*\)center$)");
  std::vector<std::pair<int64_t, int64_t>> points;
  std::smatch m;
  for (const std::string& line : Rows(file)) {
    if (std::regex_match(line, m, two) || std::regex_match(line, m, text)) {
      points.push_back({std::stoll(m[1]), std::stoll(m[2])});
    } else if (std::regex_match(line, m, four)) {
      const int64_t a = std::stoll(m[1]), b = std::stoll(m[2]), c = std::stoll(m[3]), d = std::stoll(m[4]);
      if (m[5] == "l") {
        points.push_back({a, b});
        points.push_back({c, d});
      } else if (m[5] == "rf") {
        points.push_back({a, b});
        points.push_back({a + c, b + d});
      } else {
        points.push_back({c - a, d - b});
        points.push_back({c + a, d + b});
      }
    }
  }
  return points;
}

// The drawing coordinates of a metafile's records: polyline points, the
// edges of ellipses and rectangles, the places of texts.
inline std::vector<std::pair<int64_t, int64_t>> MetafilePoints(const std::string& bytes) {
  std::vector<unsigned> w;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    w.push_back(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
  std::vector<std::pair<int64_t, int64_t>> points;
  auto word = [&](size_t i) { return static_cast<int64_t>(static_cast<int16_t>(w[i])); };
  for (size_t p = 20; p + 2 < w.size();) {
    const uint32_t size = w[p] | (w[p + 1] << 16);
    const unsigned function = w[p + 2];
    if (size < 3 || p + size > w.size()) break;
    if (function == 0x0325) {
      for (unsigned k = 0; k < w[p + 3]; k++) points.push_back({word(p + 4 + 2 * k), word(p + 5 + 2 * k)});
    } else if (function == 0x0418 || function == 0x041B) {
      points.push_back({word(p + 6), word(p + 5)});
      points.push_back({word(p + 4), word(p + 3)});
    } else if (function == 0x0A32) {
      points.push_back({word(p + 4), word(p + 3)});
    }
    p += size;
  }
  return points;
}

// Points outside 0..width, 0..height, with a margin of slack; the first
// few are listed.
inline std::string PointsOffThePage(const std::vector<std::pair<int64_t, int64_t>>& points, int64_t width,
                             int64_t height, int64_t slack) {
  std::string off;
  int count = 0;
  for (const auto& [x, y] : points) {
    if (x >= -slack && y >= -slack && x <= width + slack && y <= height + slack) continue;
    if (count++ < 5) off += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
  }
  return count == 0 ? "" : std::to_string(count) + " off the page:" + off;
}

}  // namespace
