// A comparables store copied or imported from elsewhere: checked as the import checks it, and
// when taken, opened, searched under every criterion and every card loaded.
#include "FuzzInput.h"

#include "core/data/KXDataClassObject.h"
#include "core/errors/KXException.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "services/market/store/ProvDB.h"
#include "services/market/store/ProvDBSearch.h"

#include <sys/mman.h>
#include <unistd.h>

#include <string>

namespace provdbfuzz {

// The store is a path: the input becomes a file in memory.
AnsiString HoldStoreInMemory(std::string_view bytes) {
  static const int fd = memfd_create("PorovDB.dat", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()))
    Broken("the input cannot be written to memory");
  return "/proc/self/fd/" + std::to_string(fd);
}

TAXARO_FUZZ_ENTRY(provdb) {
  const AnsiString path = HoldStoreInMemory(BytesOf(data, size));
  if (!TProvDB::IsValidStoreFile(path)) return 0;
  try {
    TProvDB store(path);
    if (store.HowOpened() != TProvDB::Opening::Opened) Broken("a valid store was not opened as it is");
    TKXDataClassObject criteria(&DC_DPN_SEARCH);
    criteria.SetDword("Typ nemovitosti", 1);
    criteria.SetDword("Obec", 554782);
    criteria.SetString("Ulice", "a");
    criteria.SetDword("Pripojky", 3);
    criteria.SetDouble("UPlocha", 120);
    criteria.SetDouble("ZPlocha", 80);
    criteria.SetDouble("PPlocha", 600);
    for (bool all : {false, true}) {
      DpnSearchChoice choice;
      choice.type = choice.municipality = choice.street = choice.connections = choice.usableArea = choice.builtArea =
          choice.plotArea = all;
      for (const auto& card : store.Search(criteria, choice, 50))
        if (card->GetDataClass() != &DC_DPN_ITEM) Broken("a result of another class");
    }
    for (std::uint32_t id = 0; id < 8; ++id)
      if (auto card = store.LoadDetail(id); card && card->GetDword("NemovitostId") != id) Broken("a card of another id");
  } catch (const EKXException&) {
    // SQLite's own refusal (a store it cannot change in memory) is a clear failure.
  }
  return 0;
}

}  // namespace provdbfuzz
