/*
 * Builds the address of a year's page from a host setting, or gives nothing when the host or the
 * year does not fit. The text is first trimmed and stripped of its scheme and one trailing slash,
 * so the host check sees a bare name with at most a port.
 */
#include "appraisal/methods/cost/indicators/CostIndicatorPages.h"

#include <cctype>

namespace {

constexpr std::string_view kIndicatorPageScheme = "https://";

bool IndicatorPageHostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// A host name with an optional port: labels of letters, digits and hyphens, then ":digits".
bool IndicatorPagePlainHost(std::string_view host) {
  // Without a colon, find gives npos and substr takes the whole host as the name.
  const std::size_t colon = host.find(':');
  const std::string_view name = host.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.back() == '.' || name.front() == '-') return false;
  for (char c : name)
    if (!IndicatorPageHostCharacter(c)) return false;
  if (colon == std::string_view::npos) return true;
  const std::string_view port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::optional<std::string> CostIndicatorPageUrl(std::string_view host, int year) {
  while (!host.empty() && std::isspace(static_cast<unsigned char>(host.front()))) host.remove_prefix(1);
  while (!host.empty() && std::isspace(static_cast<unsigned char>(host.back()))) host.remove_suffix(1);
  if (host.size() >= kIndicatorPageScheme.size()) {
    std::string scheme(host.substr(0, kIndicatorPageScheme.size()));
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (scheme == kIndicatorPageScheme) host.remove_prefix(kIndicatorPageScheme.size());
  }
  if (!host.empty() && host.back() == '/') host.remove_suffix(1);
  if (!IndicatorPagePlainHost(host) || year < 1000 || year > 9999) return std::nullopt;
  return std::string(kIndicatorPageScheme) + std::string(host) + "/dok/ceny/thu_" + std::to_string(year) + ".html";
}
