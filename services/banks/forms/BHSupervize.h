#pragma once

#include "appraisal/sections/forms/Rpriiframe.h"
#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <vector>

class QWidget;
class TForm;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXDoubleEdit;
class TKXGroupBox;
class TKXIntEdit;
class TKXLabel;
class TKXReview;
class TKXRichText;
class TKXSelection;
class TKXStringEdit;
class TWinControl;

// What the supervision page asks of the program's report output: the RTF of the template
// "Supervize BH" filled from the sources in their order ("" when the template gives nothing),
// that report as an A4 PDF at a path with the page options' margins, headers and footers (false
// when it cannot be written), and the report opened as a text document. The main window
// installs them; tests replace them.
struct BHSupervizeServices {
  std::function<AnsiString(const std::vector<TKXDataObject*>& sources)> runTemplate;
  std::function<bool(const AnsiString& rtf, const AnsiString& path)> writePdf;
  std::function<void(const AnsiString& rtf, TKXReview& appraisal)> openText;
};
BHSupervizeServices SetBHSupervizeServices(BHSupervizeServices services);

// The BH page "Supervize" over the appraisal's "SupervizeBH": the location taken over from the
// title deeds, the pledge values, usual prices and fee, the client, the assessment, the
// department's notes and the rating of the appraiser, with the report shown for editing and the
// PDF and XML files written for the bank.
class TFBHSupervize : public TKXRiiFrame {
  Q_OBJECT

 public:
  explicit TFBHSupervize(QWidget* owner);

  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodologyCode) override;

  // The report of the supervision; "" when the template gives none.
  AnsiString BuildSupervisionReport();
  // The report as a PDF at the path; false (the user told why) when it is not written.
  bool WriteSupervisionPdf(const AnsiString& path);
  // "Prohlédnout/Upravit supervizi" and "Export PDF a XML souboru supervize".
  void KXButton1Click();
  void KXButton2Click();

  TKXCheckBox* KXCheckBox2;  // hidden: takes over the appraisal's values when loaded
  TKXLabel* ValuesTitle;
  TKXDoubleEdit *PledgeCurrent, *PledgeFuture, *PledgeMinimum, *Fee;
  TKXDoubleEdit *CostValue, *ComparisonValue, *YieldValue;
  TKXGroupBox* KXGroupBox1;
  TKXCheckBox* KXCheckBox1;
  std::vector<TKXStringEdit*> ClientEdits;
  TKXStringEdit* KXStringEdit11;  // contract numbers
  TKXStringEdit* KXStringEdit1;   // supervision date
  TKXIntEdit* KXIntEdit2;         // remaining life
  TKXIntEdit* LifeYear;
  TKXCheckBox* KXCheckBox3;
  TKXSelection *KXSelection2, *KXSelection3;
  QWidget *LoadRow, *AppraisalNumberRow, *LocationRow;
  TKXButton *KXButton1, *KXButton2;
  // The conditions, the department's notes and the note on the appraisal's quality.
  std::vector<TKXRichText*> RichTexts;

 private:
  TKXReview* Appraisal();
  TKXDataObject* Supervision();
  void BuildLocation();
  void BuildValues();
  void BuildClient();
  void BuildAssessment();
  void BuildNotes();
  void ConnectHandlers();
  void ShareTextHistory();
  void ShowPurpose(std::uint8_t purpose);
  void Relayout();

  std::vector<QWidget*> blocks_;
};

// The section factory of the page "Supervize".
TWinControl* CreateSupervisionFrame(TForm* window, TWinControl* parent);
