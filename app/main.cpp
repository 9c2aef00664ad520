/*
 * Brings the program up, runs it and takes the methodologies down again, returning the run's
 * result as the exit code.
 */
#include "app/ClassRegistration.h"
#include "core/errors/KXCrashReport.h"
#include "document/methodology/MethodologyRegistry.h"
#include "platform/rtl/files/SaveTemporary.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "shell/forms/ProgramStartup.h"

#include <cstdio>

int main(int argc, char** argv) {
  // Comes first, so that it is in place while the classes are registered.
  InstallCrashReport();
  // Must precede the run, which works with the registered classes.
  RegisterClasses();
  filesys::RemoveStaleSaveTemporariesAtStartUp();
  const int exitCode = RunProgram(argc, argv, [] {
    std::fprintf(stderr, "%s\n",
                 cp1250::ToUtf8("Taxaro: jádro knihovny je sestaveno, hlavní okno zatím není součástí programu."_cp).c_str());
  });
  // The methodologies live as long as the last document; here no document outlives them.
  TKXRegReviewHierarchy::Clear();
  return exitCode;
}
