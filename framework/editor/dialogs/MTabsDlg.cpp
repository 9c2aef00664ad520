/*
 * Edits tab stops in a working list, stops_, and leaves the document alone until OK. Fill must
 * come first: it stores the document pointer and loads the stops and the default step. Each list
 * row carries the number of its entry in stops_; selecting a row copies that entry to the position
 * box and radio buttons, and the buttons turn those controls back into an entry. Deleting marks
 * the entry and takes away its row. KXButton5Click finally applies the list to the active
 * paragraph and the default step to the header.
 */
#include "framework/editor/dialogs/MTabsDlg.h"

#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/WPUnits.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/text/WPRichText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The ruler's picture of a tab kind: the stop's foot points the way the text runs from it.
QIcon KindIcon(int kind) {
  // A new pixmap has undefined contents, so it is made transparent before the drawing. The upright
  // line is common to the kinds; the decimal one has the foot of the centred one plus a dot at its
  // right.
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(8, 3, 8, 13);
  switch (kind) {
    case tsLeft: painter.drawLine(8, 13, 14, 13); break;
    case tsRight: painter.drawLine(2, 13, 8, 13); break;
    case tsCenter: painter.drawLine(2, 13, 14, 13); break;
    case tsDecimal:
      painter.drawLine(2, 13, 14, 13);
      painter.drawPoint(12, 8);
      break;
  }
  return QIcon(picture);
}

}  // namespace

TFTabsDlg::TFTabsDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("FTabsDlg");
  setWindowTitle(AnsiToQString("Tabulátory"_cp));

  KXListBox1 = new QListWidget(this);
  KXListBox1->setObjectName("KXListBox1");
  KXListBox1->setFixedWidth(150);
  KXListBox1->setFont(QFont("Liberation Mono"));

  QGroupBox* stop = MakeGroup(this, " Zarážka "_cp);
  auto* stopLayout = new QGridLayout(stop);
  KXDoubleEdit1 = MakeNumberBox(stop, "KXDoubleEdit1", 2, 0.1, 0, 100);
  stopLayout->addWidget(MakeLabel(stop, "Umístění:"_cp), 0, 0);
  stopLayout->addWidget(KXDoubleEdit1, 0, 1);
  stopLayout->addWidget(MakeLabel(stop, "cm"), 0, 2);
  stopLayout->addWidget(MakeLabel(stop, "Zarovnání:"_cp), 1, 0, Qt::AlignTop);
  auto* kinds = new QVBoxLayout;
  // The position in these arrays is the kind's number, which also picks the icon. GetCurSel and
  // SetCurSel list the buttons in the same order, and a change to one must be made in them all.
  QRadioButton** radios[] = {&KXRadioButton1, &KXRadioButton2, &KXRadioButton3, &KXRadioButton4};
  const char* kindTexts[] = {"vlevo", "vpravo", "na střed"_cp, "desetinná čárka"_cp};
  for (int kind = 0; kind < 4; ++kind) {
    *radios[kind] = new QRadioButton(AnsiToQString(kindTexts[kind]), stop);
    (*radios[kind])->setObjectName(QString("KXRadioButton%1").arg(kind + 1));
    (*radios[kind])->setIcon(KindIcon(kind));
    kinds->addWidget(*radios[kind]);
  }
  stopLayout->addLayout(kinds, 1, 1, 1, 2);
  KXButton1 = MakeButton(stop, "KXButton1", "Přidat"_cp);
  KXButton2 = MakeButton(stop, "KXButton2", "Upravit");
  KXButton3 = MakeButton(stop, "KXButton3", "Vymazat");
  auto* stopButtons = new QHBoxLayout;
  for (QPushButton* button : {KXButton1, KXButton2, KXButton3}) stopButtons->addWidget(button);
  stopLayout->addLayout(stopButtons, 2, 0, 1, 3);

  KXDoubleEdit2 = MakeNumberBox(this, "KXDoubleEdit2", 2, 0.1, 0, 100);
  auto* step = new QHBoxLayout;
  step->addWidget(MakeLabel(this, "Výchozí krok tabulátoru:"_cp));
  step->addWidget(KXDoubleEdit2);
  step->addWidget(MakeLabel(this, "cm"));

  KXButton4 = MakeButton(this, "KXButton4", "Vymazat vše"_cp);
  auto* buttons = MakeOkCancelRow(this, "KXButton5", KXButton5, "KXButton6", KXButton6);
  buttons->insertWidget(0, KXButton4);

  auto* layout = new QGridLayout(this);
  layout->addWidget(KXListBox1, 0, 0, 2, 1);
  layout->addWidget(stop, 0, 1);
  layout->addLayout(step, 1, 1);
  layout->addLayout(buttons, 2, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The list reports row -1 when no item is current, for example once it has been emptied; there
  // is no entry to show then.
  connect(KXListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) KXListBox1Select();
  });
  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton2, &QPushButton::clicked, this, [this] { KXButton2Click(); });
  connect(KXButton3, &QPushButton::clicked, this, [this] { KXButton3Click(); });
  connect(KXButton4, &QPushButton::clicked, this, [this] { KXButton4Click(); });
  connect(KXButton5, &QPushButton::clicked, this, [this] { KXButton5Click(); });
  connect(KXButton6, &QPushButton::clicked, this, &QDialog::reject);
}

void TFTabsDlg::Fill(TWPRichText& document) {
  document_ = &document;
  const TTextHeader& header = document.Document().Header;
  KXDoubleEdit2->SetValue(WPTwipsToCentimeter(header.TabDefault));
  // The stops must be loaded before the rows are added, because ShowLine reads each entry back
  // from stops_. Selecting the first row then fills the edit controls through the list's signal.
  stops_.LoadFrom(header, *document.ActiveParagraph());
  for (const auto& [number, entry] : stops_.Entries()) AddLine(number);
  if (KXListBox1->count() == 0)
    ShowEmpty();
  else
    KXListBox1->setCurrentRow(0);
}

int TFTabsDlg::GetCurSel() const {
  const QRadioButton* radios[] = {KXRadioButton1, KXRadioButton2, KXRadioButton3, KXRadioButton4};
  for (int kind = 0; kind < 4; ++kind)
    if (radios[kind]->isChecked()) return kind;
  return -1;
}

void TFTabsDlg::SetCurSel(int kind) {
  QRadioButton* radios[] = {KXRadioButton1, KXRadioButton2, KXRadioButton3, KXRadioButton4};
  // Checking one radio button unchecks its siblings in the group. A kind outside 0 to 3 leaves the
  // choice as it was.
  if (kind >= 0 && kind < 4) radios[kind]->setChecked(true);
}

// Row and entry numbers drift apart as soon as a row is removed: with entries 0, 1 and 2 listed,
// taking out row 0 leaves entry 1 on row 0. The number is therefore kept in the item's user data,
// and a row without an item answers -1.
int TFTabsDlg::EntryOfRow(int row) const {
  const QListWidgetItem* item = KXListBox1->item(row);
  return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TFTabsDlg::ShowLine(int row, int entry) {
  QListWidgetItem* item = KXListBox1->item(row);
  const TabStopEntry& stop = stops_.Entry(entry);
  item->setText(AnsiToQString(TabStopLine(stop.Position)));
  item->setIcon(KindIcon(stop.Kind));
  item->setData(Qt::UserRole, entry);
}

// The item starts blank so that ShowLine alone decides how an entry looks, for new and changed
// rows alike.
void TFTabsDlg::AddLine(int entry) {
  KXListBox1->addItem(QString());
  ShowLine(KXListBox1->count() - 1, entry);
}

// Without a row there is nothing to change or delete, so those two buttons stay off until
// KXListBox1Select turns them on again.
void TFTabsDlg::ShowEmpty() {
  SetCurSel(tsLeft);
  KXDoubleEdit1->SetValue(0);
  KXButton2->setEnabled(false);
  KXButton3->setEnabled(false);
}

void TFTabsDlg::KXListBox1Select() {
  const int entry = EntryOfRow(KXListBox1->currentRow());
  if (entry < 0) return;
  KXDoubleEdit1->SetValue(stops_.Entry(entry).Position);
  SetCurSel(stops_.Entry(entry).Kind);
  KXButton2->setEnabled(true);
  KXButton3->setEnabled(true);
}

int TFTabsDlg::FindOrAddTabStop() {
  // A position that is no number is taken as 0, and no checked radio button (-1) as kind 0.
  return stops_.FindOrAddTabStop(DialogNumber(KXDoubleEdit1->Text(), 0), std::max(0, GetCurSel()));
}

void TFTabsDlg::KXButton1Click() {
  const int entry = FindOrAddTabStop();
  if (entry < 0) return;
  AddLine(entry);
  KXListBox1->setCurrentRow(KXListBox1->count() - 1);
}

void TFTabsDlg::KXButton2Click() {
  const int row = KXListBox1->currentRow();
  if (row < 0) return;
  // The new entry is obtained before the old one is marked, so an answer of -1 leaves both the row
  // and its old stop as they were. On success the row is kept and only pointed at the new entry.
  const int entry = FindOrAddTabStop();
  if (entry < 0) return;
  stops_.MarkTabStopDeleted(EntryOfRow(row));
  ShowLine(row, entry);
}

void TFTabsDlg::KXButton3Click() {
  const int row = KXListBox1->currentRow();
  if (row < 0) return;
  // The entry number lives in the item, so it has to be read before the item goes. takeItem hands
  // the item over to the caller, hence the delete.
  stops_.MarkTabStopDeleted(EntryOfRow(row));
  delete KXListBox1->takeItem(row);
  if (KXListBox1->count() == 0) {
    ShowEmpty();
    return;
  }
  // Moves to the row above, or stays at the top: deleting row 2 selects row 1, deleting row 0
  // selects the new row 0.
  KXListBox1->setCurrentRow(std::max(0, row - 1));
  // Called directly because setCurrentRow gives no signal when that row is already the current
  // one.
  KXListBox1Select();
}

void TFTabsDlg::KXButton4Click() {
  // Marking comes before clear, which destroys the items holding the entry numbers.
  for (int row = 0; row < KXListBox1->count(); ++row) stops_.MarkTabStopDeleted(EntryOfRow(row));
  KXListBox1->clear();
}

void TFTabsDlg::KXButton5Click() {
  TTextHeader& header = document_->Document().Header;
  stops_.Apply(header, *document_->ActiveParagraph());
  ApplyTabDefault(header, KXDoubleEdit2->Text());
  accept();
}
