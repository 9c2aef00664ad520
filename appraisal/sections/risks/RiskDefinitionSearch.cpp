/*
 * Finds the definition of a risk item for one appraisal and turns it into texts for the caller. A
 * context computes the masks and chooses the table at construction; Find scans the rows, and
 * RiskDefinitionTexts derives the kind from which texts are present.
 */
#include "appraisal/sections/risks/RiskDefinitionSearch.h"

namespace {

bool IsFilled(const char* text) { return text && *text; }

}  // namespace

RiskDefinitionKind RiskDefinitionTexts(const RiskDefinition& definition, std::vector<TKXString>& texts) {
  texts.clear();
  // A null risk text leads to the options; an empty one counts as a text and goes on to the tests
  // below.
  if (!definition.riskText) {
    if (!definition.options) return rdkNone;
    for (const RiskOption* option = definition.options; option->bit; ++option) texts.emplace_back(option->text);
    return rdkOptions;
  }
  if (!IsFilled(definition.noRiskText)) {
    // The empty text holds place 0, so the risk stays at kRiskStatementText.
    texts.emplace_back("");
    texts.emplace_back(definition.riskText);
    return rdkStatement;
  }
  if (!*definition.riskText) {
    texts.emplace_back(definition.noRiskText);
    return rdkNoRiskOnly;
  }
  texts.emplace_back(definition.noRiskText);
  texts.emplace_back(definition.riskText);
  return rdkPair;
}

TRiskDefinitionContext::TRiskDefinitionContext(TKXDataObject* root)
    : masks_(RiskDefinitionMasks(root)), rows_(RiskDefinitionTable()) {}

const RiskDefinition* TRiskDefinitionContext::Find(std::uint8_t category, std::uint8_t item) const {
  for (const RiskDefinition& row : rows_)
    if (row.category == category && row.item == item && Applies(row)) return &row;
  return nullptr;
}

// Each call builds its own context and so reads the root record again; for many lookups keep one
// TRiskDefinitionContext.
const RiskOption* FindRiskDefinition(TKXDataObject* root, std::uint8_t category, std::uint8_t item) {
  if (!root) return nullptr;
  const RiskDefinition* definition = TRiskDefinitionContext(root).Find(category, item);
  return definition ? definition->options : nullptr;
}

std::uint8_t ListRiskDefinitions(TKXDataObject* root, std::uint8_t category, std::uint8_t item,
                                 std::vector<TKXString>* texts) {
  if (!root || !texts) return rdkNone;
  const RiskDefinition* definition = TRiskDefinitionContext(root).Find(category, item);
  return definition ? RiskDefinitionTexts(*definition, *texts) : rdkNone;
}
