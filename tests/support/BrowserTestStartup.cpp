#include "TestStartup.h"

#include <QApplication>
#include <QDir>

#include <unistd.h>

// The browser engine on the offscreen platform, with its profile in the test program's
// temporary folder (TestTemporaryFolder.h).
// As root (here and in CI) the engine's sandbox cannot start, so the tests, never the program,
// switch it off; the offscreen platform has no GPU either.
void TestStartup() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (::geteuid() == 0) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
  // Made here, with the program's start-up, so that it is the program's, not its first test's.
  const QString data = QDir::tempPath() + "/taxaro-browser-tests";
  QDir().mkpath(data);
  qputenv("XDG_DATA_HOME", data.toUtf8());
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  static int argc = 1;
  static char name[] = "taxaro_browser_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}
