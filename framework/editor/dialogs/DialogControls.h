#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AnsiText.h"

#include <QAbstractSpinBox>

#include <functional>
#include <initializer_list>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TKXSimpleComboBox;

// The number box of the format dialogs: a text box with up and down arrows. Its text may be
// anything, since the dialogs read it with their own fallbacks; the arrows step the number
// it holds within the limits.
class TDialogNumberBox : public QAbstractSpinBox {
  Q_OBJECT

 public:
  TDialogNumberBox(QWidget* parent, int decimals, double step, double minimum, double maximum);

  AnsiString Text() const;
  // The line the text is typed into.
  QLineEdit* Edit() const { return lineEdit(); }
  // Changes made here are no user changes: OnChange stays quiet.
  void SetText(AnsiText text);
  void SetValue(double value);

  void stepBy(int steps) override;

  int Decimals;
  double Step;
  double MinValue;
  double MaxValue;
  // The user typed or stepped.
  std::function<void()> OnChange;

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& position) const override;
};

QLabel* MakeLabel(QWidget* parent, AnsiText text);
QGroupBox* MakeGroup(QWidget* parent, AnsiText title);
QPushButton* MakeButton(QWidget* parent, const char* name, AnsiText text);
// The row of the default button "OK" and the button "Zrušit", pushed to the right.
QHBoxLayout* MakeOkCancelRow(QWidget* parent, const char* okName, QPushButton*& ok, const char* cancelName,
                             QPushButton*& cancel);
// The style dialogs' two read-only groups: " Náhled písma " with the label that shows the
// style's font, and " Popis " with the memo that describes the style.
QGroupBox* MakeFontPreviewGroup(QWidget* parent, const char* labelName, QLabel*& label);
QGroupBox* MakeDescriptionGroup(QWidget* parent, QPlainTextEdit*& memo);
// A drop-down list whose OnChange reports the user's choices as well as SelectItem.
TKXSimpleComboBox* MakeCombo(QWidget* parent, const char* name, std::initializer_list<const char*> items);
TDialogNumberBox* MakeNumberBox(QWidget* parent, const char* name, int decimals, double step, double minimum,
                                double maximum);
