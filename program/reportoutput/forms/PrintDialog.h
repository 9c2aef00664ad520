#pragma once

#include <QDialog>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TKXDataObject;

// The print dialog "Tisk": the page range, the even or odd pages and the number of copies of
// the next print, bound to the print settings record, whose items each control writes as it
// changes. "Tisk" closes with 1, "Storno" with 3; "Možnosti" opens the printer's set-up.
class TFTisk : public QDialog {
  Q_OBJECT

 public:
  // The record is the one the caller hands over (the print settings record of the run).
  explicit TFTisk(TKXDataObject& settings, QWidget* parent = nullptr);

  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();
  void KXStringEdit1Edited();

  // The printer set-up that "Možnosti" opens; empty for a dialog without a printer. An error
  // it raises is reported and the dialog stays open.
  std::function<void()> PrinterSetup;

  QGroupBox* KXGroupBox1;
  QRadioButton* KXRadioButton1;
  QRadioButton* KXRadioButton2;
  QLineEdit* KXStringEdit1;
  QSpinBox* KXIntEdit1;
  QGroupBox* KXGroupBox2;
  QRadioButton* KXRadioButton3;
  QRadioButton* KXRadioButton4;
  QRadioButton* KXRadioButton5;
  QPushButton* KXButton1;
  QPushButton* KXButton3;
  QPushButton* KXButton2;

 private:
  void LoadRange();
  void LoadValues();
  void Connect();

  TKXDataObject& settings_;
};
