/*
 * Builds the table dialog and carries its values between the boxes and the document. Fill must run
 * before OK, since it stores the document pointer that KXButton1Click uses; it also decides, by
 * whether the caret stands in a table, if the dialog describes that table or offers starting
 * values for a new one. OK inserts the table in the second case, then in both cases turns width
 * and alignment into left and right indents of the table at the caret.
 */
#include "framework/editor/dialogs/MTableDlg.h"

#include "framework/controls/choices/KXComboBox.h"
#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/TableFormat.h"
#include "framework/editor/dialogs/WPUnits.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/text/WPRichText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// A whole number of a box, 1 when its text is none.
int WholeNumber(const AnsiString& text) {
  // A fraction, or a number outside 1 to 65535, counts as 1 too: "2.5", "0" and "70000" each give
  // 1.
  const double value = DialogNumber(text, 1);
  return value == std::trunc(value) && value >= 1 && value <= 65535 ? int(value) : 1;
}

}  // namespace

TFTableDlg::TFTableDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("FTableDlg");
  setWindowTitle(AnsiToQString("Tabulka"));

  KXIntEdit1 = MakeNumberBox(this, "KXIntEdit1", 0, 1, 1, 65535);
  KXIntEdit2 = MakeNumberBox(this, "KXIntEdit2", 0, 1, 1, 65535);
  KXSimpleComboBox1 = MakeCombo(this, "KXSimpleComboBox1", {});
  KXDoubleEdit1 = MakeNumberBox(this, "KXDoubleEdit1", 1, 1, 0.1, 100);

  auto* grid = new QGridLayout;
  grid->addWidget(MakeLabel(this, "Počet sloupců:"_cp), 0, 0);
  grid->addWidget(KXIntEdit1, 0, 1);
  grid->addWidget(MakeLabel(this, "Počet řádků:"_cp), 1, 0);
  grid->addWidget(KXIntEdit2, 1, 1);
  grid->addWidget(MakeLabel(this, "Zarovnání:"_cp), 2, 0);
  grid->addWidget(KXSimpleComboBox1, 2, 1);
  grid->addWidget(MakeLabel(this, "Šířka:"_cp), 3, 0);
  grid->addWidget(KXDoubleEdit1, 3, 1);
  grid->addWidget(MakeLabel(this, "%"), 3, 2);

  auto* buttons = MakeOkCancelRow(this, "KXButton1", KXButton1, "KXButton2", KXButton2);

  auto* layout = new QGridLayout(this);
  layout->addLayout(grid, 0, 0);
  layout->addLayout(buttons, 1, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFTableDlg::Fill(TWPRichText& document) {
  document_ = &document;
  KXSimpleComboBox1->clear();
  for (const char* item : {"Vlevo", "Na střed"_cp, "Vpravo"}) KXSimpleComboBox1->addItem(AnsiToQString(item));
  const TWPTable* table = CaretTable(document);
  // OK goes by this flag, not by a second look at the caret, when it decides whether to insert.
  newTable_ = table == nullptr;
  if (table) {
    setWindowTitle(AnsiToQString("Vlastnosti tabulky"));
    KXIntEdit1->SetValue(GetTableColCount(document));
    KXIntEdit2->SetValue(GetTableRowCount(document));
    // OK writes only the indents of an existing table, so its counts are shown but can't be
    // edited.
    KXIntEdit1->setEnabled(false);
    KXIntEdit2->setEnabled(false);
    KXDoubleEdit1->SetValue(TableWidthPercent(table->IndentLeft, table->IndentRight, AvailableTableWidth(document)));
    // The alignment's number serves as the list index here and is cast back in KXButton1Click, so
    // the items above must keep the order of TTableAlignment.
    KXSimpleComboBox1->setCurrentIndex(TableAlignmentOf(table->IndentLeft, table->IndentRight));
    return;
  }
  setWindowTitle(AnsiToQString("Nová tabulka"_cp));
  KXIntEdit1->SetText("5");
  KXIntEdit2->SetText("2");
  KXSimpleComboBox1->setCurrentIndex(taLeft);
  KXDoubleEdit1->SetText("100");
}

void TFTableDlg::KXButton1Click() {
  if (newTable_) AddTable(*document_, WholeNumber(KXIntEdit1->Text()), WholeNumber(KXIntEdit2->Text()));
  const int alignment = KXSimpleComboBox1->currentIndex();
  // Looked up only after the insertion, so that a new table gets its indents the same way as an
  // existing one; with no table at the caret the indents are skipped.
  TWPTable* table = CaretTable(*document_);
  if (table && alignment >= 0) {
    const TTableIndents indents = TableIndentsFor(TTableAlignment(alignment), DialogNumber(KXDoubleEdit1->Text(), 100),
                                                  AvailableTableWidth(*document_));
    table->IndentLeft = indents.Left;
    table->IndentRight = indents.Right;
  }
  accept();
}
