#include "TestStartup.h"

#include <QApplication>

// The visible FileRelay control needs only an application on the offscreen platform.
void TestStartup() {
  static int argc = 1;
  static char name[] = "taxaro_filerelay_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}
