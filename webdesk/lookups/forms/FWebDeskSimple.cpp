/*
 * Runs one browser dialog for three jobs: collecting forest stands, choosing a cost price, and
 * showing and capturing a map. SetMode picks the panel and the start address, showEvent starts a
 * short timer, and the timer's handler loads the page through NavigateWait. From then on the
 * buttons drive the work: they run page scripts through ExecuteScriptWait and leave what was read
 * in Stands, Prices or the Chosen fields, or the picture in CaptureStream. Both waits block their
 * caller but keep events flowing, and the browser's callbacks end them through the flags
 * Navigating and ScriptPending.
 */
#include "webdesk/lookups/forms/FWebDeskSimple.h"

#include "platform/browser/EdgeBrowser.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/TextBoxes.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/lookups/MapPage.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// The limit for one script, in milliseconds. ReadStands runs three scripts in turn, so a slow page
// can hold it for close to nine seconds.
constexpr int kLookupScriptWaitMs = 3000;

// The hourglass while a navigation runs, restored on every way out.
class TLookupWaitCursor {
 public:
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. That is why the
  // class cannot be copied: a copy would restore a cursor it had not set.
  TLookupWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TLookupWaitCursor() { QApplication::restoreOverrideCursor(); }
  TLookupWaitCursor(const TLookupWaitCursor&) = delete;
  TLookupWaitCursor& operator=(const TLookupWaitCursor&) = delete;
};

QFont LookupFont(const char* family, int pixels, bool bold) {
  QFont font(QString::fromLatin1(family));
  // A size in pixels does not change with the screen's DPI, unlike a point size.
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QToolButton* MakeLookupTool(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(parent->style()->standardIcon(icon));
  button->setToolTip(hint);
  button->setAutoRaise(true);
  return button;
}

QPushButton* MakeLookupButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  // In a QDialog push buttons are auto-default, so Enter typed in the address line would also
  // press one of them. With this off, Enter there only starts the navigation.
  button->setAutoDefault(false);
  return button;
}

QPlainTextEdit* MakeLookupMemo(QWidget* parent, const char* name, const QStringList& lines) {
  auto* memo = new QPlainTextEdit(lines.join(QLatin1Char('\n')), parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setReadOnly(true);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  return memo;
}

// Only the host is shown to the user as a hint, without scheme, port or path.
QString HostOf(OutsideSite site) { return QUrl(QString::fromStdString(OutsideSiteRoot(site))).host(); }

}  // namespace

// The order of the steps matters: BuildRtsPanel parents its panel to Splitter1, so the splitter
// must exist first, and the browser's callbacks are connected before CreateWebView so that none of
// its events can come too early.
TFWebDeskSimple::TFWebDeskSimple() : TBrowserDialog(false) {
  setObjectName(QStringLiteral("FWebDeskSimple"));
  setWindowTitle(QStringLiteral("Internetový prohlžeč"));
  setFont(QFont(QStringLiteral("Tahoma")));
  setSizeGripEnabled(true);
  resize(1200, 860);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildUhulPanel();
  BuildMapPanel();
  layout->addWidget(UHULPanel);
  layout->addWidget(MapyCzPanel);

  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  ScrollBox2 = new QScrollArea(Splitter1);
  ScrollBox2->setObjectName(QStringLiteral("ScrollBox2"));
  ScrollBox2->setWidgetResizable(true);
  ScrollBox2->setFrameShape(QFrame::NoFrame);
  auto* box = new QWidget(ScrollBox2);
  browserBox_ = new QGridLayout(box);
  browserBox_->setContentsMargins(0, 0, 0, 0);
  EdgeBrowser1 = MakeEdgeBrowser(box);
  EdgeBrowser1->setObjectName(QStringLiteral("EdgeBrowser1"));
  browserBox_->addWidget(EdgeBrowser1, 0, 0);
  ScrollBox2->setWidget(box);
  BuildRtsPanel();
  // The explicit order fixes the indexes used below: 0 is the browser, which takes the spare
  // width, and 1 is the price panel, which the user may narrow but not collapse.
  Splitter1->addWidget(ScrollBox2);
  Splitter1->addWidget(RTSPanel);
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 0);
  Splitter1->setCollapsible(1, false);
  layout->addWidget(Splitter1, 1);

  StartTimer = new QTimer(this);
  StartTimer->setObjectName(QStringLiteral("StartTimer"));
  StartTimer->setInterval(300);
  connect(StartTimer, &QTimer::timeout, this, [this] { StartTimerTimer(); });
  StartTimer->start();

  ConnectBrowser();
  EdgeBrowser1->CreateWebView();
}

TFWebDeskSimple::~TFWebDeskSimple() {
  // The global pointer is cleared only when it still names this form, so destroying one instance
  // does not drop another that has taken its place.
  if (FWebDeskSimple == this) FWebDeskSimple = nullptr;
}

void TFWebDeskSimple::BuildUhulPanel() {
  UHULPanel = new QWidget(this);
  UHULPanel->setObjectName(QStringLiteral("UHULPanel"));
  UHULPanel->setFont(LookupFont("Calibri", 15, false));
  auto* outer = new QVBoxLayout(UHULPanel);
  outer->setContentsMargins(8, 8, 8, 8);
  TopPanelIn = new QFrame(UHULPanel);
  TopPanelIn->setObjectName(QStringLiteral("TopPanelIn"));
  TopPanelIn->setFrameShape(QFrame::Panel);
  TopPanelIn->setFrameShadow(QFrame::Sunken);
  auto* rows = new QVBoxLayout(TopPanelIn);
  rows->setContentsMargins(5, 5, 5, 5);
  auto* row = new QHBoxLayout;
  rows->addLayout(row);
  // The hint on both forest buttons names the NLI host, also after the menu has led to the other
  // portal.
  const QString hint = HostOf(OutsideSite::ForestNli);
  UHULButton = new QToolButton(TopPanelIn);
  UHULButton->setObjectName(QStringLiteral("UHULButton"));
  UHULButton->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
  UHULButton->setIconSize(QSize(40, 40));
  UHULButton->setToolTip(hint);
  UHULButton->setAutoRaise(true);
  ParseEtazButton = MakeLookupButton(TopPanelIn, "ParseEtazButton", QStringLiteral("Přidat načtené porosty do ocenění"), hint);
  ParseEtazButton->setFont(LookupFont("Calibri", 19, true));
  ParseEtazButton->setStyleSheet(QStringLiteral("color: green;"));
  ZalesneniCheckBox = new QCheckBox(QStringLiteral("vč. zalesnění"), TopPanelIn);
  ZalesneniCheckBox->setObjectName(QStringLiteral("ZalesneniCheckBox"));
  Memo1 = MakeLookupMemo(
      TopPanelIn, "Memo1",
      {QStringLiteral("Kliknutím na lesní porost na mapě se zobrazí podrobná tabulka s informacemi o porostech."),
       QStringLiteral("Pro správné fungování je nutné mít kliknuto vlevo dole na ikonu \"Hospodářská kniha z mapy\" !")});
  Memo1->setFont(LookupFont("Calibri", 13, false));
  Memo1->setStyleSheet(QStringLiteral("color: grey; background: transparent;"));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Measured after the font is set, since the height depends on it. The text has two lines, does
  // not wrap and shows no scroll bars; with a line spacing of 16 pixels the box is 2 * 16 + 14 =
  // 46 high.
  Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 2 + 14);
  // The navigation controls sit inside TopPanelIn, so that frame must exist by now. They are
  // needed in every mode, even while this panel is hidden: NavigateWait reads StopButton's hint
  // and NavigationCompleted writes to URLEdit.
  BuildNavigatePanel();
  for (QWidget* control : std::initializer_list<QWidget*>{UHULButton, ParseEtazButton, ZalesneniCheckBox})
    row->addWidget(control);
  // The address needs the room more than the guidance, which gets a line of its own.
  row->addWidget(NavigatePanel, 1);
  rows->addWidget(Memo1);
  outer->addWidget(TopPanelIn);

  UHULPopupMenu = new QMenu(this);
  UHULPopupMenu->setObjectName(QStringLiteral("UHULPopupMenu"));
  NLIMenuItem = UHULPopupMenu->addAction(QStringLiteral("Národní lesnický institut NLI (nli.cz)"));
  NLIMenuItem->setObjectName(QStringLiteral("NLIMenuItem"));
  UHULMenuItem = UHULPopupMenu->addAction(QStringLiteral("Ústav pro hosp. úpravu lesů (uhul.cz)"));
  UHULMenuItem->setObjectName(QStringLiteral("UHULMenuItem"));
  connect(UHULButton, &QToolButton::clicked, this, [this] { UHULButtonClick(); });
  connect(NLIMenuItem, &QAction::triggered, this, [this] { NLIMenuItemClick(); });
  connect(UHULMenuItem, &QAction::triggered, this, [this] { UHULMenuItemClick(); });
  connect(ParseEtazButton, &QPushButton::clicked, this, [this] { ParseEtazButtonClick(); });
}

void TFWebDeskSimple::BuildNavigatePanel() {
  NavigatePanel = new QWidget(TopPanelIn);
  NavigatePanel->setObjectName(QStringLiteral("NavigatePanel"));
  auto* row = new QHBoxLayout(NavigatePanel);
  row->setContentsMargins(4, 2, 0, 2);
  BackButton = MakeLookupTool(NavigatePanel, "BackButton", QStyle::SP_ArrowBack, QStringLiteral("Zpět"));
  ForwardButton = MakeLookupTool(NavigatePanel, "ForwardButton", QStyle::SP_ArrowForward, QStringLiteral("Vpřed"));
  RefreshButton = MakeLookupTool(NavigatePanel, "RefreshButton", QStyle::SP_BrowserReload, QStringLiteral("Obnovit"));
  // There is no history before the first page; OnSourceChanged enables the two arrows once the
  // browser reports that it can go back or forward.
  BackButton->setEnabled(false);
  ForwardButton->setEnabled(false);
  URLEdit = new QLineEdit(NavigatePanel);
  KeepWithin(URLEdit);
  URLEdit->setObjectName(QStringLiteral("URLEdit"));
  NavigateButton = MakeLookupButton(NavigatePanel, "NavigateButton", QStringLiteral("Přejít"), QString());
  StopButton = MakeLookupTool(NavigatePanel, "StopButton", QStyle::SP_BrowserStop, QStringLiteral("Zastavit"));
  // The address line alone has a stretch factor, so it takes the width the buttons leave.
  for (QWidget* control : std::initializer_list<QWidget*>{BackButton, ForwardButton, RefreshButton, URLEdit,
                                                          NavigateButton, StopButton})
    row->addWidget(control, control == URLEdit ? 1 : 0);
  connect(NavigateButton, &QPushButton::clicked, this, [this] { NavigateButtonClick(); });
  connect(URLEdit, &QLineEdit::returnPressed, this, [this] { NavigateButtonClick(); });
  connect(BackButton, &QToolButton::clicked, this, [this] { EdgeBrowser1->GoBack(); });
  connect(ForwardButton, &QToolButton::clicked, this, [this] { EdgeBrowser1->GoForward(); });
  connect(RefreshButton, &QToolButton::clicked, this, [this] { EdgeBrowser1->Refresh(); });
  connect(StopButton, &QToolButton::clicked, this, [this] { StopButtonClick(); });
}

void TFWebDeskSimple::BuildMapPanel() {
  MapyCzPanel = new QWidget(this);
  MapyCzPanel->setObjectName(QStringLiteral("MapyCzPanel"));
  auto* outer = new QVBoxLayout(MapyCzPanel);
  outer->setContentsMargins(8, 8, 8, 8);
  Panel2 = new QFrame(MapyCzPanel);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setFrameShadow(QFrame::Sunken);
  auto* row = new QHBoxLayout(Panel2);
  const QString hint = HostOf(OutsideSite::MapService);
  MapyCzButton = MakeLookupButton(Panel2, "MapyCzButton", QStringLiteral("Načíst mapu znovu"), hint);
  SpeedButton2 = MakeLookupButton(Panel2, "SpeedButton2", QStringLiteral("Uložit načtenou mapu do příloh"), hint);
  for (QPushButton* button : {MapyCzButton, SpeedButton2}) button->setFont(LookupFont("Calibri", 16, true));
  StopButton2 = MakeLookupTool(Panel2, "StopButton2", QStyle::SP_BrowserStop, QStringLiteral("Zastavit"));
  row->addWidget(MapyCzButton);
  row->addWidget(SpeedButton2);
  row->addWidget(StopButton2);
  row->addStretch(1);
  outer->addWidget(Panel2);
  connect(MapyCzButton, &QPushButton::clicked, this, [this] { MapyCzButtonClick(); });
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
  // The map panel has a stop button of its own because the other one is hidden with the forest
  // panel; both lead to the same handler.
  connect(StopButton2, &QToolButton::clicked, this, [this] { StopButtonClick(); });
}

void TFWebDeskSimple::BuildRtsPanel() {
  RTSPanel = new QWidget(Splitter1);
  RTSPanel->setObjectName(QStringLiteral("RTSPanel"));
  RTSPanel->setMinimumWidth(300);
  auto* column = new QVBoxLayout(RTSPanel);
  column->setContentsMargins(8, 8, 8, 8);
  PolozkaHeadPanel = new QWidget(RTSPanel);
  PolozkaHeadPanel->setObjectName(QStringLiteral("PolozkaHeadPanel"));
  auto* head = new QVBoxLayout(PolozkaHeadPanel);
  head->setContentsMargins(0, 0, 0, 0);
  const QString hint = HostOf(OutsideSite::CostIndicators);
  RTSNavigateButton = MakeLookupButton(PolozkaHeadPanel, "RTSNavigateButton", QStringLiteral("RTS - hlavní stránka"), hint);
  RTSParseButton = MakeLookupButton(PolozkaHeadPanel, "RTSParseButton", QStringLiteral("Načíst a analyzovat ceny"), hint);
  const QStringList guidance{QStringLiteral("Vlevo v seznamu si rozklikněte příslušnou "),
                             QStringLiteral("položku z cenových ukazatelů a stiskněte "),
                             QStringLiteral("tlačítko pro načtení a analýzu cen, program "),
                             QStringLiteral("načte ceny a případně doplní konstrukčně "),
                             QStringLiteral("materiálové charakteristiky. Pak si vyberte "),
                             QStringLiteral("kterou cenu budete chtít použít."),
                             QStringLiteral("Uváděné ceny jsou bez DPH.")};
  RTSMemo = MakeLookupMemo(PolozkaHeadPanel, "RTSMemo", guidance);
  RTSMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The height follows the number of guidance lines, so a line may be added or removed without
  // touching this. Seven lines at a spacing of 16 pixels give 7 * 16 + 14 = 126.
  RTSMemo->setFixedHeight(RTSMemo->fontMetrics().lineSpacing() * int(guidance.size()) + 14);
  head->addWidget(RTSNavigateButton);
  head->addWidget(RTSParseButton);
  head->addWidget(RTSMemo);
  column->addWidget(PolozkaHeadPanel);

  ScrollBox1 = new QScrollArea(RTSPanel);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setWidgetResizable(true);
  auto* items = new QWidget(ScrollBox1);
  auto* itemSlots = new QGridLayout(items);
  // The loop must fill every element of the Polozka arrays, because RTSParseButtonClick walks the
  // whole of PolozkaPanel and uses each pointer without a check.
  for (int index = 0; index < 9; ++index) BuildItemSlot(itemSlots, index);
  // The slots take rows 0 to 8; the empty row 9 takes the spare height and keeps the visible slots
  // together at the top.
  itemSlots->setRowStretch(9, 1);
  ScrollBox1->setWidget(items);
  column->addWidget(ScrollBox1, 1);
  connect(RTSNavigateButton, &QPushButton::clicked, this, [this] { RTSNavigateButtonClick(); });
  connect(RTSParseButton, &QPushButton::clicked, this, [this] { RTSParseButtonClick(); });
}

// Builds one price slot and stores its controls under the zero-based index, while object names and
// the click handler count from 1: index 0 gives "PolozkaPanel1" and PolozkaButtonClick(1).
void TFWebDeskSimple::BuildItemSlot(QGridLayout* itemSlots, int index) {
  const QString number = QString::number(index + 1);
  auto* panel = new QFrame(itemSlots->parentWidget());
  panel->setObjectName(QStringLiteral("PolozkaPanel") + number);
  panel->setFrameShape(QFrame::StyledPanel);
  // A slot keeps the height its controls need, however many slots show.
  panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* grid = new QGridLayout(panel);
  PolozkaLabel[index] = new QLabel(panel);
  PolozkaLabel[index]->setObjectName(QStringLiteral("PolozkaLabel") + number);
  QFont bold = PolozkaLabel[index]->font();
  bold.setBold(true);
  PolozkaLabel[index]->setFont(bold);
  PolozkaEdit[index] = new QLineEdit(panel);
  KeepWithin(PolozkaEdit[index]);
  PolozkaEdit[index]->setObjectName(QStringLiteral("PolozkaEdit") + number);
  PolozkaButton[index] = MakeLookupButton(panel, "", QStringLiteral("Použít cenu"), QString());
  PolozkaButton[index]->setObjectName(QStringLiteral("PolozkaButton") + number);
  PolozkaMemo[index] = new TMemo(panel);
  PolozkaMemo[index]->setObjectName(QStringLiteral("PolozkaMemo") + number);
  PolozkaMemo[index]->setFixedHeight(PolozkaMemo[index]->fontMetrics().lineSpacing() * 3 + 12);
  grid->addWidget(PolozkaLabel[index], 0, 0, 1, 2);
  grid->addWidget(PolozkaEdit[index], 1, 0);
  grid->addWidget(PolozkaButton[index], 1, 1);
  grid->addWidget(PolozkaMemo[index], 2, 0, 1, 2);
  PolozkaPanel[index] = panel;
  itemSlots->addWidget(panel, index, 0);
  // A slot stays hidden until RTSParseButtonClick has a price for it.
  panel->hide();
  connect(PolozkaButton[index], &QPushButton::clicked, this, [this, index] { PolozkaButtonClick(index + 1); });
}

// The browser reports back through these callbacks, and the waits depend on them:
// NavigationCompleted clears Navigating, ScriptCompleted clears ScriptPending.
void TFWebDeskSimple::ConnectBrowser() {
  EdgeBrowser1->OnNavigationCompleted = [this](bool success, int status) { NavigationCompleted(success, status); };
  EdgeBrowser1->OnExecuteScript = [this](int script, const QString& json) { ScriptCompleted(script, json); };
  EdgeBrowser1->OnSourceChanged = [this] {
    if (EdgeBrowser1->CanGoBack()) BackButton->setEnabled(true);
    if (EdgeBrowser1->CanGoForward()) ForwardButton->setEnabled(true);
  };
  // The page went on in this control: a script wait ends with the empty result it started with.
  EdgeBrowser1->OnNewWindowRequested = [this] {
    ScriptPending = false;
    if (scriptWait_) scriptWait_->quit();
  };
}

// Prepares the form for a job and is to be called before the form is shown, since showEvent
// consumes the start flag set here. Modes 1, 2 and 3 are forest stands, cost prices and the map;
// another value changes neither panels nor start address. Results of an earlier run are dropped
// for stands and for the chosen price, so the caller must take them before setting that mode
// again.
void TFWebDeskSimple::SetMode(int mode) {
  Mode = mode;
  if (mode == 1) {
    Stands.clear();
    UHULPanel->show();
    RTSPanel->hide();
    MapyCzPanel->hide();
    StartUrl = NliMapAddress();
    StartForest = true;
  } else if (mode == 2) {
    RTSPanel->show();
    UHULPanel->hide();
    MapyCzPanel->hide();
    ChosenCislo.clear();
    ChosenNazev.clear();
    ChosenCena.clear();
    StartUrl = ThuAddress(QStringLiteral("1"));
    StartCost = true;
  } else if (mode == 3) {
    MapyCzPanel->show();
    UHULPanel->hide();
    RTSPanel->hide();
    // The map job starts on the service's home page, not on the built page. NavigationCompleted
    // swaps in the built page once the home page has loaded, so MapPage must be filled by then.
    StartUrl = MapServiceHome();
    StartMap = true;
  }
  // Undoes a fixed size that an earlier use may have left on the browser.
  PlaceBrowser(0, 0);
}

// Gives the browser a fixed size in pixels when both measures are positive, pinned to the top left
// corner so that the scroll area can show the rest. Otherwise, as with 0 and 0, it fills the
// available space.
void TFWebDeskSimple::PlaceBrowser(int width, int height) {
  if (width > 0 && height > 0) {
    EdgeBrowser1->setFixedSize(width, height);
    browserBox_->setAlignment(EdgeBrowser1, Qt::AlignLeft | Qt::AlignTop);
  } else {
    // setFixedSize sets both the minimum and the maximum, so both have to be opened again; the
    // alignment is cleared too, because an aligned widget is not stretched over its grid cell.
    EdgeBrowser1->setMinimumSize(0, 0);
    EdgeBrowser1->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    browserBox_->setAlignment(EdgeBrowser1, Qt::Alignment());
  }
}

void TFWebDeskSimple::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A flag is cleared as it is used, so showing the form again without a new SetMode does not load
  // the start page again from here. Restarting a running timer only begins its 300 ms anew.
  for (bool* start : {&StartForest, &StartCost, &StartMap}) {
    if (!*start) continue;
    *start = false;
    StartTimer->start();
  }
}

void TFWebDeskSimple::StartTimerTimer() {
  // The timer repeats, and NavigateWait keeps handling events while the page loads. Without
  // stopping first, the timer would fire again after 300 ms inside that wait and start the
  // navigation over.
  StartTimer->stop();
  NavigateWait(StartUrl);
}

// Loads a page and returns when it is done. The answer is 0 for success, -1 when the browser
// refuses the call with an exception, 2 when the user stops the wait, and -10 when the navigation
// ends with an error, whose text is then in NavigationError.
int TFWebDeskSimple::NavigateWait(const QString& url) {
  Cancelled = false;
  // Set before Navigate is called, because the completion may already arrive during the event
  // handling below; set later, the flag would never be cleared and the loop would not end.
  Navigating = true;
  TLookupWaitCursor cursor;
  NavigationError.clear();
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
  while (Navigating) {
    PumpMessagesWait(100);
    // Tested right after events were handled, so a stop wins over a completion that came in the
    // same round. The loop itself has no time limit: it ends by a completion or by the stop
    // button.
    if (Cancelled) return 2;
  }
  return NavigationError.isEmpty() ? 0 : -10;
}

// Clears Navigating first, on success and failure alike, since that is what lets NavigateWait go
// on. Status 9 gives the text "Chyba č. 9 - ConnectionAborted"; other codes give just the number.
void TFWebDeskSimple::NavigationCompleted(bool success, int webErrorStatus) {
  Navigating = false;
  EndWaitStep();
  if (!success) {
    NavigationError = QStringLiteral("Chyba č. %1").arg(webErrorStatus);
    if (webErrorStatus == 9) NavigationError += QStringLiteral(" - ConnectionAborted");
    return;
  }
  if (Mode == 3) {
    // The mode changes before the built page is shown, because that page can complete a navigation
    // too. Were it still 3, each completion would show the page once more without end. After a
    // failed load the mode stays 3, and the next successful one brings the map.
    Mode = 4;
    ShowMapPage();
    return;
  }
  URLEdit->setText(EdgeBrowser1->LocationURL());
}

// Runs one script and hands over its result without the surrounding quotes. The answer is 0 for a
// result, -1 when another script is still pending, and -2 when the call throws or the time runs
// out. `result` is written only with 0, and it may be empty then.
int TFWebDeskSimple::ExecuteScriptWait(const QString& script, QString& result) {
  if (ScriptPending) return -1;
  ScriptPending = true;
  // Emptied before the start, so that a wait ended by a new window request gives an empty text and
  // not the result of the previous script.
  ScriptResult.clear();
  ProcessEventsLocally();
  try {
    EdgeBrowser1->ExecuteScript(script);
  } catch (...) {
    // Nothing runs, so nothing would ever clear the flag and every later script be refused.
    ScriptPending = false;
    return -2;
  }
  // The event loop runs until the result arrives or the time is up, instead of spinning.
  QElapsedTimer clock;
  clock.start();
  while (ScriptPending) {
    // The time left is worked out anew in each round, so a loop that ends early does not extend
    // the limit: after 1200 ms the next round waits at most 1800.
    const qint64 left = kLookupScriptWaitMs - clock.elapsed();
    // ScriptPending stays set here, since the script may still be running. Further calls get -1
    // until its late result clears the flag, which keeps that result from being taken for another
    // script's.
    if (left <= 0) return -2;
    QEventLoop wait;
    // The loop object is the timer's receiver, so a shot still outstanding when the loop goes out
    // of scope is dropped with it.
    QTimer::singleShot(int(left), &wait, &QEventLoop::quit);
    scriptWait_ = &wait;
    ExecLocalLoop(wait);
    // Reset before the loop object is destroyed; the callbacks test this pointer and would
    // otherwise call quit on a dead object.
    scriptWait_ = nullptr;
  }
  result = StripQuotes(ScriptResult);
  ScriptResult.clear();
  return 0;
}

// The script's number is not looked at: ExecuteScriptWait admits one script at a time, so a
// completion belongs to the one pending. The result is stored before the wait is released to read
// it.
void TFWebDeskSimple::ScriptCompleted(int, const QString& json) {
  ScriptResult = json;
  ScriptPending = false;
  if (scriptWait_) scriptWait_->quit();
}

void TFWebDeskSimple::ShowMapPage() {
  EdgeBrowser1->ShowPrivatePage(MapPage.join(QStringLiteral("\r\n")), MapPageBase());
}

void TFWebDeskSimple::MapyCzButtonClick() { ShowMapPage(); }

// Writes the browser's picture as PNG into the caller's stream and closes the dialog. Without a
// stream the button does nothing. The stream is cleared first, so it holds this picture alone.
void TFWebDeskSimple::SpeedButton2Click() {
  if (!CaptureStream) return;
  Navigating = true;
  const QByteArray png = EdgeBrowser1->CapturePreviewPng();
  CaptureStream->Clear();
  CaptureStream->WriteBuffer(png.constData(), std::size_t(png.size()));
  CapturePreviewCompleted();
}

void TFWebDeskSimple::CapturePreviewCompleted() {
  Navigating = false;
  // Lets events run for a moment before the dialog closes with acceptance, which tells the caller
  // that the stream is filled.
  PumpMessagesWait(250);
  done(QDialog::Accepted);
}

// Cancelled is what ends NavigateWait, with 2; a script wait does not look at it and runs to its
// own limit.
void TFWebDeskSimple::StopButtonClick() {
  Cancelled = true;
  EdgeBrowser1->Stop();
}

void TFWebDeskSimple::NavigateButtonClick() { NavigateWait(URLEdit->text()); }

void TFWebDeskSimple::UHULButtonClick() {
  UHULPopupMenu->popup(UHULButton->mapToGlobal(UHULButton->rect().center()));
}

void TFWebDeskSimple::NLIMenuItemClick() { NavigateWait(NliMapAddress()); }

void TFWebDeskSimple::UHULMenuItemClick() { NavigateWait(UhulMapAddress()); }

// Runs the three scripts one after another and adds what they found to Stands. A script that fails
// leaves its part unset, so the shared `result` text of the script before it is not mistaken for
// its own. The answer counts all storeys held, including those from earlier readings.
int TFWebDeskSimple::ReadStands(bool includeAfforestation) {
  TStandScriptResults results;
  QString result;
  if (ExecuteScriptWait(QLatin1String(kStandGroupScript), result) == 0) results.Group = result;
  if (ExecuteScriptWait(QLatin1String(kStandLabelsScript), result) == 0) results.Labels = result;
  if (ExecuteScriptWait(QLatin1String(kStoreysScript), result) == 0) results.Storeys = result;
  return AppendStands(Stands, ipwJSON1, results, includeAfforestation);
}

void TFWebDeskSimple::ParseEtazButtonClick() {
  // The count covers the whole session since SetMode(1), so the message appears only while no
  // stand at all is held. With three storeys held, a reading that adds none still answers 3 and
  // goes on to the question.
  if (ReadStands(ZalesneniCheckBox->isChecked()) <= 0) {
    ShowMessageBox("Nepodařilo se získat žádný porost!"_cp, "Chyba!"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  // Yes keeps the dialog open so that the next reading adds to Stands; the other answer accepts
  // the dialog with what was collected.
  if (ShowMessageBox("Vybrané porosty byly načteny, chcete načítat další porosty?"_cp, "Pokračovat ve výběru?"_cp,
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
    done(QDialog::Accepted);
}

void TFWebDeskSimple::RTSNavigateButtonClick() { NavigateWait(ThuAddress(QString())); }

// Answers the number of prices read, 0 when the script's result contains "null", or -10 when the
// script failed. Prices is emptied first, so after either of the latter two it holds nothing from
// an earlier page.
int TFWebDeskSimple::ReadPrices() {
  Prices.clear();
  QString result;
  if (ExecuteScriptWait(QLatin1String(kThuGridScript), result) != 0) return -10;
  if (result.contains(QLatin1String("null"))) {
    ShowMessageBox("Zadaná tada THU se nenalezena."_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return 0;
  }
  Prices = ReadThuItems(ipwJSON1, result);
  return int(Prices.size());
}

void TFWebDeskSimple::RTSParseButtonClick() {
  // The return value is not needed: Prices is empty after a failure, and its size decides what
  // follows.
  ReadPrices();
  const std::size_t count = Prices.size();
  if (count == 0) {
    ShowMessageBox("Žádné ceny nenalezeny."_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  if (count > PolozkaPanel.size())
    ShowMessageBox("Načteno více položek, mimo předpokládané číselníky."_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  // Goes through all slots, not just the prices, so that slots filled by a longer earlier reading
  // are hidden again. With 4 prices the first four slots are shown and the rest hidden; with 12
  // and nine slots the first nine appear after the warning.
  for (std::size_t k = 0; k < PolozkaPanel.size(); ++k) {
    if (k >= count) {
      PolozkaPanel[k]->hide();
      continue;
    }
    PolozkaLabel[k]->setText(AnsiToQString(Prices[k].cislo));
    PolozkaEdit[k]->setText(AnsiToQString(Prices[k].cena));
    PolozkaMemo[k]->setPlainText(AnsiToQString(Prices[k].nazev));
    PolozkaPanel[k]->show();
  }
}

// `k` counts from 1, as the slots' names do. The values are taken from the controls and not from
// Prices, so a price the user has overwritten in the edit box is the one handed to the caller.
void TFWebDeskSimple::PolozkaButtonClick(int k) {
  const std::size_t index = std::size_t(k - 1);
  ChosenCislo = QStringToAnsi(PolozkaLabel[index]->text());
  ChosenNazev = QStringToAnsi(PolozkaMemo[index]->toPlainText());
  ChosenCena = QStringToAnsi(PolozkaEdit[index]->text());
  done(QDialog::Accepted);
}
