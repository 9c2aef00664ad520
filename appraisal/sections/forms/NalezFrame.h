#pragma once

#include "appraisal/sections/findings/FindingsLayout.h"
#include "appraisal/sections/findings/FindingsRecordRules.h"
#include "appraisal/sections/forms/Rpriiframe.h"

#include <cstdint>
#include <vector>

class TForm;
class TFStavNemovitostiFrame;
class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXGroupBox;
class TKXIntEdit;
class TKXLabel;
class TKXReview;
class TKXRichText;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
class TWinControl;

// The section "Nález a místopis": what the appraiser found on the spot, one long page of
// blocks (land, completion and reconstructions, building and unit, building right, cadastral
// details, lease, texts, the property state, the access with its parcels and the energy
// certificate). UpdateFromData shows the blocks of the appraisal's subject and bank; the
// handlers keep the reconstruction years, the total delivered energy and the access condition
// in step and lay the page out again.
class TFNalezFrame : public TKXRiiFrame {
  Q_OBJECT

 public:
  explicit TFNalezFrame(QWidget* owner);

  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodologyCode) override;
  const TFindingsLayout& Layout() const { return layout_; }

  // A reconstruction panel: its boxes (bit order), the rows of its years and, in the group 2
  // panel, the rows of each part.
  struct ReconstructionPanel {
    std::vector<QWidget*> rows;
    std::vector<TKXCheckBox*> boxes;
    QWidget* totalYearRow = nullptr;
    QWidget* partialYearRow = nullptr;
    std::vector<std::vector<QWidget*>> partRows;
  };

  // The blocks, top to bottom.
  QWidget* TopBlock;
  QWidget* LandTypesRow;
  QWidget* CompletionRow;
  TKXLabel* CompletionCaption;
  TKXStringEdit* Completion;
  ReconstructionPanel Standard;
  ReconstructionPanel Group2;
  std::vector<QWidget*> StateNotes;
  std::vector<QWidget*> TaxonomyRows;
  TKXSelection* Taxonomy;
  QWidget* TaxonomyYearRow;
  QWidget* WearRow;
  std::vector<QWidget*> RemainingLifeRows;
  std::vector<QWidget*> EconomicLifeWidgets;
  QWidget* BuildingBlock;
  ReconstructionPanel Unit;
  QWidget* BuildingRightBlock;
  QWidget* CadastralBlock;
  TKXRichText* CadastralText;
  QWidget* LeaseBlock;
  TKXGroupBox* Lease;
  std::vector<QWidget*> LeaseEvaluationRows;
  QWidget* LeaseCommentRow;
  QWidget* LocalityBlock;
  QWidget* DescriptionBlock;
  QWidget* ValuationBlock;
  QWidget* CoOwnershipBlock;
  TFStavNemovitostiFrame* PropertyState;
  QWidget* AccessBlock;
  std::vector<TKXCheckBox*> AccessBoxes;
  TKXSheet* PlainSheet;
  TKXSheet* VerifiedSheet;
  QWidget* AccessCommentRow;
  QWidget* CertificateBlock;
  TKXSelection* Certificate;
  std::vector<QWidget*> CertificateDate;
  TKXStringEdit* CertificateDateEdit;
  TKXButton* CalendarButton;
  std::vector<QWidget*> ReasonRows;
  TKXSelection* Reason;
  QWidget* EnergyPanels[3];
  QWidget* EnergyDemandPanel;
  TKXGroupBox* EnergyDemand;
  std::vector<QWidget*> Group1Reference;
  TKXCheckBox* NoRefEnergy;
  TKXDoubleEdit* Group1ReferenceEdit;
  std::vector<QWidget*> Group2Reference;
  QWidget* CombinedSourcesRow;
  std::vector<TKXButton*> HelpIcons;

  // "Ověřit v KN" of the verified sheet's line.
  void VerifyLine(int row);
  // Stacks the visible blocks and fits the frame to them.
  void Relayout();

 private:
  void BuildTop();
  void BuildReconstruction(ReconstructionPanel& panel, class TFormRows& rows, const char* prefix,
                           const TReconstructionItems& items, std::initializer_list<const char*> captions,
                           const char* caption);
  void BuildGroup2Parts(class TFormRows& rows);
  void BuildBuilding();
  void BuildTexts();
  void BuildAccess();
  void BuildAccessSheets(class TFormRows& rows);
  void BuildCertificate();
  void BuildEnergyPanels();
  // A captioned rich text on a row of its own, with the default text of its context.
  TKXRichText* RichTextRow(class TFormRows& rows, const char* name, const char* reference, const char* caption,
                           std::uint16_t context);
  // A help text of the law-text folder; outside an appraisal there is none.
  void ShowHelpText(const char* fileName, const char* caption);
  void ApplyLayout();
  // The rows that follow a stored value inside rows the layout shows.
  void ApplyValueRows();

  void ReconstructionChanged(ReconstructionPanel& panel, const TReconstructionItems& items, int bit, bool checked,
                             bool fromLoaded);
  void RefreshPanel(ReconstructionPanel& panel);
  void CertificateChanged(std::int8_t category, bool fromLoaded);
  void AccessKindChanged(bool fromLoaded);
  void RemainingLifeInputChanged(bool fromLoaded);
  TKXDataObject* Findings();
  TKXReview* Appraisal();
  std::int8_t CertificateCategory();

  std::uint16_t methodologyCode_ = 0;
  std::uint32_t group_ = 0;
  TFindingsLayout layout_;
  std::vector<QWidget*> blocks_;
  bool building_ = true;
};

// The section frame of the page "Nález a místopis", parented into the given control; it sizes
// itself to its content.
TWinControl* CreateFindingsFrame(TForm* window, TWinControl* parent);
