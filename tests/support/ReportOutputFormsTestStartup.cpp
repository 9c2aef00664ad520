#include "TestStartup.h"

#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"

#include "platform/wp/fonts/WPFontMapping.h"

#include <QApplication>

// The print and find dialogs and the preview are real widgets on the offscreen platform. The
// application object is never destroyed, as Qt's exit handlers expect.
void TestStartup() {
  // As the program's modules do before its classes.
  RegisterBanks();
  RegisterClasses();
  static int argc = 1;
  static char name[] = "taxaro_program_reportoutput_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  wp::MapReportFonts();
}
