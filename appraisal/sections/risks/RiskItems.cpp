/*
 * Turns the stored risk marks into wording, either as one record per item for the supervision XML
 * or as a single summary line. Both outputs share one walk, which finds the applicable definition
 * of each item, reads the item's mark and has RiskItemText choose the words. The output kind
 * decides which marks and options count. Items without a definition or without text never reach
 * the two callers' callbacks.
 */
#include "appraisal/sections/risks/RiskItems.h"

#include "appraisal/sections/risks/RiskCategories.h"
#include "appraisal/sections/risks/RiskDataClasses.h"
#include "appraisal/sections/risks/RiskDefinitionSearch.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs to the closing option with bit 0; a null list gives empty text. With option bits 1, 2 and
// 4, a mark of 5 joins the first and third texts as "a;c", and riskOptionsOnly then drops those
// whose isRisk is 0.
TKXString JoinedRiskOptions(const RiskOption* options, std::uint8_t mark, bool riskOptionsOnly) {
  TKXString text;
  for (const RiskOption* option = options; option && option->bit; ++option) {
    if (!(option->bit & mark) || (riskOptionsOnly && !option->isRisk)) continue;
    if (!text.IsEmpty()) text += ";";
    text += option->text;
  }
  return text;
}

using RiskItemVisitor = std::function<void(std::uint8_t category, std::uint8_t item, const TKXString& text)>;

// Visits every item with text, in category and item order.
void VisitRiskItems(TKXDataObject* root, TKXDataObject& risks, RiskItemOutput output, const RiskItemVisitor& visit) {
  const TRiskDefinitionContext context(root);
  // The walk stops at the first row whose id is not below kRiskCategoryCount, so the category
  // table has to end with such a row.
  for (const RiskCategory* category = RiskCategories(); category->id < kRiskCategoryCount; ++category) {
    // itemCount is the end index, not a length counted from firstItem: a firstItem of 1 with an
    // itemCount of 4 visits items 1, 2 and 3.
    for (std::uint8_t item = category->firstItem; item < category->itemCount; ++item) {
      const RiskDefinition* definition = context.Find(category->id, item);
      if (!definition) continue;
      const TKXString text = RiskItemText(*definition, StoredRiskMark(risks, *category, item), output);
      if (!text.IsEmpty()) visit(category->id, item, text);
    }
  }
}

}  // namespace

TKXString RiskItemText(const RiskDefinition& definition, std::uint8_t mark, RiskItemOutput output) {
  std::vector<TKXString> texts;
  const RiskDefinitionKind kind = RiskDefinitionTexts(definition, texts);
  // This must come before the test for a present risk: for options the mark is a set of bits, so a
  // 2 means the option with bit 2, not an answered statement.
  if (kind == rdkOptions) return JoinedRiskOptions(definition.options, mark, output == rioSummary);
  const bool present = mark == kRiskMarkPresent || (output == rioSummary && mark == kRiskMarkNotConsidered);
  // Only statements and pairs have a risk statement; the no-risk text alone has none.
  if (!present || kind == rdkNoRiskOnly || texts.size() <= kRiskStatementText) return TKXString();
  return texts[kRiskStatementText];
}

void CollectRiskItems(TKXDataObject* root, TKXDataObject* risks, TKXList* list) {
  if (!root || !risks || !list) return;
  const auto append = [list](std::uint8_t category, std::uint8_t item, const TKXString& text) {
    auto record = std::make_unique<TKXDataClassObject>(&DC_RIZIKO_XML);
    // The id holds the category and whether the item is its first: category 2 gives 32 for item 0
    // and 33 for any other item.
    record->SetWord("RizikoId", std::uint16_t(category * 16 + (item != 0 ? 1 : 0)));
    record->SetString("Riziko", text);
    // The pointer is released only after Insert has returned, so a record whose insertion throws
    // is still freed here.
    list->Insert(record.get());
    record.release();
  };
  VisitRiskItems(root, *risks, rioSupervisionXml, append);
}

TKXString RiskSummaryText(TKXDataObject* root, TKXDataObject* risks) {
  TKXString summary;
  if (!root || !risks) return summary;
  VisitRiskItems(root, *risks, rioSummary, [&summary](std::uint8_t, std::uint8_t, const TKXString& text) {
    if (!summary.IsEmpty()) summary += "; ";
    summary += text;
  });
  return summary;
}
