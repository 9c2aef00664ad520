#pragma once

#include <cstdint>
#include <vector>

class TKXDataObject;
struct SelItem;

// The kinds of protocol ("Typ protokolu" 1 to 4) and how each shapes the editor's first page.

// The types the methodology's protocol row names a caption for, in order.
std::vector<std::uint8_t> ProtocolAllowedTypes(std::int16_t methodology);

// The type choice: methodology group 1 offers the monitoring report (3) as well.
const SelItem* ProtocolTypeChoices(std::uint32_t methodologyGroup);

// The layout of one type: the flag item set true (the other three false), the pages shown,
// the first page's panels in stacking order from the photos down, those hidden, and the name.
struct ProtocolTypeLayout {
  const char* flagItem;
  bool constructionPage;  // TabSheet2 "Rozestavěnost a popis konstrukcí"
  bool monitoringPage;    // TabSheet3 "Stavební monitoring"
  std::vector<const char*> panels;
  std::vector<const char*> hidden;
  // Type 4 shows the insurance payment's row alone in the price panel: these rows are hidden.
  std::vector<const char*> hiddenPriceRows;
  const char* name;
};

// The layout of the type (any value but 2, 3 and 4 is type 1); the energy certificate's panel
// stacks only for methodology group 1.
ProtocolTypeLayout ProtocolTypeLayoutOf(std::uint8_t type, std::uint32_t methodologyGroup);

// Applies "Typ protokolu" to the record: the four flags and "Nazev protokolu".
ProtocolTypeLayout ApplyProtocolType(TKXDataObject& protocol, std::uint32_t methodologyGroup);
