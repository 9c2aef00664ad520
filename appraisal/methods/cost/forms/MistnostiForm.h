#pragma once

#include "framework/controls/KXForm.h"

#include <functional>

class TFMistnostiFrame;
class TKXButton;
class TKXStatusBar;

// "Výčet místností": the rooms frame of one floor line (the form's data object), the two sums in
// the status bar, and the checks before the form closes with OK.
class TFMistnostiForm : public TKXForm {
  Q_OBJECT

 public:
  // The rooms import of spreadsheet files, given the floor line; the button that opens it shows
  // only once it is installed.
  using RoomsImport = std::function<void(QWidget* owner, TKXDataObject* floor)>;
  static void InstallRoomsImport(RoomsImport import);

  explicit TFMistnostiForm(QWidget* owner);

  void UpdateSums();
  void KXButton1Click();
  void KXButton2Click();
  bool FormCloseQuery();

  TFMistnostiFrame* FMistnostiFrame1 = nullptr;
  TKXStatusBar* StatusBar() const { return statusBar_; }
  TKXButton* OkButton() const { return ok_; }
  TKXButton* CsvButton() const { return csv_; }

 private:
  // The floor's two sums in the status bar, as the floor holds them.
  void ShowSums();

  TKXStatusBar* statusBar_ = nullptr;
  TKXButton* ok_ = nullptr;
  TKXButton* csv_ = nullptr;
};
