#pragma once

#include "framework/controls/KXCustomFrame.h"

class TKXDoubleEdit;
class TKXLabel;
class TKXSheet;

// "Množství": the quantities of a building measured in neither floor area nor volume ("Vymera
// list" of its "DC VECNA THU" record), as expressions, and their total.
class TFVymeraFrameVecna : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFVymeraFrameVecna(QWidget* owner);

  void SumQuantities();
  void VymeraSheetDataChanged(int col);
  void VymeraSheetLineInserted();
  void VymeraSheetLineDeleted();

  TKXSheet* Sheet() const { return sheet_; }
  TKXDoubleEdit* TotalEdit() const { return total_; }
  TKXLabel* UnitLabel() const { return unit_; }

 private:
  TKXSheet* sheet_ = nullptr;
  TKXDoubleEdit* total_ = nullptr;
  TKXLabel* unit_ = nullptr;
};
