/*
 * Fills a catalogue with the built-in space categories, appending one record per table row in
 * table order.
 */
#include "appraisal/document/yield/SpaceTypes.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>

namespace {

struct SpaceType {
  // YieldIncomeKindOfArea rounds an id down to its hundred to find the category, so 1305 counts as
  // 1300.
  std::uint32_t id;
  const char* name;
};

// A category's identifier is a multiple of 100; the user adds its items as category + 1 to 99.
constexpr SpaceType kDefaultSpaceTypes[] = {
    {1000, "Kancelářské prostory"_cp},    {1100, "Obchodní prostory"_cp}, {1200, "Skladovací prostory"_cp},
    {1300, "Bytové prostory"_cp},         {1400, "Výrobní prostory"_cp},  {1500, "Logistické prostory"_cp},
    {1600, "Ostatní prostory"_cp},        {1700, "Vnitřní parkování"_cp}, {1800, "Ostatní jednotky"_cp},
    {9900, "Nepronajatelné prostory"_cp},
};

}  // namespace

void InitSpaceTypeDefinitions(TKXDataObject* catalogue) {
  if (!catalogue) return;
  for (const SpaceType& type : kDefaultSpaceTypes) {
    TKXDataObject* entry = AppendListRecord(catalogue, "Seznam");
    // A failed append ends the run: categories appended so far stay in the list, and the caller is
    // not told.
    if (!entry) return;
    entry->SetDword("Id", type.id);
    entry->SetString("Name", type.name);
  }
}
