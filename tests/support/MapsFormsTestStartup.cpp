#include "TestStartup.h"

#include <QApplication>

// The map and lexicon windows are real widgets on the offscreen platform. The application
// object is never destroyed, as the other forms' tests keep theirs.
void TestStartup() {
  static int argc = 1;
  static char name[] = "taxaro_maps_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}
