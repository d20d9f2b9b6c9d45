// The fixed-star catalogue: star n (1 to 47) is object 42 + n and sits in
// row n - 1 of the catalogue.
#pragma once

constexpr int StarCatalogSize = 47;

// Each row: right ascension hours, minutes, seconds; declination degrees,
// minutes, seconds, where the sign of the degrees applies to all three.
extern const double StarCatalogTable[StarCatalogSize][6];

// Visual magnitude of star n at index n; index 0 holds 0.
extern const double StarMagnitudeTable[StarCatalogSize + 1];
