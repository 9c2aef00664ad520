/*
 * Chooses one settings file and reads the server address and the authorities file from it.
 * LoadValuoSettings settles the path, the environment variable before the shipped file and that
 * before the source tree, and ReadValuoSettings reads it; values of several files are not merged.
 */
#include "services/market/valuo/ValuoSettings.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SpecialFolders.h"

#include <QFileInfo>
#include <QSettings>

#include <cstdlib>

namespace {

constexpr const char* kValuoSettingsFile = "/market/valuo.ini";
constexpr const char* kValuoServiceServer = "https://api.valuo.cz";

// A missing key gives an empty text, as does one that holds only blanks.
std::string ValuoSettingText(const QSettings& settings, const char* key) {
  return settings.value(QStringLiteral("Valuo/") + QString::fromLatin1(key)).toString().trimmed().toStdString();
}

}  // namespace

TValuoSettings ReadValuoSettings(const AnsiString& path) {
  const QSettings file(QString::fromStdString(NativePath(path)), QSettings::IniFormat);
  TValuoSettings settings;
  settings.serverUrl = ValuoSettingText(file, "Server");
  while (!settings.serverUrl.empty() && settings.serverUrl.back() == '/') settings.serverUrl.pop_back();
  // This test follows the stripping of slashes, so a server given as "/" also falls back to the
  // default.
  if (settings.serverUrl.empty()) settings.serverUrl = kValuoServiceServer;
  settings.caFile = ValuoSettingText(file, "CaFile");
  return settings;
}

TValuoSettings LoadValuoSettings() {
  // A trial against a test service names its own settings file.
  if (const char* trial = std::getenv("TAXARO_VALUO_SETTINGS"); trial && *trial)
    return ReadValuoSettings(FromNativePath(trial));
  const AnsiString shipped =
      filesys::SpecialFolderPath(filesys::SpecialFolder::CommonProgramFiles) + kValuoSettingsFile;
  if (QFileInfo(QString::fromStdString(NativePath(shipped))).isFile()) return ReadValuoSettings(shipped);
  return ReadValuoSettings(FromNativePath(TAXARO_SOURCE_DATA_DIR) + kValuoSettingsFile);
}
