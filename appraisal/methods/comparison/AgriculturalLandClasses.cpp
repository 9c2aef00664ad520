/*
 * Lays out the records of the agricultural and forest land methods as item tables and ties each
 * table to a data class of its own. A method has a pair of classes: one for its input, and one
 * ending in _V for its results. The input classes and the comparable parcel get a function that
 * fills a new record with its starting values, while the result classes get none. Tables name the
 * classes of their nested records by address, so those classes have to be registered before the
 * tables that use them.
 */
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"

#include "appraisal/sections/risks/EasementClasses.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <cstdint>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_ZS_SROVNAVACI_POZEMEK;
TKXDataClass DC_ZS_JTCPOROV_POZEMKY;
TKXDataClass DC_ZS_JTCPOROV_POZEMKY_V;
TKXDataClass DC_ZS_BPEJPOROV_POZEMKY;
TKXDataClass DC_ZS_BPEJPOROV_POZEMKY_V;
TKXDataClass DC_ZS_HRRE_POZEMKY;
TKXDataClass DC_ZS_HRRE_POZEMKY_V;
TKXDataClass DC_ZS_TRAVA_HRRE_POZEMKY;
TKXDataClass DC_ZS_TRAVA_HRRE_POZEMKY_V;
TKXDataClass DC_ZS_VINICE_VYNOS_POZEMKY;
TKXDataClass DC_ZS_VINICE_VYNOS_POZEMKY_V;
TKXDataClass DC_ZS_CHMELNICE_POZEMKY;
TKXDataClass DC_ZS_CHMELNICE_POZEMKY_V;
TKXDataClass DC_ZS_SAD_POZEMKY;
TKXDataClass DC_ZS_SAD_POZEMKY_V;
TKXDataClass DC_ZS_LES_POZEMKY;
TKXDataClass DC_ZS_LES_POZEMKY_V;
TKXDataClass DC_ZS_OSTATNI_POZEMKY;
TKXDataClass DC_ZS_OSTATNI_POZEMKY_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::RunTimeArray;
using kxrows::Saved;
using kxrows::SavedArray;

// Sizes the coefficient arrays of the records, the two tables of starting choices and the loop
// that copies them. If the count is raised to 8 without extending the choice tables, their eighth
// entry silently becomes 0; if it is lowered to 6, the tables with seven entries no longer
// compile.
constexpr std::uint16_t kCount = kLandCoefficientCount;

// A comparable parcel of the index comparison: its cadastral area, soil-quality code, area and
// price, with the coefficients chosen for it (by index, by value and by text).
DataItem srovnavaciItems[] = {
    Saved("Nazev", dtString),
    Saved("PC", dtString),
    Saved("KKU", dtDword),
    Saved("BPEJ", dtDword),
    Saved("Vymera", dtDouble),
    Saved("CS", dtDouble),
    SavedArray("K_Idx", dtByte, kCount),
    SavedArray("K_Dbl", dtDouble, kCount),
    SavedArray("K_Str", dtString, kCount),
    Saved("JC", dtDouble),
    RunTimeArray("K", dtDouble, kCount),
    RunTimeArray("K_popis", dtString, kCount),
    RunTime("JCS", dtDouble),
    RunTime("KA", dtDouble),
    RunTime("IP", dtDouble),
    RunTime("JCSU", dtDouble),
    EndOfTable(),
};

// The comparables and the valued parcels are separate lists of different classes. The record has a
// coefficient set of its own, besides the set that each comparable in "Srov_pozemky" carries.
DataItem jtcporovItems[] = {
    Saved("Srov_pozemky", dtList, &DC_ZS_SROVNAVACI_POZEMEK),
    Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    SavedArray("K_Idx", dtByte, kCount),
    SavedArray("K_Dbl", dtDouble, kCount),
    SavedArray("K_Str", dtString, kCount),
    Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("VBremena", dtDataObject, &DC_VECNA_BREMENA),
    EndOfTable(),
};

// Every result here is a run-time item, so nothing of it is kept with the file and it has to be
// computed again after loading. The results of the other methods below are saved items.
DataItem jtcporovVItems[] = {
    RunTimeArray("K", dtDouble, kCount), RunTimeArray("K_popis", dtString, kCount),
    RunTime("Index", dtDouble),          RunTime("Suma_vymer", dtDouble),
    RunTime("Suma_zakl_cen", dtDouble),  RunTime("Prum_zakl_cena", dtDouble),
    RunTime("Prum_JCSU", dtDouble),      RunTime("Prum_JCO", dtDouble),
    RunTime("PCena", dtDouble),          RunTime("Cena", dtDouble),
    RunTime("IsVinice", dtBool),         RunTime("KTrh", dtDouble),
    RunTime("UCena", dtDouble),          EndOfTable(),
};

// Item for item the same layout as jtcporovItems, kept as a second table because each class needs
// its own. A change to the input of one comparison method does not reach the other by itself.
DataItem bpejporovItems[] = {
    Saved("Srov_pozemky", dtList, &DC_ZS_SROVNAVACI_POZEMEK),
    Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    SavedArray("K_Idx", dtByte, kCount),
    SavedArray("K_Dbl", dtDouble, kCount),
    SavedArray("K_Str", dtString, kCount),
    Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("VBremena", dtDataObject, &DC_VECNA_BREMENA),
    EndOfTable(),
};

// Close to jtcporovVItems, but saved, and with "Prumerna_JCPO" and "JCO" in place of
// "Prum_zakl_cena", "Prum_JCSU" and "Prum_JCO". Code that reads results by name cannot treat the
// two records alike for these averages.
DataItem bpejporovVItems[] = {
    SavedArray("K", dtDouble, kCount),
    SavedArray("K_popis", dtString, kCount),
    Saved("Index", dtDouble),
    Saved("Suma_vymer", dtDouble),
    Saved("Suma_zakl_cen", dtDouble),
    Saved("Prumerna_JCPO", dtDouble),
    Saved("JCO", dtDouble),
    Saved("PCena", dtDouble),
    Saved("Cena", dtDouble),
    Saved("IsVinice", dtBool),
    Saved("KTrh", dtDouble),
    Saved("UCena", dtDouble),
    EndOfTable(),
};

// There is no "Srov_pozemky" here: this method works without comparables, though it still has the
// seven coefficients.
DataItem hrreItems[] = {
    Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    SavedArray("K_Idx", dtByte, kCount),
    SavedArray("K_Dbl", dtDouble, kCount),
    SavedArray("K_Str", dtString, kCount),
    Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("VBremena", dtDataObject, &DC_VECNA_BREMENA),
    EndOfTable(),
};

// Unlike the two comparison results, this record has no "IsVinice", "KTrh" or "UCena", so "Cena"
// is its last price.
DataItem hrreVItems[] = {
    SavedArray("K", dtDouble, kCount),
    SavedArray("K_popis", dtString, kCount),
    Saved("Index", dtDouble),
    Saved("Suma_vymer", dtDouble),
    Saved("Suma_zakl_cen", dtDouble),
    Saved("Prum_JCP", dtDouble),
    Saved("JCO", dtDouble),
    Saved("PCena", dtDouble),
    Saved("Cena", dtDouble),
    EndOfTable(),
};

DataItem travaHrreItems[] = {
    Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    SavedArray("K_Idx", dtByte, kCount),
    SavedArray("K_Dbl", dtDouble, kCount),
    SavedArray("K_Str", dtString, kCount),
    Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("VBremena", dtDataObject, &DC_VECNA_BREMENA),
    EndOfTable(),
};

// Holds the same nine items as hrreVItems, with "Suma_vymer" in another place. Code that goes by
// item names can serve both records; code that goes by position cannot.
DataItem travaHrreVItems[] = {
    SavedArray("K", dtDouble, kCount), SavedArray("K_popis", dtString, kCount),
    Saved("Index", dtDouble),          Saved("Suma_zakl_cen", dtDouble),
    Saved("Prum_JCP", dtDouble),       Saved("JCO", dtDouble),
    Saved("Suma_vymer", dtDouble),     Saved("PCena", dtDouble),
    Saved("Cena", dtDouble),           EndOfTable(),
};

// The yield methods without index coefficients: the parcels, the share and the easements, and
// as results the area with the prices before and after them. A table serves one class only.
DataItem viniceItems[] = {
    Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("VBremena", dtDataObject, &DC_VECNA_BREMENA),
    EndOfTable(),
};

// The only one of the five methods without coefficients whose results also have "KTrh" and
// "UCena".
DataItem viniceVItems[] = {
    Saved("Suma_vymer", dtDouble), Saved("PCena", dtDouble), Saved("Cena", dtDouble),
    Saved("KTrh", dtDouble),       Saved("UCena", dtDouble), EndOfTable(),
};

DataItem chmelniceItems[] = {
    Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("VBremena", dtDataObject, &DC_VECNA_BREMENA),
    EndOfTable(),
};

// The orchard, forest and other land results below have these same three items.
DataItem chmelniceVItems[] = {
    Saved("Suma_vymer", dtDouble),
    Saved("PCena", dtDouble),
    Saved("Cena", dtDouble),
    EndOfTable(),
};

DataItem sadItems[] = {
    Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("VBremena", dtDataObject, &DC_VECNA_BREMENA),
    EndOfTable(),
};

DataItem sadVItems[] = {
    Saved("Suma_vymer", dtDouble),
    Saved("PCena", dtDouble),
    Saved("Cena", dtDouble),
    EndOfTable(),
};

DataItem lesItems[] = {
    Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("VBremena", dtDataObject, &DC_VECNA_BREMENA),
    EndOfTable(),
};

DataItem lesVItems[] = {
    Saved("Suma_vymer", dtDouble),
    Saved("PCena", dtDouble),
    Saved("Cena", dtDouble),
    EndOfTable(),
};

DataItem ostatniItems[] = {
    Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("VBremena", dtDataObject, &DC_VECNA_BREMENA),
    EndOfTable(),
};

DataItem ostatniVItems[] = {
    Saved("Suma_vymer", dtDouble),
    Saved("PCena", dtDouble),
    Saved("Cena", dtDouble),
    EndOfTable(),
};

// The index coefficients' starting choices of the comparison methods, by group.
constexpr std::uint8_t kComparisonCoefficients[kCount] = {5, 1, 1, 1, 2, 4, 1};
// For the methods without comparables: choice 1 throughout, where the comparison group starts
// coefficients 0, 4 and 5 at 5, 2 and 4.
constexpr std::uint8_t kYieldCoefficients[kCount] = {1, 1, 1, 1, 1, 1, 1};

// Writes the choice and the value of each coefficient; the index passed last takes the place of
// "%" in the name. With the comparison choices, i = 4 sets choice 2 and i = 5 sets choice 4, yet
// the value starts at 1.0 for every coefficient whatever its choice. "K_Str" is not touched.
// Taking the array by reference makes the compiler reject a table of another length.
void SetCoefficients(TKXDataObject* object, const std::uint8_t (&choices)[kCount]) {
  for (std::uint16_t i = 0; i < kCount; ++i) {
    object->SetByte("K_Idx.%", choices[i], i);
    object->SetDouble("K_Dbl.%", 1.0, i);
  }
}

// Both items are single nested records and not lists, hence kNoIndex where an element number would
// go. The tables of all the input classes declare the two items, but the comparable parcel's table
// does not.
void CreateShareAndEasements(TKXDataObject* object) {
  object->CreateDataObject("VPodil", TKXDataObject::kNoIndex);
  object->CreateDataObject("VBremena", TKXDataObject::kNoIndex);
}

void ComparisonDefaults(TKXDataObject* object) {
  SetCoefficients(object, kComparisonCoefficients);
  CreateShareAndEasements(object);
}

// Uses the same starting choices as the comparison methods themselves, so a new comparable and the
// record that holds it begin with equal coefficients. ComparisonDefaults would not fit here,
// because a comparable has no share and no easements to create.
void ComparableParcelDefaults(TKXDataObject* object) {
  object->SetDword("KKU", 0);
  object->SetDword("BPEJ", 0);
  object->SetDouble("CS", 0.0);
  object->SetDouble("Vymera", 0.0);
  SetCoefficients(object, kComparisonCoefficients);
}

void SoilYieldDefaults(TKXDataObject* object) {
  SetCoefficients(object, kYieldCoefficients);
  CreateShareAndEasements(object);
}

// Fixes what all the classes here have in common: version 1 and no function to convert records of
// an earlier version. A class that comes to need a conversion has to call Declare on the class
// directly.
void Declare(TKXDataClass& dataClass, const char* name, DataItem* items, TKXDataInitFunction init) {
  dataClass.Declare(name, 1, items, 0, init, nullptr, true);
}

}  // namespace

void RegisterAgriculturalLandClasses() {
  // Makes a repeated call harmless. The flag is set before the first declaration, so even a call
  // arriving while the declarations run returns at once.
  static bool declared = false;
  if (declared) return;
  declared = true;
  // Comes first because both comparison tables below name this class as the element class of
  // "Srov_pozemky".
  Declare(DC_ZS_SROVNAVACI_POZEMEK, "DC_ZS_SROVNAVACI_POZEMEK", srovnavaciItems, ComparableParcelDefaults);
  Declare(DC_ZS_JTCPOROV_POZEMKY, "DC_ZS_JTCPOROV_POZEMKY", jtcporovItems, ComparisonDefaults);
  Declare(DC_ZS_JTCPOROV_POZEMKY_V, "DC_ZS_JTCPOROV_POZEMKY_V", jtcporovVItems, nullptr);
  Declare(DC_ZS_BPEJPOROV_POZEMKY, "DC_ZS_BPEJPOROV_POZEMKY", bpejporovItems, ComparisonDefaults);
  Declare(DC_ZS_BPEJPOROV_POZEMKY_V, "DC_ZS_BPEJPOROV_POZEMKY_V", bpejporovVItems, nullptr);
  Declare(DC_ZS_HRRE_POZEMKY, "DC_ZS_HRRE_POZEMKY", hrreItems, SoilYieldDefaults);
  Declare(DC_ZS_HRRE_POZEMKY_V, "DC_ZS_HRRE_POZEMKY_V", hrreVItems, nullptr);
  Declare(DC_ZS_TRAVA_HRRE_POZEMKY, "DC_ZS_TRAVA_HRRE_POZEMKY", travaHrreItems, SoilYieldDefaults);
  Declare(DC_ZS_TRAVA_HRRE_POZEMKY_V, "DC_ZS_TRAVA_HRRE_POZEMKY_V", travaHrreVItems, nullptr);
  // From here on the input tables have no coefficient items, so the classes take
  // CreateShareAndEasements directly; SoilYieldDefaults would write to "K_Idx" and "K_Dbl", which
  // these records do not declare.
  Declare(DC_ZS_VINICE_VYNOS_POZEMKY, "DC_ZS_VINICE_VYNOS_POZEMKY", viniceItems, CreateShareAndEasements);
  Declare(DC_ZS_VINICE_VYNOS_POZEMKY_V, "DC_ZS_VINICE_VYNOS_POZEMKY_V", viniceVItems, nullptr);
  Declare(DC_ZS_CHMELNICE_POZEMKY, "DC_ZS_CHMELNICE_POZEMKY", chmelniceItems, CreateShareAndEasements);
  Declare(DC_ZS_CHMELNICE_POZEMKY_V, "DC_ZS_CHMELNICE_POZEMKY_V", chmelniceVItems, nullptr);
  Declare(DC_ZS_SAD_POZEMKY, "DC_ZS_SAD_POZEMKY", sadItems, CreateShareAndEasements);
  Declare(DC_ZS_SAD_POZEMKY_V, "DC_ZS_SAD_POZEMKY_V", sadVItems, nullptr);
  Declare(DC_ZS_LES_POZEMKY, "DC_ZS_LES_POZEMKY", lesItems, CreateShareAndEasements);
  Declare(DC_ZS_LES_POZEMKY_V, "DC_ZS_LES_POZEMKY_V", lesVItems, nullptr);
  Declare(DC_ZS_OSTATNI_POZEMKY, "DC_ZS_OSTATNI_POZEMKY", ostatniItems, CreateShareAndEasements);
  Declare(DC_ZS_OSTATNI_POZEMKY_V, "DC_ZS_OSTATNI_POZEMKY_V", ostatniVItems, nullptr);
}
