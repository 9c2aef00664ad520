/*
 * Fills the prices record of the filing from the appraisal's recapitulation and from the data of
 * its comparison and yield methods. The building's state class steers it: class 1 gets no future
 * values, class 3 takes the method data of the future state, and land loses the values that need a
 * building. Values that do not apply are set to KX_NaN or an empty text, so old ones do not
 * survive in a reused record. The order matters, since the land step overwrites values set before
 * it.
 */
#include "services/banks/csob/mortgage/xml/HbRisksPrices.h"

#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <memory>

namespace {

// The export's item and the recapitulation's, of the current and of the future state.
struct HbStateValue {
  const char* current;
  const char* currentSource;
  const char* future;
  const char* futureSource;
};
// One row carries a value for both states: "Vecna stav SS" goes to "VH stavby" and "Vecna stav BS"
// to "VH stavby budouci". A new kind of value needs only a row here, unless land must blank it
// too.
constexpr HbStateValue kHbStateValues[] = {
    {"RC", "Reprodukcni stavby SS", "RC budouci", "Reprodukcni stavby BS"},
    {"RC ostatni", "Reprodukcni ostatni SS", "RC ostatni budouci", "Reprodukcni ostatni BS"},
    {"VH stavby", "Vecna stav SS", "VH stavby budouci", "Vecna stav BS"},
    {"VH ostatni", "Vecna prisl SS", "VH ostatni budouci", "Vecna prisl BS"},
    {"VH pozemku", "Vecna poz SS", "VH pozemku budouci", "Vecna poz BS"},
    {"Vynosova hodnota", "Vynosova SS", "Vynosova hodnota budouci", "Vynosova BS"},
};

// The method may be null, but prices must already have its list, which is used without a test.
void AddHbComparables(TKXDataObject* method, TKXDataObject& prices) {
  TKXList& rows = *prices.GetList("Srovnatelné nemovitosti"_cp);
  // Cleared before the early return, so a missing method leaves an empty list and a second fill
  // does not double the rows.
  rows.Clear(true);
  if (!method || method->TestData("Seznam") != dtList) return;
  ForEachRow(method->GetList("Seznam"), [&](TKXDataObject& comparable) {
    auto row = std::make_unique<TKXDataClassObject>(&DC_XHBPorovNemovitosti);
    row->GetString("Nazev") = comparable.GetString("Nazev");
    row->SetDouble("Cena", comparable.GetDouble("Cena"));
    row->SetString("Poznamka", "");
    // The type is tested before the rich text is fetched, and a null text is skipped, so the new
    // row then simply has no description.
    if (comparable.TestData("Popis") == dtRichText)
      if (TWPRtfStorage* text = comparable.GetRichText("Popis")) row->SetRichText("Popis", text);
    // Ownership passes to the list here; until then the unique_ptr frees the row if a step above
    // throws.
    rows.Insert(row.release());
  });
}

// Any value other than 2 and 3, including an unset 0, gives "p".
const char* HbConstructionWay(std::uint32_t way) {
  switch (way) {
    case 3: return "k";
    case 2: return "d";
    default: return "p";
  }
}

// 0 and 1 give "p", 3 and 4 give "n"; 2 and anything above 4 fall to "r".
const char* HbBudgetRelevance(std::uint32_t relevance) {
  switch (relevance) {
    case 0:
    case 1: return "p";
    case 3:
    case 4: return "n";
    default: return "r";
  }
}

// FillHbPrices calls this only for a class other than 1 and never for land. Class 2 takes the
// amount from "CN klienta", any other from "NR klienta".
void FillHbCostAssessment(TKXDataObject& costs, std::uint8_t stateClass, TKXDataObject& prices) {
  prices.SetString("Typ nakladu", stateClass == 2 ? AnsiText("c") : AnsiText("d"));
  prices.SetDouble("Doklad ve vysi", costs.GetDouble(stateClass == 2 ? "CN klienta" : "NR klienta"));
  prices.SetString("Doklad ze dne", "");
  prices.SetString("Typ provadeni stavby", HbConstructionWay(costs.GetDword("ZpusobProvedeni")));
  prices.SetString("Realnost nakladu", HbBudgetRelevance(costs.GetDword("RelevantnostRozpoctu")));
  if (costs.TestData("Zduvodneni") == dtRichText)
    if (TWPRtfStorage* text = costs.GetRichText("Zduvodneni")) prices.SetRichText("Poznamky k nakladum", text);
}

}  // namespace

void FillHbPrices(TKXReview& appraisal, TKXDataObject& prices) {
  TKXDataObject& root = appraisal.GetRootData();
  TKXDataObject& recap = *root.GetDataObject("Rekapitulace");
  // The item is stored unsigned, and the cast restores negative codes: 65535 becomes -1.
  const std::uint16_t subject = PropertySubjectCode(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti")));
  const std::uint8_t stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  // Selects the method data only. A class 2 building reads the current state's methods, yet still
  // exports future values from the recapitulation.
  const bool future = stateClass == 3;
  const bool land = subject == psLand;
  // For land a null method is passed on purpose, which empties the list of comparables.
  AddHbComparables(land ? nullptr : appraisal.FindMethodData("SG_POROVNANI", future), prices);
  prices.GetString("KC Datum") = recap.GetString("Kupni cena ze dne");
  prices.GetBookCode("KC Druh dokladu") = recap.GetBookCode("Druh dokladu");
  prices.SetDouble("KC Cena", recap.GetDouble("Kupni cena"));
  for (const HbStateValue& value : kHbStateValues) {
    prices.SetDouble(value.current, recap.GetDouble(value.currentSource));
    prices.SetDouble(value.future, stateClass == 1 ? KX_NaN : recap.GetDouble(value.futureSource));
  }
  // The appraisal may have no yield method for this state; the rate is then left without a value.
  TKXDataObject* yield = appraisal.FindMethodData("SG_VYNOSY", future);
  prices.SetDouble("Kapitalizace", yield ? yield->GetDouble("Urok") : KX_NaN);
  // Land has no main building and no yield: only other structures and the land are valued.
  if (land)
    for (const char* item : {"RC", "VH stavby", "Vynosova hodnota", "RC budouci", "VH stavby budouci",
                             "Vynosova hodnota budouci", "Kapitalizace"})
      prices.SetDouble(item, KX_NaN);
  // In the other case only the amount is cleared; the remaining cost items are not touched.
  if (stateClass != 1 && !land)
    FillHbCostAssessment(*root.GetDataObject("Posouzeni nakladu"), stateClass, prices);
  else
    prices.SetDouble("Doklad ve vysi", KX_NaN);
  prices.SetDouble("Obvykla cena stavajici", recap.GetDouble("Obvykla cena SS"));
  prices.GetString("Poznamka stavajici") = recap.GetString("Poznamka stavajici");
  // Wider than the flag future above: it holds for class 2 as well as class 3.
  const bool withFuture = stateClass != 1;
  prices.SetDouble("Obvykla cena budouci", withFuture ? recap.GetDouble("Obvykla cena BS") : KX_NaN);
  prices.SetString("Poznamka budouci", withFuture ? recap.GetString("Poznamka budouci").c_str() : "");
  prices.SetDouble("Minimalni cena budouci", withFuture ? recap.GetDouble("Obvykla cena min") : KX_NaN);
  prices.SetString("Poznamka budouci minimalni", withFuture ? recap.GetString("Poznamka budouci min").c_str() : "");
  prices.SetDouble("Minimalni cena budouci varianta", KX_NaN);
}
