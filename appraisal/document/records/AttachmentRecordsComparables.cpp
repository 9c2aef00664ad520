/*
 * Walks the groups, their entries and the comparables of the lists passed in, and sets an entry's
 * link where the saved id matches. The LinkEntry that takes the lists filters by kind and does the
 * walking; the one that takes a comparable tests a single pair.
 */
#include "appraisal/document/records/AttachmentRecords.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"

namespace {

// The record an element of the list holds; none for an element without one.
TKXDataObject* RecordOrNullAt(const TKXList& list, std::uint16_t position) {
  // The cast is unchecked, so the lists must hold elements whose internal data is a TKXDataObject.
  TKXBasic* element = list.GetItem(position);
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

void LinkEntry(TKXDataObject& entry, TKXDataObject& comparable) {
  if (!comparable.GetBool("Pouzit")) return;
  const std::uint8_t kind = entry.GetByte("Druh podkladu");
  if (kind == kAttachmentFromValuo) {
    // A comparable without its VALUO data has no id to match, and linking it would clear a link.
    TKXDataObject* valuo = comparable.GetBool("IsValuo") ? comparable.GetDataObject("DataValuo") : nullptr;
    if (valuo && valuo->GetDword("Id") == entry.GetDword("IdValuo")) entry.SetDataObject("DataValuo", valuo);
  } else if (kind == kAttachmentFromDpn) {
    // Here the link goes to the comparable itself: for "IdDPN" 7, a used comparable whose
    // "NemovitostId" is 7 becomes "DataDPN".
    if (comparable.GetBool("IsDPN") && comparable.GetDword("NemovitostId") == entry.GetDword("IdDPN"))
      entry.SetDataObject("DataDPN", &comparable);
  }
}

void LinkEntry(TKXDataObject& entry, std::span<TKXList* const> comparableLists) {
  const std::uint8_t kind = entry.GetByte("Druh podkladu");
  if (kind != kAttachmentFromValuo && kind != kAttachmentFromDpn) return;
  // The walk does not stop at a match, so a later match replaces an earlier one. A null list is
  // passed over.
  for (TKXList* comparables : comparableLists) {
    if (!comparables) continue;
    for (std::uint16_t i = 0; i < comparables->GetCount(); ++i)
      if (TKXDataObject* comparable = RecordOrNullAt(*comparables, i)) LinkEntry(entry, *comparable);
  }
}

}  // namespace

void RefreshAttachmentComparables(TKXDataObject& attachments, std::span<TKXList* const> comparableLists) {
  TKXList* groups = attachments.GetList("Podklady");
  if (!groups) return;
  for (std::uint16_t g = 0; g < groups->GetCount(); ++g) {
    TKXDataObject* group = RecordOrNullAt(*groups, g);
    TKXList* entries = group ? group->GetList("Soubory") : nullptr;
    if (!entries) continue;
    for (std::uint16_t e = 0; e < entries->GetCount(); ++e)
      if (TKXDataObject* entry = RecordOrNullAt(*entries, e)) LinkEntry(*entry, comparableLists);
  }
}
