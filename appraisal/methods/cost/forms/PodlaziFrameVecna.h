#pragma once

#include "framework/controls/KXCustomFrame.h"

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TCustomImageList;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXDoubleEdit;
class TKXLabel;
class TKXPanel;
class TKXSheet;
class TSheetModel;
class TGridColumn;
enum eEnableCell : std::uint8_t;

// The floors of a building valued by the cost method ("Podlazi" and "OP" of its "DC VECNA THU"
// record): the floor lines with their rooms, the built-up-volume lines, and the area totals the
// cost method prices from. The mode (0 to 8) follows the property type and the methodology.
class TFPodlaziFrameVecna : public TKXFrame {
  Q_OBJECT

 public:
  // Openers of the windows of other parts of the program, given the building record; their
  // buttons show only once they are installed.
  using BuildingWindow = std::function<void(QWidget* owner, TKXDataObject* building)>;
  static void InstallFloorsImport(BuildingWindow import);
  static void InstallSpaceTypesWindow(BuildingWindow window);

  explicit TFPodlaziFrameVecna(QWidget* owner);
  ~TFPodlaziFrameVecna() override;

  void SetMode(std::uint8_t mode);
  std::uint8_t Mode() const { return mode_; }
  void RecalcTotals();

  void KXSheet1ButtonClick(TSheetModel* sender, int row, int col);
  void KXSheet1LineInserted(TSheetModel* sender, TKXDataObject* line, TKXDataObject* source, int position);
  void KXSheet1LineDeleted(TSheetModel* sender);
  void KXSheet1EditControlEnable(TSheetModel* sheet, int row, int col, eEnableCell& enabled);
  void KXSheet1DataChanged(TSheetModel* sender, int row, int col);
  void KXSheet2ButtonClick(TSheetModel* sender, int row, int col);
  void KXSheet2LineInserted(TSheetModel* sender, TKXDataObject* line, TKXDataObject* source, int position);
  void KXSheet2LineDeleted(TSheetModel* sender);
  void KXSheet2EditControlEnable(TSheetModel* sheet, int row, int col, eEnableCell& enabled);
  void KXSheet2DataChanged(TSheetModel* sender, int row, int col);
  void KXButton3Click();
  void PodlaziWizardClick();
  void KXButton1Click();

  TKXSheet* FloorSheet() const { return floors_; }
  TKXSheet* VolumeSheet() const { return volumes_; }
  TKXPanel* Panel(const char* name) const;
  TKXLabel* CountedLabel() const { return countedLabel_; }
  TKXDoubleEdit* NonResidentialEdit() const { return nonResidential_; }
  TKXCheckBox* AtticBox() const { return attic_; }
  TKXButton* SpaceTypesButton() const { return spaceTypes_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void BuildTotals();
  void BuildSheets();
  void ArrangePanels();
  bool ValuesAUnit();
  // The kind pictures of a sheet's first column.
  void ShowKinds(TKXSheet& sheet);
  void StepKind(TKXSheet& sheet, int row);
  void SplitLine(TKXSheet& sheet, int row);
  void LineInserted(TKXSheet& sheet, TKXDataObject* line, TKXDataObject* source);
  void LineDeleted(TKXSheet& sheet);
  void StoreyCellState(TKXSheet& sheet, int row, int col, eEnableCell& enabled);
  void NameChanged(TKXSheet& sheet, int row);
  void FollowFloorInVolume(int row);
  void OpenRooms(int row);

  std::unique_ptr<TCustomImageList> kindImages_;
  TKXSheet* floors_ = nullptr;
  TKXSheet* volumes_ = nullptr;
  TKXLabel* countedLabel_ = nullptr;
  TKXDoubleEdit* nonResidential_ = nullptr;
  TKXCheckBox* attic_ = nullptr;
  TKXButton* volumeButton_ = nullptr;
  TKXButton* wizard_ = nullptr;
  TKXButton* spaceTypes_ = nullptr;
  std::uint8_t mode_ = 1;
  // What "=> (obestavěný prostor)" would build from each floor as the floors stood before the
  // last change: a volume line holding it was built from its floor and follows it.
  std::vector<AnsiString> builtVolumeTexts_;
};
