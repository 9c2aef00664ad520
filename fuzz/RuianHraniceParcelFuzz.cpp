// The parcel service's answer to HraniceParcel, as it comes over the network: every boundary
// read has an outline, rings of three points or more inside S-JTSK, within the bounds.
#include "RuianAnswersFuzz.h"

namespace ruianhraniceparcelfuzz {

TAXARO_FUZZ_ENTRY(ruian_hranice_parcel) {
  try {
    const std::vector<TParcelBoundary> boundaries = ReadHraniceParcelAnswer(std::string(BytesOf(data, size)));
    if (boundaries.size() > kRuianMaxParcels) Broken("too many parcels");
    std::size_t points = 0;
    for (const TParcelBoundary& boundary : boundaries) {
      if (boundary.id <= 0 || boundary.rings.empty() || boundary.rings.size() > kRuianMaxRings)
        Broken("a boundary beyond the bounds");
      for (const std::vector<TJtskPoint>& ring : boundary.rings) {
        if (ring.size() < 3 || ring.size() > kRuianMaxRingPoints) Broken("a ring beyond the bounds");
        for (const TJtskPoint& point : ring)
          if (!InsideJtsk(point.y, point.x)) Broken("a point outside S-JTSK");
        points += ring.size();
      }
    }
    if (points > kRuianMaxPoints) Broken("too many points");
  } catch (const ERuianAnswer&) {
  } catch (const ERuianFault&) {
  }
  return 0;
}

}  // namespace ruianhraniceparcelfuzz
