/*
 * Computes one body of the older ephemeris for a date. ComputePlacalcObject turns a program object
 * and universal time into a body number and ephemeris time; ComputePlacalcBody then moves the
 * shared mean elements to that time, takes the position from a series or from the files and
 * changes its origin where needed. The Earth and the Moon of the last date are cached, so several
 * bodies at one date share them. Code that moves the elements to another date must move them back
 * before they are read again. Delta T and the calendar conversions keep no state.
 */
#include "compute/placalc.h"

#include <cmath>
#include <limits>
#include <utility>

#include "compute/placalc_theory.h"
#include "shell/settings.h"
#include "shell/helpers.h"

namespace {

// Light time per AU, in days.
constexpr double LightDaysPerAU = 0.0057683;
constexpr double MoonSpeedStep = 0.0001;
constexpr double TrueNodeStep = 0.005;
constexpr double MeanNodeSpeed = -0.053;
constexpr double MeanApogeeSpeed = 0.111404;
// NaN is unequal to everything, itself included, so a cache dated NoDate misses at its first
// request.
constexpr double NoDate = std::numeric_limits<double>::quiet_NaN();

struct SunCache {
  double date = NoDate;
  double longitude = 0.0, distance = 0.0, z = 0.0, speed = 0.0;
  double distanceChange = 0.0, zChange = 0.0;
};
struct MoonCache {
  double date = NoDate;
  double longitude = 0.0, distance = 0.0, z = 0.0;
};

SunCache placalcSunCache;
MoonCache placalcMoonCache;

double MoonMeanDistance() { return PlacalcOrbitTable[PlacalcOrbitMoon].semiMajorAxis; }

// The Moon at another date, the elements moved there and back.
void ComputeMoonAt(double date, double t, double& longitude, double& distance, double& z) {
  // The mean elements are shared, so they go back to t afterwards; otherwise the nutation and the
  // Moon computed next would belong to the shifted date.
  UpdatePlacalcMeanElements(date);
  ComputePlacalcMoon(longitude, distance, z);
  UpdatePlacalcMeanElements(t);
}

// Needs the mean elements at t already, which ComputeMoonAt leaves behind.
void ComputeMoonNow(double t, double& longitude, double& distance, double& z) {
  if (placalcMoonCache.date != t) {
    ComputePlacalcMoon(placalcMoonCache.longitude, placalcMoonCache.distance, placalcMoonCache.z);
    placalcMoonCache.date = t;
  }
  longitude = placalcMoonCache.longitude;
  distance = placalcMoonCache.distance;
  z = placalcMoonCache.z;
}

struct NodeVector {
  double x, y, z;
};

NodeVector MoonVector(double longitude, double distance, double z) {
  // distance runs to the Moon itself, so its projection on the ecliptic is shorter whenever z is
  // not zero.
  const double rho = std::sqrt(distance * distance - z * z);
  return {rho * std::cos(longitude / DegreesPerRadian),
          rho * std::sin(longitude / DegreesPerRadian), z};
}

// The true node from the Moon at t + step (a), t - step (b) and t (c): the
// node lines of the planes through c and a and through b and c.
void ComputeTrueNode(double t, double& longitude, double& speed) {
  double lon, dist, z;
  ComputeMoonAt(t + TrueNodeStep, t, lon, dist, z);
  const NodeVector a = MoonVector(lon, dist, z);
  ComputeMoonAt(t - TrueNodeStep, t, lon, dist, z);
  const NodeVector b = MoonVector(lon, dist, z);
  ComputeMoonNow(t, lon, dist, z);
  const NodeVector c = MoonVector(lon, dist, z);

  // The cross product of two Moon positions is normal to the orbit plane, and its x and y parts
  // give the line where that plane meets the ecliptic. Dividing by d1, the z part, makes the
  // direction independent of the order of the two positions.
  const double d1 = KeepAwayFromZero(c.x * a.y - a.x * c.y);
  const double node1 = WrapPlacalcDegrees(
      std::atan2((c.y * a.z - c.z * a.y) / d1, KeepAwayFromZero((c.x * a.z - c.z * a.x) / d1)) *
      DegreesPerRadian);
  const double d2 = KeepAwayFromZero(c.y * b.x - c.x * b.y);
  const double node2 = WrapPlacalcDegrees(
      std::atan2((b.y * c.z - b.z * c.y) / d2, KeepAwayFromZero((b.x * c.z - b.z * c.x) / d2)) *
      DegreesPerRadian);
  // node1 belongs to t + step / 2 and node2 to t - step / 2, so the node at t lies halfway and the
  // gap is the motion over one step. Nodes at 0.01 and 359.99 still give a gap of 0.02.
  const double gap = DiffPlacalcDegrees(node1, node2);
  longitude = WrapPlacalcDegrees(node2 + gap / 2.0);
  speed = gap / TrueNodeStep;
}

// The mean apogee: the apogee of the mean lunar orbit projected on the
// ecliptic, its latitude, and the distance of the orbit's empty focus.
void ComputeMeanApogee(double& longitude, double& distance, double& latitude) {
  const PlacalcElements& moon = placalcMeanElements[PlacalcOrbitMoon];
  const double inclination = moon.inclination / DegreesPerRadian;
  // Angle along the orbit from the node to the apogee, which is 180 degrees past the perigee.
  const double a = WrapPlacalcDegreesBySign(moon.perihelion - moon.node + 180.0);
  double projected = a;
  // At 90 and 270 degrees the tangent is unbounded and the projection changes nothing, so a passes
  // through. Elsewhere atan answers only between -90 and 90: a = 135 with an inclination of 5.145
  // gives -44.88, and adding 180 makes it 135.12.
  if (moon.inclination != 0.0 && std::fabs(a - 90.0) >= 1e-10 && std::fabs(a - 270.0) >= 1e-10) {
    projected =
        std::atan(std::tan(a / DegreesPerRadian) * std::cos(inclination)) * DegreesPerRadian;
    if (a > 90.0 && a < 270.0) projected += 180.0;
  }
  longitude = WrapPlacalcDegreesBySign(projected + moon.node);
  distance = 2.0 * MoonMeanDistance() * moon.eccentricity;
  latitude = std::asin(std::sin(a / DegreesPerRadian) * std::sin(inclination)) * DegreesPerRadian;
}

}  // namespace

void ReverseWordBytes(unsigned char* buffer, int count) {
  for (int i = 0; i < count; i++) {
    unsigned char* word = buffer + 4 * i;
    std::swap(word[0], word[3]);
    std::swap(word[1], word[2]);
  }
}

double ComputePlacalcDeltaT(double t) {
  const double y = (18262.0 + t) / 365.25 + 100.0;  // years since 1800.0
  const double whole = std::floor(y);
  const double year = whole + 1800.0;
  const double c = y / 100.0;
  double seconds;
  // The parabola is lowered here so that it starts at 63 seconds: c = 2 gives 102 - 102 + 63.
  if (year >= 2000.0) {
    seconds = 25.5 * c * c - 102.0 + 63.0;
  } else if (year >= DeltaTFirstYear) {
    // The last year to come here, 1999, gives i = 362, so i + 1 = 363 is still the final entry of
    // the table.
    const int i = static_cast<int>(year) - DeltaTFirstYear;
    const double first = DeltaTTable[i];
    seconds = (first + (DeltaTTable[i + 1] - first) * (y - whole)) * 0.01;
  } else if (year >= 948.0) {
    seconds = 25.5 * c * c;
  } else {
    // At the year 948, where c = -8.52, this formula and the one above both give about 1851
    // seconds.
    seconds = 1361.7 + 320.0 * c + 44.3 * c * c;
  }
  return seconds / 86400.0;
}

// January and February count as months of the year before, so that a leap day ends the counted
// year. For 1 January 2000, 12h, Gregorian, y = 1999 and m = 14: 2451192 + 428 + 1 + 0.5 - 63.5 =
// 2451558, and the century correction -(19 - 4) + 2 = -13 gives 2451545.
double ConvertDateToPlacalcJulian(int month, int day, int year, int gregorian, double hours) {
  double y = year;
  double m = month;
  if (month < 3) {
    y -= 1.0;
    m += 13.0;
  } else {
    m += 1.0;
  }
  double julian =
      std::floor(365.25 * (4712.0 + y)) + std::floor(30.6 * m + 1e-6) + day + hours / 24.0 - 63.5;
  if (gregorian) {
    const double a = std::floor(std::fabs(y) / 100.0);
    const double b = std::floor(std::fabs(y) / 400.0);
    if (y >= 0.0) {
      julian = julian - (a - b) + 2.0;
    } else {
      julian = julian + (a - b) + 2.0;
      if (std::fmod(y, 100.0) == 0.0 && std::fmod(y, 400.0) != 0.0) julian -= 1.0;
    }
  }
  return julian;
}

void ConvertPlacalcJulianToDate(int gregorian, int& month, int& day, int& year, double& hours,
                                double julianDay) {
  // For Julian day 2451545 the Gregorian steps turn a from 2483627.5 into 2483640.5, the 13 days
  // between the calendars. Then b = 2483763, c = 6799 and e = 14, which gives month 1, day 1, year
  // 2000.
  double a = 32082.5 + julianDay;
  if (gregorian) {
    const double b = std::floor(a / 36525.0);
    double c = a + b - std::floor(a / 146100.0) - 38.0;
    if (julianDay >= 1830691.5) c += 1.0;
    a = a + std::floor(c / 36525.0) - std::floor(c / 146100.0) - 38.0;
  }
  const double b = std::floor(123.0 + a);
  const double c = std::floor((b - 122.2) / 365.25);
  const double e = std::floor((b - std::floor(365.25 * c)) / 30.6001);
  double m = e - 1.0;
  if (m > 12.0) m -= 12.0;
  month = static_cast<int>(m);
  day = static_cast<int>(b - std::floor(365.25 * c) - std::floor(30.6001 * e));
  year = static_cast<int>(c + std::floor((e - 1.9999) / 12.0) - 4800.0);
  // Julian days begin at noon, so half a day is added to count from midnight: a whole number gives
  // 12 hours.
  hours = (julianDay - std::floor(julianDay + 0.5) + 0.5) * 24.0;
}

void ResetPlacalcCaches() {
  placalcSunCache = SunCache{};
  placalcMoonCache = MoonCache{};
  placalcElementDate = NoDate;  // the elements are computed again at the next date
  ClosePlacalcFiles();
}

int ComputePlacalcBody(int body, int flags, double& longitude, double& distance, double& latitude,
                       double& speed, double t) {
  UpdatePlacalcMeanElements(t);
  const bool heliocentric = (flags & PlacalcHeliocentric) != 0;
  const bool earthNeeded = heliocentric ? (body == PlacalcEarth || body == PlacalcMoon)
                                        : (body != PlacalcMoon && body != PlacalcMeanNode &&
                                           body != PlacalcTrueNode && body != PlacalcMeanApogee);
  SunCache& earth = placalcSunCache;
  // The Earth serves as the origin for geocentric positions, and its own record gives the Sun when
  // turned by 180 degrees below.
  if (earthNeeded && earth.date != t) {
    ComputePlacalcInnerPlanet(PlacalcEarth, earth.longitude, earth.distance, earth.z, earth.speed,
                              earth.distanceChange, t, earth.zChange);
    earth.date = t;
  }
  if (body < 0 || body > PlacalcLastBody) return -1;

  double lon = 0.0, dist = 0.0, z = 0.0, v = 0.0, lat = 0.0;
  bool lightTime = false;
  if (body == PlacalcEarth) {
    lon = earth.longitude;
    dist = earth.distance;
    z = earth.z;
    v = earth.speed;
    if (!heliocentric) {
      lon = WrapPlacalcDegrees(lon + 180.0);
      z = -z;
    }
    lat = std::asin(z / dist) * DegreesPerRadian;
    lightTime = true;
  } else if (body == PlacalcMoon) {
    ComputePlacalcMoon(lon, dist, z);
    // Stored so that a true node at the same date finds this Moon in the cache.
    placalcMoonCache = {t, lon, dist, z};
    // A rough daily motion that stands when neither the speed nor a heliocentric place is asked
    // for.
    v = 12.0;
    if (heliocentric || (flags & PlacalcWantSpeed)) {
      double lon2, dist2, z2;
      ComputeMoonAt(t + MoonSpeedStep, t, lon2, dist2, z2);
      if (heliocentric) {
        const double moonLon = lon, moonDist = dist, moonLon2 = lon2, moonDist2 = dist2;
        ConvertPlacalcHelioToGeo(lon, dist, earth.longitude, -earth.distance, moonLon, moonDist, z);
        // The conversion subtracts its first vector, so the negative distance adds the Earth to
        // the geocentric Moon and makes it heliocentric.
        ConvertPlacalcHelioToGeo(lon2, dist2, earth.longitude + MoonSpeedStep * earth.speed,
                                 -(earth.distance + MoonSpeedStep * earth.distanceChange), moonLon2,
                                 moonDist2, z2);
      }
      v = DiffPlacalcDegrees(lon2, lon) / MoonSpeedStep;
    }
    lat = std::asin(z / dist) * DegreesPerRadian;
  } else if (body == PlacalcMeanNode) {
    lon = WrapPlacalcDegrees(placalcMeanElements[PlacalcOrbitMoon].node);
    dist = MoonMeanDistance();
    lat = 0.0;
    v = MeanNodeSpeed;
  } else if (body == PlacalcTrueNode) {
    ComputeTrueNode(t, lon, v);
    dist = MoonMeanDistance();
    lat = 0.0;
  } else if (body == PlacalcMeanApogee) {
    ComputeMeanApogee(lon, dist, lat);
    v = MeanApogeeSpeed;
  } else {
    double dr, dz;
    // Jupiter and the bodies after it come from the files.
    const int found =
        body > PlacalcMars ? InterpolatePlacalcFileBody(body, lon, dist, z, v, dr, t, dz)
                           : ComputePlacalcInnerPlanet(body, lon, dist, z, v, dr, t, dz);
    if (found != 0) return -1;
    if (!heliocentric) {
      double geoLon, geoDist, nextLon, nextDist;
      ConvertPlacalcHelioToGeo(geoLon, geoDist, earth.longitude, earth.distance, lon, dist, z);
      // Both bodies are moved on by one day's change; the difference of the two geocentric
      // longitudes is the daily motion, negative when the body is retrograde.
      ConvertPlacalcHelioToGeo(nextLon, nextDist, earth.longitude + earth.speed,
                               earth.distance + earth.distanceChange, lon + v, dist + dr, z + dz);
      v = DiffPlacalcDegrees(nextLon, geoLon);
      lon = geoLon;
      dist = geoDist;
    }
    lat = std::asin(z / dist) * DegreesPerRadian;
    lightTime = true;
  }

  // Puts the body back to where it was when its light left: the Sun at distance 1 and 0.9856
  // degrees a day moves back by about 0.0057 degrees.
  if (lightTime && !(flags & PlacalcNoLightTime)) lon -= LightDaysPerAU * dist * v;
  if (!(flags & PlacalcNoNutation)) lon += placalcObliquity.nutationLongitude;
  lon = WrapPlacalcDegrees(lon);
  // Values read from damaged files can leave nothing sensible to show.
  if (!std::isfinite(lon) || !std::isfinite(dist) || !std::isfinite(lat) || !std::isfinite(v))
    return -1;
  // Outputs are written only now, so a failure leaves the caller's values as they were.
  longitude = lon;
  distance = dist;
  latitude = lat;
  speed = v;
  return 0;
}

int ComputePlacalcObject(int object, int heliocentric, double& longitude, double& latitude,
                         double& speed, double& distance, double julianDayUT) {
  int body;
  // Objects 1 to 10 become bodies 0 to 9, and objects 12 to 15 become bodies 14 to 17. Object 17
  // has no case and returns 0.
  if (object >= 1 && object <= 10) {
    body = object - 1;
  } else if (object == 11) {
    body = PlacalcChiron;
  } else if (object >= 12 && object <= 15) {
    body = object + 2;
  } else if (object == 16) {
    body = settings.trueNode ? PlacalcTrueNode : PlacalcMeanNode;
  } else if (object == 18) {
    body = PlacalcMeanApogee;
  } else {
    return 0;
  }
  double t = julianDayUT - PlacalcEpochJulianDay;
  // Delta T is taken at universal time and moves t to ephemeris time.
  t += ComputePlacalcDeltaT(t);
  double lon, lat, v, r;
  if (ComputePlacalcBody(body, PlacalcWantSpeed + (heliocentric ? PlacalcHeliocentric : 0), lon, r,
                         lat, v, t) != 0)
    return 0;
  longitude = lon;
  latitude = lat;
  speed = v;
  distance = r;
  return 1;
}
