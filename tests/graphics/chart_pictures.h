// Reading the colour ASCII pictures of the graphic charts: what one object
// adds to a chart (the picture with it against the picture without it), the
// pieces of ink it draws, and the answers of swetest and python that say
// where it belongs.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

char At(const Raster& picture, int x, int y) {
  if (y < 0 || y >= static_cast<int>(picture.size()) || x < 0 || x >= static_cast<int>(picture[y].size()))
    return '\0';
  return picture[y][x];
}

// The pixels of `with` that differ from `without`, within the columns below
// xLimit (the chart area, left of any info column).
std::vector<Pixel> Added(const Raster& with, const Raster& without, int xLimit = 1 << 30) {
  std::vector<Pixel> added;
  for (size_t y = 0; y < with.size() && y < without.size(); y++)
    for (size_t x = 0; x < with[y].size() && x < without[y].size() && static_cast<int>(x) < xLimit; x++)
      if (with[y][x] != without[y][x]) added.push_back({static_cast<int>(x), static_cast<int>(y), with[y][x]});
  return added;
}

// Pixels of one colour grouped into pieces: pixels within `reach` of each
// other (in both directions) belong to one piece, so that a glyph of
// separate strokes stays one piece.
std::vector<Blob> Blobs(const std::vector<Pixel>& pixels, char color, int reach) {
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
const Blob* NearestBlob(const std::vector<Blob>& blobs, double x, double y, double& distance) {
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
bool ColorNear(const Raster& picture, int x, int y, int r, char color) {
  for (int v = y - r; v <= y + r; v++)
    for (int u = x - r; u <= x + r; u++)
      if (At(picture, u, v) == color) return true;
  return false;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace
