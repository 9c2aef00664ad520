/*
 * Connects the main window's menu items and tool buttons to the objects that carry out their
 * commands: editing_, documents_, banks_, protocols_ and tools_. Most of the actions are members
 * that must exist before the connecting method runs; the protocol commands are first looked up by
 * their text in the finished menus and tool bar and kept in members. From then on a click goes
 * straight from the action's signal to the handler. Each connecting method is meant to run once,
 * because a second run would connect the same signals again and carry out a command twice per
 * click.
 */
#include "MMainWindow.h"

#include "MainWindowEditor.h"
#include "MenuItemLookup.h"
#include "ProgramInitialisation.h"

#include "program/options/OptionsForm.h"
#include "framework/controls/menus/KXMainMenu.h"
#include "framework/controls/menus/KXToolBar.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QMenu>
#include <QShortcut>

namespace {

// A hidden menu item takes no shortcut keys; these reach it while it stays hidden.
void ReachByShortcutWhileHidden(QAction* item, QWidget* window) {
  // The key is copied from the item here, once, so a shortcut given to the item later does not
  // reach this object. The window is its parent and deletes it.
  auto* shortcut = new QShortcut(item->shortcut(), window);
  shortcut->setContext(Qt::WindowShortcut);
  // Only one of the two may answer the key at a time. With a visible item and this shortcut both
  // enabled, Qt would find the key ambiguous and trigger neither.
  shortcut->setEnabled(!item->isVisible());
  QObject::connect(shortcut, &QShortcut::activated, item, &QAction::trigger);
  // The shortcut is also the context of the connection, so the lambda is disconnected when the
  // shortcut is destroyed and never uses a dead pointer.
  QObject::connect(item, &QAction::visibleChanged, shortcut,
                   [shortcut, item] { shortcut->setEnabled(!item->isVisible()); });
}

}  // namespace

// Null has two causes: no editor is attached, or the attached one has no rich-text control.
// Callers need a single check for both.
TKXRichText* TFMainWindow::EditedRichText() const { return EditorRichText ? EditorRichText->RichText() : nullptr; }

QToolBar* TFMainWindow::ColourBar() const { return KXToolBar2; }

// The menus must be complete by now: the table items and the submenus are read as they stand, and
// an item added later gets no handler from here.
void TFMainWindow::ConnectEditingCommands() {
  const std::pair<QAction*, void (TEditingCommands::*)()> commands[] = {
      {MCut, &TEditingCommands::BCutClick},
      {MCopy, &TEditingCommands::BCopyClick},
      {MPaste, &TEditingCommands::BPasteClick},
      {MStackCut, &TEditingCommands::BCutzClick},
      {MStackCopy, &TEditingCommands::BCopyzClick},
      {MStackPaste, &TEditingCommands::BPastezClick},
      {MUndo, &TEditingCommands::UndoClick},
      {MRedo, &TEditingCommands::RedoClick},
      {MFind, &TEditingCommands::MFindClick},
      {MFindNext, &TEditingCommands::MFindNextClick},
      {MReplace, &TEditingCommands::MReplaceClick},
      {Kontrolapravopisu1, &TEditingCommands::SpellCheck},
      {InsertPic, &TEditingCommands::InsertPicClick},
      {Symbol1, &TEditingCommands::Insert},
      {Font, &TEditingCommands::FontClick},
      {Page, &TEditingCommands::StrankaClick},
      {Paragraph, &TEditingCommands::ParagraphClick},
      {Numbering, &TEditingCommands::NumberingClick},
      {Borders, &TEditingCommands::BordersClick},
      {Tabelators, &TEditingCommands::TabelatorsClick},
      {EditStyle, &TEditingCommands::EditStyleClick},
  };
  // The handlers take no arguments, so Qt drops the checked flag that the signal carries.
  for (const auto& [command, handler] : commands) connect(command, &QAction::triggered, editing_.get(), handler);
  void (TEditingCommands::*const tableCommands[])() = {
      &TEditingCommands::TablesClick,          &TEditingCommands::TableSplitCellsClick,
      &TEditingCommands::TableCombineCellsClick, &TEditingCommands::TableInsertRowClick,
      &TEditingCommands::TableSelectRowClick,  &TEditingCommands::TableDeleteRowClick,
      &TEditingCommands::TableInsertColumnClick, &TEditingCommands::TableSelectColumnClick,
      &TEditingCommands::TableDeleteColumnClick};
  // The items of "Tabulka" stand in the order of their commands.
  const QList<QAction*> tableItems = Tables->actions();
  // Items and handlers are paired by position: item 0 gets TablesClick and item 3 gets
  // TableInsertRowClick. A separator is an action too and would shift the items after it. The
  // shorter list ends the loop, so with seven items the last two of the nine handlers stay
  // unconnected.
  for (qsizetype i = 0; i < tableItems.size() && i < qsizetype(std::size(tableCommands)); ++i)
    connect(tableItems[i], &QAction::triggered, editing_.get(), tableCommands[i]);
  QList<QWidget*> menus;
  // The search is recursive and so finds nested submenus as well. The pointers are copied one by
  // one because a list of QMenu pointers does not convert to a list of QWidget pointers.
  for (QMenu* menu : KXMainMenu1->findChildren<QMenu*>()) menus.push_back(menu);
  tools_->ConnectToolCommands(menus);
  // "Nastavení" opens the options dialog.
  InstallOptionsDialog();
}

// The buttons are made after the menus.
void TFMainWindow::ConnectEditingButtons() {
  const std::pair<QAction*, void (TEditingCommands::*)()> commands[] = {
      {BCut, &TEditingCommands::BCutClick},       {BCopy, &TEditingCommands::BCopyClick},
      {BPaste, &TEditingCommands::BPasteClick},   {BStackCut, &TEditingCommands::BCutzClick},
      {BStackCopy, &TEditingCommands::BCopyzClick}, {BStackPaste, &TEditingCommands::BPastezClick},
      {BUndo, &TEditingCommands::UndoClick},      {BRedo, &TEditingCommands::RedoClick},
  };
  // These are the same handlers that the menu items use, so a button and its menu item cannot
  // drift apart in what they do.
  for (const auto& [command, handler] : commands) connect(command, &QAction::triggered, editing_.get(), handler);
  tools_->ConnectToolCommands(QList<QWidget*>{KXToolBar1});
}

void TFMainWindow::ConnectDocumentCommands() {
  TDocumentCommands* documents = documents_.get();
  connect(BNew, &QAction::triggered, documents, &TDocumentCommands::New);
  connect(MNew, &QAction::triggered, documents, &TDocumentCommands::New);
  connect(BOpen, &QAction::triggered, documents, &TDocumentCommands::Open);
  connect(MOpen, &QAction::triggered, documents, &TDocumentCommands::Open);
  connect(BSave, &QAction::triggered, documents, &TDocumentCommands::Save);
  connect(MSave, &QAction::triggered, documents, &TDocumentCommands::Save);
  connect(MSaveAs, &QAction::triggered, documents, &TDocumentCommands::SaveAs);
  // The signal comes before the menu appears, so the handler runs at each opening while the menu
  // can still be changed.
  connect(documents->MSoubor, &QMenu::aboutToShow, documents, &TDocumentCommands::BSouborClick);
}

void TFMainWindow::ConnectSendCommands() {
  connect(SendReview, &QAction::triggered, banks_.get(), &TBankCommands::SendReviewClick);
  connect(VstupdoXML1, &QAction::triggered, banks_.get(), &TBankCommands::VstupdoXML1Click);
  connect(SendReviewObsolete, &QAction::triggered, banks_.get(), &TBankCommands::SendReviewObsoleteClick);
}

// The lookups go by text, so an entry renamed in a menu must be renamed here too.
// ChangeOdhadVersion, BHImport and BHExportProIndex are not looked up and must have been set
// before this call.
void TFMainWindow::ConnectProtocolCommands() {
  QMenu* output = FindSubMenu(KXMainMenu1, "&Výstup"_cp);
  QMenu* tools = FindSubMenu(KXMainMenu1, "&Nástroje"_cp);
  BNewProtokol = FindItem(documents_->MSoubor, "Nový protokol"_cp);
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

  connect(BNewProtokol, &QAction::triggered, protocols_.get(), &TProtocolCommands::BNewProtokolClick);
  connect(SendProtokol, &QAction::triggered, protocols_.get(), &TProtocolCommands::SendProtokolClick);
  connect(Zmnitodhadnaprotokol1, &QAction::triggered, protocols_.get(),
          &TProtocolCommands::Zmnitodhadnaprotokol1Click);
  connect(ChangeOdhadVersion, &QAction::triggered, protocols_.get(), &TProtocolCommands::ChangeOdhadVersionClick);
  connect(OdstranitzodhadudetailnzznamydatabzeValuo1, &QAction::triggered, protocols_.get(),
          &TProtocolCommands::OdstranitzodhadudetailnzznamydatabzeValuo1Click);
  connect(BHImport, &QAction::triggered, banks_.get(), &TBankCommands::BHImportClick);
  connect(BHExportProIndex, &QAction::triggered, banks_.get(), &TBankCommands::BHExportProIndexClick);
  connect(iPodatelna, &QAction::triggered, banks_.get(), &TBankCommands::iPodatelnaClick);
  // The menu item and the tool bar button share a text but are separate actions, so each needs its
  // own connection.
  for (QAction* item : {EditProfile, BEditProfile})
    connect(item, &QAction::triggered, tools_.get(), &TToolCommands::EditProfileClick);
  connect(Editorkontextovchnabdek1, &QAction::triggered, tools_.get(), &TToolCommands::Editorkontextovchnabdek1Click);
  connect(Internetovprohle1, &QAction::triggered, tools_.get(), &TToolCommands::Internetovprohle1Click);
  connect(TestproMAC1, &QAction::triggered, tools_.get(), &TToolCommands::TestproMAC1Click);
  // The keys of these four items must be assigned by now, since the helper reads them at the call.
  for (QAction* item : {Zmnitodhadnaprotokol1, ChangeOdhadVersion, TestproMAC1, EditProfile})
    ReachByShortcutWhileHidden(item, this);
}

