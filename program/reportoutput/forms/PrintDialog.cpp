/*
 * Binds the print choices to a settings record that the caller owns and that has to outlive the
 * dialog. Construction builds the controls, loads them from the record and then connects their
 * signals. From there each change goes straight into the record, and the buttons only report how
 * the dialog was closed, so Storno leaves changes already made in place.
 */
#include "program/reportoutput/forms/PrintDialog.h"

#include "core/data/KXDataObject.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Creates a widget and names it in one step. The last argument passed is the parent, which then
// owns the widget.
template <class Widget, class... Args>
Widget* Named(const char* name, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)...);
  widget->setObjectName(name);
  return widget;
}

QString Text(const char* cp1250) { return AnsiToQString(cp1250); }

}  // namespace

TFTisk::TFTisk(TKXDataObject& settings, QWidget* parent) : QDialog(parent), settings_(settings) {
  setObjectName("FTisk");
  setWindowTitle("Tisk");

  KXGroupBox1 = Named<QGroupBox>("KXGroupBox1", Text("Rozsah stránek"_cp), this);
  // Radio buttons exclude each other within one parent, so the group box as parent keeps this pair
  // independent of the three page-side buttons.
  KXRadioButton1 = Named<QRadioButton>("KXRadioButton1", Text("Všechny"_cp), KXGroupBox1);
  KXRadioButton2 = Named<QRadioButton>("KXRadioButton2", Text("Vybrané listy"_cp), KXGroupBox1);
  KXStringEdit1 = Named<QLineEdit>("KXStringEdit1", KXGroupBox1);
  KeepWithin(KXStringEdit1);
  auto* range = new QGridLayout(KXGroupBox1);
  range->addWidget(KXRadioButton1, 0, 0, 1, 2);
  range->addWidget(KXRadioButton2, 1, 0);
  range->addWidget(KXStringEdit1, 1, 1);

  KXIntEdit1 = Named<QSpinBox>("KXIntEdit1", this);
  // The limits match the byte that stores the count, so the cast in Connect loses nothing.
  KXIntEdit1->setRange(0, 255);
  auto* copies = new QHBoxLayout;
  copies->addWidget(new QLabel(Text("Počet kopií:"_cp), this));
  copies->addWidget(KXIntEdit1);
  copies->addStretch();

  KXGroupBox2 = Named<QGroupBox>("KXGroupBox2", Text("Tisknout stránky"_cp), this);
  KXRadioButton3 = Named<QRadioButton>("KXRadioButton3", Text("Všechny"_cp), KXGroupBox2);
  KXRadioButton4 = Named<QRadioButton>("KXRadioButton4", Text("Sudé"_cp), KXGroupBox2);
  KXRadioButton5 = Named<QRadioButton>("KXRadioButton5", Text("Liché"_cp), KXGroupBox2);
  auto* sides = new QHBoxLayout(KXGroupBox2);
  for (QRadioButton* button : {KXRadioButton3, KXRadioButton4, KXRadioButton5}) sides->addWidget(button);

  KXButton1 = Named<QPushButton>("KXButton1", "Tisk", this);
  KXButton3 = Named<QPushButton>("KXButton3", Text("Možnosti"_cp), this);
  KXButton2 = Named<QPushButton>("KXButton2", "Storno", this);
  KXButton1->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(KXButton1);
  buttons->addWidget(KXButton3);
  buttons->addStretch();
  buttons->addWidget(KXButton2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(KXGroupBox1);
  layout->addLayout(copies);
  layout->addWidget(KXGroupBox2);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Loading comes first because setValue and setChecked emit signals; connected earlier, they
  // would write to the record merely because the dialog opened.
  LoadValues();
  Connect();
}

// Brings the range buttons in line with the record; a value other than 0 selects the second one.
// KXStringEdit1Edited uses it too, after changing the record.
void TFTisk::LoadRange() {
  (settings_.GetByte("ROZSAH") == 0 ? KXRadioButton1 : KXRadioButton2)->setChecked(true);
}

void TFTisk::LoadValues() {
  LoadRange();
  KXStringEdit1->setText(AnsiToQString(settings_.GetString("VYBER")));
  KXIntEdit1->setValue(settings_.GetByte("POCET_KOPII"));
  QRadioButton* const sides[] = {KXRadioButton3, KXRadioButton4, KXRadioButton5};
  const std::uint8_t side = settings_.GetByte("STRANKY");
  // 0 is all, 1 even and 2 odd pages. A larger stored value leaves the three buttons unchecked and
  // stays in the record until the user picks one.
  if (side < 3) sides[side]->setChecked(true);
}

void TFTisk::Connect() {
  // A switch makes both buttons emit toggled; the test lets only the newly checked one write.
  connect(KXRadioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) settings_.SetByte("ROZSAH", 0); });
  connect(KXRadioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) settings_.SetByte("ROZSAH", 1); });
  // textEdited reports the user's typing but not setText, so filling the field from code does not
  // switch the range.
  connect(KXStringEdit1, &QLineEdit::textEdited, this, [this] { KXStringEdit1Edited(); });
  connect(KXIntEdit1, &QSpinBox::valueChanged, this, [this](int value) { settings_.SetByte("POCET_KOPII", std::uint8_t(value)); });
  const std::pair<QRadioButton*, std::uint8_t> sides[] = {{KXRadioButton3, 0}, {KXRadioButton4, 1}, {KXRadioButton5, 2}};
  // The value is copied into the handler, because the array and its bindings are gone when the
  // signal arrives.
  for (const auto& [button, value] : sides)
    connect(button, &QRadioButton::toggled, this, [this, value = value](bool on) { if (on) settings_.SetByte("STRANKY", value); });
  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton2, &QPushButton::clicked, this, [this] { KXButton2Click(); });
  connect(KXButton3, &QPushButton::clicked, this, [this] { KXButton3Click(); });
}

// Typing a selection also chooses the selected pages. Clearing the field does the same, so the
// range stays 1 with an empty selection until the first button is checked.
void TFTisk::KXStringEdit1Edited() {
  settings_.SetString("VYBER", QStringToAnsi(KXStringEdit1->text()));
  settings_.SetByte("ROZSAH", 1);
  LoadRange();
}

void TFTisk::KXButton1Click() { done(1); }

// Esc closes with Qt's own 0, so callers should test for 1 and not for 3.
void TFTisk::KXButton2Click() { done(3); }

void TFTisk::KXButton3Click() {
  if (!PrinterSetup) return;
  // Caught here because an exception must not travel through Qt's event handling.
  try {
    PrinterSetup();
  } catch (const std::exception&) {
    ShowMessageBox("Nastala chyba při komunikaci programu Taxaro s "_cp, "Chyba", MB_ICONERROR);
  }
}
