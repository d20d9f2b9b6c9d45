// The ephemeris files of the older method: one record every 80 days at the
// Julian days 80 k + 0.5, 1250 records (100,000 days) a file, each record the
// heliocentric longitude (1/3,600,000 degree), radius vector and distance from
// the ecliptic plane (1e-7 AU) of the family's bodies as big-endian 32-bit
// integers.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "compute/placalc.h"
#include "shell/file_search.h"
#include "shell/output.h"
#include "shell/text_format.h"

namespace {

constexpr double RecordDays = 80.0;
constexpr double FileDays = 100000.0;
// From two records before the block start to three after it, the reach of fifth-order
// interpolation.
constexpr int BlockRecords = 6;
constexpr int MaxFamilyBodies = 5;
constexpr int NoFileNumber = -10000;
constexpr double LongitudeUnit = 3600000.0;
constexpr double LengthUnit = 1e7;

// One set of files with its open handle and the last block read. The block start begins as NaN,
// which equals no date, so the first request has to read. placalcFileNumber tells which file the
// handle belongs to.
struct FileFamily {
  const char* prefix;
  int bodies;
  int (*open)(FILE*& file, double julianDay);
  FILE* placalcFile = nullptr;
  int64_t placalcFileNumber = NoFileNumber;
  double placalcBlockStart = std::numeric_limits<double>::quiet_NaN();
  // [record][body][longitude, radius, z]
  double placalcRecords[BlockRecords][MaxFamilyBodies][3] = {};

  // Three 4-byte words a body, so 5 bodies make 60 bytes.
  long RecordSize() const { return 12L * bodies; }
};

int OpenPlacalcOuterPlanetFile(FILE*& file, double julianDay);
int OpenPlacalcChironFile(FILE*& file, double julianDay);
int OpenPlacalcAsteroidFile(FILE*& file, double julianDay);

FileFamily outerPlanetFiles{"LRZ5_", 5, OpenPlacalcOuterPlanetFile};
FileFamily chironFiles{"CHI_", 1, OpenPlacalcChironFile};
FileFamily asteroidFiles{"CPJV_", 4, OpenPlacalcAsteroidFile};

struct EverettCoefficients {
  double fraction = std::numeric_limits<double>::quiet_NaN();
  double e0 = 0.0, e1 = 0.0, d0 = 0.0, d1 = 0.0, f0 = 0.0, f1 = 0.0, g0 = 0.0, g1 = 0.0;
};
EverettCoefficients placalcInterpolation;

// A negative number is written with M instead of a sign: -2 after CHI_ gives CHI_M2.
std::string FileName(const char* prefix, int64_t number) {
  return FormatText("%s%s%lld", prefix, number < 0 ? "M" : "",
                    static_cast<long long>(number < 0 ? -number : number));
}

// Opens the file of the day's number when another (or none) is open and seeks
// to the day's record.
int OpenFamilyFile(FileFamily& family, FILE*& file, double julianDay) {
  const double day = std::floor(julianDay);
  // Far beyond any file: nothing to open (and no number to form a name from).
  if (!(std::fabs(day) < 1e15)) return -1;
  // Rounding down keeps the record index within 0 to 1249 for negative days too: day -80 is record
  // 1249 of file -1. Day 2451520 is in file 24, record 51520 / 80 = 644, at offset 38640 when
  // records have 60 bytes.
  const int64_t number = static_cast<int64_t>(std::floor(day / FileDays));
  const long offset =
      static_cast<long>((static_cast<int64_t>(day) - static_cast<int64_t>(FileDays) * number) /
                        static_cast<int64_t>(RecordDays)) *
      family.RecordSize();
  const std::string name = FileName(family.prefix, number);
  if (file == nullptr || family.placalcFileNumber != number) {
    // Cleared before the new file is opened, so that a failed open does not leave the number of a
    // file that is closed.
    family.placalcFileNumber = NoFileNumber;
    if (file != nullptr) std::fclose(file);
    file = OpenFileOnSearchPath(name.c_str(), FileModeBinary);
    if (file == nullptr) {
      ReportEphemerisFileError(name.c_str(), -1);
      return -1;
    }
    family.placalcFileNumber = number;
  }
  if (std::fseek(file, offset, SEEK_SET) != 0) {
    ReportEphemerisFileError(name.c_str(), offset);
    return -1;
  }
  return 0;
}

// The open functions of the three families, each on the family's own handle.
int OpenPlacalcOuterPlanetFile(FILE*& file, double julianDay) {
  return OpenFamilyFile(outerPlanetFiles, file, julianDay);
}

int OpenPlacalcChironFile(FILE*& file, double julianDay) {
  return OpenFamilyFile(chironFiles, file, julianDay);
}

int OpenPlacalcAsteroidFile(FILE*& file, double julianDay) {
  return OpenFamilyFile(asteroidFiles, file, julianDay);
}

// Works on a copy, so the buffer needs no alignment and stays unchanged. A big-endian machine
// takes the bytes in the order they have.
int32_t DecodeWord(const unsigned char* bytes) {
  unsigned char word[4];
  std::memcpy(word, bytes, 4);
  if constexpr (std::endian::native == std::endian::little) ReverseWordBytes(word, 1);
  int32_t value;
  std::memcpy(&value, word, 4);
  return value;
}

// Reads the six records around the block start into the family's samples; on
// any failure the samples and the block start stay as they were.
int ReadBlock(FileFamily& family, double blockStart) {
  double records[BlockRecords][MaxFamilyBodies][3];
  unsigned char buffer[12 * MaxFamilyBodies];
  const size_t size = static_cast<size_t>(family.RecordSize());
  for (int i = 0; i < BlockRecords; i++) {
    // The days run from blockStart - 160 to blockStart + 240. Each record is located on its own,
    // because a block may cross from one file into the next.
    const double day = blockStart + RecordDays * i - 2.0 * RecordDays;
    if (family.open(family.placalcFile, day) != 0) return -1;
    const long position = std::ftell(family.placalcFile);
    // A record cut short by the end of the file is an error, not data.
    if (std::fread(buffer, 1, size, family.placalcFile) != size) {
      ReportEphemerisFileError(FileName(family.prefix, family.placalcFileNumber).c_str(), position);
      return -1;
    }
    for (int b = 0; b < family.bodies; b++) {
      // A stored 360000000 is 100 degrees.
      records[i][b][0] = DecodeWord(buffer + 12 * b) / LongitudeUnit;
      records[i][b][1] = DecodeWord(buffer + 12 * b + 4) / LengthUnit;
      records[i][b][2] = DecodeWord(buffer + 12 * b + 8) / LengthUnit;
    }
  }
  std::memcpy(family.placalcRecords, records, sizeof records);
  family.placalcBlockStart = blockStart;
  return 0;
}

// Wrapped into [-180, 180] so that longitudes may cross 0.
double WrapDifference(double d) {
  if (d > 180.0) return d - 360.0;
  if (d < -180.0) return d + 360.0;
  return d;
}

}  // namespace

void ClosePlacalcFiles() {
  // Each family keeps its prefix, body count and open function; the handle, file number, block
  // start and samples return to their initial values, so the next request opens and reads again.
  for (FileFamily* family : {&outerPlanetFiles, &chironFiles, &asteroidFiles}) {
    if (family->placalcFile != nullptr) std::fclose(family->placalcFile);
    *family = FileFamily{family->prefix, family->bodies, family->open};
  }
  placalcInterpolation = EverettCoefficients{};
}

// Everett's formula weights the two middle samples by q and p and adds multiples of the even
// differences at each. Order 3 reads samples from centre - 1 to centre + 2, a higher order from
// centre - 2 to centre + 3, and all of them must exist.
void InterpolateEverett(int centre, int order, const double* samples, double& value,
                        double& derivative, double fraction) {
  const double p = fraction, q = 1.0 - fraction;
  EverettCoefficients& c = placalcInterpolation;
  // The coefficients depend on the fraction alone, so the calls for longitude, distance and z at
  // one date compute them once.
  if (p != c.fraction) {
    c.fraction = p;
    c.e0 = (1.0 + q) * q * (q - 1.0) / 6.0;
    c.e1 = (1.0 + p) * p * (p - 1.0) / 6.0;
    c.d0 = (3.0 * q * q - 1.0) / 6.0;
    c.d1 = (3.0 * p * p - 1.0) / 6.0;
    c.f0 = c.e0 * (2.0 + q) * (q - 2.0) / 20.0;
    c.f1 = c.e1 * (2.0 + p) * (p - 2.0) / 20.0;
    c.g0 = (5.0 * q * q * q * q - 15.0 * q * q + 4.0) / 120.0;
    c.g1 = (5.0 * p * p * p * p - 15.0 * p * p + 4.0) / 120.0;
  }
  const double* y = samples + centre;
  const double a = WrapDifference(y[0] - y[-1]);
  const double raw = y[1] - y[0];
  const double f = WrapDifference(raw);
  const double d = WrapDifference(y[2] - y[1]);
  // Moves the first sample by a turn when the pair crosses 0. Samples 359 and 1 give raw = -358, f
  // = 2 and s = -360, so the linear part halfway is (-1 + 1) / 2 = 0. The value can fall outside 0
  // to 360; wrapping it is left to the caller.
  const double s = raw > 180.0 ? 360.0 : (raw < -180.0 ? -360.0 : 0.0);
  // Second differences at the two middle samples.
  const double delta0 = f - a;
  const double delta1 = d - f;
  value = q * (y[0] + s) + c.e0 * delta0 + p * y[1] + c.e1 * delta1;
  derivative = f + c.d1 * delta1 - c.d0 * delta0;
  if (order > 3) {
    const double r = WrapDifference(y[-1] - y[-2]);
    const double u = WrapDifference(y[3] - y[2]);
    // Fourth differences at the same two samples, each the change from one third difference to the
    // next.
    const double epsilon1 = u - d - delta1 - (delta1 - delta0);
    const double epsilon0 = delta1 - delta0 - (delta0 - (a - r));
    value += c.f1 * epsilon1 + c.f0 * epsilon0;
    derivative += c.g1 * epsilon1 - c.g0 * epsilon0;
  }
}

int InterpolatePlacalcFileBody(int body, double& longitude, double& distance, double& z,
                               double& speed, double& distanceChange, double t, double& zChange) {
  FileFamily* family;
  int index;
  if (body >= PlacalcJupiter && body <= PlacalcPluto) {
    family = &outerPlanetFiles;
    // The index relies on the bodies within a record following the order of the body numbers.
    index = body - PlacalcJupiter;
  } else if (body == PlacalcChiron) {
    family = &chironFiles;
    index = 0;
  } else if (body >= PlacalcCeres && body <= PlacalcVesta) {
    family = &asteroidFiles;
    index = body - PlacalcCeres;
  } else {
    return -1;
  }
  const double D = PlacalcEpochJulianDay + t;
  // For D = 2451545 the quotient rounds down to 30644, so the block starts at 2451520.5 and p =
  // 24.5 / 80 = 0.30625.
  const double blockStart = RecordDays * std::floor((D - 0.5) / RecordDays) + 0.5;
  const double p = (D - blockStart) / RecordDays;
  // Bodies of one family share the block, so a second one within the same 80 days needs no
  // reading.
  if (family->placalcBlockStart != blockStart && ReadBlock(*family, blockStart) != 0) return -1;

  double samples[3][BlockRecords];
  // Rearranged from records to one series per quantity, since the interpolation walks along
  // neighbouring samples.
  for (int i = 0; i < BlockRecords; i++)
    for (int k = 0; k < 3; k++) samples[k][i] = family->placalcRecords[i][index][k];
  // With centre 2, order 5 uses the whole block, indexes 0 to 5, and order 3 uses 1 to 4.
  const int order = (body == PlacalcJupiter || body == PlacalcSaturn) ? 5 : 3;
  double dLongitude, dDistance, dZ;
  InterpolateEverett(2, order, samples[0], longitude, dLongitude, p);
  InterpolateEverett(2, order, samples[1], distance, dDistance, p);
  InterpolateEverett(2, order, samples[2], z, dZ, p);
  // The derivatives are per interval of 80 days and become daily changes here.
  speed = dLongitude / RecordDays;
  distanceChange = dDistance / RecordDays;
  zChange = dZ / RecordDays;
  return 0;
}
