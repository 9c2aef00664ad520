#include "program/PendingMethodEntries.h"

#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/review/valuation/MethodEntryCache.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace {

struct StandInVariant {
  const char* code;
  TKXDataClass* dataClass;
  TKXDataClass* resultClass;
};

struct StandInEntry {
  const char* caption;
  std::array<StandInVariant, 2> variants;
  // The land comparison keeps its own id, by which the land records follow the title deeds;
  // 0: the entry's place.
  std::uint16_t firstId = 0;
};

// In the order of PendingMethod; a variant without code ends the entry's list.
const StandInEntry kStandIns[] = {
    {"Pozemky PM", {{{"Pozemky PM", &DC_POZEMKY_PM, &DC_POZEMKY_PM_V}, {}}}, 202},
    {"PorovnavaciTrh",
     {{{"POROVNAVACI_HODNOTA_VAR", &DC_POROVNAVACI_TRH, &DC_POROVNAVACI_TRH_V},
       {"POROVNAVACI_HODNOTA_BD_VAR", &DC_POROVNAVACI_TRH, &DC_POROVNAVACI_TRH_V}}}},
    {"ZS porov",
     {{{"ZS bpejporov", &DC_ZS_BPEJPOROV_POZEMKY, &DC_ZS_BPEJPOROV_POZEMKY_V},
       {"ZS jtcporov", &DC_ZS_JTCPOROV_POZEMKY, &DC_ZS_JTCPOROV_POZEMKY_V}}}},
    {"ZS hrre", {{{"ZS hrre", &DC_ZS_HRRE_POZEMKY, &DC_ZS_HRRE_POZEMKY_V}, {}}}},
    {"ZS trava hrre", {{{"ZS trava hrre", &DC_ZS_TRAVA_HRRE_POZEMKY, &DC_ZS_TRAVA_HRRE_POZEMKY_V}, {}}}},
    {"ZS vinice vynos", {{{"ZS vinice vynos", &DC_ZS_VINICE_VYNOS_POZEMKY, &DC_ZS_VINICE_VYNOS_POZEMKY_V}, {}}}},
    {"ZS chmelnice", {{{"ZS chmelnice", &DC_ZS_CHMELNICE_POZEMKY, &DC_ZS_CHMELNICE_POZEMKY_V}, {}}}},
    {"ZS sad", {{{"ZS sad", &DC_ZS_SAD_POZEMKY, &DC_ZS_SAD_POZEMKY_V}, {}}}},
    {"ZS les", {{{"ZS les", &DC_ZS_LES_POZEMKY, &DC_ZS_LES_POZEMKY_V}, {}}}},
    {"ZS ostatni", {{{"ZS ostatni", &DC_ZS_OSTATNI_POZEMKY, &DC_ZS_OSTATNI_POZEMKY_V}, {}}}},
};
constexpr std::size_t kPendingCount = std::size(kStandIns);

std::array<TKXMethodEntryFunction, kPendingCount> installed{};
std::array<MethodEntryCache, kPendingCount> standIns;

// A stand-in variant checks, shows and computes nothing; its ids are its entry's own or its
// place, so variants of different methods never pass for replacements of one another.
TKXMMethod* StandIn(std::size_t index) {
  MethodEntryCache& entry = standIns[index];
  if (TKXMMethod* method = entry.Current()) return method;
  const StandInEntry& table = kStandIns[index];
  entry.Start(new TKXMMethod(table.caption, 0, ""));
  const std::uint16_t firstId = table.firstId ? table.firstId : std::uint16_t(index);
  std::uint8_t variantIndex = 0;
  for (const StandInVariant& variant : table.variants) {
    if (!variant.code) break;
    entry.Add(std::make_unique<TKXMVariant>(variant.code, firstId, variantIndex, variant.code, "", "",
                                            variantIndex, variant.dataClass, variant.resultClass, nullptr, nullptr,
                                            nullptr, false));
    ++variantIndex;
  }
  return entry.method;
}

}  // namespace

TKXMethodEntryFunction SetMethodEntryFunction(PendingMethod method, TKXMethodEntryFunction function) {
  return std::exchange(installed[std::size_t(method)], function);
}

TKXMMethod* GetPendingMethodEntry(PendingMethod method) {
  const auto index = std::size_t(method);
  return installed[index] ? installed[index]() : StandIn(index);
}
