#pragma once

#include "appraisal/sections/forms/Rpriiframe.h"
#include "core/text/KXString.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class TForm;
class TKXButton;
class TKXButtonsPanel;
class TKXCheckBox;
class TKXDataObject;
class TKXGroupBox;
class TKXLabel;
class TKXRadioButton;
class TKXReview;
class TKXRichText;
class TKXSelection;
class TKXStringEdit;
class TWinControl;

// The section "Rizika": the appraiser marks the legal risks, the risks of the location, the
// encumbrances and the other risks of the property, with a comment per group, the past flood,
// the insurance advice and the risk rating. One design serves three families of bank
// methodologies; the variant decides the location block and the extras (see the subclasses).
// The frame edits the appraisal's risk record and keeps only the methodology group and the
// property kind of its last UpdateFromData.
class TFRizikaFrameCommon : public TKXRiiFrame {
  Q_OBJECT

 public:
  enum class Variant { General, HS, HB };

  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodologyCode) override;

  // Opens the flood-map window on the risks and answers its modal result; a test installs its
  // own (an empty one restores the window). Returns the one it replaces.
  using FloodMapOpener = std::function<int(TKXReview& appraisal, TKXDataObject& risks)>;
  static FloodMapOpener SetFloodMapOpener(FloodMapOpener opener);

  void FloodMapButtonClick();
  // The law button of the number (1 to 28) and the help image of the number (5 to 36).
  void LawButtonClick(int number);
  void HelpClick(int number);
  void Image1Click();
  void Image2Click();

  std::uint32_t MethodologyGroupOf() const { return methodologyGroup_; }

  // Rating.
  QWidget* RatingPanel;
  TKXSelection* RatingSelection;
  // Legal risks.
  TKXGroupBox* RegisterGroup;  // "Rizika pravo.#0"
  TKXGroupBox* UnitStateGroup;  // "#1"
  TKXGroupBox* UsageGroup;  // "#2"
  TKXGroupBox* ConstructionGroup;  // "#3"
  TKXCheckBox* DemiseCheck;  // "#5"
  // Location risks.
  TKXGroupBox* FloodZoneGroup;
  TKXRadioButton* FloodZoneUnknown = nullptr;
  QWidget* InsuranceRow;
  TKXGroupBox* InsuranceGroup;
  TKXGroupBox* PastFloodGroup;
  QWidget* PastFloodDetails;
  TKXButton* FloodMapButton;
  // General frame: "Rizika misto.#1" to "#3" and their details.
  std::array<TKXCheckBox*, 3> LocationChecks{};
  std::array<std::vector<TKXCheckBox*>, 3> LocationDetails;
  // HB frame: the flood risk and the three-way pollution questions.
  TKXGroupBox* FloodRiskGroup = nullptr;
  TKXRadioButton* FloodRiskNone = nullptr;
  // Encumbrances: the boxes of bit 2, bit 1 and bit 0 of "Rizika bremeno.#0".
  std::array<TKXCheckBox*, 3> EasementBoxes{};
  TKXCheckBox* UtilitiesCheck;  // "Rizika bremeno.#5"
  // Other risks: the building rows "Rizika stav.#1", "#2", "#3", "#5".
  std::vector<QWidget*> BuildingRows;
  // The four comments: legal, location, encumbrances, other.
  std::array<TKXRichText*, 4> Comments{};
  // Law buttons by number (index 0 unused) and help images by number; the two images of the
  // market-value conditions.
  std::array<TKXButton*, 29> LawButtons{};
  std::array<TKXButton*, 37> HelpImages{};
  TKXButton* Image1 = nullptr;
  TKXButton* Image2 = nullptr;

  // HS frame: the import, the severity of the land-register risk, the climate and non-climate
  // risks, the river flood's mitigation beside the flood zone and the provider's hazards, a
  // row each.
  struct HazardRow {
    const char* hazard;
    QWidget* row;
    TKXButtonsPanel* levels;
    QWidget* reasonRow;
    TKXLabel* reasonLabel;
    TKXSelection* reason;
    QWidget* descriptionRow;
    TKXLabel* descriptionLabel;
    TKXRichText* description;
  };

  TKXButton* ImportButton = nullptr;
  QWidget* SeverityRow = nullptr;
  TKXGroupBox* SeverityGroup = nullptr;
  TKXCheckBox* ClimateCheck = nullptr;
  std::vector<TKXCheckBox*> ClimateDetails;
  TKXCheckBox* NonClimateCheck = nullptr;
  std::vector<TKXCheckBox*> NonClimateDetails;
  QWidget* RiverFloodPanel = nullptr;
  TKXSelection* RiverFloodReason = nullptr;
  TKXRichText* RiverFloodDescription = nullptr;
  TKXLabel* SourceCaption = nullptr;
  TKXCheckBox* DetailCheck = nullptr;
  QWidget* HazardArea = nullptr;
  std::vector<HazardRow> Hazards;

 protected:
  TFRizikaFrameCommon(QWidget* owner, Variant variant);
  // Binds the handlers and the record and lays the frame out: the end of every constructor.
  void Finish();

  // Lays the blocks out again after a rule showed or hid a part.
  void Relayout();
  TKXReview* Appraisal();
  // Asks for a condition of the kind and adds it on Yes; nothing when the methodology offers
  // no conditions or one of the kind exists. Whether it was added.
  bool OfferCondition(std::uint8_t kind, const char* name);
  void WithdrawCondition(std::uint8_t kind, const char* name);
  bool OffersConditions();
  // Pojisteni povoden from the zone, and the insurance question; false when the user declined.
  bool ApplyFloodZoneAdvice(std::int32_t zoneMark);
  virtual void FloodZoneChanged(std::int32_t value, bool fromLoaded);

  QWidget* location_;
  // The blocks from top to bottom, and the containers within them that stack their rows,
  // inner ones first.
  std::vector<QWidget*> blocks_;
  std::vector<QWidget*> innerStacks_;

  void BuildRating();
  void BuildLegal();
  void BuildLocation();
  void BuildGeneralLocation();
  void BuildHSLocation();
  void BuildHBLocation();
  void BuildHSFloodExtras(class TRisksRows& rows);
  void BuildPhysicalRisks();
  void BuildEncumbrances();
  void BuildOther();
  void BindHandlers();
  void HideLawButtons();
  void HideHelpImages();
  void EasementChanged(bool marked, bool fromLoaded);
  void NoEasementChanged(bool marked, bool fromLoaded);
  void LocationDetailsChanged(int index, bool marked);
  void InsuranceChanged(std::int32_t value, bool fromLoaded);
  TKXCheckBox* RiskCheck(class TRisksRows& rows, const char* name, const char* reference, const char* caption,
                         int law = 0, int help = 0);

  Variant variant_;
  bool building_ = true;
  std::uint32_t methodologyGroup_ = 0;
  bool isLand_ = false;
  bool isBuilding_ = false;
  bool isUnit_ = false;
  bool isCommercial_ = false;
};

// The general frame: every methodology group without a frame of its own.
class TFRizikaFrame : public TFRizikaFrameCommon {
  Q_OBJECT

 public:
  explicit TFRizikaFrame(QWidget* owner);
  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodologyCode) override;
};

// The frame of the HS groups (1, 101, 105): the severity of the land-register risk, climate and
// non-climate risks, and the provider's physical risks with their import and mitigation.
class TFRizikaFrameHS : public TFRizikaFrameCommon {
  Q_OBJECT

 public:
  explicit TFRizikaFrameHS(QWidget* owner);
  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodologyCode) override;

  // The import's file dialog: the chosen path and the filter (1 JSON, 2 ZIP); false when the
  // user cancels. A test installs its own (an empty one restores the dialog); returns the one
  // it replaces.
  using RiskFileChooser = std::function<bool(QString& path, int& filter)>;
  static RiskFileChooser SetRiskFileChooser(RiskFileChooser chooser);

  void ImportButtonClick();


 protected:
  void FloodZoneChanged(std::int32_t value, bool fromLoaded) override;

 private:
  void BindHSHandlers();
  void ShowHazardMitigation(HazardRow& row, std::int32_t value, bool fromLoaded);
  bool ReadRiskDocument(const QString& path, int filter);
  void FinishImport();
  TKXDataObject* PhysicalRisks();
};

// The frame of group 2: three-way pollution questions and the flood risk tied to the insurance
// advice; no help images.
class TFRizikaFrameHB : public TFRizikaFrameCommon {
  Q_OBJECT

 public:
  explicit TFRizikaFrameHB(QWidget* owner);
};

// The section frame of the page "Rizika" for the appraisal's methodology, parented into the
// given control.
TWinControl* CreateRisksFrame(TForm* window, TWinControl* parent);

// Applies a hazard's "RiskMap" (bit level - 1 for each level the provider defines) to the
// enabled buttons of its level panel and refreshes the panel.
void ApplyHazardRiskMap(TKXButtonsPanel& levels, TKXDataObject& hazard);
