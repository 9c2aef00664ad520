/*
 * Maps each special folder to a path, taken from Qt, the environment, the program's own location
 * or a fixed name. An empty text stands for an unknown folder and passes through the helpers
 * unchanged.
 */
#include "platform/rtl/files/SpecialFolders.h"

#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QDir>
#include <QStandardPaths>

namespace filesys {
namespace {

AnsiString Location(QStandardPaths::StandardLocation location) {
  return QStringToAnsi(QStandardPaths::writableLocation(location));
}

// An unknown parent stays empty; otherwise the result would be a path from the root, such as
// "/Taxaro".
AnsiString Below(const AnsiString& folder, const char* name) {
  return folder.empty() ? AnsiString() : folder + "/" + name;
}

// The base-directory rules ignore a relative path in the variable.
AnsiString StateFolder() {
  const QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // An unset variable reads as empty text, which is not absolute, so it takes the default too.
  if (QDir::isAbsolutePath(state)) return QStringToAnsi(QDir::cleanPath(state));
  return QStringToAnsi(QDir::homePath() + QStringLiteral("/.local/state"));
}

AnsiString ProgramFolder() {
  const AnsiString program = ProgramPath();
  const auto slash = program.rfind('/');
  // "/opt/app/bin" gives "/opt/app".
  return slash == AnsiString::npos ? AnsiString() : program.substr(0, slash);
}

}  // namespace

AnsiString SpecialFolderPath(SpecialFolder folder) {
  switch (folder) {
    case SpecialFolder::UserAppData:
      return Below(Location(QStandardPaths::GenericDataLocation), "Taxaro");
    case SpecialFolder::UserAppState:
      return Below(StateFolder(), "Taxaro");
    case SpecialFolder::CommonAppData:
      return "/var/lib/taxaro";
    case SpecialFolder::UserDocuments:
    case SpecialFolder::CommonDocuments:
      return Location(QStandardPaths::DocumentsLocation);
    case SpecialFolder::Desktop:
      return Location(QStandardPaths::DesktopLocation);
    case SpecialFolder::CommonProgramFiles:
      return Below(ProgramFolder(), "share");
  }
  // Reached only by a value outside the enumerators.
  return {};
}

}  // namespace filesys
