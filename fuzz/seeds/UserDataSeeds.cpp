// Archives of each user-data store as the export writes them.
#include "SeedFolder.h"

#include "app/userdata/UserDataArchive.h"
#include "app/userdata/UserDataKinds.h"

void WriteUserDataSeeds(const std::filesystem::path& corpus) {
  SeedFolder folder(corpus, "user_data_archive");
  const char* names[] = {"equipment", "journal", "text-stack", "comparables"};
  for (char store = 0; store < 4; ++store) {
    std::vector<TUserDataEntry> entries;
    for (const AnsiString& name : StoreFileNames(static_cast<TUserDataStore>(store)))
      entries.push_back({name, "content of " + name + std::string("\0\x01\xFF", 3)});
    folder.Add(char('0' + store), names[int(store)], WriteUserDataArchive(entries));
  }
}
