#include "MMainWindow.h"

#include "MainWindowAppStatus.h"
#include "ProgramInitialisation.h"
#include "ToolGlyphs.h"
#include "WorkSpaceFrame.h"

#include "app/calculatorform/CalcForm.h"
#include "app/mainwindow/dialogs/CalendarForm.h"
#include "controls/KXFormModal.h"
#include "controls/MessageWindow.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "document/comparables/ComparablesDatabaseClasses.h"
#include "market/forms/DBPorovTrhSearch.h"
#include "market/store/DataModuleDPN.h"
#include "controls/edits/KXStringEdit.h"
#include "core/time/KXDateTime.h"
#include "document/options/ProgramOptions.h"
#include "maps/forms/LexikonForm.h"
#include "methods/cost/forms/CostIndicatorWindows.h"
#include "methods/cost/forms/EditorVybaveniWindow.h"
#include "methods/cost/forms/RTS.h"
#include "methods/cost/forms/URS.h"
#include "protocols/forms/ZnaleckyDenikForm.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "reporting/forms/texts/ZasobnikEdit.h"
#include "reporting/texts/TextStack.h"
#include "shell/forms/UpdateDialog.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

namespace {

// The tool that this installation of the program does not carry.
void ToolMissing(const char* tool) {
  ShowMessageBox(AnsiString(tool) + " není v této instalaci programu k dispozici."_cp, "Upozornění"_cp,
                 MB_ICONINFORMATION);
}

// A tool window made just now joins the work space and the program's windows; either way
// it comes to the front.
void ShowCatalogueWindow(TFMainWindow& main, TKXForm* window, bool made) {
  if (!window) return;
  if (made) {
    main.TxrApplication()->InsertPopupWnd(window);
    // The frame takes the size the window was made with, not the small one its layout-less
    // controls would hint at.
    const QSize wanted = window->size();
    QMdiSubWindow* frame = AddWorkSpaceFrame(*main.WorkSpace(), window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    frame->resize(wanted + frame->size() - window->size());
  }
  for (QMdiSubWindow* frame : main.WorkSpace()->subWindowList())
    if (frame->widget() == window) {
      frame->show();
      main.WorkSpace()->setActiveSubWindow(frame);
    }
  window->show();
}

}  // namespace

void TFMainWindow::ConnectToolCommands(const QList<QWidget*>& holders) {
  // The tools' menu items and buttons, found by their captions and hints.
  const std::pair<const char*, void (TFMainWindow::*)()> commands[] = {
      {"&Znalecký deník"_cp, &TFMainWindow::Znaleckdenk1Click},
      {"Znalecký deník"_cp, &TFMainWindow::Znaleckdenk1Click},
      {"&Kalkulačka"_cp, &TFMainWindow::Kalkulaka1Click},
      {"Kalkulačka"_cp, &TFMainWindow::Kalkulaka1Click},
      {"K&alendář"_cp, &TFMainWindow::Kalend1Click},
      {"Kalendář"_cp, &TFMainWindow::Kalend1Click},
      {"&Lexikon měst a obcí ČR"_cp, &TFMainWindow::LexikonClick},
      {"Lexikon měst a obcí"_cp, &TFMainWindow::LexikonClick},
      {"Editor vybavení"_cp, &TFMainWindow::Editorstandard1Click},
      {"&Editor zásobníku textů"_cp, &TFMainWindow::Editorzsobnkutext1Click},
      {"Zásobník textů"_cp, &TFMainWindow::Editorzsobnkutext1Click},
      {"Databáze dat THU Ú&RS Praha"_cp, &TFMainWindow::DUrsClick},
      {"Databáze dat THU RTS &Brno"_cp, &TFMainWindow::DRtsClick},
      {"&Databáze  porovnatelných nemovitostí (DPN)"_cp, &TFMainWindow::DPorovnavaciClick},
      {"Aktualizace programu"_cp, &TFMainWindow::Aktualizaceprogramu1Click},
      {"Aktualizovat program"_cp, &TFMainWindow::Aktualizaceprogramu1Click},
      {"Nastavení"_cp, &TFMainWindow::Options1Click},
  };
  for (QWidget* holder : holders)
    for (QAction* action : holder->actions())
      for (const auto& [caption, handler] : commands)
        if (action->text() == AnsiToQString(caption)) connect(action, &QAction::triggered, this, handler);
}

void TFMainWindow::Znaleckdenk1Click() { ShowJournalWindow(); }

void TFMainWindow::Kalkulaka1Click() { OpenCalculator(qobject_cast<TKXWinControl*>(FocusedControl.data())); }

TFKalendar* TFMainWindow::Calendar() const { return calendar_; }

void TFMainWindow::Kalend1Click() {
  // Only a string edit takes a date as text.
  ShowCalendar(qobject_cast<TKXStringEdit*>(FocusedControl.data()));
}

void TFMainWindow::ShowCalendar(TKXStringEdit* target) {
  // Kept once made, and listed among the program's windows, from where it comes back.
  if (!calendar_) {
    calendar_ = new TFKalendar(this);
    TxrApplication()->InsertPopupWnd(calendar_);
  }
  TKXDateTime today;
  today.CurrentDate();
  calendar_->SetDate(today);
  calendar_->SetTargetEdit(target);
  calendar_->ShowModal();
}

TFLexikon* TFMainWindow::LexikonWindow() {
  if (!lexikonWindow_) {
    programLexikon_ = OpenLexikon();
    lexikonWindow_ = new TFLexikon(programLexikon_, this);
    TxrApplication()->InsertPopupWnd(lexikonWindow_);
  }
  return lexikonWindow_;
}

void TFMainWindow::LexikonClick() {
  TFLexikon* window = LexikonWindow();
  window->SetLexikon(programLexikon_);
  window->ShowModal();
}

DWORD TFMainWindow::ChooseCadastralArea(TCOMILexikonT& lexikon) {
  if (!lexikon.IsBound()) return 0;
  const LONG datum = lexikon.get_Datum();
  TFLexikon* window = LexikonWindow();
  window->SetLexikon(lexikon.Shared());
  window->SetKeyDate(datum);
  const int chosen = window->ShowModal();
  // The window's date edit moves the lexicon's date, to which the appraisal's population refers.
  lexikon.SelectDate(datum);
  return chosen > 0 ? DWORD(chosen) : 0;
}

void TFMainWindow::Editorstandard1Click() {
  bool made = false;
  TFEditorVybaveni* editor = ShowEditorVybaveni(EditOwnEquipmentCatalogue(), made);
  ShowCatalogueWindow(*this, editor, made);
}

void TFMainWindow::Editorzsobnkutext1Click() {
  if (!ZasobnikTextu) return ToolMissing("Zásobník textů"_cp);
  if (WZasobnikEdit) return ShowCatalogueWindow(*this, WZasobnikEdit, false);
  auto* editor = new TFZasobnikEdit;
  editor->setWindowIcon(ToolGlyph("≡"));
  MessageWindow loading("Načítá se zásobník textů ..."_cp);
  loading.Show();
  editor->FillTree(-1);
  ShowCatalogueWindow(*this, editor, true);
  loading.Hide();
}

void TFMainWindow::DUrsClick() {
  bool made = false;
  TFURS* window = ProvideUrsWindow(made);
  ShowCatalogueWindow(*this, window, made);
}

void TFMainWindow::DRtsClick() {
  bool made = false;
  TFRTS* window = ProvideRtsWindow(made);
  ShowCatalogueWindow(*this, window, made);
}

void TFMainWindow::DPorovnavaciClick() {
  if (!DataModuleDPN()) return ToolMissing("Databáze porovnatelných nemovitostí (DPN)"_cp);
  TKXDataClassObject criteria(&DC_DPN_SEARCH);
  SetNextFormData(&criteria, nullptr);
  QPointer<TFDBPorovEdit> browser = new TFDBPorovEdit(this);
  browser->Prepare();
  RunFormModal(*browser);
  delete browser.data();
  // The results are the data module's.
  if (TKXList* results = criteria.GetList("Seznam")) results->Clear(false);
}

void TFMainWindow::Aktualizaceprogramu1Click() {
  if (!WAktualizace) {
    auto* dialog = new TFAktualizace(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->LoadUpdateInfo();
  }
  WAktualizace->activateWindow();
  WAktualizace->exec();
}

// The options the user confirmed are on disk when the dialog closes, not only after a clean
// exit: a crash or a power cut must not take the appraiser's details with it.
void TFMainWindow::Options1Click() {
  constexpr int kOptionsConfirmed = 1;
  if (ShowOptionsDialog() == kOptionsConfirmed) SaveProgramOptions();
}
