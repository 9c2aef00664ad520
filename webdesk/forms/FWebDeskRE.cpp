/*
 * Drives an embedded Edge browser from a Qt dialog and turns its event callbacks into blocking
 * calls. NavigateWait and ExecuteScriptWait start an operation, then pump messages until a
 * callback clears the shared flag, Navigating or ScriptPending. Because messages are pumped,
 * toolbar and menu handlers can run inside a wait; that is how StopLoading and CloseForm end a
 * navigation wait, through Cancelled. Closing hides the form but keeps the object, so flags left
 * by one use are reset when the next navigation starts.
 */
#include "webdesk/forms/FWebDeskRE.h"

#include "platform/browser/EdgeBrowser.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/listings/ListingPortals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The hourglass while a wait runs, restored on every way out.
class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  // Qt keeps override cursors on a stack, so each set needs exactly one restore; a copy would
  // restore twice.
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

QToolButton* MakeNavigateTool(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(parent->style()->standardIcon(icon));
  button->setToolTip(hint);
  button->setAutoRaise(true);
  return button;
}

// The buttons start disabled because no page has been loaded to read from; NavigationCompleted
// enables ParseButton after a successful load.
QPushButton* MakeSideButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setEnabled(false);
  return button;
}

// The number of pumping rounds ExecuteScriptWait grants a script before it gives up with -2.
constexpr int kScriptWaitSteps = 32;

}  // namespace

TFWebDeskRE::TFWebDeskRE() : QDialog(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("FWebDeskRE"));
  setWindowTitle(QStringLiteral("Internetový prohlížeč, verze ") + QString::fromLatin1(kWebDeskVersion));
  setSizeGripEnabled(true);
  resize(1400, 900);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  BuildNavigatePanel();
  layout->addWidget(NavigatePanel);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  auto* browsers = new QWidget(splitter);
  auto* browserLayout = new QVBoxLayout(browsers);
  browserLayout->setContentsMargins(0, 0, 0, 0);
  EdgeBrowser1 = MakeEdgeBrowser(browsers);
  EdgeBrowser1->setObjectName(QStringLiteral("EdgeBrowser1"));
  EdgeBrowser2 = MakeEdgeBrowser(browsers);
  EdgeBrowser2->setObjectName(QStringLiteral("EdgeBrowser2"));
  browserLayout->addWidget(EdgeBrowser1);
  browserLayout->addWidget(EdgeBrowser2);
  // The hidden second control takes no room in the layout, so the first one fills the whole left
  // pane.
  EdgeBrowser2->hide();
  splitter->addWidget(browsers);
  BuildSidePanel();
  splitter->addWidget(SideScrollBox);
  splitter->setStretchFactor(0, 1);
  // 935 and 465 add up to the initial width of 1400; when the window is resized, the stretch
  // factor gives the change to the browser pane.
  splitter->setSizes({935, 465});
  layout->addWidget(splitter, 1);

  // The panels must exist by now, since the callbacks write to URLEdit, ParseButton and
  // ResultMemo. The callbacks in turn must be set before CreateWebView, whose outcome is reported
  // through one of them.
  ConnectMainBrowser();
  // Both controls share the one profile; the views are made once the form is set up.
  EdgeBrowser1->CreateWebView();
  EdgeBrowser2->CreateWebView();
}

// Clearing the global pointer lets ShowBrowser make a new form instead of using a destroyed one;
// the test leaves the pointer alone when it names another form.
TFWebDeskRE::~TFWebDeskRE() {
  if (FWebDeskRE == this) FWebDeskRE = nullptr;
}

void TFWebDeskRE::BuildNavigatePanel() {
  NavigatePanel = new QWidget(this);
  NavigatePanel->setObjectName(QStringLiteral("NavigatePanel"));
  auto* row = new QHBoxLayout(NavigatePanel);
  row->setContentsMargins(4, 4, 4, 4);
  BackButton = MakeNavigateTool(NavigatePanel, "BackButton", QStyle::SP_ArrowBack, QStringLiteral("Zpět"));
  ForwardButton = MakeNavigateTool(NavigatePanel, "ForwardButton", QStyle::SP_ArrowForward, QStringLiteral("Vpřed"));
  RefreshButton = MakeNavigateTool(NavigatePanel, "RefreshButton", QStyle::SP_BrowserReload, QStringLiteral("Obnovit"));
  // There is no history yet; SourceChanged enables each button once the control can move that way.
  BackButton->setEnabled(false);
  ForwardButton->setEnabled(false);
  URLEdit = new QLineEdit(NavigatePanel);
  URLEdit->setObjectName(QStringLiteral("URLEdit"));
  NavigateButton = new QPushButton(QStringLiteral("Přejít"), NavigatePanel);
  NavigateButton->setObjectName(QStringLiteral("NavigateButton"));
  // As the default button it is pressed by Enter in URLEdit, which works because keyPressEvent
  // passes keys other than Escape on to QDialog.
  NavigateButton->setDefault(true);
  StopButton = MakeNavigateTool(NavigatePanel, "StopButton", QStyle::SP_BrowserStop, QStringLiteral("Zastavit"));
  CookieSettingsButton = MakeNavigateTool(NavigatePanel, "CookieSettingsButton", QStyle::SP_FileDialogDetailedView,
                                          QStringLiteral("Smayat COOKIE"));
  for (QWidget* control : std::initializer_list<QWidget*>{BackButton, ForwardButton, RefreshButton, URLEdit,
                                                          NavigateButton, StopButton, CookieSettingsButton})
    row->addWidget(control, control == URLEdit ? 1 : 0);

  SettingsPopupMenu = new QMenu(this);
  SettingsPopupMenu->setObjectName(QStringLiteral("SettingsPopupMenu"));
  KukiisMI = SettingsPopupMenu->addAction(QStringLiteral("Smazat Cookies"));
  KukiisMI->setObjectName(QStringLiteral("KukiisMI"));
  ForceConsentMI = SettingsPopupMenu->addAction(QStringLiteral("Vynutit souhlas pro ") + PortalADomain());
  ForceConsentMI->setObjectName(QStringLiteral("ForceConsentMI"));

  connect(NavigateButton, &QPushButton::clicked, this, [this] { NavigateButtonClick(); });
  // Back, Forward and Refresh go straight to the control without NavigateWait, so they neither
  // block nor disable the read buttons; their completion still arrives in NavigationCompleted.
  connect(BackButton, &QToolButton::clicked, this, [this] { EdgeBrowser1->GoBack(); });
  connect(ForwardButton, &QToolButton::clicked, this, [this] { EdgeBrowser1->GoForward(); });
  connect(RefreshButton, &QToolButton::clicked, this, [this] { EdgeBrowser1->Refresh(); });
  connect(StopButton, &QToolButton::clicked, this, [this] { StopLoading(); });
  connect(CookieSettingsButton, &QToolButton::clicked, this, [this] { CookieSettingsButtonClick(); });
  connect(KukiisMI, &QAction::triggered, this, [this] { KukiisMIClick(); });
  connect(ForceConsentMI, &QAction::triggered, this, [this] { ForceConsentMIClick(); });
}

void TFWebDeskRE::BuildSidePanel() {
  SideScrollBox = new QScrollArea(this);
  SideScrollBox->setObjectName(QStringLiteral("SideScrollBox"));
  SideScrollBox->setWidgetResizable(true);
  auto* side = new QWidget(SideScrollBox);
  auto* column = new QVBoxLayout(side);
  ParseButton = MakeSideButton(side, "ParseButton", QStringLiteral("Získat data z portálu vč. úvodní fotografie"));
  ParseButtonFotogalerie = MakeSideButton(side, "ParseButtonFotogalerie",
                                          QStringLiteral("Získat data z portálu vč. všech dalších fotografií v galerii"));
  AddButton = MakeSideButton(side, "AddButton", QStringLiteral("Přidat získaná data do seznamu v ocenění"));
  CmdMemo = new QPlainTextEdit(side);
  CmdMemo->setObjectName(QStringLiteral("CmdMemo"));
  // A script run hands back the value of its last expression, here the assigned image address, so
  // the sample needs no return statement.
  CmdMemo->setPlainText(QStringLiteral("var galerie = document.getElementsByClassName('css-1c5glad')[0];\n"
                                       "result = galerie.getElementsByTagName('img')[0].src"));
  RunButton = new QPushButton(QStringLiteral("Go!"), side);
  RunButton->setObjectName(QStringLiteral("RunButton"));
  ResultMemo = new QPlainTextEdit(side);
  ResultMemo->setObjectName(QStringLiteral("ResultMemo"));
  for (QWidget* control : std::initializer_list<QWidget*>{ParseButton, ParseButtonFotogalerie, AddButton, CmdMemo,
                                                          RunButton, ResultMemo})
    column->addWidget(control);
  column->addStretch(1);
  SideScrollBox->setWidget(side);
  connect(RunButton, &QPushButton::clicked, this, [this] { RunButtonClick(); });
}

// Only the first control is connected, so events of EdgeBrowser2 never touch the wait flags or the
// address line.
void TFWebDeskRE::ConnectMainBrowser() {
  EdgeBrowser1->OnCreateWebViewCompleted = [this](int result) { CreateWebViewCompleted(result); };
  EdgeBrowser1->OnSourceChanged = [this] { SourceChanged(); };
  EdgeBrowser1->OnNavigationCompleted = [this](bool success, int status) { NavigationCompleted(success, status); };
  EdgeBrowser1->OnExecuteScript = [this](int script, const QString& json) { ExecuteScriptCompleted(script, json); };
  EdgeBrowser1->OnNewWindowRequested = [this] { NewWindowRequested(); };
}

// Zero means the view was created; another value is shown to the user as a decimal number.
void TFWebDeskRE::CreateWebViewCompleted(int result) {
  if (result == 0) return;
  ShowMessageBox("Objevil se problém při vytvoření komponety WebView2 pro získávání dat z internetu. Chyba: "_cp +
                     std::to_string(result),
                 "Chyba"_cp, MB_OK | MB_ICONWARNING);
}

void TFWebDeskRE::SourceChanged() {
  // Keeping the line in step with the page matters beyond display: NavigateButtonClick and
  // KukiisMIClick load whatever address stands here.
  URLEdit->setText(EdgeBrowser1->LocationURL());
  // Only ever enabled here, as the control's history never shrinks while the form lives.
  if (EdgeBrowser1->CanGoBack()) BackButton->setEnabled(true);
  if (EdgeBrowser1->CanGoForward()) ForwardButton->setEnabled(true);
}

// Navigating is cleared before the outcome is examined, so a failed load ends the wait too. The
// text in NavigationError is what makes NavigateWait return -10; status 9, for example, gives
// "Chyba č. 9 - ConnectionAborted".
void TFWebDeskRE::NavigationCompleted(bool success, int webErrorStatus) {
  Navigating = false;
  if (!success) {
    NavigationError = QStringLiteral("Chyba č. %1").arg(webErrorStatus);
    if (webErrorStatus == 9) NavigationError += QStringLiteral(" - ConnectionAborted");
    return;
  }
  URLEdit->setText(EdgeBrowser1->LocationURL());
  ParseButton->setEnabled(true);
}

// The memo shows the raw JSON of whichever script finished, but only the awaited script number may
// end the wait and fill ScriptResult.
void TFWebDeskRE::ExecuteScriptCompleted(int script, const QString& json) {
  ResultMemo->setPlainText(json);
  if (script != pendingScript_) return;
  pendingScript_ = 0;
  ScriptPending = false;
  ScriptResult = json;
}

// The interrupted ExecuteScriptWait still returns 0, so its callers must not take 0 alone as proof
// that the script produced a value.
void TFWebDeskRE::NewWindowRequested() {
  // The page went on in this control: a script wait ends with the empty result it started
  // with, and the script's late result no longer counts.
  ScriptPending = false;
  pendingScript_ = 0;
}

int TFWebDeskRE::NavigateWait(const QString& url) {
  // Cancelled stays true after a stop or a closed form; left set, it would make the loop below
  // return 2 in its first round.
  Cancelled = false;
  Navigating = true;
  ParseButton->setEnabled(false);
  ParseButtonFotogalerie->setEnabled(false);
  AddButton->setEnabled(false);
  TWaitCursor cursor;
  // The return value is derived from this text, so an old error would turn a successful load into
  // -10.
  NavigationError.clear();
  // A script given up earlier no longer blocks the form: its page is being replaced.
  if (!scriptWaitRunning_ && ScriptPending) {
    ScriptPending = false;
    pendingScript_ = 0;
  }
  QCoreApplication::processEvents();
  try {
    EdgeBrowser1->Navigate(url);
  } catch (...) {
    // No completion will follow a navigation that did not start, so the flag is cleared here.
    Navigating = false;
    NavigationError = QStringLiteral("!!! Neznámá chyba navigace");
    return -1;
  }
  QCoreApplication::processEvents();
  // There is no time limit: the loop ends when NavigationCompleted clears Navigating or when
  // Cancelled is set. Cancelled is tested after pumping, so a stop wins over a page that completes
  // in the same round.
  while (Navigating) {
    SleepProcessingMessages(100);
    QCoreApplication::processEvents();
    if (Cancelled) return 2;
  }
  return NavigationError.isEmpty() ? 0 : -10;
}

// Only one wait can run at a time; a handler that calls this again during the pumping gets -1. The
// result argument is written only when 0 is returned.
int TFWebDeskRE::ExecuteScriptWait(const QString& script, QString& result) {
  if (ScriptPending) return -1;
  ScriptPending = true;
  ScriptResult.clear();
  try {
    // ExecuteScriptCompleted compares with this number, so the result has to arrive after the
    // assignment, during the pumping below.
    pendingScript_ = EdgeBrowser1->ExecuteScript(script);
  } catch (...) {
    // Nothing runs, so nothing will ever clear the flag.
    ScriptPending = false;
    pendingScript_ = 0;
    return -2;
  }
  // Tells a NavigateWait started from a handler during the pumping that this script is still
  // awaited and must not be dropped.
  scriptWaitRunning_ = true;
  int waits = 0;
  while (ScriptPending) {
    SleepProcessingMessages(100);
    // The flag is tested again after pumping, so a result that arrives in the 32nd round still
    // counts.
    if (ScriptPending && ++waits >= kScriptWaitSteps) {
      scriptWaitRunning_ = false;
      // ScriptPending stays true on this way out, so further calls get -1 until the late result
      // arrives, a new window is requested or NavigateWait drops the script.
      return -2;
    }
  }
  scriptWaitRunning_ = false;
  // The result is JSON, in which the text abc arrives as "abc"; the caller gets abc.
  result = StripQuotes(ScriptResult);
  ScriptResult.clear();
  return 0;
}

void TFWebDeskRE::NavigateButtonClick() { NavigateWait(URLEdit->text()); }

void TFWebDeskRE::CookieSettingsButtonClick() {
  // The button's geometry is relative to its parent, hence the mapping through NavigatePanel and
  // not through the button itself.
  const QPoint centre = CookieSettingsButton->geometry().center();
  SettingsPopupMenu->popup(NavigatePanel->mapToGlobal(centre));
}

void TFWebDeskRE::KukiisMIClick() {
  if (ShowMessageBox("Chcete smazat uložená Cookies?"_cp, "Cookies"_cp, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  QString ignored;
  // A past expiry date is how a script removes a cookie. It acts on the page now shown, so it has
  // to run before the address is loaded again.
  ExecuteScriptWait(QStringLiteral("document.cookie = 'CookieConsent=; expires=Thu, 01-Jan-70 00:00:01 GMT;'"), ignored);
  ShowMessageBox("Pro správnou funkci stránek doporučujeme povolit alespoň nutné Cookies. Bez povolení nemusí některé "
                 "stránky fungovat korektně!"_cp,
                 "Nastavení Cookies"_cp, MB_OK | MB_ICONINFORMATION);
  NavigateWait(URLEdit->text());
}

void TFWebDeskRE::ForceConsentMIClick() {
  URLEdit->setText(PortalAConsentAddress());
  NavigateWait(URLEdit->text());
}

// The script's number is not kept, so its result goes to ResultMemo alone and cannot end a running
// ExecuteScriptWait. A script that fails to start shows "null".
void TFWebDeskRE::RunButtonClick() {
  try {
    EdgeBrowser1->ExecuteScript(CmdMemo->toPlainText());
  } catch (...) {
    ResultMemo->setPlainText(QStringLiteral("null"));
  }
}

// Cancelled ends a NavigateWait at its next round; ExecuteScriptWait does not look at it and runs
// on until its result or its limit.
void TFWebDeskRE::StopLoading() {
  Cancelled = true;
  EdgeBrowser1->Stop();
  EdgeBrowser2->Stop();
}

// Closing the window and rejecting the dialog both come here, so either way a running NavigateWait
// returns 2 and done() ends the exec() in ShowBrowser.
void TFWebDeskRE::CloseForm() {
  Cancelled = true;
  done(QDialog::Rejected);
}

void TFWebDeskRE::closeEvent(QCloseEvent* event) {
  event->accept();
  CloseForm();
}

void TFWebDeskRE::reject() { CloseForm(); }

void TFWebDeskRE::keyPressEvent(QKeyEvent* event) {
  // A browser window stays open on Escape, which a page may use for itself.
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}
