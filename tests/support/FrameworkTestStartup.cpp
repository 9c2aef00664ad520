#include "TestStartup.h"

#include "core/classes/KXRegistration.h"
#include "framework/document/FrameworkRegistration.h"

#include <QCoreApplication>

void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  // Undo items travel to their controls as events, which need the application object.
  static int argc = 1;
  static char name[] = "taxaro_framework_document_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}
