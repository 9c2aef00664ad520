#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "TestStartup.h"

#include <QApplication>

// The map and lexicon windows are real widgets on the offscreen platform; the parcel map moves
// parcels of title deeds, whose classes are registered, and the area maps keep their choices in
// the options. The application object is never
// destroyed, as the other forms' tests keep theirs.
void TestStartup() {
  static int argc = 1;
  static char name[] = "taxaro_services_maps_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
  RegisterOptionClasses();
}
