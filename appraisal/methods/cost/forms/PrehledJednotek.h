#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "appraisal/methods/cost/areas/UnitOverviewRows.h"

#include <cstdint>

class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXPageControl;
class TKXPanel;
class TKXPopupMenu;
class TKXSheet;
class TSheetModel;
struct SelItem;

// The unit overview of a developer project ("Prehled jednotek" or "Prehled jednotek BS"): the
// flats, the non-residential units and the garages with their types, the areas derived from
// them, the copy between the states and the import from a CSV file.
class TFPrehledJednotek : public TKXFrame {
  Q_OBJECT

 public:
  // The unit-list import wizard, given the overview; its button does nothing until installed.
  using CsvImport = void (*)(QWidget* owner, TKXDataObject* overview);
  static void InstallCsvImport(CsvImport import);

  explicit TFPrehledJednotek(QWidget* owner);

  // Which state the frame shows; the copy takes the other one.
  void SetFuture(bool future) { future_ = future; }
  bool IsFuture() const { return future_; }

  void UnitSheetButtonClick(OverviewUnitKind kind, int row, int col);
  void TypeSheetButtonClick(OverviewUnitKind kind, int row);
  void PodlaziPopupClick(std::int8_t floor);
  void KategoriePopupClick(const char* category);
  void TypeNamePopupClick(const char* name);
  void UnitSheetDataChanged(OverviewUnitKind kind, int row, int col);
  void ChangeKoeficientByt(bool fromLoaded);
  void ChangeKoeficientNebyty(bool fromLoaded);
  void UnitSheetLineInserted(OverviewUnitKind kind, TKXDataObject* row);
  void TypeSheetLineInserted(OverviewUnitKind kind, TKXDataObject* type);
  void TypeSheetLineDeleted(OverviewUnitKind kind, TKXDataObject* type);
  void TypeSheetDataChanged(OverviewUnitKind kind);
  void UnitSheetSelectionSetParams(OverviewUnitKind kind, int col, const SelItem*& params);
  void KXButton1Click();
  void KXButton2Click();

  TKXPageControl* Pages() const { return pages_; }
  TKXSheet* UnitSheet(OverviewUnitKind kind) const { return unitSheets_[int(kind)]; }
  TKXSheet* TypeSheet(OverviewUnitKind kind) const { return typeSheets_[int(kind)]; }
  TKXPanel* ButtonPanel() const { return buttonPanel_; }
  TKXButton* CopyButton() const { return copyButton_; }
  TKXButton* CsvButton() const { return csvButton_; }
  TKXDoubleEdit* CoefficientEdit(int number) const { return coefficients_[number - 1]; }
  TKXPopupMenu* FloorMenu() const { return floorMenu_; }
  TKXPopupMenu* CategoryMenu() const { return categoryMenu_; }
  TKXPopupMenu* TypeNameMenu(OverviewUnitKind kind) const { return typeNameMenus_[int(kind)]; }

 private:
  void BuildFlatsPage();
  void BuildNonResidentialPage();
  void BuildGaragesPage();
  void ConnectUnitSheet(OverviewUnitKind kind);
  void ConnectTypeSheet(OverviewUnitKind kind);
  void BuildMenus();
  TKXDataObject* Row(OverviewUnitKind kind, int row) const;
  TKXDataObject* TypeRow(OverviewUnitKind kind, int row) const;
  void RepaintColumn(TKXSheet* sheet, int col);
  void ReloadKind(OverviewUnitKind kind);

  TKXPageControl* pages_ = nullptr;
  TKXSheet* unitSheets_[3] = {};
  TKXSheet* typeSheets_[3] = {};
  TKXDoubleEdit* coefficients_[7] = {};
  TKXPanel* buttonPanel_ = nullptr;
  TKXButton* copyButton_ = nullptr;
  TKXButton* csvButton_ = nullptr;
  TKXPopupMenu* floorMenu_ = nullptr;
  TKXPopupMenu* categoryMenu_ = nullptr;
  TKXPopupMenu* typeNameMenus_[3] = {};
  TOverviewChoices typeChoices_;
  TOverviewChoices ownerChoices_;
  // The row and the sheet whose button opened a menu.
  int currentRow_ = -1;
  OverviewUnitKind currentKind_ = OverviewUnitKind::Flats;
  bool future_ = false;
};
