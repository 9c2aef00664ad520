/*
 * Shows the program options as tabbed pages over a working copy and decides whether that copy is
 * applied or dropped. The session owns the copy, and the pages edit it through the form's data
 * objects; the services page stands apart with its own change check, apply and reset. Ok and a
 * confirmed window close both go through ApplyChanges, which stores the entry being typed, then
 * applies the services page, then the session. RunOptionsForm wraps the window in a local event
 * loop and turns its outcome into a modal result.
 */
#include "program/options/OptionsForm.h"

#include "program/options/BankOptionsFrame.h"
#include "program/options/CalculationOptionsFrames.h"
#include "program/options/CommunicationOptionsFrame.h"
#include "program/options/IdentityOptionsFrames.h"
#include "program/options/JournalOptionsFrame.h"
#include "program/options/OptionsPages.h"
#include "program/options/OptionsSession.h"
#include "program/options/OtherOptionsFrames.h"
#include "program/options/ProgramOptionsFrame.h"
#include "program/options/ServicesOptionsFrame.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXMainEdit.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXPanel.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// Both results are nonzero, so RunOptionsForm can read 0 as a window that ended without an answer.
constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;
constexpr int kOptionsWidth = 940;
constexpr int kPageHeight = 560;
constexpr int kPanelHeight = 44;
// Room beside the tab row for the page frame's border, and round the dialog on the screen.
constexpr int kOptionsTabRowSlack = 8;
constexpr int kOptionsScreenMargin = 32;

// The index is the page's position in OptionsPages(), so the op constants must follow that order.
// opSluzby has no case and reaches the default; another page added without a case would also
// become a services page.
TOptionsFrame* MakeFrame(int index, QWidget* owner, QWidget* container) {
  switch (index) {
    case opProgram: return new TFProgramOptionsFrame(owner, container);
    case opUser: return new TFUserOptionsFrame(owner, container);
    case opAdresare: return new TFAdresareOptionsFrame(owner, container);
    case opStranka: return new TFStrankaOptionsFrame(owner, container);
    case opBanky: return new TFBankyOptionsFrame(owner, container);
    case opTisk: return new TFTiskOptionsFrame(owner, container);
    case opColor: return new TFColorOptionsFrame(owner, container);
    case opVypocet: return new TFVypocetOptionsFrame(owner, container);
    case opKomunikace: return new TFKomunikaceOptionsFrame(owner, container);
    case opBrowser: return new TFBrowserOptionsFrame(owner, container);
    case opZnaleckyDenik: return new TFZDOptionsFrame(owner, container);
    case opDPN: return new TFGroupOptionsFrame(owner, container, "FDPNOptionFrame1", "DPN");
    case opMetodiky: return new TFMetodikyOptionsFrame(owner, container);
    default: return new TFServicesOptionsFrame(owner, container);
  }
}

TKXButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, 10, width, 26);
  return button;
}

// The edit box that holds the focus inside the window, with its entry still being typed.
TKXMainEdit* EditBeingTyped(QWidget* window) {
  // The focus may sit on a child inside the edit, so the search climbs the parents. The nearest
  // edit decides: if its entry is not being typed, the answer is null and the climb ends.
  for (QWidget* widget = window->focusWidget(); widget && widget != window; widget = widget->parentWidget()) {
    if (auto* edit = dynamic_cast<TKXMainEdit*>(widget)) return edit->GetMStatus() == stEdited ? edit : nullptr;
  }
  return nullptr;
}

}  // namespace

// The session is created before the body runs, because the body already hands its copy to the
// controls.
TFOptions::TFOptions(TKXDataObject* workingCopy, QWidget* owner)
    : TKXForm(owner), session_(std::make_unique<TOptionsSession>(workingCopy)) {
  setObjectName("FOptions");
  setWindowTitle(AnsiToQString("Nastavení"_cp));
  EditsProgramWideData = true;
  SetDataObjects(session_->Copy(), nullptr);

  KXPageControl1 = new QTabWidget(this);
  KXPageControl1->setObjectName("KXPageControl1");
  const auto pages = OptionsPages();
  // One index serves as tab number, position in frames_ and argument of MakeFrame. Hidden pages
  // therefore get a tab and a frame too, or the numbers of the pages after them would shift.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(pages[i].name);
    scroll->setFrameShape(QFrame::NoFrame);
    KXPageControl1->addTab(scroll, AnsiToQString(pages[i].caption));
    TOptionsFrame* frame = MakeFrame(int(i), this, scroll);
    // The scroll area takes ownership of the frame, so frames_ only refers to it.
    scroll->setWidget(frame);
    frames_.push_back(frame);
    KXPageControl1->setTabVisible(int(i), pages[i].visible);
  }
  KXPageControl1->setCurrentIndex(opProgram);
  const QScreen* screen = KXPageControl1->screen();
  // The width is measured only now because it depends on the finished row of tabs; 0 stands for an
  // unknown screen.
  const int width = OptionsDialogWidth(*KXPageControl1, screen ? screen->availableGeometry().width() : 0);
  resize(width, kPageHeight + kPanelHeight);
  KXPageControl1->setGeometry(4, 4, width - 8, kPageHeight - 4);

  KXPanel1 = new TKXPanel(this);
  KXPanel1->setObjectName("KXPanel1");
  KXPanel1->SetBevelOuter(bvNone);
  KXPanel1->setGeometry(0, kPageHeight, width, kPanelHeight);
  // The buttons are placed from the right edge: at a width of 940, Ok spans 740 to 830 and Cancel
  // 840 to 930.
  OkButton = MakeButton(KXPanel1, "OkButton", "Ok", width - 200, 90);
  CancelButton = MakeButton(KXPanel1, "CancelButton", "Zrušit"_cp, width - 100, 90);
  ResetButton = MakeButton(KXPanel1, "ResetButton", "Nastavit původní hodnoty"_cp, 8, 200);
  OkButton->OnClick = [this](TKXWinControl*) { OkButtonClick(); };
  CancelButton->OnClick = [this](TKXWinControl*) { CancelButtonClick(); };
  ResetButton->OnClick = [this](TKXWinControl*) { ResetButtonClick(); };

  KXPopupMenu1 = new TKXPopupMenu(this);
  KXPopupMenu1->setObjectName("KXPopupMenu1");
  aktulnkarty1 = new TKXMenuItem(AnsiToQString("aktuální karty"_cp), KXPopupMenu1);
  aktulnkarty1->setObjectName("aktulnkarty1");
  vechnykarty1 = new TKXMenuItem(AnsiToQString("všech karet"_cp), KXPopupMenu1);
  vechnykarty1->setObjectName("vechnykarty1");
  KXPopupMenu1->addAction(aktulnkarty1);
  KXPopupMenu1->addAction(vechnykarty1);
  KXPopupMenu1->Loaded();
  connect(aktulnkarty1, &QAction::triggered, this, [this] { aktulnkarty1Click(); });
  connect(vechnykarty1, &QAction::triggered, this, [this] { vechnykarty1Click(); });

  // This question is for closing the window by other means than the buttons; CloseWith removes the
  // handler before it closes.
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  Loaded();
}

// Defined here, where TOptionsSession is a complete type, as the unique_ptr needs to delete it;
// the header only declares the class.
TFOptions::~TFOptions() = default;

int TFOptions::ActivePageIndex() const { return KXPageControl1->currentIndex(); }

void TFOptions::SetActivePageIndex(int index) { KXPageControl1->setCurrentIndex(index); }

TKXCustomFrame* TFOptions::PageFrame(int index) const {
  return index >= 0 && std::size_t(index) < frames_.size() ? frames_[std::size_t(index)] : nullptr;
}

TFServicesOptionsFrame* TFOptions::ServicesPage() const {
  // The unchecked cast relies on MakeFrame building this type for opSluzby, and the access on the
  // constructor having filled frames_.
  return static_cast<TFServicesOptionsFrame*>(frames_[opSluzby]);
}

bool TFOptions::PageTabVisible(int index) const { return KXPageControl1->isTabVisible(index); }

bool TFOptions::ApplyChanges() {
  // The typed entry goes first so that it reaches the copy before the copy is applied. A refusal
  // here or on the services page returns before session_->Apply(), and the dialog stays open.
  if (TKXMainEdit* edit = EditBeingTyped(this)) {
    if (!edit->SetData(nullptr, setStore)) return false;
  }
  if (!ServicesPage()->Apply()) {
    // Brings the refusing page to the front, since the user may have pressed Ok on another one.
    SetActivePageIndex(opSluzby);
    return false;
  }
  session_->Apply();
  return true;
}

void TFOptions::CloseWith(int modalResult) {
  // Without this, close() would run FormCloseQuery and ask about changes the user has already
  // decided on.
  OnCloseQuery = nullptr;
  SetModalResult(modalResult);
  close();
}

void TFOptions::OkButtonClick() {
  if (ApplyChanges()) CloseWith(kModalOk);
}

void TFOptions::CancelButtonClick() { CloseWith(kModalCancel); }

void TFOptions::FormCloseQuery(bool& canClose) {
  // Only a change is worth the question: a value still being typed reaches the copy first.
  // An entry the edit refuses is a change the user has to decide on.
  TKXMainEdit* typing = EditBeingTyped(this);
  const bool stored = !typing || typing->SetData(nullptr, setStore);
  // A refused entry makes stored false, so the question is asked even when the session and the
  // services page report no change.
  if (stored && !session_->Changed() && !ServicesPage()->Changed()) {
    canClose = true;
    SetModalResult(kModalCancel);
    return;
  }
  if (QApplication::activeWindow() != this) OkButton->setFocus();
  const int answer = ShowMessageBox("Provedené změny ve volbách nejsou uloženy!\nChcete tyto změny uložit?"_cp,
                                    "Upozornění:"_cp, MB_YESNO | MB_ICONINFORMATION);
  // Any answer but Yes closes without applying. Yes closes only if ApplyChanges succeeds;
  // otherwise the window stays open and its modal result is not set here.
  canClose = answer != IDYES || ApplyChanges();
  if (canClose) SetModalResult(answer == IDYES ? kModalOk : kModalCancel);
}

void TFOptions::ResetButtonClick() {
  // The button's position is relative to the panel, so the panel's top is added; its left is 0 and
  // needs no adding. The corner is at 208, 570 in the form, and popup() wants it in screen
  // coordinates.
  const QPoint corner(ResetButton->x() + ResetButton->width(), ResetButton->y() + KXPanel1->y());
  KXPopupMenu1->popup(mapToGlobal(corner));
}

void TFOptions::aktulnkarty1Click() {
  if (ShowMessageBox("Chcete nastavit původní hodnoty?"_cp, "Dotaz", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The session does not hold the services' values, so this page resets itself and the other pages
  // need no reload.
  if (ActivePageIndex() == opSluzby) {
    ServicesPage()->ResetToInstallation();
    return;
  }
  session_->ResetPage(ActivePageIndex());
  ReloadPages();
}

void TFOptions::vechnykarty1Click() {
  if (ShowMessageBox("Chcete nastavit všechny původní hodnoty?"_cp, "Dotaz", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  session_->ResetAll();
  ReloadPages();
  // ReloadPages skips the services page, so it has to be reset separately.
  ServicesPage()->ResetToInstallation();
}

void TFOptions::ReloadPages() {
  // The controls get the session's current copy before the pages are told to refresh from it.
  SetDataObjects(session_->Copy(), nullptr);
  // The services page keeps what the user typed: no group of the record holds it.
  for (TKXCustomFrame* frame : frames_)
    if (auto* page = dynamic_cast<TOptionsFrame*>(frame); page && frame != ServicesPage()) page->Reloaded();
}

int OptionsDialogWidth(const QTabWidget& pages, int screenWidth) {
  // The last 8 matches the margin of 4 on each side that the constructor leaves around the tabs.
  const int tabs = pages.tabBar()->sizeHint().width() + kOptionsTabRowSlack + 8;
  const int room = screenWidth > 0 ? screenWidth - kOptionsScreenMargin : tabs;
  // A tab row hint of 1100 makes tabs 1116: a screen of 1920 gives 1116, one of 1080 gives 1048,
  // and one of 800 still gives 940. The inner max keeps the upper bound from falling below the
  // lower one, which std::clamp does not allow.
  return std::clamp(tabs, kOptionsWidth, std::max(kOptionsWidth, room));
}

int RunOptionsForm(TKXDataObject* workingCopy) {
  // QPointer turns null if the form is destroyed while the loop runs; the result is then Cancel
  // and the delete does nothing.
  QPointer<TFOptions> form = new TFOptions(workingCopy);
  form->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  form->OnClose = [&loop](TKXForm*, TCloseAction& action) {
    // Hiding instead of destroying keeps the form alive until its modal result has been read
    // below.
    action = caHide;
    loop.quit();
  };
  form->show();
  loop.exec();
  const int result = form ? form->GetModalResult() : kModalCancel;
  delete form.data();
  return result ? result : kModalCancel;
}

void InstallOptionsDialog() {
  // The current shell is read, changed in one member and set again, so its other members keep
  // their values.
  ProgramOptionsShell shell = GetProgramOptionsShell();
  shell.runOptionsForm = RunOptionsForm;
  SetProgramOptionsShell(std::move(shell));
}
