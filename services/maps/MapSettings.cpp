/*
 * Reads the map services' addresses, authority files and attributions from one INI file, chosen by
 * LoadMapSettings. A missing key or file raises nothing and leaves the values empty.
 */
#include "services/maps/MapSettings.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SpecialFolders.h"

#include <QFileInfo>
#include <QSettings>

#include <cstdlib>

namespace {

constexpr const char* kMapSettingsFile = "/maps/mapy.ini";

std::string MapSetting(const QSettings& settings, const char* key) {
  return settings.value(QString::fromLatin1(key)).toString().trimmed().toStdString();
}

std::string HttpsOnly(std::string address) { return address.rfind("https://", 0) == 0 ? address : std::string(); }

}  // namespace

TMapSettings ReadMapSettings(const std::string& path) {
  const QSettings file(QString::fromStdString(path), QSettings::IniFormat);
  TMapSettings settings;
  // The part before the slash is the INI section: this is Server under [RUIAN].
  settings.ruianUrl = HttpsOnly(MapSetting(file, "RUIAN/Server"));
  settings.ruianCaFile = MapSetting(file, "RUIAN/CaFile");
  settings.tileTemplates[0] = HttpsOnly(MapSetting(file, "Tiles/Layer0"));
  settings.tileTemplates[1] = HttpsOnly(MapSetting(file, "Tiles/Layer1"));
  settings.attributions[0] = MapSetting(file, "Tiles/Attribution0");
  settings.attributions[1] = MapSetting(file, "Tiles/Attribution1");
  settings.tilesCaFile = MapSetting(file, "Tiles/CaFile");
  return settings;
}

TMapSettings LoadMapSettings() {
  // A trial against a test service names its own settings file.
  if (const char* trial = std::getenv("TAXARO_MAPS_SETTINGS"); trial && *trial) return ReadMapSettings(trial);
  const AnsiString shipped = filesys::SpecialFolderPath(filesys::SpecialFolder::CommonProgramFiles) + kMapSettingsFile;
  // The trial file is taken without checking that it exists, but the installed one only if it is a
  // regular file; otherwise the source tree's copy is read.
  return QFileInfo(QString::fromStdString(NativePath(shipped))).isFile()
             ? ReadMapSettings(NativePath(shipped))
             : ReadMapSettings(std::string(TAXARO_SOURCE_DATA_DIR) + kMapSettingsFile);
}
