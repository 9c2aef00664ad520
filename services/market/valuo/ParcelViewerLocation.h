#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QUrl>

#include <cstdint>
#include <optional>
#include <string>

// A parcel's definition point from the public cadastre viewer (docs/market.md): its parcel
// page links to the viewer's map centred on the point, in S-JTSK metres as the map writes them
// (both negative).

// The viewer's pages larger than this are refused.
inline constexpr std::uint64_t kViewerMaxPageBytes = 2ull * 1024 * 1024;

struct TViewerPoint {
  double x = 0;  // the map's "x": minus the S-JTSK Y (westing)
  double y = 0;  // the map's "y": minus the S-JTSK X (southing)
};

// The point of the first link of the page to the viewer's map whose "x" and "y" are numbers
// inside the system's area; none without one.
std::optional<TViewerPoint> ReadViewerDefinitionPoint(const std::string& page);

// The scheme, host and port the viewer's pages are asked at in place of the public viewer's
// (a test server's); an empty address brings back the public viewer. Returns the one replaced.
QUrl SetCadastreViewerRoot(const QUrl& root);

// The parcel's latitude and longitude (WGS84) from its definition point; false with a message
// for the user when the parcel id is not a number, the page cannot be had or lacks the point.
bool LocateParcelaGPS(const AnsiString& parcelId, double& latitude, double& longitude, AnsiString& message);
