#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Zadání jména profilu": the profile manager's modal prompt for a name. One prompt is made
// on first use and kept (WProfilDotaz).
class TFProfilDotaz : public QDialog {
  Q_OBJECT

 public:
  enum : int { kOk = 1, kCancel = 2 };

  explicit TFProfilDotaz(QWidget* parent = nullptr);
  ~TFProfilDotaz() override;

  // Shows the label and the text, modal; kOk stores the typed text in it, kCancel leaves it.
  int Ask(const AnsiString& label, AnsiString& text);

  void OkClick();
  void CancelClick();

  QLabel* Label1;
  QLineEdit* KXStringEdit1;
  QPushButton* KXButton1;
  QPushButton* KXButton2;

 private:
  AnsiString* text_ = nullptr;
};

// The kept prompt; null until first used.
extern TFProfilDotaz* WProfilDotaz;

// The kept prompt, made on first use.
TFProfilDotaz& ProfilDotaz();
