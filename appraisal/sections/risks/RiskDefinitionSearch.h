#pragma once

#include "appraisal/sections/risks/RiskDefinitions.h"
#include "core/text/KXString.h"

#include <cstdint>
#include <span>
#include <vector>

class TKXDataObject;

// What a definition gives its caller, by the presence of its texts and options.
enum RiskDefinitionKind : std::uint8_t {
  // No definition, or one with neither a risk text nor options: no texts.
  rdkNone = 0,
  // A risk text and no (or an empty) no-risk text: an empty text, then the risk text.
  rdkStatement = 1,
  // Both texts non-empty: the no-risk text, then the risk text.
  rdkPair = 2,
  // Options and no risk text: the option texts in list order.
  rdkOptions = 3,
  // An empty risk text and a no-risk text: the no-risk text alone.
  rdkNoRiskOnly = 4,
};

// The position of the risk statement in the texts of rdkStatement and rdkPair.
inline constexpr std::size_t kRiskStatementText = 1;

// The definition's kind; the texts are replaced by the kind's texts.
RiskDefinitionKind RiskDefinitionTexts(const RiskDefinition& definition, std::vector<TKXString>& texts);

// The definitions for one appraisal: its masks computed and its table chosen once.
class TRiskDefinitionContext {
 public:
  // root is the appraisal's root record; null matches nothing.
  explicit TRiskDefinitionContext(TKXDataObject* root);

  bool Applies(const RiskDefinition& definition) const { return RiskDefinitionApplies(definition, masks_); }
  // The first applicable definition of the category and item, or null.
  const RiskDefinition* Find(std::uint8_t category, std::uint8_t item) const;
  std::span<const RiskDefinition, kRiskDefinitionRows> Rows() const { return rows_; }

 private:
  RiskContextMasks masks_;
  std::span<const RiskDefinition, kRiskDefinitionRows> rows_;
};

// The option list of the first definition of the category and item that applies to the
// appraisal whose root record is given; null without a root, without such a definition or
// when it has no options. The list is static.
const RiskOption* FindRiskDefinition(TKXDataObject* root, std::uint8_t category, std::uint8_t item);

// The kind of that definition (rdkNone when there is none). When a definition is found the
// texts are replaced by the kind's texts; otherwise, and without a root or texts, they are left
// as they are.
std::uint8_t ListRiskDefinitions(TKXDataObject* root, std::uint8_t category, std::uint8_t item,
                                 std::vector<TKXString>* texts);
