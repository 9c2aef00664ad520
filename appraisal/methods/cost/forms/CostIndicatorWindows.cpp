/*
 * Keeps one window for each of the two price catalogues and makes it on the first request. Both
 * public functions run the same template, which fetches the catalogue, looks for a living window
 * and only then builds one. A catalogue that can't be had ends the request with a message box and
 * null.
 */
#include "appraisal/methods/cost/forms/CostIndicatorWindows.h"

#include "core/data/KXDataObject.h"
#include "core/errors/KXException.h"
#include "appraisal/methods/cost/catalogues/PriceCatalogueServices.h"
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"
#include "appraisal/methods/cost/catalogues/UrsCatalogue.h"
#include "appraisal/methods/cost/forms/RTS.h"
#include "appraisal/methods/cost/forms/URS.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QPointer>

#include <memory>

namespace {

// The window's global reference, cleared when the window is destroyed.
template <class Window>
QPointer<Window>& IndicatorWindow() {
  // The static belongs to one instantiation of the template, so each window type has a reference
  // of its own.
  static QPointer<Window> window;
  return window;
}

// Where a catalogue's data lie: its name in the menu, the folder option and its main file.
struct IndicatorFiles {
  const char* Name;
  const char* FolderOption;
  const char* File;
};

constexpr IndicatorFiles kUrsFiles{"Databázi dat THU ÚRS Praha"_cp, "Adresar URS", "URS.dat"};
constexpr IndicatorFiles kRtsFiles{"Databázi dat THU RTS Brno"_cp, "Adresar RTS", "RTSBrno.dat"};

// The shared catalogue; a refused file shows its message, a missing one where it was looked for.
template <class Catalogue>
const Catalogue* IndicatorCatalogue(const Catalogue* (*get)(), const IndicatorFiles& files) {
  // Two failures meet here: a null answer means the file is missing and gets the text built below,
  // while an exception brings its own text.
  try {
    if (const Catalogue* catalogue = get()) return catalogue;
    ShowMessageBox(AnsiString(files.Name) + " nelze otevřít: soubor „"_cp +
                       AnsiString(PriceCatalogueFolder(files.FolderOption) + files.File) +
                       "“ v tomto počítači chybí.\nDatabázi nainstalujte, nebo ve „Volby – Nastavení“ na stránce "
                       "„Adresáře“ zadejte složku, ve které je uložena."_cp,
                   "Chyba", MB_ICONERROR);
  } catch (const EKXException& refused) {
    ShowMessageBox(refused.Message(), "Chyba", MB_ICONERROR);
  }
  return nullptr;
}

template <class Window, class Catalogue>
Window* ProvideIndicatorWindow(const Catalogue* (*get)(), const IndicatorFiles& files, bool& made) {
  // Cleared before the first return, so the caller sees true only from the call that built the
  // window.
  made = false;
  const Catalogue* catalogue = IndicatorCatalogue(get, files);
  if (!catalogue) return nullptr;
  QPointer<Window>& window = IndicatorWindow<Window>();
  if (window) return window;
  std::unique_ptr<TKXDataObject> item = catalogue->GetItemData(255, -1);
  // No window is made without an item to show, and made stays false.
  if (!item) return nullptr;
  // The window takes over the item. The reference is set before Setup runs, so a request arriving
  // during Setup would find this window and not build a second one.
  window = new Window(*catalogue, std::move(item));
  window->Setup();
  made = true;
  return window;
}

}  // namespace

TFURS* ProvideUrsWindow(bool& made) { return ProvideIndicatorWindow<TFURS>(&GetUrsCatalogue, kUrsFiles, made); }

TFRTS* ProvideRtsWindow(bool& made) { return ProvideIndicatorWindow<TFRTS>(&GetRtsCatalogue, kRtsFiles, made); }
