/*
 * Fills a new protocol record from the appraisal. The inputs that several steps share are read
 * once into PrefillInputs; title deeds come first, the construction list is emptied, and the kind
 * of appraisal then selects the standalone or the full path. On the full path the steps depend on
 * their order: the constructions yield the completion, the completion yields the current building
 * price, and later steps deliberately overwrite items that earlier ones set. The cost kind steers
 * most choices, from the source of the reproduction costs to the list that supplies the
 * construction rows.
 */
#include "services/protocols/compute/ProtocolPrefill.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/FileNameText.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "services/protocols/compute/ProtocolAppraisal.h"
#include "services/protocols/compute/ProtocolConstructionRows.h"
#include "services/protocols/compute/ProtocolEnergyData.h"
#include "services/protocols/compute/ProtocolStandardConstructions.h"

#include <cmath>
#include <optional>

namespace {

// The codes and values every step of the prefill reads.
struct PrefillInputs {
  // References into the caller's data, so the struct is good only for the duration of one prefill.
  TKXDataObject& root;
  const ProtocolAppraisal& appraisal;
  AppraisalCodes codes;
  // "Posouzeni nakladu.Typ konstrukce": how the costs are set.
  std::uint8_t costKind;
  // A property of group 12 whose bank takes its energy data from the building's method.
  bool development;
  double recommendedCosts;
};

double PrefillValue(TKXDataObject& root, const char* path) { return root.GetDouble(path); }

// An empty or negative value of the appraisal counts as 0.
double FilledOrZero(double value) { return is_NaN(value) || value < 0.0 ? 0.0 : value; }

// The appraisal always has a title deed once a protocol is made from it.
void EnsureTitleDeed(TKXDataObject& deeds) {
  TKXList* list = deeds.GetList("Listy vlastnictvi");
  if (!list || list->GetCount() > 0) return;
  // This changes the appraisal itself, not only the protocol. With a last index of 4 the new deed
  // gets Id 5 and the counter moves to 5, so the next deed gets a fresh number. A list that
  // already has a deed is left alone.
  const std::uint32_t id = deeds.GetDword("Last LV Index") + 1;
  if (TKXDataObject* deed = AppendListRecord(&deeds, "Listy vlastnictvi")) deed->SetDword("Id", id);
  deeds.SetDword("Last LV Index", id);
}

void TakeTitleDeeds(TKXDataObject& protocol, TKXDataObject& root) {
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  if (!deeds) return;
  EnsureTitleDeed(*deeds);
  // Both items get their own copy of the same deeds, taken after the list is known to have an
  // entry.
  for (const char* item : {"IdentXML", "IdentCasual"})
    if (TKXDataObject* copy = protocol.GetDataObject(item)) copy->Assign(deeds);
}

double Demolition(TKXDataObject& root) {
  return root.GetByte("Posouzeni nakladu.Typ bourani") != 0 ? root.GetDouble("Posouzeni nakladu.Cena bourani klienta")
                                                            : 0.0;
}

// For cost kinds 3, 4 and 6 there is one overall sum, so the demolition is taken out of it and
// nothing is left for other buildings: 5000000 with a demolition of 200000 gives 4800000. The
// remaining kinds have separate figures for the building and the rest. "RC ostatni" is provisional
// on the full path, where TakeOtherBuildings sets it again.
void TakeReproductionCosts(TKXDataObject& protocol, const PrefillInputs& in, double demolition) {
  switch (in.costKind) {
    case 1:
    case 5:
      protocol.SetDouble("RC stavby", PrefillValue(in.root, "Rekapitulace.Reprodukcni stavby BS"));
      protocol.SetDouble("RC ostatni", PrefillValue(in.root, "Rekapitulace.Reprodukcni ostatni BS"));
      break;
    case 3:
    case 4:
    case 6:
      protocol.SetDouble("RC stavby", PrefillValue(in.root, "Posouzeni nakladu.CN klienta") - demolition);
      protocol.SetDouble("RC ostatni", 0.0);
      break;
    default:
      protocol.SetDouble("RC stavby", PrefillValue(in.root, "Posouzeni nakladu.Naklady stavba"));
      protocol.SetDouble("RC ostatni", PrefillValue(in.root, "Posouzeni nakladu.Naklady ostatni"));
      break;
  }
}

bool IsManualConstructionKind(std::uint8_t kind) { return kind == 4 || kind == 6; }

// The constructions of the building type's kind with the type's shares; none when the type has
// no elements or no shares.
void AppendBuildingTypeConstructions(TKXDataObject& protocol, std::int32_t buildingType) {
  const ConstructionElementName* names = TypStavbyKindTable(buildingType);
  const std::span<const std::uint16_t> shares = TypStavbyCoefficientRow(buildingType);
  if (!names || shares.empty()) return;
  protocol.GetList("Konstrukce P")->Clear(true);
  // The names end with a marker and the shares with their span; the shorter of the two ends the
  // loop. Names and shares are matched by position.
  for (std::size_t j = 0; names[j].number != kTypStavbyEnd && j < shares.size(); ++j) {
    TKXDataObject& row = *AppendListRecord(&protocol, "Konstrukce P");
    // Shares are stored in tenths of a percent: 85 becomes 8.5.
    const double share = shares[j] * 0.1;
    row.SetByte("Konstrukce", std::uint8_t(j + 1));
    row.SetString("Nazev", names[j].name);
    row.SetDouble("Podil", share);
    row.SetDouble("UP", share);
    if (std::fabs(share) < 0.005) row.SetByte("Realizace", 0);
  }
}

void PrefillStandalone(TKXDataObject& protocol, const PrefillInputs& in) {
  if (IsManualConstructionKind(in.costKind))
    AppendAssessmentConstructions(protocol, in.root.GetList("Posouzeni nakladu.Manualni Vybaveni"), true, true);
  else
    AppendBuildingTypeConstructions(protocol, std::int32_t(in.root.GetDword("Titulni strana.Typ")));
  // Of the three zeros set here only "Obvykla cena S" is final; the demolition and the
  // reproduction costs below write the other two again.
  protocol.SetDouble("RC ostatni", 0.0);
  protocol.SetDouble("Bouraci prace", 0.0);
  protocol.SetDouble("Obvykla cena S", 0.0);
  const double investment = PrefillValue(in.root, "Rekapitulace.Investice SS");
  protocol.SetDouble("Naklady", investment);
  protocol.SetDouble("NakladyPH", investment);
  const double demolition = Demolition(in.root);
  protocol.SetDouble("Bouraci prace", demolition);
  TakeReproductionCosts(protocol, in, demolition);
}

// The completion at the appraisal, when the cost assessment states one.
void TakeAppraisalCompletion(TKXDataObject& protocol, const PrefillInputs& in, bool completionAllowed) {
  const std::uint8_t kind = in.costKind;
  // Cost kind 2 states a completion whatever the switch says, while kinds 3, 4 and 6 need the
  // switch on. With it off, kind 3 stores 0 and kind 2 still stores the assessment's values.
  const bool stated = (kind == 2 || kind == 3 || IsManualConstructionKind(kind)) && (completionAllowed || kind == 2);
  protocol.SetDouble("VRoz stavby", stated ? PrefillValue(in.root, "Posouzeni nakladu.Rozestavenost stavba") : 0.0);
  protocol.SetDouble("VRoz ostatni", stated ? PrefillValue(in.root, "Posouzeni nakladu.Rozestavenost ostatni") : 0.0);
}

// The main building's constructions; answers the building's completion they make.
double TakeMainBuildingConstructions(TKXDataObject& protocol, const PrefillInputs& in, bool completionAllowed) {
  if (IsManualConstructionKind(in.costKind)) {
    // For manual lines the completion is dropped only when the switch is off and the state class
    // is 3.
    const bool known = completionAllowed || in.codes.stateClass != 3;
    AppendAssessmentConstructions(protocol, in.root.GetList("Posouzeni nakladu.Manualni Vybaveni"), true, known);
    return 0.0;
  }
  if (in.costKind == 3) {
    AppendAssessmentConstructions(protocol, in.root.GetList("Posouzeni nakladu.Automaticke Vybaveni"), true,
                                  completionAllowed);
    return 0.0;
  }
  if (!in.appraisal.mainObject) {
    AppendStandardConstructions(protocol);
    return 0.0;
  }
  TKXDataObject* method = in.appraisal.mainMethodData;
  // An object without method data gets no rows at all, unlike a missing object, which gets the
  // standard ones.
  if (!method) return 0.0;
  if (in.development) CopyEnergyDataFromMethod(protocol, *method);
  if (in.appraisal.mainMethodIsBudget) {
    AppendBudgetConstructions(protocol, *method);
    return 0.0;
  }
  return AppendEquipmentConstructions(protocol, *method, in.recommendedCosts);
}

// The land's value in the future state; none for a unit whose land carries no price.
double FutureLandValue(const PrefillInputs& in) {
  const bool unpricedUnitLand = in.codes.subject == 2003 && in.codes.propertyGroup != 8 &&
                                FindMethodologyRules(in.codes.methodology)->unitLandPriced == 0;
  // When the land counts as 0, TakeValues assigns the whole future value to the building.
  return unpricedUnitLand ? 0.0 : FilledOrZero(PrefillValue(in.root, "Rekapitulace.Vecna poz BS"));
}

void TakeOtherBuildings(TKXDataObject& protocol, const PrefillInputs& in) {
  protocol.GetList("Ostatni stavby")->Clear(true);
  const std::uint8_t kind = in.costKind;
  // In these cases no rows are made, and the zeros replace what TakeReproductionCosts and
  // TakeAppraisalCompletion stored before.
  if (BankHasTrait(TBankTrait::SecurityForm, in.codes.methodology) || (kind >= 3 && kind <= 6)) {
    protocol.SetDouble("RC ostatni", 0.0);
    protocol.SetDouble("VRoz ostatni", 0.0);
    protocol.SetDouble("Rozestavenost OS", 0.0);
    return;
  }
  TKXDataObject* land = in.appraisal.landMethodData;
  // State class 2 and 3 read different lists. For any other class, or without land data, the
  // pointer stays null, which AppendOtherBuildings treats as no lines, so all figures become 0.
  TKXList* structures = nullptr;
  if (land && in.codes.stateClass == 2) structures = land->GetList("Ostatni stavby");
  if (land && in.codes.stateClass == 3) structures = land->GetList("Ostatni stavby BS");
  const OtherBuildingsFigures figures = AppendOtherBuildings(protocol, structures);
  protocol.SetDouble("RC ostatni", figures.cost);
  protocol.SetDouble("Rozestavenost OS", figures.completion);
  protocol.SetDouble("VRoz ostatni", figures.completion);
}

void TakeValues(TKXDataObject& protocol, const PrefillInputs& in, double completion) {
  const double futureLand = FutureLandValue(in);
  const double start = FilledOrZero(PrefillValue(in.root, "Rekapitulace.Obvykla cena SS"));
  protocol.SetDouble("Obvykla cena S", start);
  const double minimum = PrefillValue(in.root, "Rekapitulace.Obvykla cena min");
  // The minimum falls back to the starting value when it is empty or negative; state class 2 then
  // sets it to 0 in any case.
  protocol.SetDouble("Obvykla cena Min", !is_NaN(minimum) && minimum >= 0.0 ? minimum : start);
  if (in.codes.stateClass == 2) protocol.SetDouble("Obvykla cena Min", 0.0);
  TakeOtherBuildings(protocol, in);

  const double future = FilledOrZero(PrefillValue(in.root, "Rekapitulace.Obvykla cena BS"));
  protocol.SetDouble("Obvykla cena B", future);
  // Land worth more than the whole must not give a negative building value, so the difference
  // stops at 0.
  const double futureBuilding = future - futureLand > 0.0 ? future - futureLand : 0.0;
  protocol.SetDouble("Obvykla cena stavby B", futureBuilding);
  // A future value of 6000000 with land of 1000000 leaves 5000000, and at a completion of 40 the
  // current building price is 2000000. With the switch off the price already in the record stays,
  // which is why it is read back below.
  if (protocol.GetBool("IsAutoCenaStavby"))
    protocol.SetDouble("Obvykla cena stavby", RoundHalfUp(futureBuilding * completion * 0.01));
  const double building = protocol.GetDouble("Obvykla cena stavby");
  protocol.SetDouble("Obvykla cena pozemku B", futureLand);
  const double land = FilledOrZero(PrefillValue(in.root, "Rekapitulace.Vecna poz SS"));
  protocol.SetDouble("Obvykla cena pozemku", land);
  protocol.SetDouble("Obvykla cena", building + land);
  protocol.SetDouble("Obvykla cena B bez DPH", PrefillValue(in.root, "Rekapitulace.Obvykla cena BS bez DPH"));
  // The current price is scaled by the ratio of the two future prices: 3000000 × 5000000 / 6000000
  // = 2500000. A future price of 0 gives 0 instead of a division by zero.
  protocol.SetDouble("Obvykla cena bez DPH", future > 0.0 ? protocol.GetDouble("Obvykla cena") *
                                                               protocol.GetDouble("Obvykla cena B bez DPH") / future
                                                         : 0.0);
}

double BudgetCosts(const PrefillInputs& in) {
  // Kinds 1, 2 and 5 have their own budget items; the rest use the recommended costs, which are
  // also the price base of the equipment rows.
  if (in.costKind == 2) return PrefillValue(in.root, "Posouzeni nakladu.NR doporucene");
  if (in.costKind == 1 || in.costKind == 5) return PrefillValue(in.root, "Posouzeni nakladu.NR klienta");
  return in.recommendedCosts;
}

void TakeContractNumber(TKXDataObject& protocol, TKXDataObject& root) {
  AnsiString number = root.GetString("Titulni strana.BH Cislo smlouvy");
  // The characters are replaced in a local copy, so the appraisal keeps its number unchanged.
  SanitizeFileNameChars(number);
  protocol.SetString("BH Cislo smlouvy P", number);
}

void PrefillFromAppraisal(TKXDataObject& protocol, const PrefillInputs& in) {
  const double demolition = Demolition(in.root);
  protocol.SetDouble("Bouraci prace", demolition);
  TakeReproductionCosts(protocol, in, demolition);
  const bool completionAllowed = in.root.GetBool("Posouzeni nakladu.IsAllowedRozestavenost");
  TakeAppraisalCompletion(protocol, in, completionAllowed);
  const double completion = TakeMainBuildingConstructions(protocol, in, completionAllowed);
  protocol.SetDouble("Rozestavenost", completion);
  TakeValues(protocol, in, completion);
  const double costs = BudgetCosts(in);
  protocol.SetDouble("Naklady", costs);
  protocol.SetDouble("NakladyPH", costs);
  TakeContractNumber(protocol, in.root);
  // These overrides must stay after TakeValues. It sets "RC ostatni" and "Obvykla cena S", which
  // are replaced here, and also the land price that becomes the new starting value.
  if (in.costKind == 1 || in.costKind == 5) {
    protocol.SetDouble("RC stavby", PrefillValue(in.root, "Rekapitulace.Reprodukcni stavby BS"));
    protocol.SetDouble("RC ostatni", 0.0);
    protocol.SetDouble("Bouraci prace", 0.0);
    protocol.SetDouble("Obvykla cena S", protocol.GetDouble("Obvykla cena pozemku"));
  }
  // A development is left out because its certificate is taken from the main building's method, in
  // TakeMainBuildingConstructions.
  if (!in.development)
    if (TKXDataObject* findings = in.root.GetDataObject("Nalez")) CopyEnergyDataFromFindings(protocol, *findings);
}

}  // namespace

void ProtocolPrefill(TKXDataObject& protocol, const ProtocolAppraisal& appraisal) {
  TKXDataObject& root = *appraisal.root;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  const PrefillInputs in{root,
                         appraisal,
                         codes,
                         root.GetByte("Posouzeni nakladu.Typ konstrukce"),
                         codes.propertyGroup == 12 &&
                             BankHasTrait(TBankTrait::EnergyDataFromMainMethod, codes.methodology),
                         root.GetDouble("Posouzeni nakladu.CN doporucene")};
  TakeTitleDeeds(protocol, root);
  protocol.SetByte("Druh posouzeni nakladu", in.costKind);
  // Cleared once for both paths, since most of the row builders only append and a new record may
  // already hold rows.
  protocol.GetList("Konstrukce P")->Clear(true);
  const std::uint8_t kind = root.GetByte("Druh odhadu");
  if (kind == 2 || kind == 3)
    PrefillStandalone(protocol, in);
  else
    PrefillFromAppraisal(protocol, in);
}
