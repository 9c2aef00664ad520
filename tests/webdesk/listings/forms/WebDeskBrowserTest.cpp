#include "platform/browser/BrowserProfile.h"
#include "platform/browser/EdgeBrowser.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/listings/forms/FWebDeskRE.h"
#include "Shots.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>

extern "C" {
webdesk_abi::ShowBrowser ShowBrowser;
}

namespace {

// The real-estate form on the engine, over the loopback server's pages, whose certificate the
// engine accepts through the test hook.
class WebDeskBrowserTest : public LocalHttpsServerSuite {
 protected:
  static void SetUpTestSuite() {
    LocalHttpsServerSuite::SetUpTestSuite();
    const std::string caFile = server_->CaFile();
    const QList<QSslCertificate> served = QSslCertificate::fromPath(
        QString::fromStdString(caFile.substr(0, caFile.rfind('/')) + "/server.crt"));
    SetCertificateTrustHookForTests([served](const QList<QSslCertificate>& chain) {
      return !served.isEmpty() && !chain.isEmpty() && chain.front() == served.front();
    });
    const std::string html = "text/html; charset=utf-8";
    server_->ServePage("/first", {"<html><head><title>first</title></head><body><h1>Prvn\xC3\xAD</h1></body></html>", 200, html});
    server_->ServePage("/second", {"<html><body><h1>Druh\xC3\xA1</h1><p>second</p></body></html>", 200, html});
    server_->ServePage("/hledat", {"<html><body><h1>bez dotazu</h1></body></html>", 200, html});
    server_->ServePage("/hledat?lv=123", {"<html><body><h1>LV 123</h1></body></html>", 200, html, 700});
  }
  static void TearDownTestSuite() {
    delete FWebDeskRE;
    SetCertificateTrustHookForTests(nullptr);
    LocalHttpsServerSuite::TearDownTestSuite();
  }

  static TFWebDeskRE& Form() {
    if (!FWebDeskRE) FWebDeskRE = new TFWebDeskRE();
    return *FWebDeskRE;
  }

  static QString Url(const char* path) { return QString::fromStdString(server_->Url(path)); }
};

TEST_F(WebDeskBrowserTest, ScriptsOnAServedPageAnswerTheirJsonText) {
  TFWebDeskRE& form = Form();
  ASSERT_EQ(form.NavigateWait(Url("/second")), 0);
  // Each wait step runs the event loop, so a loopback page is there at once (a step that
  // processed the queue and then slept made one take many seconds).
  QElapsedTimer timer;
  timer.start();
  ASSERT_EQ(form.NavigateWait(Url("/first")), 0);
  EXPECT_LT(timer.elapsed(), 1000);
  EXPECT_EQ(form.URLEdit->text(), Url("/first"));
  EXPECT_TRUE(form.ParseButton->isEnabled());
  QString result;
  EXPECT_EQ(form.ExecuteScriptWait("result = [1,'a',{k:null}];", result), 0);
  EXPECT_EQ(result, R"([1,"a",{"k":null}])");
  EXPECT_EQ(form.ExecuteScriptWait(R"(result = 'say "hi"';)", result), 0);
  EXPECT_EQ(result, R"(say \"hi\")");
  EXPECT_EQ(form.ExecuteScriptWait("document.querySelector('h1').textContent", result), 0);
  EXPECT_EQ(result, QString::fromUtf8("Prvn\xC3\xAD"));
}

TEST_F(WebDeskBrowserTest, ARefusedPortIsErrorTwelve) {
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const QString url = QStringLiteral("https://127.0.0.1:%1/").arg(closed.serverPort());
  closed.close();
  TFWebDeskRE& form = Form();
  EXPECT_EQ(form.NavigateWait(url), -10);
  EXPECT_EQ(form.NavigationError, "Chyba č. 12");
  EXPECT_FALSE(form.ParseButton->isEnabled());
}

TEST_F(WebDeskBrowserTest, ASlowAnswerIsWaitedForAndTheQueryChoosesThePage) {
  TFWebDeskRE& form = Form();
  QElapsedTimer timer;
  timer.start();
  ASSERT_EQ(form.NavigateWait(Url("/hledat?lv=123")), 0);
  EXPECT_GE(timer.elapsed(), 700);
  QString result;
  EXPECT_EQ(form.ExecuteScriptWait("document.querySelector('h1').textContent", result), 0);
  EXPECT_EQ(result, "LV 123");
  ASSERT_EQ(form.NavigateWait(Url("/hledat?lv=9")), 0);
  EXPECT_EQ(form.ExecuteScriptWait("document.querySelector('h1').textContent", result), 0);
  EXPECT_EQ(result, "bez dotazu");
}

// The plain browser as the appraiser uses it: two pages typed in, the cookies deleted, closed
// by its close box.
TEST_F(WebDeskBrowserTest, ShowBrowserBrowsesDeletesCookiesAndEndsWhenClosed) {
  MessageSink messages;
  messages.Answer(IDYES);
  bool driven = false;
  QTimer::singleShot(0, [&] {
    TFWebDeskRE& form = *FWebDeskRE;
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isModal());
    EXPECT_FALSE(form.SideScrollBox->isVisible());
    for (const char* page : {"/first", "/second"}) {
      form.URLEdit->setText(Url(page));
      QTest::mouseClick(form.NavigateButton, Qt::LeftButton);
      EXPECT_EQ(form.URLEdit->text(), Url(page));
    }
    EXPECT_TRUE(form.BackButton->isEnabled());
    form.KukiisMI->trigger();
    SaveShot(form.grab(), "webdesk-show-browser.png");
    form.close();
    driven = true;
  });
  Form();
  EXPECT_EQ(ShowBrowser(), 0);
  EXPECT_TRUE(driven);
  EXPECT_FALSE(FWebDeskRE->isVisible());
  EXPECT_TRUE(FWebDeskRE->Cancelled);
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text, "Chcete smazat uložená Cookies?"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Cookies"_cp);
  EXPECT_EQ(messages.Shown()[1].caption, "Nastavení Cookies"_cp);
  // The cookie was cleared on the page shown, which was then loaded again.
  EXPECT_EQ(FWebDeskRE->URLEdit->text(), Url("/second"));
  // The engine may ask for the site's icon after the page; the last page asked for is the one.
  std::string lastPage;
  for (const auto& request : server_->Requests())
    if (request.target != "/favicon.ico") lastPage = request.target;
  EXPECT_EQ(lastPage, "/second");
}

}  // namespace
