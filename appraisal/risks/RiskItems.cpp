/*
 * Turns the stored marks of a risk record into readable text, either as a list of records or as
 * one joined string. Both entry points share one walk over the category table, which looks up each
 * item's definition for the root record, forms its text under a rule and passes only non-empty
 * texts to a callback. The rule alone decides which options and marks yield text; the callback
 * alone decides where the text goes.
 */
#include "appraisal/risks/RiskItems.h"

#include "appraisal/risks/RiskCategories.h"
#include "appraisal/risks/RiskDataClasses.h"
#include "appraisal/risks/RiskDefinitionSearch.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Which options and which marks of a statement make an item's text.
struct RiskItemRule {
  bool riskOptionsOnly;
  bool notConsideredIsPresent;
};

TKXString JoinedRiskOptions(const RiskOption* options, std::uint8_t mark, bool riskOptionsOnly) {
  TKXString text;
  // The option table ends at the first entry whose bit is 0, so a real option needs a non-zero
  // bit.
  for (const RiskOption* option = options; option && option->bit; ++option) {
    // The mark is a set of bits here: mark 5 takes the options with bits 1 and 4 and joins their
    // texts with ";".
    if (!(option->bit & mark) || (riskOptionsOnly && !option->isRisk)) continue;
    if (!text.IsEmpty()) text += ";";
    text += option->text;
  }
  return text;
}

// The text of one item. A definition with no risk statement of its own (the no-risk text
// alone) gives none.
TKXString RiskItemText(const RiskDefinition& definition, std::uint8_t mark, const RiskItemRule& rule) {
  std::vector<TKXString> texts;
  const RiskDefinitionKind kind = RiskDefinitionTexts(definition, texts);
  if (kind == rdkOptions) return JoinedRiskOptions(definition.options, mark, rule.riskOptionsOnly);
  const bool present = mark == kRiskMarkPresent || (rule.notConsideredIsPresent && mark == kRiskMarkNotConsidered);
  // The size test guards the index below, since a definition may supply fewer texts.
  if (!present || texts.size() <= kRiskStatementText) return TKXString();
  return texts[kRiskStatementText];
}

using RiskItemVisitor = std::function<void(std::uint8_t category, std::uint8_t item, const TKXString& text)>;

// Visits every item with text, in category and item order.
void VisitRiskItems(TKXDataObject* root, TKXDataObject& risks, const RiskItemRule& rule, const RiskItemVisitor& visit) {
  const TRiskDefinitionContext context(root);
  // The table must close with an entry whose id is at least kRiskCategoryCount, or the walk runs
  // past its end.
  for (const RiskCategory* category = RiskCategories(); category->id < kRiskCategoryCount; ++category) {
    // itemCount is the exclusive upper index, not a count from firstItem: firstItem 1 and
    // itemCount 4 visit items 1, 2 and 3.
    for (std::uint8_t item = category->firstItem; item < category->itemCount; ++item) {
      const RiskDefinition* definition = context.Find(category->id, item);
      if (!definition) continue;
      const TKXString text = RiskItemText(*definition, StoredRiskMark(risks, *category, item), rule);
      if (!text.IsEmpty()) visit(category->id, item, text);
    }
  }
}

}  // namespace

void CollectRiskItems(TKXDataObject* root, TKXDataObject* risks, TKXList* list) {
  if (!root || !risks || !list) return;
  VisitRiskItems(root, *risks, {false, false}, [list](std::uint8_t category, std::uint8_t item, const TKXString& text) {
    auto record = std::make_unique<TKXDataClassObject>(&DC_RIZIKO_XML);
    // Item 0 of category 3 gets 48, and its other items all get 49.
    record->SetWord("RizikoId", std::uint16_t(category * 16 + (item != 0 ? 1 : 0)));
    record->SetString("Riziko", text);
    list->Insert(record.get());
    // Ownership is given up only after the insertion, so a throwing Insert does not leak the
    // record.
    record.release();
  });
}

TKXString RiskSummaryText(TKXDataObject* root, TKXDataObject* risks) {
  TKXString summary;
  if (!root || !risks) return summary;
  VisitRiskItems(root, *risks, {true, true}, [&summary](std::uint8_t, std::uint8_t, const TKXString& text) {
    // Items are parted by "; " and the options inside one item by ";", giving for example "a;b;
    // c".
    if (!summary.IsEmpty()) summary += "; ";
    summary += text;
  });
  return summary;
}
