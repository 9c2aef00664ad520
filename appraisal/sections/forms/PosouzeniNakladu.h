#pragma once

#include "Rpriiframe.h"

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class QMenu;
struct SelItem;
class TForm;
class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXLabel;
class TKXList;
class TKXReview;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
class TKXWinControl;
class TWinControl;

// The page "Posouzení nákladů": how the client's construction or reconstruction costs are
// given and what they are, the appraiser's estimate from the valuation, the recommended costs
// and the building-law regime of the works. Every change is written into the assessment's
// record, which is then computed again; which parts are shown follows the way the costs are
// given, the building class and the bank group.
class TFPosouzeniNakladu : public TKXRiiFrame {
  Q_OBJECT

 public:
  explicit TFPosouzeniNakladu(QWidget* owner);
  ~TFPosouzeniNakladu() override;

  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodologyCode) override;

  void ShowClientCostPanels(std::uint8_t type, std::uint8_t buildingClass);
  void ShowEstimatePanels(std::uint8_t type, std::uint8_t buildingClass);
  void ShowRecommendationPanels(std::uint8_t type, std::uint8_t buildingClass);

  void TypKonstrukceCanChange(std::int32_t value, bool& canChange);
  void TypKonstrukceChangeData(bool fromLoaded);
  void TransferClick();
  void PrefillClick();
  void FillPriceMenu(QMenu* menu, TKXList* lines);
  void MenuItemClick(int tag);
  void GreenButtonClick(int row);
  void Help038Click();
  void Help039Click();
  void Help041Click();

  TKXSelection* TypKonstrukce() const { return typKonstrukce_; }
  TKXSheet* LinesSheet() const { return lines_; }
  TKXSheet* GreenSheet() const { return green_; }
  TKXStringEdit* DateEdit() const { return date_; }
  QMenu* PriceMenu() const { return priceMenu_; }
  QWidget* Panel(const char* name) const;

 private:
  void BuildClientPart();
  void BuildEstimatePart();
  void BuildRecommendationPart();
  void BuildBuildingLawPart();
  // An amount of the row with its unit ("Kč" when none is given).
  TKXDoubleEdit* Amount(QWidget* row, const char* name, const char* reference, const char* unit);
  // Not while loading: computes the assessment and shows the values again.
  void Recompute(bool fromLoaded, bool layOut);
  void LayOutPage();
  TKXDataObject* Assessment() const { return GetDataObject(); }
  std::uint8_t StoredType() const;
  // The building class and the methodology group from the appraisal's title page.
  void ReadCodes();
  void ShowBuildingLawFields(bool fromLoaded);

  TKXReview* document_ = nullptr;
  std::uint16_t methodologyGroup_ = 0;
  std::uint8_t buildingClass_ = 1;
  int greenRow_ = 0;
  bool layingOut_ = false;
  std::vector<AnsiString> buildingTexts_;
  std::vector<SelItem> buildingItems_;
  std::vector<std::uint8_t> typeCodes_;
  std::vector<SelItem> typeItems_;

  QWidget* clientGroup_ = nullptr;
  QWidget* estimateGroup_ = nullptr;
  QWidget* recommendationGroup_ = nullptr;
  QWidget* lawGroup_ = nullptr;
  TKXLabel* clientHeading_ = nullptr;
  TKXLabel* estimateHeading_ = nullptr;
  TKXLabel* estimateNote_ = nullptr;
  TKXSelection* typKonstrukce_ = nullptr;
  TKXCheckBox* allowCompletion_ = nullptr;
  TKXButton* help038_ = nullptr;
  TKXButton* help039_ = nullptr;
  TKXButton* transfer_ = nullptr;
  TKXSheet* lines_ = nullptr;
  TKXSheet* green_ = nullptr;
  TKXSheet* buildings_ = nullptr;
  TKXDoubleEdit* clientTotal_ = nullptr;
  TKXDoubleEdit* completionPercent_ = nullptr;
  TKXDoubleEdit* clientCompletion_ = nullptr;
  TKXCheckBox* clientCompletionCheck_ = nullptr;
  TKXLabel* clientCompletionCaption_ = nullptr;
  TKXDoubleEdit* clientDemolition_ = nullptr;
  TKXDoubleEdit* clientDemolitionNet_ = nullptr;
  TKXDoubleEdit* estimateTotal_ = nullptr;
  TKXDoubleEdit* estimateCompletion_ = nullptr;
  TKXCheckBox* estimateCompletionCheck_ = nullptr;
  TKXSelection* wayOfWorks_ = nullptr;
  TKXSelection* relevance_ = nullptr;
  TKXCheckBox* relevanceCheck_ = nullptr;
  TKXDoubleEdit* recommendedTotal_ = nullptr;
  TKXDoubleEdit* recommendedCompletion_ = nullptr;
  TKXDoubleEdit* minimalCompletion_ = nullptr;
  TKXSelection* wayOfRecommendation_ = nullptr;
  TKXSelection* stavebniRad_ = nullptr;
  TKXSelection* permit_ = nullptr;
  TKXStringEdit* date_ = nullptr;
  QMenu* priceMenu_ = nullptr;
};

TWinControl* CreateCostAssessmentFrame(TForm* window, TWinControl* parent);
