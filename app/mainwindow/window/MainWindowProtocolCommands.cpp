/*
 * Looks up the protocol and tool commands in the menus, connects them and carries them out.
 * ConnectProtocolCommands needs the finished menus and should run once, since a repeat would
 * double the connections. Handlers that change an appraisal take it from appStatus_, return when
 * the active document is of another type, and call SetWritten(false) after a change so that it
 * counts as unsaved. The others open a dialog, a window or an editor.
 */
#include "MMainWindow.h"

#include "AppraisalWindowHookup.h"
#include "FileDialogs.h"
#include "MainWindowAppStatus.h"
#include "MenuItemLookup.h"
#include "platform/rtl/system/MissingFeature.h"
#include "WebBrowserCommand.h"

#include "app/mainwindow/commands/ConversionTest.h"
#include "app/mainwindow/commands/DocumentKindSwitch.h"
#include "app/mainwindow/commands/ValuoCleanup.h"
#include "banks/forms/BHExportIndex.h"
#include "banks/forms/BHImportXDE.h"
#include "banks/forms/HBPodatelna.h"
#include "banks/mortgage/efiling/Podatelna.h"
#include "controls/menus/KXMainMenu.h"
#include "controls/menus/KXToolBar.h"
#include "core/data/KXDataObject.h"
#include "document/common/AppraisalCodes.h"
#include "document/options/OptionGroups.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "protocols/forms/ProtokolyItem.h"
#include "reporting/forms/contexts/EditorKontextu.h"
#include "reporting/forms/profiles/Profil.h"
#include "review/model/Posudek.h"

#include <QMenu>
#include <QShortcut>

namespace {

constexpr const char* kKindQuestionCaption = "Dotaz programu Taxaro";
// The page of the Brandhof methodologies that only internal appraisals show.
constexpr std::int32_t kInternalPage = 30;
// For appraisals of this methodology group, ChangeOdhadVersionClick also shows or hides
// kInternalPage.
constexpr std::uint32_t kBrandhofGroup = 4;

// A hidden menu item takes no shortcut keys; these reach it while it stays hidden.
void ReachByShortcutWhileHidden(QAction* item, QWidget* window) {
  // The keys are copied once, so a later change of the item's shortcut does not reach this object.
  // The window owns it as its parent.
  auto* shortcut = new QShortcut(item->shortcut(), window);
  shortcut->setContext(Qt::WindowShortcut);
  // Enabled only while the item is hidden. If both were active with the same keys, Qt would find
  // the shortcut ambiguous and trigger neither.
  shortcut->setEnabled(!item->isVisible());
  QObject::connect(shortcut, &QShortcut::activated, item, &QAction::trigger);
  QObject::connect(item, &QAction::visibleChanged, shortcut,
                   [shortcut, item] { shortcut->setEnabled(!item->isVisible()); });
}

}  // namespace

void TFMainWindow::ConnectProtocolCommands() {
  // The captions here and below are lookup keys, so they must stay in step with the texts in the
  // menus.
  QMenu* output = FindSubMenu(KXMainMenu1, "&Výstup"_cp);
  QMenu* tools = FindSubMenu(KXMainMenu1, "&Nástroje"_cp);
  BNewProtokol = FindItem(MSoubor, "Nový protokol"_cp);
  SendProtokol = FindItem(output, "Odeslat protokol");
  Zmnitodhadnaprotokol1 = FindItem(tools, "Změnit odhad na protokol a zpět"_cp);
  OdstranitzodhadudetailnzznamydatabzeValuo1 = FindItem(tools, "Odstranit z odhadu detailní záznamy databáze Valuo"_cp);
  iPodatelna = FindItem(tools, "&iPodatelna");
  EditProfile = FindItem(tools, "Editor profilů"_cp);
  BEditProfile = FindItem(KXToolBar1, "Editor profilů"_cp);
  Editorkontextovchnabdek1 = FindItem(tools, "Editor kontextových nabídek"_cp);
  Internetovprohle1 = FindItem(tools, "Internetový prohlížeč"_cp);
  TestproMAC1 = FindItem(tools, "Test pro MAC");
  // The item only carries its check mark; nothing reads it.
  Rozvazatmetody = FindItem(FindSubMenu(KXMainMenu1, "Vo&lby"), "&Rozvázat metody"_cp);
  Rozvazatmetody->setCheckable(true);

  connect(BNewProtokol, &QAction::triggered, this, &TFMainWindow::BNewProtokolClick);
  connect(SendProtokol, &QAction::triggered, this, &TFMainWindow::SendProtokolClick);
  connect(Zmnitodhadnaprotokol1, &QAction::triggered, this, &TFMainWindow::Zmnitodhadnaprotokol1Click);
  // ChangeOdhadVersion, like BHImport and BHExportProIndex below, is not looked up above and must
  // be set before this function runs.
  connect(ChangeOdhadVersion, &QAction::triggered, this, &TFMainWindow::ChangeOdhadVersionClick);
  connect(OdstranitzodhadudetailnzznamydatabzeValuo1, &QAction::triggered, this,
          &TFMainWindow::OdstranitzodhadudetailnzznamydatabzeValuo1Click);
  connect(BHImport, &QAction::triggered, this, &TFMainWindow::BHImportClick);
  connect(BHExportProIndex, &QAction::triggered, this, &TFMainWindow::BHExportProIndexClick);
  connect(iPodatelna, &QAction::triggered, this, &TFMainWindow::iPodatelnaClick);
  for (QAction* item : {EditProfile, BEditProfile}) connect(item, &QAction::triggered, this, &TFMainWindow::EditProfileClick);
  connect(Editorkontextovchnabdek1, &QAction::triggered, this, &TFMainWindow::Editorkontextovchnabdek1Click);
  connect(Internetovprohle1, &QAction::triggered, this, &TFMainWindow::Internetovprohle1Click);
  connect(TestproMAC1, &QAction::triggered, this, &TFMainWindow::TestproMAC1Click);
  // Comes after the lookups because the helper reads keys and visibility from the items at once.
  for (QAction* item : {Zmnitodhadnaprotokol1, ChangeOdhadVersion, TestproMAC1, EditProfile})
    ReachByShortcutWhileHidden(item, this);
}

void TFMainWindow::BNewProtokolClick() {
  // The option IsInterni selects the number passed on: 2 when it is set, otherwise 3.
  CreateReview(OptionGroup(ogProgram)->GetBool("IsInterni") ? 2 : 3);
}

// Sends from the protocol editor the user works in.
void TFMainWindow::SendProtokolClick() { SendFromActiveProtocolEditor(); }

// Switches the active appraisal between estimate and protocol by rewriting its kind byte. Nothing
// in the open window is rebuilt here, which is why the confirmation asks for the document to be
// reopened.
void TFMainWindow::Zmnitodhadnaprotokol1Click() {
  auto* review = dynamic_cast<TKXReview*>(appStatus_->GetActiveDocument());
  if (!review) return;
  TKXDataObject& root = review->GetRootData();
  const std::optional<KindSwitch> change = ProtocolSwitchOf(root.GetByte("Druh odhadu"));
  // No value means that this kind has no counterpart to switch to; the command then ends without a
  // message.
  if (!change) return;
  // An answer other than Yes leaves both the data and the saved state untouched.
  if (appStatus_->MessageBoxA(change->Question, kKindQuestionCaption, MB_ICONQUESTION | MB_YESNO) != IDYES) return;
  root.SetByte("Druh odhadu", change->OnYes);
  // The user is told to close and reopen the document: the close must offer to save it.
  review->SetWritten(false);
  appStatus_->MessageBoxA(change->Confirmation, kKindQuestionCaption, MB_ICONINFORMATION);
}

// Switches the active appraisal between internal and external. Unlike the protocol switch, it puts
// the change into effect in the open window: the page is shown or hidden first, then the
// navigation is rebuilt from the new state.
void TFMainWindow::ChangeOdhadVersionClick() {
  auto* review = dynamic_cast<TKXReview*>(appStatus_->GetActiveDocument());
  if (!review) return;
  TKXDataClassObject& root = review->GetRootData();
  const VersionSwitch change = InternalExternalSwitchOf(root.GetByte("Druh odhadu"));
  if (appStatus_->MessageBoxA(change.Question, kKindQuestionCaption, MB_ICONQUESTION | MB_YESNO) == IDYES) {
    root.SetByte("Druh odhadu", change.OnYes);
    // The codes are read after the new kind is stored, so the group is judged on the changed data.
    if (ReadAppraisalCodes(root).methodologyGroup == kBrandhofGroup)
      review->SetInterfaceItemShown(kInternalPage, change.ToInternal);
    RebuildAppraisalNavigation(appStatus_->GetActiveWindow());
    review->SetWritten(false);
  }
  // After No too: the user learns which state the appraisal stays in.
  appStatus_->MessageBoxA(VersionConfirmationOf(root.GetByte("Druh odhadu")), kKindQuestionCaption,
                          MB_ICONINFORMATION);
}

void TFMainWindow::OdstranitzodhadudetailnzznamydatabzeValuo1Click() {
  auto* review = dynamic_cast<TKXReview*>(appStatus_->GetActiveDocument());
  if (!review) return;
  const int emptied = RemoveValuoDetails(*review);
  // A run that emptied nothing leaves the saved state alone, yet the message below still appears.
  // With 0 the document stays as it was; with 3 it becomes unsaved.
  if (emptied > 0) review->SetWritten(false);
  appStatus_->MessageBoxA(ValuoDetailsRemovedText(emptied), "Informace", MB_ICONINFORMATION);
}

// Lets the user choose a package and passes its path on for signature verification; a cancelled
// dialog ends the command. The second filter admits files of all types, so the path need not end
// in .xde.
void TFMainWindow::BHImportClick() {
  FileDialogRequest request;
  request.Title = AnsiToQString("Otevřít soubor"_cp);
  request.Folder = AnsiToQString(AnsiString(OptionGroup(ogAdresar)->GetString("Adresar open")));
  request.DefaultSuffix = "XDE";
  request.Filter = AnsiToQString("Emailový balíček (*.xde)|*.xde|Všechny soubory (*.*)|*.*"_cp);
  if (RunFileDialog(request)) VerifyPackageSignatures(QStringToAnsi(request.Chosen));
}

void TFMainWindow::BHExportProIndexClick() { ShowBHExportIndex(this); }

void TFMainWindow::iPodatelnaClick() { ShowHbPodatelna(Podatelna()); }

// Reached from both the menu item and the tool bar button; the profiles come from this window's
// reporter.
void TFMainWindow::EditProfileClick() { ShowProfil(KXReporter1(), this); }

void TFMainWindow::Editorkontextovchnabdek1Click() { ShowEditorKontextu(this); }

void TFMainWindow::Internetovprohle1Click() { ShowWebBrowser(); }

void TFMainWindow::TestproMAC1Click() {
  // Works without an open document, since the text is made from the two fixed numbers alone.
  appStatus_->MessageBoxA(ConversionTestText(64, 94), "Testování převodů"_cp, MB_ICONINFORMATION);
}
