#pragma once

class TKXDataObject;
struct ProtocolAppraisal;

// Fills a new protocol record from its appraisal: the title deeds (the appraisal gets one when
// it has none), the kind of the cost assessment and the constructions; for a protocol of an
// appraisal also the reproduction costs, the demolition, the completion at the appraisal, the
// values of the property and its land, the other buildings, the budget, the contract number
// and the energy certificate; a standalone protocol takes only the costs and weights.
void ProtocolPrefill(TKXDataObject& protocol, const ProtocolAppraisal& appraisal);
