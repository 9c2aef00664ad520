/*
 * Presents the start-up window and leaves the user's decisions in SplashState, which the button
 * and profile-row handlers change. The window has a short layout with pictures and status lines,
 * and a tall one in which GrowPanel has opened a panel with either the profile list or the update
 * report. CheckResult, ReportLines and Findings have to be filled before ShowUpdateResult reads
 * them, and the download button later takes the installer's address and hash from the same
 * Findings. Status and progress are drawn with repaint, so they appear without a return to the
 * event loop.
 */
#include "program/startup/forms/SplashForm.h"

#include "core/TaxaroVersion.h"
#include "platform/net/HttpsFailures.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/NumberFormat.h"
#include "program/startup/Installer.h"
#include "program/startup/UserProfiles.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

TFSplashForm* FSplashForm = nullptr;

namespace {

constexpr int kClientHeight = 260;
// Three status lines of 19 pixels fill 185 to 242, where FirmaLabel begins. Over the open panel
// they fill 110 to 167, just above the panel's final top edge at 170, so these numbers have to
// change together with the steps in AnimatePanel.
constexpr int kStatusTop = 185;
constexpr int kStatusTopOverPanel = 110;
constexpr int kStatusLineHeight = 19;
constexpr int kSteps = 20;
// Milliseconds slept after each animation step, shared by all splash windows. The default makes
// one opening or closing last at least 20 * 20 = 400 ms.
int animationStep = 20;

QLabel* MakePlacedLabel(QWidget* parent, const char* name, QRect geometry, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

// The buttons start hidden: they lie at y 355, below the initial window height of 260, and
// ShowUpdateResult shows the ones that suit the result.
QPushButton* MakePlacedButton(QWidget* parent, const char* name, const char* text, QRect geometry) {
  auto* button = new QPushButton(AnsiToQString(text), parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->hide();
  return button;
}

// A row of the profile list: the whole row answers a click.
class ProfileRow : public QFrame {
 public:
  ProfileRow(const TKXString& id, const TKXString& name, std::function<void()> onClick, QWidget* parent)
      : QFrame(parent), onClick_(std::move(onClick)) {
    setFrameShape(QFrame::StyledPanel);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(AnsiToQString("Uživatel: S - "_cp + AnsiString(id)), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* nameLabel = new QLabel(AnsiToQString(ProfileRowName(name)), this);
    // Plain text keeps a profile name containing markup characters from being read by QLabel as
    // rich text.
    nameLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(nameLabel);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The labels inside the row don't handle mouse events, so Qt passes those on to the row and a
    // click on the text counts as well.
    if (event->button() == Qt::LeftButton && onClick_) onClick_();
  }

 private:
  std::function<void()> onClick_;
};

}  // namespace

// Works on a copy, dropping one character at a time: ", Jan" becomes "Jan". The size test also
// protects name[0] on an empty name, and a name made of separators keeps its last one, so ", "
// becomes a single blank.
AnsiString ProfileRowName(const AnsiString& profileName) {
  AnsiString name = profileName;
  while (name.size() >= 2 && (name[0] == ' ' || name[0] == ',')) name.erase(0, 1);
  return name;
}

void TFSplashForm::SetAnimationStep(int milliseconds) { animationStep = milliseconds; }

TFSplashForm::TFSplashForm(QWidget* parent) : QWidget(parent) {
  setObjectName("FSplashForm");
  setWindowTitle("Instalace Taxaro");
  setAutoFillBackground(true);
  QPalette look = palette();
  look.setColor(QPalette::Window, Qt::white);
  setPalette(look);
  Image1 = MakePlacedLabel(this, "Image1", {30, 20, 120, 120});
  Image2 = MakePlacedLabel(this, "Image2", {170, 30, 400, 60});
  Image2->setText("<span style='font-size:28pt;font-weight:bold;color:#1a4f8b'>Taxaro</span>");
  Image3 = MakePlacedLabel(this, "Image3", {30, 150, 540, 30});
  MakePlacedLabel(this, "VerzeTitle", {170, 86, 40, 20}, "verze");
  VerzeLabel = MakePlacedLabel(this, "VerzeLabel", {210, 86, 200, 20});
  InfoLabel1 = MakePlacedLabel(this, "InfoLabel1", {30, kStatusTop, 540, kStatusLineHeight});
  InfoLabel2 = MakePlacedLabel(this, "InfoLabel2", {30, kStatusTop + kStatusLineHeight, 540, kStatusLineHeight});
  InfoLabel3 = MakePlacedLabel(this, "InfoLabel3", {30, kStatusTop + 2 * kStatusLineHeight, 540, kStatusLineHeight});
  FirmaLabel = MakePlacedLabel(this, "FirmaLabel", {30, 242, 540, 18}, AnsiToQString("Corvina-Ard software, s.r.o."));
  ProgresLabel = MakePlacedLabel(this, "ProgresLabel", {400, 86, 170, 20});
  ProgresLabel->hide();
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  auto* panelLayout = new QVBoxLayout(Panel1);
  MainScrollBox = new QScrollArea(Panel1);
  MainScrollBox->setObjectName("MainScrollBox");
  MainScrollBox->setWidgetResizable(true);
  auto* rows = new QWidget(MainScrollBox);
  profileRows_ = new QVBoxLayout(rows);
  // This stretch stays the last item of the list and pushes the rows to the top; AddProfileRow
  // relies on it being there.
  profileRows_->addStretch();
  // The scroll area takes ownership of the widget. Qt wants the widget's layout to be set before
  // this call, which is why profileRows_ is created first.
  MainScrollBox->setWidget(rows);
  InfoMemo = new QPlainTextEdit(Panel1);
  InfoMemo->setObjectName("InfoMemo");
  InfoMemo->setReadOnly(true);
  InfoMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  panelLayout->addWidget(MainScrollBox);
  panelLayout->addWidget(InfoMemo);
  Panel1->hide();
  AktualizaceButton = MakePlacedButton(this, "AktualizaceButton", "Stáhnout a spustit aktualizaci"_cp, {30, 355, 260, 28});
  RunButton = MakePlacedButton(this, "RunButton", "Spustit program Taxaro", {310, 355, 260, 28});
  connect(AktualizaceButton, &QPushButton::clicked, this, [this] { AktualizaceButtonClick(); });
  connect(RunButton, &QPushButton::clicked, this, [this] { RunButtonClick(); });
  InfoLabel2->hide();
  resize(600, kClientHeight);
}

TFSplashForm::~TFSplashForm() {
  // The constructor does not set FSplashForm, so the pointer may name another window or nothing;
  // it is cleared just when it names this one.
  if (FSplashForm == this) FSplashForm = nullptr;
}

// Clearing FSplashForm first means that code going through the pointer no longer changes the
// status lines left on display. Both timers have this window as their context, so Qt drops them if
// it is destroyed earlier.
void TFSplashForm::KeepStatusUpFor(int milliseconds) {
  if (FSplashForm == this) FSplashForm = nullptr;
  // The main window comes up after it, on top: the status goes back above it once the
  // application works its events again, unless a question of the start is up by then.
  QTimer::singleShot(0, this, [this] {
    if (!QApplication::activeModalWidget()) raise();
  });
  QTimer::singleShot(milliseconds, this, [this] { hide(); });
}

void TFSplashForm::ShowVersion() {
  VerzeLabel->setText(AnsiToQString(RunningVersion().ToString()));
  ShowStatus("Spouští se program Taxaro ..."_cp);
}

// Pending events are handled before the labels change, and repaint then draws the new texts at
// once, so they are visible even if the caller goes straight on with long work.
void TFSplashForm::ShowStatus(const AnsiString& first, const AnsiString& second, const AnsiString& third) {
  ProcessEventsLocally();
  QLabel* labels[] = {InfoLabel1, InfoLabel2, InfoLabel3};
  const AnsiString* texts[] = {&first, &second, &third};
  for (int i = 0; i < 3; ++i) {
    labels[i]->setText(AnsiToQString(*texts[i]));
    labels[i]->setVisible(!texts[i]->empty());
  }
  repaint();
}

void TFSplashForm::ShowDetail(const AnsiString& text) {
  ProcessEventsLocally();
  InfoLabel2->setText(AnsiToQString(text));
  InfoLabel2->setVisible(!text.empty());
  repaint();
}

// A missing or empty list gives -1, and a sole profile is taken even if its id is the hidden one.
// With the hidden profile and one other, offered has a single entry, which is taken without
// asking. The answer 0 leaves SplashState as it was; ProfileRowClicked sets it to ssIdle once the
// user has chosen.
int TFSplashForm::ChooseProfile(const std::optional<std::vector<TKXString>>& profiles) {
  if (!profiles || profiles->empty()) {
    SplashState = ssIdle;
    return -1;
  }
  std::vector<TKXString> offered;
  for (const TKXString& id : *profiles)
    if (AnsiString(id) != kHiddenProfileId) offered.push_back(id);
  if (profiles->size() == 1 || offered.size() == 1) {
    SetCurrentUserId(profiles->size() == 1 ? profiles->front() : offered.front());
    SplashState = ssIdle;
    return 1;
  }
  ShowStatus("Správa identit"_cp, "Program Taxaro je nainstalován s uživatelskými informacemi více uživatelů."_cp,
             "Vyberte, prosím, uživatele s jehož identitou chcete program spustit."_cp);
  for (const TKXString& id : offered) AddProfileRow(id);
  // The panel holds both the memo and the list, so the memo is put away here, and the list appears
  // when the panel has reached its full size.
  InfoMemo->hide();
  MainScrollBox->hide();
  GrowPanel();
  MainScrollBox->show();
  return 0;
}

void TFSplashForm::AddProfileRow(const TKXString& id) {
  const TKXString name = UserProfileName(kProgramRegistryKey, id);
  // The lambda holds its own copy of the id, because the row outlives this call and the vector the
  // id came from.
  auto* row = new ProfileRow(id, name, [this, id] { ProfileRowClicked(id); }, MainScrollBox->widget());
  row->setObjectName(QString::fromStdString("Profile" + AnsiString(id)));
  // Inserting before the trailing stretch keeps the rows in the order of the offered ids.
  profileRows_->insertWidget(profileRows_->count() - 1, row);
}

// The identity is set before SplashState turns idle, so whoever waits for that state finds the
// chosen user in place.
void TFSplashForm::ProfileRowClicked(const TKXString& id) {
  SetCurrentUserId(id);
  ShrinkPanel();
  Image3->show();
  FirmaLabel->show();
  SplashState = ssIdle;
}

void TFSplashForm::GrowPanel() {
  // From this seed the 20 steps of AnimatePanel lead to x 290 - 260 = 30, y 210 - 40 = 170, width
  // 20 + 520 = 540 and height 12 + 160 = 172. The window grows by 140, from 260 to 400.
  Panel1->setGeometry(290, 210, 20, 12);
  Panel1->show();
  Image3->hide();
  FirmaLabel->hide();
  // PlaceStatusLines looks at the panel's visibility, so it has to come after show here and after
  // hide in ShrinkPanel. Qt reports the panel as visible just when the splash window itself is
  // shown.
  PlaceStatusLines();
  AnimatePanel(1);
}

// Runs the same 20 steps backwards, which returns both the panel and the window height to their
// values before GrowPanel. The pictures are left to the caller to show again.
void TFSplashForm::ShrinkPanel() {
  AnimatePanel(-1);
  Panel1->hide();
  PlaceStatusLines();
}

// While the panel is open the status lines move into the room of the hidden picture above it.
void TFSplashForm::PlaceStatusLines() {
  const int top = Panel1->isVisible() ? kStatusTopOverPanel : kStatusTop;
  InfoLabel1->move(30, top);
  InfoLabel2->move(30, top + kStatusLineHeight);
  InfoLabel3->move(30, top + 2 * kStatusLineHeight);
}

// Direction 1 opens and -1 closes. Each step moves the left edge by 13 and widens by 26, so the
// panel stays centred. No events are processed between the steps, hence the explicit repaint.
void TFSplashForm::AnimatePanel(int direction) {
  for (int step = 0; step < kSteps; ++step) {
    const QRect r = Panel1->geometry();
    Panel1->setGeometry(r.x() - 13 * direction, r.y() - 2 * direction, r.width() + 26 * direction,
                        r.height() + 8 * direction);
    resize(width(), height() + 7 * direction);
    repaint();
    if (animationStep > 0) QThread::msleep(animationStep);
  }
}

void TFSplashForm::FitClientHeightTo(QPushButton* button) {
  // The window is made taller just when the button would not fit. A button at y 355 with height 28
  // has its bottom at 382: a window of 400 stays as it is, while one of 260 would become 355 + 56
  // = 411.
  if (button->geometry().bottom() >= height()) resize(width(), button->y() + 2 * button->height());
}

// Any result other than ucNotices is presented as an available update, with version and size taken
// from Findings, so a failed check should not be passed here. RunButton is offered in both cases,
// and the user can start the program without updating.
void TFSplashForm::ShowUpdateResult() {
  InfoMemo->show();
  MainScrollBox->hide();
  GrowPanel();
  QStringList lines;
  for (const AnsiString& line : ReportLines) lines << AnsiToQString(line);
  InfoMemo->setPlainText(lines.join('\n'));
  if (CheckResult == ucNotices) {
    AktualizaceButton->hide();
    RunButton->show();
    FitClientHeightTo(RunButton);
    ShowStatus("Váš program Taxaro je v aktuální platné verzi"_cp, "Není potřeba jej aktualizovat."_cp);
  } else {
    AktualizaceButton->show();
    RunButton->show();
    FitClientHeightTo(AktualizaceButton);
    ShowStatus("Nalezena nová aktualizace na verzi "_cp + Findings.foundVersion,
               "Velikost souboru: " + FloatToStrF(Findings.installerSize / 1000, ffNumber, 18, 0) + " kB");
  }
  // Each report line is one block of the memo. Up to six keep the scroll bar switched off as the
  // constructor set it; a seventh lets it appear when needed.
  if (InfoMemo->blockCount() > 6) InfoMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TFSplashForm::AddMemoLine(const AnsiString& text) {
  InfoMemo->appendPlainText({});
  InfoMemo->appendPlainText(AnsiToQString(text));
}

// The percentage is taken from the size the update check found, not from the download's own total.
// With 13000000 of 52000000 bytes received it is 25.0. An unknown size of 0 hides the label and
// avoids the division.
void TFSplashForm::ShowProgress(std::uint64_t received) {
  if (Findings.installerSize > 0) {
    ProgresLabel->setText(AnsiToQString("Staženo "_cp +
                                        FloatToStrF(received * 100.0L / Findings.installerSize, ffNumber, 18, 1) + " %"));
    ProgresLabel->show();
  } else {
    ProgresLabel->hide();
  }
  repaint();
}

// The download runs within this click handler, so the memo line is painted before it starts.
// SplashState becomes ssInstall just after DownloadInstaller has returned a path. A failure leaves
// the state alone and removes the download button, and RunButton remains as the way on.
void TFSplashForm::AktualizaceButtonClick() {
  AddMemoLine("Stahuje se instalační soubor programu Taxaro ..."_cp);
  repaint();
  try {
    InstallerPath = DownloadInstaller(Findings.installerAddress, Findings.installerSha256,
                                      [this](std::uint64_t received, std::uint64_t) { ShowProgress(received); });
  } catch (const std::exception& error) {
    ProgresLabel->hide();
    AddMemoLine("Instalační soubor se nepodařilo stánout"_cp);
    InfoMemo->appendPlainText(AnsiToQString(CzechNetFailureText(error)));
    AktualizaceButton->hide();
    repaint();
    return;
  }
  ProgresLabel->hide();
  AddMemoLine("Instalační soubor programu Taxaro byl stažen."_cp);
  SplashState = ssInstall;
}

void TFSplashForm::RunButtonClick() { SplashState = ssRun; }
