#pragma once

#include <cstdint>

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"

// The English texts that the reports print under the English report profile in place of the
// Czech captions of the title page's and the findings' choice tables. Each answers the English
// text of a value, or null for a value its table does not hold.

// "Typ nemovitosti": the full name ("Family house - without non-residential premises").
const char* EnglishPropertyTypeName(std::uint32_t type);
// "Vytapeni" of the cost method's heating tables: the full caption ("Local - gas condensing
// boiler (newer)").
const char* EnglishHeatingCaption(std::uint32_t heating);
// "Poloha v obci": the group's caption, " - " and the item's ("City centre - historic quarter").
const char* EnglishPositionInMunicipality(std::uint32_t position);
// "Technicky stav" and "Technicky stav J".
const char* EnglishTechnicalState(std::uint32_t state);
// "Energeticky prukaz" and "Energeticky prukaz J": "None", "Category A" to "Category G".
const char* EnglishCertificateCategory(std::uint32_t category);

// The full caption of a value of a grouped choice table: the caption of the group it lies in,
// " - " and its own text; its text alone outside a group; empty for a value not in the table.
AnsiString GroupedChoiceCaption(const SelItem* table, std::uint32_t id);
