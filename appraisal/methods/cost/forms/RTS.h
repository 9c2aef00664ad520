#pragma once

#include "framework/controls/KXForm.h"

#include "core/classes/KXBasic.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QTreeWidgetItem;
class TKXButton;
class TKXDoubleEdit;
class TKXGroupBox;
class TKXLabel;
class TKXPageControl;
class TKXRadioButton;
class TKXSelection;
class TKXStatusBar;
class TKXGrid;
class TKXTreeView;
class TRTS;

// "Databáze dat THU - RTS Brno": the objects of the RTS catalogue as a tree, and the chosen
// object as a catalogue record priced in the price column the appraiser picks. The window
// owns the record it shows.
class TFRTS : public TKXForm {
  Q_OBJECT

 public:
  static constexpr int kColumnButtons = 10;

  TFRTS(const TRTS& catalogue, std::unique_ptr<TKXDataObject> item, QWidget* owner = nullptr);
  ~TFRTS() override;

  // Hides the comparison button and fills the tree of the chosen catalogue.
  void Setup();

  void KXTVChange(QTreeWidgetItem* node);
  void KXSelection1SetParams(TKXSelection* sender);
  void KXSelection1ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KXGroupBox1ChangeData(TKXGroupBox* sender, std::int32_t value, bool fromLoaded);
  void KXButton2Click();

  TKXTreeView* Tree() const { return tree_; }
  TKXGroupBox* ColumnBox() const { return columns_; }
  TKXRadioButton* ColumnButton(int column) const { return columnButtons_[column]; }
  TKXGrid* Grid() const { return grid_; }
  TKXPageControl* Pages() const { return pages_; }

 private:
  void BuildPricePage(QWidget* page);
  void FillTree();
  void SetupColumnButtons();

  const TRTS& catalogue_;
  std::unique_ptr<TKXDataObject> item_;
  std::vector<SelItem> treeItems_;
  std::vector<SelItem> catalogueItems_;
  TKXTreeView* tree_ = nullptr;
  TKXSelection* catalogueChoice_ = nullptr;
  TKXGroupBox* columns_ = nullptr;
  std::array<TKXRadioButton*, kColumnButtons> columnButtons_{};
  TKXPageControl* pages_ = nullptr;
  TKXDoubleEdit* unitPrice_ = nullptr;
  TKXDoubleEdit* adjustedPrice_ = nullptr;
  TKXLabel* unitPriceUnit_ = nullptr;
  TKXLabel* adjustedPriceUnit_ = nullptr;
  TKXGrid* grid_ = nullptr;
  TKXButton* comparisonButton_ = nullptr;
  TKXStatusBar* status_ = nullptr;
};
