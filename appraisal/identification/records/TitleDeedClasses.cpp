/*
 * Declares the title-deed classes group by group, references first and deeds last, and guards the
 * start-up call so that a second pass does not declare them again.
 */
#include "appraisal/identification/records/TitleDeedClasses.h"

#include "appraisal/identification/records/TitleDeedTables.h"

void RegisterLvDataClasses() {
  titledeed::DeclareReferenceClasses();
  titledeed::DeclareItemClasses();
  titledeed::DeclareSectionClasses();
  titledeed::DeclareDeedClasses();
}

void RegisterIdentificationClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterLvDataClasses();
}
