#pragma once

#include <QDialog>

class QPushButton;
class TDialogNumberBox;
class TKXSimpleComboBox;
class TWPRichText;

// The table dialog: inserts a new table at the caret ("Nová tabulka") or, with the caret in a
// table, changes the table's width and alignment ("Vlastnosti tabulky").
class TFTableDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFTableDlg(QWidget* parent = nullptr);

  void Fill(TWPRichText& document);
  void KXButton1Click();

  bool NewTable() const { return newTable_; }

  TDialogNumberBox* KXIntEdit1;  // columns
  TDialogNumberBox* KXIntEdit2;  // rows
  TKXSimpleComboBox* KXSimpleComboBox1;
  TDialogNumberBox* KXDoubleEdit1;  // width, per cent
  QPushButton* KXButton1;
  QPushButton* KXButton2;

 private:
  TWPRichText* document_ = nullptr;
  bool newTable_ = false;
};
