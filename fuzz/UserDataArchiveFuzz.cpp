// An archive of user data as the import reads it from a folder the user chose. The first byte
// chooses the store whose names are allowed. What was read writes an archive that reads back
// to the same entries.
#include "FuzzInput.h"

#include "app/userdata/UserDataArchive.h"
#include "app/userdata/UserDataKinds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes = BytesOf(data, size);
  const auto store = static_cast<TUserDataStore>(TakeSelector(bytes) % 4);
  const std::vector<AnsiString>& allowed = StoreFileNames(store);
  std::vector<TUserDataEntry> entries;
  try {
    entries = ReadUserDataArchive(std::string(bytes), allowed, 1 << 20);
  } catch (const EUserDataError&) {
    return 0;
  }
  // An archive without entries imports nothing, and the export never writes one.
  if (entries.empty()) return 0;
  const std::vector<TUserDataEntry> reread = ReadUserDataArchive(WriteUserDataArchive(entries), allowed, 1 << 20);
  if (reread.size() != entries.size()) Broken("a written archive reads back with other entries");
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (reread[i].name != entries[i].name || reread[i].bytes != entries[i].bytes)
      Broken("an entry reads back differently");
  return 0;
}
