/*
 * Lays out the printable characters of the code page in a grid and lets the user pick one. Each
 * cell carries its code as item data, which Chosen reads and Choose searches. A change of
 * selection runs ShowPreview, which enlarges the character and enables the insert button only
 * while something is chosen. The dialog inserts nothing itself: it ends accepted or rejected, and
 * Chosen gives the character.
 */
#include "SymbolDialog.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kColumns = 16;
constexpr int kCodeRole = Qt::UserRole;

// The printable characters of code page 1250: the codes from the blank's successor on, less
// the delete code and the five the code page leaves empty.
std::vector<unsigned char> PrintableCodes() {
  std::vector<unsigned char> codes;
  // The counter is an int because an unsigned char could never pass 0xFF and the loop would not
  // end. Of the 223 codes from 0x21 to 0xFF six are left out, so 217 remain.
  for (int code = 0x21; code <= 0xFF; ++code)
    if (code != 0x7F && code != 0x81 && code != 0x83 && code != 0x88 && code != 0x90 && code != 0x98)
      codes.push_back(static_cast<unsigned char>(code));
  return codes;
}

}  // namespace

TFSymbol::TFSymbol(QWidget* parent) : QDialog(parent) {
  setObjectName("FSymbol");
  setWindowTitle("Symbol");
  const std::vector<unsigned char> codes = PrintableCodes();
  // Rounds the rows up: 217 codes in 16 columns need (217 + 15) / 16 = 14 rows. The last row holds
  // 9 characters, and its other cells have no item.
  Grid = new QTableWidget(int((codes.size() + kColumns - 1) / kColumns), kColumns, this);
  Grid->setObjectName("Grid");
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int column = 0; column < kColumns; ++column) Grid->setColumnWidth(column, 26);
  for (int row = 0; row < Grid->rowCount(); ++row) Grid->setRowHeight(row, 26);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    auto* cell = new QTableWidgetItem(AnsiToQString(std::string(1, char(codes[i]))));
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setData(kCodeRole, int(codes[i]));
    Grid->setItem(int(i) / kColumns, int(i) % kColumns, cell);
  }
  // Every column shows; the rows scroll.
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const int frame = 2 * Grid->frameWidth();
  // Eight rows of 26 pixels show at a time; the scroll bar's width is added so that it does not
  // cover the last column.
  Grid->setFixedSize(kColumns * 26 + Grid->verticalScrollBar()->sizeHint().width() + frame, 8 * 26 + frame);
  Preview = new QLabel(this);
  Preview->setObjectName("Preview");
  Preview->setAlignment(Qt::AlignCenter);
  Preview->setMinimumSize(64, 64);
  QFont large = Preview->font();
  large.setPointSize(28);
  Preview->setFont(large);
  Preview->setFrameShape(QFrame::StyledPanel);
  VlozitButton = new QPushButton(AnsiToQString("Vložit"_cp), this);
  VlozitButton->setDefault(true);
  ZavritButton = new QPushButton(AnsiToQString("Zavřít"_cp), this);

  auto* side = new QVBoxLayout;
  side->addWidget(Preview);
  side->addStretch();
  side->addWidget(VlozitButton);
  side->addWidget(ZavritButton);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Grid);
  layout->addLayout(side);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(Grid, &QTableWidget::itemSelectionChanged, this, &TFSymbol::ShowPreview);
  connect(Grid, &QTableWidget::itemDoubleClicked, this, [this] { accept(); });
  connect(VlozitButton, &QPushButton::clicked, this, [this] {
    if (Chosen()) accept();
  });
  connect(ZavritButton, &QPushButton::clicked, this, &QDialog::reject);
  ShowPreview();
}

char TFSymbol::Chosen() const {
  // The current cell can be unselected or have no item; both give 0, which no cell uses as a code.
  const QTableWidgetItem* cell = Grid->currentItem();
  return cell && cell->isSelected() ? char(cell->data(kCodeRole).toInt()) : 0;
}

void TFSymbol::Choose(char character) {
  // Both sides are compared as char, so codes above 0x7F match whether char is signed or not. A
  // character missing from the grid leaves the choice as it was.
  for (int row = 0; row < Grid->rowCount(); ++row)
    for (int column = 0; column < kColumns; ++column)
      if (QTableWidgetItem* cell = Grid->item(row, column); cell && char(cell->data(kCodeRole).toInt()) == character)
        Grid->setCurrentItem(cell);
}

void TFSymbol::ShowPreview() {
  const char chosen = Chosen();
  Preview->setText(chosen ? AnsiToQString(std::string(1, chosen)) : QString());
  VlozitButton->setEnabled(chosen != 0);
}
