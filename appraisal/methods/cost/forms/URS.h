#pragma once

#include "framework/controls/KXForm.h"

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <memory>
#include <vector>

class QTreeWidgetItem;
class TKXButton;
class TKXDoubleEdit;
class TKXLabel;
class TKXMemo;
class TKXPageControl;
class TKXSelection;
class TKXStatusBar;
class TKXGrid;
class TKXTreeView;
class TURS;

// "Databáze dat THU - ÚRS Praha": the objects of the ÚRS catalogue as a tree, and the chosen
// object as a catalogue record with its measures, unit prices, price adjustments and the shares
// of the construction elements. The window owns the record it shows.
class TFURS : public TKXForm {
  Q_OBJECT

 public:
  TFURS(const TURS& catalogue, std::unique_ptr<TKXDataObject> item, QWidget* owner = nullptr);
  ~TFURS() override;

  // Hides the comparison button, fills the tree of the chosen catalogue, the measure rows and
  // the status bar.
  void Setup();

  void KXTreeViewObjektyChange(QTreeWidgetItem* node);
  void KXSelection1SetParams(TKXSelection* sender);
  void KXSelection1ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void PriceAdjustmentChangeData(TKXDoubleEdit* sender, double value, bool fromLoaded);
  void KXButton2Click();

  TKXTreeView* Tree() const { return tree_; }
  TKXDoubleEdit* AdjustedPriceEdit() const { return adjustedPrice_; }
  TKXDoubleEdit* PriceIndexEdit() const { return priceIndex_; }
  TKXLabel* MeasureLabel(int row) const { return measureLabels_[row]; }
  TKXGrid* Grid() const { return grid_; }
  TKXStatusBar* StatusBar() const { return status_; }
  TKXPageControl* Pages() const { return pages_; }
  TKXMemo* Description() const { return description_; }

 private:
  void BuildPricePage(QWidget* page);
  void FillTree();
  void RefreshMeasureRows();
  void RefreshStatusBar();

  const TURS& catalogue_;
  std::unique_ptr<TKXDataObject> item_;
  std::vector<SelItem> treeItems_;
  std::vector<SelItem> catalogueItems_;
  double shareSum_ = 100;
  double totalPrice_ = 0;
  TKXTreeView* tree_ = nullptr;
  TKXSelection* catalogueChoice_ = nullptr;
  TKXPageControl* pages_ = nullptr;
  std::vector<QWidget*> measureRows_;
  std::vector<TKXLabel*> measureLabels_;
  std::vector<TKXLabel*> quantityUnits_;
  std::vector<TKXLabel*> priceUnits_;
  TKXLabel* adjustedPriceUnit_ = nullptr;
  TKXDoubleEdit* priceIndex_ = nullptr;
  TKXDoubleEdit* adjustedPrice_ = nullptr;
  TKXGrid* grid_ = nullptr;
  TKXMemo* description_ = nullptr;
  TKXButton* comparisonButton_ = nullptr;
  TKXStatusBar* status_ = nullptr;
};
