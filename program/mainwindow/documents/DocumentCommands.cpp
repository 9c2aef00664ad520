#include "DocumentCommands.h"

#include "IDocumentCommandHost.h"

#include "program/AllBankReview.h"
#include "program/mainwindow/autosave/AutoSave.h"
#include "program/mainwindow/dialogs/CreateFileDialog.h"
#include "program/mainwindow/files/DefaultFolders.h"
#include "program/mainwindow/files/RecentFiles.h"
#include "program/mainwindow/files/SaveAsRules.h"
#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/QtText.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "core/system/KXPath.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "services/protocols/forms/ZnaleckyDenikForm.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewObjectsSync.h"
#include "program/startup/forms/ControlServices.h"
#include "services/banks/Bank.h"

#include <QMenu>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The open dialog's entry of the appraisals' backup copies, counting from 1.
constexpr int kBackupEntry = 4;

TKXString ProgramFolderOption(const char* item) { return OptionGroup(ogAdresar)->GetString(item); }

// "*.pos" gives "pos".
QString SuffixOf(const TKXString& extension) {
  const char* dot = std::strrchr(extension.c_str(), '.');
  return Q(TKXString(dot ? dot + 1 : extension.c_str()));
}

// The document's file name (an unnamed appraisal's proposed one) without folder and extension.
QString ProposedName(TKXDocument* document) { return Q(GetName(TrimExtension(document->GetFileName()))); }

TKXString FailureText(const std::exception& failure) { return TKXString(failure.what()); }

// A document of a class that may not be part of this program yet; null then.
TKXDocument* CreateDocumentOfClass(const char* className) {
  std::unique_ptr<TKXBasic> object(TKXClass(className).CreateInstance());
  auto* document = dynamic_cast<TKXDocument*>(object.get());
  if (document) object.release();
  return document;
}

// The "Uložit" dialog of a document: in the appraisals' folder, proposing the document's name.
FileDialogRequest SaveDialogRequest(TKXDocument* document) {
  FileDialogRequest request;
  request.Save = true;
  request.Title = Q(TKXString("Uložit "_cp) + document->GetTitle());
  request.Folder = Q(ProgramFolderOption("Adresar"));
  request.FileName = ProposedName(document);
  request.DefaultSuffix = SuffixOf(document->GetExtension());
  request.Filter = Q(document->GetFilter());
  request.OverwritePrompt = true;
  return request;
}

}  // namespace

// A saved appraisal goes into the expert's journal, its client into the client database, as
// the journal options say: the save is where the appraisal's number, client and date are
// final for the moment. What the user answered about it holds until its window closes.
void TDocumentCommands::RecordSavedAppraisal(TKXDocument* document) {
  auto* review = dynamic_cast<TKXReview*>(document);
  if (!review) return;
  std::erase_if(journalAnswers_, [](const auto& kept) { return kept.first.isNull(); });
  const QPointer<TKXForm> window = review->GetWindow();
  auto kept = std::find_if(journalAnswers_.begin(), journalAnswers_.end(),
                           [&window](const auto& entry) { return window && entry.first == window; });
  if (kept == journalAnswers_.end()) kept = journalAnswers_.insert(journalAnswers_.end(), {window, {}});
  UpdateJournalFromSavedAppraisal(review->GetRootData(), kept->second);
}

void TDocumentCommands::ShowNewDocument(TKXDocument* document) {
  std::unique_ptr<TKXDocument> owned(document);
  TKXForm* window = document->CreateDocumentWindow();
  if (!window) return;
  host_.TxrApplication()->InsertDocWnd(window, owned.release());
  host_.TxrApplication()->ChangeActiveWnd(window);
  host_.TxrApplication()->SetWindowCaption(window, document->GetWindowCaption());
  host_.TxrApplication()->ShowWindow(window);
}

void TDocumentCommands::New() { CreateReview(kKeepDocumentKind); }

// The file of a new appraisal is made by the same safe save as every other: the file the
// user chose to overwrite keeps its content until the new one is complete, and a failure is
// reported.
void TDocumentCommands::CreateReview(int documentKind) {
  TKXDataObject* program = OptionGroup(ogProgram);
  TKXString path;
  if (program->GetBool("Auto save") && program->GetBool("Required name")) {
    // The folder may have gone since the start.
    ReportFolderFailures(MakeMissingDefaultFolders(*OptionGroup(ogAdresar)));
    if (!RunCreateFileDialog(path)) return;
    if (!DirExist(GetDir(path))) {
      ShowMessageBox("Neplatná cesta souboru!"_cp, "Upozornění"_cp, MB_ICONINFORMATION);
      return;
    }
  }
  auto review = std::make_unique<TKXReview>(BuildAllBankReview());
  if (documentKind != kKeepDocumentKind) review->GetRootData().SetByte("Druh odhadu", std::uint8_t(documentKind));
  const std::uint16_t methodology = StartingMethodology();
  review->GetRootData().SetDword("Titulni strana.Metodika", methodology);
  // Made by the present system: only appraisals of older ones ask about their identification.
  const TBankSending* send = MethodologySendInfo(std::int16_t(methodology));
  ApplyMethodologyIdentificationMode(*review->GetRootData().GetDataObject("Listy vlastnictvi"),
                                     send && send->deedListsPerState);
  // A new appraisal starts with the valued objects its deeds make, the land valuation's among
  // them; the pages it opens with make none.
  SyncObjectsWithLv(review.get(), true);
  std::unique_ptr<TKXForm> window(review->CreateDocumentWindow());
  if (!window) return;
  if (!path.IsEmpty()) {
    try {
      review->WriteToFile(path);
    } catch (const std::exception& failure) {
      ShowMessageBox(AnsiString(TKXString("Soubor se nepodařilo uložit.\r\n"_cp) + FailureText(failure)),
                     "Upozornění"_cp, MB_ICONINFORMATION);
      return;
    }
    host_.TxrApplication()->AddMRUItem(path);
  }
  TKXForm* shown = window.release();
  TKXReview* document = review.release();
  host_.TxrApplication()->InsertDocWnd(shown, document);
  host_.TxrApplication()->ChangeActiveWnd(shown);
  host_.TxrApplication()->SetWindowCaption(shown, document->GetWindowCaption());
  host_.TxrApplication()->ShowWindow(shown);
}

// The user of a new text document starts typing at once: its page takes the keyboard.
void TDocumentCommands::BNewDocClick() {
  TKXDocument* document = CreateDocumentOfClass("TKXTextDocument");
  if (!document) return;
  ShowNewDocument(document);
  if (host_.TxrApplication()->GetActiveDocument() != document) return;
  if (TKXRichText* editor = static_cast<TKXTextDocument*>(document)->EditorRichText()) editor->SetFocus();
}

void TDocumentCommands::FotoEditor1Click() {
  if (TKXDocument* document = CreateDocumentOfClass("TKXFotoDocument")) ShowNewDocument(document);
}

void TDocumentCommands::Open() {
  FileDialogRequest request;
  request.Title = Q("Otevřít soubor"_cp);
  request.Folder = Q(ProgramFolderOption("Adresar open"));
  request.DefaultSuffix = "POS";
  request.Filter = Q(host_.TxrApplication()->GetDocFilter());
  if (RunFileDialog(request)) OpenAfterDialog(K(request.Chosen), request.FilterIndex);
  // The file opened is as it was written: only the status bar changes.
  host_.SummariseActiveWindow();
}

void TDocumentCommands::OpenAfterDialog(const TKXString& path, int filterIndex) {
  // The file opens as what it is, whatever entry of the filter it was chosen or typed under,
  // as a recently used file does; one that no document reads is refused with what it is.
  const std::uint32_t kind = host_.TxrApplication()->KindOfFile(path);
  TKXDocument* before = host_.TxrApplication()->GetActiveDocument();
  host_.TxrApplication()->OpenDocument(path, kind);
  TKXDocument* opened = host_.TxrApplication()->GetActiveDocument();
  if (filterIndex != kBackupEntry || kind != dkReview || !opened || opened == before) return;
  // A backup copy is only looked at: it is neither auto-saved nor saved over.
  opened->CloseStream();
  opened->SetReadOnly(true);
  ShowMessageBox("Otevíráte záložní kopii!\n\n U záložní kopie se neprovádí automatické ukládání odhadu a nejde "
                 "běžným způsobem uložit.\n\nPro korektní uložení souboru použijte funkci \"Uložit jako\" z menu "
                 "Soubor."_cp,
                 "Upozornění!"_cp, MB_ICONWARNING);
}

void TDocumentCommands::Save() {
  if (!CommitActiveEdit(host_.TxrApplication()->GetActiveWindow())) return;
  TKXDocument* document = host_.TxrApplication()->GetActiveDocument();
  if (!document) return;
  if (document->IsReadOnly()) {
    host_.TxrApplication()->MessageBoxA("Soubor je otevřen pouze pro čtení,\r\nproto jej nelze uložit pod stejným názvem.\r\n"
                            "Pro uložení zvolte nabídku \"Uložit jako\".\r\n"_cp,
                            "Upozornění"_cp, MB_ICONINFORMATION);
    return;
  }
  SaveDocument(document);
}

bool TDocumentCommands::SaveDocument(TKXDocument* document) {
  if (document->TKXDocument::GetFileName().IsEmpty()) return SaveDocumentAs(document);
  host_.TxrApplication()->ShowMessageWindow("Probíhá ukládání posudku ..."_cp);
  try {
    document->WriteToFile(TKXString());
  } catch (const EKXLowMemoryException& failure) {
    host_.TxrApplication()->HideMessageWindow();
    ShowMessageBox(AnsiString(TKXString("Soubor se nepodařilo uložit.\r\n"_cp) + FailureText(failure) +
                              "\r\n\r\nProgram Taxaro bude nyní ukončen. Ukončování programu může z důvodů nedostatku "
                              "paměti trvat déle než obvykle."
                              "Po opětovném spuštění programu se program pokusí obnovit aktuálně otevřené soubory "
                              "automaticky."_cp),
                   "Upozornění"_cp, MB_ICONWARNING);
    host_.AutoSaver().LowMemoryExit = true;
    WriteRecoveryFilesAndExit();
    return false;
  } catch (const std::exception& failure) {
    host_.TxrApplication()->HideMessageWindow();
    ShowMessageBox(AnsiString(TKXString("Soubor se nepodařilo uložit.\r\n"_cp) + FailureText(failure)),
                   "Upozornění"_cp, MB_ICONINFORMATION);
    return false;
  }
  // It now has a saved state of its own.
  document->SetRestored(false);
  host_.TxrApplication()->AddMRUItem(document->GetFileName());
  host_.TxrApplication()->HideMessageWindow();
  host_.TxrApplication()->SetWindowCaption(document->GetWindow(), document->GetWindowCaption());
  RecordSavedAppraisal(document);
  return true;
}

bool TDocumentCommands::SaveDocumentAs(TKXDocument* document) {
  FileDialogRequest request = SaveDialogRequest(document);
  if (!RunFileDialog(request)) return false;
  return WriteDocument(document, K(request.Chosen), "Probíhá ukládání odhadu ..."_cp);
}

bool TDocumentCommands::WriteDocument(TKXDocument* document, const TKXString& path, const char* message) {
  host_.TxrApplication()->ShowMessageWindow(message);
  try {
    document->WriteToFile(path);
  } catch (const std::exception& failure) {
    host_.TxrApplication()->HideMessageWindow();
    ShowMessageBox(AnsiString(TKXString("Soubor se nepodařilo uložit.\nSoubor pravděpdobně neexistuje nebo není "
                                        "dostupný (např. odpojený disk).\nUkládání souboru skončilo s chybou:\n\n"_cp) +
                              FailureText(failure)),
                   "Upozornění"_cp, MB_ICONINFORMATION);
    return false;
  }
  document->SetRestored(false);
  host_.TxrApplication()->AddMRUItem(document->GetFileName());
  host_.TxrApplication()->HideMessageWindow();
  if (document->GetWindow()) host_.TxrApplication()->SetWindowCaption(document->GetWindow(), document->GetWindowCaption());
  RecordSavedAppraisal(document);
  return true;
}

void TDocumentCommands::SaveAs() {
  if (!CommitActiveEdit(host_.TxrApplication()->GetActiveWindow())) return;
  TKXDocument* document = host_.TxrApplication()->GetActiveDocument();
  if (!document) {
    ShowMessageBox("Soubor nelze uložit protože není aktivní žádný dokument."_cp, "Upozornění"_cp, MB_ICONINFORMATION);
    return;
  }
  FileDialogRequest request = SaveDialogRequest(document);
  const TKXString current = document->GetFileName();
  if (!RunFileDialog(request)) return;
  const TKXString chosen = K(request.Chosen);
  if (IsBackupSavedUnderItsName(current, chosen)) {
    ShowMessageBox("Záložní soubor není možné uložit pod původním jménem.\nV případě chyby v datech by mohlo dojit ke "
                   "ztrátě Vašich dat.\nUložte prosím záložní soubor pod jiným jménem."_cp,
                   "Upozornění"_cp, MB_ICONWARNING);
    return;
  }
  WriteDocument(document, WithDocumentExtension(chosen, document->GetExtension()), "Probíhá ukládání posudku ..."_cp);
}

void TDocumentCommands::BSouborClick() {
  const QList<QAction*> items = MSoubor->actions();
  const qsizetype starter = items.indexOf(MRUStarter);
  for (qsizetype i = starter + 1; i < items.size() && items[i]->data().toInt() == kMRUItemTag; ++i) {
    MSoubor->removeAction(items[i]);
    items[i]->deleteLater();
  }
  QAction* before = MRUPlaceholders.front();
  for (const RecentFileEntry& entry : RecentFileEntries(*host_.TxrApplication(), OptionGroup(ogProgram)->GetWord("Max RI"))) {
    auto* item = new QAction(Q(entry.Caption), MSoubor);
    item->setData(kMRUItemTag);
    item->setToolTip(Q(entry.Path));
    item->setStatusTip(Q(entry.Path));
    connect(item, &QAction::triggered, this, [this, item] { MRUItemClick(item); });
    MSoubor->insertAction(before, item);
  }
}

void TDocumentCommands::MRUItemClick(QAction* item) { host_.TxrApplication()->OpenDocument(K(item->statusTip()), kEmptyDword); }
