/*
 * Answers a site's root from a table of real addresses, unless a non-empty replacement stands in a
 * second table of the same size.
 */
#include "webdesk/OutsideSites.h"

#include <array>

namespace {

// The rows follow the order of the OutsideSite enumerators, whose values index both tables; a new
// site needs its row at the matching place.
constexpr std::array kRealSiteRoots{
    "https://www.cnb.cz",
    "https://nahlizenidokn.cuzk.cz",
    "https://www.stavebnistandardy.cz",
    "https://geoportal.nli.cz",
    "https://geoportal.uhul.cz",
    "https://mapy.cz",
    "https://api.mapy.cz",
};

std::array<std::string, kRealSiteRoots.size()>& ReplacedSiteRoots() {
  static std::array<std::string, kRealSiteRoots.size()> roots;
  return roots;
}

}  // namespace

std::string OutsideSiteRoot(OutsideSite site) {
  const auto index = static_cast<std::size_t>(site);
  const std::string& replaced = ReplacedSiteRoots()[index];
  return replaced.empty() ? std::string(kRealSiteRoots[index]) : replaced;
}

void SetOutsideSiteRoot(OutsideSite site, std::string root) {
  ReplacedSiteRoots()[static_cast<std::size_t>(site)] = std::move(root);
}
