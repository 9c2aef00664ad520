/*
 * Decides which sections, captions and calculation variants an appraisal shows, from what its
 * title page holds. UpdateSections and UpdateMethodVariants each read a fresh TitleSectionContext
 * and apply rules on property type, building state, kind of appraisal and bank. Later steps
 * deliberately override earlier ones, so their order matters. UpdateSections also sets the
 * captions, while the variants are updated by a separate call.
 */
#include "appraisal/sections/title/TitleSections.h"

#include "appraisal/sections/title/TitleLayout.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <initializer_list>

namespace {

// Page ids of the general methodology's navigation.
enum TitleSectionId : std::int32_t {
  // The values are passed as they are to SetInterfaceItemShown and FindInterfaceItem, so they must
  // match the ids of the review's interface items.
  tsFindings = 3,
  tsLandValuation = 4,
  tsAttachments = 6,
  tsLand = 7,
  tsYield = 8,
  tsRecapitulation = 9,
  tsUnits = 10,
  tsProtocols = 11,
  tsComparison = 14,
  tsCost = 15,
  tsCostFuture = 16,
  tsComparisonFuture = 17,
  tsYieldFuture = 18,
  tsUnitsFuture = 19,
  tsHouses = 22,
  tsRisks = 23,
  tsSupervision = 30,
  tsCostAssessment = 32,
  tsRentRoll = 33,
  tsRentAnalysis = 129,
  tsIdentification = 130,
  tsMethodsText = 131,
  tsMarketAnalysis = 132,
};

// A snapshot for one update: root and title refer to live data, while the codes beside them are
// copies. After a change to the title page a new context has to be built.
struct TitleSectionContext {
  TKXDataObject& root;
  TKXDataObject& title;
  std::int16_t methodology;
  std::uint32_t group;
  std::int16_t type;
  std::uint32_t typeGroup;
  std::uint8_t stateClass;
  std::uint8_t kind;
  const TBankSending* send;
};

// Reads the codes once and derives the groups and the state class from them, so all the rules of
// one update work on the same values.
TitleSectionContext SectionContextOf(TKXReview& review) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject& title = *root.GetDataObject("Titulni strana");
  const auto methodology = std::int16_t(title.GetDword("Metodika"));
  const auto type = std::int16_t(title.GetWord("Typ nemovitosti"));
  return {root,
          title,
          methodology,
          MethodologyGroup(methodology),
          type,
          PropertyTypeGroup(type),
          BuildingStateClass(title.GetDword("Typ stavby")),
          root.GetByte("Druh odhadu"),
          MethodologySendInfo(methodology)};
}

void ShowTitleSections(TKXReview& review, std::initializer_list<std::int32_t> ids, bool shown) {
  for (std::int32_t id : ids) review.SetInterfaceItemShown(id, shown);
}

// Everything defaults to true, which means no restriction: a method is hidden only where the title
// page asks about its use and the answer is no.
struct TitleUsageFlags {
  bool unitsCurrent = true;
  bool unitsFuture = true;
  bool yieldCurrent = true;
  bool yieldFuture = true;
  bool comparisonCurrent = true;
  bool comparisonFuture = true;
};

// The usage rows of the filing group ask what an internal appraisal uses.
TitleUsageFlags TitleUsageFlagsOf(const TitleSectionContext& c) {
  const TitleLayoutRow& layout = TitleLayoutFor(c.methodology);
  const bool usageRows = layout.bankFields == TitleBankFields::MortgageFiling && layout.filingDetails;
  // Where the title page has no usage rows, the stored answers are ignored and the defaults apply.
  if (!usageRows || c.kind != 0) return {};
  // Filled by position from values of the same type, so the order must follow the members; a
  // swapped pair would compile and hide the wrong section.
  return {c.title.GetBool("IsPrehledJednotekSS"),   c.title.GetBool("IsPrehledJednotekBS"),
          c.title.GetBool("IsVynosovaMetodaSS"),    c.title.GetBool("IsVynosovaMetodaBS"),
          c.title.GetBool("IsPorovnavaciMetodaSS"), c.title.GetBool("IsPorovnavaciMetodaBS")};
}

// Sets the sections of the valuation methods. UpdateSections calls it first and may then hide them
// again for a stand-alone protocol.
void ShowTitleMethodSections(TKXReview& review, const TitleSectionContext& c) {
  // The same test for land as in ValuationTypeSelItems: land has no units, buildings or houses to
  // value, so these sections are all hidden.
  if (c.typeGroup == 6 || c.typeGroup == 15 || c.typeGroup == 16 || c.type == 84) {
    ShowTitleSections(review, {tsUnits, tsUnitsFuture, tsCost, tsCostFuture, tsComparison, tsComparisonFuture, tsYield,
                          tsYieldFuture, 20, tsRentAnalysis, tsHouses},
                 false);
    return;
  }
  const TitleUsageFlags use = TitleUsageFlagsOf(c);
  // Types 173 and 174 are the development projects of apartment and multipurpose buildings; the
  // other projects, such as 171, get no list of units.
  const bool units = c.type == 173 || c.type == 174 || c.typeGroup == 7 || c.typeGroup == 9;
  // Only state class 3 has a future state beside the current one. Each future section needs this
  // as well as its own condition.
  const bool future = c.stateClass == 3;
  review.SetInterfaceItemShown(tsUnits, units && use.unitsCurrent);
  // Needs all three: with state class 2, for instance, the section stays hidden whatever the usage
  // answer is.
  review.SetInterfaceItemShown(tsUnitsFuture, future && units && use.unitsFuture);
  review.SetInterfaceItemShown(tsCost, true);
  review.SetInterfaceItemShown(tsCostFuture, future);
  review.SetInterfaceItemShown(tsComparison, use.comparisonCurrent);
  review.SetInterfaceItemShown(tsComparisonFuture, future && use.comparisonFuture);
  review.SetInterfaceItemShown(tsYield, use.yieldCurrent);
  review.SetInterfaceItemShown(tsYieldFuture, future && use.yieldFuture);
  review.SetInterfaceItemShown(tsRentRoll, UsesRentRoll(c.root));
  review.SetInterfaceItemShown(tsRentAnalysis, c.send->rentAnalysis != 0);
  // The projects of family houses and of building plots.
  review.SetInterfaceItemShown(tsHouses, c.type == 171 || c.type == 172);
  review.SetInterfaceItemShown(20, false);
}

// An id that the review's interface does not have is silently passed over.
void SetTitleSectionCaption(TKXReview& review, std::int32_t id, const char* caption) {
  if (TKXReviewInterfaceItem* item = review.FindInterfaceItem(id)) item->caption = caption;
}

// A code that is not registered is ignored, so callers can name variants without testing for them.
void SetTitleVariant(TKXReview& review, const char* code, bool enabled) {
  TKXMVariant* variant = TKXRegReviewHierarchy::FindVariant(code);
  if (!variant) return;
  if (enabled)
    review.EnableVariant(variant, nullptr);
  else
    review.DisableVariant(variant, nullptr);
}

// The position matters: SetTitleYieldVariants takes a starting index, and UpdateMethodVariants
// treats entry 0 apart from the rest.
constexpr const char* kYieldVariants[] = {"VYNOSOVA_HODNOTA_VAR0", "VYNOSOVA_HODNOTA_VAR1", "VYNOSOVA_HODNOTA_VAR2",
                                          "VYNOSOVA_HODNOTA_VAR3", "VYNOSOVA_HODNOTA_VAR4", "VYNOSOVA_HODNOTA_VAR5"};

// Starting at 0 switches all six variants; starting at 1 leaves VYNOSOVA_HODNOTA_VAR0 as it is.
void SetTitleYieldVariants(TKXReview& review, std::size_t first, bool enabled) {
  for (std::size_t i = first; i < std::size(kYieldVariants); ++i) SetTitleVariant(review, kYieldVariants[i], enabled);
}

void SetTitleCkomVariants(TKXReview& review, bool enabled) {
  SetTitleVariant(review, "VYNOSOVA_HODNOTA_VAR1_CKOM", enabled);
  SetTitleVariant(review, "VYNOSOVA_HODNOTA_VAR2_CKOM", enabled);
}

}  // namespace

bool IsStandAloneProtocol(std::uint8_t appraisalKind) { return appraisalKind == 2 || appraisalKind == 3; }

// An option counts as set only if it exists, is stored as a boolean and is true. The type is
// tested before the value is read, and a missing option group gives false.
bool BankOptionSet(const char* path) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  return banks && banks->TestData(path) == dtBool && banks->GetBool(path);
}

// False when the group has no bank or the bank names no such option, so only a bank with the
// option can turn this on.
bool InternalAppraiserOfGroup(std::uint32_t group) {
  const TBankDescription* bank = BankOfGroup(group);
  return bank && bank->internalAppraiserOption && BankOptionSet(bank->internalAppraiserOption);
}

// Applies the general rules first, then the exceptions for a stand-alone protocol, and the
// captions last. The calls for single sections overwrite one another, so moving a block can bring
// back a section that a later one was meant to hide.
void UpdateSections(TKXReview& review) {
  const TitleSectionContext c = SectionContextOf(review);
  review.SetInterfaceContext(std::uint16_t(c.type), std::uint8_t(c.title.GetDword("Typ stavby")),
                             std::uint16_t(c.methodology));
  ShowTitleMethodSections(review, c);
  const bool protocol = IsStandAloneProtocol(c.kind);
  // State class 1 has no assessment or protocols, unless the appraisal is itself a stand-alone
  // protocol.
  const bool assessment = c.stateClass != 1 || protocol;
  review.SetInterfaceItemShown(tsCostAssessment, assessment && c.send->costAssessment != 0);
  review.SetInterfaceItemShown(tsProtocols, assessment);
  const bool chapterTexts = TitleLayoutFor(c.methodology).methodChapters;
  ShowTitleSections(review, {tsMethodsText, tsMarketAnalysis}, chapterTexts);
  if (protocol) {
    // Must follow ShowTitleMethodSections, which has just shown some of these sections without
    // regard to the kind of appraisal.
    ShowTitleSections(review, {tsFindings, tsRisks, tsCost, tsCostFuture, tsHouses, tsUnits, tsUnitsFuture, tsComparison,
                          tsComparisonFuture, tsRentAnalysis, tsYield, tsYieldFuture, tsRentRoll, 20, tsAttachments,
                          tsLand, 21, tsRecapitulation, tsLandValuation, 13, 2},
                 false);
    // Shown here even when the bank's costAssessment is 0, overriding the line above that tested
    // it.
    review.SetInterfaceItemShown(tsCostAssessment, true);
  } else {
    // Only type 161 with a bank that has land methods gets the valuation section. The two land
    // sections exclude each other: exactly one is shown.
    const bool landValuation = c.send->landMethods != 0 && c.type == 161;
    review.SetInterfaceItemShown(tsLandValuation, landValuation);
    review.SetInterfaceItemShown(tsLand, !landValuation);
  }
  review.SetInterfaceItemShown(tsIdentification, c.send->identificationSection != 0);
  // Needs the trait of the bank's group, appraisal kind 0 and the bank's own option; any one
  // missing hides the section.
  review.SetInterfaceItemShown(tsSupervision, GroupHasTrait(TBankTrait::InternalSupervision, c.group) && c.kind == 0 &&
                                                  InternalAppraiserOfGroup(c.group));
  SetSectionCaptionsForState(review, c.stateClass);
}

// Works on captions alone and does not change what is shown. It must be run again when the state
// class changes, because the plain names have to replace the ones that tell the two states apart.
void SetSectionCaptionsForState(TKXReview& review, std::uint8_t stateClass) {
  if (stateClass == 3) {
    SetTitleSectionCaption(review, tsUnits, "Přehled jednotek\n\rstávající stav"_cp);
    SetTitleSectionCaption(review, tsUnitsFuture, "Přehled jednotek\n\rbudoucí stav"_cp);
    SetTitleSectionCaption(review, tsCost, "Věcná hodnota\n\rstávající stav"_cp);
    SetTitleSectionCaption(review, tsCostFuture, "Věcná hodnota\n\rbudoucí stav"_cp);
    SetTitleSectionCaption(review, tsYield, "Výnosová metoda\n\rstávající stav"_cp);
    SetTitleSectionCaption(review, tsYieldFuture, "Výnosová metoda\n\rbudoucí stav"_cp);
    SetTitleSectionCaption(review, tsComparison, "Porovnávací metoda\n\rstávající stav"_cp);
    SetTitleSectionCaption(review, tsComparisonFuture, "Porovnávací metoda\n\rbudoucí stav"_cp);
    return;
  }
  // The future sections get no caption here, since UpdateSections hides them for every state class
  // but 3.
  SetTitleSectionCaption(review, tsUnits, "Přehled jednotek"_cp);
  SetTitleSectionCaption(review, tsCost, "Věcná hodnota"_cp);
  SetTitleSectionCaption(review, tsYield, "Výnosová metoda"_cp);
  SetTitleSectionCaption(review, tsComparison, "Porovnávací metoda"_cp);
}

// Picks one of three sets of variants: the chamber's, the simplified internal one, or the general
// one. The first two return early, and the chamber wins if both apply.
void UpdateMethodVariants(TKXReview& review) {
  const TitleSectionContext c = SectionContextOf(review);
  const bool apartmentProject = c.type == 173 || c.type == 174;
  // Switched off for everyone first; only the simplified internal branch may turn it on again.
  SetTitleVariant(review, "Vecna Simple", false);
  // The price regulation is switched off for the other banks only; a change back to a bank that
  // uses it offers it again, as opening the appraisal anew would.
  const bool chamber = BankHasTrait(TBankTrait::ChamberMethodVariants, std::uint32_t(c.methodology));
  // Needs both the trait of the group and the user's option; the option alone has no effect for
  // other banks.
  const bool internalSimplified =
      GroupHasTrait(TBankTrait::InternalSimplifiedVariants, c.group) && BankOptionSet("HS.IsInterni");
  SetTitleVariant(review, "Vecna AC", chamber || internalSimplified);
  if (chamber) {
    // For the chamber an apartment project swaps the CKOM variants for VYNOSOVA_HODNOTA_VAR_BD, so
    // just one of the two choices is on.
    SetTitleCkomVariants(review, !apartmentProject);
    SetTitleVariant(review, "VYNOSOVA_HODNOTA_VAR_BD", apartmentProject);
    SetTitleYieldVariants(review, 0, false);
    return;
  }
  if (internalSimplified) {
    // Development projects, group 17, keep it off.
    if (c.typeGroup != 17) SetTitleVariant(review, "Vecna Simple", true);
    SetTitleCkomVariants(review, false);
    // An apartment project loses all six ordinary yield variants and gets VYNOSOVA_HODNOTA_VAR_BD
    // in their place.
    SetTitleYieldVariants(review, 0, !apartmentProject);
    SetTitleVariant(review, "VYNOSOVA_HODNOTA_VAR_BD", apartmentProject);
    return;
  }
  const bool complex = c.typeGroup == 12;
  // Group 12 uses the variants 1 to 5 and other types use variant 0, so the two kinds are never on
  // together.
  SetTitleVariant(review, kYieldVariants[0], !complex);
  SetTitleYieldVariants(review, 1, complex);
  SetTitleCkomVariants(review, false);
  if (apartmentProject) {
    // Takes back the variant enabled just above, so this must come after the choice by property
    // group.
    SetTitleYieldVariants(review, 0, false);
    SetTitleVariant(review, "POROVNAVACI_HODNOTA_VAR", false);
    SetTitleVariant(review, "VYNOSOVA_HODNOTA_VAR_BD", true);
    SetTitleVariant(review, "POROVNAVACI_HODNOTA_BD_VAR", true);
  } else {
    SetTitleVariant(review, "VYNOSOVA_HODNOTA_VAR_BD", false);
    SetTitleVariant(review, "POROVNAVACI_HODNOTA_BD_VAR", false);
  }
}

// Works from the stored type and state alone. The second value needs both units and a future
// state: type 173 with state class 3 gives three times true, with state class 1 only the first.
TitleUsageBoxes UsageBoxesShown(TKXDataObject& titlePage) {
  const auto type = std::int16_t(titlePage.GetWord("Typ nemovitosti"));
  const std::uint32_t group = PropertyTypeGroup(type);
  const bool units = type == 173 || group == 7 || group == 9;
  const bool future = BuildingStateClass(titlePage.GetDword("Typ stavby")) == 3;
  return {units, units && future, future};
}
