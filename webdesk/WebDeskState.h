#pragma once

#include "platform/webdesk/WebDeskRecords.h"

// What the library holds for the whole process.

// The version text that WebDeskVerze answers and the listing forms show in their captions.
inline constexpr char kWebDeskVersion[] = "1.97";

// Set only by SetBrowserVisible; the listing forms show their debug panel while it is set.
extern bool DebugMode;

class TFWebDeskRE;
class TFWebDeskCar;
class TFWebDeskSimple;
class TFWebDeskKN;
class TFCaptcha;
class TXLSDM;
class TPDFViewer;

// The forms, each null until an export first needs it. The library exports the pointers as
// data under their platform names; the program does not use them.
extern "C" {
extern TFWebDeskRE* FWebDeskRE __asm__("_FWebDeskRE");
extern TFWebDeskCar* FWebDeskCar __asm__("_FWebDeskCar");
extern TFWebDeskSimple* FWebDeskSimple __asm__("_FWebDeskSimple");
extern TFWebDeskKN* FWebDeskKN __asm__("_FWebDeskKN");
extern TFCaptcha* FCaptcha __asm__("_FCaptcha");
extern TXLSDM* XLSDM __asm__("_XLSDM");
extern TPDFViewer* PDFViewer __asm__("_PDFViewer");

// The exports of the library, declared through their signatures.
webdesk_abi::WebDeskVerze WebDeskVerze;
}
