#pragma once

#include <optional>
#include <string>
#include <string_view>

// The public cost-indicator pages of a year on the cost-indicator web site, whose host the
// program's settings name ("Cenove ukazatele server"): "https://" and the host (with a port,
// or given with "https://" in front), then "/dok/ceny/thu_", the year and ".html". None for an
// empty host, another scheme, or a host that carries a path, a query, a user or characters no
// host name has, and for a year that is not four digits.
std::optional<std::string> CostIndicatorPageUrl(std::string_view host, int year);

// The years the indicator menu offers, newest first.
inline constexpr int kCostIndicatorYears[] = {2026, 2025, 2024, 2023};
