/*
 * Fills the deed-related texts that reports print, on the root record, on the protocols and on the
 * deeds themselves. All three public fillers start from the root's identification record and reach
 * lists through ListOf, which checks the item's type. Whether the methodology keeps deeds per
 * state decides both where a protocol's building is looked up and whether owners are marked.
 */
#include "appraisal/review/report/ReportDeedTexts.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"
#include "appraisal/review/recapitulation/ReportDeedNumbers.h"

#include <cstdint>

namespace {

constexpr std::uint8_t kOtherPartKind = 2;

bool DeedsPerState(const AppraisalCodes& codes) { return MethodologySendInfo(codes.methodology)->deedListsPerState != 0; }

TKXList* ListOf(TKXDataObject* record, const char* list) {
  return record && record->TestData(list) == dtList ? record->GetList(list) : nullptr;
}

void FillProtocolBuilding(TKXDataObject& protocol, TKXDataObject* identification, const AppraisalCodes& codes) {
  const std::uint32_t index = protocol.GetDword("IdxStavbaProtokolLV");
  // Stays null when the methodology has one set of deeds or the future list is absent; the lookups
  // below then search the identification record instead.
  TKXList* futureDeeds = DeedsPerState(codes) ? ListOf(identification, "Listy vlastnictvi BS") : nullptr;
  // The finders require this argument; its content is not used here.
  AnsiString message;
  if (codes.subject == psUnit) {
    TKXDataObject* unit = futureDeeds ? FindUnitByIndexInList(futureDeeds, index, message)
                                      : FindUnitByIndex(identification, index, message);
    if (unit) protocol.SetString("Hlavni stavba", UnitLabel(identification, *unit, true, true));
    return;
  }
  TKXDataObject* building = futureDeeds ? FindBuildingByIndexInList(futureDeeds, index, message)
                                        : FindBuildingByIndex(identification, index, message);
  // An index that finds nothing leaves the protocol's existing texts in place.
  if (!building) return;
  const AnsiString label = BuildingLabel(identification, *building, true, true, true);
  protocol.SetString("Hlavni stavba", label);
  protocol.SetString("Adresa nemovitosti", label);
}

AnsiString ParcelTypeWithOrigin(TKXDataObject& parcel) {
  AnsiString text = parcel.GetString("TypParcely");
  // Only type code 1 gets an origin suffix: with origin code 1 the type text is followed by "
  // (PK)". Other types and other origin codes return the plain text.
  if (parcel.GetDword("TypParcelyCode") != 1) return text;
  switch (parcel.GetDword("PuvodParcelyCode")) {
    case 0: return text + " (EN)";
    case 1: return text + " (PK)";
    case 2: return text + " (GP)";
    default: return text;
  }
}

void FillDeed(TKXDataObject& deed, TKXList* deeds, bool markOwners) {
  if (markOwners) ForEachRow(ListOf(&deed, "Vlastnici"), [](TKXDataObject& owner) { owner.SetBool("IsUsed", true); });
  ForEachRow(ListOf(&deed, "Pozemky"),
             [](TKXDataObject& parcel) { parcel.SetString("TypAPuvodParcely", ParcelTypeWithOrigin(parcel)); });
  ForEachRow(ListOf(&deed, "Stavby"), [&](TKXDataObject& building) {
    // BuildingSiteParcelsText takes this flag as an argument; the value is dropped, as only the
    // text is needed. The whole deed list is passed along with the building, not just the deed it
    // stands on.
    bool used = false;
    building.SetString("NaPozemkuPC", BuildingSiteParcelsText(deeds, building, used));
  });
}

}  // namespace

AnsiString JoinLandParcelNumbers(TKXDataObject* landData) {
  AnsiString joined;
  ForEachRow(ListOf(landData, "Pozemky"), [&](TKXDataObject& row) {
    if (row.GetByte("KindOfPart") == kOtherPartKind) return;
    // The separator goes in only once something has been joined, so a skipped first row leaves no
    // leading comma: rows 12/1, a part of kind 2 and 15 give "12/1, 15".
    if (!joined.empty()) joined += ", ";
    joined += row.GetString("Parcelni cislo.PC");
  });
  return joined;
}

void FillReportDeedTexts(TKXDataObject& root, TKXDataObject* landData, TKXDataObject* buildingData) {
  TKXDataObject* identification = SubRecord(root, "Listy vlastnictvi");
  root.SetString("PPTH LV", LvNumbersText(identification));
  // Without an identification record the text is written as empty, which clears a value from an
  // earlier run.
  root.SetString("PPTH KU", identification ? identification->GetString("KU TXT") : TKXString());
  root.SetString("PPTH Pozemky", JoinLandParcelNumbers(landData));
  FillReportDeedNumbers(root, buildingData);
}

void FillProtocolBuildings(TKXDataObject& root, const AppraisalCodes& codes) {
  TKXDataObject* identification = SubRecord(root, "Listy vlastnictvi");
  // The identification may be null here and is passed on to the finders as it is.
  ForEachRow(ListOf(&root, "Protokoly"),
             [&](TKXDataObject& protocol) { FillProtocolBuilding(protocol, identification, codes); });
}

void FillDeedItemTexts(TKXDataObject& root, const AppraisalCodes& codes) {
  TKXDataObject* identification = SubRecord(root, "Listy vlastnictvi");
  TKXList* deeds = ListOf(identification, "Listy vlastnictvi");
  if (!deeds) return;
  // In mode 0 only the first deed is in use, so the loop below stops after index 0; in any other
  // mode it runs through all deeds.
  const bool allDeeds = identification->GetByte("LV mode") != 0;
  const bool markOwners = !DeedsPerState(codes);
  // Empty list elements and elements without internal data are skipped. In mode 0 an empty first
  // element therefore means no deed is filled, as the loop does not look for the next one.
  for (std::uint16_t i = 0; i < deeds->GetCount() && (allDeeds || i == 0); ++i)
    if (TKXBasic* element = deeds->GetItem(i))
      if (auto* deed = static_cast<TKXDataObject*>(element->GetInternalData())) FillDeed(*deed, deeds, markOwners);
}
