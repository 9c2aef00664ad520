#pragma once

#include "framework/controls/KXCustomFrame.h"

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <string>
#include <vector>

class TKXButton;
class TKXDataObject;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXLabel;
class TKXMethod;
class TKXPageControl;
class TKXPanel;
class TKXRichText;
class TKXSheet;

// "Výnosová metoda pro ocenění bytových domů": the frame in which the user values every unit
// of the appraisal's unit overview by its rent, a tab per kind of unit (flats, non-residential
// units, garages) with the units, their types and the size coefficients, and the description.
// After every change the frame values the kind's units again and has the method recomputed.
class TFVynosTrhFrame2 : public TKXMainFrame {
  Q_OBJECT

 public:
  enum UnitKind { ukFlats, ukNonResidential, ukGarages };

  // The controls of one kind's tab.
  struct KindPage {
    TKXSheet* units = nullptr;
    TKXSheet* types = nullptr;
    TKXSheet* sizes = nullptr;  // none for garages
    TKXButton* valueAll = nullptr;
    TKXButton* recalc = nullptr;
    TKXDoubleEdit* totals[3] = {};
  };

  TFVynosTrhFrame2(QWidget* owner, TKXMethod* method);
  ~TFVynosTrhFrame2() override;

  void SetFormMode(std::uint8_t mode) override { ApplyFormMode(mode); }
  void ApplyFormMode(std::uint8_t mode);

  void RecalcFlats();
  void RecalcNonResidential();
  void RecalcGarages();

  // Handlers, as the frame binds them, by kind.
  void UnitSheetDataChanged(UnitKind kind, int row, int col);
  void TypeSheetDataChanged(UnitKind kind, int row, int col);
  void RecalcButtonClick(UnitKind kind);
  void ValueAllButtonClick(UnitKind kind);
  void UnitSheetSelectionSetParams(UnitKind kind, const SelItem*& params);

  TKXPageControl* Pages() const { return pages_; }
  const KindPage& Page(UnitKind kind) const { return kindPages_[kind]; }
  TKXPanel* LifetimePanel() const { return lifetimePanel_; }
  TKXLabel* LifetimeLabel() const { return lifetimeLabel_; }
  TKXIntEdit* LifetimeEdit() const { return lifetimeEdit_; }
  TKXRichText* Description() const { return description_; }
  std::uint8_t FormMode() const { return formMode_; }

 private:
  void BuildLayout();
  void BuildKindPage(UnitKind kind);
  void BuildLifetimePanel(QWidget* page, int top);
  void BuildDescriptionPage();
  void BindHandlers(UnitKind kind);

  TKXDataObject* Data() const { return GetDataObject(); }
  TKXDataObject* UnitRow(UnitKind kind, int row) const;
  void Recalc(UnitKind kind);
  // The method of the window that hosts the frame, else the frame's own, computed anew.
  void RecomputeMethod();

  TKXMethod* method_ = nullptr;
  std::uint8_t formMode_ = 0;
  TKXPageControl* pages_ = nullptr;
  KindPage kindPages_[3];
  TKXPanel* lifetimePanel_ = nullptr;
  TKXLabel* lifetimeLabel_ = nullptr;
  TKXIntEdit* lifetimeEdit_ = nullptr;
  TKXRichText* description_ = nullptr;
  std::vector<SelItem> typeChoices_;
  std::vector<std::string> typeTexts_;
};
