/*
 * Copies a list from another list and reads one from a stream. Both first gather and check what
 * they need and only then clear the list, so an unsuitable source or a broken stream leaves the
 * old elements in place. Each new element belongs to a unique_ptr until Insert has returned, so it
 * is freed if Insert throws.
 */
#include "KXDataClassObject.h"
#include "KXException.h"
#include "KXList.h"
#include "KXStreamIO.h"
#include "platform/rtl/Cp1250Literal.h"
#include "platform/rtl/Stream.h"

#include <memory>
#include <vector>

namespace {

// The smallest stored element: the 4-byte length of an empty class name.
constexpr std::int64_t kMinElementBytes = 4;

}  // namespace

void TKXList::Assign(const TKXList* other) {
  if (other == this) return;
  // A null source leaves this empty, so the list is simply cleared.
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
    copy.release();
  }
}

void TKXList::Read(TStream* stream, bool unknownAware) {
  if (!unknownAware) {
    Read(stream);
    return;
  }
  std::uint16_t version = 0;
  ::Read(stream, version);
  // Only version 0 is read; with another the list keeps its elements.
  if (version != 0) return;
  std::uint16_t count = 0;
  ::Read(stream, count);
  // A count of 1000 needs at least 4000 remaining bytes; the check comes before any memory is
  // reserved for the elements.
  if (count * kMinElementBytes > stream->Remaining())
    throw EReadError("Chyba čtení proudu: neplatný počet prvků seznamu"_cp);
  const TKXClass root(TKXBasic::class_desc);
  std::vector<std::unique_ptr<TKXBasic>> read;
  read.reserve(count);
  for (std::uint16_t i = 0; i < count; ++i) {
    TKXString name;
    ::Read(stream, name);
    std::unique_ptr<TKXBasic> element = TKXClass::CreateChecked(name, root);
    if (auto* record = dynamic_cast<TKXDataClassObject*>(element.get()))
      record->ReadUnknownEx(stream);
    else
      element->Read(stream);
    read.push_back(std::move(element));
  }
  Clear(true);
  for (auto& element : read) {
    Insert(element.get());
    element.release();
  }
}
