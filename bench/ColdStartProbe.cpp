// The program's start as main() makes it, marked and then ended by UsableWindowProbe once the
// main window is usable: what scripts/cold-start.sh times and what callgrind counts of a start.
#include "UsableWindowProbe.h"

#include "program/ClassRegistration.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "program/modules/ProgramModules.h"
#include "core/errors/KXCrashReport.h"
#include "platform/rtl/files/SaveTemporary.h"
#include "program/startup/CommandLine.h"
#include "program/startup/forms/ProgramStartup.h"

int main(int argc, char** argv) {
  InstallCrashReport();
  InstallProgramModules();
  filesys::RemoveStaleSaveTemporariesAtStartUp();
  const TKXString commandLine(JoinCommandLine(argc, argv));
  UsableWindowProbe probe(QStringLiteral("Taxaro"));
  const int exitCode = RunProgram(argc, argv, [&commandLine, &probe] {
    qApp->installEventFilter(&probe);
    RunMainWindow(commandLine);
  });
  FreeClasses();
  return exitCode;
}
