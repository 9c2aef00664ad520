/*
 * Drives the browser control with a real web engine against pages from a loopback HTTPS server.
 * The engine answers through the Qt event loop, so a test starts an action, lets WaitUntil process
 * events until a handler has noted the outcome, and then compares. The fixture's handlers keep
 * counters, the last navigation result and the script answers by number. SetUp must finish
 * creating the web view before a page can be loaded. Two tests stand outside the fixture: the
 * table of error numbers and the creation that fails.
 */
#include "platform/browser/BrowserProfile.h"
#include "platform/browser/EdgeBrowser.h"
#include "platform/browser/WebErrorStatus.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSslCertificate>
#include <QTcpServer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

// Several network errors share one status, so the mapping cannot be reversed: -102 and -104 both
// become 12, and 0 falls to 16 together with -2 and -3.
TEST(WebErrorStatusTest, NetworkErrorsBecomeTheControlsWebErrorNumbers) {
  const std::map<int, int> cases = {
      {-103, 9},  {-102, 12}, {-104, 12}, {-105, 13}, {-137, 13}, {-7, 7},   {-118, 7},
      {-200, 1},  {-201, 2},  {-110, 3},  {-206, 4},  {-202, 5},  {-207, 5}, {-2, 16},
      {-3, 16},   {0, 16},
  };
  for (const auto& [netError, status] : cases) EXPECT_EQ(WebErrorStatusOfNetError(netError), status) << netError;
}

// Processes messages until the condition holds or the time is up.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 15000) {
  QElapsedTimer timer;
  timer.start();
  // The condition is tested before the clock, so one that already holds returns true without
  // processing an event.
  while (!condition()) {
    if (timer.elapsed() > milliseconds) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents returns early when nothing is pending. The short sleep keeps this loop from
    // taking a whole processor while the engine works.
    QThread::msleep(2);
  }
  return true;
}

// One control on the loopback server's pages, whose authority the engine accepts through the
// test hook; every event is noted.
class EdgeBrowserTest : public LocalHttpsServerSuite {
 protected:
  static void SetUpTestSuite() {
    // The base suite comes first, since server_ is used right after it.
    LocalHttpsServerSuite::SetUpTestSuite();
    // The server's certificate, which the test authority signed beside its own file.
    const std::string caFile = server_->CaFile();
    const QList<QSslCertificate> served = QSslCertificate::fromPath(
        QString::fromStdString(caFile.substr(0, caFile.rfind('/')) + "/server.crt"));
    // The hook outlives this function, so it holds the list by value. It accepts a chain whose
    // first certificate equals the server's own, and refuses when either list is empty, where
    // front() would be undefined.
    SetCertificateTrustHookForTests([served](const QList<QSslCertificate>& chain) {
      return !served.isEmpty() && !chain.isEmpty() && chain.front() == served.front();
    });
    server_->Serve("/page", "<html><body><p id='p'>page</p>"
                            "<a id='away' href='/second' target='_blank'>away</a></body></html>");
    server_->Serve("/second", "<html><body>second</body></html>");
  }
  static void TearDownTestSuite() {
    // The hook is process-wide state, so it is removed before the server goes and does not reach
    // later suites.
    SetCertificateTrustHookForTests(nullptr);
    LocalHttpsServerSuite::TearDownTestSuite();
  }

  void SetUp() override {
    ASSERT_TRUE(server_->Running());
    // The handlers are set before CreateWebView, so the creation event cannot be missed, however
    // early it comes.
    browser.OnCreateWebViewCompleted = [this](int result) { created = result; };
    browser.OnNavigationCompleted = [this](bool success, int status) {
      ++completed;
      succeeded = success;
      webError = status;
    };
    browser.OnNewWindowRequested = [this] { ++newWindows; };
    browser.OnExecuteScript = [this](int script, const QString& json) { results[script] = json; };
    browser.resize(400, 300);
    browser.CreateWebView();
    // 1 is the field's starting value and means that nothing has been reported yet. A failed
    // creation also ends the wait, and the next line tells it from success, which is 0.
    ASSERT_TRUE(WaitUntil([this] { return created != 1; }));
    ASSERT_EQ(created, 0);
  }

  bool Load(const std::string& url) {
    // The count is taken before Navigate, so a completion that comes at once still counts. The
    // result says only that a navigation ended. Whether it worked is in succeeded.
    const int before = completed;
    browser.Navigate(QString::fromStdString(url));
    return WaitUntil([&] { return completed > before; });
  }

  QString Run(const QString& script) {
    const int number = browser.ExecuteScript(script);
    // Answers arrive later under the number ExecuteScript returned, so one script's answer cannot
    // be taken for another's. "(none)" marks a timeout and differs from the JSON text "null",
    // which is a real answer.
    if (!WaitUntil([&] { return results.count(number) != 0; })) return "(none)";
    return results[number];
  }

  TEdgeBrowser browser;
  int created = 1;
  int completed = 0;
  bool succeeded = false;
  int webError = -1;
  int newWindows = 0;
  std::map<int, QString> results;
};

TEST_F(EdgeBrowserTest, ScriptsAnswerTheExactJsonTextOfTheirLastValue) {
  ASSERT_TRUE(Load(server_->Url("/page")));
  ASSERT_TRUE(succeeded);
  EXPECT_EQ(Run("result = [1,'a',{k:null}];"), R"([1,"a",{"k":null}])");
  EXPECT_EQ(Run("result = 'say \"hi\"';"), R"("say \"hi\"")");
  EXPECT_EQ(Run("document.getElementById('p').textContent"), R"("page")");
  EXPECT_EQ(Run("undefined"), "null");
  // A thrown error, undefined and a function all answer "null", so a caller cannot tell a failed
  // script from one without a value.
  EXPECT_EQ(Run("throw new Error('x')"), "null");
  EXPECT_EQ(Run("(function(){})"), "null");
  // A var and an assigned result stay global for the next script, as on the page.
  EXPECT_EQ(Run("var kept = 41; result = kept + 1;"), "42");
  EXPECT_EQ(Run("[kept, result, typeof window.kept]"), R"([41,42,"number"])");
  // The hex escape ends after 89 because P is no hex digit, so this compares the first four bytes
  // of the PNG signature.
  EXPECT_TRUE(browser.CapturePreviewPng().startsWith("\x89PNG"));
}

TEST_F(EdgeBrowserTest, ALinkToANewWindowOpensInTheSameControl) {
  ASSERT_TRUE(Load(server_->Url("/page")));
  const int before = completed;
  // The trailing 1 gives the script a plain value to answer with, whatever the click does.
  Run("document.getElementById('away').click(); 1");
  // The address is checked along with the count, so that some other completed navigation does not
  // end the wait.
  ASSERT_TRUE(WaitUntil([&] { return completed > before && browser.LocationURL().endsWith("/second"); }));
  EXPECT_EQ(newWindows, 1);
  // Going back is possible because the link was loaded into this control's own history, not into a
  // second view.
  EXPECT_TRUE(browser.CanGoBack());
  browser.GoBack();
  EXPECT_TRUE(WaitUntil([&] { return browser.LocationURL().endsWith("/page"); }));
}

TEST_F(EdgeBrowserTest, ScriptDialogsAskTheControlsHandler) {
  ASSERT_TRUE(Load(server_->Url("/page")));
  QStringList asked;
  browser.OnScriptDialogOpening = [&](const QString& message) {
    asked << message;
    // The handler's result is what confirm() returns to the page: true for "yes?" and false for
    // "no?".
    return message == "yes?";
  };
  EXPECT_EQ(Run("[confirm('yes?'), confirm('no?')]"), "[true,false]");
  EXPECT_EQ(asked, QStringList({"yes?", "no?"}));
}

TEST_F(EdgeBrowserTest, ADownloadGoesToTheFolderAndNameSet) {
  ASSERT_TRUE(Load(server_->Url("/page")));
  TempDir target;
  QString finished;
  bool complete = false;
  browser.OnDownloadFinished = [&](const QString& path, bool done) {
    finished = path;
    complete = done;
  };
  // The name given here wins over the page's own suggestion: the link says x.bin and the file
  // arrives as mapa.png.
  browser.SetDownloadTarget(QString::fromStdString(target.Path()), "mapa.png");
  browser.OnDownloadStarting = [](const QString&) { return true; };
  Run("var a = document.createElement('a'); a.download = 'x.bin';"
      "a.href = URL.createObjectURL(new Blob(['downloaded bytes']));"
      "document.body.appendChild(a); a.click(); 1");
  ASSERT_TRUE(WaitUntil([&] { return !finished.isEmpty(); }));
  EXPECT_TRUE(complete);
  EXPECT_EQ(finished.toStdString(), target.File("mapa.png"));
  EXPECT_EQ(ReadFileBytes(target.File("mapa.png")), "downloaded bytes");
}

TEST_F(EdgeBrowserTest, ADownloadTheHandlerRefusesIsNeverWritten) {
  ASSERT_TRUE(Load(server_->Url("/page")));
  TempDir target;
  // Without a handler nothing a page starts is taken. The control decides first, being the
  // first to hear of the request.
  browser.OnDownloadStarting = nullptr;
  // With an empty name the page's suggested name is kept, as wanted.png shows below.
  browser.SetDownloadTarget(QString::fromStdString(target.Path()), "");
  QStringList cancelled;
  const QMetaObject::Connection watch = QObject::connect(
      BrowserProfile(), &QWebEngineProfile::downloadRequested, &browser, [&](QWebEngineDownloadRequest* download) {
        // Qt calls slots in the order they were connected. The control's slot has already run, so
        // a refused download is in the cancelled state when this one looks.
        if (download->state() == QWebEngineDownloadRequest::DownloadCancelled) cancelled << download->suggestedFileName();
      });
  Run("var a = document.createElement('a'); a.download = 'payload.desktop';"
      "a.href = URL.createObjectURL(new Blob(['[Desktop Entry]'])); document.body.appendChild(a); a.click(); 1");
  ASSERT_TRUE(WaitUntil([&] { return !cancelled.isEmpty(); }));
  EXPECT_EQ(cancelled, QStringList({"payload.desktop"}));
  // A fresh page, so that the engine's limit on one page's automatic downloads plays no part.
  ASSERT_TRUE(Load(server_->Url("/page")));
  QStringList offered;
  browser.OnDownloadStarting = [&](const QString& name) {
    offered << name;
    return name == "wanted.png";
  };
  QString finished;
  browser.OnDownloadFinished = [&](const QString& path, bool) { finished = path; };
  browser.SetDownloadTarget(QString::fromStdString(target.Path()), "");
  // The refused name goes first. Once the second download has finished, the first has been offered
  // too, and the folder must hold wanted.png alone.
  for (const char* name : {"evil.desktop", "wanted.png"})
    Run(QString::fromStdString(std::string("var a = document.createElement('a'); a.download = '") + name +
        "'; a.href = URL.createObjectURL(new Blob(['bytes'])); document.body.appendChild(a); a.click(); 1"));
  ASSERT_TRUE(WaitUntil([&] { return !finished.isEmpty(); }));
  EXPECT_EQ(offered, QStringList({"evil.desktop", "wanted.png"}));
  EXPECT_EQ(finished.toStdString(), target.File("wanted.png"));
  EXPECT_EQ(FilesIn(target.Path()), std::set<std::string>{"wanted.png"});
  // The lambda refers to the local list cancelled, which ends with this body, while browser, the
  // connection's context, lives on in the fixture.
  QObject::disconnect(watch);
}

TEST_F(EdgeBrowserTest, ARefusedPortCompletesWithCannotConnect) {
  // Listening without a port number lets the system choose a free one. After close() nothing
  // listens there, so a connection to it is refused.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const quint16 port = closed.serverPort();
  closed.close();
  // Load returns true here although the page fails, because a failed navigation completes as well.
  ASSERT_TRUE(Load("https://127.0.0.1:" + std::to_string(port) + "/"));
  EXPECT_FALSE(succeeded);
  // The same 12 that the table test expects for -102 and -104.
  EXPECT_EQ(webError, 12);
}

TEST_F(EdgeBrowserTest, TheProfileIsTheUsersPrivateFolder) {
  const QFileInfo folder(BrowserProfileFolder());
  EXPECT_TRUE(folder.isDir());
  EXPECT_TRUE(folder.absoluteFilePath().endsWith("/Taxaro/CORVINA.TXAAC.WebView2"));
  // Qt keeps permissions as hexadecimal digits, not octal ones. The mask 0x0077 covers group and
  // others, and none of their bits may be set.
  EXPECT_EQ(folder.permissions() & 0x0077, 0) << "others may read the browser profile";
}

TEST(EdgeBrowserCreationTest, AMissingEngineIsReportedAsAFailedCreation) {
  // Qt WebEngine takes the path of its helper process from this variable, so a path that does not
  // exist acts as a missing engine. It is set before the control is created.
  ScopedEnv helper("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
  TEdgeBrowser browser;
  int created = 1;
  browser.OnCreateWebViewCompleted = [&](int result) { created = result; };
  browser.CreateWebView();
  ASSERT_TRUE(WaitUntil([&] { return created != 1; }));
  EXPECT_NE(created, 0);
  EXPECT_FALSE(browser.WebViewCreated());
  // Without a web view Navigate throws, so a caller has to wait for a successful creation first.
  EXPECT_THROW(browser.Navigate("https://127.0.0.1/"), std::exception);
}

}  // namespace
