/*
 * Checks what the banks' title pages share below the level of a page: the text tables, the builder
 * of one building item, the list of items and the count of attached pages. The builder writes into
 * a class given by its caller, so the tests declare a row class and a page class of their own. The
 * state class passed to it decides whether an item shows the current building, the same building
 * as the future state, or a separate future building matched by deed index.
 */
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/common/BankTitleTexts.h"
#include "core/data/KXDataItemRows.h"

#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cstdint>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::kNoValue;

const char* const kHeatPump = "ústřední / etážové - tepelné čerpadlo"_cp;
const char* const kTimber = "dřevěná (srub, montovaná na bázi dřeva a lehkých hmot)"_cp;

TEST(BankTitleTextsTest, HeatingAndConstructionTextsOfTheBanksTables) {
  // Ids outside the table give an empty text: 17, 0 and 0xFFFFFFFF here. 99 is an entry of its
  // own, the text for no heating.
  const std::pair<std::uint32_t, const char*> heatings[] = {
      {1, "dálkové (zdroj mimo budovu)"_cp},   {2, "ústřední / etážové - plyn"_cp},
      {3, "ústřední / etážové - elektřina"_cp}, {8, kHeatPump},
      {4, "ústřední / etážové - tuhá paliva"_cp}, {5, "lokální - plyn"_cp},
      {6, "lokální - elektřina"_cp},            {7, "lokální - tuhá paliva"_cp},
      {99, "bez vytápění"_cp},                 {17, ""},
      {0, ""},                                 {0xFFFFFFFF, ""},
  };
  for (const auto& [id, text] : heatings) EXPECT_EQ(BankHeatingText(id), text) << id;
  const std::pair<std::uint32_t, const char*> constructions[] = {
      {1, "zděná (cihlová, skelet s masivní cihlovou vyzdívkou)"_cp},
      {2, "betonová (železobetonový monolit, systém ztraceného bednění)"_cp},
      {3, "montovaná (panelová, betonová)"_cp},
      {4, "kovová"_cp},
      {5, kTimber},
      {6, "jiná"_cp},
      {7, ""},
      {0, ""},
  };
  for (const auto& [id, text] : constructions) EXPECT_EQ(BankConstructionText(id), text) << id;
}

TEST(BankTitleTextsTest, TheLowestUseFlagNamesTheUse) {
  // Flags may be combined and the lowest set bit wins: 0x06 is 0x02 and 0x04 and gives the text of
  // 0x02, 0x30 gives that of 0x10. The two top bits have no text, so 0xC0 gives null just as 0
  // does.
  const std::pair<std::uint8_t, const char*> cases[] = {
      {0x01, "bydlení"_cp}, {0x06, "pronájem"_cp},          {0x24, "podnikání"_cp}, {0x08, "bydlení a podnikání"_cp},
      {0x30, "částečně obsazen"_cp}, {0x20, "volný objekt"_cp}, {0xC0, nullptr},     {0x00, nullptr},
  };
  for (const auto& [flags, text] : cases) {
    // This comparison takes two null pointers as equal, which the last two rows need.
    EXPECT_STREQ(UseFormText(flags), text) << int(flags);
  }
  EXPECT_EQ(LastFourCharacters("12.12.2023"), "2023");
  EXPECT_EQ(LastFourCharacters("023"), "023");
}

// A bank's row class and a title page holding a list of them.
inline TKXDataClass bankTestItem;
// The builder fills items by name, so the names here must match the ones it writes. DS and SS hold
// the current building's data and results, DB and BS those of the future one.
inline DataItem bankTestItemItems[] = {
    kxrows::RunTime("Zahlavi", dtString),           kxrows::RunTime("IsSS", dtBool),
    kxrows::RunTime("IsBS", dtBool),                kxrows::RunTime("DS", dtDataObject, &DC_VECNA_THU),
    kxrows::RunTime("DB", dtDataObject, &DC_VECNA_THU), kxrows::RunTime("SS", dtDataObject, &DC_VECNA_THU_V),
    kxrows::RunTime("BS", dtDataObject, &DC_VECNA_THU_V), kxrows::RunTime("Dispozice txt", dtString),
    kxrows::RunTime("Dispozice BS txt", dtString),  kxrows::RunTime("Podlazi jednotky", dtString),
    kxrows::RunTime("Orientace txt", dtString),     kxrows::RunTime("Orientace BS txt", dtString),
    kxrows::RunTime("Vytapeni txt", dtString),      kxrows::RunTime("Vytapeni BS txt", dtString),
    kxrows::RunTime("Konstrukce txt", dtString),    kxrows::RunTime("Konstrukce BS txt", dtString),
    kxrows::RunTime("Pozemek", dtDouble),           kxrows::RunTime("Rozestavenost", dtDouble),
    kxrows::EndOfTable(),
};
// Passed to Declare so that a new item has its four objects from the start, for paths such as
// DS.Vytapeni to lead into.
inline void InitBankTestItem(TKXDataObject* item) {
  for (const char* sub : {"DS", "DB", "SS", "BS"}) item->CreateDataObject(sub, TKXDataObject::kNoIndex);
}
inline TKXDataClass bankTestTitle;
inline DataItem bankTestTitleItems[] = {kxrows::RunTime("Items", dtList, &bankTestItem), kxrows::EndOfTable()};

class BankTitleItemTest : public BankAppraisalTest {
 protected:
  static void SetUpTestSuite() {
    BankAppraisalTest::SetUpTestSuite();
    // Registered classes outlive the suite, so a repeated run in the same process finds them and
    // must not declare them twice.
    if (TKXDataClass::FindDataClass("DC_BANK_TEST_ITEM")) return;
    bankTestItem.Declare("DC_BANK_TEST_ITEM", 0, bankTestItemItems, 0, InitBankTestItem, nullptr, true);
    bankTestTitle.Declare("DC_BANK_TEST_TITLE", 0, bankTestTitleItems, 0, nullptr, nullptr, true);
  }

  // A future building differs in its layout and orientation texts, 4+1 and sever against 3+1 and
  // jih, so a test can tell which building filled an item.
  TKXObject* AddValuedBuilding(std::uint32_t deedIndex, std::uint32_t heating, std::uint32_t construction,
                               bool future = false) {
    TKXObject* object = AddBuilding(deedIndex, future);
    Data(object).SetDword("Vytapeni", heating);
    Data(object).SetDword("Konstrukcni charakteristika", construction);
    Data(object).SetDouble("Rozestavenost", 40.0);
    Results(object).SetString("Typ txt", future ? AnsiText("4+1") : AnsiText("3+1"));
    Results(object).SetString("Orientace txt", future ? "sever" : "jih");
    Results(object).SetString("Podlazi txt", "2. NP");
    return object;
  }

  std::unique_ptr<TKXDataClassObject> Build(TKXObject* object, std::uint8_t stateClass) {
    return BuildBankTitleItem(*review, *object->GetMethod(0), stateClass, bankTestItem);
  }
};

TEST_F(BankTitleItemTest, AnItemOfTheCurrentStateCarriesItsTextsAndTheLand) {
  TKXObject* house = AddValuedBuilding(1, 8, 5);
  auto withoutLand = Build(house, 1);
  EXPECT_EQ(withoutLand->GetDataClass(), &bankTestItem);
  EXPECT_TRUE(withoutLand->GetBool("IsSS"));
  EXPECT_FALSE(withoutLand->GetBool("IsBS"));
  EXPECT_EQ(AnsiString(withoutLand->GetString("Vytapeni txt")), kHeatPump);
  EXPECT_EQ(AnsiString(withoutLand->GetString("Konstrukce txt")), kTimber);
  EXPECT_EQ(AnsiString(withoutLand->GetString("Dispozice txt")), "3+1");
  EXPECT_EQ(AnsiString(withoutLand->GetString("Orientace txt")), "jih"_cp);
  EXPECT_EQ(AnsiString(withoutLand->GetString("Podlazi jednotky")), "2. NP");
  EXPECT_DOUBLE_EQ(withoutLand->GetDouble("Rozestavenost"), 40.0);
  EXPECT_DOUBLE_EQ(withoutLand->GetDouble("Pozemek"), 0.0);  // zero, not empty
  EXPECT_EQ(withoutLand->GetDword("DS.Vytapeni"), 8u);
  EXPECT_EQ(AnsiString(withoutLand->GetString("SS.Typ txt")), "3+1");
  EXPECT_EQ(AnsiString(withoutLand->GetString("Vytapeni BS txt")), "");

  // Of the two plots the item takes the first one's 812.5, not the sum of 912.5.
  AddLand(812.5);
  AddLand(100.0);
  EXPECT_DOUBLE_EQ(Build(house, 1)->GetDouble("Pozemek"), 812.5);
  // A state class outside 1 to 3 sets neither flag but fills the current state.
  auto odd = Build(house, 7);
  EXPECT_FALSE(odd->GetBool("IsSS"));
  EXPECT_FALSE(odd->GetBool("IsBS"));
  EXPECT_EQ(AnsiString(odd->GetString("Vytapeni txt")), kHeatPump);
}

TEST_F(BankTitleItemTest, UnderConstructionTheSameBuildingIsTheFutureState) {
  TKXObject* house = AddValuedBuilding(1, 8, 5);
  Root().SetDword("Titulni strana.Typ stavby", 2);
  auto item = Build(house, BuildingStateClass(2));
  EXPECT_FALSE(item->GetBool("IsSS"));
  EXPECT_TRUE(item->GetBool("IsBS"));
  EXPECT_EQ(AnsiString(item->GetString("Vytapeni BS txt")), kHeatPump);
  // The flag for the current state is off, yet its texts are filled as well: both sides come from
  // the one house.
  EXPECT_EQ(AnsiString(item->GetString("Vytapeni txt")), kHeatPump);
  EXPECT_EQ(AnsiString(item->GetString("Konstrukce BS txt")), kTimber);
  EXPECT_EQ(AnsiString(item->GetString("Dispozice BS txt")), "3+1");
  EXPECT_EQ(item->GetDword("DB.Vytapeni"), 8u);
  EXPECT_EQ(AnsiString(item->GetString("BS.Typ txt")), "3+1");
}

TEST_F(BankTitleItemTest, ASeparateFutureStateIsTheFutureBuildingOnTheSameDeedItem) {
  TKXObject* house = AddValuedBuilding(4, 2, 1);
  // State class 3 looks for a separate future building; while there is none, the item shows the
  // current state alone and its future texts stay empty.
  auto alone = Build(house, 3);
  EXPECT_TRUE(alone->GetBool("IsSS"));
  EXPECT_FALSE(alone->GetBool("IsBS"));
  EXPECT_EQ(AnsiString(alone->GetString("Vytapeni BS txt")), "");

  // The building of deed index 9 is added first and must be passed over: taking the first future
  // building would give the texts of heating 5 and construction 3 instead of those of 99 and 6.
  AddValuedBuilding(9, 5, 3, true);
  AddValuedBuilding(4, 99, 6, true);
  auto matched = Build(house, 3);
  EXPECT_TRUE(matched->GetBool("IsSS"));
  EXPECT_TRUE(matched->GetBool("IsBS"));
  EXPECT_EQ(AnsiString(matched->GetString("Vytapeni txt")), "ústřední / etážové - plyn"_cp);
  EXPECT_EQ(AnsiString(matched->GetString("Vytapeni BS txt")), "bez vytápění"_cp);
  EXPECT_EQ(AnsiString(matched->GetString("Konstrukce BS txt")), "jiná"_cp);
  EXPECT_EQ(AnsiString(matched->GetString("Orientace BS txt")), "sever");
  EXPECT_EQ(matched->GetDword("DB.Vytapeni"), 99u);
}

TEST_F(BankTitleItemTest, TheItemsListTheFirstBuildingAndEveryBuildingOfASet) {
  AddValuedBuilding(1, 1, 1);
  AddObject(land);
  AddValuedBuilding(2, 2, 2);
  AddValuedBuilding(3, 3, 3);
  // Types 81 and 83 are sets and list all three buildings, 11 and 21 list only the first; the land
  // in between takes no place.
  const std::pair<std::uint16_t, int> cases[] = {{11, 1}, {81, 3}, {83, 3}, {21, 1}};
  for (const auto& [type, count] : cases) {
    SetType(type, 1);
    TKXDataClassObject record(&bankTestTitle);
    FillBankTitleItems(*review, ReadAppraisalCodes(Root()), record);
    ASSERT_EQ(record.GetList("Items")->GetCount(), count) << type;
    EXPECT_EQ(AnsiString(record.GetString("Items.#0.Zahlavi")), PropertyTypeCaption(std::int16_t(type)));
    // The buildings were given heating 1, 2 and 3 in order, so the last item must show the text
    // whose id equals the count: for type 81, row 2 shows text 3.
    EXPECT_EQ(AnsiString(record.GetString(("Items.#" + std::to_string(count - 1) + ".Vytapeni txt").c_str())),
              BankHeatingText(std::uint32_t(count)));
  }
}

TEST_F(BankTitleItemTest, AnUnfilledPageCountAddsNothing) {
  TKXDataObject& attachments = *Root().GetDataObject("Podklady");
  // Only attached rows with a filled count are added: 3 + 4 = 7. The 10 is not attached, and the
  // empty marker would spoil the sum if it were added as a number.
  const std::pair<std::uint32_t, bool> rows[] = {{3, true}, {4, true}, {kEmptyDword, true}, {10, false}};
  for (const auto& [pages, attached] : rows) {
    TKXDataClassObject& row = AppendRecord(attachments, "Podklady");
    row.SetDword("Počet stran"_cp, pages);
    row.SetBool("Příloha"_cp, attached);
  }
  EXPECT_EQ(AttachedPageCount(Root()), 7u);
}

}  // namespace
