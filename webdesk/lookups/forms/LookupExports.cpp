#include "platform/rtl/files/Stream.h"
#include "webdesk/ExportGuard.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/lookups/MapPage.h"
#include "webdesk/lookups/forms/FWebDeskSimple.h"

#include <cstring>

extern "C" {
webdesk_abi::GetMapyCz GetMapyCz;
webdesk_abi::GetThu GetThu;
webdesk_abi::GetUHUL GetUHUL;
}

namespace {

TFWebDeskSimple& LookupForm() {
  if (!FWebDeskSimple) {
    RequireBrowserEngine();
    FWebDeskSimple = new TFWebDeskSimple();
  }
  return *FWebDeskSimple;
}

void ShowLookupForm(TFWebDeskSimple& form) {
  form.setWindowState(form.windowState() | Qt::WindowMaximized);
  form.exec();
}

}  // namespace

// The map around the point as the user saved it: a PNG in a new block of the library, or size
// 0 (data untouched) when the window was closed without saving.
std::int32_t GetMapyCz(std::int32_t width, std::int32_t height, std::int32_t y, std::int32_t x, std::int32_t zoom,
                       bool orthophoto, void** data, std::int32_t* size) {
  if (size) *size = 0;
  return GuardExport(0, [&] {
    TFWebDeskSimple& form = LookupForm();
    form.MapPage = BuildMapPage(width, height, y, x, zoom, orthophoto);
    form.SetMode(3);
    form.PlaceBrowser(width, height);
    TMemoryStream stream;
    form.CaptureStream = &stream;
    ShowLookupForm(form);
    form.CaptureStream = nullptr;
    const std::int64_t bytes = stream.GetSize();
    if (bytes > 0 && data && size) {
      *data = WebDeskCopyBytes(stream.Memory(), std::size_t(bytes));
      *size = std::int32_t(bytes);
    }
    return 0;
  });
}

// The cost indicator the user chose: a list of one record (its texts null when the window was
// closed without a choice) and the null slot.
std::int32_t GetThu(TTHUItem*** out) {
  return GuardExport(1, [&] {
    TFWebDeskSimple& form = LookupForm();
    form.SetMode(2);
    ShowLookupForm(form);
    if (out) *out = HandOverThu({{form.ChosenCislo, form.ChosenNazev, form.ChosenCena}});
    return 1;
  });
}

// The storeys the user added from the forest geoportal's map.
std::int32_t GetUHUL(TUHULItem*** out) {
  return GuardExport(0, [&] {
    TFWebDeskSimple& form = LookupForm();
    form.SetMode(1);
    ShowLookupForm(form);
    const std::int32_t count = std::int32_t(form.Stands.size());
    if (out) *out = HandOverStands(form.Stands);
    form.Stands.clear();
    return count;
  });
}
