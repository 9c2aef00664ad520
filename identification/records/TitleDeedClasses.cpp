/*
 * Declares the title deed data classes group by group, from references up to deeds.
 * RegisterIdentificationClasses does so once, while RegisterLvDataClasses declares them on each
 * call.
 */
#include "identification/records/TitleDeedClasses.h"

#include "identification/records/TitleDeedTables.h"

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
