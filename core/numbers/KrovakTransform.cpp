/*
 * Converts plane coordinates of the S-JTSK system into latitude and longitude in degrees, on the
 * Bessel ellipsoid or on WGS84. KrovakToBessel checks the area and inverts the projection, giving
 * NaN for a point outside. KrovakTransform builds on that result: it turns it into earth-centred
 * coordinates, applies a seven-parameter shift to WGS84 and converts back to angles. The helpers
 * work in radians, so the two public conversions change units at their borders.
 */
#include "core/numbers/KrovakTransform.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
constexpr double kArcSecond = kDegree / 3600;

// The Bessel ellipsoid of 1841.
constexpr double kBesselA = 6377397.155;
constexpr double kBesselInverseFlattening = 299.1528128;
// WGS84.
constexpr double kWgsA = 6378137.0;
constexpr double kWgsInverseFlattening = 298.257223563;

// The projection: the cone's axis, its pseudo standard parallel and the scale on it; the
// longitude of origin is 42°30' east of Ferro.
constexpr double kLatitudeOfCentre = 49.5 * kDegree;
// Ferro is taken as 17°40' west of Greenwich, so 42°30' becomes 24°50' here, and the resulting
// longitudes count from Greenwich.
constexpr double kLongitudeOfOrigin = (24.0 + 50.0 / 60) * kDegree;
constexpr double kConeAxisColatitude = (30.0 + 17.0 / 60 + 17.3031 / 3600) * kDegree;
constexpr double kPseudoStandardParallel = 78.5 * kDegree;
constexpr double kScaleOnPseudoParallel = 0.9999;

// S-JTSK to WGS84: the position vector's shift (m), rotations and scale (ppm).
constexpr double kShiftX = 570.8, kShiftY = 85.7, kShiftZ = 462.8;
// Held in radians because ShiftToWgs multiplies by them directly as small angles.
constexpr double kRotationX = 4.998 * kArcSecond, kRotationY = 1.587 * kArcSecond, kRotationZ = 5.261 * kArcSecond;
constexpr double kScaleChange = 3.56e-6;

// The system's area, Czechia and Slovakia with a margin, in metres.
constexpr double kMinY = 100000, kMaxY = 1000000;
// The two ranges barely overlap, so a typical swapped pair, such as y = 1100000 and x = 600000, is
// refused.
constexpr double kMinX = 900000, kMaxX = 1400000;

struct Ellipsoid {
  double a;
  double e2;
};

constexpr Ellipsoid EllipsoidOf(double a, double inverseFlattening) {
  const double f = 1 / inverseFlattening;
  // The squared eccentricity from the flattening f; for the Bessel ellipsoid it is about 0.00667.
  return {a, 2 * f - f * f};
}

struct Geocentric {
  double x, y, z;
};

// Places the point on the ellipsoid's surface, at height 0; n is the radius of curvature in the
// prime vertical.
Geocentric ToGeocentric(const Ellipsoid& ellipsoid, double latitude, double longitude) {
  const double n = ellipsoid.a / std::sqrt(1 - ellipsoid.e2 * std::sin(latitude) * std::sin(latitude));
  return {n * std::cos(latitude) * std::cos(longitude), n * std::cos(latitude) * std::sin(longitude),
          n * (1 - ellipsoid.e2) * std::sin(latitude)};
}

void FromGeocentric(const Ellipsoid& ellipsoid, const Geocentric& point, double& latitude, double& longitude) {
  const double p = std::hypot(point.x, point.y);
  longitude = std::atan2(point.y, point.x);
  // This first guess is exact for a point at height 0. After the shift the point is slightly off
  // the surface, so the loop refines height and latitude in turn. The division by cos(latitude)
  // rules out the poles, which lie far from the system's area.
  latitude = std::atan2(point.z, p * (1 - ellipsoid.e2));
  for (int step = 0; step < 10; ++step) {
    const double n = ellipsoid.a / std::sqrt(1 - ellipsoid.e2 * std::sin(latitude) * std::sin(latitude));
    const double height = p / std::cos(latitude) - n;
    latitude = std::atan2(point.z, p * (1 - ellipsoid.e2 * n / (n + height)));
  }
}

// A rotation with sin a taken as a and cos a as 1, which suits angles of a few arc seconds. The
// signs follow the position vector convention; parameters given for a coordinate frame rotation
// need their rotations negated.
Geocentric ShiftToWgs(const Geocentric& p) {
  const double scale = 1 + kScaleChange;
  return {kShiftX + scale * (p.x - kRotationZ * p.y + kRotationY * p.z),
          kShiftY + scale * (kRotationZ * p.x + p.y - kRotationX * p.z),
          kShiftZ + scale * (-kRotationY * p.x + kRotationX * p.y + p.z)};
}

// The inverse of the oblique conformal conic projection on the Bessel ellipsoid, in radians.
void InverseKrovak(double y, double x, double& latitude, double& longitude) {
  static const Ellipsoid bessel = EllipsoidOf(kBesselA, kBesselInverseFlattening);
  const double e = std::sqrt(bessel.e2);
  const double sinCentre = std::sin(kLatitudeOfCentre);
  // The ellipsoid is first mapped conformally onto a sphere: a is its radius, b the factor that
  // stretches longitudes, gamma0 the centre's latitude on it, and t0 the constant that ties the
  // two latitudes together.
  const double a = bessel.a * std::sqrt(1 - bessel.e2) / (1 - bessel.e2 * sinCentre * sinCentre);
  const double b = std::sqrt(1 + bessel.e2 * std::pow(std::cos(kLatitudeOfCentre), 4) / (1 - bessel.e2));
  const double gamma0 = std::asin(sinCentre / b);
  const double t0 = std::tan(kPi / 4 + gamma0 / 2) * std::pow((1 + e * sinCentre) / (1 - e * sinCentre), e * b / 2) /
                    std::pow(std::tan(kPi / 4 + kLatitudeOfCentre / 2), b);
  const double n = std::sin(kPseudoStandardParallel);
  // The map radius of the pseudo standard parallel, about 1298039 m.
  const double r0 = kScaleOnPseudoParallel * a / std::tan(kPseudoStandardParallel);

  // The plane's origin is the cone's apex, so polar coordinates undo the flattening: r gives the
  // distance from the apex, and theta divided by n gives the longitude around the cone's axis.
  const double r = std::hypot(x, y);
  const double theta = std::atan2(y, x);
  const double d = theta / n;
  // The latitude relative to the cone's axis. At r = r0 the power is 1 and t is 78.5°, the pseudo
  // standard parallel itself; a smaller r gives a larger t.
  const double t = 2 * (std::atan(std::pow(r0 / r, 1 / n) * std::tan(kPi / 4 + kPseudoStandardParallel / 2)) - kPi / 4);
  // Turns the sphere from the cone's axis back to the earth's axis: u is the latitude on the
  // sphere and v the longitude from the origin.
  const double u = std::asin(std::cos(kConeAxisColatitude) * std::sin(t) -
                             std::sin(kConeAxisColatitude) * std::cos(t) * std::cos(d));
  const double v = std::asin(std::cos(t) * std::sin(d) / std::cos(u));
  // The ellipsoid's latitude appears on both sides of its equation, so it is found by repeated
  // substitution, starting from the close value u. A pass cuts the error to less than a hundredth,
  // so the fixed 12 passes are ample.
  double phi = u;
  for (int step = 0; step < 12; ++step)
    phi = 2 * (std::atan(std::pow(t0, -1 / b) * std::pow(std::tan(u / 2 + kPi / 4), 1 / b) *
                         std::pow((1 + e * std::sin(phi)) / (1 - e * std::sin(phi)), e / 2)) -
               kPi / 4);
  latitude = phi;
  // Subtracted because y grows westwards; dividing by b undoes the stretching of longitudes on the
  // sphere.
  longitude = kLongitudeOfOrigin - v / b;
}

}  // namespace

bool InsideJtsk(double y, double x) {
  // Signs are dropped because the same point is also written with both coordinates negative. NaN
  // fails the comparisons and counts as outside.
  y = std::fabs(y);
  x = std::fabs(x);
  return y >= kMinY && y <= kMaxY && x >= kMinX && x <= kMaxX;
}

void KrovakToBessel(double y, double x, double& latitude, double& longitude) {
  if (!InsideJtsk(y, x)) {
    latitude = longitude = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  InverseKrovak(std::fabs(y), std::fabs(x), latitude, longitude);
  latitude /= kDegree;
  longitude /= kDegree;
}

void KrovakTransform(double y, double x, double& latitude, double& longitude) {
  KrovakToBessel(y, x, latitude, longitude);
  // KrovakToBessel sets both results to NaN together, so testing one is enough.
  if (std::isnan(latitude)) return;
  static const Ellipsoid bessel = EllipsoidOf(kBesselA, kBesselInverseFlattening);
  static const Ellipsoid wgs = EllipsoidOf(kWgsA, kWgsInverseFlattening);
  // The angles arrive in degrees and go back to radians here. No height is known, so the point is
  // shifted as if it lay on the Bessel ellipsoid.
  const Geocentric shifted = ShiftToWgs(ToGeocentric(bessel, latitude * kDegree, longitude * kDegree));
  FromGeocentric(wgs, shifted, latitude, longitude);
  latitude /= kDegree;
  longitude /= kDegree;
}
