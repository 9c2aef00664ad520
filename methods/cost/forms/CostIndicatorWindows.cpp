/*
 * Provides one window for the URS indicators and one for the RTS indicators, made at the first
 * request and handed out again until it is destroyed. A null result means that the catalogue or
 * its item could not be had.
 */
#include "methods/cost/forms/CostIndicatorWindows.h"

#include "core/data/KXDataObject.h"
#include "core/errors/KXException.h"
#include "methods/cost/catalogues/RtsCatalogue.h"
#include "methods/cost/catalogues/UrsCatalogue.h"
#include "methods/cost/forms/RTS.h"
#include "methods/cost/forms/URS.h"
#include "platform/rtl/system/MessageBox.h"

#include <QPointer>

#include <memory>

namespace {

// The window's global reference, cleared when the window is destroyed.
template <class Window>
QPointer<Window>& IndicatorWindow() {
  // Each window type gets its own static. The QPointer turns null when its window is destroyed, so
  // the next request makes a new one.
  static QPointer<Window> window;
  return window;
}

// The shared catalogue; a refused file shows its message.
template <class Catalogue>
const Catalogue* IndicatorCatalogue(const Catalogue* (*get)()) {
  try {
    return get();
  } catch (const EKXException& refused) {
    ShowMessageBox(refused.Message(), "Chyba", MB_ICONERROR);
    return nullptr;
  }
}

template <class Window, class Catalogue>
Window* ProvideIndicatorWindow(const Catalogue* (*get)(), bool& made) {
  // Set first so that every early return reports that nothing was made.
  made = false;
  const Catalogue* catalogue = IndicatorCatalogue(get);
  if (!catalogue) return nullptr;
  QPointer<Window>& window = IndicatorWindow<Window>();
  if (window) return window;
  // Fetched before the window is created, so a missing item leaves no unfinished window behind.
  // The window then takes over the item.
  std::unique_ptr<TKXDataObject> item = catalogue->GetItemData(255, -1);
  if (!item) return nullptr;
  window = new Window(*catalogue, std::move(item));
  window->Setup();
  made = true;
  return window;
}

}  // namespace

TFURS* ProvideUrsWindow(bool& made) { return ProvideIndicatorWindow<TFURS>(&GetUrsCatalogue, made); }

TFRTS* ProvideRtsWindow(bool& made) { return ProvideIndicatorWindow<TFRTS>(&GetRtsCatalogue, made); }
