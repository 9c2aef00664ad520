#pragma once

#include <string>

// The sites outside the program that the library talks to, each by the scheme and host of its
// root ("https://host"). Tests point them at a server of their own.
enum class OutsideSite {
  // The central bank's site with the yearly exchange-rate files.
  ExchangeRates,
  // The cadastre office's public viewing application ("Nahlížení do KN").
  CadastreViewer,
};

std::string OutsideSiteRoot(OutsideSite site);
// Replaces a site's root for the rest of the run; an empty root restores the real one.
void SetOutsideSiteRoot(OutsideSite site, std::string root);
