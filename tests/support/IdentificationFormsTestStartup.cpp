#include "TestStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "services/banks/Banks.h"

#include <QApplication>

// The identification's frames are real widgets on the offscreen platform over title-deed
// records; the pages read folders, logins and the owners' order from the options. The
// application object is never destroyed, as the controls' tests keep theirs.
void TestStartup() {
  // The pages follow the rules of the registered banks' methodologies.
  RegisterBanks();
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
  RegisterIdentificationClasses();
  static int argc = 1;
  static char name[] = "taxaro_appraisal_identification_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
