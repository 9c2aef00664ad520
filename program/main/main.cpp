#include "program/ClassRegistration.h"
#include "program/modules/ProgramModules.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "core/errors/KXCrashReport.h"
#include "platform/rtl/files/SaveTemporary.h"
#include "program/startup/CommandLine.h"
#include "program/startup/forms/ProgramStartup.h"

#include <QApplication>

#include <utility>

int main(int argc, char** argv) {
  InstallCrashReport();
  InstallProgramModules();
  filesys::RemoveStaleSaveTemporariesAtStartUp();
  const TKXString commandLine(JoinCommandLine(argc, argv));
  const int exitCode = RunProgram(argc, argv, [&commandLine] { RunMainWindow(commandLine); });
  // The methodologies live as long as the last document; here no document outlives them.
  FreeClasses();
  return exitCode;
}
