#pragma once

#include "core/text/KXString.h"

#include <cstdint>

class TKXDataObject;
class TKXList;
struct RiskDefinition;

// The appraisal's risks item by item, category by category, each item worded by its
// definition. root is the appraisal's root record, risks its risk record (DC_RIZIKA).

// For the supervision XML: appends a DC_RIZIKO_XML record for each item with text. An item's
// text is the chosen options joined by ";" (whatever their is-risk flag), or the risk statement
// when marked 2.
void CollectRiskItems(TKXDataObject* root, TKXDataObject* risks, TKXList* list);

// For the mortgage bank: every present risk in one line, joined by "; ". An item's text is its
// chosen options that state a risk, or the risk statement when marked 2 or 3.
TKXString RiskSummaryText(TKXDataObject* root, TKXDataObject* risks);

enum RiskItemOutput : std::uint8_t {
  rioSupervisionXml,
  rioSummary,
};

// The text of one item with its mark, by the rule of the output; empty when there is none. A
// definition worded only by the absence of its risk has no risk statement and gives none.
TKXString RiskItemText(const RiskDefinition& definition, std::uint8_t mark, RiskItemOutput output);
