/*
 * Carries out the tool commands: actions found by caption are tied to handlers, which open a
 * tool's window and take from the host the owner, the work space or the focused control they need.
 * The calendar and the lexicon window are made once and reused through guarded pointers, while
 * catalogue windows join the work space as frames. The lexicon window serves the program's lexicon
 * and an appraisal's alike, so both users set the lexicon before they show it.
 */
#include "ToolCommands.h"

#include "IToolCommandHost.h"

#include "program/calculatorform/CalcForm.h"
#include "program/mainwindow/commands/ConversionTest.h"
#include "program/mainwindow/dialogs/CalendarForm.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "program/mainwindow/window/ToolGlyphs.h"
#include "program/mainwindow/window/WebBrowserCommand.h"
#include "program/mainwindow/window/WorkSpaceFrame.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/MessageWindow.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "services/market/forms/DBPorovTrhSearch.h"
#include "services/market/store/DataModuleDPN.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "services/cadastre/forms/BrowserProxy.h"
#include "services/maps/forms/LexikonForm.h"
#include "appraisal/methods/cost/forms/CostIndicatorWindows.h"
#include "appraisal/methods/cost/forms/EditorVybaveniWindow.h"
#include "appraisal/methods/cost/forms/RTS.h"
#include "appraisal/methods/cost/forms/URS.h"
#include "services/protocols/forms/ZnaleckyDenikForm.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/forms/contexts/EditorKontextu.h"
#include "report/forms/profiles/Profil.h"
#include "report/forms/texts/ZasobnikEdit.h"
#include "report/texts/TextStack.h"
#include "program/startup/forms/UpdateDialog.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

namespace {

// The tool that this installation of the program does not carry.
void ToolMissing(const char* tool) {
  // The name opens the sentence as it stands, so callers pass it without a menu caption's
  // ampersand.
  ShowMessageBox(AnsiString(tool) + " není v této instalaci programu k dispozici."_cp, "Upozornění"_cp,
                 MB_ICONINFORMATION);
}

// A tool window made just now joins the work space and the program's windows; either way
// it comes to the front.
void ShowCatalogueWindow(IToolCommandHost& host, TKXForm* window, bool made) {
  // Without a window there is nothing to list or raise, whatever made says.
  if (!window) return;
  if (made) {
    host.TxrApplication()->InsertPopupWnd(window);
    // The frame takes the size the window was made with, not the small one its layout-less
    // controls would hint at.
    const QSize wanted = window->size();
    QMdiSubWindow* frame = AddWorkSpaceFrame(*host.WorkSpace(), window);
    // Closing deletes the frame and the window inside it instead of hiding them.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    // The frame is larger than its window by the borders and the title bar, and this difference is
    // measured after show(). A window made at 800 by 600 whose frame now measures 416 by 338
    // around 400 by 300 gets a frame of 816 by 638.
    frame->resize(wanted + frame->size() - window->size());
  }
  // A new window and one that was already open are both found through the frame that holds them,
  // so either becomes the active sub-window.
  for (QMdiSubWindow* frame : host.WorkSpace()->subWindowList())
    if (frame->widget() == window) {
      frame->show();
      host.WorkSpace()->setActiveSubWindow(frame);
    }
  window->show();
}

}  // namespace

TToolCommands::TToolCommands(IToolCommandHost& host) : host_(host) {}

TToolCommands::~TToolCommands() = default;

// The texts must match exactly, ampersands and double spaces included, which is why several tools
// stand in the table both with a menu caption and with a button hint. An action that matches no
// row stays unconnected. Calling this twice over the same holders would connect the handlers
// twice, and one click would then run a tool twice.
void TToolCommands::ConnectToolCommands(const QList<QWidget*>& holders) {
  // The tools' menu items and buttons, found by their captions and hints.
  const std::pair<const char*, void (TToolCommands::*)()> commands[] = {
      {"&Znalecký deník"_cp, &TToolCommands::Znaleckdenk1Click},
      {"Znalecký deník"_cp, &TToolCommands::Znaleckdenk1Click},
      {"&Kalkulačka"_cp, &TToolCommands::Kalkulaka1Click},
      {"Kalkulačka"_cp, &TToolCommands::Kalkulaka1Click},
      {"K&alendář"_cp, &TToolCommands::Kalend1Click},
      {"Kalendář"_cp, &TToolCommands::Kalend1Click},
      {"&Lexikon měst a obcí ČR"_cp, &TToolCommands::LexikonClick},
      {"Lexikon měst a obcí"_cp, &TToolCommands::LexikonClick},
      {"Editor vybavení"_cp, &TToolCommands::Editorstandard1Click},
      {"&Editor zásobníku textů"_cp, &TToolCommands::Editorzsobnkutext1Click},
      {"Zásobník textů"_cp, &TToolCommands::Editorzsobnkutext1Click},
      {"Databáze dat THU Ú&RS Praha"_cp, &TToolCommands::DUrsClick},
      {"Databáze dat THU RTS &Brno"_cp, &TToolCommands::DRtsClick},
      {"&Databáze  porovnatelných nemovitostí (DPN)"_cp, &TToolCommands::DPorovnavaciClick},
      {"Aktualizace programu"_cp, &TToolCommands::Aktualizaceprogramu1Click},
      {"Aktualizovat program"_cp, &TToolCommands::Aktualizaceprogramu1Click},
      {"Nastavení"_cp, &TToolCommands::Options1Click},
  };
  for (QWidget* holder : holders)
    for (QAction* action : holder->actions())
      for (const auto& [caption, handler] : commands)
        if (action->text() == AnsiToQString(caption)) connect(action, &QAction::triggered, this, handler);
}

void TToolCommands::Znaleckdenk1Click() { ShowJournalWindow(); }

// The cast gives null without a focused control or for one of another class, and the calculator is
// then opened with that null.
void TToolCommands::Kalkulaka1Click() { OpenCalculator(qobject_cast<TKXWinControl*>(host_.FocusedLibraryControl())); }

TFKalendar* TToolCommands::Calendar() const { return calendar_; }

void TToolCommands::Kalend1Click() {
  // Only a string edit takes a date as text.
  ShowCalendar(qobject_cast<TKXStringEdit*>(host_.FocusedLibraryControl()));
}

void TToolCommands::ShowCalendar(TKXStringEdit* target) {
  // Kept once made, and listed among the program's windows, from where it comes back.
  if (!calendar_) {
    // The guarded pointer clears itself if the form is destroyed, so the next call makes and lists
    // a new one.
    calendar_ = new TFKalendar(host_.CommandWindow());
    host_.TxrApplication()->InsertPopupWnd(calendar_);
  }
  // Date and target are set at each call, a null target included, so the shared form does not
  // carry over those of the previous caller.
  TKXDateTime today;
  today.CurrentDate();
  calendar_->SetDate(today);
  calendar_->SetTargetEdit(target);
  calendar_->ShowModal();
}

TFLexikon* TToolCommands::LexikonWindow() {
  if (!lexikonWindow_) {
    // The program's lexicon is opened just here, together with the window, so programLexikon_ may
    // be used only after this method has run.
    programLexikon_ = OpenLexikon();
    lexikonWindow_ = new TFLexikon(programLexikon_, host_.CommandWindow());
    host_.TxrApplication()->InsertPopupWnd(lexikonWindow_);
  }
  return lexikonWindow_;
}

void TToolCommands::LexikonClick() {
  // This call comes first because it fills programLexikon_. The lexicon is then set again each
  // time, since ChooseCadastralArea may have left an appraisal's lexicon in the shared window.
  TFLexikon* window = LexikonWindow();
  window->SetLexikon(programLexikon_);
  window->ShowModal();
}

DWORD TToolCommands::ChooseCadastralArea(TCOMILexikonT& lexikon) {
  // An unbound lexicon offers nothing to choose from, and the answer is the same 0 as for no
  // choice.
  if (!lexikon.IsBound()) return 0;
  const LONG datum = lexikon.get_Datum();
  TFLexikon* window = LexikonWindow();
  window->SetLexikon(lexikon.Shared());
  window->SetKeyDate(datum);
  const int chosen = window->ShowModal();
  // The window's date edit moves the lexicon's date, to which the appraisal's population refers.
  lexikon.SelectDate(datum);
  // A positive modal result is the area's code. The test also keeps a negative result from
  // wrapping round: -1 as a DWORD would be 4294967295.
  return chosen > 0 ? DWORD(chosen) : 0;
}

void TToolCommands::Editorstandard1Click() {
  bool made = false;
  // Only a window reported as made is listed and framed; one that was already open is just brought
  // forward.
  TFEditorVybaveni* editor = ShowEditorVybaveni(EditOwnEquipmentCatalogue(), made);
  ShowCatalogueWindow(host_, editor, made);
}

void TToolCommands::Editorzsobnkutext1Click() {
  // Without the text stack the user gets a message, and an editor already open is raised rather
  // than made a second time.
  if (!ZasobnikTextu) return ToolMissing("Zásobník textů"_cp);
  if (WZasobnikEdit) return ShowCatalogueWindow(host_, WZasobnikEdit, false);
  auto* editor = new TFZasobnikEdit;
  editor->setWindowIcon(ToolGlyph("≡"));
  MessageWindow loading("Načítá se zásobník textů ..."_cp);
  loading.Show();
  // The tree is filled before the window is shown, and the loading message stays up through both
  // steps.
  editor->FillTree(-1);
  ShowCatalogueWindow(host_, editor, true);
  loading.Hide();
}

void TToolCommands::DUrsClick() {
  bool made = false;
  TFURS* window = ProvideUrsWindow(made);
  ShowCatalogueWindow(host_, window, made);
}

void TToolCommands::DRtsClick() {
  bool made = false;
  TFRTS* window = ProvideRtsWindow(made);
  ShowCatalogueWindow(host_, window, made);
}

void TToolCommands::DPorovnavaciClick() {
  if (!DataModuleDPN()) return ToolMissing("Databáze porovnatelných nemovitostí (DPN)"_cp);
  // The criteria are lent to the form by address and read again after the modal run, so they must
  // outlive the form, which is deleted before this method returns.
  TKXDataClassObject criteria(&DC_DPN_SEARCH);
  SetNextFormData(&criteria, nullptr);
  // If the form is already gone after its modal run, the guarded pointer is null and the delete
  // below does nothing.
  QPointer<TFDBPorovEdit> browser = new TFDBPorovEdit(host_.CommandWindow());
  browser->Prepare();
  RunFormModal(*browser);
  delete browser.data();
  // The results are the data module's.
  if (TKXList* results = criteria.GetList("Seznam")) results->Clear(false);
}

void TToolCommands::Aktualizaceprogramu1Click() {
  if (!WAktualizace) {
    // The new dialog is set up through the local pointer but run through WAktualizace, so making
    // it has to set that variable. The update information is loaded only for a new dialog.
    auto* dialog = new TFAktualizace(host_.CommandWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->LoadUpdateInfo();
  }
  WAktualizace->activateWindow();
  WAktualizace->exec();
}

// The options the user confirmed are on disk when the dialog closes, not only after a clean
// exit: a crash or a power cut must not take the appraiser's details with it.
void TToolCommands::Options1Click() {
  constexpr int kOptionsConfirmed = 1;
  // Any other result leaves both the stored options and the proxy alone.
  if (ShowOptionsDialog() != kOptionsConfirmed) return;
  SaveProgramOptions();
  // A proxy set on "Komunikace" holds for the next request, not only after a restart.
  ApplyViewerProxy(OptionGroup(ogKomunikace));
}

void TToolCommands::EditProfileClick() { ShowProfil(host_.KXReporter1(), host_.CommandWindow()); }

void TToolCommands::Editorkontextovchnabdek1Click() { ShowEditorKontextu(host_.CommandWindow()); }

void TToolCommands::Internetovprohle1Click() { ShowWebBrowser(); }

void TToolCommands::TestproMAC1Click() {
  host_.TxrApplication()->MessageBoxA(ConversionTestText(64, 94), "Testování převodů"_cp, MB_ICONINFORMATION);
}
