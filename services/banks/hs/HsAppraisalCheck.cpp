/*
 * Collects what is missing or contradictory in an appraisal into a TKXConsistList, as errors and
 * warnings. HsBankCheck is the way in; CheckHsAppraisal then builds one TCheckContext from the
 * root record and passes it, with the list, through one function per subject. The rules share
 * nothing but that list, so their order sets the order of the messages, while the context has to
 * be complete before the first rule that branches on its state class, subject or property group.
 * Sections are fetched by name and may be absent: depending on the rule, an absent section counts
 * as an unfilled item or makes the rule fall away. The building cards are left to
 * CheckHsBuildings.
 */
#include "services/banks/hs/HsAppraisalCheck.h"

#include "appraisal/sections/risks/PhysicalRiskLevels.h"
#include "services/banks/hs/HsBuildingChecks.h"
#include "services/banks/hs/HsCheckValues.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/Validators.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <array>
#include <string>

namespace {

// The labels the provider's hazards carry in the messages, in the order of PhysicalHazards().
constexpr std::array<const char*, kPhysicalHazardCount> kHsHazardLabels = {
    "Tepelný stress"_cp,      "Riziko záplav a povodní"_cp, "Stres způsobený suchem"_cp, "Zemětřesení"_cp,
    "Nárůst hladiny moří"_cp, "Požární riziko"_cp,          "Srážkový stress"_cp,        "Tropická cyklóna"_cp,
    "Minotropická bouře"_cp,  "Přívalová povodeň"_cp,       "Krupobití"_cp,              "Bouřkový příval"_cp,
    "Tornádo"_cp,             "Tsunami",                    "Přírodní požár"_cp,         "Globální sesuv půdy"_cp,
    "Chladový stress"_cp,
};

// The condition is worked out by the caller before the call, so null tests on a section belong
// inside the condition itself. The key names the item the message is about.
void AddHsErrorIf(bool failed, const char* message, const char* key, TKXConsistList& list) {
  if (failed) list.AddError(message, key);
}

// The first two rules read the program's option groups and not the appraisal, so the same
// appraisal can pass on one installation and fail on another.
void CheckHsSettingsAndRisks(TKXDataObject& root, TKXConsistList& list) {
  AddHsErrorIf(OptionGroup(ogBanky)->GetString("HS.Osobni cislo").IsEmpty(),
               "V nastaveních programu musí být vyplněno číslo odhadce."_cp, "Číslo odhadu"_cp, list);
  AddHsErrorIf(OptionGroup(ogUser)->GetString("Město v 6 pádě"_cp).IsEmpty(),
               "V nastaveních programu musí být vyplněna položka - Město v 6. pádě."_cp, "Město v 6 pádě"_cp, list);
  TKXDataObject* risks = SubRecord(root, "Rizika");
  TKXDataObject* hazards = risks ? SubRecord(*risks, "FyzickaRizikaHS") : nullptr;
  // An absent risks section, an absent hazards record and a record not marked as loaded all end in
  // the same single warning. The mitigation rules are then skipped, as there are no provider's
  // levels to compare with.
  if (!hazards || !hazards->GetBool("Loaded")) {
    list.AddWarning("Fyzická rizika z databáze Munich RE nebyla načtena z datového balíčku REVu."_cp, "Rizika");
  } else {
    // The index picks both the record name and the label, so a new hazard needs its label at the
    // same position in kHsHazardLabels. A label left out at the end would be a null pointer there,
    // and CheckRiskMitigation builds a std::string from it.
    for (int i = 0; i < kPhysicalHazardCount; ++i)
      if (TKXDataObject* hazard = SubRecord(*hazards, PhysicalHazards()[i].record))
        CheckRiskMitigation(list, kHsHazardLabels[i], *hazard);
  }
  // The severity is asked for only when the first legal risk holds the value 2; without a risks
  // section the rule stays silent.
  AddHsErrorIf(
      risks && risks->GetByte("Rizika pravo.#0") == 2 && IsEmptyItem(*risks, "Rizika pravo zavaznost.#0"),
      "Na kartě rizika musí být vyplněna položka závažnost rizika pro riziko Nemovitá věc není řádně zapsaná v KN."_cp,
      "Rizika pravo zavaznost.#0", list);
}

// The bank's own appraisers take the order from the bank's systems.
void CheckHsOrder(TKXDataObject& root, TKXConsistList& list) {
  // The return also skips the location description rule at the end, which concerns the finding and
  // not the order.
  if (OptionGroup(ogBanky)->GetBool("HS.IsInterni")) return;
  TKXDataObject* title = SubRecord(root, "Titulni strana");
  // Without a title page each item counts as missing, so one absent section gives four errors
  // below, one for each item the user has to fill in.
  auto missing = [title](const char* item) { return !title || IsEmptyItem(*title, item); };
  AddHsErrorIf(missing("Datum objednavky"), "Musí být vyplněno datum objednávky."_cp, "Datum objednavky", list);
  AddHsErrorIf(missing("Ucel oceneni"), "Musí být vyplněn účel ocenění."_cp, "Ucel oceneni", list);
  AddHsErrorIf(missing("Objednatel.Mesto"), "Musí být vyplněna položka Obec v adrese objednatele."_cp,
               "Objednatel.Mesto", list);
  AddHsErrorIf(missing("Objednatel.PSC"), "Musí být vyplněna položka PSČ v adrese objednatele."_cp, "Objednatel.PSC",
               list);
  TKXDataObject* findings = SubRecord(root, "Nalez");
  AddHsErrorIf(!findings || IsEmptyRichText(*findings, "Mistopis TXT"),
               "Na kartě Nález a místopis musí být vyplněna položka Místopis."_cp, "Mistopis TXT", list);
}

void CheckHsFindingYears(TKXDataObject& findings, const TCheckContext& context, TKXConsistList& list) {
  // For property group 12 the years are kept on each building's card instead, where
  // CheckHsBuildings compares them in the same way.
  if (context.subject == psLand || context.propertyGroup == 12) return;
  const bool noYear = IsEmptyItem(findings, "Datum dokonceni");
  // This rule and the next test the same item and exclude each other by the state class, so a
  // missing year gives one error. Class 2, a building under construction, gets the wording that
  // accepts an estimated year.
  AddHsErrorIf(noYear && context.stateClass != 2,
               "Na kartě Nález a místopis musí být vyplněna položka Stavba dokončena v roce."_cp, "Datum dokonceni",
               list);
  AddHsErrorIf(noYear && context.stateClass == 2,
               "Na kartě Nález a místopis musí být vyplněn alespoň odhadový rok dokončení stavby."_cp,
               "Datum dokonceni", list);
  TKXString refusal;
  // The format is tested only when something is filled in, which keeps an empty item from being
  // reported twice. The validator's own explanation in refusal is not shown; the list gets the
  // fixed message.
  AddHsErrorIf(!noYear && (!ValidateStringPNUM4(findings.GetString("Datum dokonceni").c_str(), refusal)),
               "Údaj Stavba dokončena v roce musí být prostý letopočet."_cp, "Datum dokonceni", list);
  // The two kinds of reconstruction are separate bits, so a building can have both, and the rules
  // below depend on which of them are set.
  const std::uint32_t reconstruction = WholeItem(findings, "Rekonstrukce");
  const bool total = (reconstruction & kHsTotalReconstruction) != 0;
  const bool partial = (reconstruction & kHsPartialReconstruction) != 0;
  const std::uint16_t built = HsYearOf(findings, "Datum dokonceni");
  const auto totalYear = std::uint16_t(WholeItem(findings, "Rok celkove rekonstrukce"));
  const auto partialYear = std::uint16_t(WholeItem(findings, "Rok dilci rekonstrukce"));
  // Only a strictly later building year fails: built 1990 and rebuilt 1990 passes, built 2000 and
  // rebuilt 1995 does not.
  AddHsErrorIf(total && built > totalYear, "Na kartě Nález musí být Rok celkové rekonstrukce až po Roce výstavby."_cp,
               "Rok celkove rekonstrukce", list);
  // With both kinds set, the partial year is measured against the total one and the next rule
  // stays out. Built 1980, total 2005 and partial 2000 therefore give one error, here.
  AddHsErrorIf(total && partial && totalYear > partialYear,
               "Na kartě Nález musí být Rok dílčí rekonstrukce až po Roce celkové rekonstrukce."_cp,
               "Rok dilci rekonstrukce", list);
  AddHsErrorIf(partial && !total && built > partialYear,
               "Na kartě Nález musí být Rok dílčí rekonstrukce až po Roce výstavby."_cp, "Rok dilci rekonstrukce",
               list);
}

void CheckHsTitleCostsAndPrices(TKXDataObject& root, const TCheckContext& context, TKXConsistList& list) {
  const std::uint32_t purpose = root.GetDword("Titulni strana.Ucel uveru");
  // An unfilled purpose and a purpose with no bit set are both refused, since the value is a set
  // of bits and zero chooses nothing.
  AddHsErrorIf(purpose == kEmptyDword || purpose == 0, "Na titulní straně musí být vyplněn Účel úvěru."_cp,
               "Ucel uveru", list);
  TKXDataObject* deeds = SubRecord(root, "Listy vlastnictvi");
  // An empty street passes when the deeds say that the municipality has no street names; a missing
  // deeds section fails.
  AddHsErrorIf(
      !deeds || (IsEmptyItem(*deeds, "Ulice") && !deeds->GetBool("UliceNonExist")),
      "Na záložce Identifikace nemovitosti chybí vyplněn údaj Ulice. Pokud v dané obci ulice nejsou značeny vyplňte obec."_cp,
      "Ulice", list);
  TKXDataObject* costs = SubRecord(root, "Posouzeni nakladu");
  // A missing costs section counts as an unfilled item. That matters for the first rule below,
  // which can fail without the section; the two permit rules need it to exist.
  auto costMissing = [costs](const char* item) { return !costs || IsEmptyItem(*costs, item); };
  AddHsErrorIf(context.stateClass == 3 && costMissing("VelkaRenovace"),
               "Na kartě posouzení nákladů je nutné vyplnit položku Větší změna dokončené budovy."_cp, "VelkaRenovace",
               list);
  // The test of costs is part of this flag, and the rule on the start of proceedings relies on it:
  // it dereferences costs only after permitProcedure has proved true.
  const bool permitProcedure = context.stateClass != 1 && costs && WholeItem(*costs, "StavebniRad") == 2;
  AddHsErrorIf(permitProcedure && costMissing("StavebniPovoleniPredlozeno"),
               "Na kartě posouzení nákladů je nutné vyplnit položku Stavební povolení předloženo."_cp,
               "StavebniPovoleniPredlozeno", list);
  AddHsErrorIf(permitProcedure && WholeItem(*costs, "StavebniPovoleniPredlozeno") != 0 &&
                   costMissing("DatumZahajeniRizeni"),
               "Na kartě posouzení nákladů je nutné vyplnit položku Datum zahájení řízení."_cp, "DatumZahajeniRizeni",
               list);
  AddHsErrorIf(context.stateClass != 1 && is_NaN(root.GetDouble("Rekapitulace.Obvykla cena SS")),
               "Musí být vyplněna obvyklá cena pro stávající stav."_cp, "Obvykla cena SS", list);
  // Bit 1 of the purpose stands for a purchase and may be combined with others. The price must
  // then be a number of at least 100, so 99 fails and 100 passes; NaN is tested by itself because
  // a comparison with NaN is false.
  const double price = root.GetDouble("Rekapitulace.Kupni cena");
  AddHsErrorIf((purpose & 1) != 0 && (is_NaN(price) || price < 100),
               "Pro účel úvěru koupě, musí být uvedena položka Kupní cena."_cp, "Kupni cena", list);
}

// Each used and active yield object is checked by its first method's variant.
void CheckHsYieldMethods(TKXReview& review, TKXConsistList& list) {
  ForEachObject(review, false, [&](TKXObject& object) {
    // The method count is tested here so that GetMethod(0) below has a method to return. Objects
    // of other sections and those not in use are passed over.
    if (SectionCodeOf(object) != "SG_VYNOSY" || object.MethodCount() == 0 || !IsHsObjectInUse(object)) return;
    TKXMethod* method = object.GetMethod(0);
    // A method may have no variant, and a variant may have no check of its own; both cases pass
    // without a message.
    if (method->GetVariant() && method->GetVariant()->check) method->GetVariant()->check(method, list);
  });
}

// Testing the stored type first turns a wear that is absent or not a double into NaN, which the
// rules in CheckHsWear then treat as not given.
double HsWearOf(TKXDataObject& method) {
  return method.TestData("Opotrebeni.Opotrebeni") == dtDouble ? method.GetDouble("Opotrebeni.Opotrebeni") : KX_NaN;
}

// Both bounds belong to the range, so for 5 to 30 the values 5 and 30 pass. Without the NaN test a
// missing wear would count as inside, because both comparisons would be false.
bool HsWearOutside(double wear, double low, double high) { return is_NaN(wear) || wear < low || wear > high; }

// The wear that the building's state leads one to expect; only warnings.
void CheckHsWear(TKXDataObject& findings, double wear, const TCheckContext& context, TKXConsistList& list) {
  const char* key = "Opotrebeni.Opotrebeni";
  // A building under construction is judged by this one limit and never by the technical state. A
  // missing wear gives no warning, as NaN > 5 is false.
  if (context.stateClass == 2) {
    if (wear > 5) list.AddWarning("Opotřebení pro typ ocenění novostavba ve výstavbě by mělo být do 5%."_cp, key);
    return;
  }
  // A single building and a unit keep their technical state under different item names.
  const std::uint32_t state = WholeItem(findings, context.subject == psBuilding ? "Technicky stav" : "Technicky stav J");
  // The states exclude each other, so at most one message is set, and a state above 4 sets none.
  // The ranges overlap on purpose of the rules: a wear of 45 fits both state 2 and state 3.
  const char* message = nullptr;
  if (state == 0 && wear > 10) message = "Opotřebení novostavby by mělo být do 10%."_cp;
  if (state == 1 && HsWearOutside(wear, 5, 30))
    message = "Opotřebení výborně udržované stavby my mělo být v rozmezí 5% až 30%."_cp;
  if (state == 2 && HsWearOutside(wear, 20, 50))
    message = "Opotřebení dobře udržované stavby by mělo být v rozmezí 20% až 50%."_cp;
  if (state == 3 && HsWearOutside(wear, 40, 70))
    message = "Opotřebení neudržované stavby by mělo být v rozmezí 40% až 70%."_cp;
  // Only the lower bound is tested here, though the message names 100% as the upper one.
  if (state == 4 && (is_NaN(wear) || wear < 50))
    message = "Opotřebení stavby k celkové rekonstrukci by mělo v rozmezí 50% až 100%."_cp;
  if (message) list.AddWarning(message, key);
}

// An attachment counts by its mark or by its name. The name may stand anywhere in the text, but it
// is compared byte by byte, so a different letter case is not recognised.
bool IsHsCertificateAttachment(TKXDataObject& attachment) {
  if (attachment.GetBool("IsPENB")) return true;
  const std::string text = attachment.GetString("Text").c_str();
  for (const char* name : {"PENB", "Průkaz energetické náročnosti budovy"_cp, "Energetický průkaz"_cp})
    if (text.find(name) != std::string::npos) return true;
  return false;
}

void CheckHsCertificateAttachment(TKXDataObject& root, TKXDataObject* findings, const TCheckContext& context,
                                  TKXConsistList& list) {
  // Only the low byte of the certificate item decides; when it is zero, no document is expected
  // and the search is left out.
  if (!findings || (findings->GetDword("Energeticky prukaz") & 0xFF) == 0) return;
  if (PropertyKindCode(context.type) == pkLand) return;
  // The rows are visited to the end, and the flag keeps the first hit from being overwritten by a
  // later row. A missing attachments section leaves it false and so leads to the warning.
  bool found = false;
  if (TKXDataObject* filing = SubRecord(root, "Podklady"))
    ForEachRow(filing->GetList("Podklady"),
               [&found](TKXDataObject& attachment) { found = found || IsHsCertificateAttachment(attachment); });
  if (!found)
    list.AddWarning(
        "V přílohách odhadu nebyl nalezen Průkaz energetické náročnosti budovy, tento problém může být způsoben zadáním jiného názvu než jaký je v nábídce."_cp,
        "Prilohy.Podklady");
}

}  // namespace

void CheckRiskMitigation(TKXConsistList& list, const char* label, TKXDataObject& hazard) {
  const std::uint32_t value = hazard.GetDword("Value");
  // An unfilled level is told apart from a changed one by its own test. A level of 10 or less is
  // the provider's and needs no reason; a level of 12 without a reason and without a description
  // gives two errors.
  if (value == kEmptyDword || value <= kMitigatedLevelBase) return;
  const std::string start = "U fyzického rizika "_cp + std::string(label);
  if (IsEmptyItem(hazard, "MitigationReason"))
    list.AddError((start + " musí být uveden důvod mitigace."_cp).c_str(), "Rizika");
  if (IsEmptyRichText(hazard, "MitigationDescription"))
    list.AddError((start + " musí být uveden v poli Popis uvedeny důvody změny hodnocení rizika."_cp).c_str(), "Rizika");
}

int CheckHsAppraisal(TKXReview& review, TKXConsistList& list) {
  TKXDataObject& root = review.GetRootData();
  TCheckContext context = CheckContextOf(root);
  // The state class is set here, from the low byte of the building type, before any rule runs: the
  // rules on years, costs, buildings and wear all branch on it.
  context.stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby") & 0xFF);
  CheckHsSettingsAndRisks(root, list);
  CheckHsOrder(root, list);
  TKXDataObject* findings = SubRecord(root, "Nalez");
  // Without the finding there are no years to compare. CheckHsOrder has by then reported the
  // missing section through the location description, except for the bank's own appraisers.
  if (findings) CheckHsFindingYears(*findings, context, list);
  CheckHsTitleCostsAndPrices(root, context, list);
  CheckHsBuildings(review, context, list);
  CheckHsYieldMethods(review, list);
  if (context.subject == psBuilding || context.subject == psUnit) {
    // Without a building object there is nothing to weigh the wear or the certificate against.
    TKXObject* building = review.FindObject("SG_OBJEKTY", false);
    // This return also passes over the attachment check after the block, which land and other
    // subjects still reach.
    if (!building) return 0;
    if (building->MethodCount() > 0 && findings)
      CheckHsWear(*findings, HsWearOf(building->GetMethod(0)->GetData()), context, list);
  }
  CheckHsCertificateAttachment(root, findings, context, list);
  return 0;
}

void HsBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  if (appraisal.review) CheckHsAppraisal(*appraisal.review, list);
}
