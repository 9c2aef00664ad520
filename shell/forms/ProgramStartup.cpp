/*
 * Takes the program from its command line to its main run and returns the exit code. Command-line
 * modes are served first, before Qt exists; then the instance mapping decides whether this process
 * hands its command line to a running instance or becomes the first one. The first instance shows
 * the splash, has a profile chosen, loads its options and reports on updates before it calls
 * runProgram. SplashState links the splash with the waiting loop.
 */
#include "shell/forms/ProgramStartup.h"

#include "controls/ControlsStartup.h"
#include "core/KXDataObject.h"
#include "platform/rtl/Cp1250Literal.h"
#include "platform/rtl/FileSystem.h"
#include "platform/rtl/MessageBox.h"
#include "shell/CommandLine.h"
#include "shell/Installer.h"
#include "shell/InstanceHandOver.h"
#include "shell/OpenRequest.h"
#include "shell/ServiceBlocks.h"
#include "shell/StartupUpdateCheck.h"
#include "shell/UpdateCheck.h"
#include "shell/UserProfiles.h"
#include "shell/forms/QtMessageBoxes.h"
#include "shell/forms/SplashForm.h"

#include <QApplication>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kUpdateWaitMs = 5000;

// Without a display the program still starts, on the offscreen platform.
void ChoosePlatformWithoutDisplay() {
  if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// Repaints the splash and lets the application work while the user decides. A splash that
// the user closed counts as the choice to run the program.
void WaitForUser(TFSplashForm& splash) {
  while (splash.SplashState == TFSplashForm::ssWaiting) {
    if (!splash.isVisible()) {
      splash.SplashState = TFSplashForm::ssRun;
      break;
    }
    // The user's choice arrives through events, so each pass has to process them; the 20 ms pause
    // keeps the loop from occupying the processor.
    splash.repaint();
    QApplication::processEvents();
    QThread::msleep(20);
  }
}

void ChooseProfile(TFSplashForm& splash) {
  // Set before the call, so that a choice made during it is not overwritten.
  splash.SplashState = TFSplashForm::ssWaiting;
  splash.ChooseProfile(ListUserProfiles(kProgramRegistryKey));
  WaitForUser(splash);
}

// The first instance's interactive run.
int RunFirstInstance(const std::function<void()>& runProgram) {
  QApplication::setApplicationDisplayName("Taxaro - Program pro oceňování nemovitostí");
  auto splash = std::make_unique<TFSplashForm>();
  FSplashForm = splash.get();
  splash->show();
  splash->ShowVersion();
  ChooseProfile(*splash);
  // The folder has to exist before the migration copies into it, and the options are loaded only
  // after the move.
  PrepareUserFolders(CurrentUserId());
  MigrateUserOptions(CurrentUserId());
  TKXDataObject* program = LoadUserSettings();
  std::unique_ptr<TStartupUpdateCheck> check;
  if (!TStartupUpdateCheck::Skipped(program)) check = std::make_unique<TStartupUpdateCheck>();
  splash->ShowStatus("Inicializují se globální styly ..."_cp);
  splash->ShowStatus("Vytváří se uživatelské rozhraní ..."_cp);
  splash->ShowStatus("Inicializuje se program Taxaro ..."_cp);
  if (check)
    if (std::optional<TStartupUpdateCheck::Outcome> outcome = check->WaitFor(std::chrono::milliseconds(kUpdateWaitMs))) {
      splash->CheckResult = outcome->result;
      splash->ReportLines = std::move(outcome->lines);
      splash->Findings = std::move(outcome->found);
    }
  // Without a check nothing can have failed, whatever CheckResult holds.
  if (splash->CheckResult == ucFailed && check) {
    splash->ShowStatus("Nepodařilo se ověřit, je-li nová aktualizace!"_cp);
    QThread::msleep(500);
  }
  if (splash->CheckResult == ucNotices || splash->CheckResult == ucNewer) {
    splash->SplashState = TFSplashForm::ssWaiting;
    splash->ShowUpdateResult();
    WaitForUser(*splash);
    if (splash->CheckResult == ucNewer && splash->SplashState == TFSplashForm::ssInstall) {
      splash->ShowStatus("Ukončuje se progrram Taxaro a spouší se aktualizace ..."_cp);
      // Copied because the reset below destroys the form that holds both strings.
      const AnsiString installer = splash->InstallerPath;
      const AnsiString digest = splash->Findings.installerSha256;
      splash.reset();
      if (!StartInstaller(installer, digest))
        ShowMessageBox("Staženou aktualizaci se nepodařilo spustit."_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
      return 0;
    }
  }
  splash.reset();
  Blokace().StartRefresh();
  runProgram();
  Blokace().StopRefresh();
  return 0;
}

}  // namespace

int RunProgram(int argc, char** argv, const std::function<void()>& runProgram) {
  const AnsiString commandLine = JoinCommandLine(argc, argv);
  int exitCode = 0;
  if (HandleCommandLineModes(commandLine, exitCode)) return exitCode;
  // Has to come before QApplication, whose constructor picks the platform from the environment.
  ChoosePlatformWithoutDisplay();
  QApplication application(argc, argv);
  StartControls();
  InstallQtMessageBoxes();
  try {
    // Lives until the try block ends, thus throughout RunFirstInstance, so that later instances
    // can reach this one.
    TInstanceMapping mapping(filesys::ProgramPath());
    if (!mapping.AcquireInstanceMapping(OnOpenRequest)) {
      if (mapping.PostCommandLineToInstance(commandLine)) return 0;
      // The other instance ended meanwhile: this one becomes the first.
      if (!mapping.AcquireInstanceMapping(OnOpenRequest))
        throw Exception("Spuštěný program Taxaro nepřevzal příkazovou řádku."_cp);
    }
    return RunFirstInstance(runProgram);
  } catch (const std::exception& error) {
    ShowMessageBox(error.what(), "Chyba", MB_OK | MB_ICONERROR);
    return 1;
  }
}
