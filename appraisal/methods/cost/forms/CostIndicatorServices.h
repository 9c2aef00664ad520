#pragma once

#include <functional>
#include <optional>
#include <string>

// What the cost-indicator menu of the cost-method frame needs of the program: the block of
// the service (which shows its notice and answers whether the service may be used), the web
// automation library's pick of one indicator (its price text; none when the library returns no
// indicator) and the desktop's browser. Until the program installs them the service counts as
// free, no indicator is picked and the desktop opens the page.
struct CostIndicatorServices {
  std::function<bool()> mayUseService;
  std::function<std::optional<std::string>()> pickIndicator;
  std::function<bool(const std::string& url)> openUrl;
};

void SetCostIndicatorServices(CostIndicatorServices services);
const CostIndicatorServices& GetCostIndicatorServices();
