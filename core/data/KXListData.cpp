/*
 * Adds the list operations that must recognise data records among the elements: copying a list of
 * records, and reading records by their own tolerant reader. Both leave storage and ownership to
 * the list's general methods.
 */
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/errors/KXException.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <memory>
#include <vector>

void TKXList::Assign(const TKXList* other) {
  if (other == this) return;
  // All elements are checked before Clear; a null one fails the cast too.
  std::vector<const TKXDataClassObject*> sources;
  if (other) {
    sources.reserve(other->GetCount());
    for (std::uint16_t i = 0; i < other->GetCount(); ++i) {
      const auto* record = dynamic_cast<const TKXDataClassObject*>(other->GetItem(i));
      if (!record) throw EKXException("Seznam lze zkopírovat jen z datových záznamů"_cp);
      sources.push_back(record);
    }
  }
  Clear(true);
  for (const TKXDataClassObject* source : sources) {
    auto copy = std::make_unique<TKXDataClassObject>(*source);
    Insert(copy.get());
    // The pointer lets go only after Insert has succeeded, so a raising Insert leaks no copy.
    copy.release();
  }
}

void TKXList::Read(TStream* stream, bool unknownAware) {
  if (!unknownAware) {
    Read(stream);
    return;
  }
  ReadElements(stream, [](TKXBasic& element, TStream* from) {
    if (auto* record = dynamic_cast<TKXDataClassObject*>(&element))
      record->ReadUnknownEx(from);
    else
      element.Read(from);
  });
}
