// "Podatelna.dat", the store of the filings made with iPodatelna, as the program reads it at
// start-up: whatever the file holds, the store reads or is told unreadable, and what was read
// is written again and read back alike.
#include "FuzzInput.h"

#include "services/banks/csob/mortgage/efiling/FilingStore.h"
#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <memory>

namespace podatelnastorefuzz {

TAXARO_FUZZ_ENTRY(podatelna_store) {
  RegisterFilingStoreClasses();
  TMemoryStream stream;
  Fill(stream, BytesOf(data, size));
  TKXDataClassObject store(&DC_HB_PODANI);
  try {
    ReadFilingStore(store, stream);
  } catch (const std::exception&) {
    return 0;
  }
  TMemoryStream written;
  store.Write(&written);
  written.SetPosition(0);
  TKXDataClassObject again(&DC_HB_PODANI);
  again.Read(&written);
  if (again.GetList("Podání"_cp)->GetCount() != store.GetList("Podání"_cp)->GetCount()) Broken("filings lost on a rewrite");
  return 0;
}

}  // namespace podatelnastorefuzz
