#pragma once

#include "ModalForm.h"

#include "core/text/KXString.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Založit nový soubor": the name of a new appraisal's file when auto-save requires one.
class TFCreateFileDialog : public TModalForm {
  Q_OBJECT

 public:
  explicit TFCreateFileDialog(QWidget* owner = nullptr);

  void OKButtonClick();
  void CancelButtonClick();
  void KXButton1Click();

  QLabel* PathLabel;
  QLineEdit* KXStringEdit2;
  QListWidget* KXListBox1;
  QPushButton* KXButton1;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  // Receives the chosen full path on "Ok"; not owned, may be null.
  TKXString* ResultPath = nullptr;
};

// Shows the dialog; true with the path when the user confirmed.
bool RunCreateFileDialog(TKXString& path);
