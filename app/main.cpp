#include "core/KXCrashReport.h"
#include "core/KXRegistration.h"
#include "identification/TitleDeedClasses.h"
#include "platform/rtl/Cp1250.h"
#include "platform/rtl/Cp1250Literal.h"

#include <cstdio>

int main() {
  InstallCrashReport();
  RegisterCoreClasses();
  RegisterIdentificationClasses();
  std::fprintf(stderr, "%s\n",
               cp1250::ToUtf8("Taxaro: jádro knihovny je sestaveno, hlavní okno zatím není součástí programu."_cp).c_str());
  return 0;
}
