// Pages of the public cadastre viewer: a definition point is taken only inside the S-JTSK area,
// so that it always gives a position on the earth.
#include "FuzzInput.h"

#include "core/numbers/KrovakTransform.h"
#include "services/market/valuo/ParcelViewerLocation.h"

#include <cmath>

namespace viewerpointfuzz {

TAXARO_FUZZ_ENTRY(viewer_point) {
  const std::optional<TViewerPoint> point = ReadViewerDefinitionPoint(std::string(BytesOf(data, size)));
  if (!point) return 0;
  if (!InsideJtsk(point->x, point->y)) Broken("a point outside the system's area");
  double latitude = 0;
  double longitude = 0;
  KrovakTransform(point->x, point->y, latitude, longitude);
  if (!std::isfinite(latitude) || !std::isfinite(longitude)) Broken("a point without a position");
  return 0;
}

}  // namespace viewerpointfuzz
