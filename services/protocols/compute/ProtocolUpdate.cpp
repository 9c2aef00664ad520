/*
 * Brings an existing protocol record up to date with its appraisal, then has the completion, costs
 * and prices computed from the result. UpdateProtocolFromAppraisal reads the appraisal's codes
 * once and passes them to the steps that need them; the steps copy figures from the appraisal's
 * root record and refill the lists of constructions and other buildings. Some steps write the same
 * protocol item, so the later one wins and their order matters. Only the rebuilding of the
 * constructions waits for the user's consent.
 */
#include "services/protocols/compute/ProtocolUpdate.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "services/protocols/compute/ProtocolAppraisal.h"
#include "services/protocols/compute/ProtocolConstructionRows.h"
#include "services/protocols/compute/ProtocolContext.h"
#include "services/protocols/compute/ProtocolEnergyData.h"
#include "services/protocols/compute/ProtocolRefresh.h"
#include "services/protocols/compute/ProtocolStandardConstructions.h"
#include "services/protocols/compute/ProtocolValues.h"

#include <optional>
#include <string>

namespace {

// Asked before the list is cleared, because the rebuild discards the rows it holds; any answer but
// Yes keeps them.
bool AskToRebuildConstructions() {
  return ShowMessageBox("Chcete smazat a aktualizovat tabulku konstrukcí?\n\n"_cp, "Dotaz programu Taxaro",
                        MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The land prices and, for property group 17, the prices without VAT.
void TakeLandPrices(TKXDataObject& protocol, TKXDataObject& root, const AppraisalCodes& codes) {
  // One figure serves as both the current and the future ("B") land price: RecomputeCurrentPrices
  // subtracts the second from the future price to get the building and adds the first to the
  // current price.
  const double land = root.GetDouble("Rekapitulace.Vecna poz BS");
  protocol.SetDouble("Obvykla cena pozemku", land);
  protocol.SetDouble("Obvykla cena pozemku B", land);
  if (codes.propertyGroup == 17) {
    protocol.SetDouble("Obvykla cena bez DPH", root.GetDouble("Rekapitulace.Obvykla cena SS bez DPH"));
    // The ratio of this to "Obvykla cena B" later gives the current price without VAT: a price of
    // 3,000,000 with 4,000,000 out of 5,000,000 gives 2,400,000.
    protocol.SetDouble("Obvykla cena B bez DPH", root.GetDouble("Rekapitulace.Obvykla cena BS bez DPH"));
  }
}

// The starting values of the kinds priced from the costs: land, weights and the completion at
// the appraisal.
void TakeCostWeights(TKXDataObject& protocol, TKXDataObject& root, const AppraisalCodes& codes) {
  TakeLandPrices(protocol, root, codes);
  protocol.SetDouble("RC stavby", ProtocolFutureReproductionCost(root));
  protocol.SetDouble("RC ostatni", root.GetDouble("Posouzeni nakladu.Naklady ostatni"));
  protocol.SetDouble("Bouraci prace", 0.0);
  // The same figure as the land price, so the two cancel out and the building's starting price is
  // 0 when there is no demolition; TakeOtherBuildings replaces it for SecurityForm methodologies.
  protocol.SetDouble("Obvykla cena S", root.GetDouble("Rekapitulace.Vecna poz BS"));
  protocol.SetDouble("VRoz stavby", root.GetDouble("Posouzeni nakladu.Rozestavenost stavba"));
  protocol.SetDouble("VRoz ostatni", root.GetDouble("Posouzeni nakladu.Rozestavenost ostatni"));
}

// Without data of a main method the standard constructions stand in; otherwise the rows come from
// the budget or from the equipment, depending on the method.
void RebuildFromMainBuilding(TKXDataObject& protocol, const ProtocolAppraisal& appraisal) {
  protocol.GetList("Konstrukce P")->Clear(true);
  if (!appraisal.mainMethodData) return AppendStandardConstructions(protocol);
  if (appraisal.mainMethodIsBudget) return AppendBudgetConstructions(protocol, *appraisal.mainMethodData);
  AppendEquipmentConstructions(protocol, *appraisal.mainMethodData, std::nullopt);
}

void RebuildFromAssessment(TKXDataObject& protocol, TKXDataObject& root, const char* list, bool withPrice) {
  protocol.GetList("Konstrukce P")->Clear(true);
  AppendAssessmentConstructions(protocol, root.GetList((std::string("Posouzeni nakladu.") + list).c_str()), withPrice,
                                true);
}

// The constructions by the kind of the cost assessment, after the appraiser confirms.
bool UpdateConstructions(TKXDataObject& protocol, const ProtocolAppraisal& appraisal, const AppraisalCodes& codes) {
  TKXDataObject& root = *appraisal.root;
  const std::uint8_t kind = root.GetByte("Posouzeni nakladu.Typ konstrukce");
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 5:
      // Written before the question, so a refusal keeps the old table but not the old prices and
      // weights.
      TakeCostWeights(protocol, root, codes);
      if (!AskToRebuildConstructions()) return false;
      RebuildFromMainBuilding(protocol, appraisal);
      return true;
    case 3:
      TakeCostWeights(protocol, root, codes);
      if (!AskToRebuildConstructions()) return false;
      RebuildFromAssessment(protocol, root, "Automaticke Vybaveni", false);
      return true;
    case 4:
    case 6:
      // These kinds take no cost weights here, so "RC stavby" and "VRoz stavby" keep what the
      // protocol already holds.
      TakeLandPrices(protocol, root, codes);
      if (!AskToRebuildConstructions()) return false;
      RebuildFromAssessment(protocol, root, "Manualni Vybaveni", true);
      return true;
    default:
      return false;
  }
}

void TakeDemolitionAndBudget(TKXDataObject& protocol, TKXDataObject& root) {
  const double demolition = root.GetByte("Posouzeni nakladu.Typ bourani") != 0
                                ? root.GetDouble("Posouzeni nakladu.Cena bourani klienta")
                                : 0.0;
  // This item is the weight TotalCompletion reads. With the demolition not begun, 100,000 for it
  // and 900,000 for a main building at 50 give a total of 45, if other buildings cost nothing.
  protocol.SetDouble("Bouraci prace", demolition);
  protocol.SetDouble("Bourani cena", demolition);
  protocol.SetDouble("Bourani dokonceno", 0.0);
  protocol.SetDouble("Naklady", root.GetDouble("Rekapitulace.Investice SS"));
}

// A value of the appraisal that counts only when filled and not negative.
double FilledNonNegative(double value, double otherwise) { return is_NaN(value) || value < 0.0 ? otherwise : value; }

void TakeOtherBuildings(TKXDataObject& protocol, const ProtocolAppraisal& appraisal, const AppraisalCodes& codes) {
  TKXDataObject& root = *appraisal.root;
  protocol.GetList("Ostatni stavby")->Clear(true);
  if (BankHasTrait(TBankTrait::SecurityForm, codes.methodology)) {
    const double start = FilledNonNegative(root.GetDouble("Rekapitulace.Obvykla cena SS"), 0.0);
    protocol.SetDouble("Obvykla cena S", start);
    // An empty or negative minimum falls back to the starting price, so the demolition then takes
    // nothing off. With 3,000,000 and a minimum of 2,000,000, a half-done demolition takes off
    // 500,000.
    protocol.SetDouble("Obvykla cena Min", FilledNonNegative(root.GetDouble("Rekapitulace.Obvykla cena min"), start));
    if (codes.stateClass == 2) protocol.SetDouble("Obvykla cena Min", 0.0);
    protocol.SetDouble("RC ostatni", 0.0);
    protocol.SetDouble("VRoz ostatni", 0.0);
    protocol.SetDouble("Rozestavenost OS", 0.0);
    return;
  }
  // Stays null without land method data or for a state class other than 2 and 3; the call below is
  // still made, as its figures replace the earlier ones.
  TKXList* structures = nullptr;
  if (appraisal.landMethodData && codes.stateClass == 2) structures = appraisal.landMethodData->GetList("Ostatni stavby");
  if (appraisal.landMethodData && codes.stateClass == 3)
    structures = appraisal.landMethodData->GetList("Ostatni stavby BS");
  const OtherBuildingsFigures figures = AppendOtherBuildings(protocol, structures);
  protocol.SetDouble("RC ostatni", figures.cost);
  protocol.SetDouble("Rozestavenost OS", figures.completion);
  // Kept as the completion at the appraisal, the baseline for later price computations, while
  // "Rozestavenost OS" is recomputed from the rows.
  protocol.SetDouble("VRoz ostatni", figures.completion);
}

// Where the main method is the required source but has no data, the protocol's energy data stays
// as it is, with no fallback to the findings.
void TakeEnergyData(TKXDataObject& protocol, const ProtocolAppraisal& appraisal, const AppraisalCodes& codes) {
  if (codes.propertyGroup == 12 && BankHasTrait(TBankTrait::EnergyDataFromMainMethod, codes.methodology)) {
    if (appraisal.mainMethodData) CopyEnergyDataFromMethod(protocol, *appraisal.mainMethodData);
    return;
  }
  if (TKXDataObject* findings = appraisal.root->GetDataObject("Nalez")) CopyEnergyDataFromFindings(protocol, *findings);
}

}  // namespace

ProtocolUpdateOutcome UpdateProtocolFromAppraisal(TKXDataObject& protocol, const ProtocolAppraisal& appraisal,
                                                  ProtocolRefresh& refresh) {
  TKXDataObject& root = *appraisal.root;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  ProtocolUpdateOutcome outcome;
  // Must come before the next two steps: TakeCostWeights sets "Bouraci prace" to 0 and fills "RC
  // ostatni" and "VRoz ostatni" provisionally, which would otherwise overwrite their results.
  outcome.constructionsRebuilt = UpdateConstructions(protocol, appraisal, codes);
  TakeDemolitionAndBudget(protocol, root);
  TakeOtherBuildings(protocol, appraisal, codes);
  if (protocol.GetList("Ostatni stavby")->GetCount() > 0) {
    outcome.otherBuildingsShown = true;
    protocol.SetBool("IsOstatniStavby", true);
  }
  TakeEnergyData(protocol, appraisal, codes);
  // RecomputeCompletion writes the three completions without naming them in the refresh, so they
  // are named here; it adds the cost and price items itself.
  for (const char* item : {"Bourani cena", "Bourani dokonceno", "Naklady", "Konstrukce P", "Ostatni stavby",
                           "Obvykla cena pozemku", "Obvykla cena pozemku B", "Energeticky prukaz",
                           "Rozestavenost HS", "Rozestavenost OS", "Rozestavenost"})
    refresh.Add(item);
  // Comes last because it reads the rows, weights, budget and land prices stored above.
  RecomputeCompletion(protocol, ProtocolContextOf(root), refresh);
  return outcome;
}
