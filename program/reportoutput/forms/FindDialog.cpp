/*
 * Asks for a search text and writes it into a string that belongs to the caller. The text is
 * stored before the dialog closes, so it is in place once the result 1 is seen.
 */
#include "program/reportoutput/forms/FindDialog.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFVyhledat::TFVyhledat(AnsiString* searchText, QWidget* parent) : QDialog(parent), searchText_(searchText) {
  setObjectName("FVyhledat");
  setWindowTitle(AnsiToQString("Vyhledat v šablonách text"_cp));
  // Requires a dialog created with new, and the pointer must not be used after closing.
  setAttribute(Qt::WA_DeleteOnClose);
  KXStringEdit1 = new QLineEdit(this);
  KeepWithin(KXStringEdit1);
  KXStringEdit1->setObjectName("KXStringEdit1");
  KXStringEdit1->setMinimumWidth(280);
  KXButton1 = new QPushButton("Vyhledat", this);
  KXButton1->setObjectName("KXButton1");
  KXButton1->setDefault(true);
  KXButton2 = new QPushButton(AnsiToQString("Zrušit"_cp), this);
  KXButton2->setObjectName("KXButton2");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(KXButton1);
  buttons->addWidget(KXButton2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(KXStringEdit1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton2, &QPushButton::clicked, this, [this] { KXButton2Click(); });
}

void TFVyhledat::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Set on every showing, so typing can start at once.
  KXStringEdit1->setFocus();
}

void TFVyhledat::KXButton1Click() {
  // Trimming serves only the test: blanks alone keep the dialog open, while " a " is handed over
  // with its blanks.
  if (KXStringEdit1->text().trimmed().isEmpty()) return;
  // Without a target the text is dropped, yet the dialog still closes with 1.
  if (searchText_) *searchText_ = QStringToAnsi(KXStringEdit1->text());
  done(1);
}

void TFVyhledat::KXButton2Click() { done(2); }
