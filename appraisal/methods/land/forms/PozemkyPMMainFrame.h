#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "appraisal/methods/land/LandFrameSetup.h"
#include "appraisal/methods/land/ParcelRows.h"

#include <cstdint>
#include <functional>

class TFPorovPozemekPM2;
class TFSubItemsList;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXDoubleEdit;
class TKXHyperLink;
class TKXLabel;
class TKXMethod;
class TKXPanel;
class TKXReview;
class TKXRichText;
class TKXSheet;

// "Porovnávací metoda" of the land ("Pozemky PM"): the valued parcels with their prices, the
// comparable parcels with their averages, the other structures and units on the land, and the
// unit prices of the land kinds, one scroll box of panels over the method's data. The frame
// prices rows as the user types and leaves the method's value to the method's computation.
class TPozemkyPMMainFrame : public TKXMainFrame {
  Q_OBJECT

 public:
  // Shows the dialog or the manager until the user closes it; tests install their own.
  using ComparableDialogRunner = std::function<void(TFPorovPozemekPM2& dialog)>;
  using ParcelManagerRunner = std::function<void(TFSubItemsList& manager)>;
  static ComparableDialogRunner SetComparableDialogRunner(ComparableDialogRunner runner);
  static ParcelManagerRunner SetParcelManagerRunner(ParcelManagerRunner runner);

  TPozemkyPMMainFrame(QWidget* owner, TKXMethod* method);
  ~TPozemkyPMMainFrame() override;

  void SetFormMode(std::uint8_t mode) override { ApplyFormMode(mode); }
  // Sets the frame up for the appraisal's methodology, property type and building state.
  void ApplyFormMode(std::uint8_t mode);
  // Recomputes the method and the comparables' averages, then re-reads them.
  void RecomputeComparableAverages();

  // Parcel sheet.
  void PozemkySheetDataChanged(int row, int col);
  LandCellState PozemkySheetEditControlEnable(int row, int col);
  void PozemkySheetButtonClick(int row, int col);
  bool PozemkySheetValidateField(int col, int row, double value, AnsiString& message);
  // Unit-price panel and switches.
  void KXButton7Click();
  void KXButton10Click();
  void KXCheckBox1ChangeData(bool value, bool fromLoaded);
  void KXCheckBox3ChangeData(bool value, bool fromLoaded);
  void KXButton6Click();
  void KXButton1Click();
  // Comparables.
  void PorovPozemkySheetDataChanged(int row, int col);
  void PorovPozemkySheetButtonClick(int row, int col);
  void PorovPozemkySheetDblClick();
  bool PorovPozemkySheetCanDeleteLine();
  void AddPozemekClick();
  void EditPorovPozemekClick();
  void DelPorovPozemekClick();
  void AddDPNClick();
  void AddValuoClick();
  void AddWWWClick();
  // Other structures and units.
  void OstatniSheetDataChanged(TKXSheet* sheet, int row, int col);
  void KXSheet3DataChanged(TKXSheet* sheet, int row, int col);
  void KXSheet3ButtonClick(TKXSheet* sheet, int row);
  void KXSheet5DataChanged(TKXSheet* sheet, int row, int col);
  void KXButton8Click();
  void KXButton9Click();
  void KXButton5Click();
  void KXButton13Click();

  // The appraisal of the window around the frame, or of the frame's method.
  TKXReview* Review() const;
  const LandFrameSetup& Setup() const { return setup_; }
  TKXSheet* PozemkySheet() const { return parcels_; }
  TKXSheet* PorovPozemkySheet() const { return comparables_; }
  // Sheets by their form names: 1 to 6.
  TKXSheet* OtherSheet(int number) const { return others_[number - 1]; }
  TKXPanel* Panel(const char* name) const;
  TKXButton* Button(const char* name) const;
  TKXDoubleEdit* Edit(const char* name) const;
  TKXCheckBox* Check(const char* name) const;
  TKXLabel* Label(const char* name) const;
  TKXHyperLink* PriceMapLink() const { return priceMap_; }
  TKXRichText* RichText(int number) const;

 private:
  void BuildLayout();
  void BuildTexts(QWidget* content);
  void BuildComparison(QWidget* content);
  void BuildParcels(QWidget* content);
  void BuildOtherStructures(QWidget* content);
  void BuildUnitPrices(QWidget* content);
  void BuildLandCard(QWidget* content);
  void BindParcelSheet();
  void BindComparables();
  void BindOtherStructures();
  void BindUnitPrices();

  TKXDataObject& Data() const;
  void RecomputeMethod();
  void ReadTotals();
  void ReadAverages();
  // Applies the decided price columns and legends to the parcel sheet.
  void ShowPriceColumns();
  void ApplyStructurePanels();
  ParcelSheetView SheetView() const;
  void OpenComparable(TKXDataObject* comparable, const AnsiString& caption, TKXDataObject* previous);
  void EditComparableRow(int row);
  void RefreshShownUnitsOrValues(bool future);

  TKXMethod* method_ = nullptr;
  LandFrameSetup setup_;
  std::uint16_t subject_ = 0;
  std::uint32_t propertyGroup_ = 0;
  std::uint32_t methodologyGroup_ = 0;
  bool propertyWithParts_ = false;
  bool lineEditAllowed_ = false;

  QWidget* content_ = nullptr;
  TKXSheet* parcels_ = nullptr;
  TKXSheet* comparables_ = nullptr;
  TKXSheet* others_[6] = {};
  TKXHyperLink* priceMap_ = nullptr;
  QWidget* texts_[2] = {};
};
