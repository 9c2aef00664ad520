#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

#include <string>

class HttpsTransport;

// The area maps of the attachments: Web Mercator tiles of one layer put together round a
// position, with a marker on it and the layer's attribution.
inline constexpr int kAreaMapWidth = 1200;
inline constexpr int kAreaMapHeight = 900;
// The most a tile may weigh, and the most tiles a map may take.
inline constexpr std::uint64_t kMaxTileBytes = 1048576;
inline constexpr std::size_t kMaxMapTiles = 64;

struct TTileLayer {
  // The tile addresses' template ("https://.../{z}/{x}/{y}.png") and the attribution to draw.
  std::string pattern;
  std::string attribution;
};

// The map of width × height pixels at the zoom, centred on the position (WGS84 degrees) with the
// marker there. Each tile is fetched over https with the peer verified, at most kMaxTileBytes,
// and decoded as PNG or JPEG; raises EKXException with the text for the user when the layer has
// no address, a tile cannot be fetched or is no picture.
QImage ComposeAreaMap(HttpsTransport& transport, const TTileLayer& layer, double latitude, double longitude, int zoom,
                      int width = kAreaMapWidth, int height = kAreaMapHeight);

// The map as JPEG bytes.
AnsiString AreaMapJpeg(const QImage& map);
