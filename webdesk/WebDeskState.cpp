#include "webdesk/WebDeskState.h"

#include <cstring>

bool DebugMode = false;

TFWebDeskRE* FWebDeskRE = nullptr;
TFWebDeskCar* FWebDeskCar = nullptr;
TFWebDeskSimple* FWebDeskSimple = nullptr;
TFWebDeskKN* FWebDeskKN = nullptr;
TFCaptcha* FCaptcha = nullptr;
TXLSDM* XLSDM = nullptr;
TPDFViewer* PDFViewer = nullptr;

// Asked before anything else, so it shows nothing and needs no application object.
std::int32_t WebDeskVerze(char* buffer) {
  if (!buffer) return -1;
  std::memcpy(buffer, kWebDeskVersion, sizeof kWebDeskVersion);
  return 0;
}
