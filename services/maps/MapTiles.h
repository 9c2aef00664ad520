#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Web Mercator tiles of 256 pixels: the world at zoom z is 2^z tiles wide and high, tile (0, 0)
// in the north-west.
inline constexpr int kMapTileSize = 256;
inline constexpr int kMinMapZoom = 1;
inline constexpr int kMaxMapZoom = 19;

// A position as pixels of the whole world at a zoom (fractions kept).
struct TWorldPixel {
  double x = 0;
  double y = 0;
};
TWorldPixel WorldPixelOf(double latitude, double longitude, int zoom);

// The tile that holds a position and the pixel of that tile it falls on.
struct TTileSpot {
  std::int64_t tileX = 0;
  std::int64_t tileY = 0;
  int pixelX = 0;
  int pixelY = 0;
};
TTileSpot TileSpotOf(double latitude, double longitude, int zoom);

// One tile of a map and where its north-west corner goes in the map's picture.
struct TTilePlacement {
  std::int64_t tileX = 0;
  std::int64_t tileY = 0;
  int left = 0;
  int top = 0;
};
// The tiles that cover a map of width × height pixels whose centre is the world pixel; columns
// wrap round the date line, rows beyond the poles are left out.
std::vector<TTilePlacement> TilesCovering(const TWorldPixel& centre, int zoom, int width, int height);

// The address of a tile from a template with "{z}", "{x}" and "{y}": only these three numbers
// enter it. Empty when the template is not an "https://" address or lacks one of the three.
std::string TileAddress(const std::string& pattern, int zoom, std::int64_t x, std::int64_t y);
