/*
 * Turns typed C++ calls into calls of the exports of a library loaded at run time. Most wrappers
 * only pick an export, its signature and a CallRule, and hand them to Call, which checks the
 * browser runtime, lets Prepare load the library and resolve the export, and turns a throw into
 * the rule's code. The version query and the map call Prepare themselves, since one keeps its
 * answer and the other needs two exports. The state they share, the module handle, resolved entry
 * points and version text, lives in the single WebDeskLibrary() object.
 */
#include "platform/webdesk/WebDesk.h"

#include "platform/rtl/files/Stream.h"
#include "platform/webdesk/WebDeskLibrary.h"
#include "platform/webdesk/WebView2Check.h"

#include <cstring>
#include <utility>

namespace {

using E = TWebDeskExport;

// How one wrapper treats its export.
struct CallRule {
  bool browsing;      // needs the browser runtime
  int failure;        // the answer when the export fails
  const bool* visible = nullptr;  // handed to SetBrowserVisible first, when given
};

// These three leave visible null, so SetBrowserVisible is not called for them unless Shown adds
// the pointer.
constexpr CallRule kBrowsing{true, kWebDeskFailed};
constexpr CallRule kConversion{false, kWebDeskFailed};
constexpr CallRule kRelease{false, kWebDeskFreeFailed};

// The rule keeps the address of visible, not its value, so the variable must outlive the rule. The
// wrappers pass their own parameter, which lives until they return.
CallRule Shown(CallRule rule, const bool& visible) {
  rule.visible = &visible;
  return rule;
}

template <typename Function>
Function* Resolve(E entry) {
  // The cast checks nothing: Function must be the webdesk_abi signature of the very export that
  // entry names, or the arguments arrive wrongly. A null entry point stays null, and EntryPoint
  // has already warned by then.
  return reinterpret_cast<Function*>(WebDeskLibrary().EntryPoint(entry));
}

// Loads the library, sets the browser's visibility and resolves the export; null (the user
// warned) when any of it is missing.
template <typename Function>
Function* Prepare(E entry, const CallRule& rule) {
  if (!WebDeskLibrary().Load()) return nullptr;
  if (rule.visible) {
    // A library without SetBrowserVisible counts as missing even when it has the wanted export,
    // because the call would otherwise run with a visibility nobody chose.
    auto* setVisible = Resolve<webdesk_abi::SetBrowserVisible>(E::SetBrowserVisible);
    if (!setVisible) return nullptr;
    setVisible(*rule.visible ? 1 : 0);
  }
  return Resolve<Function>(entry);
}

// The library is foreign code: whatever it throws stops here.
template <typename Function, typename... Args>
int Call(E entry, const CallRule& rule, Args... args) {
  // Asked before Prepare, so a missing runtime brings up its own message alone and not a second
  // one about the library. The answer here is -2000 whatever rule.failure says.
  if (rule.browsing && !EdgeCheckWebView2()) return kWebDeskFailed;
  try {
    Function* function = Prepare<Function>(entry, rule);
    if (!function) return kWebDeskMissing;
    // The arguments were taken by value, so wrappers pass the address of each out parameter; the
    // export then writes straight into the caller's variable.
    return function(args...);
  } catch (...) {
    return rule.failure;
  }
}

using Text = const char*;
using I32 = std::int32_t;

}  // namespace

int WebDeskShow() { return Call<webdesk_abi::ShowBrowser>(E::ShowBrowser, kBrowsing); }

int WebDeskVerze(AnsiString& version) {
  TWebDeskLibrary& library = WebDeskLibrary();
  // A remembered version is answered with 0 and without loading the library, so this also works
  // after EdgeFreeDll.
  if (library.Version) {
    version = *library.Version;
    return 0;
  }
  try {
    auto* query = Prepare<webdesk_abi::WebDeskVerze>(E::WebDeskVerze, kConversion);
    if (!query) return kWebDeskMissing;
    char buffer[256] = {};
    const int result = query(buffer);
    // strnlen stops at 256, so a text that fills the buffer without a terminator is not read past
    // its end. A throw from the query skips this line, and the next call asks the library again.
    library.Version = AnsiString(buffer, strnlen(buffer, sizeof buffer));
    version = *library.Version;
    return result;
  } catch (...) {
    return kWebDeskFailed;
  }
}

int EdgeGetNemovitosti(TNemovitostRaw**& list, bool gallery, bool visible) {
  // The bool is widened to the 32-bit integer the export's signature takes: true goes over as 1,
  // false as 0.
  return Call<webdesk_abi::GetNemovitosti>(E::GetNemovitosti, Shown(kBrowsing, visible), &list, I32(gallery));
}

int EdgeFreeNemovitosti(TNemovitostRaw** list) {
  return Call<webdesk_abi::FreeNemovitosti>(E::FreeNemovitosti, kRelease, list);
}

int EdgeGetPozemkyKN(TPozemekItem**& list, I32 a, I32 b, Text text1, I32 c, Text text2, Text text3, bool visible) {
  // By the export's signature a and b are kuCode and lvNumber, text1 the parcel filter, c the
  // login type, and text2 and text3 the user and password.
  return Call<webdesk_abi::GetPozemkyKN>(E::GetPozemkyKN, Shown(kBrowsing, visible), &list,
                                                                     a, b, text1, c, text2, text3);
}

int EdgeFreePozemkyKN(TPozemekItem** list) { return Call<webdesk_abi::FreePozemkyKN>(E::FreePozemkyKN, kRelease, list); }

int EdgeGetPozemekKN(TPozemekItem*& parcel, TVlastnikItem**& owners, I32 a, Text text1, Text text2, I32 b, Text text3,
                     Text text4) {
  return Call<webdesk_abi::GetPozemekKN>(E::GetPozemekKN, kBrowsing, &parcel, &owners, a, text1, text2, b, text3, text4);
}

int EdgeFreePozemekKN(TPozemekItem* parcel, TVlastnikItem** owners) {
  return Call<webdesk_abi::FreePozemekKN>(E::FreePozemekKN, kRelease, parcel, owners);
}

int EdgeGetVlastniciKN(TVlastnikItem**& list, I32 a, I32 b, bool* flag, I32 c, Text text2, Text text3, bool visible) {
  return Call<webdesk_abi::GetVlastniciKN>(E::GetVlastniciKN, Shown(kBrowsing, visible),
                                                                       &list, a, b, flag, c, text2, text3);
}

int EdgeFreeVlastniciKN(TVlastnikItem** list) {
  return Call<webdesk_abi::FreeVlastniciKN>(E::FreeVlastniciKN, kRelease, list);
}

int EdgeGetMapaKN(TMemoryStream& stream, AnsiString& fileName, Text text1, Text text2, bool flag1, bool flag2,
                  I32 number, Text text3, Text text4, bool visible) {
  // Kept in a variable because both Prepare and the catch below use it.
  const CallRule rule = Shown(kBrowsing, visible);
  if (!EdgeCheckWebView2()) return kWebDeskFailed;
  try {
    auto* getMap = Prepare<webdesk_abi::GetMapaKN>(E::GetMapaKN, rule);
    // The release export is resolved before the map is fetched. With only GetMapaKN at hand, the
    // picture could be received but not given back, so the call answers kWebDeskMissing instead.
    auto* freeMap = getMap ? Resolve<webdesk_abi::FreeMapaKN>(E::FreeMapaKN) : nullptr;
    if (!freeMap) return kWebDeskMissing;
    void* data = nullptr;
    I32 size = 0;
    char* name = nullptr;
    const int result = getMap(&data, &size, &name, text1, text2, flag1, flag2, number, text3, text4);
    if (data) {
      // The library's memory goes back even when the copy fails.
      struct GiveBack {
        decltype(freeMap) release;
        void* data;
        char* name;
        // Runs when the block is left, after the name has been copied on the normal path, and also
        // when Clear, Write or the string copy throws.
        ~GiveBack() { release(data, name); }
      } giveBack{freeMap, data, name};
      stream.Clear();
      // A picture of size 0 or less leaves the stream cleared and empty, while the file name is
      // still taken over.
      if (size > 0) stream.Write(data, std::size_t(size));
      fileName = name ? AnsiString(name) : AnsiString();
    }
    return result;
  } catch (...) {
    return rule.failure;
  }
}

int EdgeResolveLV(TLVItemResult*& result, I32 areaCode, I32 deedNumber, bool flag, I32 number, Text text1, Text text2,
                  bool visible) {
  // The one browsing call with its own failure code: a throw from the export answers -1, but a
  // missing runtime still answers -2000 and a missing export -1000.
  return Call<webdesk_abi::ResolveLV>(E::ResolveLV, Shown(CallRule{true, kWebDeskFreeFailed}, visible), &result, areaCode, deedNumber, flag, number,
      text1, text2);
}

int EdgeFreeLV(TLVItemResult* result) { return Call<webdesk_abi::FreeLV>(E::FreeLV, kRelease, result); }

int EdgeGetUHUL(TUHULItem**& list) { return Call<webdesk_abi::GetUHUL>(E::GetUHUL, kBrowsing, &list); }

int EdgeFreeUHUL(TUHULItem** list) { return Call<webdesk_abi::FreeUHUL>(E::FreeUHUL, kRelease, list); }

int EdgeGetThu(TTHUItem**& list) { return Call<webdesk_abi::GetThu>(E::GetThu, kBrowsing, &list); }

int EdgeGetThuEx(TTHUItem**& list, I32 number) {
  return Call<webdesk_abi::GetThuEx>(E::GetThuEx, kBrowsing, &list, number);
}

int EdgeFreeThu(TTHUItem** list) { return Call<webdesk_abi::FreeThu>(E::FreeThu, kRelease, list); }

int EdgeGetMapyCz(I32 a, I32 b, I32 c, I32 d, I32 e, bool flag, void*& data, I32& size) {
  // The signature reads a to e as width, height, y, x and zoom; note that y comes before x.
  return Call<webdesk_abi::GetMapyCz>(E::GetMapyCz, kBrowsing, a, b, c, d, e, flag, &data,
                                                                &size);
}

int EdgeFreeMapyCz(void* data) { return Call<webdesk_abi::FreeMapyCz>(E::FreeMapyCz, kRelease, data); }

int Xls2CSV_ODBC(Text source, Text target, Text sheet) {
  // Borrows the release rule although it releases nothing: no browser runtime is needed, and a
  // throw answers -1 rather than -2000.
  return Call<webdesk_abi::Xls2CSV_ODBC>(E::Xls2CSV_ODBC, kRelease, source, target, sheet);
}

int Xls2CSV_OLEDB(Text source, Text target, Text sheet) {
  return Call<webdesk_abi::Xls2CSV_OLEDB>(E::Xls2CSV_OLEDB, kRelease, source, target, sheet);
}

int OpenPictureEx(TFotoConvertItem& item) {
  return Call<webdesk_abi::OpenPictureEx>(E::OpenPictureEx, kConversion, &item);
}

int Heic2JPG(TFotoConvertItem& item) { return Call<webdesk_abi::Heic2JPG>(E::Heic2JPG, kConversion, &item); }

int FreeFotoItem(TFotoConvertItem& item) { return Call<webdesk_abi::FreeFotoItem>(E::FreeFotoItem, kRelease, &item); }

int PDF2JPG(TJPGItem**& list) { return Call<webdesk_abi::PDF2JPG>(E::PDF2JPG, kConversion, &list); }

int PDF2JPGEx(TJPGItem**& list, I32 mode) { return Call<webdesk_abi::PDF2JPGEx>(E::PDF2JPGEx, kConversion, &list, mode); }

int FreePDF2JPG(TJPGItem** list) { return Call<webdesk_abi::FreePDF2JPG>(E::FreePDF2JPG, kRelease, list); }

int EdgeGetCars(TCarRaw**& list, bool visible) {
  // The fixed 0 fills the export's showGalleryButton argument, which EdgeGetNemovitosti leaves to
  // its caller.
  return Call<webdesk_abi::GetCars>(E::GetCars, Shown(kBrowsing, visible), &list, I32(0));
}

int EdgeFreeCars(TCarRaw** list) { return Call<webdesk_abi::FreeCars>(E::FreeCars, kRelease, list); }

void EdgeFreeDll() { WebDeskLibrary().Free(); }
