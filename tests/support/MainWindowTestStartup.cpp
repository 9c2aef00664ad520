#include "TestStartup.h"

#include "program/ClassRegistration.h"
#include "program/mainwindow/status/TemporaryRecord.h"
#include "services/banks/Banks.h"
#include "framework/controls/ControlsStartup.h"
#include "ServicesFileForTests.h"

#include <QApplication>

#include <cstdlib>

void TestStartup() {
  // As the program's modules do before its classes.
  RegisterBanks();
  RegisterClasses();
  // As the program frees them at its end; the tests' documents are gone by then.
  std::atexit(FreeClasses);
  RegisterMainWindowClasses();
  // The banks' deliveries send to the mailboxes an installation names.
  UseBankServicesForTests();
  // The main window and its dialogs are real windows on the offscreen platform; the
  // application object is never destroyed, as the controls' tests keep theirs.
  static int argc = 1;
  static char name[] = "taxaro_program_mainwindow_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
