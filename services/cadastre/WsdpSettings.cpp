/*
 * Finds the settings file of the cadastre services and reads its addresses. LoadWsdpSettings picks
 * the file, and ReadWsdpSettings reads the group "WSDP" from it and fills in the cadastre office's
 * addresses where none are given. The two message texts for missing login data stand here as well.
 */
#include "services/cadastre/WsdpSettings.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SpecialFolders.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QFileInfo>
#include <QSettings>

#include <cstdlib>

namespace {

// Starts with "/" because it is appended to a folder path.
constexpr const char* kWsdpSettingsFile = "/cadastre/wsdp.ini";
constexpr const char* kCadastreOfficeServer = "https://wsdp.cuzk.cz";
constexpr const char* kCadastreOfficeRestApi = "https://api-kn.cuzk.cz";

std::string WithoutTrailingSlashes(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

std::string WsdpSettingText(const QSettings& settings, const char* key) {
  // A missing key gives an empty text, and so does one that holds only blanks.
  return settings.value(QStringLiteral("WSDP/") + QString::fromLatin1(key)).toString().trimmed().toStdString();
}

}  // namespace

// The adjacent pieces join into one literal before the suffix applies, so _cp covers the whole
// text.
const char* const kWsdpLoginMissing =
    "Pro dálkový přístup ke katastru není vyplněno uživatelské jméno nebo heslo. Vyplňte je v nabídce "
    "Volby - Nastavení na kartě „Internetové služby“ v části „Dálkový přístup ke katastru (WSDP)“."_cp;
const char* const kKnRestApiKeyMissing =
    "Klíč rozhraní REST API KN není vyplněn. Vyplňte jej v nabídce Volby - Nastavení na kartě "
    "„Internetové služby“ v části „Dálkový přístup ke katastru (WSDP)“ (Klíč rozhraní REST API KN)."_cp;

TWsdpSettings ReadWsdpSettings(const AnsiString& path) {
  const QSettings file(QString::fromStdString(NativePath(path)), QSettings::IniFormat);
  TWsdpSettings settings;
  settings.serverUrl = WithoutTrailingSlashes(WsdpSettingText(file, "Server"));
  // Tested after the slashes are cut, so a value of just "/" also gives the default.
  if (settings.serverUrl.empty()) settings.serverUrl = kCadastreOfficeServer;
  settings.restUrl = WithoutTrailingSlashes(WsdpSettingText(file, "RestApi"));
  if (settings.restUrl.empty()) settings.restUrl = kCadastreOfficeRestApi;
  // These two have no default and keep a trailing slash as written.
  settings.credentialsUrl = WsdpSettingText(file, "Credentials");
  settings.caFile = WsdpSettingText(file, "CaFile");
  return settings;
}

TWsdpSettings LoadWsdpSettings() {
  // A trial against a test service names its own settings file.
  if (const char* trial = std::getenv("TAXARO_WSDP_SETTINGS"); trial && *trial)
    return ReadWsdpSettings(FromNativePath(trial));
  const AnsiString shipped = filesys::SpecialFolderPath(filesys::SpecialFolder::CommonProgramFiles) + kWsdpSettingsFile;
  // Only this place is tested for the file. The last one is read as it is, and a file that does
  // not exist counts as one without keys, which gives the default addresses.
  if (QFileInfo(QString::fromStdString(NativePath(shipped))).isFile()) return ReadWsdpSettings(shipped);
  return ReadWsdpSettings(FromNativePath(TAXARO_SOURCE_DATA_DIR) + kWsdpSettingsFile);
}
