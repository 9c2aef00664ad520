#pragma once

#include <string>

// The sites outside the program that the library talks to, each by the scheme and host of its
// root ("https://host"). Tests point them at a server of their own.
enum class OutsideSite {
  // The central bank's site with the yearly exchange-rate files.
  ExchangeRates,
  // The cadastre office's public viewing application ("Nahlížení do KN").
  CadastreViewer,
  // The construction cost-indicator web application (RTS data).
  CostIndicators,
  // The national forestry institute's geoportal with the forest management plans.
  ForestNli,
  // The forest management institute's geoportal.
  ForestUhul,
  // The public map service's home page; the map page built by the library has it as its base.
  MapService,
  // The host of the map service's script interface (its loader).
  MapApi,
};

std::string OutsideSiteRoot(OutsideSite site);
// Replaces a site's root for the rest of the run; an empty root restores the real one.
void SetOutsideSiteRoot(OutsideSite site, std::string root);
