#pragma once

#include "framework/controls/KXForm.h"

#include <QRect>

#include <cstdint>

class TKXButton;
class TKXDoubleEdit;
class TKXLabel;
class TKXListBox;
class TKXPanel;
class TKXReview;
class TKXRichText;
class TKXStringEdit;
class TKXWinControl;

// The form of one collateral-suitability condition: its data object is the condition record
// (handed over with SetNextFormData). SetConditionKind shows the items of the kind, fills the
// defaults from the appraisal and merges the proposed wording with them; every edit of an item
// the wording shows merges it again. Whenever the form closes, the merged proposal becomes the
// final wording as plain text.
class TFVhodnostiZastavy : public TKXForm {
  Q_OBJECT

 public:
  // The appraisal supplies the title deeds and the findings' access parcels; null reads as
  // an appraisal without them.
  explicit TFVhodnostiZastavy(TKXReview* appraisal, QWidget* owner = nullptr);

  virtual void SetConditionKind(std::uint32_t kind);
  // Appends the selected partial property to the building's details.
  void PartialPropertiesDoubleClick();
  // Produces the final wording and ends the form with result 2.
  void FormClose();

  TKXLabel* Heading;
  TKXStringEdit* ConditionName;
  TKXLabel* CadastralCaption;
  TKXStringEdit* CadastralArea;
  TKXPanel* AccessPanel;
  TKXStringEdit* AccessParcels;
  TKXPanel* UtilitiesPanel;
  TKXStringEdit* Utilities;
  TKXPanel* DiscrepancyPanel;
  TKXStringEdit* Discrepancy;
  TKXPanel* BuildingsPanel;
  TKXStringEdit* Buildings;
  TKXListBox* PartialProperties;
  TKXPanel* InsurancePanel;
  TKXDoubleEdit* InsuranceAmount;
  TKXDoubleEdit* InsuranceAmountLater;
  TKXRichText* Proposal;
  TKXButton* ChangeButton;
  TKXButton* OkButton;

 private:
  void BuildControls();
  TKXStringEdit* AddRowEdit(QWidget* parent, QRect place, int captionWidth, const char* caption, const char* reference);
  // Lays the visible panels out from the top in their order.
  void LayOut();
  void MergeAgain();
  void FillPartialProperties(std::uint32_t kind);
  TKXDataObject* Condition() const { return GetDataObject(); }

  TKXReview* appraisal_;
  bool reentryGuard = false;
};

// Shows the condition's form modally (the sheet's "Zobrazit").
void ShowSuitabilityCondition(TKXReview* appraisal, TKXDataObject& condition);
