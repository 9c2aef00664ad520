#include "platform/rtl/files/Stream.h"
#include "platform/rtl/registry/Registry.h"
#include "platform/rtl/system/BrowserSandbox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDesk.h"
#include "platform/webdesk/WebDeskEnvironment.h"
#include "platform/webdesk/WebDeskPictures.h"
#include "platform/webdesk/WebView2Check.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Goes with the answer -1000 when the library cannot be loaded. A missing export answers -1000
// too, so only the text tells the two failures apart.
const std::string kLibraryWarning =
    "Knihovnu WebDesk (libwebdesk.so) pro získávání dat z internetu se nepodařilo načíst.\nV případě přetrvávajících problémů "
    "přeinstalujte program nebo kontaktujte technickou podporu."_cp;
// Goes with -1000 when the library did load but lacks an export the wrapper needs.
const std::string kExportWarning =
    "Knihovna WebDesk (libwebdesk.so) je poškozená nebo zastaralá.\nV případě přetrvávajících problémů přeinstalujte program "
    "nebo kontaktujte technickou podporu."_cp;
// Taken from the program's own function, so comparing with it proves which message appeared, not
// how it is worded; AMissingEngineIsNamedInCzechWithoutAWindowsComponent checks the wording.
const std::string kEngineMissing = BrowserEngineMissingText();

// The stand-in library as the test sees it: held open by the test too, so that what it noted
// outlives the binding's freeing of it.
class StandIn {
 public:
  // dlopen of a file that is already loaded returns the same object with a higher reference count,
  // so the counters read through this handle are the very ones the binding's calls change. For the
  // same reason the state can survive from an earlier test, hence the Reset at the end.
  explicit StandIn(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
    Reset = Find<void()>("StandInReset");
    Fail = Find<void(int)>("StandInFail");
    HandMapData = Find<void(int)>("StandInHandMapData");
    Calls = Find<int(const char*)>("StandInCalls");
    LastCall = Find<const char*()>("StandInLastCall");
    Visible = Find<int()>("StandInVisible");
    Released = Find<int()>("StandInReleased");
    Reset();
  }
  // Gives up this object's reference only; the binding holds its own.
  ~StandIn() { dlclose(handle_); }
  // A copy would close the same handle a second time.
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  // These pointers lead into the loaded library and are valid only while handle_ is open.
  void (*Reset)();
  // Mode 0 answers normally, 1 throws a std::runtime_error, 2 throws an int. The call is counted
  // before it throws.
  void (*Fail)(int mode);
  // With 0, GetMapaKN still answers 42 but leaves its output arguments untouched.
  void (*HandMapData)(int on);
  int (*Calls)(const char* name);
  // Points into a string that the next noted call rewrites, so compare it at once and do not keep
  // it.
  const char* (*LastCall)();
  // Is -1 after a reset until SetBrowserVisible is called, so "never called" differs from
  // "hidden", which is 0.
  int (*Visible)();
  // Counts the non-null blocks passed to FreeFotoItem: a record with both a name and a picture
  // adds 2.
  int (*Released)();

 private:
  template <typename Function>
  Function* Find(const char* name) {
    auto* found = reinterpret_cast<Function*>(dlsym(handle_, name));
    // Throwing here stops the test at construction instead of letting it call through a null
    // pointer later.
    if (!found) throw std::runtime_error(std::string("stand-in lacks ") + name);
    return found;
  }
  void* handle_;
};

// One wrapper: the export it calls, how it fails and what it needs.
struct WrapperCase {
  const char* exportName;
  // Captures nothing and works on the globals below, which is how one case can release what
  // another retrieved.
  std::function<int()> call;
  // The answer when the export throws, and only then. ResolveLV shows the difference: -1 when its
  // export throws, but -2000 when the browser runtime is missing.
  int failure;
  // True when the wrapper checks for the browser runtime before it touches the library.
  bool browsing;
  // True when the wrapper calls SetBrowserVisible before its export, and so cannot work with a
  // library that lacks it.
  bool visibility;
  // The arguments the export received, as the stand-in notes them; empty: not checked.
  const char* received = "";
};

// Filled by the retrieval cases and passed on to the release cases. They start null, so a non-null
// value after a run proves that the wrapper passed the caller's pointer through.
TNemovitostRaw** estates = nullptr;
TPozemekItem** parcels = nullptr;
TPozemekItem* parcel = nullptr;
TVlastnikItem** owners = nullptr;
TLVItemResult* deed = nullptr;
TUHULItem** stands = nullptr;
TTHUItem** indicators = nullptr;
TJPGItem** pages = nullptr;
TCarRaw** cars = nullptr;
TFotoConvertItem picture{};
bool ownersFlag = false;
// Set by the GetMapyCz case and returned by FreeMapyCz, whose noted "1" means the same pointer
// came back.
void* mapBuffer = nullptr;
std::int32_t mapSize = 0;
// Receives the map in the GetMapaKN case; that wrapper copies the data out, so the table needs no
// release case for it.
TMemoryStream mapStream;
AnsiString mapName;

// The order matters: each release follows the retrieval that fills its pointer, and FreeCars stays
// last because a test reads the last noted call after the whole run. Booleans are noted as 1 or 0.
// GetMapaKN has no expected arguments because its wrapper calls FreeMapaKN afterwards, which
// replaces the note. WebDeskVerze is left out because its cached answer makes a second call return
// 0 instead of 42.
std::vector<WrapperCase> Wrappers() {
  return {
      {"ShowBrowser", [] { return WebDeskShow(); }, -2000, true, false},
      {"GetNemovitosti", [] { return EdgeGetNemovitosti(estates, true, false); }, -2000, true, true,
       "GetNemovitosti 1"},
      {"FreeNemovitosti", [] { return EdgeFreeNemovitosti(estates); }, -1, false, false},
      {"GetPozemkyKN", [] { return EdgeGetPozemkyKN(parcels, 1, 2, "a", 3, "b", "c", true); }, -2000, true, true,
       "GetPozemkyKN 1 2 a 3 b c"},
      {"FreePozemkyKN", [] { return EdgeFreePozemkyKN(parcels); }, -1, false, false},
      {"GetPozemekKN", [] { return EdgeGetPozemekKN(parcel, owners, 1, "a", "b", 2, "c", "d"); }, -2000, true, false,
       "GetPozemekKN 1 a b 2 c d"},
      {"FreePozemekKN", [] { return EdgeFreePozemekKN(parcel, owners); }, -1, false, false},
      {"GetVlastniciKN", [] { return EdgeGetVlastniciKN(owners, 1, 2, &ownersFlag, 3, "a", "b", false); }, -2000, true,
       true, "GetVlastniciKN 1 2 3 a b"},
      {"FreeVlastniciKN", [] { return EdgeFreeVlastniciKN(owners); }, -1, false, false},
      {"GetMapaKN", [] { return EdgeGetMapaKN(mapStream, mapName, "a", "b", true, false, 5, "c", "d", true); }, -2000,
       true, true},
      {"ResolveLV", [] { return EdgeResolveLV(deed, 600016, 77, true, 2, "a", "b", true); }, -1, true, true,
       "ResolveLV 600016 77 1 2 a b"},
      {"FreeLV", [] { return EdgeFreeLV(deed); }, -1, false, false},
      {"GetUHUL", [] { return EdgeGetUHUL(stands); }, -2000, true, false},
      {"FreeUHUL", [] { return EdgeFreeUHUL(stands); }, -1, false, false},
      {"GetThu", [] { return EdgeGetThu(indicators); }, -2000, true, false},
      {"GetThuEx", [] { return EdgeGetThuEx(indicators, 9); }, -2000, true, false, "GetThuEx 9"},
      {"FreeThu", [] { return EdgeFreeThu(indicators); }, -1, false, false},
      {"GetMapyCz", [] { return EdgeGetMapyCz(1, 2, 3, 4, 5, true, mapBuffer, mapSize); }, -2000, true, false,
       "GetMapyCz 1 2 3 4 5 1"},
      {"FreeMapyCz", [] { return EdgeFreeMapyCz(mapBuffer); }, -1, false, false, "FreeMapyCz 1"},
      {"Xls2CSV_ODBC", [] { return Xls2CSV_ODBC("a.xls", "a.csv", "List1"); }, -1, false, false,
       "Xls2CSV_ODBC a.xls a.csv List1"},
      {"Xls2CSV_OLEDB", [] { return Xls2CSV_OLEDB("a.xls", "a.csv", "List1"); }, -1, false, false,
       "Xls2CSV_OLEDB a.xls a.csv List1"},
      {"OpenPictureEx", [] { return OpenPictureEx(picture); }, -2000, false, false},
      {"Heic2JPG", [] { return Heic2JPG(picture); }, -2000, false, false},
      {"FreeFotoItem", [] { return FreeFotoItem(picture); }, -1, false, false},
      {"PDF2JPG", [] { return PDF2JPG(pages); }, -2000, false, false},
      {"PDF2JPGEx", [] { return PDF2JPGEx(pages, 2); }, -2000, false, false, "PDF2JPGEx 2"},
      {"FreePDF2JPG", [] { return FreePDF2JPG(pages); }, -1, false, false},
      {"GetCars", [] { return EdgeGetCars(cars, true); }, -2000, true, true, "GetCars 0"},
      {"FreeCars", [] { return EdgeFreeCars(cars); }, -1, false, false},
  };
}

// A fresh StandIn per test resets the counters, and the message sink collects the boxes the
// wrappers would show.
class WebDeskTest : public testing::Test {
 protected:
  void SetUp() override {
    // An empty registry, so that no client key makes the runtime count as installed unless a test
    // writes one.
    SetRegistryFolder(dir.File("registry"));
    // The call returns the environment it replaces; TearDown needs it.
    previous = SetWebDeskEnvironment(Environment(WEBDESK_STANDIN, true));
  }

  void TearDown() override {
    SetWebDeskEnvironment(previous);
    SetRegistryFolder("");
  }

  // The library at that path, with or without the browser runtime.
  TWebDeskEnvironment Environment(const std::string& library, bool runtime) {
    TWebDeskEnvironment environment;
    environment.libraryPath = library;
    // An empty file is enough to count as the runtime; the other path is never created.
    environment.runtimePath = runtime ? dir.Write("runtime/QtWebEngineProcess", "") : dir.File("runtime/none");
    return environment;
  }

  // Comparing the whole list with a one-element vector checks the text and also that nothing else
  // was shown.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& shown : messages.Shown()) texts.push_back(shown.text);
    return texts;
  }

  TempDir dir;
  MessageSink messages;
  // Counts calls into the complete build only; a test that switches to another build opens its own
  // StandIn for it.
  StandIn standIn{WEBDESK_STANDIN};
  TWebDeskEnvironment previous;
  // Run as root (here and in CI) the engine refuses to start with its sandbox: the tests, never
  // the program, switch it off.
  ScopedEnv engineFlags{"QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox"};
};

TEST_F(WebDeskTest, EveryWrapperPassesItsArgumentsOnAndAnswersTheExportsResult) {
  for (const WrapperCase& c : Wrappers()) {
    SCOPED_TRACE(c.exportName);
    // This counter grows over the whole loop, so each wrapper is judged by the difference. The
    // export's own count can be compared with 1 because each name occurs once in the table.
    const int visibleBefore = standIn.Calls("SetBrowserVisible");
    EXPECT_EQ(c.call(), 42);
    EXPECT_EQ(standIn.Calls(c.exportName), 1);
    if (*c.received) {
      EXPECT_STREQ(standIn.LastCall(), c.received);
    }
    // SetBrowserVisible raises its counter without rewriting the last call, so the argument check
    // above still sees the export.
    EXPECT_EQ(standIn.Calls("SetBrowserVisible"), visibleBefore + (c.visibility ? 1 : 0));
  }
  EXPECT_NE(estates, nullptr);
  EXPECT_NE(parcel, nullptr);
  EXPECT_NE(deed, nullptr);
  EXPECT_TRUE(ownersFlag);
  // The release calls got back exactly what the retrievals handed out.
  EXPECT_STREQ(standIn.LastCall(), "FreeCars 1");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(WebDeskTest, TheVisibilityFlagReachesTheLibraryAndNotTheExport) {
  // The true is the visibility flag: it arrives as SetBrowserVisible(1), while the export itself
  // receives 0.
  EdgeGetCars(cars, true);
  EXPECT_EQ(standIn.Visible(), 1);
  EXPECT_STREQ(standIn.LastCall(), "GetCars 0");
  // Here the second argument is the export's own and the third is the visibility, so the export
  // notes 0 and the browser is hidden.
  EdgeGetNemovitosti(estates, false, false);
  EXPECT_EQ(standIn.Visible(), 0);
  EXPECT_STREQ(standIn.LastCall(), "GetNemovitosti 0");
}

TEST_F(WebDeskTest, AnExportThatThrowsAnswersTheWrappersCodeWithoutAMessage) {
  // The thrown int is no std::exception, so a wrapper that caught only that type would let it
  // through.
  for (int mode : {1, 2}) {
    standIn.Fail(mode);
    for (const WrapperCase& c : Wrappers()) {
      SCOPED_TRACE(std::string(c.exportName) + (mode == 1 ? " std::exception" : " int"));
      EXPECT_EQ(c.call(), c.failure);
    }
  }
  AnsiString version = "před";
  EXPECT_EQ(WebDeskVerze(version), -2000);
  EXPECT_EQ(version, "před");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(WebDeskTest, TheVersionIsAskedOnceAndAFailedQueryIsNotKept) {
  standIn.Fail(1);
  AnsiString version;
  EXPECT_EQ(WebDeskVerze(version), -2000);
  standIn.Fail(0);
  EXPECT_EQ(WebDeskVerze(version), 42);
  EXPECT_EQ(version, "1.97");
  version.clear();
  // 0 means the text came from the cache, 42 that the library was asked.
  EXPECT_EQ(WebDeskVerze(version), 0);
  EXPECT_EQ(version, "1.97");
  // The failed query counts as 1 and the successful one as 2; the cached answer adds nothing.
  EXPECT_EQ(standIn.Calls("WebDeskVerze"), 2);

  // The cached text needs no library at all.
  EdgeFreeDll();
  version.clear();
  EXPECT_EQ(WebDeskVerze(version), 0);
  EXPECT_EQ(version, "1.97");
  // The count can still be read after EdgeFreeDll because standIn keeps the library loaded.
  EXPECT_EQ(standIn.Calls("WebDeskVerze"), 2);
  SetWebDeskEnvironment(Environment(dir.File("missing.so"), true));
  EXPECT_EQ(WebDeskVerze(version), -1000) << "a new library path forgets the old library's version";
  // One message in the whole test: the throwing export showed none, only the missing library did.
  EXPECT_EQ(Texts(), std::vector<std::string>{kLibraryWarning});
}

TEST_F(WebDeskTest, AMissingLibraryIsReportedByEveryWrapperAndTriedAgainLater) {
  // Not even the folder exists yet; it is created further down.
  const std::string path = dir.File("lib/libwebdesk.so");
  SetWebDeskEnvironment(Environment(path, true));
  for (const WrapperCase& c : Wrappers()) {
    SCOPED_TRACE(c.exportName);
    // Taken anew for each wrapper, so every one must show exactly one box of its own, without a
    // memory of earlier warnings.
    const std::size_t before = messages.Shown().size();
    EXPECT_EQ(c.call(), -1000);
    ASSERT_EQ(messages.Shown().size(), before + 1);
    EXPECT_EQ(messages.Shown().back().text, kLibraryWarning);
    EXPECT_EQ(messages.Shown().back().caption, "Upozornění."_cp);
    EXPECT_EQ(messages.Shown().back().flags, unsigned(MB_OK | MB_ICONWARNING));
  }
  // Not part of the table, so it is checked separately.
  AnsiString version;
  EXPECT_EQ(WebDeskVerze(version), -1000);

  // Installed later: the next call loads it.
  std::filesystem::create_directories(dir.File("lib"));
  // The copy is a separate file and so a separate library to the loader, with its own counters;
  // standIn would not see this call, which is why only the result is checked.
  std::filesystem::copy_file(WEBDESK_STANDIN, path);
  EXPECT_EQ(Heic2JPG(picture), 42);
}

TEST_F(WebDeskTest, TheLibraryIsNeverLookedForAlongTheSearchPath) {
  // dlopen searches the system's library path for a name without a slash. The binding must answer
  // as for a missing library instead of loading what such a search might find.
  SetWebDeskEnvironment(Environment("libwebdesk.so", true));
  EXPECT_EQ(OpenPictureEx(picture), -1000);
  EXPECT_EQ(Texts(), std::vector<std::string>{kLibraryWarning});
}

TEST_F(WebDeskTest, WithoutTheRuntimeBrowsingWrappersWarnAndNeverTouchTheLibrary) {
  // Both are missing on purpose: a browsing wrapper that went on to the library would answer -1000
  // with the library warning, not -2000 with the engine's.
  SetWebDeskEnvironment(Environment(dir.File("missing.so"), false));
  for (const WrapperCase& c : Wrappers()) {
    SCOPED_TRACE(c.exportName);
    const std::size_t before = messages.Shown().size();
    const int result = c.call();
    ASSERT_EQ(messages.Shown().size(), before + 1);
    // Browsing wrappers stop at the warning; the others go on to the missing library.
    EXPECT_EQ(result, c.browsing ? -2000 : -1000);
    EXPECT_EQ(messages.Shown().back().text, c.browsing ? kEngineMissing : kLibraryWarning);
  }
}

TEST_F(WebDeskTest, AnOlderLibraryWithoutAnExportFailsOnlyTheWrappersThatNeedIt) {
  // The old build keeps its own counters, so its calls have to be read through its own handle.
  StandIn old(WEBDESK_STANDIN_OLD);
  SetWebDeskEnvironment(Environment(WEBDESK_STANDIN_OLD, true));
  for (const WrapperCase& c : Wrappers()) {
    SCOPED_TRACE(c.exportName);
    const std::size_t before = messages.Shown().size();
    // Two exports are absent: SetBrowserVisible, which stops every wrapper with a visibility flag,
    // and GetThuEx. GetThu needs neither and still answers 42.
    const bool lacking = c.visibility || std::strcmp(c.exportName, "GetThuEx") == 0;
    EXPECT_EQ(c.call(), lacking ? -1000 : 42);
    EXPECT_EQ(messages.Shown().size(), before + (lacking ? 1 : 0));
    if (lacking) {
      EXPECT_EQ(messages.Shown().back().text, kExportWarning);
    }
    // Without SetBrowserVisible the export is not even looked at.
    EXPECT_EQ(old.Calls(c.exportName), lacking ? 0 : 1);
  }
  // Asked again, the missing export is looked for again.
  EXPECT_EQ(EdgeGetThuEx(indicators, 1), -1000);
  // The second attempt must warn again, not just repeat the code silently.
  EXPECT_EQ(messages.Shown().back().text, kExportWarning);
}

TEST_F(WebDeskTest, TheMapIsCopiedOutOfTheLibraryAndGivenBack) {
  TMemoryStream stream;
  // Old content in both outputs shows that the map replaces it: the result is the 8 bytes of
  // "PNG-DATA", with nothing of "old" left over.
  stream.Write("old", 3);
  AnsiString name = "old.png";
  EXPECT_EQ(EdgeGetMapaKN(stream, name, "a", "b", false, false, 1, "c", "d", false), 42);
  EXPECT_EQ(std::string(static_cast<const char*>(stream.Memory()), std::size_t(stream.GetSize())), "PNG-DATA");
  EXPECT_EQ(name, "mapa.png");
  EXPECT_EQ(standIn.Calls("FreeMapaKN"), 1);
  // The two ones say that the library got back its own data and name pointers, not the caller's
  // copies.
  EXPECT_STREQ(standIn.LastCall(), "FreeMapaKN 1 1");

  // No picture: the caller's stream and name stay, nothing is given back.
  standIn.HandMapData(0);
  EXPECT_EQ(EdgeGetMapaKN(stream, name, "a", "b", true, false, 5, "c", "d", false), 42);
  // As the last noted call is the retrieval itself, no release followed it. The noted 1 0 5 are
  // the two flags and the number; the trailing false went to the visibility.
  EXPECT_STREQ(standIn.LastCall(), "GetMapaKN a b 1 0 5 c d");
  EXPECT_EQ(stream.GetSize(), 8);
  EXPECT_EQ(name, "mapa.png");
  EXPECT_EQ(standIn.Calls("FreeMapaKN"), 1);
}

TEST_F(WebDeskTest, ALibraryWithoutTheMapsReleaseIsNotAskedForTheMap) {
  StandIn lacking(WEBDESK_STANDIN_NO_MAP_RELEASE);
  SetWebDeskEnvironment(Environment(WEBDESK_STANDIN_NO_MAP_RELEASE, true));
  TMemoryStream stream;
  AnsiString name;
  // The wrapper looks for the release before it fetches a map, since a map fetched without it
  // could not be given back.
  EXPECT_EQ(EdgeGetMapaKN(stream, name, "a", "b", false, false, 1, "c", "d", false), -1000);
  EXPECT_EQ(Texts(), std::vector<std::string>{kExportWarning});
  EXPECT_EQ(lacking.Calls("GetMapaKN"), 0);
  // The visibility is set before the missing release is noticed; the count of 1 fixes that order.
  EXPECT_EQ(lacking.Calls("SetBrowserVisible"), 1);
  // One missing export does not spoil the binding for the others.
  EXPECT_EQ(Heic2JPG(picture), 42);
}

TEST_F(WebDeskTest, TheRuntimeCountsAsInstalledWhereverItsClientKeyHoldsItsVersion) {
  const char* key = "SOFTWARE\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
  const char* key32 = "SOFTWARE\\WOW6432Node\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
  struct PlaceCase {
    HKEY root;
    const char* key;
    const char* value;
    bool installed;
  };
  // Under the local machine both the plain and the 32-bit key count, under the current user only
  // the plain one. The last case has the right key but the wrong value name.
  const PlaceCase cases[] = {{HKEY_LOCAL_MACHINE, key32, "pv", true},
                             {HKEY_LOCAL_MACHINE, key, "pv", true},
                             {HKEY_CURRENT_USER, key, "pv", true},
                             {HKEY_CURRENT_USER, key32, "pv", false},
                             {HKEY_LOCAL_MACHINE, key, "name", false}};
  // Without the runtime file only the registry can make the check succeed.
  SetWebDeskEnvironment(Environment(WEBDESK_STANDIN, false));
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    // Each case starts from an empty registry; otherwise the keys of the first three would make
    // the last two succeed.
    std::filesystem::remove_all(dir.File("registry"));
    HKEY opened = nullptr;
    ASSERT_EQ(RegCreateKeyEx(c.root, c.key, 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr), ERROR_SUCCESS);
    // Only the value's presence counts, not what it holds.
    ASSERT_EQ(RegSetValueEx(opened, c.value, 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1), ERROR_SUCCESS);
    RegCloseKey(opened);
    const std::size_t before = messages.Shown().size();
    EXPECT_EQ(EdgeCheckWebView2(), c.installed);
    // A failed check shows one box, a successful one none.
    EXPECT_EQ(messages.Shown().size(), before + (c.installed ? 0 : 1));
  }
}

TEST_F(WebDeskTest, AMissingEngineIsNamedInCzechWithoutAWindowsComponent) {
  SetWebDeskEnvironment(Environment(WEBDESK_STANDIN, false));
  EXPECT_EQ(WebDeskShow(), -2000);
  // ASSERT, not EXPECT: the next line indexes the list and must not run when it is empty.
  ASSERT_EQ(messages.Shown().size(), 1u);
  const MessageBoxRequest& shown = messages.Shown()[0];
  EXPECT_EQ(shown.caption, "Chybí potřebná součást programu."_cp);
  EXPECT_EQ(shown.flags, unsigned(MB_OK | MB_ICONWARNING)) << "nothing is offered for download";
  for (const char* named : {"WebDesk", "Qt WebEngine", "libqt6webenginecore6-bin"})
    EXPECT_NE(shown.text.find(named), std::string::npos) << named;
  for (const char* windows : {"Webview2", "WebView2", ".exe", ".dll", "Stáhnout"_cp})
    EXPECT_EQ(shown.text.find(windows), std::string::npos) << windows;
  // The library is present here, so the zero shows that the runtime check stopped the call.
  EXPECT_EQ(standIn.Calls("ShowBrowser"), 0);
}

// The engine sees only what Qt hands it: the flags variable alone when it is set, else the
// program's arguments after "--webEngineArgs". A "--no-sandbox" anywhere else never reaches it,
// and trusting it once let the engine end the whole program at the first browser export.
TEST(BrowserEngineSandbox, RootIsRefusedUnlessTheEngineItselfReceivesNoSandbox) {
  const struct {
    bool root;
    // Null stands for an unset variable. Being set is what counts: the empty string lifts the
    // refusal just as "1" does.
    const char* disableSandbox;
    // Null means unset, which lets the marked arguments through; any set value takes their place.
    const char* flags;
    std::vector<std::string> arguments;
    // A switch must match as a whole, so "--no-sandboxes" is still refused. The mark
    // "--webEngineArgs" matches in any letter case, but not with a value attached by "=".
    bool refused;
  } cases[] = {
      {false, nullptr, nullptr, {"taxaro"}, false},
      {true, nullptr, nullptr, {"taxaro"}, true},
      {true, nullptr, "--disable-gpu", {"taxaro"}, true},
      {true, nullptr, "", {"taxaro"}, true},
      {true, "1", nullptr, {"taxaro"}, false},
      {true, "", nullptr, {"taxaro"}, false},
      // the flags variable
      {true, nullptr, "--disable-gpu --no-sandbox", {"taxaro"}, false},
      {true, nullptr, "--no-sandboxes", {"taxaro"}, true},
      // the program's own arguments
      {true, nullptr, nullptr, {"taxaro", "--no-sandbox"}, true},
      {true, nullptr, nullptr, {"taxaro", "--no-sandbox", "--webEngineArgs"}, true},
      // after the mark
      {true, nullptr, nullptr, {"taxaro", "--webEngineArgs", "--no-sandbox"}, false},
      {true, nullptr, nullptr, {"taxaro", "x.pos", "--WEBENGINEARGS", "--disable-gpu", "--no-sandbox"}, false},
      {true, nullptr, nullptr, {"taxaro", "--webEngineArgs=--no-sandbox"}, true},
      // the variable set hides every argument, marked or not
      {true, nullptr, "--disable-gpu", {"taxaro", "--webEngineArgs", "--no-sandbox"}, true},
      {true, nullptr, "--disable-gpu", {"taxaro", "--no-sandbox"}, true},
      {true, "1", "--disable-gpu", {"taxaro", "--no-sandbox"}, false},
      // a bare "--" ends the engine's switches
      {true, nullptr, "-- --no-sandbox", {"taxaro"}, true},
      {true, nullptr, nullptr, {"taxaro", "--webEngineArgs", "--", "--no-sandbox"}, true},
      {true, nullptr, "--no-sandbox --", {"taxaro"}, false},
      {true, nullptr, "-no-sandbox", {"taxaro"}, false},
  };
  for (const auto& c : cases) {
    // Only for the failure message; the function receives the vector itself.
    std::string arguments;
    for (const std::string& argument : c.arguments) arguments += argument + " ";
    EXPECT_EQ(BrowserEngineRefusesRoot(c.root, c.disableSandbox, c.flags, c.arguments), c.refused)
        << c.root << " " << (c.disableSandbox ? c.disableSandbox : "-") << " " << (c.flags ? c.flags : "-") << " "
        << arguments;
  }
}

// The engine's own reading of the words it receives: Qt splits the flags variable at spaces
// only, a double quote holding spaces within a word; the engine trims each word, takes a bare
// "--" as the end of its switches, reads "--" or "-" as a switch's start and "=" as the start of
// its value.
TEST(BrowserEngineSandbox, TheSwitchesAreReadAsTheEngineReadsThem) {
  const struct {
    const char* flags;
    std::vector<std::string> arguments;
    // Names in order, without their dashes and values: "--no-sandbox=0 --lang=cs" gives
    // "no-sandbox" and "lang". At most two dashes are removed, so "---no-sandbox" gives
    // "-no-sandbox", a different switch. A "--" before the mark "--webEngineArgs" ends nothing,
    // because reading starts after the mark.
    std::vector<std::string> switches;
  } cases[] = {
      {"--disable-gpu --no-sandbox", {"taxaro"}, {"disable-gpu", "no-sandbox"}},
      {"  --disable-gpu   -no-sandbox ", {"taxaro"}, {"disable-gpu", "no-sandbox"}},
      {"--no-sandbox=0 --lang=cs", {"taxaro"}, {"no-sandbox", "lang"}},
      {"", {"taxaro"}, {}},
      // after a bare "--" nothing is a switch
      {"-- --no-sandbox", {"taxaro"}, {}},
      {"--disable-gpu -- --no-sandbox -no-sandbox", {"taxaro"}, {"disable-gpu"}},
      {"\" -- \" --no-sandbox", {"taxaro"}, {}},
      {"--no-sandbox --", {"taxaro"}, {"no-sandbox"}},
      {nullptr, {"taxaro", "--webEngineArgs", "--", "--no-sandbox"}, {}},
      {nullptr, {"taxaro", "--", "--webEngineArgs", "--no-sandbox"}, {"no-sandbox"}},
      {nullptr, {"taxaro", "--webEngineArgs", "page.html", " --no-sandbox\t"}, {"no-sandbox"}},
      // a word that is no switch
      {"- x ---no-sandbox", {"taxaro"}, {"-no-sandbox"}},
      // a tab does not split the variable's words, a quote keeps a space and is itself dropped
      {"--disable-gpu\t--no-sandbox", {"taxaro"}, {"disable-gpu\t--no-sandbox"}},
      {"\"--no-sandbox\"", {"taxaro"}, {"no-sandbox"}},
      {"\"--disable-gpu --no-sandbox\"", {"taxaro"}, {"disable-gpu --no-sandbox"}},
  };
  for (const auto& c : cases) {
    std::string arguments;
    for (const std::string& argument : c.arguments) arguments += argument + " ";
    EXPECT_EQ(BrowserEngineSwitches(c.flags, c.arguments), c.switches)
        << (c.flags ? c.flags : "(unset)") << " / " << arguments;
  }
}

// Before the engine starts, the user run as root is told in Czech why it cannot, and the
// library is not called: started, the engine would end the program.
TEST_F(WebDeskTest, RunAsRootTheBrowserIsNotStartedAndTheUserIsToldWhy) {
  // Either the real or the effective user being root is enough for the test to apply.
  if (::getuid() != 0 && ::geteuid() != 0) GTEST_SKIP() << "the refusal concerns a process run as root";
  // Tests for presence alone, since even an empty value lifts the refusal.
  if (std::getenv("QTWEBENGINE_DISABLE_SANDBOX")) GTEST_SKIP() << "the sandbox is switched off for this run";
  // Replaces the fixture's "--no-sandbox", which would otherwise let the browser start.
  ScopedEnv withSandbox{"QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu"};
  EXPECT_EQ(WebDeskShow(), -2000);
  EXPECT_EQ(standIn.Calls("ShowBrowser"), 0);
  ASSERT_EQ(messages.Shown().size(), 1u);
  const MessageBoxRequest& shown = messages.Shown()[0];
  EXPECT_EQ(shown.caption, "Internetový prohlížeč nelze spustit"_cp);
  EXPECT_EQ(shown.text, BrowserEngineRefusesRootText());
  for (const char* named : {"root", "sandbox", "běžným uživatelským účtem"_cp})
    EXPECT_NE(shown.text.find(named), std::string::npos) << named;
  // The runtime file exists here, so this false comes from the refusal of root, not from a missing
  // engine.
  EXPECT_FALSE(EdgeCheckWebView2());
}

}  // namespace

namespace {

TEST(WebDeskEnvironmentTest, TheLibraryIsLookedForBesideTheProgram) {
  // The link leads to the running executable, so the expected folder does not depend on the
  // working directory.
  const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  const TWebDeskEnvironment environment = DefaultWebDeskEnvironment();
  EXPECT_EQ(environment.libraryPath, folder + "/libwebdesk.so");
  // Only the file name is checked, as the folder depends on how Qt is installed.
  EXPECT_TRUE(environment.runtimePath.ends_with("/QtWebEngineProcess"));
}

TEST_F(WebDeskTest, PicturesAreCopiedOutAndOnlyTheLibrarysBlocksGivenBack) {
  const TConvertedPicture converted = ConvertHeicThroughWebDesk("/home/znalec/IMG_0001.HEIC");
  EXPECT_EQ(converted.Result, 42);
  EXPECT_EQ(converted.Jpeg, "JPEG");
  EXPECT_TRUE(converted.FileName.empty());
  EXPECT_EQ(standIn.Released(), 1) << "the picture only: the path stays the caller's";

  const TConvertedPicture chosen = OpenPictureThroughWebDesk();
  EXPECT_EQ(chosen.Jpeg, "JPEG");
  EXPECT_EQ(chosen.FileName, "/home/znalec/foto.heic");
  // The earlier 1 plus two more: a picture the library chose itself comes with a name block as
  // well as the data.
  EXPECT_EQ(standIn.Released(), 3);

  InstallWebDeskPictureHooks();
  // These overloads return a TConvertedPicture and reach the library through the hooks just
  // installed.
  EXPECT_EQ(Heic2JPG(AnsiString("/home/znalec/IMG_0002.heif")).Jpeg, "JPEG");
  EXPECT_EQ(OpenPictureEx().FileName, "/home/znalec/foto.heic");
  // The hooks outlive the test object, so they are cleared here to keep later tests from going
  // through them.
  SetHeicConverter({});
  SetPictureOpener({});
}

TEST_F(WebDeskTest, WithoutTheLibraryAPictureAnswersMissingAndNothingIsReleased) {
  SetWebDeskEnvironment(Environment(dir.File("missing.so"), true));
  const TConvertedPicture converted = ConvertHeicThroughWebDesk("/home/znalec/IMG_0001.HEIC");
  // The missing library is reported in Result, with an empty picture, not by an exception.
  EXPECT_EQ(converted.Result, kWebDeskMissing);
  EXPECT_TRUE(converted.Jpeg.empty());
  EXPECT_EQ(standIn.Calls("FreeFotoItem"), 0);
  InstallWebDeskPictureHooks();
  // Installing sets no hooks when the library cannot be loaded, so callers can ask beforehand and
  // take another way.
  EXPECT_FALSE(HasHeicConverter());
  EXPECT_FALSE(HasPictureOpener()) << "the panels keep their own file dialog";
}

}  // namespace
