#include "webdesk/ExportGuard.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/forms/FWebDeskRE.h"

#include <QScrollArea>

extern "C" {
webdesk_abi::ShowBrowser ShowBrowser;
}

// The plain web browser: the real-estate form without its side panel, shown until closed.
std::int32_t ShowBrowser() {
  return GuardExport(-1, [] {
    if (!FWebDeskRE) FWebDeskRE = new TFWebDeskRE();
    FWebDeskRE->SideScrollBox->hide();
    FWebDeskRE->exec();
    return 0;
  });
}
