/*
 * Answers which rule set applies to a methodology code, handing out pointers to sets held in the
 * bank registry or to built-in defaults. Sending, protocols, recapitulation and filing are looked
 * up first in the code's own entry and then in its group; the remaining sets go straight to the
 * group. Each lookup ends in a fallback to the defaults, so callers may dereference the result
 * unchecked. The last functions combine such a set with values read from the appraisal's root
 * record.
 */
#include "appraisal/document/methodology/BankSectionRules.h"

#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "core/data/KXDataObject.h"

namespace {

// The identification of an appraisal made by the present program's title-deed lists.
constexpr std::uint8_t kIdentificationByLvLists = 2;

// The set of every code of the group: its first registered bank's, else the defaults.
template <class Rules>
const Rules* GroupRules(std::uint32_t group, Rules TBankDescription::*field) {
  // Static because its address is returned: one default set exists for each Rules type and
  // outlives the call.
  static constexpr Rules kDefaults{};
  const TBankDescription* bank = BankOfGroup(group);
  return bank ? &(bank->*field) : &kDefaults;
}

// The bank whose sets the code reads: a code that is itself a registered group's number (1, 999)
// has always read that group's, and every other code reads its own group's.
template <class Rules>
const Rules* CodeGroupRules(std::int16_t code, Rules TBankDescription::*field) {
  const auto own = static_cast<std::uint32_t>(code);
  // The sign test comes first because the cast turns a negative code into a huge unsigned number,
  // -1 into 4294967295, which must not be looked up as a group.
  if (code > 0 && BankOfGroup(own)) return GroupRules(own, field);
  return GroupRules(MethodologyGroup(code), field);
}

// The code's own set where its entry states one, else its group's.
template <class Rules>
const Rules* CodeRules(std::int16_t code, const Rules* TBankMethodology::*own, Rules TBankDescription::*field) {
  const TBankMethodology* entry = code > 0 ? FindBankMethodology(static_cast<std::uint32_t>(code)) : nullptr;
  // An own set replaces the group's set whole; nothing is merged. A field it leaves unstated takes
  // the default from the struct, not the group's value.
  if (entry && entry->*own) return entry->*own;
  return CodeGroupRules(code, field);
}

}  // namespace

const TBankSending* MethodologySendInfo(std::int16_t code) {
  return CodeRules(code, &TBankMethodology::sending, &TBankDescription::sending);
}

const TBankProtocols* MethodologyProtocolInfo(std::int16_t code) {
  return CodeRules(code, &TBankMethodology::protocols, &TBankDescription::protocols);
}

const TBankTitlePanels* MethodologyTitleFlags(std::int16_t code) {
  return CodeGroupRules(code, &TBankDescription::titlePanels);
}

const TBankIdentification* MethodologyIdentFlags(std::int16_t code) {
  return CodeGroupRules(code, &TBankDescription::identification);
}

const TBankFindings* MethodologyFindingsFlags(std::int16_t code) {
  return CodeGroupRules(code, &TBankDescription::findings);
}

const TBankRiskSection* MethodologyRiskSectionFlags(std::int16_t code) {
  return CodeGroupRules(code, &TBankDescription::riskSection);
}

bool FloodZoneAnswered(std::int16_t code, std::uint8_t mark) {
  const TBankRiskSection* row = MethodologyRiskSectionFlags(code);
  // The condition groups as (row && floodZoneAsked) ? ... : ..., so mark 1 counts as an answer
  // only where the zone is not asked, and mark 0 in neither case.
  return row && row->floodZoneAsked ? mark >= 2 : mark != 0;
}

const TBankRecapitulation* MethodologyRecapitulationFlags(std::int16_t code) {
  return CodeRules(code, &TBankMethodology::recapitulation, &TBankDescription::recapitulation);
}

const TBankValueTerms* MethodologyValueTerms(std::int16_t code) {
  return CodeGroupRules(code, &TBankDescription::valueTerms);
}

const TBankComparison* FindComparisonRules(std::int16_t code) {
  return CodeGroupRules(code, &TBankDescription::comparison);
}

const TBankLandRules* FindMethodologyRules(std::int16_t code) {
  return CodeGroupRules(code, &TBankDescription::land);
}

const TBankCostMethod* CostMethodSettings(std::int16_t code) {
  return CodeGroupRules(code, &TBankDescription::costMethod);
}

const TBankFiling* MethodologyFilingInfo(std::int16_t code) {
  return CodeRules(code, &TBankMethodology::filing, &TBankDescription::filing);
}

// Takes a group number, not a code, so a protocols set stated by a single code of the group has no
// effect here.
bool GroupTakesProtocols(std::uint32_t group) { return GroupRules(group, &TBankDescription::protocols)->taken; }

bool UsesLvIdentificationMode(const TBankSending* sending, TKXDataObject& root) {
  return sending && sending->deedListsPerState &&
         root.GetByte("Listy vlastnictvi.Identifikace mode") == kIdentificationByLvLists;
}

bool LandOfUnitsPriced(TKXDataObject& root) {
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  // The rule alone suffices; otherwise type 83 with "Druh casti" 1 gives true, with 0 false, and
  // type 84 gives false whatever that field holds.
  if (FindMethodologyRules(codes.methodology)->unitLandPriced) return true;
  const bool setOfUnits = codes.propertyType == 83 || codes.propertyType == 85;
  return setOfUnits && root.GetByte("Titulni strana.Druh casti") != 0;
}
