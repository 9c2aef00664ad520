// Settings files as the registry calls write them: typed values, nested keys and a record
// stored in the settings.
#include "SeedFolder.h"

#include "core/data/KXDataClassObject.h"
#include "core/system/KXRegistry.h"
#include "platform/rtl/registry/Registry.h"
#include "platform/rtl/registry/RegistryStore.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace {

// A settings folder of its own, removed when done.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "taxaro-seeds-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string UserFile() {
  std::ifstream file(reg::CurrentStore().FilePath(reg::kCurrentUser), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteValues() {
  TKXRegistry registry;
  registry.SetAccess(TKXRegistry::kAccessWrite);
  if (!registry.OpenKey(HKEY_CURRENT_USER, "Software\\Taxaro\\Nastavení"_cp, true))
    throw std::runtime_error("the settings cannot be written");
  registry.WriteString("Zpracovatel"_cp, TKXString("Ing. Jan Novák"_cp));
  registry.WriteDword("Zaokrouhlení"_cp, 100);
  registry.WriteBool("Kontrola", true);
  registry.WriteQword("Velikost", 0x123456789ull);
  registry.WriteBinary("Okno", "\x10\x00\x20\x00", 4);
  registry.CloseKey();
}

}  // namespace

void WriteSettingsSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "settings_file");
  const TemporaryFolder folder;
  SetRegistryFolder(folder.Path().string());
  WriteValues();
  seeds.Add("values", UserFile());
  TKXDataClassObject record(TKXDataClass::GetRegisteredClass(0));
  record.WriteToRegistry(HKEY_CURRENT_USER, "Software\\Taxaro\\Záznam"_cp);
  seeds.Add("values-and-record", UserFile());
  SetRegistryFolder(std::string());
}
