#include "graphics/maps.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "compute/dates.h"
#include "compute/positions.h"
#include "data/constellations.h"
#include "data/map_tables.h"
#include "data/tables.h"
#include "device/glyphs.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "device/strokes.h"
#include "graphics/shown_objects.h"
#include "graphics/wheel.h"
#include "shell/constants.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

const WorldMapRegion* worldMapRegions = WorldMapTable;
int worldMapCursor = 0;

namespace {

constexpr int MapColumns = 360;
constexpr int HalfMapColumns = 180;
constexpr int EquatorRow = 90;
constexpr int MapRows = 180;
// A region's origin x is this less its longitude (west positive).
constexpr int RegionColumnOffset = 181;
// On the globe a region point enters the projection one degree west of its
// grid column.
constexpr int RegionGlobeOffset = 1;
constexpr int EllipseHalfWidth = 180;
constexpr int EllipseCentreRow = 91;
constexpr int NoPoint = -1000;
// Sky dots every five degrees, bright on the lines of 15 degrees of right
// ascension and 10 of declination; only above a glyph scale of 2.
constexpr int SkyDotStep = 5;
constexpr int SkyDotMinimumScale = 2;
constexpr int LakeColorEntry = 7;
constexpr int SkyLineRainbowEntry = 6;
constexpr int SkyModifiedColorEntry = 7;
constexpr int SkyLabelColorEntry = 5;
constexpr int IcosahedronColorEntry = 6;
constexpr int DodecahedronColorEntry = 4;
constexpr int StepCountLimit = MapColumns;  // no command moves further than once round the map
constexpr int LabelRise = 12;               // label steps, in glyph units
constexpr int LabelDrop = 6;
constexpr int CharacterWidth = 6;  // the stroke font's cell, in text units
constexpr int CharacterHeight = 10;

int Mod(int value, int divisor) {
  const int r = value % divisor;
  return r < 0 ? r + divisor : r;
}

int WrapColumn(int x) { return Mod(x, MapColumns); }

// Where the map is drawn: the glyph scale, the projection and the page.
struct MapView {
  bool globe = false;
  bool elliptical = false;
  int s = 1;
  int rotation = 0;
  int cx = 0, cy = 0, rx = 0, ry = 0;
};

MapView MakeView(bool globe, int rotation) {
  const GraphicSettings& gs = graphicSettings;
  MapView view;
  view.globe = globe;
  view.elliptical = !globe && gs.ellipticalMap && graphicState.graphMode != GraphModeAngleLines;
  view.s = graphicState.glyphScale;
  view.rotation = rotation;
  view.cx = gs.width / 2;
  view.cy = gs.height / 2;
  view.rx = gs.width / 2 - 1;
  view.ry = gs.height / 2 - 1;
  return view;
}

// Pixel x of a map column on the flat maps (x already turned by the rotation).
int FlatPixelX(const MapView& view, int x, int y) {
  if (!view.elliptical) return x * view.s;
  return HalfMapColumns * view.s + (x - HalfMapColumns) * EllipticalRowWidth(y) / HalfMapColumns;
}

// A figure walked one grid step at a time. x is the figure's own column,
// without the rotation; the flat maps draw it turned by the rotation, the
// projections turn it themselves.
class FigureWalk {
 public:
  FigureWalk(const MapView& view, bool world) : view_(view), world_(world) {}

  void Start(int x, int y) {
    x_ = WrapColumn(x);
    y_ = y;
    Remember();
  }

  // One step; a pen-up step only moves.
  void Step(int dx, int dy, bool penUp) {
    const int previousColumn = Column();
    x_ = WrapColumn(x_ + dx);
    y_ += dy;
    if (penUp) {
      Remember();
      return;
    }
    // A step across the edge of the map is not joined: the walk restarts at
    // the new point.
    if (std::abs(Column() - previousColumn) > HalfMapColumns) Remember();
    if (view_.globe)
      StepOnGlobe();
    else
      DrawLine(previousX_, previousY_, FlatPixelX(view_, Column(), y_), (y_ - 1) * view_.s, 0);
    Remember();
  }

  int x() const { return x_; }
  int y() const { return y_; }

 private:
  // The column the edge test sees: turned by the rotation on the flat maps.
  int Column() const { return view_.globe ? x_ : WrapColumn(x_ + view_.rotation); }

  bool Project(int& px, int& py) const {
    const int longitude = world_ ? x_ - RegionGlobeOffset : x_;
    return ProjectGlobePoint(px, py, view_.cx, view_.cy, view_.rx, view_.ry, longitude, y_,
                             view_.rotation);
  }

  // The current point becomes the previous one.
  void Remember() {
    if (view_.globe) {
      previousShown_ = !Project(previousX_, previousY_);
    } else {
      previousX_ = FlatPixelX(view_, Column(), y_);
      previousY_ = (y_ - 1) * view_.s;
    }
  }

  void StepOnGlobe() {
    int px = 0, py = 0;
    if (Project(px, py)) return;  // hidden: the next visible point starts afresh
    if (previousShown_) DrawLine(previousX_, previousY_, px, py, 0);
  }

  const MapView& view_;
  bool world_;
  int x_ = 0;
  int y_ = 0;
  int previousX_ = 0;
  int previousY_ = 0;
  bool previousShown_ = false;
};

// How far a span of the page, from start for size units, moves to lie on a
// page of the given size.
int ShiftOntoPage(int start, int size, int page) {
  if (start < 0) return -start;
  return std::min(0, page - (start + size));
}

// A label drawn without flags (centred on x and y, at the device's text
// scale) that would cross an edge of the page, as a figure that the edge of
// the flat map cuts or one at the rim of the globe, moves in until it is
// whole.
void KeepLabelOnPage(int& x, int& y, const char* label) {
  const int s = graphicState.deviceScale;
  const int width = static_cast<int>(std::strlen(label)) * CharacterWidth * s;
  const int height = CharacterHeight * s;
  // The cells' top left as DrawTextString places them.
  x += ShiftOntoPage(x + s - width / 2, width, graphicSettings.width);
  y += ShiftOntoPage(y - height / 2, height, graphicSettings.height);
}

bool StepOfLetter(char letter, int& dx, int& dy) {
  switch (letter) {
    case 'L': dx = -1; dy = 0; return true;
    case 'R': dx = 1; dy = 0; return true;
    case 'U': dx = 0; dy = -1; return true;
    case 'D': dx = 0; dy = 1; return true;
    case 'H': dx = -1; dy = -1; return true;
    case 'E': dx = 1; dy = -1; return true;
    case 'G': dx = -1; dy = 1; return true;
    case 'F': dx = 1; dy = 1; return true;
    default: return false;
  }
}

int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// A sign and the given number of digits: "-031" is -31.
int SignedNumber(const char* text, int digits) {
  int value = 0;
  for (int i = 1; i <= digits; i++) value = 10 * value + Digit(text[i]);
  return text[0] == '-' ? -value : value;
}

int RegionColor(int digit) {
  const GraphicState& g = graphicState;
  if (g.graphMode == GraphModeAngleLines) return g.foregroundColor;
  if (g.graphMode == GraphModeGlobe && graphicSettings.modifiedForm) return g.dimColor;
  return digit >= 1 && digit <= 7 ? GraphRainbowColorTable[digit] : GraphGeneralColorTable[LakeColorEntry];
}

void DrawWorldRegions(const MapView& view) {
  const char* name = nullptr;
  const char* origin = nullptr;
  const char* path = nullptr;
  while (ReadNextMapRegion(name, origin, path)) {
    SetDrawColor(RegionColor(Digit(name[0])));
    const int longitude = SignedNumber(origin, 3);  // west positive
    const int latitude = SignedNumber(origin + 4, 2);
    FigureWalk walk(view, true);
    walk.Start(RegionColumnOffset - longitude, EquatorRow - latitude);
    int dx = 0, dy = 0;
    for (const char* p = path; StepOfLetter(*p, dx, dy); p++) walk.Step(dx, dy, false);
  }
}

// The -Xi colours of the sky: all but on the polar map and the elliptical map.
bool SkyInModifiedColors(const MapView& view) {
  return graphicSettings.modifiedForm && graphicState.graphMode != GraphModePolar &&
         !(graphicState.graphMode == GraphModeWorldMap && view.elliptical);
}

// The count after a command letter: no digits or 0 mean one step.
int ReadCommandCount(const char*& p) {
  int count = 0;
  for (; *p >= '0' && *p <= '9'; p++)
    if (count < StepCountLimit) count = 10 * count + (*p - '0');
  return count > 0 ? std::min(count, StepCountLimit) : 1;
}

// The steps of one command from (x, y), the figure's own position; false for
// a letter outside the language.
bool CommandSteps(char letter, const char*& p, int x, int y, int& count, int& dx, int& dy) {
  dx = dy = 0;
  switch (letter) {
    case 'U': case 'u': dy = -1; break;
    case 'D': case 'd': dy = 1; break;
    case 'L': case 'l': dx = -1; break;
    case 'R': case 'r': dx = 1; break;
    default: return false;
  }
  const bool toGridLine = letter >= 'A' && letter <= 'Z';
  count = toGridLine ? CountGridLineSteps(letter, x, y) : ReadCommandCount(p);
  return true;
}

void DrawSkyFigure(const MapView& view, int number, const char* outline) {
  constexpr int HeaderLength = 9;
  for (int i = 0; i < HeaderLength; i++)
    if (outline[i] == '\0') return;
  const int labelX = Digit(outline[0]);
  const int labelY = Digit(outline[1]);
  const int hours = 10 * Digit(outline[2]) + Digit(outline[3]);
  const int degrees = 10 * Digit(outline[4]) + Digit(outline[5]);
  const int declination = SignedNumber(outline + 6, 2);

  const bool modified = SkyInModifiedColors(view);
  SetDrawColor(modified ? GraphGeneralColorTable[SkyModifiedColorEntry]
                        : GraphRainbowColorTable[SkyLineRainbowEntry]);
  FigureWalk walk(view, false);
  walk.Start(MapColumns - (15 * hours + degrees), EquatorRow - declination);
  int minX = walk.x(), maxX = walk.x(), minY = walk.y(), maxY = walk.y();
  for (const char* p = outline + HeaderLength; *p != '\0';) {
    char letter = *p++;
    const bool penUp = letter == 'b';
    if (penUp && (letter = *p++) == '\0') break;
    int count = 0, dx = 0, dy = 0;
    if (!CommandSteps(letter, p, walk.x(), walk.y(), count, dx, dy)) {
      ShowError("Bad draw.");
      return;
    }
    for (int i = 0; i < count; i++) {
      walk.Step(dx, dy, penUp);
      if (penUp) continue;
      minX = std::min(minX, walk.x());
      maxX = std::max(maxX, walk.x());
      minY = std::min(minY, walk.y());
      maxY = std::max(maxY, walk.y());
    }
  }
  if (!graphicSettings.showChartInfo || number < 1 || number > ConstellationCount) return;

  // The abbreviation at (digit - 1) eighths across the figure's extent.
  int x = WrapColumn(minX + (maxX - minX) * (labelX - 1) / 8);
  const int y = minY + (maxY - minY) * (labelY - 1) / 8;
  SetDrawColor(modified ? graphicState.dimColor : GraphGeneralColorTable[SkyLabelColorEntry]);
  const char* abbreviation = ConstellationAbbrevTable[number];
  int px = 0, py = 0;
  if (view.globe) {
    if (ProjectGlobePoint(px, py, view.cx, view.cy, view.rx, view.ry, x, y, view.rotation)) return;
  } else {
    x = WrapColumn(x + view.rotation);
    px = FlatPixelX(view, x, y);
    py = y * view.s;
  }
  KeepLabelOnPage(px, py, abbreviation);
  DrawTextString(abbreviation, px, py, 0);
}

// Dots every five degrees of the rectangular sky map, before the figures.
void DrawSkyDots(const MapView& view) {
  const GraphicState& g = graphicState;
  for (int y = SkyDotStep; y <= MapRows - SkyDotStep; y += SkyDotStep) {
    for (int x = SkyDotStep; x <= MapColumns; x += SkyDotStep) {
      int column = x + view.rotation;
      if (column >= MapColumns) column -= MapColumns;
      SetDrawColor(x % 15 == 0 && y % 10 == 0 ? g.foregroundColor : g.dimColor);
      DrawPoint(column * view.s, y * view.s);
    }
  }
}

// W'(a) of the outline: the half width of the ellipse at latitude a.
int OutlineHalfWidth(int a, int s) {
  if (a >= 90) return 0;
  const double radicand = static_cast<double>(EllipseHalfWidth * EllipseHalfWidth - 4 * a * a);
  return TruncateToInt(s * std::sqrt(radicand) + 0.5);
}

// The elliptical outline, a degree of latitude at a time, each half and side.
void DrawEllipticalOutline(const MapView& view) {
  const int s = view.s;
  SetDrawColor(graphicState.foregroundColor);
  for (const int p : {-1, 1}) {
    const int lower = p == 1 ? 1 : 0;
    for (int a = 89; a >= 0; a--) {
      for (const int m : {-1, 1}) {
        const int right = m == 1 ? 1 : 0;
        const int x1 = HalfMapColumns * s + m * OutlineHalfWidth(a + 1, s) - right;
        const int x2 = HalfMapColumns * s + m * OutlineHalfWidth(a, s) - right;
        DrawLine(x1, (p * (a + 1) + EquatorRow) * s - lower, x2, (p * a + EquatorRow) * s - lower, 0);
      }
    }
  }
}

// The chart's objects at the points where they stand at the zenith, with their
// glyphs below them, raised where they would crowd an earlier glyph.
void DrawObjectsAtZenith(const MapView& view, bool sky) {
  const int s = view.s;
  double base = sky ? (view.globe ? 180.0 : 180.0 - view.rotation)
                    : ConvertBase60ToDecimal(mainChart.longitude);
  if (base < 0.0) base += 360.0;
  double rightAscension[ObjCount] = {};
  double declination[ObjCount] = {};
  for (int object = 1; object <= ObjLast; object++)
    ConvertChartToEquatorial(currentPositions.longitude[object], currentPositions.latitude[object],
                             rightAscension[object], declination[object]);

  int pointX[ObjCount] = {}, pointY[ObjCount] = {};
  int labelX[ObjCount] = {}, labelY[ObjCount] = {};
  bool shown[ObjCount] = {};
  for (int object = 1; object <= ObjLast; object++) {
    shown[object] = IsObjectShownInGraph(object);
    if (!shown[object]) continue;
    // The sky point overhead, or the place where it is overhead.
    const double ra = rightAscension[object];
    const double a = CentreRadians(sky ? ra : rightAscension[ObjMidheaven] - ra);
    const double x = NormalizeDegrees(180.0 - base - a * DegreesPerRadian);
    const double y = 90.0 - declination[object] * DegreesPerRadian;
    if (view.globe) {
      if (ProjectGlobePoint(pointX[object], pointY[object], view.cx, view.cy, view.rx, view.ry, x, y,
                            view.rotation))
        pointX[object] = NoPoint;
    } else {
      pointX[object] = TruncateToInt(x * s);
      pointY[object] = TruncateToInt(y * s);
    }
    labelX[object] = pointX[object];
    labelY[object] = pointY[object] + LabelDrop * s;
  }
  const int rise = LabelRise * s;
  for (int i = 1; i <= ObjLast; i++) {
    if (!shown[i]) continue;
    int nearest = INT_MAX, nearestRaised = INT_MAX;
    for (int j = 1; j < i; j++) {
      if (!shown[j]) continue;
      const int dx = std::abs(labelX[i] - labelX[j]);
      nearest = std::min(nearest, dx + std::abs(labelY[i] - labelY[j]));
      nearestRaised = std::min(nearestRaised, dx + std::abs(labelY[i] - rise - labelY[j]));
    }
    if ((nearest < rise || nearestRaised < rise) && nearest < nearestRaised) labelY[i] -= rise;
  }
  for (int object = ObjLast; object >= 1; object--)
    if (shown[object] && pointX[object] >= 0) DrawObjectGlyph(object, labelX[object], labelY[object]);
  for (int object = ObjLast; object >= 1; object--) {
    if (!shown[object] || pointX[object] < 0) continue;
    SetDrawColor(GraphObjectColorTable[object]);
    DrawSpot(pointX[object], pointY[object]);
  }
}

}  // namespace

void ConvertChartToEquatorial(double longitude, double latitude, double& rightAscension,
                              double& declination) {
  rightAscension = (longitude - runState.siderealOffset + settings.siderealAdjustment) * RadiansPerDegree;
  declination = latitude * RadiansPerDegree;
  RotateSphericalCoordinates(rightAscension, declination, ConstObliquity);
}

double CentreRadians(double angle) {
  angle = NormalizeRadians(angle);
  return angle > Pi ? angle - TwoPi : angle;
}

bool ReadNextMapRegion(const char*& name, const char*& origin, const char*& path) {
  if (worldMapCursor < 0) worldMapCursor = 0;
  const WorldMapRegion& region = worldMapRegions[worldMapCursor];
  if (region.origin[0] == '\0') {
    worldMapCursor = 0;
    return false;
  }
  worldMapCursor++;
  name = region.name;
  origin = region.origin;
  path = region.path;
  if (graphicSettings.listMapRegions && graphicState.outputOn) {
    const int digit = Digit(name[0]);
    SetTextColor(digit >= 1 && digit <= 7 ? RainbowColorTable[digit] : GeneralColorTable[LakeColorEntry]);
    WriteText(name + 1);
    WriteText("\n");
  }
  return true;
}

bool ProjectGlobePoint(int& x, int& y, int cx, int cy, int rx, int ry, double longitude,
                       double colatitude, int rotation) {
  if (graphicState.graphMode == GraphModePolar) {
    const bool south = graphicSettings.modifiedForm;
    const double q = std::sin(colatitude * RadiansPerDegree);
    const double degrees = south ? 90.0 + longitude + rotation : 270.0 - longitude - rotation;
    const double angle = degrees * RadiansPerDegree;
    x = cx + TruncateToInt(q * rx * std::cos(angle) - 0.5);
    y = cy + TruncateToInt(q * ry * std::sin(angle) - 0.5);
    return south ? colatitude < 90.0 : colatitude > 90.0;
  }
  double l = NormalizeDegrees(longitude + rotation);
  if (graphicSettings.globeTilt != 0.0) {
    double lon = l * RadiansPerDegree;
    double lat = (90.0 - colatitude) * RadiansPerDegree;
    RotateSphericalCoordinates(lon, lat, graphicSettings.globeTilt * RadiansPerDegree);
    l = NormalizeDegrees(lon * DegreesPerRadian);
    colatitude = 90.0 - lat * DegreesPerRadian;
  }
  const double lr = l * RadiansPerDegree;
  const double cr = colatitude * RadiansPerDegree;
  x = cx + TruncateToInt(rx * -std::cos(lr) * std::sin(cr) - 0.5);
  y = cy + TruncateToInt(ry * -std::cos(cr) - 0.5);
  return l > 180.0;
}

// The modulo is taken non-negative, so that U at row 0 runs its ten steps.
int CountGridLineSteps(char command, int x, int y) {
  switch (command) {
    case 'U': return Mod(y - 1, 10) + 1;
    case 'D': return 10 - Mod(y, 10);
    case 'L': return Mod(x + 599, 15) + 1;
    case 'R': return 15 - Mod(x + 600, 15);
    default: return 0;
  }
}

int EllipticalRowWidth(int y) {
  const double d = 2.0 * (y - EllipseCentreRow);
  // Beyond the poles the radicand is negative: such rows have no width.
  const double radicand = std::max(0.0, static_cast<double>(EllipseHalfWidth) * EllipseHalfWidth - d * d);
  return TruncateToInt(graphicState.glyphScale * std::sqrt(radicand) + 0.5);
}

void DrawGridEdgeOnMap(double longitude1, double sinLatitude1, double longitude2,
                       double sinLatitude2) {
  const int s = graphicState.glyphScale;
  auto end = [s](double longitude, double sine, int& x, int& y) {
    const double latitude = std::asin(std::clamp(sine, -1.0, 1.0)) * DegreesPerRadian;
    x = TruncateToInt(NormalizeDegrees(longitude) * s + 0.5);
    y = TruncateToInt((90.0 - latitude) * s + 0.5);
  };
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  end(longitude1, sinLatitude1, x1, y1);
  end(longitude2, sinLatitude2, x2, y2);
  DrawWrappedLine(x1, y1, x2, y2, 0, graphicSettings.width - 1);
}

void DrawEarthPolyhedra(int rotation) {
  const double phi = (1.0 + std::sqrt(5.0)) / 2.0;
  // Icosahedron: the sine of its vertices' latitude is 1 / sqrt 5.
  const double v = 1.0 / (2.0 * phi - 1.0);
  SetDrawColor(GraphGeneralColorTable[IcosahedronColorEntry]);
  for (int a = rotation; a < rotation + 360; a += 72) {
    DrawGridEdgeOnMap(a, v, a + 72, v);
    DrawGridEdgeOnMap(a - 36, -v, a + 36, -v);
    DrawGridEdgeOnMap(a, v, a, 1.0);
    DrawGridEdgeOnMap(a + 36, -v, a + 36, -1.0);
    DrawGridEdgeOnMap(a, v, a + 36, -v);
    DrawGridEdgeOnMap(a, v, a - 36, -v);
  }
  // Dodecahedron: vertex latitudes of about 52.6 and 10.8 degrees.
  constexpr double FiftyFourDegrees = 0.9424777960769379;
  const double t = (1.0 / std::sqrt(3.0)) / phi;
  const double f = t / std::cos(FiftyFourDegrees);
  const double g = std::sqrt(1.0 - f * f);
  const double h = g / (2.0 * phi + 1.0);
  SetDrawColor(GraphGeneralColorTable[DodecahedronColorEntry]);
  for (int a = rotation; a < rotation + 360; a += 72) {
    DrawGridEdgeOnMap(a - 36, g, a + 36, g);
    DrawGridEdgeOnMap(a, -g, a + 72, -g);
    DrawGridEdgeOnMap(a + 36, g, a + 36, h);
    DrawGridEdgeOnMap(a, -g, a, -h);
    DrawGridEdgeOnMap(a + 36, h, a + 72, -h);
    DrawGridEdgeOnMap(a + 36, h, a, -h);
  }
}

void DrawConstellationOutline(int number, const char* outline, bool globe, int rotation) {
  DrawSkyFigure(MakeView(globe, rotation), number, outline);
}

void DrawWorldOrSkyMap(bool sky, bool globe, int rotation) {
  const GraphicState& g = graphicState;
  const MapView view = MakeView(globe, rotation);
  if (sky && !globe && !view.elliptical && g.glyphScale / g.deviceScale > SkyDotMinimumScale)
    DrawSkyDots(view);
  if (sky) {
    for (int number = 1; number <= ConstellationCount; number++)
      DrawSkyFigure(view, number, ConstellationOutlineTable[number]);
  } else {
    DrawWorldRegions(view);
  }
  if (globe) {
    SetDrawColor(g.foregroundColor);
    DrawEllipse(0, 0, graphicSettings.width - 1, graphicSettings.height - 1);
  } else if (view.elliptical && !graphicSettings.modifiedForm) {
    DrawEllipticalOutline(view);
  }
  const bool objects = g.graphMode == GraphModeGlobe ||
                       (g.graphMode == GraphModeWorldMap && sky && !globe && !view.elliptical);
  if (graphicSettings.modifiedForm && objects) DrawObjectsAtZenith(view, sky);
}
