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
int Hand(const char* name, Record*** list) {
  *list = reinterpret_cast<Record**>(records);
  return Note(name);
}

}  // namespace

// The library's picture record, laid out as the program's.
struct TFotoConvertItem {
  char* FileName;
  void* Data;
  std::int32_t Size;
};
struct TJPGItem;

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

int GetNemovitosti(void*** list, std::int32_t gallery) {
  *list = records;
  return Note("GetNemovitosti", gallery);
}
int FreeNemovitosti(void** list) { return Note("FreeNemovitosti", list == records); }

int GetPozemkyKN(void*** list, std::int32_t a, std::int32_t b, const char* t1, std::int32_t c, const char* t2,
                 const char* t3) {
  *list = records;
  return Note("GetPozemkyKN", a, b, Show(t1), c, Show(t2), Show(t3));
}
int FreePozemkyKN(void** list) { return Note("FreePozemkyKN", list == records); }

int GetPozemekKN(void** parcel, void*** owners, std::int32_t a, const char* t1, const char* t2, std::int32_t b,
                 const char* t3, const char* t4) {
  *parcel = &calls;
  *owners = records;
  return Note("GetPozemekKN", a, Show(t1), Show(t2), b, Show(t3), Show(t4));
}
int FreePozemekKN(void* parcel, void** owners) { return Note("FreePozemekKN", parcel == &calls, owners == records); }

int GetVlastniciKN(void*** list, std::int32_t a, std::int32_t b, bool* flag, std::int32_t c, const char* t1,
                   const char* t2) {
  *list = records;
  *flag = true;
  return Note("GetVlastniciKN", a, b, c, Show(t1), Show(t2));
}
int FreeVlastniciKN(void** list) { return Note("FreeVlastniciKN", list == records); }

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

int ResolveLV(void** result, std::int32_t area, std::int32_t deed, bool flag, std::int32_t n, const char* t1,
              const char* t2) {
  *result = &calls;
  return Note("ResolveLV", area, deed, flag, n, Show(t1), Show(t2));
}
int FreeLV(void* result) { return Note("FreeLV", result == &calls); }

int GetUHUL(void*** list) { return Hand("GetUHUL", list); }
int FreeUHUL(void** list) { return Note("FreeUHUL", list == records); }
int GetThu(void*** list) { return Hand("GetThu", list); }
#ifndef WEBDESK_STANDIN_OLD
int GetThuEx(void*** list, std::int32_t n) {
  *list = records;
  return Note("GetThuEx", n);
}
#endif
int FreeThu(void** list) { return Note("FreeThu", list == records); }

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

int PDF2JPG(void*** list) { return Hand("PDF2JPG", list); }
int PDF2JPGEx(void*** list, std::int32_t mode) {
  *list = records;
  return Note("PDF2JPGEx", mode);
}
int FreePDF2JPG(void** list) { return Note("FreePDF2JPG", list == records); }

int GetCars(void*** list, std::int32_t n) {
  *list = records;
  return Note("GetCars", n);
}
int FreeCars(void** list) { return Note("FreeCars", list == records); }

}  // extern "C"
