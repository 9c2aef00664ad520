#pragma once

#include "framework/controls/KXForm.h"
#include "core/text/KXString.h"

#include <cstdint>

class QTimer;
class TKXButton;
class TKXIntEdit;
class TKXLabel;
class TKXSelection;
class TMemoryStream;

// "Objednání výpisu z katastru nemovitostí": orders a title-deed extract with the user's own
// account of the cadastre's remote-access service, as XML or as PDF with the XML attached, waits
// for it, lets the user accept its price and downloads it into the caller's streams. Its data
// object (DC_WSDP_FORM_DATA, handed over by SetNextFormData) holds the preselected "KU code".
// The dialog ends with modal result 1 once the streams are filled, 2 when the user gives up.
class TFWSDP : public TKXForm {
  Q_OBJECT

 public:
  explicit TFWSDP(QWidget* owner = nullptr);

  // The streams that receive the extract: the XML always, the PDF when it is ordered.
  void SetOutputStreams(TMemoryStream* xml, TMemoryStream* pdf);

  void OrderButtonClick();
  void StornoButtonClick();
  // Asks for the ordered extract's state; the timer asks again until it is ready or failed.
  void PollReportState();
  bool Waiting() const { return waiting_; }

  TKXLabel* KULabel;
  TKXIntEdit* KUEdit;
  TKXLabel* LVLabel;
  TKXIntEdit* LVEdit;
  TKXLabel* FormatLabel;
  TKXSelection* FormatSelection;
  TKXLabel* StatusLabel;
  TKXButton* OrderButton;
  TKXButton* StornoButton;
  QTimer* PollTimer;

 private:
  void BuildControls();
  bool InputComplete();
  void ShowWaiting(bool waiting);
  void Fail(const AnsiString& text, const AnsiString& reason);
  bool PriceAccepted();
  void Download();

  TMemoryStream* xmlStream_ = nullptr;
  TMemoryStream* pdfStream_ = nullptr;
  TKXString reportId_;
  TKXString xmlReportId_;
  bool withPdf_ = false;
  bool waiting_ = false;
  bool polling_ = false;
};
