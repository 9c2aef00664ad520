#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>

class TKXButton;
class TKXPanel;
class TKXSelection;
class TKXSheet;
class TSheetModel;
struct SelItem;

// The unit list of an apartment building ("Prehled jednotek" or "Prehled jednotek BS" of the
// property groups 7 and 9): one cost-method unit record per flat, following the title deeds
// ("Jednotky KN") or entered by hand ("Jednotky"), each opened in the unit detail.
class TFPrehledJednotekBD : public TKXFrame {
  Q_OBJECT

 public:
  // Opens the detail of a unit modally; the program's own shows TFVecnaForm, tests replace it.
  using DetailOpener = void (*)(QWidget* owner, TKXDataObject* unit, std::int32_t listMode);
  static DetailOpener SetDetailOpener(DetailOpener opener);
  // The apartment-building import wizard, given the overview; the button does nothing without it.
  using CsvImport = void (*)(QWidget* owner, TKXDataObject* overview);
  static void InstallCsvImport(CsvImport import);

  explicit TFPrehledJednotekBD(QWidget* owner);

  // 0 the current state, 1 the future state.
  void SetState(std::uint8_t state) { state_ = state; }
  std::uint8_t State() const { return state_; }

  void KXSelection1SetParams();
  void KXSelection1ChangeData(std::int32_t value);
  void KXSheet1ButtonClick(int row, int col);
  void KXSheet1CanInsertLine(bool& can);
  void KXSheet1CanDeleteLine(bool& can);
  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();

  TKXSheet* Sheet() const { return sheet_; }
  TKXPanel* ListPanel() const { return listPanel_; }
  TKXSelection* ListMode() const { return listMode_; }
  TKXButton* CopyButton() const { return copyButton_; }
  TKXButton* IdentificationButton() const { return identificationButton_; }

 private:
  TKXDataObject* Appraisal(const char* overview) const;
  std::uint32_t Mode() const;

  TKXPanel* topPanel_ = nullptr;
  TKXPanel* listPanel_ = nullptr;
  TKXSelection* listMode_ = nullptr;
  TKXSheet* sheet_ = nullptr;
  TKXButton* csvButton_ = nullptr;
  TKXButton* copyButton_ = nullptr;
  TKXButton* identificationButton_ = nullptr;
  std::uint8_t state_ = 0;
};
