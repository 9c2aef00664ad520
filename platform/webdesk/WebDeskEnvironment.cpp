/*
 * Holds the one pair of paths that the library loader and the runtime check read. The pair is
 * built from the program's folder and Qt's own paths on first use, and can be replaced as a whole.
 * Replacing it also drops the loaded library and its version, so neither outlives the path it came
 * from.
 */
#include "platform/webdesk/WebDeskEnvironment.h"

#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/webdesk/WebDeskLibrary.h"

#include <QLibraryInfo>

#include <filesystem>
#include <optional>
#include <utility>

namespace {

// "/opt/app/program" gives "/opt/app". Both a path without a slash and "/program" give an empty
// text, which counts as no known folder.
AnsiString ProgramFolder() {
  const AnsiString program = filesys::ProgramPath();
  const auto slash = program.rfind('/');
  return slash == AnsiString::npos ? AnsiString() : program.substr(0, slash);
}

std::optional<TWebDeskEnvironment>& Current() {
  static std::optional<TWebDeskEnvironment> environment;
  return environment;
}

}  // namespace

TWebDeskEnvironment DefaultWebDeskEnvironment() {
  TWebDeskEnvironment environment;
  // Without a known program folder there is no library to load: never one at the root.
  const AnsiString folder = ProgramFolder();
  if (!folder.empty()) environment.libraryPath = folder + "/libwebdesk.so";
  environment.runtimePath =
      QStringToAnsi(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/QtWebEngineProcess");
  return environment;
}

const TWebDeskEnvironment& WebDeskEnvironment() {
  if (!Current()) Current() = DefaultWebDeskEnvironment();
  return *Current();
}

TWebDeskEnvironment SetWebDeskEnvironment(TWebDeskEnvironment environment) {
  // Going through WebDeskEnvironment() builds the default if nothing was set yet, so there is
  // always a value to return and restore later.
  TWebDeskEnvironment previous = WebDeskEnvironment();
  Current() = std::move(environment);
  WebDeskLibrary().Free();
  // Reset separately because Free keeps the version text.
  WebDeskLibrary().Version.reset();
  return previous;
}

bool WebDeskLibraryPresent() { return std::filesystem::exists(WebDeskEnvironment().libraryPath); }
