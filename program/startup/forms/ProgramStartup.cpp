#include "program/startup/forms/ProgramStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/webdesk/WebDesk.h"
#include "platform/webdesk/WebDeskEnvironment.h"
#include "program/startup/CommandLine.h"
#include "program/startup/forms/QtMessageBoxes.h"
#include "program/startup/forms/QtTranslations.h"
#include "program/startup/forms/SplashForm.h"
#include "program/startup/Installer.h"
#include "program/startup/InstanceHandOver.h"
#include "program/startup/OpenRequest.h"
#include "program/startup/ServiceBlocks.h"
#include "program/startup/StartupUpdateCheck.h"
#include "program/startup/UpdateCheck.h"
#include "program/startup/UserProfiles.h"
#include "program/startup/UserSettings.h"
#include "program/startup/WebDeskVersionOnDemand.h"

#include <QApplication>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace {

constexpr std::chrono::milliseconds kUpdateWait(5000);
constexpr std::chrono::milliseconds kVersionQuestionLatency(10);
constexpr int kFailedCheckNoteMs = 500;
// How long a later start waits until the running program serves its command line: its
// start-up included, which a busy machine makes slow.
constexpr int kHandOverTimeMs = 60000;

// Without a display the program still starts, on the offscreen platform.
void ChoosePlatformWithoutDisplay() {
  if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// Repaints the splash and lets the application work while the user decides. A splash that
// the user closed, or one that nobody can see (the offscreen platform), counts as the choice
// to run the program.
void WaitForUser(TFSplashForm& splash) {
  const bool unseen = QApplication::platformName() == "offscreen";
  while (splash.SplashState == TFSplashForm::ssWaiting) {
    if (unseen || !splash.isVisible()) {
      splash.SplashState = TFSplashForm::ssRun;
      break;
    }
    splash.repaint();
    ProcessEventsLocally();
    QThread::msleep(20);
  }
}

void ChooseProfile(TFSplashForm& splash) {
  splash.SplashState = TFSplashForm::ssWaiting;
  splash.ChooseProfile(ListUserProfiles(kProgramRegistryKey));
  WaitForUser(splash);
}

AnsiString AskWebDeskVersion() {
  AnsiString version;
  // A missing library is not asked, so that it warns only when a command needs it.
  if (!WebDeskLibraryPresent()) return version;
  const int result = WebDeskVerze(version);
  if (result == kWebDeskMissing || result == kWebDeskFailed) version.clear();
  return version;
}

// The check's workers (the start's and the refresh's) have the version asked on the main
// thread when one first needs it.
TWebDeskVersionOnDemand& WebDeskVersionForTheCheck() {
  static TWebDeskVersionOnDemand version(AskWebDeskVersion, [](std::function<void()> call) {
    QMetaObject::invokeMethod(qApp, std::move(call), Qt::QueuedConnection);
  });
  return version;
}

void HandWebDeskVersionToTheCheck() {
  SetWebDeskVersionQuery([] { return WebDeskVersionForTheCheck().Get(); });
}

// Waits a while for the check, answering its question for WebDesk's version meanwhile.
std::optional<TStartupUpdateCheck::Outcome> WaitForCheck(TStartupUpdateCheck& check) {
  const auto deadline = std::chrono::steady_clock::now() + kUpdateWait;
  for (;;) {
    std::optional<TStartupUpdateCheck::Outcome> outcome = check.WaitFor(kVersionQuestionLatency);
    if (outcome || std::chrono::steady_clock::now() >= deadline) return outcome;
    WebDeskVersionForTheCheck().AnswerWaiting();
  }
}

// Starts the check on its worker unless the options leave it out; the steps of the start-up
// run while it works.
std::unique_ptr<TStartupUpdateCheck> StartUpdateCheck(TFSplashForm& splash, bool checked) {
  try {
    if (checked) return std::make_unique<TStartupUpdateCheck>();
  } catch (const std::system_error& error) {
    // Without a worker the start goes on as after a failed check.
    splash.ShowStatus(error.code().message());
  }
  return nullptr;
}

// Waits a while for the check and hands its outcome to the splash; a check that was made and
// did not answer in time counts as failed and says so. True when the splash shows that note.
bool TakeUpdateOutcome(TFSplashForm& splash, TStartupUpdateCheck* check, bool checked) {
  if (check)
    if (std::optional<TStartupUpdateCheck::Outcome> outcome = WaitForCheck(*check)) {
      splash.CheckResult = outcome->result;
      splash.ReportLines = std::move(outcome->lines);
      splash.Findings = std::move(outcome->found);
    }
  if (splash.CheckResult != ucFailed || !checked) return false;
  splash.ShowStatus("Nepodařilo se ověřit, je-li nová aktualizace!"_cp);
  return true;
}

// Shows notices or a newer version and waits for the user; true when the user downloaded the
// installer, which has then been started.
bool OfferUpdate(std::unique_ptr<TFSplashForm>& splash) {
  if (splash->CheckResult != ucNotices && splash->CheckResult != ucNewer) return false;
  splash->SplashState = TFSplashForm::ssWaiting;
  splash->ShowUpdateResult();
  WaitForUser(*splash);
  if (splash->CheckResult != ucNewer || splash->SplashState != TFSplashForm::ssInstall) return false;
  splash->ShowStatus("Ukončuje se progrram Taxaro a spouší se aktualizace ..."_cp);
  const AnsiString installer = splash->InstallerPath;
  const AnsiString digest = splash->Findings.installerSha256;
  splash.reset();
  if (!StartInstaller(installer, digest))
    ShowMessageBox("Staženou aktualizaci se nepodařilo spustit."_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  return true;
}

// A later start brings the program's window to the front, restored when it was minimised.
void BringToFront() {
  QWidget* window = FSplashForm ? FSplashForm : QApplication::activeWindow();
  if (!window) return;
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
}

// The first instance's interactive run.
int RunFirstInstance(const std::function<void()>& runProgram) {
  OpenRequestHandlers handlers = SetOpenRequestHandlers({});
  handlers.bringToFront = BringToFront;
  SetOpenRequestHandlers(std::move(handlers));
  // However the run ends, later starts open their files themselves, and a file taken and not
  // opened yet is named.
  struct RefuseRequestsAtTheEnd {
    ~RefuseRequestsAtTheEnd() { OpenRequests().EndServing(); }
  } refuseRequests;
  QApplication::setApplicationDisplayName(AnsiToQString("Taxaro - Program pro oceňování nemovitostí"_cp));
  auto splash = std::make_unique<TFSplashForm>();
  FSplashForm = splash.get();
  splash->show();
  splash->ShowVersion();
  ChooseProfile(*splash);
  PrepareUserFolders(CurrentUserId());
  MigrateUserOptions(CurrentUserId());
  const bool checked = !TStartupUpdateCheck::Skipped(LoadUserSettings(), AnsiString(CurrentUserId()));
  HandWebDeskVersionToTheCheck();
  const std::unique_ptr<TStartupUpdateCheck> check = StartUpdateCheck(*splash, checked);
  // The workers are waited for at the end: one that waits for the version then gets none.
  struct StopAnsweringAtTheEnd {
    ~StopAnsweringAtTheEnd() { WebDeskVersionForTheCheck().StopAnswering(); }
  } stopAnswering;
  splash->ShowStatus("Inicializují se globální styly ..."_cp);
  splash->ShowStatus("Vytváří se uživatelské rozhraní ..."_cp);
  splash->ShowStatus("Inicializuje se program Taxaro ..."_cp);
  const bool failedCheckNoted = TakeUpdateOutcome(*splash, check.get(), checked);
  if (OfferUpdate(splash)) return 0;
  // The note of a failed check is read while the program goes on starting: half a second
  // spent waiting for the reader held back every start without a network.
  if (failedCheckNoted)
    splash->KeepStatusUpFor(kFailedCheckNoteMs);
  else
    splash.reset();
  // The refresh ends, its worker waited for, before the application goes, however the run ends.
  struct RefreshWhileRunning {
    RefreshWhileRunning() { Blokace().StartRefresh(); }
    ~RefreshWhileRunning() {
      WebDeskVersionForTheCheck().StopAnswering();
      Blokace().StopRefresh();
    }
  } refresh;
  runProgram();
  return 0;
}

}  // namespace

int RunProgram(int argc, char** argv, const std::function<void()>& runProgram) {
  const AnsiString commandLine = JoinCommandLine(argc, argv);
  int exitCode = 0;
  if (HandleCommandLineModes(commandLine, exitCode)) return exitCode;
  ChoosePlatformWithoutDisplay();
  QApplication application(argc, argv);
  const TQtTranslations qtTexts;
  StartControls();
  InstallQtMessageBoxes();
  try {
    TInstanceMapping mapping(filesys::ProgramPath());
    const auto receive = [](THandedOverRequest request) { OpenRequests().Receive(std::move(request)); };
    switch (TakeInstanceRole(mapping, commandLine, receive, kHandOverTimeMs)) {
      case TStartRole::HandedOver:
        return 0;
      case TStartRole::NotTaken:
        throw Exception(NotTakenText(commandLine));
      case TStartRole::First:
        break;
    }
    return RunFirstInstance(runProgram);
  } catch (const std::exception& error) {
    ShowMessageBox(error.what(), "Chyba", MB_OK | MB_ICONERROR);
    return 1;
  }
}
