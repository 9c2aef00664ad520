#include "MainWindowServices.h"

#include "appraisal/sections/recap/RecapitulationCodeBooks.h"
#include "services/banks/forms/BHExportIndex.h"
#include "services/banks/forms/BHImportXDE.h"
#include "SupervisionReportServices.h"
#include "services/banks/forms/CertificateManager.h"
#include "services/banks/csob/mortgage/HbBookCodes.h"

#include "AttachmentFrameServices.h"
#include "BankDeliveryServices.h"
#include "CostFrameServices.h"
#include "MMainWindow.h"
#include "MainWindowAppStatus.h"
#include "ProfileManagerServices.h"
#include "ProgramInitialisation.h"
#include "ProgramTextStack.h"
#include "ProtocolDocumentServices.h"
#include "RentRollCurrencyForm.h"
#include "TitleDeedImportHookup.h"
#include "WorkSpaceFrame.h"
#include "program/mainwindow/dialogs/FolderChooser.h"
#include "program/mainwindow/output/ReportOutputCommands.h"

#include "program/options/OptionsServices.h"
#include "program/options/ProgramWideOptions.h"
#include "core/classes/KXBasic.h"
#include "appraisal/identification/forms/KatastrEval.h"
#include "services/market/forms/DBPorovTrhDetail.h"
#include "appraisal/methods/comparison/forms/PorovTrhItem.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "appraisal/methods/cost/forms/Objekt.h"
#include "services/protocols/forms/ZnaleckyDenikForm.h"
#include "report/engine/reporter/KXReporter.h"
#include "appraisal/review/model/Posudek.h"
#include "program/startup/ApplicationServices.h"
#include "program/startup/DataFolders.h"
#include "program/startup/OpenRequest.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr std::int64_t kShortestAutoSaveMs = 1000;
constexpr std::int64_t kLongestAutoSaveMs = 24LL * 3600 * 1000;

struct ProfileTableDeleter {
  void operator()(SelItem* table) const { TKXReporter::DestroyProfilesSelItem(table); }
};

// The page asks for the list each time it is shown; the last list made lives until the next
// one, as long as the page that shows it.
std::unique_ptr<SelItem, ProfileTableDeleter>& ProfileTable() {
  static std::unique_ptr<SelItem, ProfileTableDeleter> table;
  return table;
}

// A comparable window stands beside the appraisal window in the work space, as its child window.
void PlaceComparableWindow(TKXForm* window, TKXForm* frameForm) {
  if (!FMainWindow) return window->show();
  TMainWindowAppStatus& status = *FMainWindow->TxrApplication();
  if (frameForm)
    status.InsertChildWnd(window, frameForm);
  else
    status.InsertPopupWnd(window);
  // The work space gives a newly active window the maximised state of the one before and
  // restores that one to its normal size; once the comparable window's frame has gone from the
  // work space, the window it covered fills the work space again.
  QMdiSubWindow* covered = FMainWindow->WorkSpace()->activeSubWindow();
  const bool coveredMaximised = covered && covered->isMaximized();
  status.ShowWindow(window);
  status.ChangeActiveWnd(window);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()); frame && coveredMaximised)
    QObject::connect(frame, &QObject::destroyed, covered, [covered] { covered->showMaximized(); });
}

const SelItem* MainReporterProfiles() {
  if (!FMainWindow) return nullptr;
  ProfileTable().reset(FMainWindow->KXReporter1().CreateProfilesSelItem());
  return ProfileTable().get();
}

// The import of a signed package picks its folders with the program's chooser, opens a saved
// ".pos" file as an appraisal, and takes the packages a second start hands over.
void InstallXdePackageImport() {
  BHImportXDEServices services = SetBHImportXDEServices({});
  services.chooseFolder = [](QWidget*) {
    TKXString folder;
    ChooseFolder(folder);
    return AnsiString(folder);
  };
  services.openAppraisal = ReadAppraisal;
  SetBHImportXDEServices(std::move(services));
  OpenRequestHandlers handlers = SetOpenRequestHandlers({});
  handlers.verifyPackageSignatures = VerifyPackageSignatures;
  SetOpenRequestHandlers(std::move(handlers));
}

// The price-index dialog picks its folders with the program's chooser.
void InstallPriceIndexExport() {
  SetBHExportIndexFolderChooser([](QWidget*) {
    TKXString folder;
    ChooseFolder(folder);
    return AnsiString(folder);
  });
}

}  // namespace

void SetAutoSaveTimerInterval(QTimer& timer, std::int64_t milliseconds) {
  timer.setInterval(int(std::clamp(milliseconds, kShortestAutoSaveMs, kLongestAutoSaveMs)));
}

// The services reach the window through FMainWindow, which is cleared when the window goes.
void InstallMainWindowServices() {
  SetAutoSaveIntervalSetter([](std::int64_t milliseconds) {
    if (FMainWindow) SetAutoSaveTimerInterval(*FMainWindow->Timer, milliseconds);
  });
  OptionsServices services = GetOptionsServices();
  services.reportProfiles = MainReporterProfiles;
  // The bank's own technicians and purchase documents come from its code books.
  services.bankTechnicians = InternalTechnicians;
  services.externalAppraisers = ExternalAppraiserChoices;
  // The bank settings name the signing certificate the appraiser picks in the chooser.
  services.pickCertificate = [](QWidget*) {
    PickedCertificate picked;
    picked.subject = PickCertificate(nullptr, nullptr, true, &picked.thumbprint);
    return picked;
  };
  SetOptionsServices(std::move(services));
  InstallCertificateChooser();
  InstallXdePackageImport();
  InstallPriceIndexExport();
  InstallSupervisionReportServices();
  SetRecapPurchaseDocuments(PurchaseDocumentCodes);
  SetMainReporterClear([] {
    if (FMainWindow) FMainWindow->KXReporter1().Clear();
  });
  InstallTextStackTransfer();
  InstallProfileManagerServices();
  InstallCostFrameServices();
  InstallRentRollCurrencyForm();
  InstallAttachmentFrameServices();
  InstallProgramTitleDeedImports();
  InstallKatastrEvalForm();
  InstallProtocolDocumentWindowServices();
  InstallBankDeliveryServices();
  InstallJournalWindows(
      [] {
        AnsiString folder(UserDataDir().c_str());
        if (folder.empty() || folder[folder.size() - 1] != '/') folder += "/";
        return folder;
      },
      [] { SaveProgramOptions(); });
  SetObjectWindowServices({[](TFObjekt* window) {
                             if (!FMainWindow) return window->showMaximized();
                             FMainWindow->TxrApplication()->InsertPopupWnd(window);
                             QMdiSubWindow* frame = AddWorkSpaceFrame(*FMainWindow->WorkSpace(), window);
                             frame->setAttribute(Qt::WA_DeleteOnClose);
                             frame->showMaximized();
                             FMainWindow->WorkSpace()->setActiveSubWindow(frame);
                           },
                           [] {
                             // The side bar's command values the object even while the menu
                             // command is not offered.
                             if (!FMainWindow) return;
                             if (TMainWindowReportOutput* output = ReportOutputOf(*FMainWindow))
                               output->MObjectClick();
                           },
                           [](TKXStringEdit* target) {
                             if (FMainWindow) FMainWindow->Tools().ShowCalendar(target);
                           }});
  SetPorovTrhItemServices({PlaceComparableWindow, [](const char* name, TKXDataObject& record, TKXReview& review) {
                             if (!FMainWindow) return;
                             if (TMainWindowReportOutput* output = ReportOutputOf(*FMainWindow))
                               output->ShowComparableCard(review, name, record);
                           }});
  SetDpnCardPrinter([](TKXDataObject& card, QWidget* parent) {
    if (!FMainWindow) return;
    if (TMainWindowReportOutput* output = ReportOutputOf(*FMainWindow)) output->PrintDatabaseCard(card, parent);
  });
}

void RemoveMainWindowServices() {
  SetAutoSaveIntervalSetter(nullptr);
  OptionsServices services = GetOptionsServices();
  services.reportProfiles = nullptr;
  services.bankTechnicians = nullptr;
  services.externalAppraisers = nullptr;
  services.pickCertificate = nullptr;
  SetOptionsServices(std::move(services));
  SetCertificateChooser(nullptr);
  SetRecapPurchaseDocuments(nullptr);
  ProfileTable().reset();
  SetMainReporterClear(nullptr);
  RemoveProfileManagerServices();
  RemoveProtocolDocumentWindowServices();
  RemoveBankDeliveryServices();
  SetObjectWindowServices({});
  SetPorovTrhItemServices({});
  SetDpnCardPrinter(nullptr);
}
