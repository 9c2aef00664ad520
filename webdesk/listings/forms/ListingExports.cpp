#include "webdesk/ExportGuard.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/listings/ListingRecords.h"
#include "webdesk/listings/forms/FWebDeskCar.h"
#include "webdesk/listings/forms/FWebDeskRE.h"

#include <QScrollArea>

extern "C" {
webdesk_abi::ShowBrowser ShowBrowser;
webdesk_abi::GetNemovitosti GetNemovitosti;
webdesk_abi::GetCars GetCars;
}

// The plain web browser: the real-estate form without its side panel, shown until closed.
std::int32_t ShowBrowser() {
  return GuardExport(-1, [] {
    if (!FWebDeskRE) {
      RequireBrowserEngine();
      FWebDeskRE = new TFWebDeskRE();
    }
    FWebDeskRE->SideScrollBox->hide();
    FWebDeskRE->setWindowState(FWebDeskRE->windowState() | Qt::WindowMaximized);
    FWebDeskRE->exec();
    return 0;
  });
}

// The real-estate browser until the user closes it; the listings added meanwhile go to the
// caller as records, and the form's list is empty again.
std::int32_t GetNemovitosti(TNemovitostRaw*** out, std::int32_t showGalleryButton) {
  if (!out) return 0;
  *out = nullptr;
  return GuardExport(-1, [out, showGalleryButton] {
    if (!FWebDeskRE) {
      RequireBrowserEngine();
      FWebDeskRE = new TFWebDeskRE();
    }
    // Only the low byte of the flag is the caller's bool.
    FWebDeskRE->PrepareSidePanel((showGalleryButton & 0xFF) != 0);
    FWebDeskRE->setWindowState(FWebDeskRE->windowState() | Qt::WindowMaximized);
    FWebDeskRE->exec();
    std::vector<TNemovitostItem> items;
    items.swap(FWebDeskRE->Items);
    *out = HandOverNemovitosti(items);
    return std::int32_t(items.size());
  });
}

// The car browser likewise.
std::int32_t GetCars(TCarRaw*** out, std::int32_t showGalleryButton) {
  if (!out) return 0;
  *out = nullptr;
  return GuardExport(-1, [out, showGalleryButton] {
    if (!FWebDeskCar) {
      RequireBrowserEngine();
      FWebDeskCar = new TFWebDeskCar();
    }
    FWebDeskCar->PrepareSidePanel((showGalleryButton & 0xFF) != 0);
    FWebDeskCar->setWindowState(FWebDeskCar->windowState() | Qt::WindowMaximized);
    FWebDeskCar->exec();
    std::vector<TCarItem> items;
    items.swap(FWebDeskCar->Items);
    *out = HandOverCars(items);
    return std::int32_t(items.size());
  });
}
