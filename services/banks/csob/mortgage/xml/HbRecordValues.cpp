/*
 * Converts program values into the forms the bank's records hold, with kEmptyDword standing for
 * "no value", and adds the rows of partial reconstructions.
 */
#include "services/banks/csob/mortgage/xml/HbRecordValues.h"

#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/NumberFormat.h"

#include <memory>

void SetHbCode(TKXDataObject& record, const char* item, std::uint32_t code, const CodePair* table) {
  record.SetBookCode(item, CodeText(std::int32_t(code), table).c_str());
}

const char* HbYesNo(bool value) { return value ? "A" : "N"; }

std::uint32_t HbDecimalOrEmpty(const AnsiString& text) {
  int value = 0;
  // A negative number counts as no number, since the cast below would turn it into a huge Dword.
  if (!TryStrToInt(text, value) || value < 0) return kEmptyDword;
  return std::uint32_t(value);
}

// Plain widening would turn the Word's empty mark into an ordinary number.
std::uint32_t HbWordValue(std::uint16_t value) { return value == kEmptyWord ? kEmptyDword : value; }

std::uint32_t HbCountOrEmpty(std::uint32_t count) { return count == 0 ? kEmptyDword : count; }

void AppendHbPartialReconstructions(TKXDataObject& record, std::uint32_t flags,
                                    std::span<const HbReconstructionKind> kinds) {
  // Flag 2 is the gate: flags 6 with a kind of flag 4 add its row, flags 4 alone add nothing.
  if (!(flags & 2)) return;
  TKXList* list = record.GetList("DilciRekonstrukce");
  for (const HbReconstructionKind& kind : kinds) {
    if (!(flags & kind.flag)) continue;
    auto row = std::make_unique<TKXDataClassObject>(&DC_XHBDilciRekonstrukce);
    row->SetBookCode("Id", kind.code);
    // Until release() the unique_ptr frees the row should setting its code throw; after it the
    // list holds the row.
    list->Insert(row.release());
  }
}
