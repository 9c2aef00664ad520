#include "core/KXCrashReport.h"
#include "core/KXRegistration.h"
#include "document/CommonRecords.h"
#include "document/ObjectPartRecords.h"
#include "identification/TitleDeedClasses.h"
#include "platform/rtl/Cp1250.h"
#include "platform/rtl/Cp1250Literal.h"

#include <cstdio>

namespace {

// Every class the program reads from files, in the order the lower layers need: the
// appraisal's part records bind the identification's classes by name, so they come last.
void RegisterClasses() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
  RegisterReviewDataClasses();
}

}  // namespace

int main() {
  InstallCrashReport();
  RegisterClasses();
  std::fprintf(stderr, "%s\n",
               cp1250::ToUtf8("Taxaro: jádro knihovny je sestaveno, hlavní okno zatím není součástí programu."_cp).c_str());
  return 0;
}
