/*
 * Checks how one building of an appraisal is turned into its export record and then into XML.
 * SetUp puts a building on a title deed and adds a valued object pointing to it; Built() joins the
 * valuation method, the findings and the title deeds into a record, or gives null when a needed
 * part cannot be found. Most tests change a few fields and compare single items of that record.
 * The golden tests go one step further: they hand the record to an export record and compare the
 * text written through the buildings' XSD tree.
 */
#include "HbExportXmlFixture.h"

#include "services/banks/csob/mortgage/xml/HbBuildings.h"
#include "services/banks/csob/mortgage/xml/HbCodeTables.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Holds one complete building that the tests vary. The order in SetUp matters: the deed has to
// exist before the building is added to it.
class HbBuildings : public hbxmltest::HbExportXmlTest {
 protected:
  void SetUp() override {
    HbExportXmlTest::SetUp();
    deed = &AddDeed(1);
    // The number 40 ties the data together: the valued object made below by AddBuilding(40) refers
    // to this building, and units refer to it through StavbaIdx.
    building = &AddItem(*deed, "Stavby", 40);
    // The value 1 means that the building is identified by its cadastre items; the test that sets
    // 0 gets the auxiliary description instead.
    building->SetByte("IsPomocnaIdent", 1);
    building->SetString("CP", "512");
    building->SetString("Id", "77001");
    building->SetDword("TypStavbyCode", 0);
    building->SetDword("ZpusobVyuzitiCode", 7);
    building->SetDword("CastObceCode", 12345);
    building->SetBool("IsUsed", true);
    method = &Data(AddBuilding(40));
    // The year is kept as text and has to be a plain number to reach the export.
    method->SetString("Opotrebeni.Rok", "1995");
    method->SetDouble("Opotrebeni.Opotrebeni", 25.0);
    method->SetDouble("Rozestavenost", 100.0);
    method->SetDword("Druh stavby", 0);
    method->SetDword("Konstrukcni charakteristika", 1);
    method->SetWord("Pocet PP", 1);
    method->SetWord("Pocet NP", 2);
    Findings().SetByte("Technicky stav", 1);
    Findings().SetDword("Rekonstrukce", 0);
  }

  // Builds from the method of the first valued object, the one made in SetUp. Objects added later
  // are not passed here and can be reached only through the review. Each call gives a new record
  // owned by the caller, or null.
  std::unique_ptr<TKXDataClassObject> Built() { return BuildHbBuilding(*review, TitleDeeds(), *method); }

  // Adds a room to the one floor that all rooms share; the first call creates that floor. The area
  // is given as expression text, and below is the part of it under the height limit, so 20 with 5
  // leaves 15 above.
  TKXDataClassObject& Room(const char* name, std::uint8_t areaType, const char* area, double below) {
    TKXDataClassObject& floor = method->GetList("Podlazi")->GetCount()
                                    ? *dynamic_cast<TKXDataClassObject*>(method->GetList("Podlazi")->GetItem(0))
                                    : banktest::AppendRecord(*method, "Podlazi");
    TKXDataClassObject& room = banktest::AppendRecord(floor, "Jednotky");
    room.SetString("Nazev", name);
    room.SetByte("Typ_vymery", areaType);
    room.SetExpression("Plocha", TKXExpression(area));
    room.SetDouble("Plocha Pod", below);
    return room;
  }

  // Gives the row at a position counted from 0. The cast result is not tested, so callers assert
  // the number of rows first.
  static TKXDataObject& Row(TKXDataObject& record, const char* list, std::uint16_t position) {
    return *dynamic_cast<TKXDataObject*>(record.GetList(list)->GetItem(position));
  }

  // These point into records that belong to the review and its title deeds; the fixture does not
  // delete them.
  TKXDataClassObject* deed = nullptr;
  TKXDataClassObject* building = nullptr;
  TKXDataClassObject* method = nullptr;
};

TEST(HbBuildingCodes, HeatingConstructionAndUseTables) {
  struct Case {
    const CodePair* table;
    std::int32_t code;
    const char* text;
  };
  // The codes are neither continuous nor in the order of their texts, so each table is checked by
  // samples. A code without a row, like heating 20 or use 0, gives an empty text.
  const Case cases[] = {
      {kHbHeatingCodes, 8, "03"},        {kHbHeatingCodes, 24, "02"},     {kHbHeatingCodes, 20, ""},
      {kHbHeatingCodes, 28, "05"},       {kHbConstructionCodes, 0, "07"}, {kHbConstructionCodes, 6, "06"},
      {kHbBuildingUseCodes, 30, "84"},   {kHbBuildingUseCodes, 18, "03"}, {kHbBuildingUseCodes, 0, ""},
      {kHbFloorAreaTypeCodes, 24, "GARAZ"}, {kHbFloorAreaTypeCodes, 25, "NGARAZ"}, {kHbTechnicalStateCodes, 4, "05"},
      {kHbBuildingTypeCodes, 4, "RJ"},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeText(c.code, c.table), c.text) << c.code;
}

TEST_F(HbBuildings, CommonItemsComeFromTheMethodTheFindingsAndTheTitleDeed) {
  // These three values are translated on the way: 2 becomes 3, construction 0 becomes "07" and use
  // 30 becomes "84".
  method->SetDword("Druh stavby", 2);
  method->SetDword("Konstrukcni charakteristika", 0);
  building->SetDword("ZpusobVyuzitiCode", 30);
  std::unique_ptr<TKXDataClassObject> record = Built();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetByte("TypRadBudovy"), 3);
  EXPECT_STREQ(record->GetBookCode("Konstrukce").c_str(), "07");
  EXPECT_STREQ(record->GetBookCode("ZpusobVyuzitiCode").c_str(), "84");
  EXPECT_STREQ(record->GetBookCode("TechnickyStav").c_str(), "02");
  EXPECT_EQ(record->GetDword("RokKolaudace"), 1995u);
  EXPECT_STREQ(record->GetString("TypStavu").c_str(), "s");
  // This is the index of the deed on which the building was found, the one added by AddDeed(1).
  EXPECT_EQ(record->GetDword("IdxLV"), 1u);
  EXPECT_STREQ(record->GetString("StavbaSoucasti").c_str(), "N");
  EXPECT_EQ(record->GetWord("PocetSekci"), 1) << "a building without parts is one section";

  // The value 3 has no counterpart in the export, so the item is left empty.
  method->SetDword("Druh stavby", 3);
  method->SetString("Opotrebeni.Rok", "1995?");
  // The second argument is the state of the valuation: with 4 the state is written as "b", where
  // the fixture's own state gave "s".
  SetType(11, 4);
  std::unique_ptr<TKXDataClassObject> odd = Built();
  EXPECT_EQ(odd->GetByte("TypRadBudovy"), kEmptyByte);
  EXPECT_EQ(odd->GetDword("RokKolaudace"), kEmptyDword) << "a year that is no number stays empty";
  EXPECT_STREQ(odd->GetString("TypStavu").c_str(), "b");
}

TEST_F(HbBuildings, BuildingPartsAreNumberedWhenTheirNamesAreNumbers) {
  // The item name has an accent and is therefore converted to code page 1250; the unconverted
  // UTF-8 bytes would be a different name.
  for (const char* name : {"1", "2", "A"}) banktest::AppendRecord(*building, "CastiBudovy").SetString("Název"_cp, name);
  std::unique_ptr<TKXDataClassObject> record = Built();
  // The part named A still counts as a section, although it gets no number below.
  EXPECT_EQ(record->GetWord("PocetSekci"), 3);
  ASSERT_EQ(record->GetList("CastiBudovy")->GetCount(), 3);
  EXPECT_EQ(Row(*record, "CastiBudovy", 0).GetDword("Cislo"), 1u);
  EXPECT_EQ(Row(*record, "CastiBudovy", 1).GetDword("Cislo"), 2u);
  EXPECT_EQ(Row(*record, "CastiBudovy", 2).GetDword("Cislo"), kEmptyDword) << "a name that is no number";
}

// The building items of an other structure of the unit kind, and an auxiliary identification.
TEST_F(HbBuildings, IdentificationForAnOtherStructureOfTheUnitKind) {
  building->SetByte("IsPomocnaIdent", 0);
  building->SetString("PomocnaIdent", "stodola za domem");
  TKXDataClassObject structure(&DC_XHBOstatniStavba);
  // With true as the last argument the deed index and the auxiliary text go to the items ending in
  // Budova, and the plain items of the structure stay empty.
  FillHbBuildingIdent(TitleDeeds(), structure, building, true);
  EXPECT_EQ(structure.GetDword("IdxLV2Budova"), 1u);
  EXPECT_EQ(structure.GetDword("IdxLV"), kEmptyDword);
  EXPECT_EQ(structure.GetByte("IsPomocnaIdentBudova"), 0);
  EXPECT_STREQ(structure.GetString("PomocnaIdentBudova").c_str(), "stodola za domem");
  EXPECT_STREQ(structure.GetString("PomocnaIdent").c_str(), "");
  EXPECT_STREQ(structure.GetString("CP").c_str(), "") << "auxiliary: no cadastre items";
  // The use is written for an auxiliary identification as well: 7 from SetUp becomes "02".
  EXPECT_STREQ(structure.GetBookCode("ZpusobVyuzitiCode").c_str(), "02");

  TKXDataClassObject untouched(&DC_XHBBudova);
  // A null building is allowed and leaves the deed index empty.
  FillHbBuildingIdent(TitleDeeds(), untouched, nullptr, false);
  EXPECT_EQ(untouched.GetDword("IdxLV"), kEmptyDword);
}

// Units of a building valued object by object: an object without a method drops the building.
TEST_F(HbBuildings, ObjectByObjectUnitsNeedEveryObjectsMethod) {
  SetType(83, 1);
  // Unit 61 stands in the building under test and unit 62 in building 41, so only objects valued
  // for unit 61 may appear in the record.
  AddItem(*deed, "Jednotky", 61).SetDword("StavbaIdx", 40);
  AddItem(*deed, "Jednotky", 62).SetDword("StavbaIdx", 41);
  // The valued object is a unit; its building is the unit's.
  method->SetDword("IdxStavbaLV", 61);
  AddBuilding(62);
  AddBuilding(61);
  std::unique_ptr<TKXDataClassObject> record = Built();
  ASSERT_NE(record, nullptr);
  // The two are the object from SetUp, now pointing to unit 61, and the second object added for
  // the same unit; the object for unit 62 is left out.
  EXPECT_EQ(record->GetList("Jednotky")->GetCount(), 2) << "only the units standing in this building";

  // The object belongs to a unit of this building but loses its methods, which is enough to give
  // up the whole building and not just that unit.
  TKXObject* bare = AddBuilding(61);
  bare->GetData().GetBundle("Methods")->Clear(true);
  EXPECT_EQ(Built(), nullptr);
}

TEST_F(HbBuildings, PartialReconstructionsNeedTheirFlag) {
  // Bit 2 stands for partial reconstruction, and 8 and 0x10 name the parts, here the facade and
  // the windows. The roof gets a year below but no bit.
  Findings().SetDword("Rekonstrukce", 2 | 8 | 0x10);
  Findings().SetWord("Rok rek fasada", 2001);
  Findings().SetWord("Rok rek okna", 1999);
  Findings().SetWord("Rok rek strecha", 2010);
  std::unique_ptr<TKXDataClassObject> record = Built();
  // The later of the two flagged years, 2001 and 1999, is expected; 2010 would win if the roof
  // were counted.
  EXPECT_EQ(record->GetDword("RokDilciRekon"), 2001u) << "the roof's year counts only with its flag";
  ASSERT_EQ(record->GetList("DilciRekonstrukce")->GetCount(), 2);
  EXPECT_STREQ(Row(*record, "DilciRekonstrukce", 0).GetBookCode("Id").c_str(), "02");
  EXPECT_STREQ(Row(*record, "DilciRekonstrukce", 1).GetBookCode("Id").c_str(), "03");
  EXPECT_EQ(record->GetDword("RokCelkRekon"), kEmptyDword);

  // Bit 1 stands for a whole reconstruction. The part bits and their years are still set, yet
  // without bit 2 they are ignored, and only the year of the whole one is written.
  Findings().SetDword("Rekonstrukce", 1 | 8 | 0x10);
  Findings().SetWord("Rok celkove rekonstrukce", 2015);
  std::unique_ptr<TKXDataClassObject> whole = Built();
  EXPECT_EQ(whole->GetDword("RokDilciRekon"), kEmptyDword);
  EXPECT_EQ(whole->GetList("DilciRekonstrukce")->GetCount(), 0);
  EXPECT_EQ(whole->GetDword("RokCelkRekon"), 2015u);
}

TEST_F(HbBuildings, FamilyHouseSplitsRoomsAtTheHeightLimitAndListsItsFlats) {
  method->SetDword("Vytapeni", 8);
  method->SetDword("Pocet bytovych jednotek RD", 2);
  method->SetWord("Pocet mistnosti bytu2", 3);
  method->SetBool("Kuchynsky kout bytu2", true);
  // The number of parking places counts only with this flag: 2 places give 2 garages here, and the
  // same 2 give an empty item once the flag is 0 at the end of the test.
  method->SetByte("IsGaraz", 1);
  method->SetWord("Pocet stani", 2);
  // This room is split in two: area 20 with 5 below the limit gives a row of 15 and a row of 5.
  // The next room has nothing below the limit and stays one row, which makes three rows in all.
  Room("Podkroví"_cp, 14, "20", 5.0);
  Room("Pokoj", 0, "12.5", 0.0);
  std::unique_ptr<TKXDataClassObject> record = Built();
  EXPECT_EQ(record->GetDword("TypBudovy"), 1u);
  EXPECT_STREQ(record->GetBookCode("Vytapeni").c_str(), "03");
  EXPECT_EQ(record->GetDword("PocetGarazi"), 2u);
  ASSERT_EQ(record->GetList("Mistnosti")->GetCount(), 3);
  TKXDataObject& above = Row(*record, "Mistnosti", 0);
  EXPECT_STREQ(above.GetBookCode("TypVymeryCode").c_str(), "NZK_NAD13");
  EXPECT_DOUBLE_EQ(above.GetDouble("Plocha numeric"), 15.0);
  EXPECT_STREQ(above.GetString("Nazev").c_str(), "Podkroví"_cp);
  TKXDataObject& below = Row(*record, "Mistnosti", 1);
  EXPECT_STREQ(below.GetBookCode("TypVymeryCode").c_str(), "NZK_POD13");
  EXPECT_DOUBLE_EQ(below.GetDouble("Plocha numeric"), 5.0);
  // Only the first half of a split room carries the name; the second follows it directly without
  // one.
  EXPECT_STREQ(below.GetString("Nazev").c_str(), "");
  EXPECT_DOUBLE_EQ(Row(*record, "Mistnosti", 2).GetDouble("Plocha numeric"), 12.5);
  ASSERT_EQ(record->GetList("BytyRD")->GetCount(), 2);
  // The flats are numbered from 1 in the item names and from 0 in the list, so the values of the
  // second flat are found in row 1.
  EXPECT_EQ(Row(*record, "BytyRD", 1).GetWord("PocetPokoju"), 3);
  EXPECT_STREQ(Row(*record, "BytyRD", 1).GetString("KuchynKout").c_str(), "A");

  struct FlatCase {
    std::uint32_t declared;
    std::uint16_t listed;
  };
  // The declared number is followed from 1 to 3. A declared 0 still lists one flat, while 4 and an
  // empty value both fall back to two.
  for (const FlatCase c : {FlatCase{0, 1}, {1, 1}, {3, 3}, {4, 2}, {kEmptyDword, 2}}) {
    method->SetDword("Pocet bytovych jednotek RD", c.declared);
    EXPECT_EQ(Built()->GetList("BytyRD")->GetCount(), c.listed) << c.declared;
  }
  // Heating 20 has no row in the table, so the item stays empty and the building is still
  // exported.
  method->SetDword("Vytapeni", 20);
  method->SetByte("IsGaraz", 0);
  std::unique_ptr<TKXDataClassObject> plain = Built();
  EXPECT_STREQ(plain->GetBookCode("Vytapeni").c_str(), "");
  EXPECT_EQ(plain->GetDword("PocetGarazi"), kEmptyDword);
}

TEST_F(HbBuildings, ABuildingMissingFromTheTitleDeedsGivesNone) {
  // No building 41 stands on the deed, so there is nothing to identify the valued object by.
  method->SetDword("IdxStavbaLV", 41);
  EXPECT_EQ(Built(), nullptr);
  SetType(21, 1);  // a unit: the building is the unit's
  // For a unit the same item holds the number of the unit. Unit 60 is not on the deed yet; once it
  // is added, its StavbaIdx of 40 leads to the building.
  method->SetDword("IdxStavbaLV", 60);
  EXPECT_EQ(Built(), nullptr);
  AddItem(*deed, "Jednotky", 60).SetDword("StavbaIdx", 40);
  std::unique_ptr<TKXDataClassObject> found = Built();
  ASSERT_NE(found, nullptr);
  // The building type is 0 for a building exported with units, 1 for a family house and 2 for the
  // other kind.
  EXPECT_EQ(found->GetDword("TypBudovy"), 0u);
  EXPECT_EQ(found->GetList("Jednotky")->GetCount(), 1);
}

// Compares the complete text, so a change in the order of elements, the indentation, the CRLF line
// ends or the number format fails here.
TEST_F(HbBuildings, GoldenFragmentOfAFamilyHouse) {
  method->SetDword("Vytapeni", 24);
  method->SetDword("Pocet bytovych jednotek RD", 1);
  method->SetDword("Pocet nebytovych jednotek", 0);
  method->SetWord("Pocet mistnosti bytu1", 4);
  method->SetWord("Pocet kuchyni bytu1", 1);
  method->SetDouble("Jednotkova cena", 5200.0);
  method->SetDouble("Obestaveny prostor", 620.0);
  method->SetDouble("Zastavena plocha", 110.5);
  // The room is given in code page 1250 but expected as UTF-8 in the XML, so the test also covers
  // the conversion. Its area is split into 15.00 and 5.00 as above.
  Room("Podkroví"_cp, 14, "20", 5.0);
  Findings().SetDword("Energeticky prukaz", 3);
  // The day comes first and has no leading zero; the export turns the date into 2020-02-01.
  Findings().SetString("Energeticky prukaz ze dne", "1.2.2020");
  Findings().SetString("Evidencni cislo prukazu PENB", "123/2020");
  Findings().SetDouble("Primarni energie", 120.0);
  Findings().SetDouble("Merna spotreba energie", 150.0);
  Findings().SetDouble("Energeticky vztazna plocha", 180.0);
  TKXDataClassObject& parcel = AddItem(*deed, "Pozemky", 5);
  // The XML refers to the parcel by this index, 2, and not by its number 5, which serves only to
  // link it to the building.
  parcel.SetDword("Idx", 2);
  parcel.SetBool("StavbaJeSoucasti", true);
  // The parcel reaches the building through this link of 40 to 5; standing on the same deed is not
  // what joins them.
  TKXDataClassObject& link = banktest::AppendRecord(TitleDeeds(), "Vazby");
  link.SetDword("IdxStavba", 40);
  link.SetDword("IdxParcela", 5);
  TKXDataClassObject exportRecord(&DC_XMLHBExport);
  // release() hands the record over to the list, so the unique_ptr no longer deletes it.
  exportRecord.GetList("Budovy")->Insert(Built().release());
  // Some values change form on the way: municipality part 12345 is padded to 012345, energy class
  // 3 becomes C, and amounts get two decimals. The unit price 5200.00 appears twice, once for the
  // house and once at the end of its floor areas.
  EXPECT_EQ(ExportFragment(HbBuildingsXsd(), exportRecord),
            "<test>\r\n"
            "  <od:Budovy>\r\n"
            "    <od:Budova IdLVRef=\"1\">\r\n"
            "      <od:KatUdaje>\r\n"
            "        <od:Cislo>512</od:Cislo>\r\n"
            "        <od:TypCisla key=\"1\" cis_p1=\"CP\" />\r\n"
            "        <od:KodCObce>012345</od:KodCObce>\r\n"
            "        <od:IdBudKN>77001</od:IdBudKN>\r\n"
            "        <od:StavbaSoucastPozemku>N</od:StavbaSoucastPozemku>\r\n"
            "        <od:Vyuziti key=\"5\" cis_p1=\"02\" />\r\n"
            "        <od:DocasnaStavba>N</od:DocasnaStavba>\r\n"
            "      </od:KatUdaje>\r\n"
            "      <od:TypBudovy>1</od:TypBudovy>\r\n"
            "      <od:TypStavu>s</od:TypStavu>\r\n"
            "      <od:RokKolaudace>1995</od:RokKolaudace>\r\n"
            "      <od:TechnickyStav key=\"2\" cis_p1=\"02\" />\r\n"
            "      <od:Opotrebeni>25.00</od:Opotrebeni>\r\n"
            "      <od:Rozestavenost>100.00</od:Rozestavenost>\r\n"
            "      <od:PodlaziPP>1</od:PodlaziPP>\r\n"
            "      <od:PodlaziNP>2</od:PodlaziNP>\r\n"
            "      <od:PocetBytJed>1</od:PocetBytJed>\r\n"
            "      <od:PocetSekci>1</od:PocetSekci>\r\n"
            "      <od:Konstrukce key=\"1\" cis_p1=\"01\" />\r\n"
            "      <od:EnergetickyPrukaz>\r\n"
            "        <od:EnergetickaNarocnost>C</od:EnergetickaNarocnost>\r\n"
            "        <od:DatumPENB>2020-02-01</od:DatumPENB>\r\n"
            "        <od:PrimEnergieZNeobZdroju>120.00</od:PrimEnergieZNeobZdroju>\r\n"
            "        <od:CelkovaDodanaEnergie>150.00</od:CelkovaDodanaEnergie>\r\n"
            "        <od:EvCisloPrukazu>123/2020</od:EvCisloPrukazu>\r\n"
            "        <od:CelkovaEnergetickyVztaznaPlocha>180.00</od:CelkovaEnergetickyVztaznaPlocha>\r\n"
            "      </od:EnergetickyPrukaz>\r\n"
            "      <od:RodinnyDum>\r\n"
            "        <od:JednCena>5200.00</od:JednCena>\r\n"
            "        <od:ObestProstor>620.00</od:ObestProstor>\r\n"
            "        <od:ZastPlocha1NP>110.50</od:ZastPlocha1NP>\r\n"
            "        <od:PodlahovePlochy>\r\n"
            "          <od:PodlahovaPlocha>\r\n"
            "            <od:Nazev>Podkroví</od:Nazev>\r\n"
            "            <od:Typ key=\"2\" cis_p1=\"NZK_NAD13\" />\r\n"
            "            <od:Plocha>15.00</od:Plocha>\r\n"
            "          </od:PodlahovaPlocha>\r\n"
            "          <od:PodlahovaPlocha>\r\n"
            "            <od:Typ key=\"3\" cis_p1=\"NZK_POD13\" />\r\n"
            "            <od:Plocha>5.00</od:Plocha>\r\n"
            "          </od:PodlahovaPlocha>\r\n"
            "          <od:JednCena>5200.00</od:JednCena>\r\n"
            "        </od:PodlahovePlochy>\r\n"
            "        <od:PlochaNebyt>0.00</od:PlochaNebyt>\r\n"
            "        <od:Vytapeni key=\"2\" cis_p1=\"02\" />\r\n"
            "        <od:BytoveJednotky>\r\n"
            "          <od:Byt>\r\n"
            "            <od:PocetPokoju>4</od:PocetPokoju>\r\n"
            "            <od:PocetKuchyni>1</od:PocetKuchyni>\r\n"
            "            <od:KuchynKout>N</od:KuchynKout>\r\n"
            "          </od:Byt>\r\n"
            "        </od:BytoveJednotky>\r\n"
            "        <od:Ocenovano>A</od:Ocenovano>\r\n"
            "      </od:RodinnyDum>\r\n"
            "      <od:Pozemky>\r\n"
            "        <od:Pozemek IdParRef=\"2\" SoucastiJeStavba=\"A\" />\r\n"
            "      </od:Pozemky>\r\n"
            "    </od:Budova>\r\n"
            "  </od:Budovy>\r\n"
            "</test>\r\n");
}

// An apartment building valued with a unit overview: one unit per row, the rows not on the
// title deeds standing in the building's title deed.
TEST_F(HbBuildings, GoldenFragmentOfAnApartmentBuildingWithItsOverview) {
  SetType(71, 1);
  method->SetDword("Pocet bytovych jednotek", 3);
  // A count of 0 leaves the element out of the XML, which the last expectation of this test
  // checks.
  method->SetDword("Pocet nebytovych jednotek", 0);
  TKXDataObject& overview = *Root().GetDataObject("Prehled jednotek");
  // With the value 2 the rows of the overview become the units; with 0, as in the next test, the
  // building is exported without them.
  overview.SetDword("Typ seznamu jednotek", 2);
  const char* const units[] = {"1", "2", "3"};
  // The layout code goes 2, 4, 6 over the three rows and comes out as 1, 2 and 3 rooms, each with
  // one kitchen.
  std::uint32_t layout = 2;
  for (const char* number : units) {
    TKXDataClassObject& row = banktest::AppendRecord(overview, "Jednotky");
    // No unit 900 exists on the title deeds, so every row takes the deed of its building, written
    // as IdLVRef 1.
    row.SetDword("IdxStavbaLV", 900);
    row.SetString("Cislo vchodu", "512");
    row.SetString("Cislo jednotky", number);
    // Only the third row gets 1, which turns its unit type from BYT_Z into OBC_Z.
    row.SetDword("Zpusob urceni podilu", number[0] == '3' ? 1 : 0);
    row.SetDouble("Jednotkova cena", 40000.0);
    row.SetDword("Orientace", 2);
    row.SetDword("Podlazi bytu", 1);
    row.SetDword("Typ bytu", layout);
    layout += 2;
    row.SetDouble("Opotrebeni.Opotrebeni", 10.0);
    // These amounts are marked as not given, and nothing is written for them in the expected
    // units.
    for (const char* none : {"Cena garaze", "Predzahradka vymera", "Predzahradka cena"})
      row.SetDouble(none, banktest::kNoValue);
    // The items ending in J belong to the single unit, not to the building; state 0 is written as
    // "01".
    row.SetByte("Technicky stav J", 0);
    row.SetDword("Rekonstrukce J", 0);
    // The list inside a row has the same name as the list of rows but holds the rooms of that
    // unit.
    TKXDataClassObject& room = banktest::AppendRecord(row, "Jednotky");
    room.SetString("Nazev", "Pokoj");
    room.SetByte("Typ_vymery", 0);
    room.SetExpression("Plocha", TKXExpression("18"));
  }
  AddItem(*deed, "Pozemky", 5).SetDword("Idx", 2);
  TKXDataClassObject& link = banktest::AppendRecord(TitleDeeds(), "Vazby");
  link.SetDword("IdxStavba", 40);
  link.SetDword("IdxParcela", 5);
  TKXDataClassObject exportRecord(&DC_XMLHBExport);
  std::unique_ptr<TKXDataClassObject> record = Built();
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->GetList("Jednotky")->GetCount(), 3);
  // The record is checked before it is handed over, because the unique_ptr is null after
  // release().
  exportRecord.GetList("Budovy")->Insert(record.release());
  const std::string xml = ExportFragment(HbBuildingsXsd(), exportRecord);
  // Between reports an absent start text in its result, so this proves that no partial
  // reconstruction is written when the flags are 0.
  EXPECT_EQ(hbxmltest::Between(xml, "<od:DilciRekonstrukce>", "</od:Budova>"), "(missing <od:DilciRekonstrukce>)");
  // The indentation is part of both marks, which ties the cut to the list directly under the
  // building.
  const std::string unitsPart = hbxmltest::Between(xml, "      <od:Jednotky>\r\n", "      </od:Jednotky>");
  EXPECT_EQ(unitsPart,
            "        <od:Jednotka IdLVRef=\"1\">\r\n"
            "          <od:Cislo>\r\n"
            "            <od:CisloVchodu>512</od:CisloVchodu>\r\n"
            "            <od:CisloJednotky>1</od:CisloJednotky>\r\n"
            "          </od:Cislo>\r\n"
            "          <od:TypJednotky key=\"1\" cis_p1=\"BYT_Z\" />\r\n"
            "          <od:Orientace key=\"1\" cis_p1=\"J\" />\r\n"
            "          <od:PodlahovePlochy>\r\n"
            "            <od:PodlahovaPlocha>\r\n"
            "              <od:Nazev>Pokoj</od:Nazev>\r\n"
            "              <od:Typ key=\"1\" cis_p1=\"OBYT\" />\r\n"
            "              <od:Plocha>18.00</od:Plocha>\r\n"
            "            </od:PodlahovaPlocha>\r\n"
            "            <od:JednCena>40000.00</od:JednCena>\r\n"
            "          </od:PodlahovePlochy>\r\n"
            "          <od:CisloPodlazi>1</od:CisloPodlazi>\r\n"
            "          <od:TechnickyStav key=\"1\" cis_p1=\"01\" />\r\n"
            "          <od:Dispozice>\r\n"
            "            <od:PocetPokoju>1</od:PocetPokoju>\r\n"
            "            <od:PocetKuchyni>1</od:PocetKuchyni>\r\n"
            "            <od:KuchynKout>N</od:KuchynKout>\r\n"
            "          </od:Dispozice>\r\n"
            "          <od:Opotrebeni>10.00</od:Opotrebeni>\r\n"
            "          <od:Ocenovano>A</od:Ocenovano>\r\n"
            "        </od:Jednotka>\r\n"
            "        <od:Jednotka IdLVRef=\"1\">\r\n"
            "          <od:Cislo>\r\n"
            "            <od:CisloVchodu>512</od:CisloVchodu>\r\n"
            "            <od:CisloJednotky>2</od:CisloJednotky>\r\n"
            "          </od:Cislo>\r\n"
            "          <od:TypJednotky key=\"1\" cis_p1=\"BYT_Z\" />\r\n"
            "          <od:Orientace key=\"1\" cis_p1=\"J\" />\r\n"
            "          <od:PodlahovePlochy>\r\n"
            "            <od:PodlahovaPlocha>\r\n"
            "              <od:Nazev>Pokoj</od:Nazev>\r\n"
            "              <od:Typ key=\"1\" cis_p1=\"OBYT\" />\r\n"
            "              <od:Plocha>18.00</od:Plocha>\r\n"
            "            </od:PodlahovaPlocha>\r\n"
            "            <od:JednCena>40000.00</od:JednCena>\r\n"
            "          </od:PodlahovePlochy>\r\n"
            "          <od:CisloPodlazi>1</od:CisloPodlazi>\r\n"
            "          <od:TechnickyStav key=\"1\" cis_p1=\"01\" />\r\n"
            "          <od:Dispozice>\r\n"
            "            <od:PocetPokoju>2</od:PocetPokoju>\r\n"
            "            <od:PocetKuchyni>1</od:PocetKuchyni>\r\n"
            "            <od:KuchynKout>N</od:KuchynKout>\r\n"
            "          </od:Dispozice>\r\n"
            "          <od:Opotrebeni>10.00</od:Opotrebeni>\r\n"
            "          <od:Ocenovano>A</od:Ocenovano>\r\n"
            "        </od:Jednotka>\r\n"
            "        <od:Jednotka IdLVRef=\"1\">\r\n"
            "          <od:Cislo>\r\n"
            "            <od:CisloVchodu>512</od:CisloVchodu>\r\n"
            "            <od:CisloJednotky>3</od:CisloJednotky>\r\n"
            "          </od:Cislo>\r\n"
            "          <od:TypJednotky key=\"2\" cis_p1=\"OBC_Z\" />\r\n"
            "          <od:Orientace key=\"1\" cis_p1=\"J\" />\r\n"
            "          <od:PodlahovePlochy>\r\n"
            "            <od:PodlahovaPlocha>\r\n"
            "              <od:Nazev>Pokoj</od:Nazev>\r\n"
            "              <od:Typ key=\"1\" cis_p1=\"OBYT\" />\r\n"
            "              <od:Plocha>18.00</od:Plocha>\r\n"
            "            </od:PodlahovaPlocha>\r\n"
            "            <od:JednCena>40000.00</od:JednCena>\r\n"
            "          </od:PodlahovePlochy>\r\n"
            "          <od:CisloPodlazi>1</od:CisloPodlazi>\r\n"
            "          <od:TechnickyStav key=\"1\" cis_p1=\"01\" />\r\n"
            "          <od:Dispozice>\r\n"
            "            <od:PocetPokoju>3</od:PocetPokoju>\r\n"
            "            <od:PocetKuchyni>1</od:PocetKuchyni>\r\n"
            "            <od:KuchynKout>N</od:KuchynKout>\r\n"
            "          </od:Dispozice>\r\n"
            "          <od:Opotrebeni>10.00</od:Opotrebeni>\r\n"
            "          <od:Ocenovano>A</od:Ocenovano>\r\n"
            "        </od:Jednotka>\r\n");
  EXPECT_NE(xml.find("<od:PocetBytJed>3</od:PocetBytJed>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<od:PocetNebytJed>"), std::string::npos);
}

TEST_F(HbBuildings, AnOverviewWithoutAListMakesTheBuildingTheOtherKind) {
  // The same type as in the test before; only the kind of unit list differs, and it alone changes
  // the building from 0 to 2.
  SetType(71, 1);
  method->SetDouble("Jednotkova cena", 100.0);
  Root().GetDataObject("Prehled jednotek")->SetDword("Typ seznamu jednotek", 0);
  std::unique_ptr<TKXDataClassObject> record = Built();
  EXPECT_EQ(record->GetDword("TypBudovy"), 2u);
  // Without units to carry a price, the unit price of the method is written for the building
  // itself.
  EXPECT_DOUBLE_EQ(record->GetDouble("JednCena"), 100.0);
  EXPECT_EQ(record->GetList("Jednotky")->GetCount(), 0);
}

}  // namespace
