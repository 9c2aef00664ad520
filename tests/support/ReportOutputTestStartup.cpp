#include "TestStartup.h"

#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"

#include "platform/wp/fonts/WPFontMapping.h"

#include <QGuiApplication>

// The outputs lay out and print real appraisals: every class of the program is registered and
// an application object on the offscreen platform gives the fonts. It is never destroyed, as
// Qt's exit handlers expect.
void TestStartup() {
  // As the program's modules do before its classes.
  RegisterBanks();
  RegisterClasses();
  static int argc = 1;
  static char name[] = "taxaro_program_reportoutput_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(argc, argv);
  wp::MapReportFonts();
}
