/*
 * Holds the process's one set of dictionary paths and derives file names from it. The set begins
 * as the defaults at first use, and SetSpellerFolders replaces it whole. A THunspellSpeller
 * without folders of its own reads it in Start, so a later change does not reach one already
 * started.
 */
#include "platform/speller/SpellerFolders.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SpecialFolders.h"

#include <filesystem>

namespace {

TSpellerFolders& Folders() {
  static TSpellerFolders folders = DefaultSpellerFolders();
  return folders;
}

}  // namespace

TSpellerFolders DefaultSpellerFolders() {
  using filesys::SpecialFolder;
  return {
      "/usr/share/hunspell/cs_CZ",
      filesys::SpecialFolderPath(SpecialFolder::CommonProgramFiles) + "/CORVINA.DIC",
      filesys::SpecialFolderPath(SpecialFolder::UserAppData) + "/",
  };
}

const TSpellerFolders& SpellerFolders() { return Folders(); }

void SetSpellerFolders(TSpellerFolders folders) { Folders() = std::move(folders); }

bool MainDictionaryPresent(const TSpellerFolders& folders) {
  std::error_code error;
  const std::string base = NativePath(folders.mainDictionary);
  return std::filesystem::is_regular_file(base + ".aff", error) && std::filesystem::is_regular_file(base + ".dic", error);
}

AnsiString UserDictionaryPath(const AnsiString& userFolder) {
  // A folder "/data" gives "/data/USER.DIC" and "/data/" gives the same; an empty folder gives
  // plain "USER.DIC", not a file in the root.
  const bool separated = !userFolder.empty() && (userFolder.back() == '/' || userFolder.back() == '\\');
  return userFolder + (separated || userFolder.empty() ? "" : "/") + "USER.DIC";
}
