/*
 * Finds the address of each outside service by layering the built-in default, the installation's
 * file and the user's file, the later one winning. Bank mailboxes come from the registered banks
 * and the other services from a fixed table; ServiceEntries joins them, and lists of values are
 * matched to it by index. Non-empty values pass the same form check whether they are read from a
 * file or saved. Nothing is cached, so each lookup reads the files again and sees a saved change
 * at once. The only shared state is the replacement for the file paths, kept under a mutex.
 */
#include "appraisal/document/options/ServiceAddresses.h"

#include "appraisal/document/methodology/BankRegistry.h"

#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/SpecialFolders.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* kServicesFileName = "sluzby.ini";
constexpr const char* kServicesSection = "Sluzby";

// The second field is the key in the file and the last one the default; an empty default leaves
// the service unset until a file supplies an address.
const TServiceEntry kProgramServiceEntries[] = {
    {TServiceId::GePartnerPage, "GEPartner", "MONETA – partnerská stránka (https)"_cp, TServiceKind::Https, ""},
    {TServiceId::CsobProxy, "CSOBProxy", "ČSOB – adresa proxy služby (https)"_cp, TServiceKind::Https, ""},
    {TServiceId::HbPodatelnaHost, "HBPodatelna", "iPodatelna hypoteční banky – server"_cp, TServiceKind::Host, ""},
    {TServiceId::HbPodatelnaNamespace, "HBPodatelnaNamespace", "iPodatelna hypoteční banky – jmenný prostor"_cp,
     TServiceKind::Namespace, "http://ipodatelna.invalid/soap/"},
    {TServiceId::CmssEPodatelnaHost, "CMSSePodatelna", "ePodatelna stavební spořitelny – server"_cp,
     TServiceKind::Host, ""},
    {TServiceId::CmssNamespaceHost, "CMSSNamespace", "ePodatelna stavební spořitelny – server jmenných prostorů"_cp,
     TServiceKind::Host, ""},
    {TServiceId::ParcelService, "Parcely", "Služba parcel RÚIAN – adresa (https)"_cp, TServiceKind::Https, ""},
    {TServiceId::FloodMapService, "PovodnoveMapy", "Povodňové mapy – adresa služby (https)"_cp, TServiceKind::Https,
     "https://www.fluvioreport.cz"},
    {TServiceId::CostIndicatorHost, "CenoveUkazatele", "Online cenové ukazatele – server"_cp, TServiceKind::Host,
     "www.ceskestavebnistandardy.cz"},
    {TServiceId::UpdateHost, "Aktualizace", "Aktualizace programu – server"_cp, TServiceKind::Host,
     "aktualizace.taxaro.cz"},
};

// Guards serviceFilesOverride, which counts as not set while both of its paths are empty.
std::mutex serviceFilesMutex;
TServiceFiles serviceFilesOverride;

bool ServiceTextHasBlankOrControl(const AnsiString& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // The cast keeps letters above 0x7F from being taken for control characters: 0xE9 is -23 as a
    // signed char and would fall below the blank.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7F;
  });
}

bool ServiceDomainValid(std::string_view domain, bool needsDot) {
  if (domain.empty() || domain.size() > 253 || domain.front() == '.' || domain.back() == '.') return false;
  bool dot = false;
  // Starting as if after a dot makes a leading hyphen fail the same test as a hyphen that begins a
  // later label.
  char previous = '.';
  for (const char c : domain) {
    if (c == '.') {
      if (previous == '.' || previous == '-') return false;
      dot = true;
    } else if (c == '-') {
      if (previous == '.') return false;
    } else if (!std::isalnum(static_cast<unsigned char>(c))) {
      return false;
    }
    previous = c;
  }
  // The loop cannot see a hyphen at the very end, so it is refused here. With needsDot a bare name
  // such as "localhost" fails too.
  return previous != '-' && (dot || !needsDot);
}

AnsiString CheckedMailbox(AnsiString value) {
  // The prefix is dropped in any letter case and is missing from the returned value; a text that
  // is nothing but the prefix keeps it and fails below for want of an "@".
  if (value.size() > 7 && QByteArray(value.data(), 7).toLower() == "mailto:") value.erase(0, 7);
  const std::size_t at = value.find('@');
  // Exactly one "@" is accepted, and it may not come first.
  if (at == 0 || at == AnsiString::npos || value.find('@', at + 1) != AnsiString::npos) return {};
  const std::string_view local(value.data(), at);
  // Characters that a mail client's command line or a mailto address would read as more than
  // part of the box are not taken.
  const bool localValid = std::all_of(local.begin(), local.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' || c == '+';
  });
  if (!localValid || local.front() == '.' || local.back() == '.') return {};
  return ServiceDomainValid(std::string_view(value).substr(at + 1), true) ? value : AnsiString();
}

// Accepts a host with an optional port: "server:8080" splits into "server" and "8080". Without a
// colon, substr with npos takes the whole text as the host.
AnsiString CheckedHost(const AnsiString& value) {
  const std::size_t colon = value.find(':');
  const std::string_view host = std::string_view(value).substr(0, colon);
  if (!ServiceDomainValid(host, false)) return {};
  if (colon != AnsiString::npos) {
    const std::string_view port = std::string_view(value).substr(colon + 1);
    // At most five digits reach stoi, so it cannot overflow; 99999 still parses and is then
    // refused by the range test.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return {};
    const int number = std::stoi(std::string(port));
    if (number < 1 || number > 65535) return {};
  }
  return value;
}

AnsiString CheckedHttps(const AnsiString& value) {
  // Strict mode refuses a malformed address instead of repairing it. The checks look at Qt's
  // parsed form, but the caller gets its own text back.
  const QUrl url(QString::fromLatin1(value.data(), qsizetype(value.size())), QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return {};
  // The file holds no secrets: an address with a login in it is not taken.
  if (!url.userInfo().isEmpty() || value.find('@') != AnsiString::npos) return {};
  const QByteArray host = url.host().toLatin1();
  return ServiceDomainValid(std::string_view(host.data(), std::size_t(host.size())), false) ? value : AnsiString();
}

AnsiString CheckedNamespace(const AnsiString& value) {
  // These characters would break out of the XML attribute or text that a namespace is written
  // into.
  if (value.find_first_of("\"'<>&\\") != AnsiString::npos) return {};
  const QUrl url(QString::fromLatin1(value.data(), qsizetype(value.size())), QUrl::StrictMode);
  // A scheme is enough and no host is needed, so "urn:podatelna" passes while "podatelna" does
  // not.
  return url.isValid() && !url.scheme().isEmpty() ? value : AnsiString();
}

AnsiString TrimmedServiceText(const AnsiString& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  // For text of blanks alone both ends meet and the result is empty.
  return text.substr(first, last - first);
}

bool ServiceFileRefused(const AnsiString& path) {
  const QFileInfo info(QString::fromStdString(NativePath(path)));
  // Mode 0644 is accepted and 0664 refused. SaveUserServiceValues leaves its file at 0600, which
  // passes.
  if (!(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))) return false;
  qWarning("Services file %s is writable by its group or by others and is not read", NativePath(path).c_str());
  return true;
}

// Overlays one file on the values found so far; values must have an element for each entry. A key
// that is absent leaves its value alone, and so does one that fails its check, after a warning.
void ApplyServiceFile(const AnsiString& path, std::span<const TServiceEntry> entries,
                      std::vector<AnsiString>& values) {
  // A missing file is normal and is skipped without a warning.
  if (path.empty() || !QFileInfo(QString::fromStdString(NativePath(path))).isFile()) return;
  if (ServiceFileRefused(path)) return;
  TMemIniFile file;
  try {
    file = TMemIniFile::Load(path);
  } catch (const std::exception&) {
    qWarning("Services file %s cannot be read", NativePath(path).c_str());
    return;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!file.ValueExists(kServicesSection, entries[i].key)) continue;
    const AnsiString text = TrimmedServiceText(file.ReadString(kServicesSection, entries[i].key, ""));
    // An empty value switches the service off.
    const AnsiString checked = text.empty() ? text : CheckedServiceValue(entries[i].kind, text);
    if (!text.empty() && checked.empty()) {
      qWarning("Services file %s: the value of %s is not of its form and is not used", NativePath(path).c_str(),
               entries[i].key);
      continue;
    }
    values[i] = checked;
  }
}

// The order of the two files sets their precedence: if the installation's file empties a default
// and the user's file then names "server:8080", the result is "server:8080". Stopping after the
// first file gives SaveUserServiceValues its base for comparison.
std::vector<AnsiString> LoadValuesOf(std::span<const TServiceEntry> entries, const TServiceFiles& files,
                                     bool installationOnly) {
  std::vector<AnsiString> values;
  for (const TServiceEntry& entry : entries) values.emplace_back(entry.defaultValue);
  ApplyServiceFile(files.installation, entries, values);
  if (!installationOnly) ApplyServiceFile(files.user, entries, values);
  return values;
}

std::vector<TServiceEntry> BankMailboxEntries() {
  std::vector<const TBankMailbox*> mailboxes;
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankMailbox& mailbox : bank->mailboxes) mailboxes.push_back(&mailbox);
  // Unranked mailboxes after the ranked ones, each kept in registration order.
  const auto place = [](const TBankMailbox* mailbox) { return mailbox->rank ? int(mailbox->rank) : 256; };
  // Rank 0 counts as 256, so ranks 3, 0, 1 come out as 1, 3, 0; the stable sort is what keeps
  // equal ranks in registration order.
  std::stable_sort(mailboxes.begin(), mailboxes.end(),
                   [&](const TBankMailbox* a, const TBankMailbox* b) { return place(a) < place(b); });
  std::vector<TServiceEntry> entries;
  for (const TBankMailbox* mailbox : mailboxes)
    entries.push_back({TServiceId::BankMailbox, mailbox->key, mailbox->caption, TServiceKind::Mailbox, ""});
  return entries;
}

}  // namespace

// Callers match values to this list by index, so the set of registered banks must not change
// between loading values and saving them.
std::vector<TServiceEntry> ServiceEntries() {
  std::vector<TServiceEntry> entries = BankMailboxEntries();
  entries.insert(entries.end(), std::begin(kProgramServiceEntries), std::end(kProgramServiceEntries));
  return entries;
}

// Searches the fixed table alone. Bank mailboxes share one id and must be looked up by key; asking
// for that id throws.
TServiceEntry ServiceEntryOf(TServiceId id) {
  for (const TServiceEntry& entry : kProgramServiceEntries)
    if (entry.id == id) return entry;
  throw std::out_of_range("unknown service");
}

TServiceEntry ServiceEntryOf(const char* key) {
  for (const TServiceEntry& entry : ServiceEntries())
    if (std::strcmp(entry.key, key) == 0) return entry;
  // An unknown key becomes a mailbox entry with no default, so a value stored under it in a file
  // is still found and the lookup otherwise gives an empty text.
  return {TServiceId::BankMailbox, key, key, TServiceKind::Mailbox, ""};
}

// An empty result stands for both empty and refused input, so callers that treat an empty value as
// "switched off" test for it first.
AnsiString CheckedServiceValue(TServiceKind kind, const AnsiString& value) {
  const AnsiString text = TrimmedServiceText(value);
  if (text.empty() || ServiceTextHasBlankOrControl(text)) return {};
  switch (kind) {
    case TServiceKind::Mailbox: return CheckedMailbox(text);
    case TServiceKind::Https: return CheckedHttps(text);
    case TServiceKind::Host: return CheckedHost(text);
    case TServiceKind::Namespace: return CheckedNamespace(text);
  }
  return {};
}

TServiceFiles DefaultServiceFiles() {
  TServiceFiles files;
  files.installation =
      filesys::SpecialFolderPath(filesys::SpecialFolder::CommonProgramFiles) + "/" + kServicesFileName;
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // When the system names no configuration folder the user path stays empty: loading skips it, and
  // saving throws.
  if (!config.isEmpty())
    files.user = FromNativePath(QFile::encodeName(config + "/Taxaro/").toStdString()) + kServicesFileName;
  return files;
}

// Returns the previous paths so that the caller can put them back.
TServiceFiles SetServiceFiles(TServiceFiles files) {
  std::lock_guard lock(serviceFilesMutex);
  return std::exchange(serviceFilesOverride, std::move(files));
}

TServiceFiles CurrentServiceFiles() {
  TServiceFiles files;
  {
    std::lock_guard lock(serviceFilesMutex);
    files = serviceFilesOverride;
  }
  // Defaults apply only when both paths are empty. If just one is set, the other file is skipped.
  if (files.installation.empty() && files.user.empty()) return DefaultServiceFiles();
  return files;
}

std::vector<AnsiString> LoadServiceValues(const TServiceFiles& files, bool installationOnly) {
  return LoadValuesOf(ServiceEntries(), files, installationOnly);
}

namespace {

AnsiString ServiceAddressOf(const TServiceEntry& entry) {
  // Loads values for this single entry, so element 0 exists and the keys of other services are not
  // examined.
  return LoadValuesOf(std::span(&entry, 1), CurrentServiceFiles(), false)[0];
}

AnsiString NotSetMessageOf(const TServiceEntry& entry) {
  return "Adresa služby není nastavena: „"_cp + AnsiString(entry.caption) +
         "“.\r\n\r\nVyplňte ji v nabídce Volby - Nastavení na kartě „Služby“."_cp;
}

// For callers that cannot go on without an address: a service that is unset or switched off throws
// here, where ServiceAddress returns an empty text.
AnsiString RequiredAddressOf(const TServiceEntry& entry) {
  AnsiString value = ServiceAddressOf(entry);
  if (value.empty()) throw EServiceNotSet(NotSetMessageOf(entry));
  return value;
}

}  // namespace

AnsiString ServiceAddress(TServiceId id) { return ServiceAddressOf(ServiceEntryOf(id)); }
AnsiString ServiceAddress(const char* key) { return ServiceAddressOf(ServiceEntryOf(key)); }

AnsiString ServiceNotSetMessage(TServiceId id) { return NotSetMessageOf(ServiceEntryOf(id)); }
AnsiString ServiceNotSetMessage(const char* key) { return NotSetMessageOf(ServiceEntryOf(key)); }

AnsiString RequiredServiceAddress(TServiceId id) { return RequiredAddressOf(ServiceEntryOf(id)); }
AnsiString RequiredServiceAddress(const char* key) { return RequiredAddressOf(ServiceEntryOf(key)); }

// Returns the caption of the first value that fails its check, or an empty text on success.
// Nothing is written until all values have been checked, so a refusal leaves the old file
// untouched.
AnsiString SaveUserServiceValues(const std::vector<AnsiString>& values) {
  const auto entries = ServiceEntries();
  const TServiceFiles files = CurrentServiceFiles();
  const std::vector<AnsiString> installation = LoadServiceValues(files, true);
  TMemIniFile file;
  for (std::size_t i = 0; i < entries.size() && i < values.size(); ++i) {
    const AnsiString text = TrimmedServiceText(values[i]);
    const AnsiString checked = text.empty() ? text : CheckedServiceValue(entries[i].kind, text);
    if (!text.empty() && checked.empty()) return entries[i].caption;
    // Only differences from the installation's values are stored, so later changes to that file
    // still reach the user. A value the user cleared differs as well and is written empty, which
    // switches the service off.
    if (checked != installation[i]) file.WriteString(kServicesSection, entries[i].key, checked);
  }
  if (files.user.empty()) throw EFCreateError("Složku s nastavením uživatele nelze určit."_cp);
  const QString native = QString::fromStdString(NativePath(files.user));
  QDir().mkpath(QFileInfo(native).absolutePath());
  // The file is built from scratch, so a key that again equals the installation's value disappears
  // from it.
  SaveFileReplacing(files.user, file.GetText());
  // The file is refused when others may write it, whatever the user's umask.
  QFile::setPermissions(native, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return {};
}
