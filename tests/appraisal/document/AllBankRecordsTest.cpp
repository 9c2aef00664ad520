/*
 * Checks the all-bank records: their registered layout, item types, defaults, sub-records, and
 * what is written and read back. The suite registers the classes once, in two passes, because some
 * classes that the records name are declared only after the first pass. Tables hold the expected
 * layouts, shapes and initial values, and shared helpers walk them, so a change to a record needs
 * the matching change in its table. Tests make their records afresh; the option "IsInterni" is the
 * shared setting that one of them changes.
 */
#include "appraisal/document/records/AllBankRecords.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/yield/SpaceTypes.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/document/TitleDeedStandIns.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Classes that higher libraries declare, as far as the root record holds them: one small
// class under each name stands in.
DataItem standInItems[] = {
    {"Text", dtString, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// The first four are classes of sections of DC_REVIEW_DATA; DC_POZEMKY_PM is the class of "OBS
// Oceneni pozemku" in DC_OBSOLETE.
constexpr const char* kHigherClasses[] = {"DC_SUPERVIZE_BH", "DC_SUPERVIZE_HB", "DC_POSOUZENI_NAKLADU",
                                          "DC_RENT_ROLL", "DC_POZEMKY_PM"};
// At namespace scope, because lookups by name still have to reach these classes after
// SetUpTestSuite has returned.
TKXDataClass standIns[std::size(kHigherClasses)];

class AllBankRecordsTest : public testing::Test {
 protected:
  // The stand-ins come after the first registration, so the second call has to take them up.
  static void SetUpTestSuite() {
    RegisterCostMethodRecords();
    RegisterUnitComparisonYieldRecords();
    RegisterOptionClasses();
    RegisterHouseOverviewClasses();
    RegisterAppraisalDataClasses();
    RegisterAllBankDataClasses();
    DeclareTitleDeedStandIns();
    for (std::size_t i = 0; i < std::size(kHigherClasses); ++i)
      DeclareStandIn(standIns[i], kHigherClasses[i], standInItems);
    RegisterAllBankDataClasses();
  }

  // Runs after a failed test too. Were the option left true, a later new root would get 0 for
  // "Druh odhadu" where the table of initial values expects 1.
  void TearDown() override { OptionGroup(ogProgram)->SetBool("IsInterni", false); }
};

// In registration order; none converts.
const DataClassLayout kBankRecordLayouts[] = {
    {&DC_ADR_XML_BW, "DC_ADR_XML_BW", 0, 5, 5, false, false, "Ulice|Cislo popisne|Cislo orientacni|PSC|Obec"},
    {&DC_VLASTNIK_BW, "DC_VLASTNIK_BW", 0, 6, 6, false, false, "Titul|Jmeno|Prijmeni|Spolecnost|Adresa|ICO RC"},
    {&DC_POZEMEK_BW, "DC_POZEMEK_BW", 0, 4, 0, false, false, "Parcelni cislo|Vymera|SP Citatel|SP Jmenovatel"},
    {&DC_OBSOLETE, "DC_OBSOLETE", 0, 50, 0, true, false,
     "Konstrukce|Vytapeni|Podklady txt|Celkový popis|Popis|Situace 1|Situace 2|Situace 3|Popis staveb 1|"
     "Popis staveb 2|Popis staveb 3|Popis staveb 4|Popis staveb 5|Druh konstrukce|Druh vytapeni|"
     "Druh vytapeni BS|Konstrukce BS|Podminka vhodnosti|SPodil 1|SPodil 2|Název|Obvykla cena SS|"
     "Obvykla cena BS|Jedn_cenaM2|Kupni cena|Posouzení nákladů|Typ nákladů|Typ provádění stavby|"
     "Reálnost nákladů|Poznámky k nákladům|LV|Poznámka vztah ke KN|Poloha v obci kód|"
     "Okolí nemovitosti kód|IdStavbaLV|Vytápění kód|Typ konstrukce kód|KCCena|Popis pozemku|"
     "Druh rekonstrukce|Stav stavby|Počet bytových jednotek RD|Rekonstrukce stavby rok|"
     "Dílčí rekonstrukce rok|Rekolaudace rok|Forma užívání|OBS Oceneni pozemku|OBS Is Vynosova metoda|"
     "OBS Vynosova metoda|OBS Vynosova metoda BS"_cp},
    {&DC_TYP_PROSTORU, "DC_TYP_PROSTORU", 0, 2, 2, false, false, "Id|Name"},
    {&DC_TYPY_PROSTOR, "DC_TYPY_PROSTOR", 0, 1, 1, false, false, "Seznam"},
    {&DC_REVIEW_DATA, "DC_REVIEW_DATA", 0, 39, 38, true, false,
     "Id|Object UID|TXA version|User Id|EO data|Externi odhadce|Typ dokumentu|Druh odhadu|"
     "Zjednoduseny odhad|IsXMLLoaded|Objects|ObjectsF|Prehled jednotek|Prehled jednotek BS|Develop|"
     "Analyza|Definice typu prostor|Titulni strana|Listy vlastnictvi|Nalez|Rizika|Rekapitulace|Podklady|"
     "Obsolete|SupervizeBH|SupervizeHB|Protokoly|Posouzeni nakladu|Rent Roll|Metody oceneni|"
     "Analyza trhu|PPTH LV|PPTH KU|PPTH Pozemky|PPTH Pozemky zastavene|PPTH Pozemky ostatni|"
     "PPTH Cislo jednotky|PPTH Cislo popisne|Vlastnici"},
    {&DC_STATIC_DATA_ALL_BANK, "DC_STATIC_DATA_ALL_BANK", 0, 13, 0, false, false,
     "Is178|Is295|Is279|Is127|Is173|Is338|Is325|Is540|Is452|Is640|Is617|Is76|Is003"},
};

// The numbers of a row are the version, the item count and the count of stored items; the two
// flags tell of an initialising routine and a converter. DC_REVIEW_DATA has 39 items and stores
// 38, "Vlastnici" being the one it does not store.
TEST_F(AllBankRecordsTest, EveryClassIsRegisteredWithItsVersionItemsAndRoutines) {
  ExpectDataClassLayouts(kBankRecordLayouts);
  // Collects the bank classes in the order in which the registry lists them, passing over those of
  // other libraries. The size is asserted first: a class that is absent or registered twice would
  // shift the comparison or run it past the table.
  std::vector<const TKXDataClass*> order;
  for (std::uint32_t c = 0; c < TKXDataClass::GetRegisteredCount(); ++c)
    for (const DataClassLayout& layout : kBankRecordLayouts)
      if (TKXDataClass::GetRegisteredClass(c) == layout.dataClass) order.push_back(layout.dataClass);
  ASSERT_EQ(order.size(), std::size(kBankRecordLayouts));
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], kBankRecordLayouts[i].dataClass) << i;
}

TEST_F(AllBankRecordsTest, RegisteringAgainChangesNothing) {
  const std::uint32_t registered = TKXDataClass::GetRegisteredCount();
  RegisterAllBankDataClasses();
  EXPECT_EQ(TKXDataClass::GetRegisteredCount(), registered);
  // The class count alone would not show a second registration that appended items to an existing
  // class.
  EXPECT_EQ(DC_REVIEW_DATA.GetCount(), 39u);
}

// The columns are class, item, type, sub-class and the stored flag. The sub-class is given by
// address or by name. The flags have to agree with the stored counts of the layouts: DC_POZEMEK_BW
// stores 0 of its 4 items, so both its rows say false.
const ItemShape kBankRecordShapes[] = {
    {&DC_REVIEW_DATA, "Id", dtDword, nullptr, true},
    {&DC_REVIEW_DATA, "EO data", dtDataObject, "DC_USER", true},
    {&DC_REVIEW_DATA, "Typ dokumentu", dtByte, nullptr, true},
    {&DC_REVIEW_DATA, "Zjednoduseny odhad", dtBool, nullptr, true},
    {&DC_REVIEW_DATA, "Prehled jednotek BS", dtDataObject, "DC_PREHLED_JEDNOTEK", true},
    {&DC_REVIEW_DATA, "Develop", dtDataObject, "DC_PREHLED_RD", true},
    {&DC_REVIEW_DATA, "Definice typu prostor", dtDataObject, &DC_TYPY_PROSTOR, true},
    {&DC_REVIEW_DATA, "Listy vlastnictvi", dtDataObject, "DC_LISTY_VLASTNICTVI", true},
    {&DC_REVIEW_DATA, "Obsolete", dtDataObject, &DC_OBSOLETE, true},
    {&DC_REVIEW_DATA, "SupervizeBH", dtDataObject, "DC_SUPERVIZE_BH", true},
    {&DC_REVIEW_DATA, "SupervizeHB", dtDataObject, "DC_SUPERVIZE_HB", true},
    {&DC_REVIEW_DATA, "Protokoly", dtList, "DC_PROTOKOLY_ITEM", true},
    {&DC_REVIEW_DATA, "Posouzeni nakladu", dtDataObject, "DC_POSOUZENI_NAKLADU", true},
    {&DC_REVIEW_DATA, "Rent Roll", dtDataObject, "DC_RENT_ROLL", true},
    {&DC_REVIEW_DATA, "Analyza trhu", dtRichText, nullptr, true},
    {&DC_REVIEW_DATA, "Vlastnici", dtList, "DC_LV_VLASTNIK", false},
    {&DC_VLASTNIK_BW, "Adresa", dtDataObject, &DC_ADR_XML_BW, true},
    {&DC_POZEMEK_BW, "Vymera", dtDouble, nullptr, false},
    {&DC_POZEMEK_BW, "SP Jmenovatel", dtDword, nullptr, false},
    {&DC_OBSOLETE, "SPodil 2", dtQword, nullptr, false},
    {&DC_OBSOLETE, "Poloha v obci kód"_cp, dtBookCode, nullptr, false},
    {&DC_OBSOLETE, "Forma užívání"_cp, dtByte, nullptr, false},
    {&DC_OBSOLETE, "OBS Oceneni pozemku", dtDataObject, "DC_POZEMKY_PM", false},
    {&DC_OBSOLETE, "OBS Vynosova metoda BS", dtDataObject, "DC_VYNOSOVA_TRH", false},
    {&DC_TYPY_PROSTOR, "Seznam", dtList, &DC_TYP_PROSTORU, true},
    {&DC_TYP_PROSTORU, "Id", dtDword, nullptr, true},
    {&DC_STATIC_DATA_ALL_BANK, "Is003", dtBool, nullptr, false},
};

TEST_F(AllBankRecordsTest, ItemsHaveTheirTypesSubClassesAndStoredFlags) {
  ExpectItemShapes(kBankRecordShapes);
  for (const char* bundle : {"Objects", "ObjectsF"})
    EXPECT_STREQ(DC_REVIEW_DATA.GetItem(bundle)->sub.Name(), "TKXObject") << bundle;
}

// An unset number need not be zero: the dword ids start with all bits set, while the double
// "Vymera" starts at 0. "Druh odhadu" is 1 only as long as the option "IsInterni" is false.
const InitialValue kBankRecordInitialValues[] = {
    {&DC_REVIEW_DATA, "Id", 0xFFFFFFFFu},
    {&DC_REVIEW_DATA, "Object UID", 1},
    {&DC_REVIEW_DATA, "Typ dokumentu", 0},
    {&DC_REVIEW_DATA, "Druh odhadu", 1},
    {&DC_REVIEW_DATA, "Zjednoduseny odhad", 0},
    {&DC_REVIEW_DATA, "IsXMLLoaded", 0},
    {&DC_POZEMEK_BW, "Vymera", 0},
    {&DC_POZEMEK_BW, "SP Citatel", 0xFFFFFFFFu},
    {&DC_TYP_PROSTORU, "Id", 0xFFFFFFFFu},
};

TEST_F(AllBankRecordsTest, ANewRecordStartsWithItsDefaults) { ExpectInitialValues(kBankRecordInitialValues); }

TEST_F(AllBankRecordsTest, AnInternalAppraiserMakesInternalAppraisals) {
  // The option has to be set before the root is made, since the default is chosen while the new
  // record is initialised.
  OptionGroup(ogProgram)->SetBool("IsInterni", true);
  TKXDataClassObject root(&DC_REVIEW_DATA);
  EXPECT_EQ(root.GetByte("Druh odhadu"), 0);
}

TEST_F(AllBankRecordsTest, ANewRootHoldsEverySectionRecordWithItsClass) {
  TKXDataClassObject root(&DC_REVIEW_DATA);
  // Pairs of an item and the class its sub-record must have. Both unit overviews share one class,
  // so they are told apart by item name only.
  const std::pair<const char*, const char*> kSubRecords[] = {
      {"EO data", "DC_USER"},
      {"Prehled jednotek", "DC_PREHLED_JEDNOTEK"},
      {"Prehled jednotek BS", "DC_PREHLED_JEDNOTEK"},
      {"Podklady", "DC_PODKLADY"},
      {"Rekapitulace", "DC_REKAPITULACE"},
      {"Develop", "DC_PREHLED_RD"},
      {"Analyza", "DC_ANALYZA"},
      {"Titulni strana", "DC_TITULNI_STRANA"},
      {"Nalez", "DC_NALEZ"},
      {"Rizika", "DC_RIZIKA"},
      {"Listy vlastnictvi", "DC_LISTY_VLASTNICTVI"},
      {"Obsolete", "DC_OBSOLETE"},
      {"SupervizeBH", "DC_SUPERVIZE_BH"},
      {"SupervizeHB", "DC_SUPERVIZE_HB"},
      {"Posouzeni nakladu", "DC_POSOUZENI_NAKLADU"},
      {"Rent Roll", "DC_RENT_ROLL"},
      {"Definice typu prostor", "DC_TYPY_PROSTOR"},
  };
  for (const auto& [item, className] : kSubRecords) {
    SCOPED_TRACE(item);
    EXPECT_EQ(ClassOf(root.GetDataObject(item)), TKXDataClass::FindDataClass(className));
  }
  // The title page's own defaults ran in its sub-record.
  EXPECT_EQ(root.GetDword("Titulni strana.Metodika"), 11u);
  // Nothing creates the valued objects' bundles or the protocols here.
  EXPECT_EQ(root.GetList("Protokoly")->GetCount(), 0);
}

TEST_F(AllBankRecordsTest, ANewRootHoldsTheDefaultSpaceTypesInOrder) {
  TKXDataClassObject root(&DC_REVIEW_DATA);
  TKXList* types = root.GetList("Definice typu prostor.Seznam");
  // The ids go up by hundreds from 1000 to 1800 and then jump to 9900; the sequence matters as
  // well as the content.
  const std::vector<std::pair<std::uint32_t, std::string>> expected = {
      {1000, "Kancelářské prostory"_cp},   {1100, "Obchodní prostory"_cp}, {1200, "Skladovací prostory"_cp},
      {1300, "Bytové prostory"_cp},        {1400, "Výrobní prostory"_cp},  {1500, "Logistické prostory"_cp},
      {1600, "Ostatní prostory"_cp},       {1700, "Vnitřní parkování"_cp}, {1800, "Ostatní jednotky"_cp},
      {9900, "Nepronajatelné prostory"_cp}};
  std::vector<std::pair<std::uint32_t, std::string>> found;
  for (std::uint16_t i = 0; i < types->GetCount(); ++i) {
    auto* type = dynamic_cast<TKXDataObject*>(types->GetItem(i));
    // Asserted before the fields are read, so an entry of another class ends the test instead of
    // being asked for items it may not have.
    ASSERT_EQ(ClassOf(type), &DC_TYP_PROSTORU);
    found.emplace_back(type->GetDword("Id"), type->GetString("Name").c_str());
  }
  // Whole vectors are compared, so an extra, absent or misplaced entry fails, and the message
  // prints both lists.
  EXPECT_EQ(found, expected);
}

TEST_F(AllBankRecordsTest, TheDefaultSpaceTypesAreAppendedToWhatTheCatalogueHolds) {
  // DC_TYPY_PROSTOR has no initialising routine, so a catalogue made on its own starts with an
  // empty list. The defaults come from the explicit call.
  TKXDataClassObject catalogue(&DC_TYPY_PROSTOR);
  Append(catalogue, "Seznam").SetDword("Id", 1001);
  InitSpaceTypeDefinitions(&catalogue);
  // One entry of its own and ten defaults make 11, so index 10 is the last default, 9900.
  ASSERT_EQ(catalogue.GetList("Seznam")->GetCount(), 11);
  EXPECT_EQ(Element(catalogue, "Seznam", 0).GetDword("Id"), 1001u);
  EXPECT_EQ(Element(catalogue, "Seznam", 10).GetDword("Id"), 9900u);
  // A null catalogue has to be accepted; the check is that the call returns.
  InitSpaceTypeDefinitions(nullptr);
}

TEST_F(AllBankRecordsTest, TheObsoleteHolderCreatesItsRecordsAndWritesNothingOfThem) {
  TKXDataClassObject obsolete(&DC_OBSOLETE);
  EXPECT_EQ(ClassOf(obsolete.GetDataObject("OBS Oceneni pozemku")), TKXDataClass::FindDataClass("DC_POZEMKY_PM"));
  EXPECT_EQ(ClassOf(obsolete.GetDataObject("OBS Vynosova metoda")), &DC_VYNOSOVA_TRH);
  EXPECT_EQ(ClassOf(obsolete.GetDataObject("OBS Vynosova metoda BS")), &DC_VYNOSOVA_TRH);
  // Filled so that the zero below shows an item left out because it is not stored, not because it
  // is empty.
  obsolete.SetString("LV", "123");
  EXPECT_EQ(WrittenItems(obsolete).GetDataClass()->GetCount(), 0u);
}

// An imported owner's address is made only when an import fills it, and a record that holds
// none writes none.
TEST_F(AllBankRecordsTest, NewRecordsWriteOnlyTheirStoredItems) {
  for (const DataClassLayout& layout : kBankRecordLayouts) {
    SCOPED_TRACE(layout.name);
    // DC_VLASTNIK_BW is skipped since a new owner has no "Adresa" record, and so writes fewer
    // items than the six its layout counts as stored.
    if (layout.dataClass != &DC_VLASTNIK_BW) ExpectNewRecordWritesOnlyStoredItems(*layout.dataClass);
  }
  TKXDataClassObject owner(&DC_VLASTNIK_BW);
  // With the address created, the owner writes all six stored items. kNoIndex goes with an item
  // that is a single object and not a row of a list.
  owner.CreateDataObject("Adresa", TKXDataObject::kNoIndex);
  ExpectOnlyStoredItems(WrittenItems(owner), DC_VLASTNIK_BW, 6);
}

TEST_F(AllBankRecordsTest, ANewRootIsReadBackAsItWasWritten) {
  TKXDataClassObject root(&DC_REVIEW_DATA);
  root.SetString("TXA version", "2.1.95");
  root.SetDword("Id", 7);
  root.SetString("Titulni strana.Cislo odhadu", "15/2026");
  // The new root's protocol list is empty, so one row is added to see a list element travel as
  // well.
  Append(root, "Protokoly");
  TKXDataClassObject reread(&DC_REVIEW_DATA);
  const AnsiString bytes = RoundTrip(root, reread);
  EXPECT_EQ(reread.GetDword("Id"), 7u);
  EXPECT_EQ(std::string(reread.GetString("Titulni strana.Cislo odhadu").c_str()), "15/2026");
  // Ten and not twenty: reread made its own default space types when it was created, and reading
  // has to replace them, not add to them.
  EXPECT_EQ(reread.GetList("Definice typu prostor.Seznam")->GetCount(), 10);
  EXPECT_EQ(reread.GetList("Protokoly")->GetCount(), 1);
  // The root reaches only some of the classes, so each class of the table is also written, read
  // and written again by itself.
  for (const DataClassLayout& layout : kBankRecordLayouts) {
    SCOPED_TRACE(layout.name);
    ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
  }
}

}  // namespace
