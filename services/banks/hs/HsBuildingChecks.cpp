/*
 * Checks the cost valuation card of each building and reports unfilled or contradictory items as
 * errors. CheckHsBuildings walks the objects of the current state and, for a reconstruction, those
 * of the future state, and passes the data of each one's first method to CheckHsBuildingMethod.
 * That function chooses the groups of rules by the property's group and type: heating first, then
 * the technical state and certificate of a complex, then the energy data where it applies. The
 * messages go through one HsCardErrors per card, which puts the name of the card in front.
 */
#include "services/banks/hs/HsBuildingChecks.h"

#include "services/banks/hs/HsCheckValues.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostMethodComputation.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <string>

namespace {

// The errors of one building's card: the future state's card carries its own name.
class HsCardErrors {
 public:
  // The start of the sentence is chosen once per card and ends without a space, so each tail
  // handed to Add must begin with one: the start and " vyplněna položka Střecha." make a whole
  // sentence.
  HsCardErrors(bool future, TKXConsistList& list)
      : prefix_(future ? "Na kartě Věcná hodnota - budoucí stav musí být"_cp : "Na kartě Věcná hodnota musí být"_cp),
        list_(list) {}

  void Add(bool failed, const char* key, const char* tail) const {
    if (!failed) return;
    const std::string message = prefix_ + tail;
    list_.AddError(message.c_str(), key);
  }

 private:
  std::string prefix_;
  // The list is only referred to, so this object must not outlive it; it is created for one card
  // and dropped when that card is done.
  TKXConsistList& list_;
};

// Type 81 is treated as a house whatever its group. HsEnergyDataApply repeats the same condition,
// so the two need to change together.
bool IsHsHouseHeating(const TCheckContext& context) { return context.propertyGroup == 1 || context.type == 81; }

bool IsHsFlatsGroup(const TCheckContext& context) {
  return context.propertyGroup == 2 || context.propertyGroup == 3 || context.propertyGroup == 7;
}

bool IsHsUnitSet(const TCheckContext& context) { return context.type == 83 || context.type == 85; }

// The heating list the cost-method frame offers for the property.
const SelItem* HsHeatingChoices(const TCheckContext& context) {
  // The order decides when a property fits more than one test: the house comes first. Of the
  // properties CheckHsBuildings lets through, only group 12 can get as far as the third list.
  if (IsHsHouseHeating(context)) return HeatingItems(HeatingList::A);
  if (IsHsFlatsGroup(context) || IsHsUnitSet(context)) return HeatingItems(HeatingList::B);
  return HeatingItems(HeatingList::C);
}

bool IsHsHeatingEntry(std::uint32_t heating, const SelItem* choices) {
  // The marks that open and close a group in the list are not choices, so they are refused before
  // the search, which might otherwise find them as entries.
  if (heating == kSelItemGroupStart || heating == kSelItemGroupEnd) return false;
  // Belonging to the offered list is required, not just being filled in: a value that is valid
  // only in another property's list counts as missing.
  return FindSelItem(heating, choices) != nullptr;
}

void CheckHsHeating(TKXDataObject& method, const TCheckContext& context, bool future, const HsCardErrors& errors) {
  // The main heating is asked for on the current state's card only, while the supplementary source
  // below is asked for in both states.
  if (!future)
    errors.Add(!IsHsHeatingEntry(method.GetDword("Vytapeni"), HsHeatingChoices(context)), "Vytapeni",
               " vyplněna položka Vytápění."_cp);
  errors.Add(IsEmptyItem(method, "Doplnkovy zdroj vytapeni"), "Doplnkovy zdroj vytapeni",
             " vyplněna položka Doplňkový zdroj vytápění."_cp);
  // How the supplementary source is used matters only when there is one; a stored zero means none
  // and asks for nothing more.
  errors.Add(WholeItem(method, "Doplnkovy zdroj vytapeni") != 0 && IsEmptyItem(method, "Vyuziti doplnkoveho zdroje"),
             "Vyuziti doplnkoveho zdroje", " vyplněna položka Možnost využití doplňkového zdroje."_cp);
}

// The technical state of a complex's building, with its reconstruction years.
void CheckHsTechnicalState(TKXDataObject& method, bool future, const HsCardErrors& errors) {
  // The years follow the same rules as in CheckHsFindingYears, but they are read from the
  // building's own card, since a complex can have buildings of different ages.
  const std::uint32_t reconstruction = WholeItem(method, "TechnickyStav.Rekonstrukce");
  const bool total = (reconstruction & kHsTotalReconstruction) != 0;
  const bool partial = (reconstruction & kHsPartialReconstruction) != 0;
  const std::uint16_t built = HsYearOf(method, "TechnickyStav.Datum dokonceni");
  const std::uint16_t totalYear = std::uint16_t(WholeItem(method, "TechnickyStav.Rok celkove rekonstrukce"));
  const std::uint16_t partialYear = std::uint16_t(WholeItem(method, "TechnickyStav.Rok dilci rekonstrukce"));
  errors.Add(IsEmptyItem(method, "TechnickyStav.Datum dokonceni"), "TechnickyStav.Datum dokonceni",
             future ? " vyplněna položka Stavba dokonečena v roce."_cp : " vyplněna položka Stavba dokončena v roce."_cp);
  // A year is required only for the kind of reconstruction that is marked, each bit on its own.
  errors.Add(total && IsEmptyItem(method, "TechnickyStav.Rok celkove rekonstrukce"),
             "TechnickyStav.Rok celkove rekonstrukce", " vyplněna položka Rok celkové rekonstrukce."_cp);
  errors.Add(partial && IsEmptyItem(method, "TechnickyStav.Rok dilci rekonstrukce"),
             "TechnickyStav.Rok dilci rekonstrukce", " vyplněna položka Rok dílčí rekonstrukce."_cp);
  errors.Add(IsEmptyItem(method, "TechnickyStav.Technicky stav"), "TechnickyStav.Technicky stav",
             " vyplněna položka Stavebně technický stav."_cp);
  // Equal years pass. With both kinds marked, the partial year is compared with the total one, and
  // only a partial reconstruction alone is compared with the building year: built 1970, total 2010
  // and partial 2005 fail in the second rule and not in the third.
  errors.Add(total && built > totalYear, "Rok celkove rekonstrukce",
             " Rok celkové rekonstrukce až po Roce výstavby."_cp);
  errors.Add(total && partial && totalYear > partialYear, "Rok dilci rekonstrukce",
             " Rok dílčí rekonstrukce až po Roce celkové rekonstrukce."_cp);
  errors.Add(partial && !total && built > partialYear, "Rok dilci rekonstrukce",
             " Rok dílčí rekonstrukce až po Roce výstavby."_cp);
}

// The energy certificate of a complex's building; a class from A to G asks for its figures,
// none ("0") for the reason.
void CheckHsCertificate(TKXDataObject& method, const HsCardErrors& errors) {
  // Only the low byte counts, read as a signed number. A byte of 255 becomes -1 and is then
  // neither a class nor the "0" that asks for a reason, so it sets off neither group of rules.
  const auto certificate = std::int8_t(std::uint8_t(WholeItem(method, "PENB.Energeticky prukaz")));
  // The classes A to G are the numbers 1 to 7, so C is 3.
  const bool classified = certificate >= 1 && certificate <= 7;
  // The rules do not stop at the first failure: a classified building with none of its figures
  // filled in gets seven errors, from the date down to the certificate's author.
  errors.Add(classified && IsEmptyItem(method, "PENB.Energeticky prukaz ze dne"), "PENB.Energeticky prukaz",
             " vyplněna položka Průkaz energetické náročnosti budovy ze dne."_cp);
  errors.Add(classified && !HsAmountGiven(method, "PENB.Merna spotreba energie"), "PENB.Merna spotreba energie",
             " vyplněna položka Celková dodaná energie."_cp);
  errors.Add(classified && !HsAmountGiven(method, "PENB.Energeticky vztazna plocha"), "PENB.Energeticky vztazna plocha",
             " vyplněna položka Celková energeticky vztažná plocha."_cp);
  errors.Add(classified && IsEmptyItem(method, "PENB.Primarni energie"), "PENB.Primarni energie",
             " vyplněna položka Primární energie podle vyhlášky."_cp);
  // The reference energy is the one figure that can be waived, by the mark that the certificate
  // does not give it.
  errors.Add(classified && !method.GetBool("PENB.NoRefEnergy") && !HsAmountGiven(method, "PENB.Referencni energie"),
             "PENB.Referencni energie", " vyplněna položka Referencni primární energie podle vyhlášky."_cp);
  errors.Add(classified && IsEmptyItem(method, "PENB.Vyhlaska PENB"), "PENB.Vyhlaska PENB",
             " vyplněna položka PENB byl zpracován podle vyhlášky."_cp);
  errors.Add(classified && IsEmptyItem(method, "PENB.Zpracovatel PENB"), "PENB.Zpracovatel PENB",
             " vyplněna položka Zpracovatel průkazu energetické náročnosti budovy."_cp);
  errors.Add(IsEmptyItem(method, "PENB.Energeticky prukaz"), "PENB.Energeticky prukaz",
             " vyplněna položka Průkaz energetické náročnosti budovy."_cp);
  // A certificate that does not exist has to be explained in the comment; a classified one may
  // leave it empty.
  errors.Add(certificate == 0 && IsEmptyItem(method, "PENB.Duvod komentar"), "PENB.Duvod komentar",
             " vyplněna položka Komentář k průkazu energetické náročnosti budovy."_cp);
}

// A unit of a set of units carries the building's energy data only when it leads its building.
bool HsEnergyDataApply(TKXDataObject& root, TKXDataObject& method, const TCheckContext& context, bool future) {
  if (IsHsFlatsGroup(context) || context.propertyGroup == 1 || context.type == 81) return true;
  // The kind of property is tested first, so the search for the leading unit is made for sets of
  // units only. The unit is identified by the address of its record, which must therefore be the
  // record held by the appraisal and not a copy.
  return IsHsUnitSet(context) && IsLeadUnitOfBuilding(root, &method, future);
}

// These items are required whatever the other answers are. The roof is kept on the method itself,
// the rest in its energy data.
void CheckHsEnvelope(TKXDataObject& method, const HsCardErrors& errors) {
  errors.Add(IsEmptyItem(method, "Strecha"), "Strecha", " vyplněna položka Střecha."_cp);
  errors.Add(IsEmptyItem(method, "DataENA.Typ svitidel"), "DataENA.Typ svitidel",
             " vyplněna položka Převažující typ svítidel."_cp);
  errors.Add(IsEmptyItem(method, "DataENA.Zatepleni sten"), "DataENA.Zatepleni sten",
             " vyplněna položka Dodatečné zateplení obvodových stěn."_cp);
  errors.Add(IsEmptyItem(method, "DataENA.Zatepleni strech"), "DataENA.Zatepleni strech",
             " vyplněna položka Dodatečné zateplení střechy."_cp);
  errors.Add(IsEmptyItem(method, "DataENA.Zatepleni podlahy"), "DataENA.Zatepleni podlahy",
             " vyplněna položka Dodatečné zateplení podlahy."_cp);
  errors.Add(IsEmptyItem(method, "DataENA.Vymena otvoru"), "DataENA.Vymena otvoru",
             " vyplněna položka Proběhla výměna výplní otvorů."_cp);
}

void CheckHsHotWaterAndSources(TKXDataObject& method, const TCheckContext& context, const HsCardErrors& errors) {
  errors.Add(IsEmptyItem(method, "DataENA.Zdroj ohrevu TV"), "DataENA.Zdroj ohrevu TV",
             " vyplněna položka Zdroj tepla pro ohřev teplé vody."_cp);
  // Only the answer 1 asks for the age and the number of panels; other answers end the matter.
  // Leaving the question itself unanswered is a separate error below.
  const bool solar = (WholeItem(method, "DataENA.Solar pro TV") & 0xFF) == 1;
  errors.Add(solar && IsEmptyItem(method, "DataENA.Stari solaru"), "DataENA.Stari solaru",
             " vyplněna položka Stáří instalace solárně termického systému."_cp);
  errors.Add(solar && IsEmptyItem(method, "DataENA.Pocet solaru"), "DataENA.Pocet solaru",
             " vyplněna položka Počet panelů termického systému."_cp);
  errors.Add(IsEmptyItem(method, "DataENA.Solar pro TV"), "DataENA.Solar pro TV",
             " vyplněna položka Využití solární energie pro ohřev TV."_cp);
  // The use of forced ventilation is asked of houses only, and only once the question about heat
  // recovery has been answered.
  errors.Add(IsHsHouseHeating(context) && !IsEmptyItem(method, "DataENA.Rekuperace") &&
                 IsEmptyItem(method, "DataENA.Pouziti rekuperace"),
             "DataENA.Pouziti rekuperace", " vyplněna položka Rozash použití nuceného větrání."_cp);
  // Here a value other than zero counts as present, unlike the solar heating above, where it must
  // be exactly 1.
  const bool photovoltaics = WholeItem(method, "DataENA.Fotovoltaika") != 0;
  errors.Add(photovoltaics && IsEmptyItem(method, "DataENA.Vyuziti fotovoltaiky"), "DataENA.Vyuziti fotovoltaiky",
             " vyplněna položka Využití produkce fotovoltaiky."_cp);
  errors.Add(photovoltaics && !HsAmountGiven(method, "DataENA.Vykon fotovoltaiky"), "DataENA.Vykon fotovoltaiky",
             " vyplněna hodnota Výkon stávající fotovoltaiky."_cp);
}

void CheckHsApartmentBuilding(TKXDataObject& method, const TCheckContext& context, const HsCardErrors& errors) {
  // Ventilation is asked for in groups 2, 3 and 7, whereas the rules after the return hold for
  // groups 2 and 3 alone.
  errors.Add(IsHsFlatsGroup(context) && IsEmptyItem(method, "DataENA.Zpusob vetrani nemovitosti"),
             "DataENA.Zpusob vetrani nemovitosti", " vyplněna položka Způsob větrání nemovitosti."_cp);
  if (context.propertyGroup != 2 && context.propertyGroup != 3) return;
  errors.Add(IsEmptyItem(method, "Druh stavby"), "Druh stavby", " vyplněna položka Druh stavby."_cp);
  errors.Add(!HsAmountGiven(method, "Zastavena plocha BD"), "Zastavena plocha BD",
             " vyplněna hodnota Zastavěná plocha."_cp);
  // A roof with the code 3 makes the question about a habitable attic unnecessary; for other codes
  // it must be answered.
  errors.Add(WholeItem(method, "Strecha") != 3 && IsEmptyItem(method, "Obytne podkrovi"), "Obytne podkrovi",
             " vyplněna položka Obytné podkroví."_cp);
}

void CheckHsBuildingMethod(TKXDataObject& root, TKXDataObject& method, const TCheckContext& context, bool future,
                           TKXConsistList& list) {
  const HsCardErrors errors(future, list);
  CheckHsHeating(method, context, future, errors);
  // The technical state and the certificate are read from the card only for a complex.
  if (context.propertyGroup == 12) {
    CheckHsTechnicalState(method, future, errors);
    CheckHsCertificate(method, errors);
  }
  // The return comes after the heating rules, so a unit that does not lead its building is still
  // checked for heating and only spared the energy data of the whole building.
  if (!HsEnergyDataApply(root, method, context, future)) return;
  CheckHsEnvelope(method, errors);
  CheckHsHotWaterAndSources(method, context, errors);
  CheckHsApartmentBuilding(method, context, errors);
}

bool HsBuildingRulesApply(const TCheckContext& context) {
  return IsHsHouseHeating(context) || IsHsFlatsGroup(context) || IsHsUnitSet(context) || context.propertyGroup == 12;
}

}  // namespace

void CheckHsBuildings(TKXReview& review, const TCheckContext& context, TKXConsistList& list) {
  // Leaves at once for properties without such rules, which is also what keeps them from being
  // measured against a heating list that is not theirs.
  if (!HsBuildingRulesApply(context)) return;
  for (const bool future : {false, true}) {
    // Only a reconstruction values a future state.
    if (future && context.stateClass != 3) break;
    ForEachObject(review, future, [&](TKXObject& object) {
      // Only the first method is checked, and the count is tested so that it exists when it is
      // fetched below.
      if (SectionCodeOf(object) != "SG_OBJEKTY" || object.MethodCount() == 0) return;
      // Being in use is a condition for the current state only; a future object is checked either
      // way.
      if (!future && !IsHsObjectInUse(object)) return;
      // The root record goes along because finding the leading unit of a building means looking
      // beyond this one card.
      CheckHsBuildingMethod(review.GetRootData(), object.GetMethod(0)->GetData(), context, future, list);
    });
  }
}
