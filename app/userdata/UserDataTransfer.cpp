#include "UserDataTransfer.h"

#include "UserDataArchive.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

std::array<TUserDataStoreHooks, 4>& Hooks() {
  static std::array<TUserDataStoreHooks, 4> hooks;
  return hooks;
}

TextStackImporter& Importer() {
  static TextStackImporter importer;
  return importer;
}

AnsiString InFolder(const AnsiString& folder, const AnsiString& name) {
  if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + name;
  return folder + "/" + name;
}

std::optional<std::string> ReadWhole(const AnsiString& path) {
  std::ifstream file(NativePath(path), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return bytes.str();
}

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

TUserDataStoreHooks SetUserDataStoreHooks(TUserDataStore store, TUserDataStoreHooks hooks) {
  TUserDataStoreHooks& slot = Hooks()[std::size_t(store)];
  TUserDataStoreHooks previous = std::move(slot);
  slot = std::move(hooks);
  return previous;
}

AnsiString ExportUserData(TUserDataStore store, const AnsiString& dataFolder, const AnsiString& targetFolder) {
  Run(Hooks()[std::size_t(store)].save);
  std::vector<TUserDataEntry> entries;
  for (const AnsiString& name : StoreFileNames(store))
    if (std::optional<std::string> bytes = ReadWhole(InFolder(dataFolder, name))) entries.push_back({name, *bytes});
  if (entries.empty()) throw EUserDataError("Nejsou žádná data k exportu."_cp);
  const std::string archive = WriteUserDataArchive(entries);
  const AnsiString path = InFolder(targetFolder, StoreArchiveName(store));
  SaveFileReplacing(path, archive.data(), archive.size());
  return path;
}

void ImportUserData(TUserDataStore store, const AnsiString& sourceFolder, const AnsiString& dataFolder) {
  const AnsiString archivePath = InFolder(sourceFolder, StoreArchiveName(store));
  const std::optional<std::string> archive = ReadWhole(archivePath);
  if (!archive) throw EUserDataError("Soubor "_cp + archivePath + " nelze otevřít."_cp);
  const std::vector<TUserDataEntry> entries = ReadUserDataArchive(*archive, StoreFileNames(store));
  if (entries.empty()) throw EUserDataError("Archiv neobsahuje žádná data."_cp);
  for (const TUserDataEntry& entry : entries) {
    const AnsiString target = InFolder(dataFolder, entry.name);
    if (const std::optional<std::string> previous = ReadWhole(target))
      SaveFileReplacing(target + ".bak", previous->data(), previous->size());
    SaveFileReplacing(target, entry.bytes.data(), entry.bytes.size());
  }
  Run(Hooks()[std::size_t(store)].reload);
}

TextStackImporter SetTextStackImporter(TextStackImporter importer) {
  TextStackImporter previous = std::move(Importer());
  Importer() = std::move(importer);
  return previous;
}

bool ImportTextStackFile(const AnsiString& path) {
  if (!Importer()) return false;
  Importer()(path);
  return true;
}
