#include "TestStartup.h"

#include "platform/wp/fonts/WPFontMapping.h"

#include <QGuiApplication>

// Laying out and printing text needs fonts, so the rich-text tests run with an application
// object on the offscreen platform. It is never destroyed, as Qt's exit handlers expect.
void TestStartup() {
  static int argc = 1;
  static char name[] = "taxaro_platform_wp_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(argc, argv);
  wp::MapReportFonts();
}
