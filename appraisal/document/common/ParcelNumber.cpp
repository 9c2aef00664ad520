/*
 * Composes a parcel's number in its record, on request splitting the typed subdivision first. The
 * split has to come first, since it writes the "Poz" that the composition reads.
 */
#include "appraisal/document/common/ParcelNumber.h"

#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Both items are written each time: typed text without a point empties "Díl", so no earlier part
// remains.
void SplitSubdivisionAndPart(TKXDataObject* record) {
  const AnsiString typed = record->GetString("PozDíl"_cp);
  AnsiString subdivision;
  AnsiString part;
  bool inPart = false;
  for (const char c : typed) {
    if (c == '.')
      inPart = true;
    else
      (inPart ? part : subdivision) += c;
  }
  record->SetString("Poz", subdivision);
  record->SetString("Díl"_cp, part);
}

}  // namespace

void ComposeParcelNumber(TKXDataObject* record, std::uint8_t split) {
  if (!record) return;
  if (split == 1) SplitSubdivisionAndPart(record);
  AnsiString number = record->GetString("Kmen");
  const AnsiString subdivision = record->GetString("Poz");
  // "123" and "4" give "123/4"; a lone "4" stays without a slash.
  if (!number.empty() && !subdivision.empty()) number += '/';
  record->SetString("PC", number + subdivision);
}
