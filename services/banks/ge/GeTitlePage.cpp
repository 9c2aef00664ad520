/*
 * Fills the record from which the title page report is printed. GeTitleReportData finds the
 * appraisal on the report's data stack, makes the record and hands it to the stack;
 * FillGeTitlePage collects the values from the root data, the building and land methods and
 * helpers shared by the banks. The codes of the appraisal are read once and passed to the steps
 * that depend on them. Where a source is absent, the step mostly leaves its fields as they were.
 */
#include "services/banks/ge/GeTitlePage.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/BankObjectWalk.h"
#include "services/banks/common/BankPropertyTexts.h"
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/common/BankTitleTexts.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/stack/DataStack.h"
#include "report/data/TitlePageReportData.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"

#include <memory>

namespace {

// One walk over the appraisal's objects yields both texts, the land parcels and the other
// structures.
void FillGeObjectWalk(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  const TBankObjectWalk walk = WalkBankTitleObjects(review, codes);
  record.SetString("Pozemky", walk.landParcels);
  record.SetString("Stavby", walk.otherStructures);
}

// The parcels under the one building the current building method stands for (a unit's
// building for a unit), whatever other buildings the appraisal values.
void FillGeAppraisedBuilding(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  TKXDataObject* deeds = review.GetRootData().GetDataObject("Listy vlastnictvi");
  // Starts as empty, so without the building method's data the parcels are looked up for no
  // building.
  std::uint32_t index = kEmptyDword;
  TKXDataObject* building = nullptr;
  if (TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false)) {
    index = data->GetDword("IdxStavbaLV");
    AnsiString message;
    // For a unit the method's index names the unit, so it is exchanged for the index of the unit's
    // building before that is looked up. For a building or a complex it names the building
    // already.
    if (codes.subject == psUnit) {
      if (TKXDataObject* unit = FindUnitByIndex(deeds, index, message)) {
        index = unit->GetDword("StavbaIdx");
        building = FindBuildingByIndex(deeds, index, message);
      }
    } else if (codes.subject == psBuilding || codes.subject == psComplex) {
      building = FindBuildingByIndex(deeds, index, message);
    }
  }
  bool isUsed = false;
  // The call needs a variable for isUsed, but its answer plays no part here.
  record.SetString("CislaParcel zastavenych", ParcelsUnderBuildingText(deeds, index, isUsed));
  // Without a building found the text falls back to "na pozemku parc. č.", the same as for a
  // building that is not part of its parcel.
  record.SetString("Na pozemku txt", building && building->GetBool("JeSoucasti") ? "součást pozemku p.č."_cp
                                                                                 : "na pozemku parc. č."_cp);
}

// The suffix chooses the set of fields: "" writes "Pocet bytu", " BS" writes "Pocet bytu BS". A
// new suffix needs fields of that name in the record's class.
void SetGeBuildingCounts(TKXDataObject& data, const char* suffix, TKXDataObject& record) {
  const AnsiString state = suffix;
  record.SetDword(("Pocet bytu" + state).c_str(), data.GetDword("Pocet bytovych jednotek"));
  record.SetDword(("Pocet nebytu" + state).c_str(), data.GetDword("Pocet nebytovych jednotek"));
  record.SetWord(("Pocet stani" + state).c_str(), data.GetWord("Pocet stani"));
}

// The current building's construction and counts; a reconstruction's future building adds its
// counts beside them.
void FillGeBuildings(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  if (TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false)) {
    // An empty text is not written, so an unknown construction does not overwrite the field.
    if (const AnsiString text = BankConstructionText(data->GetDword("Konstrukcni charakteristika")); !text.empty())
      record.SetString("Konstrukce txt", text);
    SetGeBuildingCounts(*data, "", record);
  }
  // The future building is looked at for state class 3 alone; for others the " BS" counts are not
  // written.
  if (codes.stateClass != 3) return;
  if (TKXDataObject* future = review.FindMethodData("SG_OBJEKTY", true)) SetGeBuildingCounts(*future, " BS", record);
}

void FillGeLandPrices(TKXReview& review, TKXDataObject& record) {
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  if (!land) return;
  // The record's present prices go in as starting values, because SetLandUnitPrices works on them
  // by reference. A price it leaves alone is thus written back unchanged.
  double price = record.GetDouble("JC Poz S");
  double futurePrice = record.GetDouble("JC Poz B");
  SetLandUnitPrices(*land, price, futurePrice);
  record.SetDouble("JC Poz S", price);
  record.SetDouble("JC Poz B", futurePrice);
}

}  // namespace

// Without a title page in the appraisal the record is left untouched. Texts that may be missing
// are tested before writing, a null type name as well as an empty valuation type.
void FillGeTitlePage(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  if (!titlePage) return;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  if (const char* name = PropertyTypeFullName(codes.propertyType)) record.SetString("Typ nemovitosti txt", name);
  if (const AnsiString text = ValuationTypeText(titlePage->GetDword("Typ stavby"), codes.subject, false); !text.empty())
    record.SetString("Typ oceneni txt", text);
  FillBankDeedTexts(root, review.FindMethodData("SG_OBJEKTY", false), record);
  FillBankUseTexts(root, record);
  FillGeAppraisedBuilding(review, codes, record);
  FillGeObjectWalk(review, codes, record);
  FillGeLandPrices(review, record);
  FillGeBuildings(review, codes, record);
  FillAppraisedBuildingNumbers(review, codes, record);
  FillBankTitleItems(review, codes, record);
  FillBankOrderer(root, record);
  FillBankContractor(root, record, false);
  record.SetString("Cislo odhadu txt", BankAppraisalNumberText(root, "GE.Osobni cislo"));
  record.SetDword("Pocet stran priloh", AttachedPageCount(root));
  FillBankLocationTexts(root, record);
  FillPropertyKindFlags(codes.propertyGroup, record);
  // A family house among the sets of buildings is a house to MONETA too.
  if (codes.propertyType == 81) record.SetBool("IsRD", true);
}

// Returns null when the stack holds no appraisal. The class is found by name, so
// RegisterGeDataClasses must have run. The record belongs to the unique_ptr while it is filled,
// and is freed if filling throws; afterwards the stack takes it over and the caller must not
// delete the returned pointer.
TKXDataObject* GeTitleReportData(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  auto record = std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass("DC_TITULNI_GE_V"));
  FillGeTitlePage(*review, *record);
  return stack.AdoptRunRecord(std::move(record));
}
