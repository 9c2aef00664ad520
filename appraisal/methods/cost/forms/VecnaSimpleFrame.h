#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <cstdint>

class TKXMethod;
class TWinControl;
enum class ValuationFrameKind : std::uint8_t;

class TKXPanel;
class TKXSheet;
class TSheetModel;
struct SelItem;
enum eEnableCell : std::uint8_t;

// The simplified cost-method sheet ("Vecna Simple"): the main buildings of a valued object, each
// with quantity, unit, price per unit, completion and wear, in the method's "Ostatni stavby".
class TFVecnaSimpleFrame : public TKXMainFrame {
  Q_OBJECT

 public:
  explicit TFVecnaSimpleFrame(QWidget* owner);

  void SetFormMode(std::uint8_t) override {}

  void KXSheet2DataChanged(TSheetModel* sender, int row, int col);
  void KXSheet2EditControlEnable(int row, int col, eEnableCell& enabled);
  void KXSheet2SelectionSetParams(int row, int col, const SelItem*& params);
  void KXPanel17Resize();

  TKXSheet* Sheet() const { return sheet_; }
  TKXPanel* Panel() const { return panel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TKXPanel* panel_ = nullptr;
  TKXSheet* sheet_ = nullptr;
  ChoiceTable deedChoices_;
};

// Makes the frame of "Vecna Simple" for the object window.
TWinControl* MakeSimpleCostFrame(ValuationFrameKind kind, TKXMethod* method, TWinControl* form, std::uint8_t);
