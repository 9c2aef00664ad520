#include "TestStartup.h"

#include <QApplication>

// The widgets under test are real widgets on the offscreen platform. The application object is
// never destroyed, as Qt's exit handlers expect.
void TestStartup() {
  static int argc = 1;
  static char name[] = "taxaro_platform_vcl_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}
