#include "CostFrameServices.h"

#include "appraisal/methods/cost/forms/CostIndicatorServices.h"
#include "platform/webdesk/WebDesk.h"
#include "program/startup/ServiceBlocks.h"

#include <cstring>

namespace {

// A price text longer than this is no price.
constexpr std::size_t kThuPriceTextLimit = 64;

// The indicator the appraiser picked in WebDesk's browser: its price text, copied (bounded)
// before the library's list is given back.
std::optional<std::string> PickThuIndicator() {
  TTHUItem** list = nullptr;
  const int result = EdgeGetThu(list);
  std::optional<std::string> price;
  if (result != kWebDeskMissing && result != kWebDeskFailed && list && list[0] && list[0]->cena)
    price = std::string(list[0]->cena, strnlen(list[0]->cena, kThuPriceTextLimit));
  if (list) EdgeFreeThu(list);
  return price;
}

}  // namespace

void InstallCostFrameServices() {
  SetCostIndicatorServices({[] { return Blokace().MayUseService(TBlokace::THU); }, PickThuIndicator, nullptr});
}
