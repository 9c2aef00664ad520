#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/webdesk/WebDeskRecords.h"

#include <cstdint>

class TMemoryStream;

// The program reaches the web automation library WebDesk only through these calls. Each
// loads the library on first use, resolves its export once and passes its arguments on in
// their order; texts are code page 1250. A call answers the export's own result, or:
inline constexpr int kWebDeskMissing = -1000;  // library or export missing; the user was warned
inline constexpr int kWebDeskFailed = -2000;   // browser runtime missing, or the export failed
inline constexpr int kWebDeskFreeFailed = -1;  // the export failed (release calls and a few others)
// An export that fails (throws) never lets the failure through: the call answers its code.
// Browsing calls first make sure that the browser runtime is installed (EdgeCheckWebView2) and
// answer kWebDeskFailed without touching the library when it is not. A last "visible" argument
// is handed to the library's SetBrowserVisible before the call, not to the export.
// Whatever a Get or conversion call hands out belongs to the library: copy it, then give it
// back through the matching Free call. All calls belong to the main thread.

// The real-estate listing browser.
int WebDeskShow();
// The library's version text; asked of the library once, then answered from memory.
int WebDeskVerze(AnsiString& version);

int EdgeGetNemovitosti(TNemovitostRaw**& list, bool gallery, bool visible);
int EdgeFreeNemovitosti(TNemovitostRaw** list);

int EdgeGetPozemkyKN(TPozemekItem**& list, std::int32_t a, std::int32_t b, const char* text1, std::int32_t c,
                     const char* text2, const char* text3, bool visible);
int EdgeFreePozemkyKN(TPozemekItem** list);
int EdgeGetPozemekKN(TPozemekItem*& parcel, TVlastnikItem**& owners, std::int32_t a, const char* text1,
                     const char* text2, std::int32_t b, const char* text3, const char* text4);
int EdgeFreePozemekKN(TPozemekItem* parcel, TVlastnikItem** owners);
int EdgeGetVlastniciKN(TVlastnikItem**& list, std::int32_t a, std::int32_t b, bool* flag, std::int32_t c,
                       const char* text2, const char* text3, bool visible);
int EdgeFreeVlastniciKN(TVlastnikItem** list);
// The cadastral map: the picture into the stream (cleared first) and its file name, copied
// out of the library's memory, which is given back at once. Without a picture the stream and
// the name stay as they were.
int EdgeGetMapaKN(TMemoryStream& stream, AnsiString& fileName, const char* text1, const char* text2, bool flag1,
                  bool flag2, std::int32_t number, const char* text3, const char* text4, bool visible);
int EdgeResolveLV(TLVItemResult*& result, std::int32_t areaCode, std::int32_t deedNumber, bool flag,
                  std::int32_t number, const char* text1, const char* text2, bool visible);
int EdgeFreeLV(TLVItemResult* result);

int EdgeGetUHUL(TUHULItem**& list);
int EdgeFreeUHUL(TUHULItem** list);
int EdgeGetThu(TTHUItem**& list);
int EdgeGetThuEx(TTHUItem**& list, std::int32_t number);
int EdgeFreeThu(TTHUItem** list);
int EdgeGetMapyCz(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e, bool flag,
                  void*& data, std::int32_t& size);
int EdgeFreeMapyCz(void* data);

int Xls2CSV_ODBC(const char* source, const char* target, const char* sheet);
int Xls2CSV_OLEDB(const char* source, const char* target, const char* sheet);

// The picture conversions; the photo panel converts HEIC pictures through Heic2JPG.
int OpenPictureEx(TFotoConvertItem& item);
int Heic2JPG(TFotoConvertItem& item);
int FreeFotoItem(TFotoConvertItem& item);
int PDF2JPG(TJPGItem**& list);
int PDF2JPGEx(TJPGItem**& list, std::int32_t mode);
int FreePDF2JPG(TJPGItem** list);

int EdgeGetCars(TCarRaw**& list, bool visible);
int EdgeFreeCars(TCarRaw** list);

// Frees the library and forgets every export resolved.
void EdgeFreeDll();
