#pragma once

#include "framework/controls/KXForm.h"
#include "platform/rtl/text/AnsiString.h"

#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The export and import dialog of the user data: the kind names the store and the direction;
// the folder (for the text stack's import, the file) is chosen with "Výběr souboru" or typed.
// A text-stack file chosen for the import is imported at once; the action button only closes.
class TFExpImp : public TKXForm {
  Q_OBJECT

 public:
  TFExpImp(std::uint8_t kind, QWidget* callingForm, const AnsiString& folder, QWidget* owner = nullptr);

  void AddrButtonClick();
  void ExpImpButton1Click();
  void ExpImpButton2Click();
  void StornoButtonClick();

  std::uint8_t Kind() const { return kind_; }
  QWidget* CallingForm() const { return callingForm_; }

  QLabel* EILabel;
  QLineEdit* KXStringEdit1;
  QPushButton* AddrButton;
  QPushButton* ExpImpButton1;
  QPushButton* StornoButton;
  QPushButton* ExpImpButton2;

 private:
  void ApplyKindTexts();
  // Adds the file's items to the text stack; false (the reason shown) when it could not.
  bool ImportTextStack(const AnsiString& path);

  std::uint8_t kind_;
  QWidget* callingForm_;
};

// Chooses a folder (or, with file set, a file) starting at the path given; empty when the user
// cancelled. Tests install their own; an empty chooser restores Qt's dialogs.
using ExpImpPathChooser = std::function<QString(QWidget* parent, bool file, const QString& start)>;
ExpImpPathChooser SetExpImpPathChooser(ExpImpPathChooser chooser);

// Shows the dialog of the kind (0 to 7) modally, starting in the user data folder; returns
// its modal result (1 for the action or an imported text-stack file, 2 for "Zrušit").
int RunExpImpDialog(std::uint8_t kind, QWidget* callingForm);
