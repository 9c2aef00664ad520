/*
 * Drives the embedded browser for the cadastre steps and turns its asynchronous events into calls
 * that return when the work is done. NavigateWait and ExecuteScriptWait set a flag, start the
 * browser and process messages until a handler from ConnectBrowsers clears that flag. A run starts
 * with PrepareRun, which resets Cancelled; the stop buttons and Retire set it, and the navigation
 * and map loops end on it. The panels above the browser tell the user what is awaited and carry
 * the buttons that fit that stage.
 */
#include "webdesk/cadastre/forms/FWebDeskKN.h"

#include "platform/browser/EdgeBrowser.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/cadastre/KnPageSteps.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/TextBoxes.h"
#include "webdesk/cadastre/CadastralMap.h"
#include "webdesk/cadastre/forms/FCaptcha.h"
#include "webdesk/cadastre/forms/FileManagerShow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStringList>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// The hourglass while a navigation runs, restored on every way out.
class TKnWaitCursor {
 public:
  // Qt stacks override cursors, so this one set needs exactly one restore.
  TKnWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TKnWaitCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time for a single set.
  TKnWaitCursor(const TKnWaitCursor&) = delete;
  TKnWaitCursor& operator=(const TKnWaitCursor&) = delete;
};

// Wait steps granted to a script: ExecuteScriptWait gives up when the 32nd step ends and the
// answer is still pending.
constexpr int kKnScriptWaitSteps = 32;
// The largest map picture taken.
constexpr qint64 kKnMapPictureLimit = 256 * 1024 * 1024;

QLabel* MakeKnLabel(QWidget* parent, const char* name, const QString& text, bool bold = false) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

QPushButton* MakeKnButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  // In a dialog Qt makes push buttons auto-default, and Enter could then press one, such as the
  // stop button.
  button->setAutoDefault(false);
  return button;
}

QPlainTextEdit* MakeKnMemo(QWidget* parent, const char* name, const QStringList& lines) {
  auto* memo = new QPlainTextEdit(lines.join(QLatin1Char('\n')), parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setReadOnly(true);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The height follows the number of lines passed in, since the scroll bar is off: two lines with
  // a spacing of 15 give 15 * 2 + 12 = 42 pixels.
  memo->setFixedHeight(memo->fontMetrics().lineSpacing() * int(lines.size()) + 12);
  return memo;
}

}  // namespace

TFWebDeskKN::TFWebDeskKN() : TBrowserDialog(true) {
  setObjectName(QStringLiteral("FWebDeskKN"));
  setWindowTitle(QStringLiteral("Získat data z internetu"));
  setSizeGripEnabled(true);
  resize(1087, 1024);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Must exist before the panels are built, as both builders add their panel to it.
  panels_ = new QVBoxLayout;
  panels_->setSpacing(0);
  layout->addLayout(panels_);
  BuildMsgPanel();
  BuildWorkingPanel();
  BuildScrollBox();
  layout->addWidget(MainScrollBox, 1);
  // The handlers are set after BuildScrollBox has made the browsers and before the web views are
  // created, so no event of theirs comes too early to be handled.
  ConnectBrowsers();
  EdgeBrowser1->CreateWebView();
  EdgeBrowser2->CreateWebView();
}

TFWebDeskKN::~TFWebDeskKN() {
  // DestroyBrowser clears the global before the deferred deletion, and a new form may have taken
  // its place by now; only the form's own pointer is cleared.
  if (FWebDeskKN == this) FWebDeskKN = nullptr;
}

void TFWebDeskKN::BuildMsgPanel() {
  MsgPanel = new QWidget(this);
  MsgPanel->setObjectName(QStringLiteral("MsgPanel"));
  auto* row = new QHBoxLayout(MsgPanel);
  MsgLabel = MakeKnLabel(MsgPanel, "MsgLabel",
                         QStringLiteral("Ověřte prosím Vaší eIdentitu Vámi preferovaným způsobem ..."), true);
  StopButton = MakeKnButton(MsgPanel, "StopButton", QStringLiteral("Zrušit"));
  row->addWidget(MsgLabel, 1);
  row->addWidget(StopButton);
  panels_->addWidget(MsgPanel);
  MsgPanel->hide();
  connect(StopButton, &QPushButton::clicked, this, [this] { StopClick(); });
}

void TFWebDeskKN::BuildWorkingPanel() {
  WorkingPanel = new QWidget(this);
  WorkingPanel->setObjectName(QStringLiteral("WorkingPanel"));
  auto* column = new QVBoxLayout(WorkingPanel);
  auto* row = new QHBoxLayout;
  WorkingLabel = MakeKnLabel(WorkingPanel, "WorkingLabel", QStringLiteral("Probíhá načítání ..."), true);
  // A busy bar moves for as long as it is shown.
  WorkingImage = new QProgressBar(WorkingPanel);
  WorkingImage->setObjectName(QStringLiteral("WorkingImage"));
  // Equal limits of 0 are Qt's way of asking for a busy indicator without a percentage.
  WorkingImage->setRange(0, 0);
  WorkingImage->setTextVisible(false);
  WorkingImage->setFixedWidth(160);
  StopButton2 = MakeKnButton(WorkingPanel, "StopButton2", QStringLiteral("Zrušit"));
  VytezitButton = MakeKnButton(WorkingPanel, "VytezitButton", QStringLiteral("Načíst data LV do ocenění"));
  StoreMapButton = MakeKnButton(WorkingPanel, "StoreMapButton", QStringLiteral("Uložit mapu do příloh"));
  LVMemo = MakeKnMemo(WorkingPanel, "LVMemo",
                      {QStringLiteral("      Manuálně nastavte kú a LV (vč. ověření CAPTCHA obrázku nebo přihlášení)"),
                       QStringLiteral("<-- Klikněte na tlačítko Načíst data LV")});
  StoreMapMemo = MakeKnMemo(WorkingPanel, "StoreMapMemo",
                            {QStringLiteral("+ pro přiblížení mapy 2x kliknout levým tlačítkem myši"),
                             QStringLiteral("- pro oddálení mapy kliknout pravým tlačítkem myši")});
  // The two memos get stretch 1 and take the spare width; the other controls get 0.
  for (QWidget* control : std::initializer_list<QWidget*>{WorkingLabel, WorkingImage, StopButton2, VytezitButton,
                                                          StoreMapButton, LVMemo, StoreMapMemo})
    row->addWidget(control, control == LVMemo || control == StoreMapMemo ? 1 : 0);
  row->addStretch(0);
  column->addLayout(row);
  BuildInfoPanel();
  column->addWidget(LVInfoPanel);
  panels_->addWidget(WorkingPanel);
  for (QWidget* hidden : std::initializer_list<QWidget*>{WorkingPanel, VytezitButton, StoreMapButton, LVMemo})
    hidden->hide();
  connect(StopButton2, &QPushButton::clicked, this, [this] { StopClick(); });
  connect(VytezitButton, &QPushButton::clicked, this, [this] { VytezitButtonClick(); });
  connect(StoreMapButton, &QPushButton::clicked, this, [this] { StoreMapButtonClick(); });
}

void TFWebDeskKN::BuildInfoPanel() {
  LVInfoPanel = new QWidget(WorkingPanel);
  LVInfoPanel->setObjectName(QStringLiteral("LVInfoPanel"));
  auto* grid = new QGridLayout(LVInfoPanel);
  Label1 = MakeKnLabel(LVInfoPanel, "Label1", QStringLiteral("Načítají se data z katastru nemovitostí ..."), true);
  grid->addWidget(Label1, 0, 0, 1, 2);
  // One row of the panel. The first two fields point at the form's own label members, so the loop
  // below can create the labels and store them there.
  struct Pair {
    QLabel** caption;
    QLabel** result;
    const char* name;
    const char* resultName;
    QString text;
  };
  const Pair pairs[] = {
      {&IdentLabelKU, &IdentLabelKUResult, "IdentLabelKU", "IdentLabelKUResult", QStringLiteral("Katastrální území:")},
      {&IdentLabelLV, &IdentLabelLVResult, "IdentLabelLV", "IdentLabelLVResult", QStringLiteral("List vlastnictví:")},
      {&IdentLabelVlastnici, &IdentLabelVlastniciResult, "IdentLabelVlastnici", "IdentLabelVlastniciResult",
       QStringLiteral("Vlastníci:")},
      {&IdentLabelPozemky, &IdentLabelPozemkyResult, "IdentLabelPozemky", "IdentLabelPozemkyResult",
       QStringLiteral("Pozemky:")},
      {&IdentLabelStavby, &IdentLabelStavbyResult, "IdentLabelStavby", "IdentLabelStavbyResult",
       QStringLiteral("Stavby:")},
      {&IdentLabelJednotky, &IdentLabelJednotkyResult, "IdentLabelJednotky", "IdentLabelJednotkyResult",
       QStringLiteral("Jednotky:")},
      {&IdentLabelPrava, &IdentLabelPravaResult, "IdentLabelPrava", "IdentLabelPravaResult",
       QStringLiteral("Práva stavby:")},
  };
  // Row 0 holds Label1 across both columns, so the seven pairs fill rows 1 to 7.
  int line = 1;
  for (const Pair& pair : pairs) {
    *pair.caption = MakeKnLabel(LVInfoPanel, pair.name, pair.text);
    *pair.result = MakeKnLabel(LVInfoPanel, pair.resultName, QString());
    grid->addWidget(*pair.caption, line, 0);
    grid->addWidget(*pair.result, line, 1);
    ++line;
  }
  grid->setColumnStretch(1, 1);
  LVInfoPanel->hide();
}

void TFWebDeskKN::BuildScrollBox() {
  MainScrollBox = new QScrollArea(this);
  MainScrollBox->setObjectName(QStringLiteral("MainScrollBox"));
  MainScrollBox->setWidgetResizable(true);
  MainScrollBox->setFrameShape(QFrame::NoFrame);
  auto* box = new QWidget(MainScrollBox);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  EdgeBrowser1 = MakeEdgeBrowser(box);
  EdgeBrowser1->setObjectName(QStringLiteral("EdgeBrowser1"));
  EdgeBrowser2 = MakeEdgeBrowser(box);
  EdgeBrowser2->setObjectName(QStringLiteral("EdgeBrowser2"));
  // The second control is kept for its place only; no step of a run uses it.
  EdgeBrowser2->resize(1280, 1024);
  EdgeBrowser2->hide();
  column->addWidget(EdgeBrowser1, 1);
  column->addWidget(EdgeBrowser2, 1);

  DebbugPanel = new QWidget(box);
  DebbugPanel->setObjectName(QStringLiteral("DebbugPanel"));
  auto* debug = new QHBoxLayout(DebbugPanel);
  CmdMemo = new TMemo(QStringLiteral("result = document.getElementById('iframeCAPTCHA').id;"), DebbugPanel);
  CmdMemo->setObjectName(QStringLiteral("CmdMemo"));
  RunButton = MakeKnButton(DebbugPanel, "RunButton", QStringLiteral("Go!"));
  ResultMemo = new TMemo(DebbugPanel);
  ResultMemo->setObjectName(QStringLiteral("ResultMemo"));
  for (QPlainTextEdit* memo : {CmdMemo, ResultMemo}) memo->setFixedHeight(120);
  debug->addWidget(CmdMemo, 1);
  debug->addWidget(RunButton, 0, Qt::AlignTop);
  debug->addWidget(ResultMemo, 1);
  column->addWidget(DebbugPanel);
  MainScrollBox->setWidget(box);
  connect(RunButton, &QPushButton::clicked, this, [this] { RunButtonClick(); });
}

// The handlers only record what happened and end the current wait step; the waiting loops then
// test the flags themselves. They must therefore change the flag before calling EndWaitStep.
void TFWebDeskKN::ConnectBrowsers() {
  EdgeBrowser1->OnNavigationCompleted = [this](bool success, int status) {
    Navigating = false;
    if (!success) NavigationError = QStringLiteral("Chyba č. %1").arg(status);
    EndWaitStep();
  };
  // Leaves Navigating alone, so the second control cannot end a wait for the first.
  EdgeBrowser2->OnNavigationCompleted = [this](bool success, int status) {
    if (!success) NavigationError = QStringLiteral("Chyba č. %1").arg(status);
  };
  EdgeBrowser1->OnExecuteScript = [this](int script, const QString& json) {
    ResultMemo->setPlainText(json);
    // An answer with another number, such as one to a script started by RunButtonClick, is shown
    // in the memo but does not end the wait.
    if (script != pendingScript_) return;
    pendingScript_ = 0;
    ScriptPending = false;
    ScriptResult = json;
    EndWaitStep();
  };
  // The page went on in this control: a script wait ends with the empty result it started with.
  EdgeBrowser1->OnNewWindowRequested = [this] {
    ScriptPending = false;
    pendingScript_ = 0;
    EndWaitStep();
  };
  // A page's alert, confirmation or prompt never waits for the user.
  EdgeBrowser1->OnScriptDialogOpening = [](const QString&) { return true; };
}

// Taking a panel out of the layout keeps it a child of the form with its visibility unchanged, so
// this alters only the order of the panels.
void TFWebDeskKN::PutOnTop(QWidget* panel) {
  panels_->removeWidget(panel);
  panels_->insertWidget(0, panel);
}

void TFWebDeskKN::ShowBrowsingControls() {
  EdgeBrowser1->setVisible(DebugMode);
  DebbugPanel->setVisible(DebugMode);
}

// Runs one script at a time and waits for its answer: 0 answered, -1 another script is still
// pending, -2 the start failed or the wait steps ran out. The caller's answer is written only on
// 0. This wait does not look at Cancelled; the step limit bounds it.
int TFWebDeskKN::ExecuteScriptWait(const QString& script, QString& answer) {
  if (ScriptPending) return -1;
  // Set before the messages are processed below: an event handled there that asks for another
  // script gets -1 instead of mixing up the two answers.
  ScriptPending = true;
  ScriptResult.clear();
  ProcessEventsLocally();
  try {
    // The number OnExecuteScript compares with, to tell this script's answer from others.
    pendingScript_ = EdgeBrowser1->ExecuteScript(script);
  } catch (...) {
    // Nothing runs, so nothing would ever clear the flag.
    ScriptPending = false;
    pendingScript_ = 0;
    return -2;
  }
  ProcessEventsLocally();
  int waits = 0;
  while (ScriptPending) {
    SleepProcessingMessages(100);
    ProcessEventsLocally();
    // The flag is tested first, so an answer that comes during the last step still counts. After
    // giving up the flag stays set, and later calls get -1 until the late answer or a new-window
    // request clears it.
    if (ScriptPending && ++waits >= kKnScriptWaitSteps) return -2;
  }
  answer = StripQuotes(ScriptResult);
  ScriptResult.clear();
  return 0;
}

// Loads the address and waits for its completion without a time limit: 0 loaded, -1 the browser
// refused to start, -10 completed with an error kept in NavigationError, 2 stopped. The second
// argument is not used.
int TFWebDeskKN::NavigateWait(const QString& url, const QString&) {
  // Set before Navigate, so that a completion arriving at once clears it and the loop below does
  // not wait for an event already gone.
  Navigating = true;
  TKnWaitCursor cursor;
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
  ShowBrowsingControls();
  EdgeBrowser2->hide();
  const TLocalLoopRun wait(PageWaitText(windowTitle(), url, QStringLiteral("„") + StopButton2->text() + QStringLiteral("“")));
  while (Navigating) {
    SleepProcessingMessages(100);
    ProcessEventsLocally();
    // Tested after the messages of the step, so a stop wins over a completion that came in the
    // same step. Cancelled is not reset here; a stop made earlier in the run ends this wait as
    // well.
    if (Cancelled) return 2;
  }
  return NavigationError.isEmpty() ? 0 : -10;
}

void TFWebDeskKN::Log(const QString& line) {
  if (DebugMode) ResultMemo->appendPlainText(line);
}

void TFWebDeskKN::PrepareRun() {
  for (QWidget* hidden : std::initializer_list<QWidget*>{StoreMapButton, StoreMapMemo, MsgPanel}) hidden->hide();
  WorkingLabel->setText(QStringLiteral("Načítají se stránky Nahlížení do KN ..."));
  PutOnTop(WorkingPanel);
  WorkingPanel->show();
  WorkingImage->show();
  VytezitButton->hide();
  LVMemo->hide();
  // Without this the stop of an earlier run would end the first wait of the new one.
  Cancelled = false;
  ShowBrowsingControls();
  show();
}

void TFWebDeskKN::SetWorkingText(const QString& text) { WorkingLabel->setText(text); }

// Asks for the browser's visibility relative to the form, so a hidden form does not by itself make
// the answer false.
bool TFWebDeskKN::MainBrowserVisible() const { return EdgeBrowser1->isVisibleTo(this); }

// Swaps the working panel for the message panel with its own stop button. The browser is shown
// whatever DebugMode says, because the user has to log in on the page.
void TFWebDeskKN::ShowIdentityPrompt() {
  WorkingPanel->hide();
  MsgLabel->setText(QStringLiteral("Ověřte prosím Vaší eIdentitu Vámi preferovaným způsobem ..."));
  PutOnTop(MsgPanel);
  MsgPanel->show();
  showMaximized();
  EdgeBrowser2->hide();
  EdgeBrowser1->show();
}

QString TFWebDeskKN::IdentityWaitText() const {
  return WindowWaitText(QStringLiteral(" čeká bez časového omezení, až se v něm přihlásíte svou eIdentitou. Čekání "
                                       "ukončíte přihlášením,"));
}

QString TFWebDeskKN::WindowWaitText(const QString& waitAndEnd) const {
  // Names the stop button of the panel in use: StopButton with the message panel, otherwise
  // StopButton2.
  const QPushButton* stop = MsgPanel->isVisibleTo(this) ? StopButton : StopButton2;
  return QStringLiteral("Okno „") + windowTitle() + QStringLiteral("“") + waitAndEnd + QStringLiteral(" tlačítkem „") +
         stop->text() + QStringLiteral("“ nebo zavřením tohoto okna.");
}

// Undoes ShowIdentityPrompt. The caller says whether the browser stays visible, since the prompt
// showed it without keeping its former state.
void TFWebDeskKN::EndIdentityPrompt(bool mainBrowserVisible) {
  showNormal();
  EdgeBrowser1->setVisible(mainBrowserVisible);
  MsgPanel->hide();
  PutOnTop(WorkingPanel);
  WorkingPanel->show();
  WorkingImage->show();
}

int TFWebDeskKN::LoadCaptcha(TMemoryStream& picture) {
  // One dialog serves both calls, so the picture loaded here is the one AskCaptchaCode shows.
  if (!FCaptcha) FCaptcha = new TFCaptcha();
  return FCaptcha->LoadCaptcha(&picture);
}

bool TFWebDeskKN::AskCaptchaCode() {
  if (!FCaptcha) FCaptcha = new TFCaptcha();
  // Accepted comes from the dialog's button, which has stored CaptchaCode by then; closing the
  // dialog gives false and leaves the former code.
  return FCaptcha->exec() == QDialog::Accepted;
}

// Lets the user find the title deed by hand and answers whether it was read. The form is hidden
// first because exec shows it again as a modal window, which stays until VytezitButtonClick
// accepts it or the user closes it.
bool TFWebDeskKN::RunManualMode(bool tellUser) {
  hide();
  if (tellUser) ShowKnReadFailure();
  WorkingImage->hide();
  VytezitButton->show();
  LVMemo->show();
  EdgeBrowser1->show();
  // Holds only while exec runs: it makes StopClick close the window, as exec does not look at
  // Cancelled.
  manualRun_ = true;
  const bool loaded = exec() == QDialog::Accepted;
  manualRun_ = false;
  return loaded;
}

void TFWebDeskKN::ShowTitleDeedPanel() { LVInfoPanel->show(); }

void TFWebDeskKN::SetDeedLabel(TKnDeedLabel label, const QString& text) {
  // The label's number is the index, so this order must follow TKnDeedLabel and the number must
  // lie in 0 to 6: 0 fills IdentLabelKUResult, 3 fills IdentLabelPozemkyResult.
  QLabel* const labels[] = {IdentLabelKUResult,        IdentLabelLVResult,     IdentLabelVlastniciResult,
                            IdentLabelPozemkyResult,   IdentLabelStavbyResult, IdentLabelJednotkyResult,
                            IdentLabelPravaResult};
  labels[int(label)]->setText(text);
}

void TFWebDeskKN::ShowMainBrowser() { EdgeBrowser1->show(); }

void TFWebDeskKN::OfferMapStore() {
  // Emptied before the button is offered: StoredMap takes any content of the stream as a map saved
  // in this run.
  MapStream.Clear();
  MapFileName.clear();
  WorkingImage->hide();
  StoreMapButton->show();
  StoreMapMemo->show();
}

// Waits while the user looks at the map. StoreMapButtonClick runs inside this loop and sets
// Cancelled when it is through, so a stored map ends the wait just as a stop does; StoredMap then
// tells the two apart.
void TFWebDeskKN::AwaitStopRequest() {
  const TLocalLoopRun wait(WindowWaitText(QStringLiteral(" ukazuje katastrální mapu a čeká, až ji uložíte tlačítkem „") +
                                          StoreMapButton->text() + QStringLiteral("“, nebo práci ukončíte")));
  // The event loop sleeps while nothing happens; the button, "Zrušit" and the closing reach the
  // form inside it.
  while (!Cancelled) SleepProcessingMessages(100);
}

bool TFWebDeskKN::StoredMap(AnsiString& bytes, QString& path) {
  // An empty stream means that the user stopped or the download failed; both outputs then stay as
  // the caller passed them.
  if (MapStream.GetSize() == 0) return false;
  bytes = MapStream.Bytes();
  path = MapFileName;
  return true;
}

void TFWebDeskKN::EndMapStore() {
  StoreMapButton->hide();
  StoreMapMemo->hide();
}

QString TFWebDeskKN::MapFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (folder.isEmpty()) folder = QDir::home().filePath(QStringLiteral("Downloads"));
  // Creates the missing folders of the path; an existing folder is left as it is.
  QDir().mkpath(folder);
  return folder;
}

// Must be called before the download script runs, so that the handlers are in place and the result
// of an earlier download is gone.
void TFWebDeskKN::ExpectMapDownload(const QString& folder) {
  downloaded_.clear();
  downloadComplete_ = false;
  EdgeBrowser1->OnDownloadStarting = [this, folder](const QString& name) {
    if (!KnMapFileNames().contains(name)) return false;
    EdgeBrowser1->SetDownloadTarget(folder, name);
    return true;
  };
  EdgeBrowser1->OnDownloadFinished = [this](const QString& path, bool complete) {
    // Cleaned here and in AwaitMapDownload alike, so that "a//b" and "a/b" compare as the same
    // file.
    downloaded_ = QDir::cleanPath(path);
    downloadComplete_ = complete;
    EndWaitStep();
  };
}

bool TFWebDeskKN::AwaitMapDownload(const QString& path) {
  // A download of the picture that breaks off ends the wait too: nothing else would come.
  const QString expected = QDir::cleanPath(path);
  const TLocalLoopRun wait(WindowWaitText(QStringLiteral(" čeká bez časového omezení na stažení mapy. Čekání ukončíte")));
  while (!Cancelled && downloaded_ != expected) SleepProcessingMessages(100);
  // From here on a later download no longer changes the recorded path and result.
  EdgeBrowser1->OnDownloadStarting = nullptr;
  EdgeBrowser1->OnDownloadFinished = nullptr;
  // A stop leaves another path or none, and a broken download leaves downloadComplete_ false;
  // either way the answer is false.
  return downloaded_ == expected && downloadComplete_ && QFileInfo::exists(path);
}

// Downloads the map picture through the page and keeps its bytes and path for StoredMap. Every way
// out but the one for an old file that cannot be removed sets Cancelled, which ends
// AwaitStopRequest.
void TFWebDeskKN::StoreMapButtonClick() {
  const QString folder = MapFolder();
  // Old pictures go first, under each possible name, so that a file found after the download is
  // the new one.
  for (const QString& name : KnMapFileNames()) {
    const QString old = QDir(folder).filePath(name);
    if (QFileInfo::exists(old)) QFile::remove(old);
    // Checks the outcome of the removal, for instance when the file is still in use. Returning
    // without Cancelled keeps the map open, so the user can delete the file and press the button
    // again.
    if (QFileInfo::exists(old)) {
      ShowKnWarning(("Nepodařilo se odstranit původní staženou mapu. Odstraňte nejprve, prosím původní soubor: "_cp +
                     QStringToAnsi(old))
                        .c_str());
      ShowFileInFileManager(old);
      return;
    }
  }
  ExpectMapDownload(folder);
  QString name;
  // The script's answer is the file name, from which the path to wait for is built.
  if (ExecuteScriptWait(kKnMapDownloadScript, name) != 0) {
    // The page cannot download the picture: the run ends as stopped rather than wait on.
    EdgeBrowser1->OnDownloadStarting = nullptr;
    hide();
    Cancelled = true;
    return;
  }
  const QString path = QDir(folder).filePath(name);
  QFile picture(path);
  // The order matters: the file is measured only after its download has finished, and its size is
  // checked before the whole of it is read into memory.
  if (AwaitMapDownload(path) && picture.size() <= kKnMapPictureLimit && picture.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = picture.readAll();
    MapStream.Clear();
    MapStream.Write(bytes.constData(), std::size_t(bytes.size()));
    MapFileName = path;
  } else {
    ShowKnWarning(("Mapu se nepodařilo stáhnout> "_cp + QStringToAnsi(path)).c_str());
  }
  Cancelled = true;
}

void TFWebDeskKN::Retire() {
  // Ends the navigation and map waits still running in this form, so that they can return before
  // the deferred deletion.
  Cancelled = true;
  hide();
}

// In manual mode nothing polls the request: the user waits for the window to go.
void TFWebDeskKN::StopClick() {
  if (manualRun_) FormClose();
  Cancelled = true;
}

void TFWebDeskKN::RunButtonClick() {
  try {
    // The script's number is not kept, so its answer reaches ResultMemo only and never a waiting
    // ExecuteScriptWait.
    EdgeBrowser1->ExecuteScript(CmdMemo->toPlainText());
  } catch (...) {
    ResultMemo->setPlainText(QStringLiteral("null"));
  }
}

void TFWebDeskKN::VytezitButtonClick() {
  // Accepting ends the exec in RunManualMode, which then answers true. With any other result the
  // window stays open, and the user can go to another page and try again.
  if (ReadParkedTargets(Parked, KnTargetReaders()) == 0) done(QDialog::Accepted);
}
