/*
 * Gathers the versions shown in the about box, each through a replaceable function in
 * ComponentVersionSources. A source that finds nothing returns an empty optional, which becomes a
 * row with the substitute text and the missing mark, so one absent component does not stop the
 * others.
 */
#include "ComponentVersions.h"

#include "core/TaxaroVersion.h"
#include "core/system/KXFiles.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QDateTime>
#include <QFileInfo>

#include <dlfcn.h>

#include <array>
#include <memory>

const char* const kNotAvailableText = "Není k dispozici"_cp;

namespace {

// What the reader library's export receives: a buffer and its room, terminator included.
using ReaderVersionExport = void (*)(char* text, int room);
constexpr int kReaderVersionRoom = 256;

// Closes the library when the owning unique_ptr goes; a null handle from a failed dlopen is not
// passed to it.
struct LibraryCloser {
  void operator()(void* library) const { dlclose(library); }
};

ComponentVersionRow Row(const char* caption, const std::optional<AnsiString>& version) {
  return {caption, version ? *version : AnsiString(kNotAvailableText), !version};
}

// The data file carries no version of its own here: the date of its last change is shown instead,
// without leading zeros. Without the file neither lexicon version is given.
std::optional<LexikonVersions> ProgramLexikonVersions() {
  const QFileInfo data(AnsiToQString(LexikonDataFile()));
  if (!data.isFile()) return std::nullopt;
  return LexikonVersions{RunningVersion().ToString(),
                         QStringToAnsi(data.lastModified().date().toString("d.M.yyyy"))};
}

}  // namespace

ComponentVersionRow PackageVersionRow() { return {"KXLPackage:", "2.1.6d", false}; }

std::vector<ComponentVersionRow> ComponentVersionRows(const ComponentVersionSources& sources) {
  // Asked once for both lexicon rows, so they are present or missing together.
  const std::optional<LexikonVersions> lexikon = sources.Lexikon();
  return {
      {"Jádro programu:"_cp, sources.Program(), false},
      Row("COMKXLexikon:", lexikon ? std::optional(lexikon->Server) : std::nullopt),
      Row("Data lexikonu:", lexikon ? std::optional(lexikon->Data) : std::nullopt),
      Row("T3KReader:", sources.Reader()),
  };
}

ComponentVersionSources ProgramComponentVersionSources() {
  return {[] { return RunningVersion().ToString(); }, ProgramLexikonVersions,
          [] { return ReaderLibraryVersion(AnsiString(GetExeDir() + "Txr3KReader.dll")); }};
}

// A library that cannot be loaded and one without the export both give an empty result.
std::optional<AnsiString> ReaderLibraryVersion(const AnsiString& libraryPath) {
  const std::unique_ptr<void, LibraryCloser> library(dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL));
  if (!library) return std::nullopt;
  auto version = reinterpret_cast<ReaderVersionExport>(dlsym(library.get(), "T3KReaderVersion"));
  if (!version) return std::nullopt;
  std::array<char, kReaderVersionRoom> text{};
  version(text.data(), kReaderVersionRoom);
  // Ends the text even if the export filled the whole buffer. The result is copied before the
  // library is closed on return.
  text.back() = '\0';
  return AnsiString(text.data());
}
