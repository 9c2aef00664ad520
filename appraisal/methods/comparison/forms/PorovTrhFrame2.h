#pragma once

#include "framework/controls/KXCustomFrame.h"

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TKXDataObject;
class TKXDoubleEdit;
class TKXMethod;
class TKXPageControl;
class TKXRichText;
class TKXSheet;

// "Porovnávací metoda pro ocenění bytových domů": the frame in which the user prices every unit
// of the appraisal's unit overview from a unit price and its coefficients, a tab per kind of
// unit. Flats take the average adjusted price of the comparable flats entered here;
// non-residential units and garages the price of their type, set in the type's price dialog.
class TFPorovTrhFrame2 : public TKXMainFrame {
  Q_OBJECT

 public:
  enum UnitKind { ukFlats, ukNonResidential, ukGarages };

  // Opens the price dialog of a type of non-residential units or garages on the type row and
  // returns when the user has closed it.
  using TypePriceOpener = std::function<void(QWidget* owner, TKXDataObject& type, bool garages)>;
  // Null restores the modal dialog; gives the previous opener.
  static TypePriceOpener SetTypePriceOpener(TypePriceOpener opener);

  TFPorovTrhFrame2(QWidget* owner, TKXMethod* method);
  ~TFPorovTrhFrame2() override;

  void SetFormMode(std::uint8_t) override {}

  void RecalcFlats();
  void RecalcNonResidential();
  void RecalcGarages();

  // Handlers, as the frame binds them.
  void OrientationSheetDataChanged(UnitKind kind);
  void OrientationSheetLineInserted(UnitKind kind, TKXDataObject* row);
  void OrientationSheetLineDeleted(UnitKind kind, TKXDataObject* row);
  void BytySrovnaniSheetDataChanged(int row, int col);
  void BytySrovnaniSheetLineDeleted();
  void KXDoubleEdit1ChangeData(bool fromLoaded);
  void TypeSheetButtonClick(UnitKind kind, int row);
  void UnitSheetSelectionSetParams(UnitKind kind, int col, const SelItem*& params);

  TKXPageControl* Pages() const { return pages_; }
  TKXSheet* UnitSheet(UnitKind kind) const { return units_[kind]; }
  TKXSheet* TypeSheet(UnitKind kind) const { return types_[kind]; }
  TKXSheet* SizeSheet(UnitKind kind) const { return sizes_[kind]; }
  TKXSheet* FloorSheet(UnitKind kind) const { return floors_[kind]; }
  TKXSheet* OrientationSheet(UnitKind kind) const { return orientations_[kind]; }
  TKXSheet* ComparablesSheet() const { return comparables_; }
  TKXDoubleEdit* DoubleEdit(int number) const { return edits_[number - 1]; }
  TKXRichText* Description() const { return description_; }

 private:
  void BuildLayout();
  void BuildFlatsPage();
  void BuildNonResidentialPage();
  void BuildGaragesPage();
  void BuildDescriptionPage();
  void BindHandlers();
  void BindUnitKind(UnitKind kind);

  TKXDataObject* Data() const { return GetDataObject(); }
  void Recalc(UnitKind kind);
  void RecomputeMethod();

  TKXMethod* method_ = nullptr;
  TKXPageControl* pages_ = nullptr;
  TKXSheet* units_[3] = {};
  TKXSheet* types_[3] = {};  // none for flats
  TKXSheet* sizes_[3] = {};  // flats and non-residential units only, as the floors and orientations
  TKXSheet* floors_[3] = {};
  TKXSheet* orientations_[3] = {};
  TKXSheet* comparables_ = nullptr;
  TKXDoubleEdit* edits_[3] = {};
  TKXRichText* description_ = nullptr;
  std::vector<SelItem> choices_;
  std::vector<std::string> choiceTexts_;
};
