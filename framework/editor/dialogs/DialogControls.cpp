/*
 * Provides the number box and the small factory functions from which the format dialogs build
 * their controls. The number box keeps plain text and turns it into a number only to step it or to
 * enable its arrows. Typing and stepping report through OnChange, while values set by code do not.
 * The factories give controls object names and convert their ANSI captions for Qt.
 */
#include "framework/editor/dialogs/DialogControls.h"

#include "framework/controls/choices/KXComboBox.h"
#include "framework/editor/dialogs/WPUnits.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

TDialogNumberBox::TDialogNumberBox(QWidget* parent, int decimals, double step, double minimum, double maximum)
    : QAbstractSpinBox(parent), Decimals(decimals), Step(step), MinValue(minimum), MaxValue(maximum) {
  setKeyboardTracking(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  // Qt sends textEdited for typing but not for setText, which keeps OnChange quiet when code sets
  // the text. For the same reason stepBy has to call OnChange itself.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (OnChange) OnChange();
  });
}

AnsiString TDialogNumberBox::Text() const { return QStringToAnsi(lineEdit()->text()); }

void TDialogNumberBox::SetText(AnsiText text) { lineEdit()->setText(AnsiToQString(text)); }

void TDialogNumberBox::SetValue(double value) { SetText(DialogNumberText(value, Decimals)); }

void TDialogNumberBox::stepBy(int steps) {
  const double value = DialogNumber(Text(), 0) + steps * Step;
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
  // not allow. In a box of 0 to 100 with step 1, five steps up from 99 give 104, held at 100.
  SetValue(std::clamp(value, MinValue, std::max(MinValue, MaxValue)));
  if (OnChange) OnChange();
}

// A typed number may lie outside the limits. With 250 in a box that ends at 100, only the down
// arrow works, and one step brings it to 100.
QAbstractSpinBox::StepEnabled TDialogNumberBox::stepEnabled() const {
  if (!isEnabled()) return StepNone;
  const double value = DialogNumber(Text(), 0);
  StepEnabled enabled = StepNone;
  if (value < MaxValue) enabled |= StepUpEnabled;
  if (value > MinValue) enabled |= StepDownEnabled;
  return enabled;
}

// Accepting all input stops Qt from refusing or correcting what is typed; the limits bind the
// arrows alone.
QValidator::State TDialogNumberBox::validate(QString&, int&) const { return QValidator::Acceptable; }

QLabel* MakeLabel(QWidget* parent, AnsiText text) { return new QLabel(AnsiToQString(text), parent); }

QGroupBox* MakeGroup(QWidget* parent, AnsiText title) { return new QGroupBox(AnsiToQString(title), parent); }

// The returned row has no parent yet, so the caller has to add it to its own layout.
QHBoxLayout* MakeOkCancelRow(QWidget* parent, const char* okName, QPushButton*& ok, const char* cancelName,
                             QPushButton*& cancel) {
  ok = MakeButton(parent, okName, "OK");
  cancel = MakeButton(parent, cancelName, "Zrušit"_cp);
  ok->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

QGroupBox* MakeFontPreviewGroup(QWidget* parent, const char* labelName, QLabel*& label) {
  QGroupBox* group = MakeGroup(parent, " Náhled písma "_cp);
  auto* layout = new QHBoxLayout(group);
  label = new QLabel(group);
  label->setObjectName(labelName);
  label->setMinimumHeight(36);
  layout->addWidget(label);
  return group;
}

QGroupBox* MakeDescriptionGroup(QWidget* parent, QPlainTextEdit*& memo) {
  QGroupBox* group = MakeGroup(parent, " Popis ");
  auto* layout = new QHBoxLayout(group);
  memo = new QPlainTextEdit(group);
  memo->setObjectName("KXMemo1");
  memo->setReadOnly(true);
  memo->setFixedHeight(54);
  layout->addWidget(memo);
  return group;
}

QPushButton* MakeButton(QWidget* parent, const char* name, AnsiText text) {
  auto* button = new QPushButton(AnsiToQString(text), parent);
  button->setObjectName(name);
  // Inside a QDialog a push button is auto-default, and Enter would press the focused one. With
  // this off, Enter goes to the button made default.
  button->setAutoDefault(false);
  return button;
}

TKXSimpleComboBox* MakeCombo(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
  auto* combo = new TKXSimpleComboBox(parent);
  combo->setObjectName(name);
  for (const char* item : items) combo->addItem(AnsiToQString(item));
  return combo;
}

// The width is counted in zeros plus 40 pixels: a maximum of 1000 without decimals gives 3 + 2 + 0
// = 5 zeros. Raising the maximum to at least 1 keeps the logarithm from going below 0.
TDialogNumberBox* MakeNumberBox(QWidget* parent, const char* name, int decimals, double step, double minimum,
                                double maximum) {
  auto* box = new TDialogNumberBox(parent, decimals, step, minimum, maximum);
  box->setObjectName(name);
  // Room for the largest value the box takes with its decimals.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(int(std::log10(std::max(1.0, maximum))) + 2 + decimals, '0')) + 40);
  return box;
}
