/*
 * Asks the user for a name in a modal dialog that is built once and reused. ProfilDotaz() hands
 * out the kept dialog, and Ask() lends it the caller's string while exec() runs. OkClick() writes
 * the typed text there before the dialog closes.
 */
#include "ProfilDotaz.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFProfilDotaz* WProfilDotaz = nullptr;

TFProfilDotaz::TFProfilDotaz(QWidget* parent) : QDialog(parent) {
  setObjectName("FProfilDotaz");
  setWindowTitle(AnsiToQString("Zadání jména profilu"_cp));
  setModal(true);
  WProfilDotaz = this;
  Label1 = new QLabel(this);
  Label1->setWordWrap(true);
  KXStringEdit1 = new QLineEdit(this);
  KeepWithin(KXStringEdit1);
  KXStringEdit1->setObjectName("KXStringEdit1");
  KXButton1 = new QPushButton("OK", this);
  KXButton1->setObjectName("KXButton1");
  KXButton1->setDefault(true);
  KXButton2 = new QPushButton(AnsiToQString("Zrušit"_cp), this);
  KXButton2->setObjectName("KXButton2");
  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0, 1, 3);
  layout->addWidget(KXStringEdit1, 1, 0, 1, 3);
  layout->setColumnStretch(0, 1);
  layout->addWidget(KXButton1, 2, 1);
  layout->addWidget(KXButton2, 2, 2);
  // The prompt's size follows its buttons' row under a name long enough to read.
  KXStringEdit1->setMinimumWidth(340);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(KXButton1, &QPushButton::clicked, this, &TFProfilDotaz::OkClick);
  connect(KXButton2, &QPushButton::clicked, this, &TFProfilDotaz::CancelClick);
}

TFProfilDotaz::~TFProfilDotaz() {
  if (isVisible()) done(kCancel);
  // Cleared so that the next ProfilDotaz() builds a new prompt instead of using a dead pointer.
  if (WProfilDotaz == this) WProfilDotaz = nullptr;
}

int TFProfilDotaz::Ask(const AnsiString& label, AnsiString& text) {
  Label1->setText(AnsiToQString(label));
  KXStringEdit1->setText(AnsiToQString(text));
  KXStringEdit1->selectAll();
  KXStringEdit1->setFocus();
  text_ = &text;
  const int result = exec();
  // The pointer is valid only during this call, so it is dropped before the caller's string can go
  // away.
  text_ = nullptr;
  // Escape makes exec() return 0, which is neither constant; whatever is not kOk counts as
  // kCancel.
  return result == kOk ? kOk : kCancel;
}

void TFProfilDotaz::OkClick() {
  if (text_) *text_ = QStringToAnsi(KXStringEdit1->text());
  done(kOk);
}

void TFProfilDotaz::CancelClick() { done(kCancel); }

TFProfilDotaz& ProfilDotaz() {
  // The constructor registers the object in WProfilDotaz, so the result of new needs no storing.
  if (!WProfilDotaz) new TFProfilDotaz;
  return *WProfilDotaz;
}
