#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>

struct AppraisalCodes;
class TKXDoubleEdit;
class TKXPanel;
class TKXRichText;
class TKXSelection;

// "Posouzení nákladů a harmonogramu" of the cost method: the appraiser's view of the client's
// construction budget and schedule and of the works' regime under the building code, items of
// the cost method's data ("DC VECNA THU") that its owner holds. Both texts start from the text
// stack's default text of their context.
class TFVecnaPosouzeniFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFVecnaPosouzeniFrame(QWidget* parent);

  // Lays the tab out for the appraisal once: the budget panel of its methodology group.
  void SetLayout(const AppraisalCodes& codes, std::uint8_t variantIndex);
  // Re-reads the bound items after they were changed elsewhere.
  void Refresh();

  TKXPanel* ClientBudgetPanel() const { return clientBudget_; }
  TKXPanel* AppraiserCostsPanel() const { return appraiserCosts_; }
  TKXRichText* JustificationText() const { return justification_; }
  TKXRichText* OpinionText() const { return opinion_; }
  TKXSelection* ExecutionSelection() const { return execution_; }
  TKXSelection* RelevanceSelection() const { return relevance_; }
  TKXSelection* BuildingCodeSelection() const { return buildingCode_; }
  TKXDoubleEdit* MinimalCostsEdit() const { return minimalCosts_; }

 signals:
  // No value of this tab enters the price; the signal keeps the tabs' frames alike for their
  // owner.
  void RecalculateRequested();

 private:
  TKXPanel* BuildText(const char* panelName, const char* name, const char* reference, const char* caption,
                      TKXRichText*& text);
  void BuildChoices();
  void BuildBudgets();
  void BuildBuildingCode();
  void Relayout();

  TKXPanel* justificationPanel_ = nullptr;
  TKXPanel* choicesPanel_ = nullptr;
  TKXPanel* clientBudget_ = nullptr;
  TKXPanel* appraiserCosts_ = nullptr;
  TKXPanel* opinionPanel_ = nullptr;
  TKXPanel* buildingCodePanel_ = nullptr;
  TKXRichText* justification_ = nullptr;
  TKXRichText* opinion_ = nullptr;
  TKXSelection* execution_ = nullptr;
  TKXSelection* relevance_ = nullptr;
  TKXSelection* buildingCode_ = nullptr;
  TKXDoubleEdit* minimalCosts_ = nullptr;
};
