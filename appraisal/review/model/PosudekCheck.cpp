#include "appraisal/review/model/Posudek.h"

#include "core/data/KXConsistList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/PosudekPart.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Objects left out of a computation, or not taking part at all, are not checked.
bool IsChecked(TKXObject& object) {
  TKXDataClassObject& data = object.GetData();
  return data.GetBool("Is used") && data.GetBool("Is active");
}

// Land of the future state is valued as it is now.
bool IsFutureLand(TKXObject& object) {
  return object.GetSection() && std::strcmp(object.GetSection()->code, "SG_POZEMKY") == 0;
}

// The records that only pages the document does not show edit.
std::vector<std::string> RecordsOfHiddenCardsOnly(const std::vector<std::unique_ptr<TKXReviewInterfaceItem>>& pages) {
  std::vector<std::string> hidden;
  for (const auto& page : pages)
    if (!page->shown && !page->dataPath.IsEmpty()) hidden.emplace_back(page->dataPath.c_str());
  for (const auto& page : pages)
    if (page->shown) std::erase(hidden, std::string(page->dataPath.c_str()));
  return hidden;
}

// A document shows only some of its methodology's pages (a protocol has neither the findings
// nor the risks nor the recapitulation): what a check asks for on a card the document does not
// show cannot be filled in there, and is left out of the list, whether the message names the
// card or the item points at the card's record (a bank's note on the risks' data).
void DropItemsOfHiddenCards(const std::vector<std::unique_ptr<TKXReviewInterfaceItem>>& pages, TKXConsistList& list) {
  std::vector<std::string> hidden;
  for (const auto& page : pages)
    if (!page->shown && !page->caption.IsEmpty()) hidden.push_back(std::string("kartě "_cp) + page->caption.c_str());
  if (hidden.empty()) return;
  const std::vector<std::string> hiddenRecords = RecordsOfHiddenCardsOnly(pages);
  std::vector<TKXConsistItem> kept;
  for (std::uint32_t i = 0; i < list.Count(); ++i) {
    const TKXConsistItem item = list.GetItem(i);
    const std::string text = item.GetText().c_str();
    const bool onHiddenCard = std::any_of(hidden.begin(), hidden.end(), [&text](const std::string& card) {
      const std::size_t at = text.find(card);
      // The card's whole name: "kartě Rizika" is not "kartě Rizika spojená ...".
      return at != std::string::npos && (at + card.size() == text.size() || !std::isalnum(static_cast<unsigned char>(text[at + card.size()])));
    });
    const std::string source = item.GetSource().c_str();
    const bool ofHiddenRecord = std::find(hiddenRecords.begin(), hiddenRecords.end(), source) != hiddenRecords.end();
    if (!onHiddenCard && !ofHiddenRecord) kept.push_back(item);
  }
  if (kept.size() == list.Count()) return;
  list.Clear();
  for (const TKXConsistItem& item : kept) list.AddItem(item.GetType(), item.GetText(), item.GetSource());
}

}  // namespace

bool TKXReview::IsConsistent(TKXConsistList& list) {
  if (methodology_ && methodology_->check) {
    const int result = methodology_->check(this, list);
    DropItemsOfHiddenCards(interfaceItems_, list);
    if (list.IsError()) return result != 0;
  }
  for (bool future : {false, true}) {
    TKXList* objects = Objects(future);
    for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
      auto* object = static_cast<TKXObject*>(objects->GetItem(i));
      if (IsChecked(*object) && !(future && IsFutureLand(*object))) object->IsConsistent(list);
    }
  }
  for (std::uint16_t i = 0; i < parts_.GetCount(); ++i) parts_.GetItem(i)->IsConsistent(list);
  return false;
}
