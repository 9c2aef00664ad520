/*
 * Lays out the records of the land comparison and registers their classes, from the comparable and
 * the state line up to the method's data and results. New records are filled by the defaults
 * functions; records read from older files pass through a convert function, which first copies the
 * stored items and then repairs those whose meaning or type has changed since version 0. Two
 * classes have such a conversion and are declared with version 1, the other three with version 0.
 * One nested class is known only by its name, and it is bound separately from the one-time
 * declarations.
 */
#include "appraisal/methods/comparison/LandComparisonClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXStoredRecord.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/RecordDefaults.h"
#include "appraisal/document/records/SubClassBinding.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <initializer_list>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_POROV_POZEMEK_PM;
TKXDataClass DC_ST;
TKXDataClass DC_POZEMEK;
TKXDataClass DC_POZEMKY_PM;
TKXDataClass DC_POZEMKY_PM_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// The eight coefficients of a comparable parcel: the reduction for the price source, the
// parcel's size, location, transport accessibility, possibility of building, intensity of use,
// amenities, and the appraiser's judgement.
constexpr const char* kCoefficients[] = {"KRC", "KMP", "KPP", "KDD", "KMZ", "KIV", "KVP", "KUV"};

// Each coefficient has a number and a text item, the text named after it with " popis". A new
// coefficient therefore needs two rows here and an entry in kCoefficients, or it starts without
// its neutral value. "DataValuo" gives its class as a string and not as an address, which is why
// this table alone goes through BindSubClassesByName.
DataItem porovPozemekItems[] = {
    Saved("Nazev", dtString),
    Saved("Popis", dtRichText),
    Saved("PC", dtString),
    Saved("Realiz_cena", dtDouble),
    Saved("Vymera", dtDouble),
    Saved("Realiz_jedn_cena", dtDouble),
    Saved("KRC", dtDouble),
    Saved("KMP", dtDouble),
    Saved("KPP", dtDouble),
    Saved("KDD", dtDouble),
    Saved("KMZ", dtDouble),
    Saved("KIV", dtDouble),
    Saved("KVP", dtDouble),
    Saved("KUV", dtDouble),
    Saved("KRC popis", dtString),
    Saved("KMP popis", dtString),
    Saved("KPP popis", dtString),
    Saved("KDD popis", dtString),
    Saved("KMZ popis", dtString),
    Saved("KIV popis", dtString),
    Saved("KVP popis", dtString),
    Saved("KUV popis", dtString),
    Saved("Hodnoceni", dtString),
    Saved("Zduvodneni KC", dtRichText),
    Saved("Kp", dtDouble),
    Saved("Uprav_jedn_cena", dtDouble),
    Saved("Vaha", dtDouble),
    Saved("Pouzit", dtBool),
    Saved("Main foto", dtFile),
    Saved("Realitni portal", dtString),
    Saved("IsDPN", dtBool),
    Saved("IsValuo", dtBool),
    Saved("DataValuo", dtDataObject, "DC_VALUO_DETAIL"),
    Saved("Vymera pozemku", dtDouble),
    Saved("NemovitostId", dtDword),
    Saved("Nemovitost", dtDataObject, &DC_ADRESA),
    Saved("Region", dtByte),
    Saved("Okres", dtByte),
    Saved("Obec", dtDword),
    Saved("KU", dtDword),
    Saved("Kód KU"_cp, dtDword),
    Saved("NazevKraje", dtString),
    Saved("NazevOkresu", dtString),
    Saved("NazevObce", dtString),
    Saved("NazevKU", dtString),
    Saved("Foto 1", dtFile),
    Saved("Foto 2", dtFile),
    Saved("Foto 3", dtFile),
    Saved("Foto 4", dtFile),
    Saved("Foto 5", dtFile),
    Saved("Foto 6", dtFile),
    Saved("Obvykla cena", dtDouble),
    Saved("Datum zaznamu", dtString),
    Saved("FotoSeznam", dtList, &DC_FOTO_ITEM),
    EndOfTable(),
};

// The working values of a state line are recomputed for every report.
DataItem stItems[] = {
    Saved("Typ", dtByte),
    RunTime("Typ str", dtString),
    Saved("Jmeno", dtString),
    Saved("Parcela", dtString),
    Saved("Rozloha", dtDouble),
    Saved("Jedn cena", dtDouble),
    Saved("Jcena", dtDouble),
    Saved("Item cena", dtDouble),
    Saved("Min", dtBool),
    Saved("Zastavenost", dtDouble),
    Saved("Srazka", dtByte),
    RunTime("Zbytek", dtDouble),
    RunTime("Jcena2", dtDouble),
    RunTime("Item cena1", dtDouble),
    RunTime("Item cena2", dtDouble),
    RunTime("Is mincena", dtBool),
    RunTime("Is double line", dtBool),
    RunTime("Mcena", dtDouble),
    RunTime("Text min cena", dtString),
    EndOfTable(),
};

// A valued parcel: its prices of the current state and, with "B", of the future state; only
// the share "SPodil 1" / "SPodil 2" of it is valued when "SPodil" is set.
DataItem pozemekItems[] = {
    Saved("Index", dtDword),
    Saved("Nazev", dtString),
    Saved("Parcelni cislo", dtDataObject, &DC_PC),
    Saved("Katastralni uzemi", dtString),
    Saved("CislovaniCode", dtDword),
    Saved("DruhPozemkuCode", dtDword),
    Saved("KU", dtDword),
    Saved("Rozloha", dtDouble),
    Saved("Rozloha celkem", dtDouble),
    Saved("Jednotkova cena", dtDouble),
    Saved("Jednotkova cena B", dtDouble),
    Saved("Srazka", dtDouble),
    Saved("Cena", dtDouble),
    Saved("Cena B", dtDouble),
    Saved("SPodil", dtBool),
    Saved("SPodil 1", dtQword),
    Saved("SPodil 2", dtQword),
    Saved("Zastaveno", dtBool),
    Saved("IsValid", dtBool),
    Saved("KindOfPart", dtByte),
    Saved("StavbaJeSoucast", dtBool),
    Saved("IsPristupovyPozemek", dtBool),
    Saved("Stav1", dtList, &DC_ST),
    EndOfTable(),
};

// The utility connections and the access of the current and the future state are taken over
// from older files only.
DataItem pozemkyPmItems[] = {
    Saved("Popis", dtRichText),
    Saved("Popis srovnatelne", dtRichText),
    Saved("Pozemky", dtList, &DC_POZEMEK),
    RunTime("Pozemky tmp", dtList, &DC_POZEMEK),
    Saved("IsUJC", dtBool),
    Saved("PJC", dtDouble),
    Saved("UJC", dtDouble),
    Saved("Plocha celkem", dtDouble),
    Saved("Celkova cena", dtDouble),
    Saved("Celkova cena B", dtDouble),
    Saved("Prumerna cena", dtDouble),
    Saved("Prumerna cena B", dtDouble),
    Saved("Jednotkova cena", dtDouble),
    Saved("Jednotkova cena B", dtDouble),
    Saved("IsPorov", dtBool),
    Saved("Pozemky ruzne KU", dtBool),
    Saved("Ostatni stavby", dtList, &DC_VECNA_OSTATNI),
    Saved("Ostatni stavby BS", dtList, &DC_VECNA_OSTATNI),
    Saved("RCO", dtDouble),
    Saved("VHO", dtDouble),
    Saved("RCOB", dtDouble),
    Saved("VHOB", dtDouble),
    Saved("RCJ", dtDouble),
    Saved("RCJB", dtDouble),
    Saved("Porov_pozemky", dtList, &DC_POROV_POZEMEK_PM),
    Saved("IsFuture", dtBool),
    Saved("VK1", dtDouble),
    Saved("VK2", dtDouble),
    Saved("JC orna", dtDouble),
    Saved("JC travni porost", dtDouble),
    Saved("JC vinice", dtDouble),
    Saved("JC chmelnice", dtDouble),
    Saved("JC sady", dtDouble),
    Saved("JC lesy", dtDouble),
    Saved("JC ostatni", dtDouble),
    RunTime("OBS Elektřina"_cp, dtBool),
    RunTime("OBS Vodovod", dtBool),
    RunTime("OBS Vodovod vlastní"_cp, dtBool),
    RunTime("OBS Kanalizace", dtBool),
    RunTime("OBS Kanalizace vlastní"_cp, dtBool),
    RunTime("OBS Plynovod", dtBool),
    RunTime("OBS Plynovod vlastní"_cp, dtBool),
    RunTime("OBS Přístup"_cp, dtBool),
    RunTime("OBS Kabel", dtBool),
    RunTime("OBS Elektřina BS"_cp, dtBool),
    RunTime("OBS Vodovod BS", dtBool),
    RunTime("OBS Vodovod vlastní BS"_cp, dtBool),
    RunTime("OBS Kanalizace BS", dtBool),
    RunTime("OBS Kanalizace vlastní BS"_cp, dtBool),
    RunTime("OBS Plynovod BS", dtBool),
    RunTime("OBS Plynovod vlastní BS"_cp, dtBool),
    RunTime("OBS Přístup BS"_cp, dtBool),
    RunTime("OBS Kabel BS", dtBool),
    EndOfTable(),
};

// Only the full prices before the share are kept with the file.
DataItem pozemkyPmVItems[] = {
    RunTime("Vymera", dtDouble),
    RunTime("Cena", dtDouble),
    RunTime("Cena_bez_kor", dtDouble),
    Saved("Plna cena", dtDouble),
    Saved("Plna cena B", dtDouble),
    RunTime("OCK", dtDouble),
    RunTime("OCKB", dtDouble),
    RunTime("OC", dtDouble),
    RunTime("OCB", dtDouble),
    RunTime("UsedPorovnani", dtBool),
    RunTime("UsedPorovnaniPopis", dtBool),
    RunTime("IsBezCen", dtBool),
    RunTime("Is srazka za ZHS", dtBool),
    RunTime("IsFuturePozemky", dtBool),
    EndOfTable(),
};

// Every coefficient, the total and the weight start neutral, and the comparable takes part.
void PorovPozemekDefaults(TKXDataObject* object) {
  object->SetString("Nazev", "");
  // The area and the prices of a comparable start at zero, whereas the unit prices of a valued
  // parcel start as NaN, so a test for a value not yet filled in differs between the two records.
  for (const char* price : {"Realiz_cena", "Vymera", "Realiz_jedn_cena", "Uprav_jedn_cena"})
    object->SetDouble(price, 0.0);
  // 1.0 leaves a product unchanged, so a coefficient nobody has set does not shift the price. Zero
  // would wipe the price out.
  for (const char* coefficient : kCoefficients) object->SetDouble(coefficient, 1.0);
  object->SetDouble("Kp", 1.0);
  object->SetDouble("Vaha", 1.0);
  object->SetBool("Pouzit", true);
  // Only the two single nested records are created; the photo list "FotoSeznam" is not among them.
  CreateSubRecords(object, {"DataValuo", "Nemovitost"});
}

// The unit prices and the deduction start as not filled in; the whole parcel is valued.
void PozemekDefaults(TKXDataObject* object) {
  // NaN marks a number as not entered, which keeps it apart from a price or deduction of 0 that
  // was really entered. It compares unequal even to itself, so test it with std::isnan and not
  // with ==.
  for (const char* item : {"Jednotkova cena", "Jednotkova cena B", "Srazka"}) object->SetDouble(item, KX_NaN);
  // The share is the fraction "SPodil 1" / "SPodil 2", here 1/1. Starting the second number at 1
  // also keeps a new record from dividing by zero.
  object->SetQword("SPodil 1", 1);
  object->SetQword("SPodil 2", 1);
  object->SetByte("KindOfPart", 0);
  CreateSubRecords(object, {"Parcelni cislo"});
}

// Sets only the two switches and the two unit prices that start empty; the totals and averages of
// the method get no starting value here.
void PozemkyPMDefaults(TKXDataObject* object) {
  object->SetBool("IsPorov", false);
  object->SetBool("IsUJC", true);
  object->SetDouble("PJC", KX_NaN);
  object->SetDouble("UJC", KX_NaN);
}

// The first version kept every coefficient but the price source's the other way up.
bool ConvertPorovPozemek(TKXDataObject* stored, TKXDataObject* object) {
  // Copies everything first, so the code below has to touch only what version 0 kept differently.
  // The order matters: a copy made afterwards would overwrite the converted coefficients with the
  // old ones.
  object->Assign(stored);
  TKXDataClassObject* record = StoredRecord(stored);
  // Only version 0 is converted. A version 1 record already holds the coefficients the right way
  // up, and inverting 1.25 again would turn it back into 0.8. Without a stored record to examine,
  // the plain copy stands and the conversion still reports success.
  if (!record || record->GetVersion() != 0) return true;
  // "KRC" is absent on purpose, as its direction never changed; it keeps the copied value.
  for (const char* coefficient : {"KMP", "KPP", "KDD", "KMZ", "KIV", "KVP", "KUV"}) {
    // A coefficient that the stored record lacks, or holds as another type, is not read.
    if (!StoredRecordHasItem(*record, coefficient, dtDouble)) continue;
    const double value = record->GetDouble(coefficient);
    // A stored 0.8 becomes 1.25 and a stored 1.0 stays 1.0. The limit keeps zero and near-zero
    // values from being divided by: 0.004 would give 250, so it stays 0.004 as copied. NaN stays
    // as it is too, so a coefficient not filled in remains so.
    if (!std::isnan(value) && std::fabs(value) > 0.005) object->SetDouble(coefficient, 1.0 / value);
  }
  return true;
}

// The first version kept the share as 32-bit numbers, which the copy by name leaves out.
bool ConvertPozemek(TKXDataObject* stored, TKXDataObject* object) {
  // Brings over all items whose name and type still agree; the two numbers of the share are added
  // below when they were stored as 32-bit ones.
  object->Assign(stored);
  TKXDataClassObject* record = StoredRecord(stored);
  if (!record || record->GetVersion() != 0) return true;
  // Each number is looked up as a 32-bit item and widened, which loses nothing: a stored share of
  // 1 and 4 stays 1/4. Without this step an old parcel would lose its share.
  for (const char* item : {"SPodil 1", "SPodil 2"})
    if (StoredRecordHasItem(*record, item, dtDword)) object->SetQword(item, record->GetDword(item));
  return true;
}

}  // namespace

void RegisterLandComparisonClasses() {
  static bool declared = false;
  // Has to stay above the test of the flag. The class named by "DataValuo" may be registered only
  // after the first call, and then a later call binds it; below the return, that later call would
  // change nothing. On the first call the binding is also tried before the table is declared.
  BindSubClassesByName(porovPozemekItems);
  if (declared) return;
  declared = true;
  // Version 1 goes together with ConvertPorovPozemek, which looks for version 0. If the meaning of
  // a stored item changes again, raise the version and let the function tell the earlier versions
  // apart.
  DC_POROV_POZEMEK_PM.Declare("DC_POROV_POZEMEK_PM", 1, porovPozemekItems, 0, PorovPozemekDefaults, ConvertPorovPozemek,
                              true);
  // Declared before DC_POZEMEK, whose "Stav1" is a list of these lines. A state line has no
  // defaults function, so whoever adds one has to fill it.
  DC_ST.Declare("DC_ST", 0, stItems, 0, nullptr, nullptr, true);
  DC_POZEMEK.Declare("DC_POZEMEK", 1, pozemekItems, 0, PozemekDefaults, ConvertPozemek, true);
  // Follows the comparable and the valued parcel because its lists are made of both. With version
  // 0 and no convert function, a stored record gets no repair of its own here.
  DC_POZEMKY_PM.Declare("DC_POZEMKY_PM", 0, pozemkyPmItems, 0, PozemkyPMDefaults, nullptr, true);
  DC_POZEMKY_PM_V.Declare("DC_POZEMKY_PM_V", 0, pozemkyPmVItems, 0, nullptr, nullptr, true);
}
