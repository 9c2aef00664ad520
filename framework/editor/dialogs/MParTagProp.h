#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The small form that asks for the name of a new paragraph tag ("Značka"). OK hands the typed
// name back unchanged, blanks included; "Zrušit" leaves the caller's name as it was.
class TFParTagProp : public QDialog {
  Q_OBJECT

 public:
  explicit TFParTagProp(QWidget* parent = nullptr);

  // The caller's variable that OK writes the name into.
  void SetName(AnsiString* name) { name_ = name; }
  void KXButton1Click();

  QLineEdit* KXStringEdit1;
  QPushButton* KXButton1;
  QPushButton* KXButton2;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  AnsiString* name_ = nullptr;
};

// Asks for a new tag's name ("Nová značka odstavce"); true with the name when the user
// confirmed.
bool AskParTagName(AnsiString& name, QWidget* parent = nullptr);
