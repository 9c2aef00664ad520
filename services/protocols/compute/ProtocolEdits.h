#pragma once

#include <optional>

class ProtocolRefresh;
class TKXDataObject;
struct ProtocolContext;

// What the protocol editor does after each edit of a field that the completion, costs or
// prices depend on: one entry point per edit, each run when the user made the change (not
// when a field binds to the record, unless said). Each names in the refresh the items whose
// fields must show their new values.

// How the total completion is entered: its label and whether its field is editable.
struct CompletionModeLayout {
  const char* totalLabel;
  bool totalEditable;
};

// "Zadávat rozestavěnost" ("Rozestavenost typ"): 1 estimated, 0 computed (which recomputes).
// It acts on binding too, but then only for "Typ zpravy" 0 or 1; nothing when it does not act.
std::optional<CompletionModeLayout> CompletionModeChanged(TKXDataObject& protocol, const ProtocolContext& context,
                                                          bool fromLoading, ProtocolRefresh& refresh);
// The total, main-building or other-buildings completion field.
void CompletionFieldEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// "Bourani dokonceno".
void DemolitionDoneEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// "Bourani cena": the budget becomes the constructions' prices plus the demolition.
void DemolitionPriceEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// "Naklady", "Prostaveno", "Cena vyhotoveni".
void CostsEdited(TKXDataObject& protocol, ProtocolRefresh& refresh);
// "Obvykla cena stavby", "Obvykla cena pozemku".
void CurrentPriceEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// "Obvykla cena B", "Obvykla cena B bez DPH".
void FuturePriceEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// "Obvykla cena pozemku B"; a standalone protocol whose land price is not manual takes it as
// the current land price too (without computing the prices again).
void FutureLandPriceEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// The construction sheet's "Cena": budget, every row's share of it, completion and prices.
void ConstructionPriceEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// The construction sheet's "Realizace": its cell repaints (a completion cell may hide or show).
void ConstructionRealisationEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// The construction sheet's completion column.
void ConstructionCompletionEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// The other-buildings sheet's completion column.
void OtherBuildingCompletionEdited(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// "Nastavit rozestavěnost na 100 %": every construction and other building finished.
void SetCompletionTo100(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// One of the switches "IsAutoProstaveno", "IsAutoNakladyND", "IsAutoCenaStavby" or
// "IsManualCenaPozemku" changed to the value: switching an automatic one on, or the manual land
// price off, recomputes what it governs.
void AutomaticSwitchChanged(TKXDataObject& protocol, const ProtocolContext& context, const char* item, bool value,
                            ProtocolRefresh& refresh);
