#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The find dialog "Vyhledat v šablonách text" of the template profile editor: asks for the
// text to search. "Vyhledat" with a text that is not only blanks hands it over as typed and
// closes with 1; "Zrušit" closes with 2. The dialog frees itself when it closes.
class TFVyhledat : public QDialog {
  Q_OBJECT

 public:
  // searchText: the profile editor's search text, null when no profile editor is open.
  explicit TFVyhledat(AnsiString* searchText, QWidget* parent = nullptr);

  void KXButton1Click();
  void KXButton2Click();

  QLineEdit* KXStringEdit1;
  QPushButton* KXButton1;
  QPushButton* KXButton2;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  AnsiString* searchText_;
};
