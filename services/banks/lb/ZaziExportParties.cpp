/*
 * Fills who and where in the export record: identification, client, owners and the property's
 * address, drawn mainly from the title page and the title deeds. ReadZaziExportSubject classifies
 * the appraisal, and FillZaziPropertyAddress uses the result to decide whether a valued unit, a
 * building or simply the first deed supplies the address. Owners become rows of the list
 * "Vlastnici", named by type of ownership and marked with what their deed holds.
 */
#include "services/banks/lb/ZaziCodes.h"
#include "services/banks/lb/ZaziExportFill.h"
#include "services/banks/common/BankPropertyPlace.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/review/model/Posudek.h"

namespace {

// What the owners of a deed hold: buildings or units and parcels 0, buildings or units alone
// 1, parcels alone 2; an empty deed gives the empty byte.
std::uint8_t ZaziOwnershipForm(TKXDataObject& deed) {
  // A missing list counts as empty, so a deed with one unit and no parcel list gives 1.
  auto count = [&deed](const char* list) { return deed.GetList(list) ? deed.GetList(list)->GetCount() : 0; };
  const bool built = count("Stavby") > 0 || count("Jednotky") > 0;
  const bool parcels = count("Pozemky") > 0;
  if (built) return parcels ? 0 : 1;
  return parcels ? 2 : kEmptyByte;
}

// Type 0 is a person with separate name items, type 1 fills only the company name, type 2 is a
// married couple. Vlastnictvi is 1 for the couple and 2 for the other two; an unknown type leaves
// both the name and Vlastnictvi unwritten.
void FillZaziOwnerName(TKXDataObject& owner, TKXDataObject& row) {
  switch (owner.GetDword("TypVlastnictviCode")) {
    case 0:
      row.SetString("Titul", owner.GetString("Vlastnik.Titul pred"));
      row.SetString("Jmeno", owner.GetString("Vlastnik.Jmeno"));
      row.SetString("Prijmeni", owner.GetString("Vlastnik.Prijmeni"));
      row.SetByte("Vlastnictvi", 2);
      break;
    case 1:
      row.SetString("Spolecnost", owner.GetString("Nazev"));
      row.SetByte("Vlastnictvi", 2);
      break;
    case 2:
      // The couple shares one row, so their joint name goes in as one text under Spolecnost.
      row.SetString("Spolecnost", SpousesJointName(owner).c_str());
      row.SetByte("Vlastnictvi", 1);
      break;
    default:
      break;
  }
}

void AppendZaziOwner(TKXDataObject& deed, TKXDataObject& owner, TKXDataObject& record) {
  TKXDataObject& row = *AppendListRecord(&record, "Vlastnici");
  FillZaziOwnerName(owner, row);
  row.SetString("ICO RC", owner.GetString("Vlastnik.ICO"));
  // Depends on the deed, not on the owner: all rows of one deed carry the same value.
  row.SetByte("Forma VP", ZaziOwnershipForm(deed));
  row.SetString("Adresa.Ulice", owner.GetString("Vlastnik.Ulice"));
  row.SetString("Adresa.Cislo popisne", owner.GetString("Vlastnik.CP"));
  row.SetString("Adresa.Cislo orientacni", owner.GetString("Vlastnik.CO"));
  row.SetString("Adresa.PSC", owner.GetString("Vlastnik.PSC"));
  row.SetString("Adresa.Obec", owner.GetString("Vlastnik.Mesto"));
}

// Leaves out the house number, which FillZaziPropertyAddress takes from the unit or building; an
// address from the first deed therefore gets none.
void CopyZaziDeedAddress(TKXDataObject& deed, TKXDataObject& record) {
  record.SetString("Adresa nemovitosti.PSC", deed.GetString("PSC"));
  record.SetString("Adresa nemovitosti.Ulice", deed.GetString("Ulice"));
  record.SetString("Adresa nemovitosti.Cislo orientacni", deed.GetString("Cislo orientacni"));
  // A deed still in the placeholder place names no municipality.
  if (titledeed::HasChosenPlace(deed)) record.SetString("Adresa nemovitosti.Obec", deed.GetString("Obec TXT"));
}

}  // namespace

ZaziExportSubject ReadZaziExportSubject(TKXDataObject& root) {
  return {PropertySubjectCode(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"))),
          BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"))};
}

void FillZaziIdentification(TKXDataObject& root, TKXDataObject& record) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  if (banks) record.SetString("Osob cislo odhadce", banks->GetString("ZAZI.Osobni cislo"));
  record.SetString("Kod odhadu", LbAppraisalCode(root, '/'));
  record.SetString("Datum vyhotoveni", root.GetString("Titulni strana.Datum vyhotoveni"));
  record.SetWord("Typ nemovitosti", ZaziPropertyTypeCode(root.GetWord("Titulni strana.Typ nemovitosti")));
  // Only the low byte of the dword is converted: 258 would arrive as 2.
  record.SetWord("Typ oceneni", ZaziValuationTypeCode(std::uint8_t(root.GetDword("Titulni strana.Typ stavby"))));
  if (TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi")) {
    record.SetString("List vlastnictvi", LvNumbersText(deeds));
    // Without a chosen place the required items stay empty and the export names them missing.
    TKXDataObject* place = PropertyPlaceRecord(deeds);
    record.SetString("Kraj", PlaceText(place, "Kraj TXT"));
    record.SetString("Okres", PlaceText(place, "Okres TXT"));
    record.SetString("Obec", PlaceText(place, "Obec TXT"));
    record.SetString("Katastralni uzemi", PlaceText(place, "KU TXT"));
    record.SetDword("Kod KU", PlaceNumber(place, "KU code"));
    record.SetDword("Pocet obyvatel", titledeed::PlacePopulation(place));
  }
  TKXDataObject* client = root.GetDataObject("Titulni strana.Objednatel");
  // The client record is taken over whole, so zaziClient and zaziClientAddress read it by the
  // client's own item names, such as "Mesto" instead of "Obec".
  if (TKXDataObject* target = record.GetDataObject("Objednatel"); target && client) target->Assign(client);
}

void FillZaziOwners(TKXDataObject& root, TKXDataObject& record) {
  // Cleared before the deeds are looked up, so a refilled record keeps no owners of an earlier run
  // even when there are no deeds.
  record.GetList("Vlastnici")->Clear(true);
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  if (!deeds) return;
  const bool firstDeedOnly = deeds->GetByte("LV mode") == 0;
  bool taken = false;
  ForEachRecord(deeds->GetList("Listy vlastnictvi"), [&](TKXDataObject* deed) {
    // The walk still visits the later deeds, and this check skips them. The first deed counts as
    // taken even without owners, so no other deed stands in for it. In the other mode an owner
    // named on two deeds gets two rows.
    if (firstDeedOnly && taken) return;
    taken = true;
    ForEachRecord(deed->GetList("Vlastnici"), [&](TKXDataObject* owner) { AppendZaziOwner(*deed, *owner, record); });
  });
}

AnsiString FillZaziPropertyAddress(TKXReview& review, const ZaziExportSubject& subject, TKXDataObject& record) {
  TKXDataObject* deeds = review.GetRootData().GetDataObject("Listy vlastnictvi");
  TKXDataObject* building = review.FindMethodData("SG_OBJEKTY", false);
  AnsiString unitNumber;
  if (building && subject.subject != psLand) {
    std::uint32_t index = building->GetDword("IdxStavbaLV");
    AnsiString message;
    if (subject.subject == psUnit) {
      if (TKXDataObject* unit = FindUnitByIndex(deeds, index, message)) {
        // From here the index means the unit's building, which is what FindLvOfItem below is asked
        // about: for a unit in building 3 it becomes 3.
        index = unit->GetDword("StavbaIdx");
        record.SetString("Adresa nemovitosti.Cislo popisne", unit->GetString("CisloStavby"));
        unitNumber = unit->GetString("CisloJednotky");
      }
    } else if (TKXDataObject* found = FindBuildingByIndex(deeds, index, message)) {
      record.SetString("Adresa nemovitosti.Cislo popisne", found->GetString("CPAll"));
    }
    // With a valued building the first deed is no fallback: if no deed is found for the item,
    // these address items stay unwritten.
    if (TKXDataObject* deed = FindLvOfItem(deeds, index)) CopyZaziDeedAddress(*deed, record);
    return unitNumber;
  }
  TKXDataObject* firstDeed = nullptr;
  if (deeds)
    ForEachRecord(deeds->GetList("Listy vlastnictvi"), [&firstDeed](TKXDataObject* deed) {
      if (!firstDeed) firstDeed = deed;
    });
  if (firstDeed) CopyZaziDeedAddress(*firstDeed, record);
  return unitNumber;
}
