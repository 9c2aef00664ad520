/*
 * Moves a store's files into an archive and back, and hands text-stack files to the running text
 * stack. Hooks and importer live in function-level statics that the stores fill in. An export
 * first lets the live store save, then reads its files and replaces the archive. An import checks
 * the archive, replaces the files and only then lets the store reload. The text stack can also
 * import through its own importer, which takes a path, so a zipped stack file passes through a
 * temporary file.
 */
#include "UserDataTransfer.h"

#include "UserDataArchive.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace {

// One slot per TUserDataStore value, indexed by the enum; a fifth store needs a larger array.
std::array<TUserDataStoreHooks, 4>& Hooks() {
  static std::array<TUserDataStoreHooks, 4> hooks;
  return hooks;
}

TextStackImporter& Importer() {
  static TextStackImporter importer;
  return importer;
}

// An empty folder gives the bare name, and a folder that already ends in a separator gets no
// second one.
AnsiString InFolder(const AnsiString& folder, const AnsiString& name) {
  if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + name;
  return folder + "/" + name;
}

// No value means the file could not be opened or read; an empty file gives an empty string, which
// counts as found.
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

// Tests for the signature of a ZIP's first local entry; content shorter than four bytes never
// matches.
bool IsZipArchive(const std::string& bytes) { return bytes.compare(0, 4, "PK\x03\x04", 4) == 0; }

// The stack file taken out of the export archive, for the stack to read as any stack file;
// it goes when the import is over.
class TArchivedStackFile {
 public:
  explicit TArchivedStackFile(const std::string& stackBytes)
      : path_(std::filesystem::temp_directory_path() /
              ("taxaro-zasobnik-" + std::to_string(std::random_device{}()) + ".dat")) {
    std::ofstream file(path_, std::ios::binary | std::ios::trunc);
    // The user's texts are nobody else's business, also for the moment they are here.
    std::error_code ignored;
    // Set while the file is still empty, so that the texts are written only after the attempt to
    // restrict access; a failure here does not stop the import.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    file.write(stackBytes.data(), std::streamsize(stackBytes.size()));
    // Flushing brings a failed write to light before the importer is given the path.
    if (!file.flush()) throw EUserDataError("Archiv se zásobníkem textů nelze rozbalit do dočasné složky."_cp);
  }
  ~TArchivedStackFile() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TArchivedStackFile(const TArchivedStackFile&) = delete;
  TArchivedStackFile& operator=(const TArchivedStackFile&) = delete;

  AnsiString Path() const { return FromNativePath(path_.string()); }

 private:
  std::filesystem::path path_;
};

}  // namespace

TUserDataStoreHooks SetUserDataStoreHooks(TUserDataStore store, TUserDataStoreHooks hooks) {
  TUserDataStoreHooks& slot = Hooks()[std::size_t(store)];
  TUserDataStoreHooks previous = std::move(slot);
  slot = std::move(hooks);
  return previous;
}

AnsiString ExportUserData(TUserDataStore store, const AnsiString& dataFolder, const AnsiString& targetFolder) {
  // Has to come before the files are read, or the archive would miss what the store holds only in
  // memory.
  Run(Hooks()[std::size_t(store)].save);
  std::vector<TUserDataEntry> entries;
  // Files that cannot be read are skipped: a journal with only denik.dat exports one entry, and
  // only a store with none is refused.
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
    // The copy is made before the target is replaced. A further import overwrites it, so ".bak"
    // holds just the state before the latest one.
    if (const std::optional<std::string> previous = ReadWhole(target))
      SaveFileReplacing(target + ".bak", previous->data(), previous->size());
    SaveFileReplacing(target, entry.bytes.data(), entry.bytes.size());
  }
  // Runs after the last file is in place, so the journal reads both of its files from the same
  // import.
  Run(Hooks()[std::size_t(store)].reload);
}

TextStackImporter SetTextStackImporter(TextStackImporter importer) {
  TextStackImporter previous = std::move(Importer());
  Importer() = std::move(importer);
  return previous;
}

TTextStackImport ImportTextStackFile(const AnsiString& path) {
  // Asked first, so without a running text stack the path is not even opened.
  if (!Importer()) return TTextStackImport::NotRunning;
  const std::optional<std::string> bytes = ReadWhole(path);
  if (!bytes) throw EUserDataError("Soubor "_cp + path + " nelze otevřít."_cp);
  // A plain stack file goes to the importer by its own path; the bytes read here serve only to
  // tell the two forms apart.
  if (!IsZipArchive(*bytes)) return Importer()(path) ? TTextStackImport::Imported : TTextStackImport::Failed;
  const std::vector<TUserDataEntry> entries =
      ReadUserDataArchive(*bytes, StoreFileNames(TUserDataStore::TextStack));
  if (entries.empty()) throw EUserDataError("Archiv neobsahuje žádná data."_cp);
  // The text stack allows one name, so the front entry is the only one. The temporary file exists
  // until this object goes out of scope, after the importer has returned.
  const TArchivedStackFile stackFile(entries.front().bytes);
  return Importer()(stackFile.Path()) ? TTextStackImport::Imported : TTextStackImport::Failed;
}
