/*
 * Converts latitude and longitude to Web Mercator pixels of the whole world at a zoom, and those
 * pixels to tile numbers, offsets in a picture and tile addresses. TilesCovering takes a centre
 * such as WorldPixelOf returns, and the column and row of each placement can go straight into
 * TileAddress. The functions share no state, and they expect a zoom that is not negative.
 */
#include "services/maps/MapTiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Web Mercator reaches the poles only at infinity: its square world ends at this latitude.
constexpr double kMercatorLimit = 85.05112878;

double WorldSize(int zoom) { return std::ldexp(double(kMapTileSize), zoom); }

// Rounds down where C++ division rounds toward zero: pixel -1 divided by 256 must give tile -1,
// not 0, or the tiles on both sides of zero would share a number.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  std::int64_t quotient = value / divisor;
  if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
  return quotient;
}

bool ReplaceOnce(std::string& text, const std::string& key, const std::string& value) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return false;
  text.replace(at, key.size(), value);
  return true;
}

}  // namespace

TWorldPixel WorldPixelOf(double latitude, double longitude, int zoom) {
  const double size = WorldSize(zoom);
  // Without the clamp the tangent and 1 / cos grow without bound near the poles; at the limit
  // itself y comes out at about 0 or the full world size.
  const double phi = std::clamp(latitude, -kMercatorLimit, kMercatorLimit) * std::numbers::pi / 180;
  return {(longitude + 180) / 360 * size,
          (1 - std::log(std::tan(phi) + 1 / std::cos(phi)) / std::numbers::pi) / 2 * size};
}

TTileSpot TileSpotOf(double latitude, double longitude, int zoom) {
  const TWorldPixel pixel = WorldPixelOf(latitude, longitude, zoom);
  const auto x = std::int64_t(std::floor(pixel.x));
  const auto y = std::int64_t(std::floor(pixel.y));
  return {FloorDiv(x, kMapTileSize), FloorDiv(y, kMapTileSize), int(x - FloorDiv(x, kMapTileSize) * kMapTileSize),
          int(y - FloorDiv(y, kMapTileSize) * kMapTileSize)};
}

std::vector<TTilePlacement> TilesCovering(const TWorldPixel& centre, int zoom, int width, int height) {
  const std::int64_t tiles = std::int64_t(1) << zoom;
  const auto left = std::int64_t(std::floor(centre.x - width / 2.0));
  const auto top = std::int64_t(std::floor(centre.y - height / 2.0));
  std::vector<TTilePlacement> placements;
  for (std::int64_t row = FloorDiv(top, kMapTileSize); row * kMapTileSize < top + height; ++row) {
    if (row < 0 || row >= tiles) continue;
    // The tile number wraps but the offset uses the unwrapped column: at zoom 1, column -1 fetches
    // tile 1 yet is drawn left of column 0. A picture wider than the world therefore repeats
    // tiles.
    for (std::int64_t column = FloorDiv(left, kMapTileSize); column * kMapTileSize < left + width; ++column)
      placements.push_back({((column % tiles) + tiles) % tiles, row, int(column * kMapTileSize - left),
                            int(row * kMapTileSize - top)});
  }
  return placements;
}

std::string TileAddress(const std::string& pattern, int zoom, std::int64_t x, std::int64_t y) {
  if (pattern.rfind("https://", 0) != 0) return {};
  std::string address = pattern;
  if (!ReplaceOnce(address, "{z}", std::to_string(zoom)) || !ReplaceOnce(address, "{x}", std::to_string(x)) ||
      !ReplaceOnce(address, "{y}", std::to_string(y)))
    return {};
  return address;
}
