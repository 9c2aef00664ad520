/*
 * Defines the small records that the larger title-deed records embed, and declares them ahead of
 * the groups that use them. They nest: a building right holds extended parcels, an extended parcel
 * holds buildings, and a building holds its parts and plain parcels. A plain parcel holds no list,
 * so the nesting ends there and no class contains itself. The classes are declared without an
 * initialiser, so the code that creates a reference fills in its values.
 */
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/records/TitleDeedTables.h"

#include "platform/rtl/text/Cp1250Literal.h"

// Reference records: copies of the identifying data of a parcel, building, unit or building
// right, held in lists of the items that refer to it.
TKXDataClass DC_LV_CAST_STAVBY;
TKXDataClass DC_KN_REF;
TKXDataClass DC_LV_BONITA;
TKXDataClass DC_LV_UCEL_PRAVA;
TKXDataClass DC_LV_PS_POZEMEK;
TKXDataClass DC_LV_POZEMEK_TYPE;
TKXDataClass DC_LV_STAVBA_TYPE;
TKXDataClass DC_LV_JEDNOTKA_TYPE;
TKXDataClass DC_LV_POZEMEK_TYPE_EX;
TKXDataClass DC_LV_PRAVO_STAVBY_TYPE;

namespace {

using namespace titledeed;

// The key carries its accent in code page 1250, unlike the plain "Nazev" of the other tables here;
// reading this record with "Nazev" would ask for a different item.
DataItem lvCastStavbyItems[] = {
    Saved("Název"_cp, dtString),
    EndOfTable(),
};

// The "Id" is a number here, unlike the string "Id" of the parcel, building and unit references.
DataItem knRefItems[] = {
    Saved("Id", dtDword),
    EndOfTable(),
};

DataItem lvBonitaItems[] = {
    Saved("BPEJ", dtString),
    Saved("Vymera", dtDword),
    EndOfTable(),
};

DataItem lvUcelPravaItems[] = {
    Saved("Kod", dtDword),
    Saved("Nazev", dtString),
    EndOfTable(),
};

// "Ucely prava stavby" is a string and "Ucel prava stavby" a list of DC_LV_UCEL_PRAVA; the keys
// differ by one letter, so a slip asks for the wrong type. The share is a pair of 64-bit numbers:
// one half is 1 in "Podil 1" and 2 in "Podil 2".
DataItem lvPsPozemekItems[] = {
    Saved("Index", dtDword),
    Saved("Idx", dtDword),
    Saved("IdxLV", dtDword),
    Saved("Id", dtString),
    Saved("IdLV", dtString),
    Saved("PCKmen", dtString),
    Saved("PCPoddeleni", dtString),
    Saved("PCDil", dtString),
    Saved("ParcelniCislo", dtString),
    Saved("ParcelaIdx", dtDword),
    Saved("Podil 1", dtQword),
    Saved("Podil 2", dtQword),
    Saved("LV", dtString),
    Saved("Konec platnosti", dtString),
    Saved("Ucely prava stavby", dtString),
    Saved("Ucel prava stavby", dtList, &DC_LV_UCEL_PRAVA),
    Saved("IsValidated", dtBool),
    Saved("CislovaniCode", dtDword),
    Saved("Cislovani", dtString),
    EndOfTable(),
};

// The parcel number is held twice, in parts (PCKmen, PCPoddeleni, PCDil) and as the text
// "ParcelniCislo". The table derives neither from the other, so code that changes one has to keep
// the other in step.
DataItem lvPozemekTypeItems[] = {
    Saved("Index", dtDword),
    Saved("Id", dtString),
    Saved("IdLV", dtString),
    Saved("LV", dtString),
    Saved("KU txt", dtString),
    Saved("PCKmen", dtString),
    Saved("PCPoddeleni", dtString),
    Saved("PCDil", dtString),
    Saved("ParcelniCislo", dtString),
    Saved("KU puvodni", dtString),
    Saved("CislovaniCode", dtDword),
    EndOfTable(),
};

// "NaPozemcich" holds the plain parcel class. With the extended one, buildings and parcels would
// contain each other and no declaration order could satisfy both.
DataItem lvStavbaTypeItems[] = {
    Saved("Index", dtDword),
    Saved("Id", dtString),
    Saved("IdLV", dtString),
    Saved("LV", dtString),
    Saved("KU txt", dtString),
    Saved("CastObce", dtString),
    Saved("CastObceCode", dtDword),
    Saved("TypStavby", dtString),
    Saved("TypStavbyCode", dtDword),
    Saved("TypStavbyCodeEx", dtDword),
    Saved("ZpusobVyuzitiCode", dtDword),
    Saved("ZpusobVyuzitiCodeEx", dtDword),
    Saved("ZpusobVyuziti", dtString),
    Saved("CP", dtString),
    Saved("CPAll", dtString),
    Saved("CastiBudovy", dtList, &DC_LV_CAST_STAVBY),
    Saved("DocasnaStavba", dtBool),
    Saved("NaPozemcich", dtList, &DC_LV_POZEMEK_TYPE),
    EndOfTable(),
};

DataItem lvJednotkaTypeItems[] = {
    Saved("Index", dtDword),
    Saved("Id", dtString),
    Saved("IdLV", dtString),
    Saved("LV", dtString),
    Saved("KU txt", dtString),
    Saved("CastObce", dtString),
    Saved("CastObceCode", dtDword),
    Saved("CisloStavby", dtString),
    Saved("CisloJednotky", dtString),
    EndOfTable(),
};

// Repeats the eleven items of lvPozemekTypeItems with the same names and types, so code that reads
// a plain parcel reference by key can read this one too, then adds area, land kind, use and
// buildings. Nothing is inherited: an item added to the plain table has to be added here as well.
DataItem lvPozemekTypeExItems[] = {
    Saved("Index", dtDword),
    Saved("Id", dtString),
    Saved("IdLV", dtString),
    Saved("LV", dtString),
    Saved("KU txt", dtString),
    Saved("PCKmen", dtString),
    Saved("PCPoddeleni", dtString),
    Saved("PCDil", dtString),
    Saved("ParcelniCislo", dtString),
    Saved("KU puvodni", dtString),
    Saved("CislovaniCode", dtDword),
    Saved("Vymera", dtDword),
    Saved("DruhPozemkuCode", dtDword),
    Saved("DruhPozemku", dtString),
    Saved("ZpusobVyuzitiCode", dtDword),
    Saved("ZpusobVyuziti", dtString),
    Saved("StavbaJeSoucasti", dtBool),
    Saved("StavbySoucasti", dtList, &DC_LV_STAVBA_TYPE),
    EndOfTable(),
};

DataItem lvPravoStavbyTypeItems[] = {
    Saved("Index", dtDword),
    Saved("Id", dtString),
    Saved("IdLV", dtString),
    Saved("LV", dtString),
    Saved("KU txt", dtString),
    Saved("Konec platnosti", dtString),
    Saved("Pozemky", dtList, &DC_LV_POZEMEK_TYPE_EX),
    EndOfTable(),
};

}  // namespace

// Elements come before their holders: DC_LV_UCEL_PRAVA before DC_LV_PS_POZEMEK, building parts and
// plain parcels before DC_LV_STAVBA_TYPE, that before DC_LV_POZEMEK_TYPE_EX, and that before
// DC_LV_PRAVO_STAVBY_TYPE.
void titledeed::DeclareReferenceClasses() {
  DC_LV_CAST_STAVBY.Declare("DC_LV_CAST_STAVBY", 0, lvCastStavbyItems, 0, nullptr, nullptr, true);
  DC_KN_REF.Declare("DC_KN_REF", 0, knRefItems, 0, nullptr, nullptr, true);
  DC_LV_BONITA.Declare("DC_LV_BONITA", 0, lvBonitaItems, 0, nullptr, nullptr, true);
  DC_LV_UCEL_PRAVA.Declare("DC_LV_UCEL_PRAVA", 0, lvUcelPravaItems, 0, nullptr, nullptr, true);
  DC_LV_PS_POZEMEK.Declare("DC_LV_PS_POZEMEK", 0, lvPsPozemekItems, 0, nullptr, nullptr, true);
  DC_LV_POZEMEK_TYPE.Declare("DC_LV_POZEMEK_TYPE", 0, lvPozemekTypeItems, 0, nullptr, nullptr, true);
  DC_LV_STAVBA_TYPE.Declare("DC_LV_STAVBA_TYPE", 0, lvStavbaTypeItems, 0, nullptr, nullptr, true);
  DC_LV_JEDNOTKA_TYPE.Declare("DC_LV_JEDNOTKA_TYPE", 0, lvJednotkaTypeItems, 0, nullptr, nullptr, true);
  DC_LV_POZEMEK_TYPE_EX.Declare("DC_LV_POZEMEK_TYPE_EX", 0, lvPozemekTypeExItems, 0, nullptr, nullptr, true);
  DC_LV_PRAVO_STAVBY_TYPE.Declare("DC_LV_PRAVO_STAVBY_TYPE", 0, lvPravoStavbyTypeItems, 0, nullptr, nullptr, true);
}
