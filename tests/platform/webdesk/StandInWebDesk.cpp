// A stand-in for the web automation library: every export notes its call and its arguments,
// answers 42 and hands out small records of its own; on request it throws instead. Built
// complete, as an older library without SetBrowserVisible and GetThuEx, and as one without
// FreeMapaKN.

#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::map<std::string, int> calls;
std::string lastCall;
int failure = 0;
int visible = -1;
bool mapData = true;

char mapBytes[] = "PNG-DATA";
char mapName[] = "mapa.png";
char jpegBytes[] = "JPEG";
char chosenPicture[] = "/home/znalec/foto.heic";
int released = 0;
void* records[] = {&calls, nullptr};

template <typename... Args>
int Note(const char* name, const Args&... args) {
  ++calls[name];
  std::ostringstream text;
  text << name;
  ((text << ' ' << args), ...);
  lastCall = text.str();
  if (failure == 1) throw std::runtime_error("stand-in failure");
  if (failure == 2) throw 7;
  return 42;
}

const char* Show(const char* text) { return text ? text : "(null)"; }

template <typename Record>
void HandOut(Record*** list) {
  *list = reinterpret_cast<Record**>(records);
}

template <typename Record>
int Hand(const char* name, Record*** list) {
  HandOut(list);
  return Note(name);
}

bool IsRecords(const void* list) { return list == static_cast<const void*>(records); }

}  // namespace

// The library's picture record, laid out as the program's.
struct TFotoConvertItem {
  char* FileName;
  void* Data;
  std::int32_t Size;
};
// The library's records, by the names the program's declarations give them: an export is
// called through a pointer of its own type, record types included.
struct TJPGItem;
struct TNemovitostRaw;
struct TCarRaw;
struct TPozemekItem;
struct TVlastnikItem;
struct TLVItemResult;
struct TTHUItem;
struct TUHULItem;

extern "C" {

// What the tests read and set.
void StandInReset() {
  calls.clear();
  lastCall.clear();
  failure = 0;
  visible = -1;
  mapData = true;
  released = 0;
}
// How many of its blocks the library was handed back.
int StandInReleased() { return released; }
void StandInFail(int mode) { failure = mode; }
void StandInHandMapData(int on) { mapData = on != 0; }
int StandInCalls(const char* name) { return calls.count(name) ? calls[name] : 0; }
const char* StandInLastCall() { return lastCall.c_str(); }
int StandInVisible() { return visible; }

int ShowBrowser() { return Note("ShowBrowser"); }

int WebDeskVerze(char* buffer) {
  const int result = Note("WebDeskVerze");
  std::strcpy(buffer, "1.97");
  return result;
}

#ifndef WEBDESK_STANDIN_OLD
void SetBrowserVisible(std::int32_t shown) {
  ++calls["SetBrowserVisible"];
  visible = shown;
}
#endif

int GetNemovitosti(TNemovitostRaw*** list, std::int32_t gallery) {
  HandOut(list);
  return Note("GetNemovitosti", gallery);
}
int FreeNemovitosti(TNemovitostRaw** list) { return Note("FreeNemovitosti", IsRecords(list)); }

int GetPozemkyKN(TPozemekItem*** list, std::int32_t a, std::int32_t b, const char* t1, std::int32_t c, const char* t2,
                 const char* t3) {
  HandOut(list);
  return Note("GetPozemkyKN", a, b, Show(t1), c, Show(t2), Show(t3));
}
int FreePozemkyKN(TPozemekItem** list) { return Note("FreePozemkyKN", IsRecords(list)); }

int GetPozemekKN(TPozemekItem** parcel, TVlastnikItem*** owners, std::int32_t a, const char* t1, const char* t2, std::int32_t b,
                 const char* t3, const char* t4) {
  *parcel = reinterpret_cast<TPozemekItem*>(&calls);
  HandOut(owners);
  return Note("GetPozemekKN", a, Show(t1), Show(t2), b, Show(t3), Show(t4));
}
int FreePozemekKN(TPozemekItem* parcel, TVlastnikItem** owners) {
  return Note("FreePozemekKN", static_cast<void*>(parcel) == &calls, IsRecords(owners));
}

int GetVlastniciKN(TVlastnikItem*** list, std::int32_t a, std::int32_t b, bool* flag, std::int32_t c, const char* t1,
                   const char* t2) {
  HandOut(list);
  *flag = true;
  return Note("GetVlastniciKN", a, b, c, Show(t1), Show(t2));
}
int FreeVlastniciKN(TVlastnikItem** list) { return Note("FreeVlastniciKN", IsRecords(list)); }

int GetMapaKN(void** data, std::int32_t* size, char** name, const char* t1, const char* t2, bool f1, bool f2,
              std::int32_t n, const char* t3, const char* t4) {
  if (mapData) {
    *data = mapBytes;
    *size = std::int32_t(std::strlen(mapBytes));
    *name = mapName;
  }
  return Note("GetMapaKN", Show(t1), Show(t2), f1, f2, n, Show(t3), Show(t4));
}
#ifndef WEBDESK_STANDIN_NO_MAP_RELEASE
int FreeMapaKN(void* data, char* name) { return Note("FreeMapaKN", data == mapBytes, name == mapName); }
#endif

int ResolveLV(TLVItemResult** result, std::int32_t area, std::int32_t deed, bool flag, std::int32_t n, const char* t1,
              const char* t2) {
  *result = reinterpret_cast<TLVItemResult*>(&calls);
  return Note("ResolveLV", area, deed, flag, n, Show(t1), Show(t2));
}
int FreeLV(TLVItemResult* result) { return Note("FreeLV", static_cast<void*>(result) == &calls); }

int GetUHUL(TUHULItem*** list) { return Hand("GetUHUL", list); }
int FreeUHUL(TUHULItem** list) { return Note("FreeUHUL", IsRecords(list)); }
int GetThu(TTHUItem*** list) { return Hand("GetThu", list); }
#ifndef WEBDESK_STANDIN_OLD
int GetThuEx(TTHUItem*** list, std::int32_t n) {
  HandOut(list);
  return Note("GetThuEx", n);
}
#endif
int FreeThu(TTHUItem** list) { return Note("FreeThu", IsRecords(list)); }

int GetMapyCz(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e, bool flag, void** data,
              std::int32_t* size) {
  *data = mapBytes;
  *size = 3;
  return Note("GetMapyCz", a, b, c, d, e, flag);
}
int FreeMapyCz(void* data) { return Note("FreeMapyCz", data == mapBytes); }

int Xls2CSV_ODBC(const char* a, const char* b, const char* c) { return Note("Xls2CSV_ODBC", Show(a), Show(b), Show(c)); }
int Xls2CSV_OLEDB(const char* a, const char* b, const char* c) {
  return Note("Xls2CSV_OLEDB", Show(a), Show(b), Show(c));
}

// Fills the record as the library does: its own blocks for the picture and, when it chose the
// file, for the name; a conversion of the caller's file leaves the caller's name null.
static int HandPicture(const char* name, TFotoConvertItem* item, char* chosenName) {
  const int result = Note(name, item != nullptr);
  if (item) *item = TFotoConvertItem{chosenName, jpegBytes, 4};
  return result;
}

int OpenPictureEx(TFotoConvertItem* item) { return HandPicture("OpenPictureEx", item, chosenPicture); }
int Heic2JPG(TFotoConvertItem* item) { return HandPicture("Heic2JPG", item, nullptr); }
int FreeFotoItem(TFotoConvertItem* item) {
  const int result = Note("FreeFotoItem", item != nullptr);
  if (item) {
    if (item->FileName) ++released;
    if (item->Data) ++released;
    *item = TFotoConvertItem{nullptr, nullptr, 0};
  }
  return result;
}

int PDF2JPG(TJPGItem*** list) { return Hand("PDF2JPG", list); }
int PDF2JPGEx(TJPGItem*** list, std::int32_t mode) {
  HandOut(list);
  return Note("PDF2JPGEx", mode);
}
int FreePDF2JPG(TJPGItem** list) { return Note("FreePDF2JPG", IsRecords(list)); }

int GetCars(TCarRaw*** list, std::int32_t n) {
  HandOut(list);
  return Note("GetCars", n);
}
int FreeCars(TCarRaw** list) { return Note("FreeCars", IsRecords(list)); }

}  // extern "C"
