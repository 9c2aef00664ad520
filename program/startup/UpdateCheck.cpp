/*
 * Downloads the update information, reads it as an ini file and turns it into text lines,
 * installer details and a result code. Both checks share the same opening: download, read the main
 * values, hand the service blocks to Blokace(), then list the notices. They differ in which
 * version sections they list and which installer entry they take, and only CheckForUpdate
 * considers the browser library. The address override and the library version query are
 * process-wide settings behind one mutex, since checks also run on worker threads.
 */
#include "program/startup/UpdateCheck.h"

#include "core/TaxaroVersion.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/PrivateDownloads.h"
#include "program/startup/ServiceBlocks.h"

#include <unistd.h>

#include <mutex>
#include <optional>

namespace {

constexpr const char* kInfoPath = "/TXA/TXABankInfo.txt";
constexpr std::uint64_t kMaxInfoBytes = 4 * 1024 * 1024;

std::mutex settingsMutex;

// No value means the address is built from the configured host. A value is used as it stands, even
// an empty one, which DownloadInfo reports as a service that is not set.
std::optional<AnsiString>& AddressSet() {
  static std::optional<AnsiString> address;
  return address;
}

WebDeskVersionQuery& VersionQuery() {
  static WebDeskVersionQuery query;
  return query;
}

// Background checks pass false, which keeps message boxes off their worker threads.
void Warn(bool showMessages, const char* text) {
  if (showMessages) ShowMessageBox(text, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
}

TTaxaroVersion ParseVersion(const AnsiString& text) {
  TTaxaroVersion version;
  version.FromString(text);
  return version;
}

// Each line of the section without its text up to and including the first "=".
std::vector<AnsiString> SectionValues(const TMemIniFile& ini, const AnsiString& section) {
  std::vector<AnsiString> values;
  for (const AnsiString& line : ini.ReadSectionValues(section)) {
    const std::size_t equals = line.find('=');
    values.push_back(equals == AnsiString::npos ? line : line.substr(equals + 1));
  }
  return values;
}

void Append(std::vector<AnsiString>& lines, const std::vector<AnsiString>& values) {
  lines.insert(lines.end(), values.begin(), values.end());
}

// The version that a section named like "Verze 2.2.45" is about; none without a digit.
std::optional<TTaxaroVersion> SectionVersion(const AnsiString& name) {
  // For "Verze 2.2.45" the first digit is at index 6, so "2.2.45" is parsed.
  const std::size_t digit = name.find_first_of("0123456789");
  if (digit == AnsiString::npos) return std::nullopt;
  return ParseVersion(name.substr(digit));
}

struct UrlEntry {
  AnsiString key;
  AnsiString address;
};

std::vector<UrlEntry> UrlEntries(const TMemIniFile& ini) {
  std::vector<UrlEntry> entries;
  for (const AnsiString& line : ini.ReadSectionValues("URL")) {
    const std::size_t equals = line.find('=');
    // Lines without "=" are skipped. The split is at the first "=", so an address with a query
    // such as "?a=1" stays whole.
    if (equals == AnsiString::npos) continue;
    entries.push_back({line.substr(0, equals), line.substr(equals + 1)});
  }
  return entries;
}

// Overwrites the previous choice, so the last call decides. The checksum is looked up under the
// same key as the address and is empty when there is none.
void TakeInstaller(const TMemIniFile& ini, const UrlEntry& entry, UpdateFindings& found) {
  found.installerAddress = entry.address;
  found.installerSha256 = ini.ReadString("SHA256", entry.key, {});
}

// Downloads the information into a private file and reads it back, as the check has always
// kept a local copy; the copy goes once it is read. Reports a failure and gives none.
std::optional<TMemIniFile> DownloadInfo(bool showMessages, const std::atomic<bool>* cancel) {
  AnsiString bytes;
  const AnsiString address = UpdateInfoAddress();
  if (address.empty()) {
    Warn(showMessages, ServiceNotSetMessage(TServiceId::UpdateHost).c_str());
    return std::nullopt;
  }
  try {
    HttpsRequest request;
    request.url = address;
    request.cancel = cancel;
    request.maxBytes = kMaxInfoBytes;
    bytes = Https()->Get(request);
  } catch (const std::exception&) {
    Warn(showMessages, "Soubor s informací o aktualizaci nepodařilo stáhnout!"_cp);
    return std::nullopt;
  }
  AnsiString copy;
  try {
    copy = WritePrivateFile("TXABankInfo.ini", bytes);
  } catch (const std::exception&) {
    Warn(showMessages, "Soubor s informací o aktualizaci nepodařilo uložit!"_cp);
    return std::nullopt;
  }
  // Stays empty when loading fails, so the copy is deleted on both paths before the result is
  // returned.
  std::optional<TMemIniFile> ini;
  try {
    ini = TMemIniFile::Load(copy);
  } catch (const std::exception&) {
    Warn(showMessages, "Stažený soubor s informací o aktualizaci nepodařilo otevřít!"_cp);
  }
  ::unlink(NativePath(copy).c_str());
  return ini;
}

// The steps that both checks share: the version, the size and the service blocks.
TTaxaroVersion ReadMain(const TMemIniFile& ini, UpdateFindings& found) {
  // A missing version shows as "není" to the user, and a missing size gives "0 bajtů".
  found.foundVersion = ini.ReadString("MAIN", "TXAVersion", "není"_cp);
  found.installerSize = ini.ReadInteger("MAIN", "TXASize", 0);
  found.sizeText = std::to_string(found.installerSize) + " bajtů"_cp;
  return ParseVersion(found.foundVersion);
}

bool ListNotices(const TMemIniFile& ini, std::vector<AnsiString>& lines) {
  const std::vector<AnsiString> notices = SectionValues(ini, "MESSAGE");
  if (notices.empty()) return false;
  lines.push_back("Zpráva:"_cp);
  Append(lines, notices);
  return true;
}

// The library counts as outdated only when both versions are known and the new one is greater.
bool LibraryOutdated(const TMemIniFile& ini) {
  const TTaxaroVersion offered = ParseVersion(ini.ReadString("MAIN", "BrowserVersion", "není"_cp));
  AnsiString installedText;
  WebDeskVersionQuery query;
  {
    std::lock_guard lock(settingsMutex);
    // Copied so that the query runs without the lock; a query that reads or changes these settings
    // would otherwise deadlock.
    query = VersionQuery();
  }
  try {
    if (query) installedText = query();
  } catch (const std::exception&) {
    // A query that throws counts as an unknown installed version, so the rest of the check goes
    // on.
    installedText.clear();
  }
  const TTaxaroVersion installed = ParseVersion(installedText);
  return !offered.IsInvalid() && !installed.IsInvalid() && offered > installed;
}

}  // namespace

AnsiString UpdateInfoAddress() {
  {
    std::lock_guard lock(settingsMutex);
    if (AddressSet()) return *AddressSet();
  }
  const AnsiString host = ServiceAddress(TServiceId::UpdateHost);
  return host.empty() ? AnsiString() : "https://" + host + kInfoPath;
}

AnsiString SetUpdateInfoAddress(AnsiString address) {
  // Must come before the lock, because UpdateInfoAddress takes the same mutex, which is not
  // recursive. The result is the address in effect, whether it was set or built from the host.
  AnsiString previous = UpdateInfoAddress();
  std::lock_guard lock(settingsMutex);
  AddressSet() = std::move(address);
  return previous;
}

WebDeskVersionQuery SetWebDeskVersionQuery(WebDeskVersionQuery query) {
  std::lock_guard lock(settingsMutex);
  WebDeskVersionQuery previous = std::move(VersionQuery());
  VersionQuery() = std::move(query);
  return previous;
}

int CheckForUpdate(std::vector<AnsiString>* lines, UpdateFindings& found, bool showMessages,
                   const std::atomic<bool>* cancel) {
  if (lines) lines->clear();
  const std::optional<TMemIniFile> ini = DownloadInfo(showMessages, cancel);
  if (!ini) return ucFailed;
  const TTaxaroVersion offered = ReadMain(*ini, found);
  const bool libraryOutdated = LibraryOutdated(*ini);
  Blokace().LoadFromIni(*ini);
  // Without lines the call serves to refresh the service blocks: found has its version and size by
  // now, but the result is ucNothing even when a newer version is offered.
  if (!lines) return ucNothing;
  const bool notices = ListNotices(*ini, *lines);
  const TTaxaroVersion running = RunningVersion();
  // A newer program or an outdated library is each enough to go on, so ucNewer can also mean that
  // only the library is behind.
  if (!(offered > running) && !libraryOutdated) {
    lines->push_back("Váš program Taxaro je v aktuální platné verzi a není potřeba jej aktualizovat."_cp);
    return notices ? ucNotices : ucNothing;
  }
  for (const AnsiString& section : ini->ReadSections()) {
    if (libraryOutdated && section.find("EdgeDll") != AnsiString::npos) Append(*lines, SectionValues(*ini, section));
    if (section.find("Verze") == AnsiString::npos) continue;
    const std::optional<TTaxaroVersion> version = SectionVersion(section);
    // Lists only sections above the running version: with 2.2.40 running, "Verze 2.2.45" is listed
    // and "Verze 2.2.38" is not.
    if (!version || !(*version > running)) continue;
    lines->push_back({});
    lines->push_back(section);
    Append(*lines, SectionValues(*ini, section));
  }
  const std::vector<UrlEntry> urls = UrlEntries(*ini);
  // Only the first URL entry is considered, and its key is the lowest version it applies to. With
  // 2.2.40 running, key 2.2.38 is taken, while 2.2.45 leaves the installer fields as the caller
  // passed them.
  if (!urls.empty() && !(ParseVersion(urls.front().key) > running)) TakeInstaller(*ini, urls.front(), found);
  return ucNewer;
}

int CheckForUpdateWithHistory(std::vector<AnsiString>* lines, UpdateFindings& found, bool showMessages,
                              bool allVersions) {
  if (lines) lines->clear();
  const std::optional<TMemIniFile> ini = DownloadInfo(showMessages, nullptr);
  if (!ini) return ucFailed;
  const TTaxaroVersion offered = ReadMain(*ini, found);
  Blokace().LoadFromIni(*ini);
  if (!lines) return ucNothing;
  const bool notices = ListNotices(*ini, *lines);
  const TTaxaroVersion running = RunningVersion();
  if (!(offered > running)) {
    lines->push_back("Váš program Taxaro je v aktuální platné verzi a není potřeba jej aktualizovat."_cp);
    lines->push_back(" ");
    // With allVersions the listing goes on although the program is current, and the call then ends
    // with ucNewer.
    if (!allVersions) return notices ? ucNotices : ucNothing;
  }
  for (const AnsiString& section : ini->ReadSections()) {
    if (section.find("Verze") == AnsiString::npos) continue;
    const std::optional<TTaxaroVersion> version = SectionVersion(section);
    // allVersions also lets through sections whose name holds no version number.
    if (!allVersions && (!version || !(*version > running))) continue;
    lines->push_back({});
    lines->push_back(section);
    Append(*lines, SectionValues(*ini, section));
  }
  for (const UrlEntry& entry : UrlEntries(*ini)) {
    // Stops at the first key above the running version, so the last entry before it wins and the
    // order in the file matters. With 2.2.42 running, keys 2.2.30, 2.2.40 and 2.2.45 in that order
    // select the entry of 2.2.40.
    if (ParseVersion(entry.key) > running) break;
    TakeInstaller(*ini, entry, found);
  }
  return ucNewer;
}
