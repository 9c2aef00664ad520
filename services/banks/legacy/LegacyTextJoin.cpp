#include "services/banks/legacy/LegacyTextJoin.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/assembly/WPTextAssembly.h"
#include "platform/wp/text/WPRichText.h"

#include <memory>

namespace {

// The rich text of the item, or null when the item is none or holds no storage.
const TWPRtfStorage* LegacyRichTextOf(TKXDataObject& record, const char* item) {
  if (record.TestData(item) != dtRichText) return nullptr;
  return record.GetRichText(item);
}

}  // namespace

void JoinLegacyTexts(TKXDataObject& target, const char* targetItem, TKXDataObject& source,
                     std::initializer_list<const char*> sourceItems) {
  if (target.TestData(targetItem) != dtRichText) return;
  TWPRichText joined;
  TWPTextAssembly assembly(joined);
  for (const char* item : sourceItems) {
    TWPRichText piece;
    const TWPRtfStorage* storage = LegacyRichTextOf(source, item);
    if (storage && !storage->GetRtfText()->IsEmpty()) piece.SetRtfText(storage->GetRtfText()->GetRtf());
    // The whole piece with its last paragraph end: the break that follows it.
    assembly.CopyFrom(piece, 0, piece.GetCharCount(true), nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  TWPRtfStorage*& slot = target.GetRichText(targetItem);
  if (!slot) slot = new TWPRtfStorage;
  slot->GetRtfText()->SetRtf(joined.GetRtfText());
}
