#pragma once

#include "framework/controls/KXForm.h"
#include "core/text/KXString.h"

#include <functional>
#include <memory>

class TKXButton;
class TKXPanel;
class TKXReview;
class TKXRichText;
class TWPRichText;

// The modal window that shows a law or help text of the law-text folder, or the conditions of
// validity of the market value that a named report template makes of the appraisal. Its data
// object is the appraisal's root record: an invisible editor bound to the price justification
// ("Rekapitulace.Zduvodneni ceny") receives the passages the user transfers, and is stored on
// every close, so a transfer is kept whether the user leaves with OK or with the close box.
class TFPPTHEdit : public TKXForm {
  Q_OBJECT

 public:
  // The data object comes through SetNextFormData.
  explicit TFPPTHEdit(QWidget* owner = nullptr);

  // OK: stores the justification and ends the window with result 1.
  void OkButtonClick();
  // Appends the text view's marked text, as plain text, to the end of the justification and
  // starts a new paragraph there.
  void TransferButtonClick();
  // Stores the justification editor into its item.
  void StoreJustification();
  // The bar's OK button alone, in the middle of the bar (the law texts offer no transfer).
  void CentreOkButton();

  TKXRichText* TextView;
  TKXRichText* JustificationEditor;
  TKXPanel* ButtonBar;
  TKXButton* OkButton;
  TKXButton* TransferButton;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceButtons();

  bool okCentred_ = false;
};

// Shows the file of the law-text folder under the caption and returns when the window is
// closed. A file that cannot be read is reported and shows no window.
void ShowLawTextFile(TKXReview* appraisal, const TKXString& fileName, const TKXString& caption);
// The same under the caption "Riziko: " and the risk's caption; the OK button stays in place.
void ShowRiskLawTextFile(TKXReview* appraisal, const TKXString& fileName, const TKXString& riskCaption);
// The conditions of validity of the market value: the named template filled for the appraisal,
// with the transfer into the justification. A template that gives nothing shows nothing.
void ShowMarketValueConditions(TKXReview* appraisal, const char* templateName);

// What makes the text of a named template for an appraisal (the main window's report engine
// with the print options' profile); null when the template gives nothing.
using TMarketValueConditionsSource = std::function<std::unique_ptr<TWPRichText>(TKXReview& appraisal, const char* templateName)>;
// Installs the source (empty: none, and no window opens) and returns the one it replaces.
TMarketValueConditionsSource SetMarketValueConditionsSource(TMarketValueConditionsSource source);
