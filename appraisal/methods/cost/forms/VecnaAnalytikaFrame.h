#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>
#include <memory>

class QAction;
class QImage;
class TCustomImageList;
class TKXButton;
class TKXLabel;
class TKXList;
class TKXMemo;
class TKXPanel;
class TKXPopupMenu;
class TKXSheet;
class TKXStringEdit;
class TGridCell;
class TSheetModel;
struct AppraisalCodes;
enum eEnableCell : std::uint8_t;

// "Analytická metoda opotřebení": the wear of each construction element of a building valued
// by the cost method ("Opotrebeni.Items" of its "DC VECNA THU" record) from its age and
// lifetimes, with elements divided into parts of their own wear. Every edit asks for a
// recalculation.
class TFVecnaAnalytikaFrame : public TKXFrame {
  Q_OBJECT

 public:
  enum Column : int {
    kPictureColumn = 0,
    kNumberColumn = 1,
    kNameColumn = 2,
    kAgeColumn = 3,
    kRemainingColumn = 4,
    kTotalColumn = 5,
    kWearColumn = 6,
    kRecommendedColumn = 8,
    kShareColumn = 9,
    kSplitColumn = 11,
    kColumnCount = 12,
  };

  explicit TFVecnaAnalytikaFrame(QWidget* parent);
  ~TFVecnaAnalytikaFrame() override;

  // Lays the frame out for the variant; once.
  void SetLayout(const AppraisalCodes& codes, std::uint8_t variantIndex);
  // Reloads the rows after the lists changed elsewhere.
  void Refresh();

  void AMOSheetSelect();
  void AMOSheetCellSetText(int row, int col, AnsiString& text);
  void AMOSheetCellSetImage(int row, int col, QImage& image);
  void AMOSheetButtonClick(TSheetModel* sender, int row, int col);
  void AMOSheetEditControlEnable(TSheetModel* sender, int row, int col, eEnableCell& enabled);
  void AMOSheetColumnShow(TSheetModel* sender, int col, bool& visible);
  void AMOSheetLineDeleted(TSheetModel* sender, int row, TKXDataObject* item);
  void AMOSheetDataChanged(TSheetModel* sender, int row, int col);
  void AMOSheetCanInsertLine(TSheetModel* sender, int index, bool& can);
  void AMOSheetCanDeleteLine(TSheetModel* sender, int index, bool& can);
  void AMOSplitKonstrClick();
  void AMOJoinKonstrClick();
  void SetStariButtonClick();
  void SetCelkZivButtonClick(TKXButton* sender);

  TKXSheet* Sheet() const { return sheet_; }
  TKXPopupMenu* SplitMenu() const { return splitMenu_; }
  QAction* SplitItem() const { return splitItem_; }
  QAction* JoinItem() const { return joinItem_; }
  TKXMemo* ElementDescription() const { return description_; }
  TKXStringEdit* InitialAgeEdit() const { return initialAge_; }
  TKXButton* InitialAgeButton() const { return setAge_; }
  TKXButton* LifetimeButton(int choice) const { return lifetimes_[choice]; }

 signals:
  void RecalculateRequested();

 private:
  void BuildSheet();
  void BuildControls();
  void ConnectSheet();
  void ArrangePanels();
  TKXList* Rows() const;
  TKXDataObject* Row(int row) const;
  void Recalculate();
  void Reload();

  std::unique_ptr<TCustomImageList> pictures_;
  TKXSheet* sheet_ = nullptr;
  TKXPopupMenu* splitMenu_ = nullptr;
  QAction* splitItem_ = nullptr;
  QAction* joinItem_ = nullptr;
  int menuRow_ = -1;
  TKXMemo* description_ = nullptr;
  TKXStringEdit* initialAge_ = nullptr;
  TKXButton* setAge_ = nullptr;
  TKXButton* lifetimes_[3] = {};
  std::uint8_t variant_ = 0;
};
