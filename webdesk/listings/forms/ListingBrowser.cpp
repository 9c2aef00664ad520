/*
 * Builds the form shared by the listing browsers and turns the browser control's events into calls
 * that wait. NavigateWait and ExecuteScriptWait set a flag, start the work and process messages
 * until an event handler clears it, so other handlers of the form run in the meantime. Derived
 * forms add the portal buttons and data rows and supply the photo and gallery that the views here
 * display. The top bar is laid out anew at each resize of its inner panel. StopLoading ends a page
 * wait through the Cancelled flag.
 */
#include "webdesk/listings/forms/ListingBrowser.h"

#include "platform/browser/EdgeBrowser.h"
#include "platform/image/PictureReader.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/vcl/TextBoxes.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/listings/ListingPortals.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* MakeListingTool(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(parent->style()->standardIcon(icon));
  button->setToolTip(hint);
  button->setAutoRaise(true);
  return button;
}

// Enter belongs to the box that has the focus: the address box loads its page by itself, so no
// button of the form may be a default one that the same Enter would click as well.
QPushButton* MakeListingButton(QWidget* parent, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  return button;
}

// The side buttons start disabled: parsing needs a loaded page, and adding needs a successful
// parse.
QPushButton* MakeListingSideButton(QWidget* parent, const char* name, const QString& caption) {
  QPushButton* button = MakeListingButton(parent, caption);
  button->setObjectName(QString::fromLatin1(name));
  button->setEnabled(false);
  return button;
}

// A picture fitted into the label's box, its proportions kept.
void ShowFittedPicture(QLabel* label, const QImage& picture) {
  if (picture.isNull()) {
    label->clear();
    return;
  }
  // A picture of 300 x 200 in a box of 150 x 150 becomes 150 x 100; the label's alignment centres
  // it.
  label->setPixmap(QPixmap::fromImage(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Counted in SleepProcessingMessages(100) calls: ExecuteScriptWait gives up when the 32nd ends
// without a result.
constexpr int kListingScriptWaitSteps = 32;
constexpr int kNavigatePanelWidth = 597;
constexpr int kPortalButtonHeight = 30;
// Buttons are centred in the bar's height: (38 - 30) / 2 leaves 4 pixels above and below.
constexpr int kPortalBarHeight = 38;

}  // namespace

// Qt keeps override cursors on a stack, so a page wait inside a parse may nest. The destructor
// takes back exactly one, also on an early return or an exception.
TListingWaitCursor::TListingWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
TListingWaitCursor::~TListingWaitCursor() { QApplication::restoreOverrideCursor(); }

TFListingBrowser::TFListingBrowser(const char* settingsButtonName, TPortalBarDesign barDesign,
                                   TPortalBarLayout (*fitBar)(int room))
    : TBrowserDialog(true), barDesign_(std::move(barDesign)), fitBar_(fitBar) {
  setWindowTitle(QStringLiteral("Internetový prohlížeč, verze ") + QString::fromLatin1(kWebDeskVersion));
  setSizeGripEnabled(true);
  resize(1400, 900);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Creates the bar before any portal exists; derived constructors add theirs once this
  // constructor is done.
  BuildTopBar(settingsButtonName);
  layout->addWidget(Panel13);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  auto* browsers = new QWidget(splitter);
  browsers->setObjectName(QStringLiteral("ScrollBox1"));
  auto* browserLayout = new QVBoxLayout(browsers);
  browserLayout->setContentsMargins(0, 0, 0, 0);
  EdgeBrowser1 = MakeEdgeBrowser(browsers);
  EdgeBrowser1->setObjectName(QStringLiteral("EdgeBrowser1"));
  EdgeBrowser2 = MakeEdgeBrowser(browsers);
  EdgeBrowser2->setObjectName(QStringLiteral("EdgeBrowser2"));
  browserLayout->addWidget(EdgeBrowser1);
  browserLayout->addWidget(EdgeBrowser2);
  // The second control works out of sight; it shares the layout but takes no room while hidden.
  EdgeBrowser2->hide();
  splitter->addWidget(browsers);
  BuildSidePanel();
  splitter->addWidget(SideScrollBox);
  // Extra width goes to the browser side when the form grows; the starting sizes 935 and 465 add
  // up to the form's 1400.
  splitter->setStretchFactor(0, 1);
  splitter->setSizes({935, 465});
  layout->addWidget(splitter, 1);

  // The handlers must be in place before the views are made, or the outcome of the creation could
  // come with nobody listening.
  ConnectMainBrowser();
  // Both controls share the one profile; the views are made once the form is set up.
  EdgeBrowser1->CreateWebView();
  EdgeBrowser2->CreateWebView();
}

TFListingBrowser::~TFListingBrowser() = default;

void TFListingBrowser::BuildTopBar(const char* settingsButtonName) {
  Panel13 = new QWidget(this);
  Panel13->setObjectName(QStringLiteral("Panel13"));
  auto* border = new QHBoxLayout(Panel13);
  border->setContentsMargins(8, 8, 8, 8);
  TopPanelIn = new QWidget(Panel13);
  TopPanelIn->setObjectName(QStringLiteral("TopPanelIn"));
  TopPanelIn->setFixedHeight(kPortalBarHeight);
  TopPanelIn->setMinimumWidth(kNavigatePanelWidth);
  // The portal buttons have fixed positions and no layout, so eventFilter has to refit them
  // whenever this panel changes its size.
  TopPanelIn->installEventFilter(this);
  border->addWidget(TopPanelIn);
  BuildNavigatePanel(settingsButtonName);

  NextButton = MakeListingButton(TopPanelIn, QStringLiteral("další ..."));
  NextButton->setObjectName(QStringLiteral("NextButton"));
  NextButton->hide();
  NextPopupMenu = new QMenu(this);
  NextPopupMenu->setObjectName(QStringLiteral("NextPopupMenu"));
  connect(NextButton, &QPushButton::clicked, this, [this] { NextButtonClick(); });
}

// Adds a button and its overflow item under the same index, which Panel13Resize relies on when it
// shows one in place of the other. The bar design must have a left edge for that index: with the
// car bar, the third call gets x = 210.
void TFListingBrowser::AddPortal(const QString& caption, const QString& host, const std::function<void()>& click) {
  const std::size_t index = PortalButtons.size();
  QPushButton* button = MakeListingButton(TopPanelIn, caption);
  button->setToolTip(host);
  button->setGeometry(barDesign_.lefts[index], (kPortalBarHeight - kPortalButtonHeight) / 2, barDesign_.width,
                      kPortalButtonHeight);
  connect(button, &QPushButton::clicked, this, click);
  PortalButtons.push_back(button);
  QAction* item = NextPopupMenu->addAction(host);
  // Hidden at first because the button itself is on the bar; Panel13Resize swaps the two when the
  // room runs out.
  item->setVisible(false);
  connect(item, &QAction::triggered, this, click);
  PortalItems.push_back(item);
}

void TFListingBrowser::BuildNavigatePanel(const char* settingsButtonName) {
  NavigatePanel = new QWidget(TopPanelIn);
  NavigatePanel->setObjectName(QStringLiteral("NavigatePanel"));
  auto* row = new QHBoxLayout(NavigatePanel);
  row->setContentsMargins(4, 2, 0, 2);
  BackButton = MakeListingTool(NavigatePanel, "BackButton", QStyle::SP_ArrowBack, QStringLiteral("Zpět"));
  ForwardButton = MakeListingTool(NavigatePanel, "ForwardButton", QStyle::SP_ArrowForward, QStringLiteral("Vpřed"));
  RefreshButton = MakeListingTool(NavigatePanel, "RefreshButton", QStyle::SP_BrowserReload, QStringLiteral("Obnovit"));
  // There is no history to walk yet; SourceChanged enables these two buttons.
  BackButton->setEnabled(false);
  ForwardButton->setEnabled(false);
  URLEdit = new QLineEdit(NavigatePanel);
  KeepWithin(URLEdit);
  URLEdit->setObjectName(QStringLiteral("URLEdit"));
  NavigateButton = MakeListingButton(NavigatePanel, QStringLiteral("Přejít"));
  NavigateButton->setObjectName(QStringLiteral("NavigateButton"));
  StopButton = MakeListingTool(NavigatePanel, "StopButton", QStyle::SP_BrowserStop, QStringLiteral("Zastavit"));
  CookieSettingsButton = MakeListingTool(NavigatePanel, settingsButtonName, QStyle::SP_FileDialogDetailedView,
                                         QStringLiteral("Smayat COOKIE"));
  // The list type is spelled out because the controls have different classes and no common type
  // would be deduced. Only URLEdit stretches; the others keep their natural width.
  for (QWidget* control : std::initializer_list<QWidget*>{BackButton, ForwardButton, RefreshButton, URLEdit,
                                                          NavigateButton, StopButton, CookieSettingsButton})
    row->addWidget(control, control == URLEdit ? 1 : 0);

  SettingsPopupMenu = new QMenu(this);
  SettingsPopupMenu->setObjectName(QStringLiteral("SettingsPopupMenu"));
  KukiisMI = SettingsPopupMenu->addAction(QStringLiteral("Smazat Cookies"));
  KukiisMI->setObjectName(QStringLiteral("KukiisMI"));
  // The derived constructor sets the text, which names the domain the consent is for.
  ForceConsentMI = SettingsPopupMenu->addAction(QString());
  ForceConsentMI->setObjectName(QStringLiteral("ForceConsentMI"));

  connect(NavigateButton, &QPushButton::clicked, this, [this] { NavigateButtonClick(); });
  connect(URLEdit, &QLineEdit::returnPressed, this, [this] { NavigateButtonClick(); });
  connect(BackButton, &QToolButton::clicked, this, [this] { EdgeBrowser1->GoBack(); });
  connect(ForwardButton, &QToolButton::clicked, this, [this] { EdgeBrowser1->GoForward(); });
  connect(RefreshButton, &QToolButton::clicked, this, [this] { EdgeBrowser1->Refresh(); });
  connect(StopButton, &QToolButton::clicked, this, [this] { StopLoading(); });
  connect(CookieSettingsButton, &QToolButton::clicked, this, [this] { CookieSettingsButtonClick(); });
  connect(KukiisMI, &QAction::triggered, this, [this] { KukiisMIClick(); });
  connect(ForceConsentMI, &QAction::triggered, this, [this] { ForceConsentMIClick(); });
}

void TFListingBrowser::BuildSidePanel() {
  SideScrollBox = new QScrollArea(this);
  SideScrollBox->setObjectName(QStringLiteral("SideScrollBox"));
  SideScrollBox->setWidgetResizable(true);
  SideScrollBox->setMinimumWidth(300);
  auto* side = new QWidget(SideScrollBox);
  auto* column = new QVBoxLayout(side);
  ParseButton =
      MakeListingSideButton(side, "ParseButton", QStringLiteral("Získat data z portálu vč. úvodní fotografie"));
  ParseButtonFotogalerie = MakeListingSideButton(
      side, "ParseButtonFotogalerie", QStringLiteral("Získat data z portálu vč. všech dalších fotografií v galerii"));
  column->addWidget(ParseButton);
  column->addWidget(ParseButtonFotogalerie);

  MainSidePanel = new QWidget(side);
  MainSidePanel->setObjectName(QStringLiteral("MainSidePanel"));
  // Derived forms fill these rows. ZdrojLabel and Image1 are made here without a row, since their
  // place differs between the forms.
  mainRows_ = new QFormLayout(MainSidePanel);
  mainRows_->setContentsMargins(0, 4, 0, 4);
  ZdrojLabel = new QLabel(MainSidePanel);
  ZdrojLabel->setObjectName(QStringLiteral("ZdrojLabel"));
  Image1 = new QLabel(MainSidePanel);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(150, 150);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setFrameShape(QFrame::StyledPanel);
  column->addWidget(MainSidePanel);
  AddButton = MakeListingSideButton(side, "AddButton", QStringLiteral("Přidat získaná data do seznamu v ocenění"));
  column->addWidget(AddButton);

  ResultPanel = new QWidget(side);
  ResultPanel->setObjectName(QStringLiteral("ResultPanel"));
  auto* results = new QVBoxLayout(ResultPanel);
  results->setContentsMargins(0, 0, 0, 0);
  auto* galleryRow = new QHBoxLayout();
  PrevImg = MakeListingButton(ResultPanel, QStringLiteral("<<"));
  PrevImg->setObjectName(QStringLiteral("PrevImg"));
  ImageEnView1 = new QLabel(ResultPanel);
  ImageEnView1->setObjectName(QStringLiteral("ImageEnView1"));
  ImageEnView1->setFixedSize(105, 105);
  ImageEnView1->setAlignment(Qt::AlignCenter);
  NextImg = MakeListingButton(ResultPanel, QStringLiteral(">>"));
  NextImg->setObjectName(QStringLiteral("NextImg"));
  for (QWidget* control : std::initializer_list<QWidget*>{PrevImg, ImageEnView1, NextImg}) {
    galleryRow->addWidget(control);
    // The gallery controls stay hidden until ShowGalleryButtons finds something to show.
    control->hide();
  }
  galleryRow->addStretch(1);
  results->addLayout(galleryRow);
  CmdMemo = new TMemo(ResultPanel);
  CmdMemo->setObjectName(QStringLiteral("CmdMemo"));
  CmdMemo->setPlainText(QStringLiteral("var galerie = document.getElementsByClassName('css-1c5glad')[0];\n"
                                       "result = galerie.getElementsByTagName('img')[0].src"));
  RunButton = MakeListingButton(ResultPanel, QStringLiteral("Go!"));
  RunButton->setObjectName(QStringLiteral("RunButton"));
  // Without this policy Qt would not emit customContextMenuRequested, and the test menu would not
  // open on a right click.
  RunButton->setContextMenuPolicy(Qt::CustomContextMenu);
  GoPopupMenu = new QMenu(this);
  GoPopupMenu->setObjectName(QStringLiteral("GoPopupMenu"));
  FotoTestMI = GoPopupMenu->addAction(QStringLiteral("Test načítání foto"));
  FotoTestMI->setObjectName(QStringLiteral("FotoTestMI"));
  ResultMemo = new TMemo(ResultPanel);
  ResultMemo->setObjectName(QStringLiteral("ResultMemo"));
  for (QWidget* control : std::initializer_list<QWidget*>{CmdMemo, RunButton, ResultMemo}) results->addWidget(control);
  column->addWidget(ResultPanel);
  column->addStretch(1);
  SideScrollBox->setWidget(side);

  connect(RunButton, &QPushButton::clicked, this, [this] { RunButtonClick(); });
  connect(RunButton, &QPushButton::customContextMenuRequested, this,
          [this](const QPoint& at) { GoPopupMenu->popup(RunButton->mapToGlobal(at)); });
  connect(FotoTestMI, &QAction::triggered, this, [this] { FotoTestMIClick(); });
  connect(PrevImg, &QPushButton::clicked, this, [this] { PrevImgClick(); });
  connect(NextImg, &QPushButton::clicked, this, [this] { NextImgClick(); });
}

// Builds one row from an edit and its unit. Adding the edit to the line moves it into the row
// widget, so its position is then relative to that row and no longer to MainSidePanel.
QLabel* TFListingBrowser::AddUnitRow(const QString& label, QWidget* edit, const QString& unit) {
  auto* row = new QWidget(MainSidePanel);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(edit, 1);
  auto* unitLabel = new QLabel(unit, row);
  line->addWidget(unitLabel);
  mainRows_->addRow(label, row);
  return unitLabel;
}

void TFListingBrowser::ConnectMainBrowser() {
  EdgeBrowser1->OnCreateWebViewCompleted = [this](int result) { CreateWebViewCompleted(result); };
  EdgeBrowser1->OnSourceChanged = [this] { SourceChanged(); };
  EdgeBrowser1->OnNavigationCompleted = [this](bool success, int status) { NavigationCompleted(success, status); };
  EdgeBrowser1->OnExecuteScript = [this](int script, const QString& json) { ExecuteScriptCompleted(script, json); };
  EdgeBrowser1->OnNewWindowRequested = [this] { NewWindowRequested(); };
}

void TFListingBrowser::CreateWebViewCompleted(int result) {
  // Zero means the view was created; any other code is shown to the user.
  if (result == 0) return;
  ShowMessageBox("Objevil se problém při vytvoření komponety WebView2 pro získávání dat z internetu. Chyba: "_cp +
                     std::to_string(result),
                 "Chyba"_cp, MB_OK | MB_ICONWARNING);
}

void TFListingBrowser::SourceChanged() {
  // Follows the control's address as it changes, which overwrites whatever the user was typing in
  // the box.
  URLEdit->setText(EdgeBrowser1->LocationURL());
  // Only ever enabled here, as the control's history never shrinks while the form lives.
  if (EdgeBrowser1->CanGoBack()) BackButton->setEnabled(true);
  if (EdgeBrowser1->CanGoForward()) ForwardButton->setEnabled(true);
}

// Ends a page wait, and also handles navigations the page starts itself, when no wait is running.
void TFListingBrowser::NavigationCompleted(bool success, int webErrorStatus) {
  // Cleared before the wait step ends, so that NavigateWait finds the flag down when its loop goes
  // on.
  Navigating = false;
  EndWaitStep();
  if (!success) {
    NavigationError = QStringLiteral("Chyba č. %1").arg(webErrorStatus);
    // Code 9 gets its name added: "Chyba č. 9 - ConnectionAborted". Other codes are shown as the
    // number alone.
    if (webErrorStatus == 9) NavigationError += QStringLiteral(" - ConnectionAborted");
    return;
  }
  URLEdit->setText(EdgeBrowser1->LocationURL());
  // Data can be read only from a page that did load; after a failure ParseButton keeps its state,
  // which NavigateWait had set to disabled.
  ParseButton->setEnabled(true);
  PageCompleted(URLEdit->text());
}

void TFListingBrowser::PageCompleted(const QString&) {}

void TFListingBrowser::ExecuteScriptCompleted(int script, const QString& json) {
  // Any script's result is displayed, including those started by RunButtonClick, but only the one
  // being waited for goes on to end the wait.
  ResultMemo->setPlainText(json);
  if (script != pendingScript_) return;
  pendingScript_ = 0;
  ScriptPending = false;
  // The result is stored before the wait step ends, as ExecuteScriptWait reads it straight after
  // its loop.
  ScriptResult = json;
  EndWaitStep();
}

void TFListingBrowser::NewWindowRequested() {
  // The page went on in this control: a script wait ends with the empty result it started
  // with, and the script's late result no longer counts.
  ScriptPending = false;
  pendingScript_ = 0;
  EndWaitStep();
}

// Loads a page and processes messages until it is done. Returns 0 when loaded, -1 when the
// navigation could not start, 2 when the user stopped it and -10 when it failed, with
// NavigationError holding the reason in the -1 and -10 cases.
int TFListingBrowser::NavigateWait(const QString& url) {
  Cancelled = false;
  // Raised before the navigation starts, since its completion may already be handled by the
  // ProcessEventsLocally call that follows it.
  Navigating = true;
  ParseButton->setEnabled(false);
  ParseButtonFotogalerie->setEnabled(false);
  AddButton->setEnabled(false);
  TListingWaitCursor cursor;
  NavigationError.clear();
  // A script given up earlier no longer blocks the form: its page is being replaced.
  if (!scriptWaitRunning_ && ScriptPending) {
    ScriptPending = false;
    pendingScript_ = 0;
  }
  ProcessEventsLocally();
  try {
    EdgeBrowser1->Navigate(url);
  } catch (...) {
    Navigating = false;
    NavigationError = QStringLiteral("!!! Neznámá chyba navigace");
    return -1;
  }
  ProcessEventsLocally();
  const TLocalLoopRun wait(PageWaitText(windowTitle(), url, StopToolButtonName(StopButton->toolTip())));
  // StopLoading and NavigationCompleted both run from inside this loop, through the messages it
  // processes.
  while (Navigating) {
    SleepProcessingMessages(100);
    ProcessEventsLocally();
    // Tested after the messages are handled, so a stop that also makes the navigation fail returns
    // 2 and not -10.
    if (Cancelled) return 2;
  }
  return NavigationError.isEmpty() ? 0 : -10;
}

// Runs a script in the main control and waits for its result. Returns 0 with result filled in, -1
// when another script is still pending, and -2 when the script could not start or took too long;
// in the last two cases result is left untouched.
int TFListingBrowser::ExecuteScriptWait(const QString& script, QString& result) {
  if (ScriptPending) return -1;
  ScriptPending = true;
  // Emptied first, because NewWindowRequested ends the wait without storing anything and the
  // caller then gets an empty text.
  ScriptResult.clear();
  try {
    pendingScript_ = EdgeBrowser1->ExecuteScript(script);
  } catch (...) {
    // Nothing runs, so nothing will ever clear the flag.
    ScriptPending = false;
    pendingScript_ = 0;
    return -2;
  }
  // Tells NavigateWait that a loop is watching ScriptPending, so it must not drop the script as an
  // abandoned one.
  scriptWaitRunning_ = true;
  int waits = 0;
  while (ScriptPending) {
    SleepProcessingMessages(100);
    // The flag is tested again because the result may have arrived during the sleep: one that
    // comes in the 32nd step still counts. After giving up, ScriptPending stays set, and further
    // calls return -1 until the late result, a new-window request or NavigateWait clears it.
    if (ScriptPending && ++waits >= kListingScriptWaitSteps) {
      scriptWaitRunning_ = false;
      return -2;
    }
  }
  scriptWaitRunning_ = false;
  // ScriptResult holds the result as JSON, where a text stands in quotes; callers get it without
  // them.
  result = StripQuotes(ScriptResult);
  ScriptResult.clear();
  return 0;
}

// Shows the side panel for reading listings. The gallery button depends on the caller, and the
// script console appears only in debug mode.
void TFListingBrowser::PrepareSidePanel(bool galleryButton) {
  ParseButtonFotogalerie->setVisible(galleryButton);
  SideScrollBox->show();
  for (QWidget* control : std::initializer_list<QWidget*>{CmdMemo, ResultMemo, RunButton})
    control->setVisible(DebugMode);
}

void TFListingBrowser::NavigateButtonClick() { NavigateWait(URLEdit->text()); }

void TFListingBrowser::CookieSettingsButtonClick() {
  const QPoint centre = CookieSettingsButton->geometry().center();
  // The button's geometry is relative to NavigatePanel, so the point is mapped to the screen from
  // there.
  SettingsPopupMenu->popup(NavigatePanel->mapToGlobal(centre));
}

void TFListingBrowser::KukiisMIClick() {
  if (ShowMessageBox("Chcete smazat uložená Cookies?"_cp, "Cookies"_cp, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  QString ignored;
  // A date in the past makes the browser drop the CookieConsent cookie of the page on display. The
  // script's outcome does not matter here; the address is loaded again in either case.
  ExecuteScriptWait(QStringLiteral("document.cookie = 'CookieConsent=; expires=Thu, 01-Jan-70 00:00:01 GMT;'"), ignored);
  ShowMessageBox("Pro správnou funkci stránek doporučujeme povolit alespoň nutné Cookies. Bez povolení nemusí některé "
                 "stránky fungovat korektně!"_cp,
                 "Nastavení Cookies"_cp, MB_OK | MB_ICONINFORMATION);
  NavigateWait(URLEdit->text());
}

void TFListingBrowser::NextButtonClick() { NextPopupMenu->popup(NextButton->mapToGlobal(NextButton->rect().bottomLeft())); }

void TFListingBrowser::RunButtonClick() {
  try {
    // The script's number is not kept, so its result is shown by ExecuteScriptCompleted but cannot
    // end a wait for another script.
    EdgeBrowser1->ExecuteScript(CmdMemo->toPlainText());
  } catch (...) {
    ResultMemo->setPlainText(QStringLiteral("null"));
  }
}

void TFListingBrowser::FotoTestMIClick() {
  QString address = ResultMemo->toPlainText();
  StripQuotes(address);
  // The address's own query is cut off before the portal's photo query is appended: "a.jpg?x=1" is
  // reduced to "a.jpg" first.
  if (const int query = address.indexOf(QLatin1Char('?')); query >= 0) address.truncate(query);
  LoadPhoto(address + PortalAPhotoQuery());
}

// Photo() is supplied by the derived form, so the shared loader works on the photo in that form's
// side panel.
bool TFListingBrowser::LoadPhoto(const QString& url) { return LoadListingPhoto(Photo(), *this, url); }

void TFListingBrowser::ShowPhoto(const QImage& picture) { ShowFittedPicture(Image1, picture); }

void TFListingBrowser::SetPhotoHint(const QString& hint) { Image1->setToolTip(hint); }

void TFListingBrowser::SetResultText(const QString& text) { ResultMemo->setPlainText(text); }

void TFListingBrowser::AddResultLine(const QString& line) { ResultMemo->appendPlainText(line); }

void TFListingBrowser::ShowGallery() {
  // Goes back to the start of the gallery before drawing, so the picture and the state of the
  // arrows agree.
  Gallery().Restart();
  ShowGalleryPicture();
  ShowGalleryButtons();
}

void TFListingBrowser::ShowGalleryPicture() {
  // The picture is the portal's: one that does not decode leaves the view empty.
  TPicture picture;
  const QByteArray bytes = Gallery().Current();
  // The length is passed explicitly because picture data may contain zero bytes, which would cut a
  // plain C string short.
  const bool decoded = ReadKnownPicture(AnsiString(bytes.constData(), std::size_t(bytes.size())), picture);
  ShowFittedPicture(ImageEnView1, decoded ? picture.Image : QImage());
}

void TFListingBrowser::ShowGalleryButtons() {
  const bool visible = Gallery().Visible();
  for (QWidget* control : std::initializer_list<QWidget*>{ImageEnView1, PrevImg, NextImg}) control->setVisible(visible);
  // The arrows depend on the current position, so this has to run after each move and each change
  // of the gallery.
  PrevImg->setEnabled(Gallery().PrevEnabled());
  NextImg->setEnabled(Gallery().NextEnabled());
}

void TFListingBrowser::PrevImgClick() {
  // The picture is decoded again only if the position really moved; the arrows are refreshed in
  // both cases.
  if (Gallery().Prev()) ShowGalleryPicture();
  ShowGalleryButtons();
}

void TFListingBrowser::NextImgClick() {
  if (Gallery().Next()) ShowGalleryPicture();
  ShowGalleryButtons();
}

// Empties the views only. The caller must have cleared the gallery data before, or the arrows and
// the picture box would be shown again.
void TFListingBrowser::ClearPhotoAndGallery() {
  ShowFittedPicture(Image1, QImage());
  Image1->setToolTip(QString());
  ImageEnView1->clear();
  ShowGalleryButtons();
}

void TFListingBrowser::Panel13Resize() {
  // With 1384 pixels in TopPanelIn and 597 for navigation, 787 remain. The real-estate bar then
  // keeps its first six buttons, and "další ..." stands at x = 610, the place of the seventh; the
  // car bar ends at 609 and fits whole.
  const int room = TopPanelIn->width() - NavigatePanel->width();
  const TPortalBarLayout layout = fitBar_(room);
  // Bounded by both lists, because a resize may come before the portals have been added.
  for (std::size_t i = 0; i < PortalButtons.size() && i < layout.visible.size(); ++i) {
    PortalButtons[i]->setVisible(layout.visible[i]);
    PortalItems[i]->setVisible(!layout.visible[i]);
  }
  NextButton->setVisible(layout.nextVisible);
  if (layout.nextVisible)
    NextButton->setGeometry(layout.nextLeft, (kPortalBarHeight - kPortalButtonHeight) / 2, barDesign_.width,
                            kPortalButtonHeight);
}

bool TFListingBrowser::eventFilter(QObject* watched, QEvent* event) {
  // NextButton is the last part of the bar that the fitting needs, so once it exists NavigatePanel
  // does too; an earlier resize is let through without fitting.
  if (watched == TopPanelIn && event->type() == QEvent::Resize && NextButton) {
    // Keeps the navigation panel at the right edge. It has to be placed first, as Panel13Resize
    // subtracts its width.
    NavigatePanel->setGeometry(TopPanelIn->width() - kNavigatePanelWidth, 0, kNavigatePanelWidth, kPortalBarHeight);
    Panel13Resize();
  }
  // The event is passed on, so TopPanelIn still handles its own resize.
  return QDialog::eventFilter(watched, event);
}

void TFListingBrowser::StopLoading() {
  // Set before the controls stop, so a failure they report on stopping is already known to be the
  // user's doing when NavigateWait looks.
  Cancelled = true;
  EdgeBrowser1->Stop();
  EdgeBrowser2->Stop();
}
