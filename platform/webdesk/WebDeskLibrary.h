#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <cstdint>
#include <optional>

// The exports of WebDesk that the program calls, each resolved by its name once.
enum class TWebDeskExport : std::uint8_t {
  ShowBrowser, WebDeskVerze, SetBrowserVisible,
  GetNemovitosti, FreeNemovitosti,
  GetPozemkyKN, FreePozemkyKN, GetPozemekKN, FreePozemekKN, GetVlastniciKN, FreeVlastniciKN,
  GetMapaKN, FreeMapaKN, ResolveLV, FreeLV,
  GetUHUL, FreeUHUL, GetThu, GetThuEx, FreeThu, GetMapyCz, FreeMapyCz,
  Xls2CSV_ODBC, Xls2CSV_OLEDB,
  OpenPictureEx, Heic2JPG, FreeFotoItem, PDF2JPG, PDF2JPGEx, FreePDF2JPG,
  GetCars, FreeCars,
  Count
};

// The export's name in the library.
const char* WebDeskExportName(TWebDeskExport entry);

// The process's hold on the library: its module handle, the entry points resolved so far and
// the version text once asked. Loading and resolving show the user why they failed, and are
// tried again at the next call. Used on the main thread only.
class TWebDeskLibrary {
 public:
  // Loads the library from the environment's absolute path unless it is loaded; false, the
  // warning shown, when it cannot be loaded.
  bool Load();
  // The export's entry point; null, the warning shown, when the library lacks it. The
  // library must be loaded.
  void* EntryPoint(TWebDeskExport entry);
  // Frees the library and forgets every entry point.
  void Free();
  bool IsLoaded() const { return handle_ != nullptr; }

  // The version text of the first successful query.
  std::optional<AnsiString> Version;

 private:
  void* handle_ = nullptr;
  std::array<void*, std::size_t(TWebDeskExport::Count)> entryPoints_{};
};

TWebDeskLibrary& WebDeskLibrary();

// The two warnings of the binding.
void WarnLibraryNotLoaded();
void WarnExportMissing();
