#pragma once

#include "controls/KXForm.h"
#include "platform/rtl/text/AnsiString.h"

#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The export and import dialog of the user data: the kind names the store and the direction;
// the folder (for the text stack's import, the file) is chosen with "Výběr souboru" or typed,
// and the action button moves the store's own data.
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
  // The user data folder the stores live in (the program's unless a caller names another).
  AnsiString DataFolder;

  QLabel* EILabel;
  QLineEdit* KXStringEdit1;
  QPushButton* AddrButton;
  QPushButton* ExpImpButton1;
  QPushButton* StornoButton;
  QPushButton* ExpImpButton2;

 private:
  void ApplyKindTexts();
  // The transfer of the kind; false (the reason shown) when it failed.
  bool Transfer();
  bool ImportTextStack(const AnsiString& path);

  std::uint8_t kind_;
  QWidget* callingForm_;
};

// Chooses a folder (or, with file set, a file) starting at the path given; empty when the user
// cancelled. Tests install their own; an empty chooser restores Qt's dialogs.
using ExpImpPathChooser = std::function<QString(QWidget* parent, bool file, const QString& start)>;
ExpImpPathChooser SetExpImpPathChooser(ExpImpPathChooser chooser);

// Shows the dialog of the kind (0 to 7) modally, starting in the user data folder; returns
// its modal result (1 when it transferred).
int RunExpImpDialog(std::uint8_t kind, QWidget* callingForm);
