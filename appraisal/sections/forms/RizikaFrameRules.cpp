/*
 * Runs the rules of the risks section. UpdateFromData fits rows and captions to the property, the
 * building state and the methodology, and stores the methodology group and property kind that
 * later handlers read, so it has to run before them. BindHandlers connects the controls to the
 * change and click rules. Those rules write to the frame's data record and then call GetData so
 * the controls show it again; the fromLoaded flag separates a value being loaded from an edit by
 * the user. CreateRisksFrame picks the frame class for the bank.
 */
#include "appraisal/sections/forms/RizikaFrame.h"

#include "appraisal/sections/floodmap/FloodMapReport.h"
#include "appraisal/sections/floodmap/FloodMapService.h"
#include "appraisal/sections/forms/FPovodnovaMapa.h"
#include "appraisal/sections/forms/FormRows.h"
#include "appraisal/sections/forms/PPTHEdit.h"
#include "appraisal/sections/risks/RiskLawTexts.h"
#include "appraisal/sections/risks/RiskSectionRules.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/errors/KXExceptionReport.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewRecords.h"

namespace {

constexpr TColor kRisksGreyCaption = 0x808080;
constexpr TColor kRisksBlackCaption = 0x000000;

// One opener shared by all risks frames, created empty on first use. While it is empty,
// FloodMapButtonClick opens the map through ShowPovodnovaMapa. It is returned by reference so that
// SetFloodMapOpener can replace it.
TFRizikaFrameCommon::FloodMapOpener& RisksFloodMapOpener() {
  static TFRizikaFrameCommon::FloodMapOpener opener;
  return opener;
}

// Index 2 is the answer that states a risk; a button with any other index gets the noRisk text.
// The group should therefore hold just these two answers.
void RisksSetRadioCaptions(TKXGroupBox* group, const char* risk, const char* noRisk) {
  for (auto* button : group->findChildren<TKXRadioButton*>())
    button->SetText(button->Index == 2 ? risk : noRisk);
}

bool RisksAsk(const AnsiString& question) {
  return ShowMessageBox(question, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// A template that cannot be read is reported; the conditions stay as they were.
void RisksAddCondition(TKXReview& appraisal, std::uint8_t kind) {
  try {
    AddSuitabilityCondition(appraisal, kind);
  } catch (const Exception& fault) {
    ShowExceptionMessage(fault);
  }
}

}  // namespace

// Hands back the opener that was in force, so a caller can replace it for a while and then restore
// it.
TFRizikaFrameCommon::FloodMapOpener TFRizikaFrameCommon::SetFloodMapOpener(FloodMapOpener opener) {
  FloodMapOpener previous = RisksFloodMapOpener();
  RisksFloodMapOpener() = std::move(opener);
  return previous;
}

TKXReview* TFRizikaFrameCommon::Appraisal() { return FindDocumentContext(this); }

// Every condition is worked out from the arguments and sets visibility both ways, showing as well
// as hiding. Rows are hidden through the parent widget of their control, and the single Relayout
// at the end closes the gaps.
void TFRizikaFrameCommon::UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t,
                                         std::uint16_t methodologyCode) {
  const std::uint16_t kind = PropertyKindCode(std::int16_t(propertyType));
  const std::uint8_t stateClass = BuildingStateClass(buildingType);
  const TBankRiskSection* row = MethodologyRiskSectionFlags(std::int16_t(methodologyCode));
  // 1 to 3: methodology.
  methodologyGroup_ = MethodologyGroup(std::int16_t(methodologyCode));
  // A methodology without a row in the table restricts nothing: the rating and the unknown-zone
  // answer both stay visible.
  RatingPanel->setVisible(!row || row->rating);
  if (variant_ != Variant::HB) {
    Image1->hide();
    Image2->hide();
    FloodZoneUnknown->setVisible(!row || !row->floodZoneAsked);
    // The group ends below its last shown answer.
    const int height = IsHiddenByRule(FloodZoneUnknown) ? FloodZoneUnknown->y() : FloodZoneUnknown->geometry().bottom() + 3;
    // When the unknown-zone answer is hidden, the group ends where that answer would begin.
    // Otherwise it ends 3 below its bottom edge: an answer at y 66 with height 21 has its bottom
    // at 86, giving 89. The row takes the same height, or Relayout would leave a gap.
    FloodZoneGroup->resize(FloodZoneGroup->width(), height);
    FloodZoneGroup->parentWidget()->resize(FloodZoneGroup->parentWidget()->width(), height);
  }
  InsuranceRow->setVisible(!GroupHasTrait(TBankTrait::NoFloodInsuranceAdvice, methodologyGroup_));
  // 4 to 8: the property.
  isBuilding_ = kind == 1001;
  isUnit_ = kind == 1002;
  isLand_ = kind == 1003;
  isCommercial_ = kind == 1004;
  if (isUnit_)
    RisksSetRadioCaptions(RegisterGroup, "Jednotka není řádně zapsána v katastru nemovitostí"_cp,
                          "Jednotka je řádně zapsána v katastru nemovitostí"_cp);
  else if (isLand_)
    RisksSetRadioCaptions(RegisterGroup, "Pozemek není řádně zapsán v katastru nemovitostí"_cp,
                          "Pozemek je řádně zapsán v katastru nemovitostí"_cp);
  else
    RisksSetRadioCaptions(RegisterGroup, "Nemovitá věc není řádně zapsána v katastru nemovitostí"_cp,
                          "Nemovitá věc je řádně zapsána v katastru nemovitostí"_cp);
  UnitStateGroup->parentWidget()->setVisible(isUnit_);
  // Building state class 1 shows the usage question, 2 the construction rows and 3 both. Land
  // never gets the usage question, whatever the class.
  UsageGroup->parentWidget()->setVisible(!isLand_ && (stateClass == 1 || stateClass == 3));
  if (isUnit_)
    RisksSetRadioCaptions(UsageGroup, "Skutečné užívání jednotky je v rozporu s její kolaudací"_cp,
                          "Skutečné užívání jednotky není v rozporu s její kolaudací"_cp);
  else
    RisksSetRadioCaptions(UsageGroup, "Skutečné užívání stavby je v rozporu s její kolaudací"_cp,
                          "Skutečné užívání stavby není v rozporu s její kolaudací"_cp);
  const bool underConstruction = stateClass == 2 || stateClass == 3;
  ConstructionGroup->parentWidget()->setVisible(underConstruction);
  DemiseCheck->parentWidget()->setVisible(underConstruction);
  DemiseCheck->SetText(isUnit_ ? "Právní zánik jednotky"_cp : "Právní zánik stavby"_cp);
  for (QWidget* buildingRow : BuildingRows) buildingRow->setVisible(!isLand_);
  // 9: the flood-map service.
  const bool registered = !OptionGroup(ogBrowser)->GetString("MyFluvio APIKey").IsEmpty();
  // Only the caption is chosen here. The click reads the key again, so it follows the option as it
  // stands at that moment.
  FloodMapButton->SetCaption(registered ? "Získat povodňovou mapu ze systému Fluvio Report"_cp
                                        : "Registrace do systému povodňových map Fluvio Report "_cp);
  Relayout();
}

// The common rules go first because LocationDetailsChanged needs the methodology group they store.
void TFRizikaFrame::UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                                   std::uint16_t methodologyCode) {
  TFRizikaFrameCommon::UpdateFromData(propertyType, buildingType, flag, methodologyCode);
  // The boxes' change handler ignores loaded values, so the detail rows are brought into line with
  // the stored marks here.
  for (int i = 0; i < 3; ++i) LocationDetailsChanged(i, LocationChecks[std::size_t(i)]->GetChecked());
  // A row offers either help images or law buttons. With the section-help trait the law buttons go
  // and the captions stay as built; without it the three location captions are replaced and the
  // help images go.
  if (GroupHasTrait(TBankTrait::SectionHelp, MethodologyGroupOf())) {
    HideLawButtons();
  } else {
    LocationChecks[0]->SetText("Nemovitá věc v území s ekologickým zatížením (voda, ovzduší, půda, jiné zdroje)"_cp);
    LocationChecks[1]->SetText(
        "Nemovitá věc v území se zhoršeným životním prostředím (hluk / vibrace - doprava, výroba, jiné zdroje)"_cp);
    LocationChecks[2]->SetText(
        "Nemovitá věc v území s ostatními přírodními riziky (radon, zápach, hmyz, vítr, sesuvy půdy, jiné zdroje)"_cp);
    HideHelpImages();
  }
  Relayout();
}

void TFRizikaFrameCommon::HideLawButtons() {
  for (TKXButton* button : LawButtons)
    if (button) button->hide();
}

// Slot 36 is left as it is, and empty slots are skipped.
void TFRizikaFrameCommon::HideHelpImages() {
  for (std::size_t i = 0; i < HelpImages.size(); ++i)
    if (HelpImages[i] && i != 36) HelpImages[i]->hide();
}

// Needs the controls and the Index of the radio buttons in place, since it looks them up and
// captures them once. Slots of the button lists and the two images may be null.
void TFRizikaFrameCommon::BindHandlers() {
  for (int i = 0; i < 3; ++i)
    if (TKXCheckBox* box = LocationChecks[std::size_t(i)])
      box->OnChangeData = [this, i](TKXCheckBox*, bool marked, bool fromLoaded) {
        if (!fromLoaded) LocationDetailsChanged(i, marked);
      };
  // Also when loading: a stored easement beside the no-easement mark drops the latter.
  for (int i = 0; i < 2; ++i)
    EasementBoxes[std::size_t(i)]->OnChangeData = [this](TKXCheckBox*, bool marked, bool fromLoaded) {
      EasementChanged(marked, fromLoaded);
    };
  EasementBoxes[2]->OnChangeData = [this](TKXCheckBox*, bool marked, bool fromLoaded) { NoEasementChanged(marked, fromLoaded); };
  FloodZoneGroup->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool fromLoaded) { FloodZoneChanged(value, fromLoaded); };
  InsuranceGroup->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool fromLoaded) { InsuranceChanged(value, fromLoaded); };
  // Loaded values are not filtered out here, because the details must also appear for a stored
  // answer of 1.
  PastFloodGroup->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool) {
    PastFloodDetails->setVisible(value == 1);
    Relayout();
  };
  // The rating's caption is stored as text beside its number. Loading writes nothing, and a value
  // that is not in the list leaves the old text in place.
  RatingSelection->OnChangeData = [this](TKXSelection*, std::int32_t value, bool fromLoaded) {
    TKXDataObject* risks = GetDataObject();
    if (fromLoaded || !risks) return;
    if (const SelItem* item = FindSelItem(std::uint32_t(value), RiskRatingItems())) risks->SetString("Rating rizika txt", item->text);
  };
  RatingSelection->OnSetParams = [](TKXSelection* sender) { sender->SetParams(RiskRatingItems()); };
  struct Question {
    TKXGroupBox* group;
    std::uint8_t kind;
    const char* name;
  };
  for (const Question& question : {Question{RegisterGroup, 1, "Legalizace stavby"}, Question{UsageGroup, 2, "Narovnání právního stavu"_cp}}) {
    for (auto* button : question.group->findChildren<TKXRadioButton*>()) {
      // The question and its risk flag are captured by value, as the list and the loop variables
      // are gone by the time of a click. Index 2 offers the condition, any other answer withdraws
      // it. Kinds 1 and 2 are used here, 3 in ApplyFloodZoneAdvice and 4 for the utilities.
      button->OnClick = [this, question, risk = button->Index == 2](TKXWinControl*) {
        if (risk)
          OfferCondition(question.kind, question.name);
        else
          WithdrawCondition(question.kind, question.name);
      };
    }
  }
  UtilitiesCheck->OnChangeData = [this](TKXCheckBox*, bool marked, bool fromLoaded) {
    if (fromLoaded) return;
    if (marked)
      OfferCondition(4, "Vedení sítí"_cp);
    else
      WithdrawCondition(4, "Vedení sítí"_cp);
  };
  FloodMapButton->OnClick = [this](TKXWinControl*) { FloodMapButtonClick(); };
  // The captured slot number is also the key by which LawButtonClick finds the text, so moving a
  // button to another slot changes the text it opens.
  for (std::size_t i = 0; i < LawButtons.size(); ++i)
    if (LawButtons[i]) LawButtons[i]->OnClick = [this, i](TKXWinControl*) { LawButtonClick(int(i)); };
  for (std::size_t i = 0; i < HelpImages.size(); ++i)
    if (HelpImages[i]) HelpImages[i]->OnClick = [this, i](TKXWinControl*) { HelpClick(int(i)); };
  if (Image1) Image1->OnClick = [this](TKXWinControl*) { Image1Click(); };
  if (Image2) Image2->OnClick = [this](TKXWinControl*) { Image2Click(); };
}

// Details show only when the location is marked and the methodology group has the trait. Unmarking
// hides the rows but does not clear the detail marks in the record.
void TFRizikaFrameCommon::LocationDetailsChanged(int index, bool marked) {
  const bool details = marked && GroupHasTrait(TBankTrait::RiskLocationDetails, methodologyGroup_);
  for (TKXCheckBox* detail : LocationDetails[std::size_t(index)]) detail->parentWidget()->setVisible(details);
  Relayout();
}

// The three easement boxes share one byte. EasementMarksAfter decides the new value, which is
// written only if it differs, so a load that changes nothing leaves the record untouched. All
// boxes are read again because the rule may alter a mark other than the one clicked.
void TFRizikaFrameCommon::EasementChanged(bool marked, bool fromLoaded) {
  TKXDataObject* risks = GetDataObject();
  if (!risks) return;
  const std::uint8_t stored = risks->GetByte("Rizika bremeno.#0");
  const std::uint8_t next = EasementMarksAfter(stored, marked, fromLoaded);
  if (next != stored) risks->SetByte("Rizika bremeno.#0", next);
  for (TKXCheckBox* box : EasementBoxes) box->GetData();
}

void TFRizikaFrameCommon::NoEasementChanged(bool marked, bool fromLoaded) {
  TKXDataObject* risks = GetDataObject();
  if (!risks || !marked || fromLoaded) return;
  // Replaces the whole byte, so every other easement mark is dropped along with setting this one.
  // Unmarking the box or loading it never gets this far.
  risks->SetByte("Rizika bremeno.#0", 1);
  for (TKXCheckBox* box : EasementBoxes) box->GetData();
}

// True implies that an appraisal was found; the callers rely on this when they use Appraisal()
// without a null test. The methodology is read from the appraisal at each call, not from
// methodologyGroup_.
bool TFRizikaFrameCommon::OffersConditions() {
  TKXReview* appraisal = Appraisal();
  if (!appraisal) return false;
  return RisksOfferSuitabilityConditions(std::int16_t(appraisal->GetRootData().GetDword("Titulni strana.Metodika")));
}

// True means that the user agreed, not that the condition was added: RisksAddCondition reports a
// failure and returns normally.
bool TFRizikaFrameCommon::OfferCondition(std::uint8_t kind, const char* name) {
  if (!OffersConditions()) return false;
  // Asked at every offer: the appraiser may want a second condition of the kind.
  TKXReview* appraisal = Appraisal();
  if (!RisksAsk(AnsiString("Chcete přidat podmínku vhodnost zástavy \""_cp) + name + "\" na kartu Rekapitulace?"))
    return false;
  RisksAddCondition(*appraisal, kind);
  return true;
}

// Removes without asking. The name is passed on in quotation marks, for example "Vedení sítí" with
// the quotes included.
void TFRizikaFrameCommon::WithdrawCondition(std::uint8_t kind, const char* name) {
  if (!OffersConditions()) return;
  RemoveSuitabilityConditions(*Appraisal(), kind, AnsiString("\"") + name + "\"");
}

// Returns false only when the user declines the condition. Having no record, no need for insurance
// or a methodology that offers no conditions all count as true. The advice is stored before the
// question, so declining does not undo it.
bool TFRizikaFrameCommon::ApplyFloodZoneAdvice(std::int32_t zoneMark) {
  TKXDataObject* risks = GetDataObject();
  if (!risks) return true;
  risks->SetByte("Pojisteni povoden", FloodInsuranceAdvice(std::uint32_t(zoneMark)));
  InsuranceGroup->GetData();
  // Passing false makes this count as an edit, so the rule may also clear the stored flood risk
  // and not just grey out the answer.
  if (variant_ == Variant::HB) InsuranceChanged(InsuranceGroup->GetCurSel(), false);
  if (!FloodZoneNeedsInsurance(std::uint32_t(zoneMark)) || !OffersConditions()) return true;
  TKXReview* appraisal = Appraisal();
  if (!RisksAsk("Chcete přidat podmínku vhodnost zástavy \"Nutnost pojištění\" na kartu Rekapitulace?"_cp)) return false;
  RisksAddCondition(*appraisal, 3);
  return true;
}

void TFRizikaFrameCommon::FloodZoneChanged(std::int32_t value, bool fromLoaded) {
  if (!fromLoaded) ApplyFloodZoneAdvice(value);
}

// Applies to the HB variant only. Advice 1 disables and greys the FloodRiskNone answer, on loading
// too. The record changes only on an edit: a stored RizikoPovodniZH of 1 becomes 0, and other
// values stay.
void TFRizikaFrameCommon::InsuranceChanged(std::int32_t value, bool fromLoaded) {
  if (variant_ != Variant::HB) return;
  const bool advised = value == 1;
  FloodRiskNone->setEnabled(!advised);
  SetWidgetTextColor(FloodRiskNone, advised ? kRisksGreyCaption : kRisksBlackCaption);
  TKXDataObject* risks = GetDataObject();
  if (!advised || fromLoaded || !risks || risks->GetDword("RizikoPovodniZH") != 1) return;
  risks->SetDword("RizikoPovodniZH", 0);
  FloodRiskGroup->GetData();
}

void TFRizikaFrameCommon::FloodMapButtonClick() {
  TKXReview* appraisal = Appraisal();
  TKXDataObject* risks = GetDataObject();
  if (!appraisal || !risks) return;
  // The address is tested before the key because the registration page's address is built from it
  // as well.
  if (FloodMapServiceAddress().IsEmpty()) {
    ShowMessageBox(ServiceNotSetMessage(TServiceId::FloodMapService), "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  // Without a key the click only opens the registration page, filled in from the user's options;
  // no map is fetched in the same click.
  if (OptionGroup(ogBrowser)->GetString("MyFluvio APIKey").IsEmpty()) {
    TKXDataObject* user = OptionGroup(ogUser);
    OpenFloodMapPage(FloodMapRegistrationAddress(FloodMapServiceAddress(), user->GetString("IC"),
                                                 user->GetString("Znalec.Jmeno"), user->GetString("Znalec.Prijmeni"),
                                                 user->GetString("e-mail")));
    return;
  }
  const FloodMapOpener& opener = RisksFloodMapOpener();
  // Only a result of 1 takes the zone over. After any other result the record and the group stay
  // as they were.
  if ((opener ? opener(*appraisal, *risks) : ShowPovodnovaMapa(*appraisal, *risks)) != 1) return;
  // The map's zone is written as data: no change rule of the flood zone runs for it.
  SetFloodZoneFromMap(*risks);
  FloodZoneGroup->GetData();
}

void TFRizikaFrameCommon::LawButtonClick(int number) {
  const char* file = RiskLawTextFile(number);
  TKXReview* appraisal = Appraisal();
  if (!file || !appraisal) return;
  // The flood-zone button has a fixed caption. The other buttons take the text of the check box in
  // their row, found through the button's parent, or an empty caption when the row has none.
  TKXString caption = FloodZoneLawCaption();
  if (number != kFloodZoneLawButton) {
    // The check box of the button's row.
    auto* box = LawButtons[std::size_t(number)]->parentWidget()->findChild<TKXCheckBox*>();
    caption = box ? TKXString(box->GetText().c_str()) : TKXString();
  }
  ShowRiskLawTextFile(appraisal, file, caption);
}

void TFRizikaFrameCommon::HelpClick(int number) {
  const RiskHelpText* text = RiskHelpTextOf(number);
  TKXReview* appraisal = Appraisal();
  if (!text || !appraisal) return;
  ShowLawTextFile(appraisal, text->file, text->caption);
}

// isUnit_ comes from the last UpdateFromData. Every kind other than a unit, land included, opens
// the "PPTH KN Stavba" text.
void TFRizikaFrameCommon::Image1Click() {
  if (TKXReview* appraisal = Appraisal()) ShowMarketValueConditions(appraisal, isUnit_ ? "PPTH KN Jednotka" : "PPTH KN Stavba");
}

void TFRizikaFrameCommon::Image2Click() {
  if (TKXReview* appraisal = Appraisal()) ShowMarketValueConditions(appraisal, "PPTH Využití"_cp);
}

// The appraisal is looked up from the parent, since the frame does not exist yet. With no
// appraisal the methodology counts as 0, and a group without a bank gets the common frame. The
// window is the frame's owner during construction; only afterwards is it moved under the given
// parent. UpdateFromData is not called here and is left to the caller.
TWinControl* CreateRisksFrame(TForm* window, TWinControl* parent) {
  TKXReview* appraisal = FindDocumentContext(WidgetOf(parent));
  const std::uint32_t methodology = appraisal ? appraisal->GetRootData().GetDword("Titulni strana.Metodika") : 0;
  const std::uint32_t group = MethodologyGroup(std::int16_t(methodology));
  TFRizikaFrameCommon* frame = nullptr;
  const TBankDescription* bank = BankOfGroup(group);
  const TBankRisksPage page = bank ? bank->risksPage : TBankRisksPage::Common;
  if (page == TBankRisksPage::HsClimate)
    frame = new TFRizikaFrameHS(FormOf(window));
  else if (page == TBankRisksPage::MortgageBank)
    frame = new TFRizikaFrameHB(FormOf(window));
  else
    frame = new TFRizikaFrame(FormOf(window));
  frame->setParent(WidgetOf(parent));
  return WinControlHandle(frame);
}
