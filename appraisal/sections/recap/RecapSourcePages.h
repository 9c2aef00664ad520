#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>
#include <vector>

class TKXReviewInterfaceItem;

// The recapitulation's boxes that sum or take over values valued elsewhere say where the user
// changes them: the pages of this appraisal that hold those values, by the captions its window
// lists them under. A methodology or a building state that lists no such page gets no page
// named.

// The kinds of value the overview and the usual prices take from other pages.
enum class TRecapSource : std::uint8_t {
  costValue,                   // "Vecna celkem": buildings, other structures and land
  buildingsValue,              // "Vecna stav": the main buildings
  otherStructuresValue,        // "Vecna prisl": other structures and accessories
  reproduction,                // "Reprodukcni": main buildings and other structures
  buildingsReproduction,       // "Reprodukcni stavby"
  otherStructuresReproduction, // "Reprodukcni ostatni"
  landValue,                   // "Vecna poz"
  comparisonValue,             // "Porovnavaci"
  yieldValue,                  // "Vynosova"
  investments,                 // "Investice SS"
  // The price indicators' figures copied from the first valued building and parcel.
  firstBuildingArea,           // "JCZP Plocha"
  firstLandPrice,              // "JCZP Pozemky"
};

// The hint of a box of the kind, of the current or the future state (code page 1250), for an
// appraisal whose window lists the pages (ListedSections) and whose property is of the group
// (PropertyTypeGroup). The pages are named as the window's tabs name them.
AnsiString RecapSourceHint(TRecapSource source, bool future, const std::vector<TKXReviewInterfaceItem*>& listedPages,
                           std::uint32_t propertyGroup);

// The same for the pages of an appraisal as it holds them.
AnsiString RecapSourceHint(TRecapSource source, bool future,
                           const std::vector<std::unique_ptr<TKXReviewInterfaceItem>>& pages, std::uint32_t propertyGroup);
