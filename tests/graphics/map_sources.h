// The public sources of the map data, read here on their own rather than
// through the converters or the tables: the Natural Earth land of world-atlas
// (TopoJSON), the GSHHG shoreline dumps of gmt, and the IAU boundaries and
// name points of d3-celestial (GeoJSON).
#pragma once

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace map_sources {

struct LonLat {
  double lon;  // degrees east (right ascension in degrees, -180..180, for the sky)
  double lat;
};
using Ring = std::vector<LonLat>;

// A JSON value: enough of the language for these files.
struct Json {
  enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
  double number = 0.0;
  std::string text;
  std::vector<Json> items;
  std::map<std::string, Json> members;

  const Json& operator[](const std::string& key) const { return members.at(key); }
  const Json& operator[](size_t i) const { return items.at(i); }
  bool Has(const std::string& key) const { return members.count(key) > 0; }
};

class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : text_(text) {}
  Json Read() {
    Blanks();
    Json value;
    const char c = text_.at(pos_);
    if (c == '{') {
      value.kind = Json::Object;
      pos_++;
      Blanks();
      if (text_[pos_] == '}') {
        pos_++;
        return value;
      }
      for (;;) {
        Blanks();
        const std::string key = ReadString();
        Blanks();
        Expect(':');
        value.members[key] = Read();
        Blanks();
        if (text_[pos_] == ',') {
          pos_++;
          continue;
        }
        Expect('}');
        return value;
      }
    }
    if (c == '[') {
      value.kind = Json::Array;
      pos_++;
      Blanks();
      if (text_[pos_] == ']') {
        pos_++;
        return value;
      }
      for (;;) {
        value.items.push_back(Read());
        Blanks();
        if (text_[pos_] == ',') {
          pos_++;
          continue;
        }
        Expect(']');
        return value;
      }
    }
    if (c == '"') {
      value.kind = Json::String;
      value.text = ReadString();
      return value;
    }
    if (text_.compare(pos_, 4, "true") == 0 || text_.compare(pos_, 5, "false") == 0) {
      value.kind = Json::Bool;
      value.number = text_[pos_] == 't';
      pos_ += text_[pos_] == 't' ? 4 : 5;
      return value;
    }
    if (text_.compare(pos_, 4, "null") == 0) {
      pos_ += 4;
      return value;
    }
    value.kind = Json::Number;
    char* end = nullptr;
    value.number = std::strtod(text_.c_str() + pos_, &end);
    if (end == text_.c_str() + pos_) throw std::runtime_error("JSON: bad value");
    pos_ = static_cast<size_t>(end - text_.c_str());
    return value;
  }

 private:
  void Blanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) pos_++;
  }
  void Expect(char c) {
    if (text_.at(pos_) != c) throw std::runtime_error(std::string("JSON: expected ") + c);
    pos_++;
  }
  // The string's bytes; escapes other than \" and \\ are kept as they stand.
  std::string ReadString() {
    Expect('"');
    std::string out;
    while (text_.at(pos_) != '"') {
      if (text_[pos_] == '\\') {
        out += text_[pos_ + 1];
        pos_ += 2;
      } else {
        out += text_[pos_++];
      }
    }
    pos_++;
    return out;
  }

  const std::string& text_;
  size_t pos_ = 0;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline Json ReadJson(const std::string& path) {
  const std::string text = ReadFile(path);
  return JsonReader(text).Read();
}

// The polygons of world-atlas's land object, each its outer ring and holes:
// the arcs are delta-encoded on a grid that the transform scales and moves;
// a negative arc index ~i is arc i reversed.
inline std::vector<std::vector<Ring>> ReadTopoJsonLand(const std::string& path) {
  const Json topology = ReadJson(path);
  const Json& transform = topology["transform"];
  const double sx = transform["scale"][0].number, sy = transform["scale"][1].number;
  const double tx = transform["translate"][0].number, ty = transform["translate"][1].number;
  std::vector<Ring> arcs;
  for (const Json& arc : topology["arcs"].items) {
    Ring points;
    double x = 0, y = 0;
    for (const Json& delta : arc.items) {
      x += delta[0].number;
      y += delta[1].number;
      points.push_back({x * sx + tx, y * sy + ty});
    }
    arcs.push_back(points);
  }
  auto ring = [&](const Json& indexes) {
    Ring points;
    for (const Json& index : indexes.items) {
      const int i = static_cast<int>(index.number);
      Ring part = i >= 0 ? arcs.at(i) : Ring(arcs.at(~i).rbegin(), arcs.at(~i).rend());
      points.insert(points.end(), part.begin() + (points.empty() ? 0 : 1), part.end());
    }
    return points;
  };
  std::vector<std::vector<Ring>> polygons;
  for (const Json& geometry : topology["objects"]["land"]["geometries"].items) {
    const bool multi = geometry["type"].text == "MultiPolygon";
    std::vector<const Json*> parts;
    if (multi)
      for (const Json& part : geometry["arcs"].items) parts.push_back(&part);
    else
      parts.push_back(&geometry["arcs"]);
    for (const Json* part : parts) {
      std::vector<Ring> rings;
      for (const Json& indexes : part->items) rings.push_back(ring(indexes));
      polygons.push_back(rings);
    }
  }
  return polygons;
}

// The pieces of shoreline of a gmt coast -M dump, each as written.
inline std::vector<Ring> ReadGmtDump(const std::string& path) {
  std::istringstream in(ReadFile(path));
  std::vector<Ring> pieces;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    if (line[0] == '>') {
      pieces.emplace_back();
      continue;
    }
    std::istringstream numbers(line);
    LonLat p{};
    numbers >> p.lon >> p.lat;
    if (!pieces.empty()) pieces.back().push_back(p);
  }
  return pieces;
}

struct SkyFigure {
  std::vector<Ring> rings;  // one, or two for Serpens
  LonLat label{};           // where the name goes
};

// The constellations by IAU abbreviation.
inline std::map<std::string, SkyFigure> ReadConstellations(const std::string& boundsPath,
                                                           const std::string& namesPath) {
  std::map<std::string, SkyFigure> figures;
  const Json bounds = ReadJson(boundsPath);
  const Json names = ReadJson(namesPath);
  for (const Json& feature : bounds["features"].items) {
    Ring ring;
    for (const Json& point : feature["geometry"]["coordinates"][0].items) ring.push_back({point[0].number, point[1].number});
    figures[feature["id"].text].rings.push_back(ring);
  }
  for (const Json& feature : names["features"].items) {
    const Json& point = feature["geometry"]["coordinates"];
    figures[feature["id"].text].label = {point[0].number, point[1].number};
  }
  return figures;
}

}  // namespace map_sources
