/*
 * Tests how valued objects become cost, land, comparison, yield and unit overview records, partly
 * through single builders and partly through ExportObjectsAndMethods as a whole. A test adds
 * objects to the appraisal, edits their method data through Data() and then reads either the
 * record a builder returns or, after Export(), the target. The methodology, property type and type
 * of building on the title page decide which records and fields appear. Objects pile up in the
 * appraisal during a test, while Export() replaces the target, so references into an earlier
 * export must not be used after it.
 */
#include "ValuedObjectsFixture.h"

#include "appraisal/document/methodology/BankSectionRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/ExportObjectsAndMethods.h"

#include <cmath>
#include <memory>

using xmlexporttest::ValuedObjectsExportTest;

namespace {

class ObjectsAndMethodsTest : public ValuedObjectsExportTest {
 protected:
  // Returns the section's own result: false means that the export was ended, not that a list
  // stayed empty.
  bool Export() {
    target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
    return ExportObjectsAndMethods(MakeAppraisalExportContext(review.get(), target.get()));
  }
  // Reads from the target, so Export() has to run first. The default is the current state;
  // VecnaHodnotaBS holds the future one.
  TKXDataObject& Cost(const char* state = "VecnaHodnotaSS") { return *target->GetDataObject(state); }

  // A deed of the current and of the future state with units of two houses: 11 and 12 in A,
  // 13 in B; unit 10 of house A is deleted from the identification.
  void AddUnitsOfTwoHouses() {
    for (const char* list : {"Listy vlastnictvi.Listy vlastnictvi", "Listy vlastnictvi.Listy vlastnictvi BS"}) {
      auto* deed = new TKXDataClassObject(Root().GetListClass(list));
      Root().GetList(list)->Insert(deed);
      struct Unit {
        std::uint32_t index;
        const char* house;
        std::uint32_t houseIndex;
        bool deleted;
      };
      // A valued unit refers to Index through its IdxStavbaLV, and the exported house gets
      // StavbaIdx as its LVItemIndex. Units 11 and 12 therefore lead to house 1 and unit 13 to
      // house 2.
      for (const Unit& unit :
           {Unit{10, "A", 1, true}, Unit{11, "A", 1, false}, Unit{12, "A", 1, false}, Unit{13, "B", 2, false}}) {
        TKXDataObject& record = AddRecord(*deed, "Jednotky");
        record.SetDword("Index", unit.index);
        record.SetString("IdStavba", TKXString(unit.house));
        record.SetDword("StavbaIdx", unit.houseIndex);
        record.SetBool("IsUsed", true);
        record.SetBool("FCDelItem", unit.deleted);
      }
    }
  }

  // Owns the latest export and is null until Export() has run once.
  std::unique_ptr<TKXDataClassObject> target;
};

}  // namespace

TEST_F(ObjectsAndMethodsTest, ABuildingRecordSumsItsRoomsByKindAndReportsItsAttic) {
  TKXObject& object = AddObject("SG_OBJEKTY");
  TKXDataObject& data = Data(object);
  data.SetDword("IdxStavbaLV", 7);
  AddFloor(data, 0, "80");
  // The area is an expression that gets evaluated: 50+50 makes 100, the base on which an attic of
  // 89 is 89 %. Measured against the floor of 80 above, the share would exceed 100 %.
  TKXDataObject& ground = AddFloor(data, 0, "50+50");
  // Kinds 7 and 19 add up to the storage area, 4 + 6 = 10. Kinds 1, 8 and 25 give the 12, 3 and 18
  // of the flat, balcony and garage areas, and the 99 of kind 10 enters none of the sums checked
  // below.
  AddRoom(ground, 7, "4");
  AddRoom(ground, 19, "6");
  AddRoom(ground, 1, "12");
  AddRoom(ground, 8, "3");
  AddRoom(ground, 25, "18");
  AddRoom(ground, 10, "99");
  AddFloor(data, 1, "0");
  AddFloor(data, 1, "89");
  AddFloor(data, 1, "95");
  data.SetBool("IsPodkrovi", true);
  data.SetByte("Podkrovi", 1);
  data.SetByte("Jednotka typ", 3);
  // 65535 is the empty word and the 255 below the empty byte. Both have to become the empty dword
  // 4294967295 when they are widened, or they would be exported as real numbers.
  data.SetWord("Pocet PP", 65535);
  data.SetByte("Strecha", 255);
  data.SetDword("Druh stavby", 2);
  AddRecord(data, "OP").SetString("Nazev", TKXString("Hlavní"_cp));
  // The list is emptied first so that the count of one and item 0 below refer to the element added
  // here.
  data.GetList("Vybaveni")->Clear(true);
  TKXDataObject& element = AddRecord(data, "Vybaveni");
  element.SetString("Název konstrukce"_cp, TKXString("Základy"_cp));
  element.SetDouble("UP", 5.5);

  auto record = BuildCostBuildingRecord(Root(), object, 3);
  // A builder returns null for an object without a method, so the record is checked before it is
  // used.
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetDword("FCIndex"), 3u);
  EXPECT_EQ(record->GetDword("LVItemIndex"), 7u);
  EXPECT_EQ(record->GetDouble("PPSklad"), 10);
  EXPECT_EQ(record->GetDouble("PPByt"), 12);
  EXPECT_EQ(record->GetDouble("PPBalkon"), 3);
  EXPECT_EQ(record->GetDouble("PPGaraz"), 18);
  EXPECT_EQ(record->GetDouble("PPTerasa"), 0);
  // The last ground floor is the reference, the first attic with an area the attic: 89 %.
  EXPECT_EQ(record->GetDword("ObytnePodkrovi"), 2u);
  EXPECT_DOUBLE_EQ(record->GetDouble("MiraUzitiPodkrovi"), 89);
  EXPECT_EQ(record->GetString("Jednotka"), TKXString("ks"));
  EXPECT_EQ(record->GetDword("PocetPP"), 4294967295u);
  EXPECT_EQ(record->GetDword("Podsklepeni"), 1u);
  EXPECT_EQ(record->GetDword("TypStrechy"), 4294967295u);
  // The kind of building is exported one higher than it is stored, so 2 becomes 3.
  EXPECT_EQ(record->GetDword("DruhStavby"), 3u);
  // All five floors are listed, even the attic with the area 0 that the attic calculation passes
  // over.
  EXPECT_EQ(Count(*record, "SeznamPodlazi"), 5);
  EXPECT_EQ(Count(*record, "ObestavenyProstor"), 1);
  ASSERT_EQ(Count(*record, "Vybaveni"), 1);
  EXPECT_EQ(Item(*record, "Vybaveni", 0).GetString("Nazev"), TKXString("Základy"_cp));
  EXPECT_EQ(Item(*record, "Vybaveni", 0).GetDouble("ObjemovyPodil"), 5.5);
  // What no builder writes is absent, not a zero area.
  EXPECT_TRUE(std::isnan(record->GetDouble("UzitnaPlocha")));
  EXPECT_TRUE(std::isnan(record->GetDouble("JednotkoveMnozstvi")));
  EXPECT_TRUE(std::isnan(record->GetDouble("DataENA.Primarni energie")));
}

TEST_F(ObjectsAndMethodsTest, TheAtticUseAndTheUnitOfQuantityFollowTheirTables) {
  struct Case {
    const char* attic;
    bool isAttic;
    std::uint8_t atticByte;
    std::uint32_t habitable;
    double ratio;  // NaN: not a share
  };
  const double none = std::nan("");
  // The ground floor is 100, so the attic areas read as percentages. From 90 the attic counts as
  // fully used: code 1 and no ratio. 60 gives code 2 with the ratio 60, as 89 does in the test
  // above. If either the flag or the attic byte is off, both the code and the ratio are 0, not
  // absent.
  for (const Case& c : {Case{"92", true, 1, 1, none}, Case{"90", true, 1, 1, none}, Case{"60", true, 1, 2, 60},
                        Case{"60", false, 1, 0, 0}, Case{"60", true, 0, 0, 0}}) {
    TKXObject& object = AddObject("SG_OBJEKTY");
    AddFloor(Data(object), 0, "100");
    AddFloor(Data(object), 1, c.attic);
    Data(object).SetBool("IsPodkrovi", c.isAttic);
    Data(object).SetByte("Podkrovi", c.atticByte);
    auto record = BuildCostBuildingRecord(Root(), object, 0);
    EXPECT_EQ(record->GetDword("ObytnePodkrovi"), c.habitable) << c.attic;
    // NaN is unequal even to itself, so an absent ratio needs a check of its own.
    if (std::isnan(c.ratio))
      EXPECT_TRUE(std::isnan(record->GetDouble("MiraUzitiPodkrovi"))) << c.attic;
    else
      EXPECT_DOUBLE_EQ(record->GetDouble("MiraUzitiPodkrovi"), c.ratio) << c.attic;
  }
  const char* units[] = {"m", "m2", "m3", "ks", "bm", "m3"};
  for (std::uint8_t kind = 0; kind < 6; ++kind) {
    TKXObject& object = AddObject("SG_OBJEKTY");
    // Kinds 0 to 3 have fixed units, and kind 4 takes the free text bm that is set below. The
    // sixth round stores the code 9, which gives m3.
    Data(object).SetByte("Jednotka typ", kind == 5 ? 9 : kind);
    Data(object).SetString("Jednotka", TKXString("bm"));
    EXPECT_EQ(BuildCostBuildingRecord(Root(), object, 0)->GetString("Jednotka"), TKXString(units[kind]));
  }
  EXPECT_FALSE(BuildCostBuildingRecord(Root(), AddObjectWithoutMethod("SG_OBJEKTY"), 0));
}

TEST_F(ObjectsAndMethodsTest, TheHsGroupReportsTheBuildingsStateCertificateAndEquipment) {
  Root().SetDword("Titulni strana.Metodika", 11);
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  TKXDataObject& findings = *Root().GetDataObject("Nalez");
  findings.SetByte("Technicky stav", 2);
  findings.SetDword("Rekonstrukce", 4);
  findings.SetDword("Energeticky prukaz", 3);
  findings.SetDouble("Energeticky vztazna plocha", 200);
  findings.SetDouble("Merna spotreba energie", 150);
  TKXObject& object = AddObject("SG_OBJEKTY");
  TKXDataObject& data = Data(object);
  data.SetDword("Doplnkovy zdroj vytapeni", 0xFFFFFF01);  // the low byte counts
  data.SetDword("Vyuziti doplnkoveho zdroje", 2);
  // Only the low byte counts here too: 0x101 is read as 1 and gives DHWSTS.
  data.SetDword("DataENA.Solar pro TV", 0x101);
  data.SetDword("DataENA.Stari solaru", 2);
  data.SetWord("DataENA.Pocet solaru", 6);
  data.SetDword("DataENA.Typ svitidel", 4);
  data.SetDword("DataENA.Rekuperace", 1);
  data.SetDword("DataENA.Pouziti rekuperace", 1);
  data.SetDword("DataENA.Fotovoltaika", 0);
  data.SetDword("DataENA.Zpusob vetrani nemovitosti", 0);

  auto record = BuildCostBuildingRecord(Root(), object, 0);
  TKXDataObject& ena = *record->GetDataObject("DataENA");
  // The technical state is exported one higher, 2 as 3, whereas the reconstruction code goes
  // through a table in which 4 becomes 2.
  EXPECT_EQ(ena.GetByte("Technicky stav"), 3);
  EXPECT_EQ(ena.GetDword("Rekonstrukce"), 2u);
  EXPECT_EQ(ena.GetDword("Energeticky prukaz"), 3u);
  // The area times the specific consumption, in thousands: 200 * 150 / 1000 = 30.
  EXPECT_DOUBLE_EQ(ena.GetDouble("Celkova dodana energie"), 30);
  EXPECT_EQ(ena.GetDword("DuvodNezajisteniPENB"), 4294967295u);
  EXPECT_EQ(ena.GetString("DoplnkovyZdrojVytapeni"), TKXString("fireplaceHeatSuppSource"));
  EXPECT_EQ(ena.GetString("MoznostVyuzitiDZV"), TKXString("suppSourceContributionHigh"));
  EXPECT_EQ(ena.GetString("SolarniEnergieProTUV"), TKXString("DHWSTS"));
  EXPECT_EQ(ena.GetString("StariInstalaceSTS"), TKXString("STSAge1"));
  EXPECT_EQ(ena.GetWord("PocetPaneluSTS"), 6);
  EXPECT_EQ(ena.GetString("TypSvitidel"), TKXString("lightEffectiveLED"));
  EXPECT_EQ(ena.GetDword("RizeneVetrani"), 1u);
  EXPECT_EQ(ena.GetString("RozsahPouzitiRV"), TKXString("partial"));
  EXPECT_EQ(ena.GetDword("Fotovoltaika"), 0u);
  // With photovoltaics coded 0 its output stays absent instead of becoming a zero.
  EXPECT_TRUE(std::isnan(ena.GetDouble("VykonFotovoltaiky")));
  EXPECT_EQ(ena.GetDword("RekuperaceProTUV"), 4294967295u);
  // Code 0 is a known kind of ventilation, but property type 11 does not report it; type 71 below
  // gives the token for the same code.
  EXPECT_EQ(ena.GetString("ZpusobVetraniNemovitosti"), TKXString(""));

  // Group 7 reports the ventilation and no attic; any other group no equipment at all.
  Root().SetWord("Titulni strana.Typ nemovitosti", 71);
  // Code 8 reverses the certificate items compared with code 3: the reason is now exported, and
  // the delivered energy is absent although area and consumption are still filled in.
  findings.SetDword("Energeticky prukaz", 8);
  findings.SetDword("Duvod nezajisteni", 2);
  // The assignment destroys the previous record, and ena with it, which is why the DataENA
  // reference is fetched anew.
  record = BuildCostBuildingRecord(Root(), object, 0);
  TKXDataObject& ena7 = *record->GetDataObject("DataENA");
  EXPECT_EQ(ena7.GetString("ZpusobVetraniNemovitosti"), TKXString("mechVentHeatRecovery"));
  EXPECT_EQ(ena7.GetDword("RizeneVetrani"), 4294967295u);
  EXPECT_EQ(ena7.GetDword("DuvodNezajisteniPENB"), 2u);
  EXPECT_TRUE(std::isnan(ena7.GetDouble("Celkova dodana energie")));
  EXPECT_EQ(record->GetDword("Podkrovi"), 4294967295u);
  Root().SetWord("Titulni strana.Typ nemovitosti", 51);
  record = BuildCostBuildingRecord(Root(), object, 0);
  EXPECT_EQ(record->GetString("DataENA.TypSvitidel"), TKXString(""));
  EXPECT_EQ(record->GetDword("DataENA.Klimatizace"), 4294967295u);
  // The empty value depends on the field's width: 65535 for a word, 4294967295 for a dword, NaN
  // for a double and an empty string for a text.
  EXPECT_EQ(record->GetWord("DataENA.PocetPaneluSTS"), 65535);
}

TEST_F(ObjectsAndMethodsTest, EnergyCodesGiveTheirTokensAndUnknownCodesNothing) {
  EXPECT_EQ(EnergyCodeText(2, kSolarInstallationAges), TKXString("STSAge1"));
  EXPECT_EQ(EnergyCodeText(3, kVentilationKinds), TKXString("natVent"));
  // The tables are searched by code and can have gaps: ventilation has a token for 3 but none for
  // 2. A code without an entry, such as -1, gives an empty text.
  EXPECT_EQ(EnergyCodeText(2, kVentilationKinds), TKXString(""));
  EXPECT_EQ(EnergyCodeText(-1, kHotWaterSources), TKXString(""));
  EXPECT_EQ(EnergyCodeText(4, kHotWaterSources), TKXString("elHP-GW"));
  EXPECT_EQ(EnergyCodeText(3, kPhotovoltaicUses), TKXString("PVEquipmentBattery"));
}

TEST_F(ObjectsAndMethodsTest, AUnitRecordSumsItsOwnAreaKindsAndItsGarageStands) {
  TKXObject& object = AddObject("SG_OBJEKTY");
  TKXDataObject& data = Data(object);
  // Units group the kinds in their own way: 0 and 5 make up the flat area, 20 + 10 = 30, and 26 is
  // the terrace. Kinds 4 and 21 enter none of the sums checked, yet all five rooms appear in
  // PodlahovePlochy.
  AddRoom(data, 0, "20");
  AddRoom(data, 5, "10");
  AddRoom(data, 26, "8");
  AddRoom(data, 4, "7");
  AddRoom(data, 21, "9");
  data.SetByte("Vytah", 2);
  auto record = BuildCostUnitRecord(object, 0);
  EXPECT_EQ(record->GetDouble("PPByt"), 30);
  EXPECT_EQ(record->GetDouble("PPTerasa"), 8);
  EXPECT_EQ(record->GetDouble("PPSklad"), 0);
  EXPECT_EQ(Count(*record, "PodlahovePlochy"), 5);
  EXPECT_EQ(record->GetString("Jednotka"), TKXString("m2"));
  // The stored byte is a code and not a flag: 2 is nonzero but exports as false.
  EXPECT_FALSE(record->GetBool("Vytah"));
  EXPECT_EQ(record->GetDword("TypJednotky"), 4294967295u);
  // Not a set of stands: no garage area, heated area nor front garden rather than zeros.
  for (const char* absent : {"PPGaraz", "VytapenaPodlahovaPlocha", "PlochaPredzahradky"})
    EXPECT_TRUE(std::isnan(record->GetDouble(absent))) << absent;

  data.SetBool("IsGStani", true);
  // For a set of stands PPGaraz carries their number, 3, and not an area added up from rooms.
  data.SetWord("Pocet stani", 3);
  record = BuildCostUnitRecord(object, 0);
  EXPECT_EQ(record->GetDouble("PPGaraz"), 3);
  EXPECT_EQ(record->GetDword("GarazVObjektu"), 1u);
  EXPECT_EQ(record->GetDword("PocetStani"), 3u);
  // An empty count has to stay empty in both fields; it would otherwise export as 65535 stands.
  data.SetWord("Pocet stani", 65535);
  record = BuildCostUnitRecord(object, 0);
  EXPECT_TRUE(std::isnan(record->GetDouble("PPGaraz")));
  EXPECT_EQ(record->GetDword("PocetStani"), 4294967295u);

  TKXObject& structure = AddObject("SG_OSTATNI");
  // With m3 as its unit, the structure takes its quantity from Obestaveny prostor.
  Data(structure).SetDouble("Obestaveny prostor", 40);
  Data(structure).SetString("Jednotka", TKXString("m3"));
  auto other = BuildOtherStructureRecord(structure, 0);
  EXPECT_EQ(other->GetDouble("JednotkoveMnozstvi"), 40);
  EXPECT_EQ(other->GetString("Jednotka"), TKXString("m3"));
}

TEST_F(ObjectsAndMethodsTest, ASetOfUnitsInTheHsGroupBringsEachHouseOnce) {
  Root().SetDword("Titulni strana.Metodika", 11);
  Root().SetWord("Titulni strana.Typ nemovitosti", 83);
  Root().GetDataObject("Nalez")->SetByte("Technicky stav", 2);
  Root().GetDataObject("Nalez")->SetDword("Rekonstrukce", 3);
  // This is the empty word, which the house has to report as the empty dword in PocetBytu.
  Root().GetDataObject("Nalez")->SetWord("Pocet bytu", 65535);
  AddUnitsOfTwoHouses();
  for (std::uint32_t index : {11u, 12u, 13u}) {
    TKXObject& unit = AddObject("SG_OBJEKTY");
    Data(unit).SetDword("IdxStavbaLV", index);
    Data(unit).SetByte("Strecha", 3);
    Data(unit).SetDword("Obytne podkrovi", 2);
  }
  ASSERT_TRUE(Export());
  EXPECT_EQ(Count(Cost(), "Jednotky"), 3);
  // Three units give two houses, because units 11 and 12 share house 1. The count is asserted
  // first, as the items are accessed right after it.
  ASSERT_EQ(Count(Cost(), "Stavby"), 2);
  TKXDataObject& house = Item(Cost(), "Stavby", 0);
  EXPECT_EQ(house.GetDword("LVItemIndex"), 1u);
  EXPECT_EQ(Item(Cost(), "Stavby", 1).GetDword("LVItemIndex"), 2u);
  EXPECT_EQ(house.GetDword("TypStrechy"), 3u);
  // The house takes over the roof code 3 from its units but not their Obytne podkrovi of 2.
  EXPECT_EQ(house.GetDword("ObytnePodkrovi"), 0u);
  EXPECT_EQ(house.GetDword("PocetBytu"), 4294967295u);
  // The house record only describes the building, so its value and its unit of quantity stay
  // empty; the valuation is in the unit records.
  EXPECT_TRUE(std::isnan(house.GetDouble("VecnaHodnota")));
  EXPECT_EQ(house.GetString("Jednotka"), TKXString(""));
  // The house's state is coded as a building's: counted from 1, reconstruction recoded.
  EXPECT_EQ(house.GetByte("DataENA.Technicky stav"), 3);
  EXPECT_EQ(house.GetDword("DataENA.Rekonstrukce"), 1u);

  // A single flat brings its house with every unit; a house missing from the deeds keeps no link.
  Root().SetWord("Titulni strana.Typ nemovitosti", 21);
  // Item 2 is the third unit, counted from 0. It now refers to index 99, which neither state's
  // deed contains.
  Data(static_cast<TKXObject&>(*review->Objects(false)->GetItem(2))).SetDword("IdxStavbaLV", 99);
  ASSERT_TRUE(Export());
  // Property type 21 does not merge houses: units 11 and 12 each bring house 1, and the third unit
  // brings a house without a link.
  ASSERT_EQ(Count(Cost(), "Stavby"), 3);
  EXPECT_EQ(Item(Cost(), "Stavby", 2).GetDword("LVItemIndex"), 4294967295u);
  // Another bank gets the units alone.
  Root().SetDword("Titulni strana.Metodika", 23);
  ASSERT_TRUE(Export());
  EXPECT_EQ(Count(Cost(), "Stavby"), 0);
  EXPECT_EQ(Count(Cost(), "Jednotky"), 3);
}

TEST_F(ObjectsAndMethodsTest, AnHsUnitWithoutMethodEndsTheExportWhileOtherObjectsWithoutMethodAreSkipped) {
  Root().SetDword("Titulni strana.Metodika", 11);
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  AddObjectWithoutMethod("SG_OBJEKTY");
  AddObjectWithoutMethod("SG_POZEMKY");
  AddObjectWithoutMethod("SG_VYNOSY");
  AddObject("SG_OBJEKTY");
  ASSERT_TRUE(Export());
  // Only the last object has a method, so one building remains and the objects before it are
  // passed over without ending the export.
  EXPECT_EQ(Count(Cost(), "Stavby"), 1);
  EXPECT_EQ(Count(*target, "Pozemky"), 0);
  EXPECT_EQ(Count(*target, "VynosovaHodnotaSS"), 0);
  // The total is a sum that starts at 0, so with no land exported it is 0 and not absent.
  EXPECT_EQ(target->GetDouble("VymeraPozemkuCelkem"), 0);

  // The same SG_OBJEKTY objects now count as units, and the first of them has no method. That ends
  // the export under methodology 11, while 23 skips the object and exports the other one.
  Root().SetWord("Titulni strana.Typ nemovitosti", 21);
  EXPECT_FALSE(Export());
  Root().SetDword("Titulni strana.Metodika", 23);
  EXPECT_TRUE(Export());
  EXPECT_EQ(Count(Cost(), "Jednotky"), 1);
}

TEST_F(ObjectsAndMethodsTest, EachSectionFillsItsListAndLandAddsUpItsArea) {
  Root().SetDword("Titulni strana.Typ stavby", 4);  // under reconstruction
  for (double area : {300.0, 450.5}) Data(AddObject("SG_POZEMKY")).SetDouble("Plocha celkem", area);
  TKXObject& unused = AddObject("SG_POZEMKY");
  // The total below is 300 + 450.5 = 750.5, so neither this 1000 nor the 5000 of the future state
  // may enter it.
  Data(unused).SetDouble("Plocha celkem", 1000);
  unused.GetData().SetBool("Is used", false);
  TKXObject& inactive = AddObject("SG_OSTATNI");
  // An inactive object is left out just like an unused one, so a single other structure remains.
  inactive.GetData().SetBool("Is active", false);
  AddObject("SG_OSTATNI");
  AddObject("SG_PRISLUSENSTVI");
  AddObject("SG_POROVNANI");
  AddObject("SG_VYNOSY");
  // The second argument puts the object into the future state, whose records go to the BS lists.
  Data(AddObject("SG_POZEMKY", true)).SetDouble("Plocha celkem", 5000);
  AddObject("SG_OBJEKTY", true);
  AddObject("SG_VYNOSY", true);
  ASSERT_TRUE(Export());
  EXPECT_DOUBLE_EQ(target->GetDouble("VymeraPozemkuCelkem"), 750.5);
  ASSERT_EQ(Count(*target, "Pozemky"), 2);
  EXPECT_EQ(Item(*target, "Pozemky", 1).GetDouble("VymeraPozemku"), 450.5);
  EXPECT_EQ(Count(Cost(), "OstatniStavby"), 1);
  EXPECT_EQ(Count(Cost(), "PrislusenstviStavby"), 1);
  EXPECT_EQ(Count(*target, "PorovnavaciHodnotaSS"), 1);
  EXPECT_EQ(Count(*target, "VynosovaHodnotaSS"), 1);
  EXPECT_EQ(Count(Cost("VecnaHodnotaBS"), "Stavby"), 1);
  EXPECT_EQ(Count(*target, "VynosovaHodnotaBS"), 1);

  // A new building exports no future objects.
  Root().SetDword("Titulni strana.Typ stavby", 2);
  ASSERT_TRUE(Export());
  EXPECT_EQ(Count(Cost("VecnaHodnotaBS"), "Stavby"), 0);
  EXPECT_EQ(Count(*target, "VynosovaHodnotaBS"), 0);
}

TEST_F(ObjectsAndMethodsTest, ALandRecordCarriesItsParcelsAndStructuresByTheBanksRules) {
  TKXObject& object = AddObject("SG_POZEMKY");
  TKXDataObject& land = Data(object);
  // The record's FCIndex comes from the object's part index; BuildLandRecord gets no index from
  // its caller as the other builders do.
  object.GetData().SetDword("Part index", 2);
  TKXDataObject& parcel = AddRecord(land, "Pozemky");
  parcel.SetDword("Index", 31);
  parcel.SetString("Parcelni cislo.PC", TKXString("123/4"));
  parcel.SetDouble("Rozloha", 300);
  parcel.SetDouble("Jednotkova cena", 1500);
  // The total price is unknown while the unit price is filled in, which separates the banks: 23
  // exports the 1500 and leaves the price absent, 25 turns both into 0.
  parcel.SetDouble("Cena", std::nan(""));
  parcel.SetQword("SPodil 1", 1);
  parcel.SetQword("SPodil 2", 2);
  TKXDataObject& structure = AddRecord(land, "Ostatni stavby");
  structure.SetDword("Typ stavby", 3);
  structure.SetDouble("Mnozstvi", 12);
  structure.SetString("PC", TKXString("55"));
  land.SetDouble("Celkova cena", 450000);
  land.SetDouble("Celkova cena B", 500000);

  Root().SetDword("Titulni strana.Metodika", 23);
  auto record = BuildLandRecord(object, *review);
  EXPECT_EQ(record->GetDword("FCIndex"), 2u);
  TKXDataObject& exported = Item(*record, "Parcely", 0);
  EXPECT_EQ(exported.GetDword("LVItemIndex"), 31u);
  EXPECT_EQ(exported.GetString("ParcelniCislo"), TKXString("123/4"));
  EXPECT_EQ(exported.GetQword("VlastnickyPodil.Jmenovatel"), 2u);
  EXPECT_EQ(exported.GetDouble("JednotkovaCenaS"), 1500);
  EXPECT_TRUE(std::isnan(exported.GetDouble("CenaS")));
  TKXDataObject& other = Item(*record, "OstatniStavby", 0);
  EXPECT_EQ(other.GetDword("Typ"), 3u);
  EXPECT_EQ(other.GetDouble("Mnozstvi"), 12);
  EXPECT_TRUE(std::isnan(other.GetDouble("Vymera")));
  EXPECT_EQ(other.GetString("PozemekPC"), TKXString("55"));
  EXPECT_EQ(record->GetDouble("HodnotaPozemku"), 450000);

  Root().SetDword("Titulni strana.Metodika", 31);
  Root().SetWord("Titulni strana.Typ nemovitosti", 21);
  Root().SetDword("Titulni strana.Typ stavby", 2);
  // This part index is not passed on as a number; FCIndex comes out empty.
  object.GetData().SetDword("Part index", 0xABCD);
  // Replacing the record invalidates exported and other, so the items are fetched again from here
  // on.
  record = BuildLandRecord(object, *review);
  EXPECT_EQ(record->GetDword("FCIndex"), 4294967295u);
  EXPECT_EQ(Item(*record, "OstatniStavby", 0).GetDword("Typ"), 4294967295u);
  // The same stored 12 goes to Vymera under these settings and to Mnozstvi under methodology 23;
  // the other field stays absent, and the type is dropped as well.
  EXPECT_EQ(Item(*record, "OstatniStavby", 0).GetDouble("Vymera"), 12);
  EXPECT_TRUE(std::isnan(Item(*record, "OstatniStavby", 0).GetDouble("Mnozstvi")));
  // With these title page settings the land value is read from Celkova cena B instead of Celkova
  // cena.
  EXPECT_EQ(record->GetDouble("HodnotaPozemku"), 500000);

  // CMSS counts an unpriced parcel as one of no value.
  Root().SetDword("Titulni strana.Metodika", 25);
  record = BuildLandRecord(object, *review);
  EXPECT_EQ(Item(*record, "Parcely", 0).GetDouble("CenaS"), 0);
  // The unit price follows the missing price to zero, although 1500 is stored.
  EXPECT_EQ(Item(*record, "Parcely", 0).GetDouble("JednotkovaCenaS"), 0);
}

TEST_F(ObjectsAndMethodsTest, ComparisonAndYieldRecordsMapTheirLists) {
  TKXObject& comparison = AddObject("SG_POROVNANI");
  Data(comparison).SetDouble("VK1", 0.12);
  Data(comparison).SetDouble("PHMIN JC", 31000);
  TKXDataObject& comparable = AddRecord(Data(comparison), "Seznam");
  comparable.SetString("Nazev", TKXString("Byt Brno"));
  comparable.SetDouble("UCena", 52000);
  comparable.SetDword("Energeticky prukaz", 2);
  auto record = BuildComparisonRecord(comparison, 0);
  EXPECT_EQ(record->GetDouble("VariacniKoeficientPred"), 0.12);
  EXPECT_EQ(record->GetDouble("MinJC"), 31000);
  ASSERT_EQ(Count(*record, "SrovnatelneNemovitosti"), 1);
  EXPECT_EQ(Item(*record, "SrovnatelneNemovitosti", 0).GetDouble("UpravenaJednotkovaCena"), 52000);
  EXPECT_EQ(Item(*record, "SrovnatelneNemovitosti", 0).GetDword("EnergetickyPrukaz"), 2u);

  TKXObject& yield = AddObject("SG_VYNOSY");
  TKXDataObject& space = AddRecord(Data(yield), "Vynosy");
  space.SetString("Typ str", TKXString("Kanceláře"_cp));
  // The names cross over in the export: Typ str becomes Nazev, and this Nazev becomes the floor in
  // Podlazi.
  space.SetString("Nazev", TKXString("2. NP"));
  space.SetDouble("Hodnota", 120000);
  Data(yield).SetDouble("Urok", 6.5);
  record = BuildYieldRecord(yield, 0);
  TKXDataObject& income = Item(*record, "Vynosy", 0);
  EXPECT_EQ(income.GetString("Nazev"), TKXString("Kanceláře"_cp));
  EXPECT_EQ(income.GetString("Podlazi"), TKXString("2. NP"));
  EXPECT_EQ(income.GetDouble("RocniNajem"), 120000);
  EXPECT_EQ(record->GetDouble("MiraKapitalizace"), 6.5);
  EXPECT_FALSE(BuildYieldRecord(AddObjectWithoutMethod("SG_VYNOSY"), 0));
}

TEST_F(ObjectsAndMethodsTest, ADevelopersProjectListsItsUnitsOverviewForBothStates) {
  // Returns the new line so that a caller can blank a single field of an otherwise complete unit.
  auto addLine = [this](const char* overview, const char* list, const char* number) -> TKXDataObject& {
    TKXDataObject& line = AddRecord(*Root().GetDataObject(overview), list);
    line.SetString("Cislo", TKXString(number));
    // The exported floor is an unsigned dword, in which -1 reads as 4294967295.
    line.SetInt8("Podlazi", -1);
    line.SetDouble("Plocha", 60);
    line.SetDouble("Plocha balkon", 5);
    line.SetDouble("Plocha sklep", 3);
    line.SetDouble("OCS", 1000);
    line.SetDouble("OCB", 2000);
    return line;
  };
  addLine("Prehled jednotek", "Garaze", "G1");
  addLine("Prehled jednotek", "Byty", "1").SetDouble("COC", std::nan(""));
  addLine("Prehled jednotek BS", "Nebyty", "N1").SetDouble("Plocha sklep", std::nan(""));
  Root().SetWord("Titulni strana.Typ nemovitosti", 173);
  Root().SetDword("Titulni strana.Typ stavby", 4);
  ASSERT_TRUE(Export());
  ASSERT_EQ(Count(*target, "PrehledJednotekSS"), 2);
  // The flat comes first although the garage was added before it, so the order follows the kinds
  // of unit and not the order of entry.
  TKXDataObject& flat = Item(*target, "PrehledJednotekSS", 0);
  EXPECT_EQ(flat.GetString("CisloJednotky"), TKXString("1"));
  // The floor area includes the balcony and the cellar: 60 + 5 + 3 = 68.
  EXPECT_EQ(flat.GetDouble("PodlahovaPlocha"), 68);
  // The price depends on the state: the current overview exports OCS, 1000, and the future one
  // OCB, 2000.
  EXPECT_EQ(flat.GetDouble("CenaBytu"), 1000);
  // The missing total COC is exported as 0, unlike the missing cellar area of N1, which makes its
  // whole floor area absent.
  EXPECT_EQ(flat.GetDouble("CenaCelkem"), 0);
  EXPECT_EQ(flat.GetDword("Podlazi"), 4294967295u);
  ASSERT_EQ(Count(*target, "PrehledJednotekBS"), 1);
  EXPECT_TRUE(std::isnan(Item(*target, "PrehledJednotekBS", 0).GetDouble("PodlahovaPlocha")));
  EXPECT_EQ(Item(*target, "PrehledJednotekBS", 0).GetDouble("CenaBytu"), 2000);

  // A new building takes its future overview from the current one; type 171 has none.
  Root().SetDword("Titulni strana.Typ stavby", 2);
  ASSERT_TRUE(Export());
  ASSERT_EQ(Count(*target, "PrehledJednotekBS"), 2);
  // The lines are now the two current ones, but their price is still OCB.
  EXPECT_EQ(Item(*target, "PrehledJednotekBS", 0).GetDouble("CenaBytu"), 2000);
  Root().SetWord("Titulni strana.Typ nemovitosti", 171);
  ASSERT_TRUE(Export());
  EXPECT_EQ(Count(*target, "PrehledJednotekSS"), 0);
}

TEST_F(ObjectsAndMethodsTest, TheMainPropertyAndAccessoryCoOwnershipLookups) {
  TKXObject& building = AddObject("SG_OBJEKTY");
  Data(building).SetDword("IdxStavbaLV", 5);
  Data(AddObject("SG_OBJEKTY", true)).SetDword("IdxStavbaLV", 6);
  // Comparing pointers shows that the lookup returns the object's own method. A section without
  // objects and a null appraisal both give null.
  EXPECT_EQ(FindFirstMethodOfSection(review.get(), "Objects", "SG_OBJEKTY"), building.GetMethod(0));
  EXPECT_EQ(FindFirstMethodOfSection(review.get(), "Objects", "SG_VYNOSY"), nullptr);
  EXPECT_EQ(FindFirstMethodOfSection(nullptr, "Objects", "SG_OBJEKTY"), nullptr);
  EXPECT_TRUE(IsMainPropertyItem(review.get(), false, 5));
  // Index 6 belongs to the future object only, so it matches just when the flag asks for the
  // future state.
  EXPECT_FALSE(IsMainPropertyItem(review.get(), false, 6));
  EXPECT_TRUE(IsMainPropertyItem(review.get(), true, 6));
  // The building still refers to index 5, but under type 81 it no longer counts as the main
  // property.
  Root().SetWord("Titulni strana.Typ nemovitosti", 81);
  EXPECT_FALSE(IsMainPropertyItem(review.get(), false, 5));

  // The row starts zeroed, so deedListsPerState is the only setting that can make a difference.
  TBankSending row{};
  row.deedListsPerState = 1;
  TKXDataClassObject deed(&DC_LV);
  // A deed without owners does not qualify, so an empty list is not taken as one whose owners all
  // match.
  EXPECT_FALSE(IsAccessoryCoOwnershipLv(&row, deed));
  AddRecord(deed, "Vlastnici").SetDword("TypVlastnictviCode", 3);
  AddRecord(deed, "Vlastnici").SetDword("TypVlastnictviCode", 6);
  EXPECT_TRUE(IsAccessoryCoOwnershipLv(&row, deed));
  EXPECT_FALSE(IsAccessoryCoOwnershipLv(nullptr, deed));
  // The owners still match, but a row with no deed lists per state rules the deed out, as the null
  // row did.
  row.deedListsPerState = 0;
  EXPECT_FALSE(IsAccessoryCoOwnershipLv(&row, deed));
  row.deedListsPerState = 1;
  // A single owner of type 1 is enough to disqualify the deed, even beside the matching types 3
  // and 6.
  AddRecord(deed, "Vlastnici").SetDword("TypVlastnictviCode", 1);
  EXPECT_FALSE(IsAccessoryCoOwnershipLv(&row, deed));
}
