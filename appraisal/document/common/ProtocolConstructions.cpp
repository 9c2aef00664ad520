#include "appraisal/document/common/ProtocolConstructions.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <iterator>
#include <memory>

namespace {

// One construction of a building and its usual share of the whole, in hundredths of a per cent.
struct DefaultConstruction {
  const char* name;
  std::uint16_t share;
};

// The constructions every new protocol and protocol building start with; the shares add up to
// the whole building.
const DefaultConstruction kDefaultConstructions[] = {
    {"Bourací práce"_cp, 200},
    {"Základy"_cp, 650},
    {"Svislé nosné konstrukce"_cp, 2150},
    {"Vodorovné nosné konstrukce"_cp, 800},
    {"Schodiště"_cp, 250},
    {"Střešní konstrukce"_cp, 550},
    {"Střešní krytina"_cp, 300},
    {"Kanalizace", 300},
    {"Rozvod vody", 300},
    {"Rozvod elektro", 450},
    {"Rozvod plynu", 100},
    {"Ústřední topení"_cp, 500},
    {"Okna", 600},
    {"Dveře a vrata"_cp, 300},
    {"Vnitřní omítky a obklady"_cp, 850},
    {"Dlažby a podlahy"_cp, 300},
    {"Vybavení hygienických zařízení"_cp, 400},
    {"Vybavení kuchyní"_cp, 200},
    {"Ostatní vnitř. vybav."_cp, 500},
    {"Venkovní omítky a obklady"_cp, 300},
    {"Venkovní přípojky"_cp, 0},
    {"Venkovní úpravy"_cp, 0},
    {"Zpevněná přístupová komunikace"_cp, 0},
    {"Ostatní"_cp, 0},
};

// The share as a percentage (21.5 for 2150), multiplied in extended precision.
double SharePercent(const DefaultConstruction& construction) { return static_cast<double>(construction.share * 0.01L); }

// Appends a new record of the class, with its own defaults, to the list item and returns it.
TKXDataObject& AppendRecord(TKXDataObject* owner, const char* list, TKXDataClass* dataClass) {
  auto record = std::make_unique<TKXDataClassObject>(dataClass);
  owner->GetList(list)->Insert(record.get());
  return *record.release();
}

}  // namespace

void AppendProtocolConstructions(TKXDataObject* owner, const char* list, TKXDataClass* rowClass, const char* nameItem,
                                 const char* shareItem) {
  std::uint8_t number = 0;
  for (const DefaultConstruction& construction : kDefaultConstructions) {
    TKXDataObject& row = AppendRecord(owner, list, rowClass);
    row.SetString(nameItem, construction.name);
    row.SetDouble(shareItem, SharePercent(construction));
    row.SetByte("Konstrukce", number++);
  }
}

void AppendConstructionShares(TKXDataObject* owner, const char* list, TKXDataClass* rowClass, const char* nameItem,
                              const char* shareItem, std::size_t count) {
  for (std::size_t i = 0; i < count && i < std::size(kDefaultConstructions); ++i) {
    TKXDataObject& row = AppendRecord(owner, list, rowClass);
    row.SetString(nameItem, kDefaultConstructions[i].name);
    row.SetDouble(shareItem, SharePercent(kDefaultConstructions[i]));
  }
}
