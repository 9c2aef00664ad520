/*
 * Carries out what the protocol editor's switches and choices mean for the record and the window.
 * The functions keep no state: they read the answer from the protocol or take it as an argument,
 * write the items that depend on it and return flags for the window to apply. The record must
 * therefore hold the new value before a handler is called. Where a refresh is passed, the items
 * whose fields must be redrawn are named in it.
 */
#include "services/protocols/editor/ProtocolEditorRules.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "appraisal/document/cost/CostRounding.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "services/protocols/compute/ProtocolRefresh.h"
#include "services/protocols/compute/ProtocolValues.h"

#include <cstring>

namespace {

// Why a building of another methodology group has no certificate.
const SelItem kOtherGroupsMissingCertificateItems[] = {
    PlainSelItem(1, "PENB je povinný, klient ani po výzvě nepředložil"_cp),
    PlainSelItem(2, "PENB není pro daný účel povinný a klient nepředložil již zpracovaný průkaz"_cp),
    PlainSelItem(3, "PENB je povinný, ale byl použit náhradní způsob odhadu energetické náročnosti DEKTRADE"_cp),
    PlainSelItem(4, "PENB je povinný, ale byl použit náhradní způsob odhadu energetické náročnosti Vyúčtování spotřeby"_cp),
    PlainSelItem(5, "PENB je povinný a je v procesu zpracování"_cp),
    PlainSelItem(6, "PENB je povinný a klient jej zpracuje po dokončení stavebních změn"_cp),
    PlainSelItem(7, "PENB je pro klienta příliš drahý"_cp),
    PlainSelItem(8, "klient považuje PENB za nadbytečný dokument / nedoložil"_cp),
    PlainSelItem(9, "SVJ / správcovská společnost odmítá poskytnout klientovi PENB"_cp),
    PlainSelItem(10, "jiný energetický certifikát"_cp),
    PlainSelItem(11, "PENB není legislativně vyžadován"_cp),
    PlainSelItem(12, "PENB je již neplatný"_cp),
    kSelItemEndRow,
};

void SetTextOfChoice(TKXDataObject& protocol, const char* textItem, std::uint32_t code, const SelItem* table) {
  // A code that the table does not list leaves the previous text in place.
  if (const SelItem* entry = FindSelItem(code, table)) protocol.SetString(textItem, entry->text);
}

}  // namespace

BudgetLayout BudgetChanged(TKXDataObject& protocol, std::uint32_t methodologyGroup, std::uint8_t costKind,
                           std::uint8_t appraisalKind, bool fromLoading, ProtocolRefresh& refresh) {
  // Zeroed at the start, so whatever a branch does not set stays hidden or locked. Both branches
  // set the label, which would otherwise be null.
  BudgetLayout layout{};
  // Only the answer 1 means changed; any other value takes the path for the unchanged budget.
  if (protocol.GetByte("Rozpocet zmenen") == 1) {
    layout.costsLabel = "Upravené rozpočtové náklady celkem:"_cp;
    layout.originalCostsShown = true;
    layout.commentShown = !GroupHasTrait(TBankTrait::ChangesWithoutReason, methodologyGroup);
    // For these two cost kinds the total is not typed here, so the field is locked and the hint
    // shows instead; the two flags are opposites throughout this branch.
    const bool manualConstructions = costKind == 4 || costKind == 6;
    layout.costsEditable = !manualConstructions;
    layout.hintShown = manualConstructions;
    layout.extraRowShown = true;
    layout.demolitionPriceShown = true;
    protocol.SetBool("Is Rozpocet zmenen", true);
    // These two demolition copies are made on every pass through this branch, loading included;
    // only the copy of the costs below waits for a real change.
    protocol.SetDouble("Bourani cena", protocol.GetDouble("Bouraci prace"));
    protocol.SetDouble("BouraniPH", protocol.GetDouble("Bouraci prace"));
    refresh.Add("Bourani cena");
    // "NakladyPH" keeps the original costs so that they can be restored. Say 4,000,000 is kept and
    // the user then enters 4,500,000: copying again on loading would replace the original with
    // 4,500,000, and switching the answer back could no longer restore 4,000,000.
    if (!fromLoading) {
      protocol.SetDouble("NakladyPH", protocol.GetDouble("Naklady"));
      refresh.Add("NakladyPH");
    }
    return layout;
  }
  layout.costsLabel = "Rozpočtové náklady celkem:"_cp;
  // Appraisal kinds 2 and 3 may edit the costs even with an unchanged budget; for the others the
  // field stays locked by the zeroed layout.
  if (appraisalKind == 2 || appraisalKind == 3) {
    layout.costsEditable = true;
  } else {
    protocol.SetBool("Is Rozpocet zmenen", false);
  }
  // Taking the answer back restores the kept costs and demolition price. The recomputation comes
  // last, so that it works from the restored amounts. On loading, the stored amounts are left as
  // they are.
  if (!fromLoading) {
    protocol.SetDouble("Naklady", protocol.GetDouble("NakladyPH"));
    protocol.SetDouble("Bourani cena", protocol.GetDouble("BouraniPH"));
    protocol.SetDouble("Bouraci prace", protocol.GetDouble("BouraniPH"));
    refresh.Add("Naklady");
    refresh.Add("Bourani cena");
    RecomputeConstructionCosts(protocol, refresh);
  }
  return layout;
}

SwitchLayout SwitchLayoutOf(const char* item, bool value, std::uint32_t methodologyGroup) {
  // This switch has the opposite sense to the automatic ones: true unlocks the field here, while
  // true locks it for the others. Any name not tested takes the last line, where switching the
  // automatic value off unlocks the field and asks for a reason, unless the group's trait waives
  // it.
  if (std::strcmp(item, "IsManualCenaPozemku") == 0) return {value, false};
  if (std::strcmp(item, "IsAutoCenaStavby") == 0) return {!value, false};
  return {!value, !value && !GroupHasTrait(TBankTrait::ChangesWithoutReason, methodologyGroup)};
}

bool ContractTextShown(TKXDataObject& protocol) { return protocol.GetByte("Kontrola smlouvy") != 0; }

void SupervisionValueEdited(TKXDataObject& protocol, ProtocolRefresh& refresh) {
  // The share is entered in per cent, hence the factor 0.01: 15 of 2,000,000 gives 300,000.
  protocol.SetDouble("Zastava SP", RoundHalfUp(protocol.GetDouble("Hodnota SP") * protocol.GetDouble("Procento SP") * 0.01));
  refresh.Add("Zastava SP");
}

EnergyCategoryLayout EnergyCategoryChanged(TKXDataObject& protocol) {
  const std::uint32_t category = protocol.GetDword("Energeticky prukaz");
  // Exactly one of the two returned flags is true. Category 0 or 8 shows the reason row, and the
  // text is still looked up, since the table may list codes outside 1 to 7.
  const bool certificate = category >= 1 && category <= 7;
  protocol.SetBool("Is Energeticky prukaz", certificate);
  SetTextOfChoice(protocol, "Energeticky prukaz txt", category, CertificateCategoryItems);
  return {certificate, !certificate};
}

bool EnergyDecreeChanged(TKXDataObject& protocol) {
  const std::uint32_t decree = protocol.GetDword("Vyhlaska PENB");
  SetTextOfChoice(protocol, "Vyhlaska PENB txt", decree, CertificateDecreeItems);
  // Only decree 1 hides the row; an answer of 0 shows it.
  return decree != 1;
}

const SelItem* MissingCertificateReasons(std::uint32_t methodologyGroup) {
  // A group without a bank, or a bank without its own list, gets the table above. The caller
  // receives a pointer to that shared constant table and must not free it.
  const TBankDescription* bank = BankOfGroup(methodologyGroup);
  return bank && bank->missingCertificateReasons ? bank->missingCertificateReasons : kOtherGroupsMissingCertificateItems;
}

void MissingCertificateReasonChanged(TKXDataObject& protocol) {
  SetTextOfChoice(protocol, "Duvod nezajisteni txt", protocol.GetDword("Duvod nezajisteni"),
                  kOtherGroupsMissingCertificateItems);
}

void EnergyFigureEdited(TKXDataObject& protocol, ProtocolRefresh& refresh) {
  const double area = protocol.GetDouble("Energeticky vztazna plocha");
  const double consumption = protocol.GetDouble("Merna spotreba energie");
  // With either figure missing, the previous total stays and no refresh is asked for.
  if (is_NaN(area) || is_NaN(consumption)) return;
  // For example, an area of 120 and a consumption of 150 give 18.
  protocol.SetDouble("Celkova dodana energie", area * consumption * 0.001);
  refresh.Add("Celkova dodana energie");
}

bool SourcePowerRowShown(std::uint32_t methodologyGroup, std::uint32_t propertyGroup) {
  // The first trait hides the row for every property group, the second only for groups 1 to 5:
  // with the second alone, property group 3 hides it and 6 shows it.
  if (GroupHasTrait(TBankTrait::NoSourcePower, methodologyGroup)) return false;
  const bool housing = propertyGroup >= 1 && propertyGroup <= 5;
  return !(housing && GroupHasTrait(TBankTrait::NoHousingSourcePower, methodologyGroup));
}
