#include "ProgramInitialisation.h"

#include "services/banks/csob/mortgage/efiling/FilingStore.h"
#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/BankDataClasses.h"
#include "services/banks/forms/BHImportXDE.h"

#include "AppraisalWindowHookup.h"
#include "DocumentEditorWindows.h"
#include "MMainWindow.h"
#include "MainWindowAppStatus.h"
#include "MainWindowServices.h"
#include "PlainReviewWindow.h"
#include "ProgramContextTexts.h"
#include "ProgramEquipmentCatalogue.h"
#include "ProgramTextStack.h"
#include "ReportOutputHookup.h"
#include "TerminationRequest.h"
#include "WebBrowserCommand.h"

#include "program/AllBankReview.h"
#include "program/mainwindow/autosave/AutoSave.h"
#include "program/mainwindow/autosave/RecoveryFiles.h"
#include "program/mainwindow/autosave/RecoveryFolder.h"
#include "program/mainwindow/files/DefaultFolders.h"
#include "program/mainwindow/files/OptionsNotSaved.h"
#include "program/mainwindow/files/OptionsSaveNotices.h"
#include "program/mainwindow/files/RecentFiles.h"
#include "program/mainwindow/output/ReportOutputCommands.h"
#include "program/options/ProgramWideOptions.h"
#include "program/mainwindow/files/StartupCommandLine.h"
#include "program/reportoutput/StatusSummary.h"
#include "program/reportoutput/PageFieldText.h"
#include "appraisal/sections/forms/PPTHEdit.h"
#include "framework/controls/CloseBoxWhileWaiting.h"
#include "framework/controls/MessageWindow.h"
#include "core/data/KXDataObject.h"
#include "core/system/KXFiles.h"
#include "core/system/ProgramFolders.h"
#include "framework/editor/KXRichText.h"
#include "services/market/store/DataModuleDPN.h"
#include "services/market/store/ProvDB.h"
#include "appraisal/methods/cost/catalogues/PriceCatalogueServices.h"
#include "appraisal/methods/cost/forms/CostFormFrames.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/speller/SpellerFolders.h"
#include "platform/webdesk/WebDesk.h"
#include "platform/webdesk/WebDeskEnvironment.h"
#include "platform/webdesk/WebDeskPictures.h"
#include "platform/wp/styles/KXStyleCollection.h"
#include "report/data/ReportDataFunctions.h"
#include "report/functions/ReportFunctionTable.h"
#include "report/functions/ReportPrepClasses.h"
#include "report/forms/photos/PhotoEditorEvents.h"
#include "appraisal/review/model/Posudek.h"
#include "program/startup/DataFolders.h"
#include "program/startup/OpenRequest.h"
#include "program/startup/UserProfiles.h"
#include "program/startup/forms/SplashForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <cmath>
#include <memory>
#include <optional>

namespace {

std::unique_ptr<TKXStyleCollection> globalStyles;
bool editOwnEquipment = false;
TOptionsSaveNotices optionsSaveNotices;
constexpr std::int64_t kDefaultAutoSaveMs = 5 * 60 * 1000;

void ShowDetail(const char* text) {
  if (FSplashForm) FSplashForm->ShowDetail(text);
}

// The user's dictionary lives in the folder the options name; the dictionaries stay where the
// system and the program keep them.
void UseSpellerFolders(TKXDataObject& folders) {
  TSpellerFolders spellerFolders = DefaultSpellerFolders();
  const AnsiString userFolder = folders.GetString("Adresar splch");
  if (!userFolder.empty()) spellerFolders.userFolder = userFolder;
  SetSpellerFolders(spellerFolders);
}

// A folder that cannot hold the copies is said once, at start: the auto-save and the session's
// end then pass it over without a word.
void RestoreEarlierDocuments(TFMainWindow& window) {
  const TKXString& folder = window.TxrApplication()->GetRecoveryDir();
  const AnsiString notice = RecoveryDirNotice(folder, OptionGroup(ogProgram)->GetBool("Auto save"));
  if (!notice.empty()) {
    ShowMessageBox(notice, "Upozornění"_cp, MB_ICONWARNING);
    return;
  }
  const int restored = RestoreRecoveryFolder(folder);
  if (restored > 0) ShowMessageBox(AnsiString(RestoredDocumentsText(restored)), "Upozornění"_cp, MB_ICONINFORMATION);
}

void OpenCommandLineDocument(const StartupCommandLine& parsed) {
  if (parsed.Path.IsEmpty()) return;
  if (parsed.IsPackage) return VerifyPackageSignatures(parsed.Path);
  ReadAppraisal(AnsiString(parsed.Path));
}

// The filings made with iPodatelna, kept in the user's data folder.
void LoadHbFilingStore() {
  AnsiString folder(UserDataDir().c_str());
  if (folder.empty() || folder.back() != '/') folder += "/";
  Podatelna().DataFolder = folder;
  LoadPodatelnaData(Podatelna());
}

}  // namespace

void InitGlobalStyles() {
  globalStyles = std::make_unique<TKXStyleCollection>();
  globalStyles->OverwriteAttributes = false;
  globalStyles->AssignDefaultAttr = false;
  // The style box offers these styles; the editors apply them by name from the same collection.
  TKXRichText::GlobalStyleCollection = globalStyles.get();
}

TKXStyleCollection* GlobalStyleCollection() { return globalStyles.get(); }

bool EditOwnEquipmentCatalogue() { return editOwnEquipment; }

void InitializeProgram(const TKXString& commandLine) {
  TFMainWindow& window = *FMainWindow;
  const StartupCommandLine parsed = ParseStartupCommandLine(commandLine);
  editOwnEquipment = parsed.EditOwnEquipment;
  // Nothing of the options has been told in this run yet.
  optionsSaveNotices = TOptionsSaveNotices();
  ShowDetail("Načítá se infile ..."_cp);
  ShowDetail("Nastavuje se velikost, pozice a status hlavního okna ..."_cp);
  window.RestorePlacement();
  ShowDetail("Načítá se kolecke stylů ..."_cp);
  if (globalStyles) {
    try {
      globalStyles->LoadSystemStyles(AnsiString(GetExeDir() + "kxstyles.ini"));
    } catch (const std::exception&) {
      // Without the style file the editors start with no system styles.
    }
    window.RefillStyleCombo();
  }
  ShowDetail("Načítají se data o uživateli ..."_cp);
  LoadHbCodeBooks();
  // The filing XML's code elements take the books just loaded.
  InitHbExportModule();
  window.BHImport->setVisible(true);
  window.BHExportProIndex->setVisible(true);
  window.ChangeOdhadVersion->setVisible(OptionGroup(ogProgram)->GetBool("IsInterni") ||
                                        OptionGroup(ogBanky)->GetBool("HB.IsAdmin"));
  window.DPorovnavaci->setEnabled(true);
  ReportFolderFailures(MakeMissingDefaultFolders(*OptionGroup(ogAdresar)));
  RecordPriceCatalogueAvailability();
  ShowDetail("Načítají se data kontextových nabídek ..."_cp);
  LoadProgramContextTexts();
  LoadEditorVybaveni();
  ShowDetail("Nastavení parametrů běhu programu ..."_cp);
  window.TxrApplication()->SetRecoveryDir(AnsiString(UserRecoveryDir(AppStateDir())));
  ShowDetail("Načítají se data zásobníku textů ..."_cp);
  LoadTextStack();
  LoadHbFilingStore();
  window.DUrs->setEnabled(true);
  window.DRts->setEnabled(true);
  window.DisableClipboardCommands();
  window.InstallControlHooks();
  InstallPageFieldText();
  TMainWindowReportOutput* reportOutput = ConnectReportOutputCommands(window);
  SetMarketValueConditionsSource([reportOutput](TKXReview& appraisal, const char* templateName) {
    return reportOutput->Generator.ProcessTemplate(appraisal, templateName);
  });
  window.Tools().ConnectMailCommands();
  // Without WebDesk the browser command says that it is not available, as other missing parts do.
  if (WebDeskLibraryPresent()) SetWebBrowserCommand([] { WebDeskShow(); });
  InstallWebDeskPictureHooks();
  BuildAllBankReview();
  InstallAppraisalWindow();
  InstallPlainReviewWindow();
  InstallDocumentEditorWindows();
  InstallPhotoEditor();
  InstallCostFormFrames();
  LoadRecentFiles(*window.TxrApplication(), *OptionGroup(ogProgram));
  // From now on the list is on disk whenever it changes, not only after a clean exit.
  TMainWindowAppStatus& status = *window.TxrApplication();
  status.OnRecentFilesChanged = [&status] {
    StoreListedRecentFiles(status, *OptionGroup(ogProgram));
    SaveProgramOptions(TOptionsSaveOccasion::RecentFilesChanged);
  };
  ShowDetail("Probíhá inicializace menu ..."_cp);
  UseSpellerFolders(*OptionGroup(ogAdresar));
  window.Kontrolapravopisu1->setEnabled(MainDictionaryPresent(SpellerFolders()));
  if (MainDictionaryPresent(SpellerFolders())) InstallSpellCheckWord();
  ShowDetail("Probíhá inicializace stavu programu ..."_cp);
  RegisterReportFunctions(&window.KXReporter1());
  InstallReportDataFunctions();
  InstallBankModules();
  RestoreEarlierDocuments(window);
  const double minutes = OptionGroup(ogProgram)->GetDouble("Interval AS");
  SetAutoSaveTimerInterval(*window.Timer, std::isfinite(minutes) ? AutoSaveIntervalMs(minutes) : kDefaultAutoSaveMs);
  window.Timer->start();
  InstallMainWindowServices();
  ShowDetail("Zavádí se uživatelské rozhraní ..."_cp);
  ShowDetail("END");
  StatusSummary.requested = 0;
  for (int member : {kPageLayoutMember, kFieldViewMember, kPageMember}) StatusSummary.Request(member);
  window.RefreshStatusFields();
  OpenCommandLineDocument(parsed);
  // The files that later starts handed over meanwhile open now, after the program's own.
  OpenRequests().BeginServing();
}

void ShutdownProgram() {
  // At the session's end nobody answers a box, and the session manager kills a program that
  // waits for one: what the end has to say goes to standard error.
  std::optional<TUnattendedMessageBoxes> unattended;
  if (SessionIsEnding()) unattended.emplace();
  // A file handed over from now on would go down with the program: its start opens it itself.
  OpenRequests().EndServing();
  MessageWindow closing("Ukončuje se program Taxaro ..."_cp);
  closing.Show();
  TFMainWindow* window = FMainWindow;
  RemoveMainWindowServices();
  if (window) {
    window->TxrApplication()->OnRecentFilesChanged = nullptr;
    window->Timer->stop();
    try {
      EmptyRecoveryFolder(window->TxrApplication()->GetRecoveryDir());
    } catch (const std::exception&) {
      // What stays there is restored once more at the next start.
    }
    StoreRecentFiles(*window->TxrApplication(), *OptionGroup(ogProgram));
  }
  SaveEditorVybaveni();
  if (TDataModuleDPN* comparables = DataModuleDPN(); comparables && comparables->OpenedStore())
    comparables->OpenedStore()->Save();
  FreeTextStack();
  SaveProgramOptions(TOptionsSaveOccasion::ProgramEnd);
  FreeOptions();
  FreeProgramContextTexts();
  TKXRichText::GlobalStyleCollection = nullptr;
  globalStyles.reset();
  UnregisterReportPrepClasses();
  closing.Hide();
}

void SaveProgramOptions(TOptionsSaveOccasion occasion) {
  try {
    SaveOptions(CurrentUserId());
    optionsSaveNotices.Saved();
  } catch (const std::exception& failure) {
    // The session manager kills a program whose end waits on a box that nobody answers.
    if (SessionIsEnding()) {
      qWarning("The options are not saved at the session's end: %s", cp1250::ToUtf8(failure.what()).c_str());
      return;
    }
    const AnsiString text = OptionsNotSavedText(failure.what(), NativePath(AnsiString(OptionsFolder(CurrentUserId()))));
    if (optionsSaveNotices.Tell(text, occasion)) ShowMessageBox(text, "Upozornění"_cp, MB_ICONWARNING);
  }
}

void RunMainWindow(const TKXString& commandLine) {
  InitGlobalStyles();
  auto window = std::make_unique<TFMainWindow>();
  // The frame is up before the restored and the named documents open inside it, and before
  // the questions their reading may ask.
  window->show();
  // The session's end may close the window while the start-up still waits for an answer (a
  // file that cannot be opened is being reported): that close ends the run as one from the
  // loop does, and the window stays for the shut-down.
  QEventLoop loop;
  QObject::connect(window.get(), &QObject::destroyed, &loop, &QEventLoop::quit);
  bool closed = false;
  window->OnClose = [&loop, &closed](TKXForm* sender, TCloseAction& action) {
    action = caHide;
    static_cast<TFMainWindow*>(sender)->FormClose();
    closed = true;
    loop.quit();
  };
  const TerminationRequest termination(window.get());
  PassCloseBoxWhileWaiting(*window);
  InitializeProgram(commandLine);
  if (!closed) loop.exec();
  ShutdownProgram();
  window.reset();
}
