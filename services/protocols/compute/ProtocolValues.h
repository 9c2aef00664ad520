#pragma once

class ProtocolRefresh;
class TKXDataObject;
struct ProtocolContext;

// The three groups of derived values of an inspection protocol record ("DC_PROTOKOLY_ITEM"):
// the completion in per cent, the built amount with the costs to completion, and the current
// usual prices. Each reads and writes the record and names in the refresh the items whose
// fields show what it wrote.

// "Rozestavenost HS", "Rozestavenost OS" and, in computed mode, the total "Rozestavenost" from
// the construction rows and the weights; then the costs and the prices.
void RecomputeCompletion(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
// "Prostaveno" and "NakladyND", as far as their automatic switches allow.
void RecomputeConstructionCosts(TKXDataObject& protocol, ProtocolRefresh& refresh);
// "Obvykla cena stavby B", "Obvykla cena stavby" (when automatic), "Obvykla cena" and
// "Obvykla cena bez DPH".
void RecomputeCurrentPrices(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh);
