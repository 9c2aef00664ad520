// Objects that another program or another copy of this one put on the clipboard for a data
// sequence to paste, read as the sequence reads them into the scratch record its host gives.
// What was read copies again, and the copy pastes back to itself.
#include "FuzzInput.h"

#include "framework/controls/lists/KXObjectClipboard.h"
#include "core/data/KXDataClassObject.h"

namespace objectclipboardfuzz {

TAXARO_FUZZ_ENTRY(object_clipboard) {
  const AnsiString bytes(BytesOf(data, size));
  TKXDataClassObject scratch;
  if (!ReadObjectRecord(bytes, scratch)) return 0;
  const AnsiString copied = WriteObjectRecord(scratch);
  TKXDataClassObject pasted;
  if (!ReadObjectRecord(copied, pasted)) Broken("a copied object did not paste");
  if (WriteObjectRecord(pasted) != copied) Broken("a copied object pasted differently");
  return 0;
}

}  // namespace objectclipboardfuzz
