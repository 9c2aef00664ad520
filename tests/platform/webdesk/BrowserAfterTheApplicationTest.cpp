#include "BuiltWebDeskFixture.h"

#include "platform/webdesk/BrowserOpenGlSharing.h"
#include "platform/webdesk/WebDesk.h"
#include "tests/support/ScopedEnv.h"
#include "Shots.h"

#include <QApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// What Qt wrote to its log meanwhile.
QStringList& QtLog() {
  static QStringList log;
  return log;
}

void RecordQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) { QtLog() << message; }

// The program's own order: the application first, without shared OpenGL contexts asked for,
// and WebDesk with its browser engine loaded by the binding at the first command that needs it.
// The tests run in this order in their own process.
class BrowserAfterTheApplicationTest : public BuiltWebDeskFixture {};

void StartTheApplicationAsTheProgramDoes() {
  static int argc = 1;
  static char name[] = "taxaro_platform_webdesk_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

TEST_F(BrowserAfterTheApplicationTest, NothingIsSharedBeforeTheApplicationExistsNorWhenItStarts) {
  ASSERT_EQ(qApp, nullptr);
  ShareOpenGlContextsBeforeTheBrowserLoads();
  EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
  EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
  StartTheApplicationAsTheProgramDoes();
  EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
}

// The page's colour in the middle of the browser view, once the view shows it.
QRgb PageColourOnceShown(QWidget* view) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  QRgb colour = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QImage image = view->grab().toImage();
    colour = image.pixel(image.width() / 2, image.height() / 2);
    if (qRed(colour) > 150 && qGreen(colour) < 80) break;
  }
  return colour;
}

TEST_F(BrowserAfterTheApplicationTest, TheFirstLoadSharesTheContextsAndTheBrowserShowsAPage) {
  // Run alone (under the sanitizers each test has its process), it starts the application first.
  if (!qApp) StartTheApplicationAsTheProgramDoes();
  ScopedEnv profileFolder{"XDG_DATA_HOME", EngineProfileFolder()};
  ScopedEnv withoutSandbox{"QTWEBENGINE_DISABLE_SANDBOX", "1"};
  const QtMessageHandler previousHandler = qInstallMessageHandler(RecordQtMessage);
  QRgb colour = 0;
  QTimer::singleShot(300, [&] {
    QWidget* form = QApplication::activeModalWidget();
    if (!form) return;
    for (QWidget* child : form->findChildren<QWidget*>())
      if (QByteArray(child->metaObject()->className()) == "QWebEngineView") {
        child->setProperty("url", QUrl("data:text/html;charset=utf-8,<body style='background:rgb(200,30,30)'>"
                                       "<h1 style='color:white'>Stránka v okně WebDesku</h1></body>"));
        colour = PageColourOnceShown(child);
        SaveShot(form->grab(), "taxaro-webdesk-after-the-application.png");
        break;
      }
    form->close();
  });
  TNemovitostRaw** list = nullptr;
  EXPECT_EQ(EdgeGetNemovitosti(list, true, false), 0);
  EXPECT_EQ(EdgeFreeNemovitosti(list), 0);
  qInstallMessageHandler(previousHandler);
  ASSERT_NE(QOpenGLContext::globalShareContext(), nullptr);
  EXPECT_EQ(qRed(colour), 200) << std::hex << colour;
  EXPECT_EQ(qGreen(colour), 30);
  const QString log = QtLog().join('\n');
  EXPECT_FALSE(log.contains("initialized from a plugin")) << log.toStdString();
  EXPECT_FALSE(log.contains("must be set before")) << log.toStdString();
  // Where the platform has OpenGL (a display), the engine shares the context.
  if (QOpenGLContext::globalShareContext()->isValid())
    EXPECT_FALSE(log.contains("context creation failed")) << log.toStdString();
  EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
