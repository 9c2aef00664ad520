/*
 * Defines the record layouts of the family house overview: one overview record holding four lists,
 * and the row types of those lists. Each layout is a table of named, typed items, paired at
 * registration with a function that sets a new record's starting values where it needs any.
 * Registration has to run before records of these classes are created.
 */
#include "appraisal/document/overview/FamilyHouseOverview.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_PREHLED_RD_DUM;
TKXDataClass DC_PREHLED_RD_POZEMEK;
TKXDataClass DC_PREHLED_RD_TYP;
TKXDataClass DC_PREHLED_RD_SOUHRN;
// Defined last and so destroyed first, while the four classes that its item table points to still
// exist.
TKXDataClass DC_PREHLED_RD;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// The lists name their row classes by address, which is valid before those classes are declared;
// only the registration below gives them their content.
DataItem prehledItems[] = {
    Saved("TypyRD", dtList, &DC_PREHLED_RD_TYP),
    Saved("Pozemky", dtList, &DC_PREHLED_RD_POZEMEK),
    Saved("Domy", dtList, &DC_PREHLED_RD_DUM),
    Saved("Souhrn", dtList, &DC_PREHLED_RD_SOUHRN),
    Saved("Pozemky samostatne", dtBool),
    Saved("Base index typy", dtDword),
    Saved("Base index domy", dtDword),
    Saved("Base index pozemky", dtDword),
    Saved("Celkem stavby SS", dtDouble),
    Saved("Celkem stavby BS", dtDouble),
    Saved("Celkem pozemky", dtDouble),
    Saved("Celkem OCS", dtDouble),
    Saved("Celkem OCS bez DPH", dtDouble),
    Saved("Celkem OCB", dtDouble),
    Saved("Celkem OCB bez DPH", dtDouble),
    Saved("VEHC", dtDouble),
    Saved("VHSC", dtDouble),
    Saved("POHC", dtDouble),
    Saved("VYHC", dtDouble),
    Saved("OCS SS", dtDouble),
    Saved("OCS BS", dtDouble),
    Saved("VymeraC", dtDouble),
    Saved("PozemkyC", dtDouble),
    Saved("OCPC", dtDouble),
    EndOfTable(),
};

DataItem typItems[] = {
    Saved("Index", dtDword),
    Saved("Nazev", dtString),
    Saved("Popis", dtString),
    Saved("SazbaDPH", dtDouble),
    EndOfTable(),
};

DataItem dumItems[] = {
    Saved("Index", dtDword),
    Saved("Nazev", dtString),
    Saved("Popis", dtString),
    Saved("Ref TypRD", dtDword),
    Saved("TypRD txt", dtString),
    Saved("Vymera", dtDouble),
    Saved("Rozestavenost", dtDouble),
    EndOfTable(),
};

// The land prices of a parcel are recomputed with every summary, so they are not kept.
DataItem pozemekItems[] = {
    Saved("Index", dtDword),
    Saved("PC", dtString),
    Saved("Stavba", dtString),
    Saved("Popis", dtString),
    Saved("Vymera", dtDouble),
    Saved("Ref Stavba", dtDword),
    RunTime("Cena pozemku", dtDouble),
    RunTime("Koeficient Pozemek", dtDouble),
    RunTime("OC Pozemek", dtDouble),
    EndOfTable(),
};

// Unlike in the parcel's own table, the land price, coefficient and resulting value are saved
// here. The saved coefficients let a rebuild after loading find what the user set, matching old
// rows to new ones by a Dword item such as "Index Stavba".
DataItem souhrnItems[] = {
    Saved("Index Stavba", dtDword),
    Saved("Nazev", dtString),
    Saved("TypRD txt", dtString),
    Saved("SazbaDPH", dtDouble),
    Saved("Rozestavenost", dtDouble),
    Saved("VEH", dtDouble),
    Saved("POH", dtDouble),
    Saved("VYH", dtDouble),
    Saved("Koeficient Stavba", dtDouble),
    Saved("OC Stavba SS", dtDouble),
    Saved("OC Stavba BS", dtDouble),
    Saved("Index Pozemek", dtDword),
    Saved("PC", dtString),
    Saved("Vymera", dtDouble),
    Saved("Cena pozemku", dtDouble),
    Saved("Koeficient Pozemek", dtDouble),
    Saved("OC Pozemek", dtDouble),
    Saved("OC", dtDouble),
    Saved("Koeficient", dtDouble),
    Saved("OCS", dtDouble),
    Saved("OCS bez DPH", dtDouble),
    Saved("OCB", dtDouble),
    Saved("OCB bez DPH", dtDouble),
    EndOfTable(),
};

// A new overview starts all three index bases at 0 and has "Pozemky samostatne" switched on.
void InitOverview(TKXDataObject* object) {
  object->SetDword("Base index typy", 0);
  object->SetDword("Base index domy", 0);
  object->SetDword("Base index pozemky", 0);
  object->SetBool("Pozemky samostatne", true);
}

void InitHouseType(TKXDataObject* object) { object->SetDouble("SazbaDPH", 15.0); }

void InitHouse(TKXDataObject* object) { object->SetDouble("Rozestavenost", 100.0); }

// The coefficients start at 1.0 and may then be replaced by those of an earlier row when the
// summary is rebuilt. VEH, POH and VYH start as NaN, so a value not yet filled in differs from a
// computed 0. NaN is unequal even to itself, so == cannot detect it.
void InitSummaryRow(TKXDataObject* object) {
  object->SetDouble("Koeficient Stavba", 1.0);
  object->SetDouble("Koeficient Pozemek", 1.0);
  object->SetDouble("Koeficient", 1.0);
  object->SetDouble("VEH", KX_NaN);
  object->SetDouble("POH", KX_NaN);
  object->SetDouble("VYH", KX_NaN);
}

}  // namespace

// The overview is declared last, when the four classes its lists refer to are already declared. A
// new row class therefore belongs before it, both here and among the definitions at the top.
// Parcels pass no starting function because they set no values of their own.
void RegisterHouseOverviewClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_PREHLED_RD_DUM.Declare("DC_PREHLED_RD_DUM", 0, dumItems, 0, InitHouse, nullptr, true);
  DC_PREHLED_RD_POZEMEK.Declare("DC_PREHLED_RD_POZEMEK", 0, pozemekItems, 0, nullptr, nullptr, true);
  DC_PREHLED_RD_TYP.Declare("DC_PREHLED_RD_TYP", 0, typItems, 0, InitHouseType, nullptr, true);
  DC_PREHLED_RD_SOUHRN.Declare("DC_PREHLED_RD_SOUHRN", 0, souhrnItems, 0, InitSummaryRow, nullptr, true);
  DC_PREHLED_RD.Declare("DC_PREHLED_RD", 0, prehledItems, 0, InitOverview, nullptr, true);
}
