#pragma once

class ProtocolRefresh;
class TKXDataObject;
struct ProtocolAppraisal;

// What the update changed beyond the values it names in the refresh.
struct ProtocolUpdateOutcome {
  // The appraiser agreed to rebuild the construction table.
  bool constructionsRebuilt = false;
  // The protocol now lists other buildings: their panel is shown and their sheet reloads.
  bool otherBuildingsShown = false;
};

// "Aktualizovat dohlídku podle odhadu": refreshes the protocol record from its appraisal (the
// starting values of the prices, the cost weights and the completion at the appraisal, the
// constructions of the main building after the appraiser confirms, the other buildings still
// being built, the demolition and budget, the energy certificate) and recomputes the
// completion, costs and prices.
ProtocolUpdateOutcome UpdateProtocolFromAppraisal(TKXDataObject& protocol, const ProtocolAppraisal& appraisal,
                                                  ProtocolRefresh& refresh);
