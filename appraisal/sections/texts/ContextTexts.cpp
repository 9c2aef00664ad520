/*
 * Keeps the context texts in a memory INI file that combines the user's kontexty.ini with the
 * built-in mailbox rows. The folder source, the listener and any mailboxes of the caller's own
 * should be set before LoadContextTexts, which reads them at that moment. Loading and freeing
 * replace the shared ContextTextsIni pointer and then tell the listener, so holders of the old
 * pointer can switch over.
 */
#include "appraisal/sections/texts/ContextTexts.h"

#include "core/system/KXPath.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/files/IniFile.h"

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <utility>


// Owned by this code: null before the first load and after a free, and replaced by each load, so a
// copy of the pointer must not be kept across those calls.
TMemIniFile* ContextTextsIni = nullptr;
AnsiString ContextTextsIniPath;

namespace {

// Stays empty until mailboxes are set, which is different from setting two empty ones: only the
// unset state falls back to the service addresses.
std::optional<std::array<AnsiString, 2>>& HsMailboxesSet() {
  static std::optional<std::array<AnsiString, 2>> mailboxes;
  return mailboxes;
}

// The rows hold bare pointers into the static mailbox strings, so a text obtained earlier may
// dangle once a call finds changed mailboxes.
std::array<ContextText, 2>& BuiltInContextTable() {
  static std::array<AnsiString, 2> mailboxes;
  static std::array<ContextText, 2> table{};
  const std::array<AnsiString, 2> current =
      HsMailboxesSet() ? *HsMailboxesSet()
                       : std::array<AnsiString, 2>{ServiceAddress("HS1"),
                                                   ServiceAddress("HS2")};
  // The texts handed out before stay valid while the mailboxes stay as they were.
  if (current != mailboxes) mailboxes = current;
  table = {ContextText{"HS Email", mailboxes[0].c_str()}, ContextText{"HS Email", mailboxes[1].c_str()}};
  return table;
}

std::function<TKXString()>& ContextFolder() {
  static std::function<TKXString()> folder;
  return folder;
}

std::function<void(TMemIniFile*, const AnsiString&)>& ContextListener() {
  static std::function<void(TMemIniFile*, const AnsiString&)> listener;
  return listener;
}

void TellContextListener() {
  if (ContextListener()) ContextListener()(ContextTextsIni, ContextTextsIniPath);
}

}  // namespace

void SetContextTextsFolder(std::function<TKXString()> userDataFolder) { ContextFolder() = std::move(userDataFolder); }

void SetContextTextsListener(std::function<void(TMemIniFile*, const AnsiString&)> listener) {
  ContextListener() = std::move(listener);
}

// Gives an empty path when no folder source is set or the source returns an empty folder.
AnsiString KontextyIniPath() {
  if (!ContextFolder()) return {};
  TKXString folder = ContextFolder()();
  if (folder.IsEmpty()) return {};
  return AnsiString(AddBackslash(folder).c_str()) + "kontexty.ini";
}

void LoadContextTexts() {
  const AnsiString path = KontextyIniPath();
  auto* texts = new TMemIniFile(path);
  // The keys count down from the largest a file's running numbers never reach, one per row of
  // the table, so that a mailbox keeps its key whether the other one is set or not.
  long long key = INT_MAX;
  for (const ContextText& builtIn : BuiltInContextTexts()) {
    // The row is written to the memory copy only, as nothing here saves the file. The first
    // mailbox gets key 2147483647 and the second 2147483646; an empty one is left out but still
    // uses up its key.
    if (*builtIn.text) texts->WriteString(builtIn.section, std::to_string(key), builtIn.text);
    --key;
  }
  // The old texts go only once the new ones are complete, so an exception while reading leaves the
  // previous set in use.
  delete ContextTextsIni;
  ContextTextsIni = texts;
  ContextTextsIniPath = path;
  TellContextListener();
}

// The pointer is cleared before the listener is told, so it receives null; the path keeps its last
// value.
void FreeContextTexts() {
  delete ContextTextsIni;
  ContextTextsIni = nullptr;
  TellContextListener();
}

// The listener hears twice, first with null and then with the new texts.
void ReloadContextTexts() {
  FreeContextTexts();
  LoadContextTexts();
}

void ListContextSections(std::vector<AnsiString>& sections) {
  sections.clear();
  for (const ContextText& builtIn : BuiltInContextTexts()) {
    bool listed = false;
    // Sections are compared by name, so the two mailbox rows give a single "HS Email" entry.
    for (const AnsiString& section : sections) listed = listed || section == builtIn.section;
    if (!listed) sections.emplace_back(builtIn.section);
  }
}

// Texts already loaded keep the old mailboxes until the next load.
void SetHsAppraisalMailboxes(AnsiString first, AnsiString second) {
  HsMailboxesSet() = std::array<AnsiString, 2>{std::move(first), std::move(second)};
}

std::span<const ContextText> BuiltInContextTexts() { return BuiltInContextTable(); }
