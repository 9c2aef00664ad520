/*
 * Holds the two data classes of the SPZ exports and the state the exports share within the
 * process: the one SpzExtra record and the names that locate the unit overview.
 * RegisterSpzDataClasses declares or re-registers the classes and then makes the record;
 * FreeSpzDataClasses destroys the record before its class leaves the registry. In between,
 * ResetSpzExportState brings the shared state back to its start values. The exports and the writer
 * reach the items by the names in the tables, so a renamed item has to be renamed at its uses as
 * well.
 */
#include "services/banks/hs/spz/SpzRecords.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <memory>

// Both have static storage: FreeSpzDataClasses takes them out of the registry but does not destroy
// them.
TKXDataClass DC_SPZ_EXTRA;
TKXDataClass DC_XMLPACK;

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

// The order is the record's stored layout.
DataItem spzExtraItems[] = {
    Saved("CISLO_ODHADU", dtString),
    Saved("TITUL_PRED", dtString),
    Saved("JMENO", dtString),
    Saved("PRIJMENI", dtString),
    Saved("SPOLECNOST", dtString),
    Saved("OS_CISLO", dtString),
    Saved("MESTO", dtString),
    Saved("ULICE", dtString),
    Saved("PSC", dtString),
    Saved("IC", dtString),
    Saved("DIC", dtString),
    Saved("TELEFON", dtString),
    Saved("FAX", dtString),
    Saved("EMAIL", dtString),
    Saved("POCET_STRAN", dtWord),
    Saved("MESTO_V_6P", dtString),
    Saved("KRAJ_TXT", dtString),
    Saved("OKRES_TXT", dtString),
    Saved("OBEC_TXT", dtString),
    Saved("ULICE_TXT", dtString),
    Saved("PSC_TXT", dtString),
    Saved("KU_TXT", dtString),
    Saved("KU", dtString),
    Saved("KOD_KU", dtDword),
    Saved("CAST_OBCE", dtString),
    Saved("LV_ALL", dtString),
    Saved("PARCELY", dtString),
    Saved("STAVBY", dtString),
    Saved("ZASTAVENO", dtString),
    Saved("POCET_BJ", dtWord),
    Saved("POCET_NBJ", dtWord),
    Saved("POCET_PP", dtWord),
    Saved("POCET_NP", dtWord),
    Saved("KONSTRUKCE", dtDword),
    Saved("SOUHRN_BYT_DUM", dtString),
    Saved("SOUHRN_BYT_CISLO", dtString),
    Saved("SOUHRN_BYT_TYP", dtString),
    Saved("SOUHRN_BYT_PP", dtDouble),
    Saved("SOUHRN_BYT_BALKON", dtDouble),
    Saved("SOUHRN_BYT_TERASA", dtDouble),
    Saved("SOUHRN_BYT_SKLAD", dtDouble),
    Saved("SOUHRN_BYT_GARAZ", dtDouble),
    Saved("SOUHRN_BYT_POCET_GAR", dtWord),
    Saved("SOUHRN_BYT_ZAHRADA", dtDouble),
    Saved("SOUHRN_BYT_PPCELKEM", dtDouble),
    Saved("SOUHRN_BYT_OC", dtDouble),
    Saved("SOUHRN_NEBYT_DUM", dtString),
    Saved("SOUHRN_NEBYT_CISLO", dtString),
    Saved("SOUHRN_NEBYT_TYP", dtString),
    Saved("SOUHRN_NEBYT_PP", dtDouble),
    Saved("SOUHRN_NEBYT_BALKON", dtDouble),
    Saved("SOUHRN_NEBYT_TERASA", dtDouble),
    Saved("SOUHRN_NEBYT_SKLAD", dtDouble),
    Saved("SOUHRN_NEBYT_GARAZ", dtDouble),
    Saved("SOUHRN_NEBYT_POCET_GAR", dtWord),
    Saved("SOUHRN_NEBYT_ZAHRADA", dtDouble),
    Saved("SOUHRN_NEBYT_PPCELKEM", dtDouble),
    Saved("SOUHRN_NEBYT_OC", dtDouble),
    Saved("SOUHRN_DUM_TYP", dtString),
    Saved("SOUHRN_DUM_PP", dtDouble),
    Saved("SOUHRN_DUM_GARAZ", dtWord),
    Saved("SOUHRN_DUM_ZAHRADA", dtDouble),
    Saved("SOUHRN_DUM_OP", dtDouble),
    Saved("SOUHRN_DUM_ZP", dtDouble),
    Saved("Rozpocet", dtDouble),
    Saved("DATUM VYHOTOVENI", dtString),
    Saved("OC SS", dtDouble),
    Saved("VECNA POZ SS", dtDouble),
    Saved("VECNA POZ BS", dtDouble),
    EndOfTable(),
};

// "ListyVlastnictvi" is a list whose records are of the class DC_LV; the other items are single
// values.
DataItem xmlPackItems[] = {
    Saved("ListyVlastnictvi", dtList, &DC_LV),
    Saved("ReprodukcniHodnotaCelkem", dtDouble),
    Saved("ReprodukcniHodnotaHlavniStavby", dtDouble),
    Saved("Opotrebeni", dtDouble),
    Saved("StavebneTechnickyStav", dtDword),
    Saved("Vytapeni", dtDword),
    Saved("RatingRizika", dtDword),
    Saved("PolohaVObci", dtDword),
    Saved("ProdejnostNemovitosti", dtDword),
    Saved("EnergetickyPrukazStavby", dtDword),
    Saved("ZpusobProvedeniVystavby", dtDword),
    Saved("RelevantnostRozpoctu", dtDword),
    Saved("ZapocitatelnaPlocha", dtDouble),
    Saved("JednotkovaCenaZapPlochy", dtDouble),
    Saved("HodnotaGarazi", dtDouble),
    Saved("HodnotaVenkovnichUprav", dtDouble),
    Saved("ProcentoVenkovnichUprav", dtDouble),
    EndOfTable(),
};

// A function-local static is made at the first call and so does not depend on the initialisation
// order of other files. It holds null before registration and again after FreeSpzDataClasses.
std::unique_ptr<TKXDataClassObject>& SpzExtraRecord() {
  static std::unique_ptr<TKXDataClassObject> record;
  return record;
}

// Every item starts as "not filled in", whatever a new record of its type would hold.
void ClearSpzExtraItems(TKXDataObject* record) {
  // Walks the class instead of a list of names, so an item added to the table is cleared without a
  // change here.
  for (std::uint32_t i = 0; i < DC_SPZ_EXTRA.GetCount(); ++i) {
    const DataItem* item = DC_SPZ_EXTRA.GetItem(i);
    // Each type has its own mark for empty. An item of a further type needs its own case; under
    // default it would carry its value from one export into the next.
    switch (item->type) {
      case dtDouble: record->SetDouble(item->name, KX_NaN); break;
      case dtWord: record->SetWord(item->name, kEmptyWord); break;
      case dtDword: record->SetDword(item->name, kEmptyDword); break;
      case dtString: record->SetString(item->name, ""); break;
      default: break;
    }
  }
}

// Declares a class that has no name yet; one that is named but out of the registry is just
// registered again, and a registered one is left alone.
void DeclareSpzClass(TKXDataClass& dataClass, const char* name, DataItem* items, TKXDataInitFunction defaults) {
  if (!dataClass.GetName())
    dataClass.Declare(name, 0, items, 0, defaults, nullptr, true);
  else if (!TKXDataClass::IsRegistredDC(&dataClass))
    TKXDataClass::RegisterDataClass(&dataClass);
}

}  // namespace

void SpzExtraDefaults(TKXDataObject* record) {
  ClearSpzExtraItems(record);
  // Set after the clearing, which would otherwise overwrite both zeros with kEmptyWord.
  record->SetWord("SOUHRN_DUM_GARAZ", 0);
  record->SetWord("POCET_STRAN", 0);
}

// The pointer is borrowed: SpzExtraRecord stays the owner, and FreeSpzDataClasses makes earlier
// pointers invalid.
TKXDataClassObject* SpzExtra() { return SpzExtraRecord().get(); }

// Returned by reference so that an export can set its own path and columns, which hold until the
// next ResetSpzExportState.
TSpzUnitOverview& SpzUnitOverview() {
  static TSpzUnitOverview overview;
  return overview;
}

void ResetSpzExportState() {
  // Before registration there is no record, and just the overview's names are reset.
  if (SpzExtra()) SpzExtraDefaults(SpzExtra());
  // Brings back "Prehled jednotek", "OCB" and "VHB". Text pointers taken from the overview earlier
  // must not be used after this.
  SpzUnitOverview() = TSpzUnitOverview();
}

void RegisterSpzDataClasses() {
  DeclareSpzClass(DC_SPZ_EXTRA, "DC_SPZ_EXTRA", spzExtraItems, SpzExtraDefaults);
  DeclareSpzClass(DC_XMLPACK, "DC_XMLPACK", xmlPackItems, nullptr);
  // Made last because it is built on the declared class. A record that already exists keeps its
  // values, so registering again is no substitute for a reset.
  if (!SpzExtraRecord()) SpzExtraRecord() = std::make_unique<TKXDataClassObject>(&DC_SPZ_EXTRA);
}

void FreeSpzDataClasses() {
  // Asking the registry first lets the function run twice, or without a registration before it.
  if (TKXDataClass::IsRegistredDC(&DC_XMLPACK)) TKXDataClass::UnRegisterDataClass(&DC_XMLPACK);
  SpzExtraRecord().reset();
  if (TKXDataClass::IsRegistredDC(&DC_SPZ_EXTRA)) TKXDataClass::UnRegisterDataClass(&DC_SPZ_EXTRA);
}
