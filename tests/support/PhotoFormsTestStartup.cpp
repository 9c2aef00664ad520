#include "TestStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "framework/editor/EditorRegistration.h"
#include "framework/document/FrameworkRegistration.h"

#include <QApplication>

// The photo editor and the photo pages are real windows on the offscreen platform over the
// attachments' page records; the application object is never destroyed, as Qt's exit
// handlers expect.
void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterOptionClasses();
  RegisterEditorClasses();
  RegisterAttachmentDataClasses();
  static int argc = 1;
  static char name[] = "taxaro_report_forms_photos_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
