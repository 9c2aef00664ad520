/*
 * Builds a tab of six panels stacked in one column: two rich texts, choices, budget amounts and a
 * building code choice, each control tied to a data item by its Reference. The constructor creates
 * all panels first and only then stacks them, since Relayout needs every one. SetLayout later
 * takes the owner's data, shows or hides the two budget panels according to the appraisal's codes
 * and stacks again. The frame's width is fixed, and its height follows from the stacking.
 */
#include "appraisal/methods/cost/forms/VecnaPosouzeniFrame.h"

#include "appraisal/sections/cost/CostAssessmentTables.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/panels/KXPanel.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/StackDefaultText.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/energy/EnergyTabLayout.h"
#include "appraisal/methods/cost/forms/VecnaTabRows.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <initializer_list>

namespace {

constexpr int kAssessmentWidth = 900;
constexpr int kAssessmentCaption = 370;
constexpr int kAssessmentTextHeight = 140;
constexpr int kAssessmentAmountWidth = 120;

// Fills the selection at once and again whenever it asks for its items. The handler keeps only the
// pointer, so the table must live as long as the selection.
void AssessmentChoices(TKXSelection* selection, const SelItem* items) {
  selection->OnSetParams = [items](TKXSelection* sender) { sender->SetParams(items); };
  selection->SetParams(items);
}

// Puts each caption line on its own row and the amount on a further row with an empty caption. The
// lines are not wrapped here, so a caller splits a long caption itself.
TKXDoubleEdit* AssessmentAmount(TVecnaTabRows& rows, const char* name, const char* reference,
                                std::initializer_list<const char*> captionLines) {
  for (const char* line : captionLines) {
    // The converted name is a temporary that ends with this statement, so its pointer must not be
    // kept.
    rows.Row((QString::fromLatin1(name) + "Caption").toLatin1().constData());
    rows.Label(line, TVecnaTabRows::kMargin, rows.Width() - 2 * TVecnaTabRows::kMargin);
  }
  // Long captions stand on rows of their own, above their amount.
  TKXDoubleEdit* amount = rows.Number(name, reference, "", 0, "Kč"_cp, kAssessmentAmountWidth);
  // Limits entry to amounts from zero to 1e12.
  amount->MinValue = 0;
  amount->MaxValue = 1e12;
  return amount;
}

}  // namespace

TFVecnaPosouzeniFrame::TFVecnaPosouzeniFrame(QWidget* parent) : TKXFrame(parent) {
  setObjectName("FVecnaPosouzeniFrame");
  // The height of 1 is provisional; Relayout sets the real one at the end.
  resize(kAssessmentWidth, 1);
  justificationPanel_ = BuildText("PanelZduvodneni", "KXRichText1", "Zduvodneni",
                                  "Stanovisko k rozpočtu a harmonogramu:"_cp, justification_);
  BuildChoices();
  BuildBudgets();
  opinionPanel_ = BuildText("PanelStanovisko", "KXRichText2", "Stanovisko",
                            "Stanovisko odhadce k režimu provádění stavebních prací dle stavebního řádu (Stavební zákon)"_cp,
                            opinion_);
  BuildBuildingCode();
  Loaded();
  Relayout();
}

// Makes a panel with a bold caption row and a text row below it. The panel is the return value and
// the new text goes out through the reference, so one call fills two members. The row is 146 high
// for a text of 140, which leaves a gap of 6 beneath.
TKXPanel* TFVecnaPosouzeniFrame::BuildText(const char* panelName, const char* name, const char* reference,
                                          const char* caption, TKXRichText*& text) {
  TVecnaTabRows rows(this, panelName, kAssessmentWidth, kAssessmentCaption);
  rows.Row((QString::fromLatin1(name) + "Caption").toLatin1().constData());
  rows.Label(caption, TVecnaTabRows::kMargin, kAssessmentWidth - 2 * TVecnaTabRows::kMargin, true);
  QWidget* row = rows.Row((QString::fromLatin1(name) + "Row").toLatin1().constData(), kAssessmentTextHeight + 6);
  text = new TKXRichText(row);
  text->setObjectName(name);
  text->Reference = reference;
  text->setGeometry(TVecnaTabRows::kMargin, 0, kAssessmentWidth - 2 * TVecnaTabRows::kMargin, kAssessmentTextHeight);
  // Both handlers must name the same context, so that the default text taken belongs to the
  // context the control reports. They capture nothing and serve either text.
  text->OnGetContext = [](TKXRichText*, std::uint16_t& context) { context = kCostAssessmentTextContext; };
  text->OnSetDefaultText = [](TKXRichText* sender) { TakeStackDefaultText(*sender, kCostAssessmentTextContext); };
  rows.Finish();
  return rows.Panel();
}

// Keeps the panel for Relayout; SetLayout never hides this one.
void TFVecnaPosouzeniFrame::BuildChoices() {
  TVecnaTabRows rows(this, "PanelVolby", kAssessmentWidth, kAssessmentCaption);
  choicesPanel_ = rows.Panel();
  execution_ = rows.Choice("KXSelection12", "ZpusobProvedeni", "Způsob provedení výstavby:"_cp, 260);
  AssessmentChoices(execution_, ZpusobProvedeniItems);
  relevance_ = rows.Choice("KXSelection13", "RelevantnostRozpoctu", "Relevantnost rozpočtu:"_cp, 260);
  AssessmentChoices(relevance_, RelevantnostRozpoctuItems);
  rows.Finish();
}

// Creates two panels that SetLayout can show independently. The first amount in each refers to the
// same item, "Rozpocet", so they are two views of one value, not separate figures for client and
// appraiser.
void TFVecnaPosouzeniFrame::BuildBudgets() {
  TVecnaTabRows client(this, "PanelRozpocetKlienta", kAssessmentWidth, kAssessmentCaption);
  clientBudget_ = client.Panel();
  AssessmentAmount(client, "RozpocetKlientaEdit", "Rozpocet",
                   {"Předpokládané celkové náklady na výstavbu/rekonstrukci dle rozpočtových nákladů klienta:"_cp});
  client.Finish();

  TVecnaTabRows appraiser(this, "PanelNakladyOdhadce", kAssessmentWidth, kAssessmentCaption);
  appraiserCosts_ = appraiser.Panel();
  // Two caption lines, though three literals are written: the first two have no comma between them
  // and join into one string, with the _cp suffix covering both.
  AssessmentAmount(appraiser, "RozpocetOdhadceEdit", "Rozpocet",
                   {"Reálné odhadované celkové náklady na výstavbu/rekonstrukci dle odborného názoru odhadce: "
                    "(Po zohlednění svépomoci pokud ji"_cp,
                    "klient požaduje uplatnit a lze ji dle odborného názoru odhadce akceptovat (obvykle bod č. IV.))"_cp});
  minimalCosts_ = AssessmentAmount(
      appraiser, "MinimalniNakladyEdit", "MinimalniNaklady",
      {"Minimální odhadované náklady na dokončení (po zohlednění svépomoci a aktuální rozestavěnosti):"_cp});
  appraiser.Finish();
}

// A panel of its own rather than a row in the choices panel, so that it can stand below the
// opinion text.
void TFVecnaPosouzeniFrame::BuildBuildingCode() {
  TVecnaTabRows rows(this, "PanelStavebniRad", kAssessmentWidth, kAssessmentCaption);
  buildingCodePanel_ = rows.Panel();
  buildingCode_ = rows.Choice("KXSelection9", "StavebniRad", "Stavební práce budou dle stavebního řádu prováděny:"_cp,
                              300);
  AssessmentChoices(buildingCode_, StavebniRadItems);
  rows.Finish();
}

// The order in this list is the order on the tab, from top to bottom. It has to run again after a
// panel is shown or hidden, as SetLayout does, or the frame keeps its old height.
void TFVecnaPosouzeniFrame::Relayout() {
  const int height = StackVecnaTabPanels(
      {justificationPanel_, choicesPanel_, clientBudget_, appraiserCosts_, opinionPanel_, buildingCodePanel_});
  resize(kAssessmentWidth, height);
}

// Only the two budget panels depend on the codes; the other four are left as they are. Relayout
// comes last because it must see the new visibility.
void TFVecnaPosouzeniFrame::SetLayout(const AppraisalCodes& codes, std::uint8_t) {
  TakeOwnerFrameData(*this);
  const CostAssessmentPanels panels = CostAssessmentPanelsOf(codes);
  clientBudget_->setVisible(panels.clientBudget);
  appraiserCosts_->setVisible(panels.appraiserCosts);
  Relayout();
}

// Updates the controls only; visibility and stacking stay as SetLayout last left them.
void TFVecnaPosouzeniFrame::Refresh() { RefreshControls(); }
