#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <optional>
#include <vector>

// The versions of the separately installed components that the about box lists on request.

struct ComponentVersionRow {
  AnsiString Caption;
  AnsiString Version;
  // The component could not be asked; the row says so and shows a sign.
  bool Missing = false;
};

struct LexikonVersions {
  AnsiString Server;
  AnsiString Data;
};

// Where the versions come from; each source answers none when its component is missing.
struct ComponentVersionSources {
  std::function<AnsiString()> Program;
  std::function<std::optional<LexikonVersions>()> Lexikon;
  std::function<std::optional<AnsiString>()> Reader;
};

// The row of the component package, listed first.
ComponentVersionRow PackageVersionRow();
// The rows from "Jádro programu:" on: the program core, the lexicon's server and data, and the
// reader library of the earlier product generation.
std::vector<ComponentVersionRow> ComponentVersionRows(const ComponentVersionSources& sources);

// The text of a missing component's row, code page 1250.
extern const char* const kNotAvailableText;

// The sources of the running program: its version, the lexicon that comes with it (its server
// is the program itself; its data are as old as the data file) and "Txr3KReader.dll" in the
// program folder.
ComponentVersionSources ProgramComponentVersionSources();
// The text of the library's export "T3KReaderVersion", which writes it into the buffer it is
// given; none when the library or the export is missing. The library is loaded by its absolute
// path and freed again.
std::optional<AnsiString> ReaderLibraryVersion(const AnsiString& libraryPath);
