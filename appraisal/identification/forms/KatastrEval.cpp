#include "appraisal/identification/forms/KatastrEval.h"

#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/lists/KXListView.h"
#include "framework/controls/panels/KXPanel.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

#include <span>
#include <string>

namespace {

constexpr int kKatastrEvalWidth = 620;
constexpr int kKatastrEvalListHeight = 180;
// Wider lists scroll.
constexpr int kKatastrEvalListMaxWidth = 1000;
constexpr int kKatastrEvalMemoHeight = 200;
// The pause between two looks at choiceState_ while waiting, and also the pause before EndItems
// hides the window.
constexpr int kKatastrEvalWaitMs = 50;
const char* const kKatastrEvalChoiceParcel = "Došlo k nejednoznačné identifikaci parcely v katastru nemovitostí."_cp;
const char* const kKatastrEvalPickParcel =
    "Vyberte ze zobrazeného seznamu parcelu a stiskněte OK. Pokud neodpovídá žádný záznam stiskněte Další"_cp;

// The program-wide cursor: the hourglass while the registry is asked, the arrow when the
// user is asked; the arrow gives the program back its own cursor.
void KatastrEvalScreenCursor(Qt::CursorShape shape) {
  // Keeps at most one cursor of this window on Qt's override stack. Two hourglass calls followed
  // by an arrow run set, change and restore, so the single restore is enough; a second arrow does
  // nothing.
  static bool overridden = false;
  if (shape == Qt::ArrowCursor) {
    if (overridden) QApplication::restoreOverrideCursor();
    overridden = false;
  } else if (overridden) {
    QApplication::changeOverrideCursor(QCursor(shape));
  } else {
    QApplication::setOverrideCursor(QCursor(shape));
    overridden = true;
  }
}

TKXPanel* KatastrEvalBand(QWidget* parent, const char* name) {
  auto* band = new TKXPanel(parent);
  band->setObjectName(name);
  band->SetBevelOuter(bvNone);
  return band;
}

const char* KatastrEvalSubjectHeading(int kind) {
  switch (kind) {
    case kSubjectNaturalPerson:
      return "Došlo k nejednoznačné identifikaci fyzické osoby v katastru nemovitostí."_cp;
    case kSubjectLegalPerson:
      return "Došlo k nejednoznačné identifikaci právnické osoby v katastru nemovitostí."_cp;
    case kSubjectSpouses:
      return "Došlo k nejednoznačné identifikaci společného jmění manželů v katastru nemovitostí."_cp;
    default:
      // Ends in a colon because ChooseSubject appends the searched text for this kind.
      return "Došlo k nejednoznačné identifikaci vlastníka nemovitosti: "_cp;
  }
}

// Decides which records are offered for the kind asked for. Spouses match either of two type
// codes, kSubjectAnyOwner accepts every record, and an unknown kind accepts none, which would
// leave the list empty.
bool KatastrEvalListsSubject(const ISKNSubjektDef& record, int kind) {
  switch (kind) {
    case kSubjectNaturalPerson:
      return record.subjekt.vlastnikTyp == "OFO";
    case kSubjectLegalPerson:
      return record.subjekt.vlastnikTyp == "OPO";
    case kSubjectSpouses:
      return record.subjekt.vlastnikTyp == "SJM" || record.subjekt.vlastnikTyp == "BSM";
    default:
      return kind == kSubjectAnyOwner;
  }
}

}  // namespace

TFKatastrEval::TFKatastrEval(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName("FKatastrEval");
  setWindowTitle(AnsiToQString("Získávání údajů v katastru nemovitostí"_cp));
  // The layout has to exist before the Build methods run, since each adds its band through
  // layout(). Their order is the order of the bands from top to bottom.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Ties the window's size to the layout's size hint, so it grows and shrinks as bands appear and
  // disappear and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  BuildTopBand();
  BuildChoiceBands();
  BuildProblemBand();
  KXLabel3->hide();
  KXLabel4->hide();
  Memo1->clear();
}

TFKatastrEval::~TFKatastrEval() {
  if (InstallKatastrEvalWindow(nullptr) != this) InstallKatastrEvalWindow(nullptr);
}

void TFKatastrEval::BuildTopBand() {
  KXPanel1 = KatastrEvalBand(this, "KXPanel1");
  auto* lines = new QVBoxLayout(KXPanel1);
  lines->setContentsMargins(12, 10, 12, 10);
  lines->setSpacing(6);
  KXLabel1 = new TKXLabel(KXPanel1, "KXLabel1");
  QFont bold = KXLabel1->font();
  bold.setBold(true);
  KXLabel1->setFont(bold);
  KXLabel2 = new TKXLabel(KXPanel1, "KXLabel2");
  KXLabel3 = new TKXLabel(KXPanel1, "KXLabel3");
  KXLabel4 = new TKXLabel(KXPanel1, "KXLabel4");
  KXLabel1->setObjectName("KXLabel1");
  KXLabel2->setObjectName("KXLabel2");
  KXLabel3->setObjectName("KXLabel3");
  KXLabel4->setObjectName("KXLabel4");
  for (TKXLabel* label : {KXLabel1, KXLabel2, KXLabel3, KXLabel4}) lines->addWidget(label);
  SetLabel(KXLabel1, "Probíhá získávání údajů z katastru nemovitostí ..."_cp);
  SetLabel(KXLabel2, "Položka 1/1"_cp);
  KXPanel1->setMinimumWidth(kKatastrEvalWidth);
  this->layout()->addWidget(KXPanel1);
}

void TFKatastrEval::BuildChoiceBands() {
  KXPanel2 = KatastrEvalBand(this, "KXPanel2");
  auto* listLayout = new QVBoxLayout(KXPanel2);
  listLayout->setContentsMargins(12, 0, 12, 6);
  KXListView1 = new TKXListView(KXPanel2);
  KXListView1->setObjectName("KXListView1");
  KXListView1->Lines()->setSelectionBehavior(QAbstractItemView::SelectRows);
  KXListView1->Lines()->setSelectionMode(QAbstractItemView::SingleSelection);
  KXListView1->Lines()->setEditTriggers(QAbstractItemView::NoEditTriggers);
  KXListView1->setMinimumHeight(kKatastrEvalListHeight);
  QObject::connect(KXListView1->Lines(), &QTreeWidget::itemSelectionChanged, this, [this] { KXListView1SelectItem(); });
  listLayout->addWidget(KXListView1);
  KXPanel2->hide();
  layout()->addWidget(KXPanel2);

  KXPanel3 = KatastrEvalBand(this, "KXPanel3");
  auto* buttons = new QHBoxLayout(KXPanel3);
  buttons->setContentsMargins(12, 4, 12, 10);
  buttons->addStretch();
  BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", KXPanel3);
  BitBtn1->setObjectName("BitBtn1");
  // Stays disabled until a line is selected, so a choice cannot be confirmed with nothing chosen.
  BitBtn1->setEnabled(false);
  BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), AnsiToQString("Další"_cp), KXPanel3);
  BitBtn2->setObjectName("BitBtn2");
  for (QPushButton* button : {BitBtn1, BitBtn2}) {
    button->setMinimumWidth(90);
    buttons->addWidget(button);
  }
  QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  QObject::connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  KXPanel3->hide();
  layout()->addWidget(KXPanel3);
}

void TFKatastrEval::BuildProblemBand() {
  KXPanel4 = KatastrEvalBand(this, "KXPanel4");
  auto* problems = new QVBoxLayout(KXPanel4);
  problems->setContentsMargins(12, 0, 12, 10);
  Memo1 = new QPlainTextEdit(KXPanel4);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setMinimumHeight(kKatastrEvalMemoHeight);
  problems->addWidget(Memo1);
  BitBtn3 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", KXPanel4);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setMinimumWidth(90);
  problems->addWidget(BitBtn3, 0, Qt::AlignRight);
  // Confirming the problems shares the handler of the choice's OK: both just set the state that
  // ends the wait.
  QObject::connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  KXPanel4->hide();
  layout()->addWidget(KXPanel4);
}

// Gives the label a minimum size measured from its text in its current font, so the layout makes
// room for the whole line. KXLabel1 therefore gets its bold font before its text is set.
void TFKatastrEval::SetLabel(TKXLabel* label, const AnsiString& text) {
  label->SetText(text);
  const QFontMetrics metrics(label->font());
  label->setMinimumSize(metrics.horizontalAdvance(AnsiToQString(text)) + 4, metrics.height() + 2);
}

// The button handlers only record the answer; WaitForChoice sees it on its next pass and returns
// to the method that asked.
void TFKatastrEval::BitBtn1Click() { choiceState_ = 1; }

void TFKatastrEval::BitBtn2Click() { choiceState_ = 2; }

void TFKatastrEval::KXListView1SelectItem() { BitBtn1->setEnabled(KXListView1->Selected() != nullptr); }

void TFKatastrEval::closeEvent(QCloseEvent* event) {
  // Only an open question is turned into a decline; an answer already given survives the close.
  if (choiceState_ == 0) choiceState_ = 2;
  QWidget::closeEvent(event);
}

// Prepares the window for a run of count items and returns without waiting. It must come before
// SetItemNumber, which takes the total from itemCount_; with five items the label starts at
// "Položka 1/5" and later reads "Položka 2/5".
void TFKatastrEval::BeginItems(int count) {
  hide();
  CentreOnMainWindow();
  show();
  raise();
  SetLabel(KXLabel2, "Položka 1/"_cp + std::to_string(count));
  for (QWidget* part : std::initializer_list<QWidget*>{KXPanel2, KXPanel3, KXPanel4, KXLabel3, KXLabel4})
    part->hide();
  KatastrEvalScreenCursor(Qt::WaitCursor);
  itemCount_ = count;
  // With a single item there is no next one to go to, so declining is labelled as cancelling. The
  // button's effect is the same in both cases.
  BitBtn2->setText(AnsiToQString(count == 1 ? "Zrušit"_cp : "Další"_cp));
  Rearrange();
}

// Centres on whichever window is active, and leaves the position alone when there is none or it is
// this one.
void TFKatastrEval::CentreOnMainWindow() {
  const QWidget* main = QApplication::activeWindow();
  if (!main || main == this) return;
  // The size must be current before rect() is used: for a 620 by 100 window and a centre of (800,
  // 500), the move goes to (491, 451).
  adjustSize();
  move(main->geometry().center() - rect().center());
}

void TFKatastrEval::SetItemNumber(int number) {
  SetLabel(KXLabel2, "Položka "_cp + std::to_string(number) + "/" + std::to_string(itemCount_));
  Rearrange();
}

// Switches the window to the choice bands and empties the list. The caller then adds columns and
// lines, fits and rearranges them, and calls WaitForChoice.
void TFKatastrEval::LayOutChoice(AnsiText heading, AnsiText instruction) {
  KatastrEvalScreenCursor(Qt::ArrowCursor);
  SetLabel(KXLabel3, heading);
  SetLabel(KXLabel4, instruction);
  KXLabel3->show();
  KXLabel4->show();
  KXPanel2->show();
  KXPanel3->show();
  KXPanel4->hide();
  Rearrange();
  // Must be cleared before waiting, or the previous answer would end the new wait at once.
  choiceState_ = 0;
  KXListView1->RemoveColumns();
  KXListView1->ClearLines();
  // Disabled after the list is emptied, so that a selection change caused by the clearing cannot
  // leave OK enabled.
  BitBtn1->setEnabled(false);
}

void TFKatastrEval::AddColumn(AnsiText caption, int width) {
  const QString header = AnsiToQString(caption);
  KXListView1->AppendColumn(header, width > 0 ? width : KXListView1->TextWidth(header) + 24, Qt::AlignLeft);
}

// Call after the lines are added, because the cells are measured as well as the headers. A column
// asked for at 50 with a header 70 wide and a longest cell of 90 ends at 106.
void TFKatastrEval::FitColumns() {
  QTreeWidget* lines = KXListView1->Lines();
  int total = 0;
  for (int column = 0; column < KXListView1->ColumnCount(); ++column) {
    int width = std::max(KXListView1->ColumnWidth(column), KXListView1->TextWidth(lines->headerItem()->text(column)) + 16);
    for (int line = 0; line < KXListView1->Count(); ++line)
      width = std::max(width, KXListView1->TextWidth(KXListView1->Item(line)->text(column)) + 16);
    KXListView1->SetColumnWidth(column, width);
    total += width;
  }
  // The list asks for room for all its columns up to the limit: a total of 700 gives a minimum of
  // 704, a total of 1200 gives 1000.
  KXListView1->setMinimumWidth(std::min(total + 4, kKatastrEvalListMaxWidth));
}

void TFKatastrEval::Rearrange() {
  // The bands lay themselves out now, not when the event loop next runs: the window is
  // measured and painted at once.
  for (QWidget* band : std::initializer_list<QWidget*>{KXPanel1, KXPanel2, KXPanel3, KXPanel4}) band->layout()->activate();
  layout()->activate();
  // Follows the activation of the layouts, so that the new size is taken from up-to-date size
  // hints.
  adjustSize();
  repaint();
}

QString TFKatastrEval::WaitingFor() const {
  const QString window = QStringLiteral("Okno „") + windowTitle() + QStringLiteral("“ ");
  // Asks whether the problem band is shown within this window, which holds even while the window
  // itself is hidden.
  if (KXPanel4->isVisibleTo(this))
    return window + QStringLiteral("ukazuje potíže zjištěné v katastru nemovitostí a čeká, až je potvrdíte tlačítkem „") +
           BitBtn3->text() + QStringLiteral("“ nebo okno zavřete.");
  // The captions are read from the buttons, so the text follows BeginItems when it renames the
  // second one.
  return window + QStringLiteral("čeká na vaši volbu: vyberte v seznamu záznam a stiskněte „") + BitBtn1->text() +
         QStringLiteral("“, nebo stiskněte „") + BitBtn2->text() + QStringLiteral("“ či okno zavřete.");
}

// Blocks the caller but keeps the program alive by processing events in a loop. The caller must
// have set choiceState_ to 0; on return it is 1 or 2. The window is shown first because a question
// in a hidden window could not be answered.
void TFKatastrEval::WaitForChoice() {
  show();
  // A close of the program waits for the user's answer, and says so.
  const TLocalLoopRun wait(WaitingFor());
  while (choiceState_ == 0) {
    ProcessEventsLocally();
    // Checked again because the events just processed may have brought the answer, which then
    // returns without a further pause. Otherwise the sleep keeps the loop from using a whole
    // processor core.
    if (choiceState_ == 0) QThread::msleep(kKatastrEvalWaitMs);
  }
  // The verification goes on after the answer, so the hourglass returns until the next question or
  // EndItems.
  KatastrEvalScreenCursor(Qt::WaitCursor);
}

int TFKatastrEval::ChosenIndex() const {
  const TListItem* line = KXListView1->Selected();
  // The index comes from the line's data, not its position, since ChooseSubject leaves records
  // out. If records 2 and 3 of four are listed, choosing the second line gives 3. A decline gives
  // -1 even with a line selected.
  return choiceState_ == 1 && line ? int(line->Data) : -1;
}

// The columns of each kind have to match the order in which ChooseSubject fills its cells. A kind
// that is none of the three named ones gets the columns of any owner.
void TFKatastrEval::AddSubjectColumns(int kind) {
  struct Column {
    const char* caption;
    int width;
  };
  static const Column naturalPerson[] = {{"RČ"_cp, 100}, {"Jméno a příjmení"_cp, 150}, {"Adresa", 150}};
  static const Column legalPerson[] = {{"IČO"_cp, 100}, {"Společnost"_cp, 150}, {"Adresa", 150}};
  static const Column spouses[] = {{"Název"_cp, 300}};
  static const Column anyOwner[] = {
      {"Název"_cp, 300}, {"Adresa", 300}, {"Adresa Partnera 1", 300}, {"Adresa Partnera 2", 300}};
  std::span<const Column> columns = anyOwner;
  if (kind == kSubjectNaturalPerson) columns = naturalPerson;
  if (kind == kSubjectLegalPerson) columns = legalPerson;
  if (kind == kSubjectSpouses) columns = spouses;
  for (const Column& column : columns) AddColumn(column.caption, column.width);
}

// Lists the records that fit the kind and returns the chosen one's index in records, or -1 when
// the user declines. The text is what was searched for.
int TFKatastrEval::ChooseSubject(const std::vector<ISKNSubjektDef>& records, const AnsiString& text, int kind) {
  AnsiString heading = KatastrEvalSubjectHeading(kind);
  if (kind == kSubjectAnyOwner) heading += text;
  LayOutChoice(heading, "Vyberte ze zobrazeného seznamu oprávněnou osobu a stiskněte OK. Pokud neodpovídá žádný "
                        "záznam stiskněte Další"_cp);
  AddSubjectColumns(kind);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ISKNSubjektDef& record = records[i];
    if (!KatastrEvalListsSubject(record, kind)) continue;
    TListItem* line = KXListView1->AddLine();
    // Keeps the place in the unfiltered vector, which ChosenIndex returns.
    line->Data = std::intptr_t(i);
    if (kind == kSubjectNaturalPerson || kind == kSubjectLegalPerson) {
      // The first column repeats the searched text on each line; the name and the address are what
      // tell the records apart.
      line->SetCaption(AnsiToQString(text));
      line->AddSubItem(AnsiToQString(FormatSubjectName(record.subjekt, kind)));
      line->AddSubItem(AnsiToQString(FormatSubjectAddress(record.subjekt)));
    } else if (kind == kSubjectSpouses) {
      line->SetCaption(AnsiToQString(record.subjekt.nazev));
    } else {
      // A record without a nazev is shown by its formatted name, so the line does not begin with
      // an empty cell.
      line->SetCaption(AnsiToQString(record.subjekt.nazev.empty() ? FormatSubjectName(record.subjekt, kind) : record.subjekt.nazev));
      line->AddSubItem(AnsiToQString(FormatSubjectAddress(record.subjekt)));
      line->AddSubItem(AnsiToQString(FormatPartnerAddress(record.partner1)));
      line->AddSubItem(AnsiToQString(FormatPartnerAddress(record.partner2)));
    }
  }
  FitColumns();
  Rearrange();
  WaitForChoice();
  return ChosenIndex();
}

// Lists all the records, without a filter, and returns the index of the chosen one or -1.
int TFKatastrEval::ChooseParcel(const std::vector<ISKNParcelaDef>& records) {
  LayOutChoice(kKatastrEvalChoiceParcel, kKatastrEvalPickParcel);
  AddColumn("PČ kmen"_cp, 70);
  AddColumn("PČ poddělení"_cp, 50);
  AddColumn("PČ díl"_cp, 80);
  AddColumn("Výměra"_cp, 50);
  AddColumn("Typ parcely", 50);
  // Zero lets AddColumn derive the width from the caption.
  AddColumn("Typ číslování"_cp, 0);
  AddColumn("Druh pozemku", 0);
  AddColumn("Způsob využití"_cp, 0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ISKNParcelaDef& record = records[i];
    TListItem* line = KXListView1->AddLine();
    line->Data = std::intptr_t(i);
    line->SetCaption(AnsiToQString(record.kmenoveCislo));
    // The seven cells follow the caption cell in the order of the columns added above. Coded
    // values are replaced by the short texts of their code lists.
    for (const AnsiString& cell :
         {record.poddeleniCisla, record.dil, std::to_string(record.vymera),
          AnsiString(FindKnCodeByText(KnParcelTypes, record.parcelaType).shortText),
          AnsiString(FindKnCodeByText(KnParcelNumberingKinds, record.druhCislovaniPar).shortText),
          AnsiString(FindKnCodeByText(KnLandKinds, record.drupozKod).shortText),
          AnsiString(FindKnCodeByText(KnLandUses, record.zpuvypaKod).shortText)})
      line->AddSubItem(AnsiToQString(cell));
  }
  FitColumns();
  Rearrange();
  WaitForChoice();
  return ChosenIndex();
}

// Shows the parcel question without waiting and so returns -1. Unlike LayOutChoice it leaves the
// list's columns, lines and the OK button as they were. The state is reset, so an answer can be
// read later through ChoiceState().
int TFKatastrEval::PromptParcelChoice() {
  KatastrEvalScreenCursor(Qt::ArrowCursor);
  SetLabel(KXLabel3, kKatastrEvalChoiceParcel);
  SetLabel(KXLabel4, kKatastrEvalPickParcel);
  KXLabel3->show();
  KXLabel4->show();
  KXPanel2->show();
  KXPanel3->show();
  KXPanel4->hide();
  Rearrange();
  choiceState_ = 0;
  return -1;
}

// Shows the lines and blocks until the user leaves the report. Confirming and closing are treated
// alike, since the answer is not looked at.
void TFKatastrEval::ShowProblems(const std::vector<AnsiString>& lines) {
  Memo1->clear();
  KatastrEvalScreenCursor(Qt::ArrowCursor);
  KXLabel3->hide();
  SetLabel(KXLabel4, "Při validaci nemovitostí v katastru nemovitostí došlo k následujícím potížím:"_cp);
  KXLabel4->show();
  KXPanel2->hide();
  KXPanel3->hide();
  KXPanel4->show();
  choiceState_ = 0;
  for (const AnsiString& line : lines) Memo1->appendPlainText(AnsiToQString(line));
  // Comes after the text is added, so that the repaint shows the complete report before the wait
  // begins.
  Rearrange();
  WaitForChoice();
}

void TFKatastrEval::EndItems() {
  // Marks the question as answered, so that a wait still running ends and a later close is not
  // recorded as a decline.
  choiceState_ = 1;
  QThread::msleep(kKatastrEvalWaitMs);
  hide();
  // Takes the hourglass away; without it the whole program would keep the busy cursor after the
  // run.
  KatastrEvalScreenCursor(Qt::ArrowCursor);
}

namespace {

// Stands in for the verification window until a verification first talks to the user, and
// then makes it: a window with its lists and bands costs the program's start more than the
// main window does, and most sessions never verify anything.
class TKatastrEvalOnDemand : public TKatastrEvalWindow {
 public:
  // Each call goes through Form(), so whichever comes first creates the window.
  void BeginItems(int count) override { Form().BeginItems(count); }
  void SetItemNumber(int number) override { Form().SetItemNumber(number); }
  int ChooseSubject(const std::vector<ISKNSubjektDef>& records, const AnsiString& text, int kind) override {
    return Form().ChooseSubject(records, text, kind);
  }
  int ChooseParcel(const std::vector<ISKNParcelaDef>& records) override { return Form().ChooseParcel(records); }
  int PromptParcelChoice() override { return Form().PromptParcelChoice(); }
  void ShowProblems(const std::vector<AnsiString>& lines) override { Form().ShowProblems(lines); }
  void EndItems() override { Form().EndItems(); }

 private:
  // The one window of the run; it uninstalls whatever is installed when it goes, as it did
  // when it was installed itself.
  TFKatastrEval& Form() {
    // The QPointer turns null when the window is destroyed, so the next call makes a new one
    // instead of using a dangling pointer.
    if (!form_) form_ = new TFKatastrEval();
    return *form_;
  }

  QPointer<TFKatastrEval> form_;
};

}  // namespace

void InstallKatastrEvalForm() {
  // Static because the installed pointer must stay valid after this function returns. It holds no
  // widget yet, and repeated calls install the same object again.
  static TKatastrEvalOnDemand window;
  InstallKatastrEvalWindow(&window);
}
