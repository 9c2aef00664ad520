/*
 * Asks for a paragraph tag name in a modal form and hands it back through a pointer to the
 * caller's string. AskParTagName creates the form, passes it that pointer and blocks in exec; the
 * OK handler writes through the pointer before closing, so the string is already set when exec
 * returns.
 */
#include "framework/editor/dialogs/MParTagProp.h"

#include "framework/editor/dialogs/DialogControls.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFParTagProp::TFParTagProp(QWidget* parent) : QDialog(parent) {
  setObjectName("FParTagProp");
  setWindowTitle(AnsiToQString("Značka"_cp));
  KXStringEdit1 = new QLineEdit(this);
  KeepWithin(KXStringEdit1);
  KXStringEdit1->setObjectName("KXStringEdit1");
  KXStringEdit1->setMinimumWidth(220);
  auto* buttons = MakeOkCancelRow(this, "KXButton1", KXButton1, "KXButton2", KXButton2);
  auto* layout = new QGridLayout(this);
  layout->addWidget(MakeLabel(this, "Jméno značky:"_cp), 0, 0);
  layout->addWidget(KXStringEdit1, 0, 1);
  layout->addLayout(buttons, 1, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFParTagProp::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  KXStringEdit1->setFocus();
}

// Without a preceding SetName there is nowhere to write, and OK merely closes the form.
void TFParTagProp::KXButton1Click() {
  if (name_) *name_ = QStringToAnsi(KXStringEdit1->text());
  accept();
}

bool AskParTagName(AnsiString& name, QWidget* parent) {
  auto* form = new TFParTagProp(parent);
  // With this attribute exec deletes the form as it returns, so the form must not be touched after
  // that call.
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowTitle(AnsiToQString("Nová značka odstavce"_cp));
  form->KXStringEdit1->clear();
  form->SetName(&name);
  return form->exec() == QDialog::Accepted;
}
