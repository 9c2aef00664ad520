/*
 * Fills the CMSS title page record from an appraisal and reads its texts, counts and flags back. A
 * test adds buildings, sets their codes and the appraisal's type, then calls Fill, which makes a
 * new record each time, so later changes to a building need another Fill to be seen. The record
 * describes the property as a whole, with separate "BS" items for the future state, and its list
 * "Items" holds a row for each listed building with its own IsSS and IsBS flags.
 */
#include <string>

#include "services/banks/cmss/CmssTitlePage.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

namespace {

using banktest::BankAppraisalTest;

class CmssTitlePageTest : public BankAppraisalTest {
 protected:
  // This static function hides the base's, and GoogleTest calls only the one it finds here, so the
  // base's has to be called by hand. The CMSS classes are registered before the first record of
  // DC_TITULNI_CMSS_V is made.
  static void SetUpTestSuite() {
    BankAppraisalTest::SetUpTestSuite();
    RegisterCmssDataClasses();
  }

  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 25);
  }

  TKXDataClassObject Fill() {
    TKXDataClassObject record(&DC_TITULNI_CMSS_V);
    FillCmssTitlePage(*review, record);
    return record;
  }
  static std::string Text(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }
  // Gives a row of the record's list by its zero-based index, which is not checked here. The
  // parameter is a non-const reference, so the result of Fill must be held in a variable first.
  static TKXDataObject& Item(TKXDataObject& record, std::uint16_t index) {
    return *static_cast<TKXDataObject*>(record.GetList("Items")->GetItem(index)->GetInternalData());
  }
};

TEST_F(CmssTitlePageTest, TheAppraisalNumberIsPersonalNumberYearAndNumber) {
  OptionGroup(ogBanky)->SetString("CMSS.Osobni cislo", "55");
  Title().SetString("Cislo odhadu", "9");
  // Kinds 0 and 1 compose the number, kinds 2 and 3 show it as entered. The middle part is the end
  // of the date, at most two characters: "1.2.2023" gives 23 and so "55/23/9", while "3" gives
  // just 3. Without a date the whole text is empty, not a number with a gap.
  const struct {
    std::uint8_t kind;
    const char* date;
    const char* text;
  } rows[] = {{0, "1.2.2023", "55/23/9"},
              {1, "31.12.2024", "55/24/9"},
              {0, "3", "55/3/9"},
              {0, "", ""},
              {2, "1.2.2023", "9"},
              {3, "1.2.2023", "9"}};
  for (const auto& row : rows) {
    Root().SetByte("Druh odhadu", row.kind);
    Title().SetString("Datum vyhotoveni", row.date);
    // Text needs an lvalue; dereferencing the pointer provides one, and the temporary lives until
    // the comparison is done.
    EXPECT_EQ(Text(*std::make_unique<TKXDataClassObject>(Fill()), "Cislo odhadu txt"), row.text) << row.date;
    // The function called on its own must agree with the item that Fill writes.
    EXPECT_EQ(std::string(CmssAppraisalNumberText(Root()).c_str()), row.text);
  }
}

TEST_F(CmssTitlePageTest, KindOfBuildingHeatingAndFlagsOfAFamilyHouse) {
  TKXObject* house = AddBuilding(1);
  Data(house).SetDword("Druh stavby", 1);
  Data(house).SetDword("Vytapeni", 22);
  Data(house).SetDword("Konstrukcni charakteristika", 1);
  Data(house).SetDword("Pocet bytovych jednotek", 2);
  // The layout text is taken from the building's results, the other items here from its data.
  Results(house).SetString("Typ txt", "4+1");
  TKXDataClassObject record = Fill();
  EXPECT_EQ(Text(record, "Druh stavby txt"), "řadový krajní"_cp);
  EXPECT_EQ(Text(record, "Druh stavby BS txt"), "");
  EXPECT_EQ(Text(record, "Vytapeni txt"), cp1250::FromUtf8("ústřední / etážové - dřevěné pelety"));
  EXPECT_EQ(Text(record, "Konstrukce txt"), "zděná (cihlová, skelet s masivní cihlovou vyzdívkou)"_cp);
  EXPECT_EQ(Text(record, "Dispozice txt"), "4+1");
  EXPECT_EQ(record.GetDword("Pocet bytu"), 2u);
  EXPECT_TRUE(record.GetBool("IsRD"));
  ASSERT_EQ(record.GetList("Items")->GetCount(), 1);
  // The row speaks the basic heating list, which has no pellets.
  EXPECT_EQ(Text(Item(record, 0), "Vytapeni txt"), "");
  EXPECT_TRUE(Item(record, 0).GetBool("IsSS"));

  // Every kind of building has its text; a code outside the list leaves the item unset.
  const std::pair<std::uint32_t, const char*> kinds[] = {{0, "solitérní"}, {2, "řadový vnitřní"}, {3, ""}};
  for (const auto& [kind, text] : kinds) {
    Data(house).SetDword("Druh stavby", kind);
    TKXDataClassObject each = Fill();
    EXPECT_EQ(Text(each, "Druh stavby txt"), cp1250::FromUtf8(text)) << kind;
  }
}

TEST_F(CmssTitlePageTest, ASetOfBuildingsIsAFamilyHouseAndListsEveryBuilding) {
  // The same three buildings exist in each case, so the type alone decides: 81 and 82 list them
  // all, 11 and 21 only one. The family house flag is independent of that, set for 81 and 11.
  const struct {
    std::uint16_t type;
    bool familyHouse;
    std::uint16_t rows;
  } cases[] = {{81, true, 3}, {82, false, 3}, {11, true, 1}, {21, false, 1}};
  for (int i = 0; i < 3; ++i) AddBuilding(std::uint32_t(i + 1));
  for (const auto& c : cases) {
    SetType(c.type, 1);
    TKXDataClassObject record = Fill();
    EXPECT_EQ(record.GetBool("IsRD"), c.familyHouse) << c.type;
    EXPECT_EQ(record.GetList("Items")->GetCount(), c.rows) << c.type;
  }
}

TEST_F(CmssTitlePageTest, ASeparateFutureStateReplacesHeatingAndCountsButKeepsTheCurrentConstruction) {
  TKXObject* house = AddBuilding(4);
  Data(house).SetDword("Konstrukcni charakteristika", 1);
  Data(house).SetDword("Vytapeni", 5);
  Data(house).SetDword("Pocet bytovych jednotek", 1);
  // The future building has the same number, 4, as the current one, and that match joins the two
  // into one row.
  TKXObject* future = AddBuilding(4, true);
  Data(future).SetDword("Konstrukcni charakteristika", 4);
  Data(future).SetDword("Vytapeni", 99);
  Data(future).SetDword("Pocet bytovych jednotek", 3);
  Data(future).SetDword("Druh stavby", 2);
  SetType(11, 4);
  TKXDataClassObject record = Fill();
  // The two constructions stay side by side, code 1 in the plain item and code 4 in the BS item.
  // Heating and the number of flats have the future values in the plain items: 99 instead of 5,
  // and 3 instead of 1.
  EXPECT_EQ(Text(record, "Konstrukce txt"), "zděná (cihlová, skelet s masivní cihlovou vyzdívkou)"_cp);
  EXPECT_EQ(Text(record, "Konstrukce BS txt"), "kovová"_cp);
  EXPECT_EQ(Text(record, "Vytapeni txt"), "bez vytápění"_cp);
  EXPECT_EQ(record.GetDword("Pocet bytu"), 3u);
  EXPECT_EQ(Text(record, "Druh stavby BS txt"), "řadový vnitřní"_cp);
  EXPECT_TRUE(Item(record, 0).GetBool("IsBS"));

  // Without a future building on the same building of the deeds the row has no future state.
  Data(future).SetDword("IdxStavbaLV", 5);
  // The future building now says 5 while the current one keeps 4, so the row is left with the
  // current state only.
  TKXDataClassObject unmatched = Fill();
  EXPECT_TRUE(Item(unmatched, 0).GetBool("IsSS"));
  EXPECT_FALSE(Item(unmatched, 0).GetBool("IsBS"));
}

TEST_F(CmssTitlePageTest, ABuildingUnderConstructionShowsItsDataAsTheFutureState) {
  TKXObject* house = AddBuilding(1);
  Data(house).SetDword("Vytapeni", 5);
  Data(house).SetDword("Druh stavby", 0);
  Results(house).SetString("Orientace txt", "JZ");
  // The second argument 2, where the test above has 4, makes the single building's own data the
  // future state; no separate future building is added.
  SetType(11, 2);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(Text(record, "Vytapeni BS txt"), cp1250::FromUtf8("lokální - plyn"));
  EXPECT_EQ(Text(record, "Druh stavby BS txt"), "solitérní"_cp);
  EXPECT_EQ(Text(record, "Orientace BS txt"), "JZ");
  EXPECT_FALSE(Item(record, 0).GetBool("IsSS"));
  EXPECT_TRUE(Item(record, 0).GetBool("IsBS"));
  // Code 5 is in the basic list that the rows use, so the row has a text here, unlike for the
  // pellets of code 22.
  EXPECT_EQ(Text(Item(record, 0), "Vytapeni BS txt"), cp1250::FromUtf8("lokální - plyn"));
}

}  // namespace
