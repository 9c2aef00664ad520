#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "platform/rtl/text/AnsiText.h"
#include "appraisal/methods/comparison/rentroll/RentRollImport.h"

#include <array>
#include <vector>

class MessageWindow;
class QVBoxLayout;
class TForm;
class TKXButton;
class TKXDataObject;
class TKXDoubleEdit;
class TKXLabel;
class TKXPageControl;
class TKXPanel;
class TKXReview;
class TKXRichText;
class TKXSheet;
class TWinControl;

// The page "Rent Roll": the appraisal's leases loaded from a simplified or a complete rent-roll
// file (CSV or workbook) or, where the bank types its leases (ManualRentRoll), typed into the
// manual table or loaded from its CSV file; the summary that sets the rent roll's area and rent
// per space category beside the yield valuation's, the conversion note of a foreign currency,
// and the rent roll's description on the tab "Popis". Everything shown lives in the "Rent Roll"
// record the frame is bound to.
class TFRentRoll : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFRentRoll(QWidget* owner);

  // The imports of the three buttons and the update from the yield valuation.
  void SimpleRentRollClick();
  void FullRentRollClick();
  void CSVButtonClick();
  void KXButton2Click();
  // The manual table's cell rules, then its totals.
  void KXSheetManualRentRollDataChanged(int row, int col);
  // Empties the rent roll's totals and summary and shows them.
  void ClearRentRollSummary();

  bool ManualMode() const { return manual_; }

  TKXPageControl* Pages;
  TKXButton* SimpleRentRoll;
  TKXButton* FullRentRoll;
  TKXButton* CSVButton;
  TKXButton* KXButton2;
  TKXLabel* PoznamkaLabel;
  TKXPanel* KXPanel2;
  TKXPanel* KXPanel3;
  TKXPanel* KXPanel4;
  TKXPanel* KXPanel5;
  TKXPanel* KXPanelManualRentRoll;
  TKXPanel* KXPanel6;
  TKXSheet* KXSheet1;
  TKXSheet* KXSheet2;
  TKXSheet* KXSheetManualRentRoll;
  // Per category: the rent roll's area and rent, the yield valuation's area and income.
  std::array<std::array<TKXDoubleEdit*, 4>, 11> SummaryEdits{};
  // "RP celkem", "RV celkem", "VP celkem", "VV celkem".
  std::array<TKXDoubleEdit*, 4> SummaryTotals{};
  TKXRichText* Description = nullptr;

 private:
  enum class FileImport { simple, complete };

  void BuildPage();
  void BuildButtons(QWidget* page, QVBoxLayout* rows);
  void BuildSummary(QWidget* page, QVBoxLayout* rows);
  void BuildTables(QWidget* page, QVBoxLayout* rows);
  void BuildDescription();
  TKXPanel* BuildTotals(QWidget* page, const char* name, TKXSheet* sheet, std::initializer_list<const char*> items);
  void SelectMode();

  TKXDataObject* RentRollData();
  TKXReview* Review() const;
  bool AskYesNo(AnsiText question) const;
  void RunFileImport(FileImport kind);
  bool ReadRentRollFile(const AnsiString& path, bool workbook, const char* sheet, MessageWindow& progress,
                        std::vector<AnsiString>& lines);
  void ShowImportResult(const TRentRollImportResult& result);
  void ShowFileTable(FileImport kind);
  void RefreshSummary();
  void RefreshTotals(TKXPanel* totals);
  void RecomputeManualRentRoll();

  bool manual_ = false;
  // The filter of the file dialog, kept from one file import to the next.
  int fileFilter_ = 1;
};

// The page's frame, made with the appraisal window as owner and placed in the parent.
TWinControl* CreateRentRollFrame(TForm* window, TWinControl* parent);
