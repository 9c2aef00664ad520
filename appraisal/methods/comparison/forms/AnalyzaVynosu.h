#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <vector>

class TForm;
class TKXDataObject;
class TKXDoubleEdit;
class TKXPageControl;
class TKXRichText;
class TKXSheet;
class TWinControl;
struct RentAnalysisKind;

// "Analýza tržního nájemného": the comparable rents of the appraisal's "Analyza" by kind, one
// sheet each on the tab "Seznamy výnosů", beside each the usual rent that the frame keeps as
// the mean of the sheet's unit rents, and the analysis's comment on the tab "Popis". The two
// frames differ only in their kinds: the ordinary yield method's seven or the rent roll's nine
// space categories.
class TFAnalyzaVynosuCommon : public TKXFrame {
  Q_OBJECT

 public:
  // One kind's sheet, as its heading names it.
  struct SheetPlace {
    const char* sheetName;
    const char* caption;
  };

  // Each sheet shows the kind's list; an edited row is recomputed and the kind's usual rent
  // follows every change and deletion.
  void SheetDataChanged(int kind, int row, int col);
  void SheetLineDeleted(int kind);

  TKXSheet* Sheet(int kind) const { return sheets_.at(std::size_t(kind)); }
  TKXDoubleEdit* UsualRentEdit(int kind) const { return usualRents_.at(std::size_t(kind)); }
  int KindCount() const { return int(sheets_.size()); }
  TKXPageControl* Pages() const { return pages_; }
  TKXRichText* Comment() const { return comment_; }

 protected:
  TFAnalyzaVynosuCommon(QWidget* owner, const RentAnalysisKind* kinds, const SheetPlace* places, int count);

 private:
  void BuildSheets(const SheetPlace* places);
  void BuildComment();
  void UpdateUsualRent(int kind);
  TKXDataObject* Analysis() const;

  const RentAnalysisKind* kinds_;
  std::vector<TKXSheet*> sheets_;
  std::vector<TKXDoubleEdit*> usualRents_;
  TKXPageControl* pages_ = nullptr;
  TKXRichText* comment_ = nullptr;
};

// The analysis of the ordinary yield method (sheets 1 to 6 and 9).
class TFAnalyzaVynosu : public TFAnalyzaVynosuCommon {
  Q_OBJECT

 public:
  explicit TFAnalyzaVynosu(QWidget* owner);
};

// The analysis of a rent-roll appraisal (sheets 001 to 009, categories 1000 to 1800).
class TFAnalyzaVynosuRR : public TFAnalyzaVynosuCommon {
  Q_OBJECT

 public:
  explicit TFAnalyzaVynosuRR(QWidget* owner);
};

// The page's frame: the rent roll's when the appraisal the window shows uses one.
TWinControl* CreateRentAnalysisFrame(TForm* window, TWinControl* parent);
