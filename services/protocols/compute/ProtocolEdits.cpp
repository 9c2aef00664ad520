/*
 * Carries the consequences of one edit in the protocol editor through the record. Each entry point
 * first writes the values that follow directly from the edit, then calls the shared
 * recomputations, and names the changed items in the refresh so that their fields are shown again.
 * Where completion and prices are both recomputed, completion goes first. The functions keep no
 * state of their own: everything lives in the protocol record, the context and the refresh passed
 * in.
 */
#include "services/protocols/compute/ProtocolEdits.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/OwnershipShare.h"
#include "appraisal/document/cost/CostRounding.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/compute/ProtocolContext.h"
#include "services/protocols/compute/ProtocolRefresh.h"
#include "services/protocols/compute/ProtocolValues.h"

#include <cstring>

namespace {

TKXDataObject* EditedRowAt(TKXList* list, std::uint16_t position) {
  return static_cast<TKXDataObject*>(list->GetItem(position)->GetInternalData());
}

// The constructions' prices ("Cena" not filled in counts as nothing) plus the demolition.
double ConstructionBudget(TKXDataObject& protocol) {
  TKXList* rows = protocol.GetList("Konstrukce P");
  double total = 0.0;
  const std::uint16_t count = rows ? rows->GetCount() : 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    const double price = EditedRowAt(rows, i)->GetDouble("Cena");
    if (!is_NaN(price)) total += price;
  }
  return total + protocol.GetDouble("Bourani cena");
}

// The ending shared by the edits of the construction sheet. It names only the main building's and
// the total completion, since that sheet holds the main building's rows.
void RecomputeAfterMainSheet(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  RecomputeCompletion(protocol, context, refresh);
  refresh.Add("Rozestavenost HS");
  refresh.Add("Rozestavenost");
}

// Overwrites every row of the list, including rows whose completion was empty; a missing list is
// skipped.
void FinishRows(TKXDataObject& protocol, const char* list) {
  TKXList* rows = protocol.GetList(list);
  const std::uint16_t count = rows ? rows->GetCount() : 0;
  for (std::uint16_t i = 0; i < count; ++i) EditedRowAt(rows, i)->SetDouble("Rozestavenost", 100.0);
}

}  // namespace

std::optional<CompletionModeLayout> CompletionModeChanged(TKXDataObject& protocol, const ProtocolContext& context,
                                                          bool fromLoading, ProtocolRefresh& refresh) {
  // While a record is being loaded, a "Typ zpravy" above 1 leaves the stored completion untouched,
  // and the empty result tells the caller to keep its layout.
  if (fromLoading && protocol.GetByte("Typ zpravy") > 1) return std::nullopt;
  // An estimated total is the user's own figure, so this path returns before any recomputation
  // could replace it.
  if (protocol.GetByte("Rozestavenost typ") == 1) return CompletionModeLayout{"Odhadnutá celková rozestavěnost:"_cp, true};
  RecomputeCompletion(protocol, context, refresh);
  refresh.Add("Rozestavenost HS");
  refresh.Add("Rozestavenost OS");
  refresh.Add("Rozestavenost");
  return CompletionModeLayout{"Vypočtená celková rozestavěnost:"_cp, false};
}

void CompletionFieldEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  RecomputeCompletion(protocol, context, refresh);
  refresh.Add("Rozestavenost HS");
  refresh.Add("Rozestavenost OS");
  refresh.Add("Rozestavenost");
}

void DemolitionDoneEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  RecomputeCompletion(protocol, context, refresh);
  refresh.Add("Rozestavenost");
}

void DemolitionPriceEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  // The budget is stored before the recomputations so that they start from the new demolition
  // price.
  protocol.SetDouble("Naklady", ConstructionBudget(protocol));
  protocol.SetDouble("Bouraci prace", protocol.GetDouble("Bourani cena"));
  refresh.Add("Naklady");
  RecomputeCompletion(protocol, context, refresh);
  RecomputeCurrentPrices(protocol, context, refresh);
  refresh.Add("Rozestavenost");
}

void CostsEdited(TKXDataObject& protocol, ProtocolRefresh& refresh) { RecomputeConstructionCosts(protocol, refresh); }

void CurrentPriceEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  RecomputeCurrentPrices(protocol, context, refresh);
}

void FuturePriceEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  RecomputeCurrentPrices(protocol, context, refresh);
}

void FutureLandPriceEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  RecomputeCurrentPrices(protocol, context, refresh);
  // A protocol made from an appraisal, or one with a manual land price, does not have its current
  // land price overwritten by the future one here.
  if (context.IsStandalone() && !protocol.GetBool("IsManualCenaPozemku")) {
    protocol.SetDouble("Obvykla cena pozemku", protocol.GetDouble("Obvykla cena pozemku B"));
    refresh.Add("Obvykla cena pozemku");
  }
}

void ConstructionPriceEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  const double budget = ConstructionBudget(protocol);
  protocol.SetDouble("Naklady", budget);
  refresh.Add("Naklady");
  TKXList* rows = protocol.GetList("Konstrukce P");
  const std::uint16_t count = rows ? rows->GetCount() : 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    TKXDataObject& row = *EditedRowAt(rows, i);
    const double price = row.GetDouble("Cena");
    // The budget includes the demolition, so the raw shares can add up to less than 100. Prices of
    // 100000 and 200000 with a demolition of 100000 give 25 and 50, which the normalising below
    // brings to 100 in all. An empty price counts as 0, and a budget of 0 gives 0 instead of a
    // division by zero. "Podil" stays as it was.
    row.SetDouble("UP", budget > 0.0 ? RoundTo2Decimals((is_NaN(price) ? 0.0 : price) / budget * 100.0) : 0.0);
  }
  if (rows) NormalizeToPercent(rows, "UP", 2);
  refresh.Add("Konstrukce P");
  RecomputeAfterMainSheet(protocol, context, refresh);
  RecomputeCurrentPrices(protocol, context, refresh);
}

void ConstructionRealisationEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  refresh.Add("Konstrukce P");
  RecomputeAfterMainSheet(protocol, context, refresh);
}

void ConstructionCompletionEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  RecomputeAfterMainSheet(protocol, context, refresh);
}

void OtherBuildingCompletionEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  RecomputeCompletion(protocol, context, refresh);
  refresh.Add("Rozestavenost OS");
  refresh.Add("Rozestavenost");
}

void SetCompletionTo100(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  // The rows of both lists are set before the recomputation, so that it works from finished rows.
  FinishRows(protocol, "Konstrukce P");
  FinishRows(protocol, "Ostatni stavby");
  refresh.Add("Konstrukce P");
  refresh.Add("Ostatni stavby");
  CompletionFieldEdited(protocol, context, refresh);
}

void AutomaticSwitchChanged(TKXDataObject& protocol, const ProtocolContext& context, const char* item, bool value,
                            ProtocolRefresh& refresh) {
  const bool costs = std::strcmp(item, "IsAutoProstaveno") == 0 || std::strcmp(item, "IsAutoNakladyND") == 0;
  // Switching "IsAutoProstaveno" or "IsAutoNakladyND" off falls through to the test below, which
  // matches neither name, so the entered costs stay.
  if (costs && value) return RecomputeConstructionCosts(protocol, refresh);
  // The two price switches have opposite senses: "IsAutoCenaStavby" set to true and
  // "IsManualCenaPozemku" set to false both hand a price back to the computation. The other
  // directions change nothing here.
  if ((std::strcmp(item, "IsAutoCenaStavby") == 0 && value) ||
      (std::strcmp(item, "IsManualCenaPozemku") == 0 && !value))
    RecomputeCurrentPrices(protocol, context, refresh);
}
