#pragma once

// S-JTSK (Křovák) to positions on the earth.
//
// Coordinates are metres of the Czech and Slovak system, Y westing and X southing; the sign does
// not matter (the cadastre writes them positive, GIS programs negative). A pair outside the
// system's area (or 0) gives NaN for both results.

// Whether a pair lies inside the system's area, Czechia and Slovakia with a margin.
bool InsideJtsk(double y, double x);

// KrovakTransform: S-JTSK to WGS84 latitude and longitude in degrees, through the Bessel
// ellipsoid and the seven-parameter shift of the position vector (height 0).
void KrovakTransform(double y, double x, double& latitude, double& longitude);

// The first step alone: S-JTSK to latitude and longitude in degrees on the Bessel ellipsoid of
// the system (longitude east of Greenwich).
void KrovakToBessel(double y, double x, double& latitude, double& longitude);
