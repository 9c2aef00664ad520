#include "BuiltWebDeskFixture.h"

#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDesk.h"
#include "platform/webdesk/WebDeskPictures.h"
#include "platform/webdesk/WebDeskRecords.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/ScopedEnv.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// The names the library defines for the dynamic loader, as binutils lists them.
std::set<std::string> DefinedDynamicSymbols(const std::string& library) {
  std::set<std::string> names;
  FILE* listing = popen(("nm -D --defined-only '" + library + "'").c_str(), "r");
  if (!listing) return names;
  char line[512];
  while (std::fgets(line, sizeof line, listing)) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const auto blank = text.rfind(' ');
    if (blank != std::string::npos) names.insert(text.substr(blank + 1));
  }
  pclose(listing);
  return names;
}

class BuiltWebDeskTest : public BuiltWebDeskFixture {};

TEST_F(BuiltWebDeskTest, TheProgramReadsTheBuiltLibrarysVersion) {
  AnsiString version;
  EXPECT_EQ(WebDeskVerze(version), 0);
  EXPECT_EQ(version, "1.97");
  EXPECT_TRUE(messages.Shown().empty());
}

// The library's own file dialog, answered as a user would: the file typed in and accepted. A
// slow machine may not show it by the first look, so it is looked for until it is there. The
// path goes into the name box itself: once the dialog is the active window its name box has
// the focus, and selecting a file then leaves the box as the user left it, empty.
void ChooseInLibrarysDialog(const QString& path) {
  QTimer::singleShot(20, [path] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return ChooseInLibrarysDialog(path);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!name) {
      ADD_FAILURE() << "the dialog has no name box";
      return dialog->reject();
    }
    name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

TEST_F(BuiltWebDeskTest, APictureOpensThroughTheLibrarysDialogAndAHeicPhotoConverts) {
  static int argc = 1;
  static char name[] = "taxaro_platform_webdesk_tests";
  static char* argv[] = {name, nullptr};
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (!qApp) new QApplication(argc, argv);
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QString png = QString::fromStdString(dir.File("foto.png"));
  ASSERT_TRUE(image.save(png, "PNG"));
  ChooseInLibrarysDialog(png);
  const TConvertedPicture opened = OpenPictureThroughWebDesk();
  EXPECT_EQ(opened.Result, 0);
  EXPECT_EQ(opened.Jpeg.substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_EQ(opened.FileName, png.toStdString());
  const TConvertedPicture converted = ConvertHeicThroughWebDesk(std::string(TAXARO_FIXTURES_DIR) + "/webdesk/photo.heic");
  EXPECT_EQ(converted.Result, 0);
  EXPECT_EQ(converted.Jpeg.substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_TRUE(converted.FileName.empty());
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(BuiltWebDeskTest, TheBrowsersOpenThroughTheBindingAndClosedHandOverNothing) {
  static int argc = 1;
  static char name[] = "taxaro_platform_webdesk_tests";
  static char* argv[] = {name, nullptr};
  // The browser engine of the library's form keeps its profile in the program's folder; as root
  // its sandbox cannot start. Both are put back, so that the suites after it see the
  // environment the program starts with.
  ScopedEnv profileFolder{"XDG_DATA_HOME", EngineProfileFolder()};
  ScopedEnv withoutSandbox{"QTWEBENGINE_DISABLE_SANDBOX", "1"};
  // The lookup window starts the engine's page process, which shares the OpenGL contexts as
  // the program's own start-up has them share.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (!qApp) new QApplication(argc, argv);
  QString caption;
  int portalButtons = 0;
  // A loopback server that takes the connection and never answers: the form's wait for its page
  // has no end but the form's "Zastavit", and the program, with its own copy of the platform
  // layer, hears from the library what the wait is for.
  int silentPort = 0;
  const int silent = OpenLoopbackListener(silentPort);
  ASSERT_GE(silent, 0);
  const QString silentPage = QStringLiteral("http://127.0.0.1:%1/nikdy").arg(silentPort);
  QString said;
  bool stoppedWait = false;
  // The stop's timer goes with the test, however its wait went.
  QObject stopsWithTheTest;
  QTimer::singleShot(300, [&] {
    QWidget* form = QApplication::activeModalWidget();
    if (!form) return;
    caption = form->windowTitle();
    for (QPushButton* button : form->findChildren<QPushButton*>())
      if (button->parentWidget() && button->parentWidget()->objectName() == "TopPanelIn" && button->text() != "další ...")
        ++portalButtons;
    auto* stop = form->findChild<QToolButton*>("StopButton");
    auto* address = form->findChild<QLineEdit*>("URLEdit");
    auto* go = form->findChild<QPushButton*>("NavigateButton");
    if (stop && address && go) {
      QTimer::singleShot(500, &stopsWithTheTest, [&, stop] {
        said = InnermostLocalLoopWait();
        stop->click();
      });
      address->setText(silentPage);
      go->click();
      stoppedWait = InnermostLocalLoopWait().isEmpty();
    }
    form->close();
  });
  TNemovitostRaw** list = nullptr;
  EXPECT_EQ(EdgeGetNemovitosti(list, true, false), 0);
  EXPECT_EQ(caption, "Internetový prohlížeč, verze 1.97");
  EXPECT_EQ(portalButtons, 11);
  EXPECT_EQ(said, QStringLiteral("Okno „Internetový prohlížeč, verze 1.97“ čeká bez časového omezení na stránku ze "
                                 "serveru 127.0.0.1:%1. Čekání ukončíte tlačítkem „Zastavit“ (červená značka stop) "
                                 "nebo zavřením tohoto okna.")
                      .arg(silentPort));
  EXPECT_TRUE(stoppedWait) << "\"Zastavit\" ended the wait";
  ::close(silent);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(EdgeFreeNemovitosti(list), 0);
  EXPECT_TRUE(messages.Shown().empty());

  // The lookup window in the same load of the library: the engine cannot start again in a
  // process once its library was unloaded.
  QStringList buttons;
  QTimer::singleShot(300, [&] {
    QWidget* form = QApplication::activeModalWidget();
    if (!form) return;
    caption = form->windowTitle();
    for (QPushButton* button : form->findChildren<QPushButton*>())
      if (button->isVisible()) buttons << button->text();
    form->close();
  });
  TTHUItem** indicators = nullptr;
  EXPECT_EQ(EdgeGetThu(indicators), 1);
  EXPECT_EQ(caption, "Internetový prohlžeč");
  EXPECT_TRUE(buttons.contains("RTS - hlavní stránka"));
  EXPECT_TRUE(buttons.contains("Načíst a analyzovat ceny"));
  ASSERT_NE(indicators, nullptr);
  ASSERT_NE(indicators[0], nullptr);
  EXPECT_EQ(indicators[0]->cena, nullptr);
  EXPECT_EQ(indicators[1], nullptr);
  EXPECT_EQ(EdgeFreeThu(indicators), 0);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(BuiltWebDeskTest, OnlyTheExportsAreVisibleToTheLoader) {
  std::set<std::string> expected = {
      "WebDeskVerze", "ShowBrowser",  "OpenPictureEx",   "Heic2JPG",        "FreeFotoItem",  "SetBrowserVisible",
      "DestroyBrowser", "WebDeskNavigate", "WebDeskScript", "_FWebDeskRE", "_FWebDeskCar", "_FWebDeskSimple",
      "_FWebDeskKN",  "_FCaptcha",    "_XLSDM",          "_PDFViewer",
      "GetNemovitosti", "FreeNemovitosti", "GetCars", "FreeCars",
      "GetPozemkyKN", "FreePozemkyKN", "GetPozemekKN", "FreePozemekKN", "GetVlastniciKN", "FreeVlastniciKN",
      "ResolveLV", "FreeLV", "GetMapaKN", "FreeMapaKN"};
  const std::set<std::string> lookups = {"GetMapyCz", "FreeMapyCz", "GetThu", "GetThuEx", "FreeThu", "GetUHUL", "FreeUHUL",
                                         "PDF2JPG",   "PDF2JPGEx",  "FreePDF2JPG", "Xls2CSV_ODBC", "Xls2CSV_OLEDB"};
  expected.insert(lookups.begin(), lookups.end());
  EXPECT_EQ(DefinedDynamicSymbols(WEBDESK_BUILT), expected);
}

TEST_F(BuiltWebDeskTest, TheCadastreExportsAnswerThroughTheBinding) {
  // The cadastre's exports drive the browser engine, which the binding refuses to root with its
  // sandbox on.
  ScopedEnv withoutSandbox{"QTWEBENGINE_DISABLE_SANDBOX", "1"};
  // A title deed without its number is not looked for; the record stays null.
  TLVItemResult* deed = reinterpret_cast<TLVItemResult*>(&dir);
  EXPECT_EQ(EdgeResolveLV(deed, 0, 1234, false, 0, nullptr, nullptr, false), 0);
  EXPECT_EQ(deed, nullptr);
  EXPECT_EQ(EdgeFreeLV(nullptr), 1);
  EXPECT_EQ(EdgeFreePozemkyKN(nullptr), 0);
  EXPECT_EQ(EdgeFreePozemekKN(nullptr, nullptr), 0);
  EXPECT_EQ(EdgeFreeVlastniciKN(nullptr), 0);
  EXPECT_TRUE(messages.Shown().empty());
}

// How a host run as root may name "--no-sandbox" without the engine receiving it: the flags
// variable (null: unset) and the host's own arguments.
struct TRootHost {
  const char* flags;
  std::vector<const char*> arguments;
};

// Run as root with the engine's sandbox on, every export that would open a browser answers its
// failure instead, and the caller's process goes on: the engine, started, would end it. A caller
// other than the program (which asks first) gets no further. Fresh process: the engine must
// not have been started by an earlier test.
void CallTheBrowserExportsAsRoot(void* library, const TRootHost& host) {
  if (host.flags)
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", host.flags, 1);
  else
    ::unsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  static std::vector<char*> argv;
  static std::vector<std::string> texts;
  texts.assign({"taxaro_platform_webdesk_tests"});
  texts.insert(texts.end(), host.arguments.begin(), host.arguments.end());
  argv.clear();
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  static int argc;
  argc = int(texts.size());
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (!qApp) new QApplication(argc, argv.data());
  // A browser form that opened after all would wait for the user: it ends the child instead.
  QTimer::singleShot(5000, [] { std::_Exit(3); });
  const auto exported = [library](const char* name) {
    void* symbol = dlsym(library, name);
    if (!symbol) std::_Exit(4);
    return symbol;
  };
  int wrong = 0;
  const auto expect = [&wrong](const char* name, std::int32_t got, std::int32_t failure) {
    if (got != failure) {
      std::fprintf(stderr, "%s answered %d, not %d\n", name, got, failure);
      ++wrong;
    }
  };
  expect("ShowBrowser", reinterpret_cast<webdesk_abi::ShowBrowser*>(exported("ShowBrowser"))(), -1);
  TNemovitostRaw** listings = nullptr;
  expect("GetNemovitosti",
         reinterpret_cast<webdesk_abi::GetNemovitosti*>(exported("GetNemovitosti"))(&listings, 1), -1);
  TCarRaw** cars = nullptr;
  expect("GetCars", reinterpret_cast<webdesk_abi::GetCars*>(exported("GetCars"))(&cars, 1), -1);
  void* map = nullptr;
  std::int32_t size = 0;
  expect("GetMapyCz",
         reinterpret_cast<webdesk_abi::GetMapyCz*>(exported("GetMapyCz"))(400, 300, 50, 14, 12, false, &map, &size), 0);
  TTHUItem** indicators = nullptr;
  expect("GetThu", reinterpret_cast<webdesk_abi::GetThu*>(exported("GetThu"))(&indicators), 1);
  expect("GetThuEx", reinterpret_cast<webdesk_abi::GetThuEx*>(exported("GetThuEx"))(&indicators, 801), -10);
  TUHULItem** stands = nullptr;
  expect("GetUHUL", reinterpret_cast<webdesk_abi::GetUHUL*>(exported("GetUHUL"))(&stands), 0);
  TPozemekItem** parcels = nullptr;
  expect("GetPozemkyKN", reinterpret_cast<webdesk_abi::GetPozemkyKN*>(exported("GetPozemkyKN"))(
                             &parcels, 600016, 1234, "", 0, nullptr, nullptr), 1);
  TPozemekItem* parcel = nullptr;
  TVlastnikItem** owners = nullptr;
  expect("GetPozemekKN", reinterpret_cast<webdesk_abi::GetPozemekKN*>(exported("GetPozemekKN"))(
                             &parcel, &owners, 600016, "12", "", 0, nullptr, nullptr), 1);
  bool otherRight = false;
  expect("GetVlastniciKN", reinterpret_cast<webdesk_abi::GetVlastniciKN*>(exported("GetVlastniciKN"))(
                               &owners, 600016, 1234, &otherRight, 0, nullptr, nullptr), 1);
  TLVItemResult* deed = nullptr;
  expect("ResolveLV", reinterpret_cast<webdesk_abi::ResolveLV*>(exported("ResolveLV"))(
                          &deed, 600016, 1234, true, 0, nullptr, nullptr), 1);
  char* mapName = nullptr;
  expect("GetMapaKN", reinterpret_cast<webdesk_abi::GetMapaKN*>(exported("GetMapaKN"))(
                          &map, &size, &mapName, "1234", "12", false, false, 0, nullptr, nullptr), -1);
  std::_Exit(wrong == 0 && size == 0 ? 0 : 1);
}

TEST_F(BuiltWebDeskTest, RunAsRootTheBrowserExportsAnswerTheirFailureAndTheCallerGoesOn) {
  if (::getuid() != 0 && ::geteuid() != 0) GTEST_SKIP() << "the refusal concerns a process run as root";
  if (std::getenv("QTWEBENGINE_DISABLE_SANDBOX")) GTEST_SKIP() << "the sandbox is switched off for this run";
  ScopedEnv profileFolder{"XDG_DATA_HOME", EngineProfileFolder()};
  void* library = dlopen(WEBDESK_BUILT, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TRootHost hosts[] = {
      {"--disable-gpu", {}},
      // Qt hands the engine only what follows "--webEngineArgs"...
      {nullptr, {"--no-sandbox"}},
      // ...and nothing of the arguments while the flags variable is set.
      {"--disable-gpu", {"--webEngineArgs", "--no-sandbox"}},
      // After a bare "--" the engine takes no switch.
      {"-- --no-sandbox", {}},
  };
  for (const TRootHost& host : hosts) {
    SCOPED_TRACE(std::string(host.flags ? host.flags : "(unset)") + " / " +
                 (host.arguments.empty() ? "" : host.arguments.back()));
    EXPECT_EXIT(CallTheBrowserExportsAsRoot(library, host), testing::ExitedWithCode(0), "");
  }
}

}  // namespace
