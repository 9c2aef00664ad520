/*
 * Builds a review in memory, runs the two commands that turn its comparables into report cards,
 * and checks the outcome. A test creates objects with ObjectList, fills the returned list through
 * AddCard, calls InsertValuoComparables or InsertDpnComparables, and compares the events that
 * RecordedCards received from the command. Two tests go one step further and pass a recorded page
 * through AppendPage and FillComparablePage to check the stored attachment record. The comparables
 * use small record classes of their own, which must be declared before the first card is created.
 */
#include "report/attachments/ComparablePages.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/attachments/AttachmentPages.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "tests/appraisal/review/TestMethodology.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using reviewtest::AddObject;
using reviewtest::TestMethodology;

namespace {

// The comparable's DataValuo item points to DC_CARD_VALUO. Neither class has its items until
// SetUpTestSuite declares it.
TKXDataClass DC_CARD_COMPARABLE;
TKXDataClass DC_CARD_VALUO;

DataItem cardValuoItems[] = {kxrows::Saved("Id", dtDword), kxrows::EndOfTable()};
// AddCard sets these items by name, so a name changed here has to change there too. EndOfTable
// closes the table.
DataItem cardComparableItems[] = {
    kxrows::Saved("Pouzit", dtBool),         kxrows::Saved("IsValuo", dtBool),
    kxrows::Saved("IsDPN", dtBool),          kxrows::Saved("NemovitostId", dtDword),
    kxrows::Saved("DataValuo", dtDataObject, &DC_CARD_VALUO), kxrows::EndOfTable(),
};

// Records the pages and messages in the order they come, as "page <kind> <id> <caption>" and
// "message <text>".
class RecordedCards : public TComparablePageTarget {
 public:
  // Keeps the page twice: whole, for checks of its fields, and as text in events, where its place
  // among the messages shows.
  void AddComparablePage(const TComparablePage& page) override {
    pages.push_back(page);
    events.push_back("page " + std::to_string(page.kind) + " " + std::to_string(page.id) + " " + page.tabCaption);
  }
  void ComparableMessage(const char* text) override { events.push_back(std::string("message ") + text); }

  // Holds pages without messages, so an index here need not match one in events.
  std::vector<TComparablePage> pages;
  std::vector<std::string> events;
};

class ComparablePagesTest : public testing::Test {
 protected:
  // Googletest calls this once before the suite's first test, whereas the fixture's members are
  // built anew for each test.
  static void SetUpTestSuite() {
    DC_CARD_VALUO.Declare("DC CARD VALUO", 0, cardValuoItems, 0, nullptr, nullptr, true);
    DC_CARD_COMPARABLE.Declare("DC CARD COMPARABLE", 0, cardComparableItems, 0, nullptr, nullptr, true);
  }

  // A used object of the section whose only method lists nothing yet.
  TKXList& ObjectList(TKXMSection* section, bool future, bool used = true) {
    // The future flag decides whether the object belongs to the current or the future state; the
    // commands report the two separately.
    TKXObject* object = AddObject(review, section, future);
    object->GetData().SetBool("Is used", used);
    TKXDataObject& method = object->GetMethod(0)->GetData();
    // The list's name depends on the method: Seznam where its data have a list of that name,
    // otherwise Pozemky.
    return *method.GetList(method.TestData("Seznam") == dtList ? "Seznam" : "Pozemky");
  }

  // Sets exactly one of the source flags, IsValuo or IsDPN. The id goes both into the comparable
  // and into its DataValuo record, which is created for either source. The reference returned is
  // to the inserted object itself.
  static TKXDataObject& AddCard(TKXList& list, bool used, bool valuo, std::uint32_t id) {
    auto* comparable = new TKXDataClassObject(&DC_CARD_COMPARABLE);
    comparable->SetBool("Pouzit", used);
    comparable->SetBool(valuo ? "IsValuo" : "IsDPN", true);
    comparable->SetDword("NemovitostId", id);
    comparable->CreateDataObject("DataValuo", TKXDataObject::kNoIndex);
    comparable->GetDataObject("DataValuo")->SetDword("Id", id);
    list.Insert(comparable);
    return *comparable;
  }

  // Has to stand before review, which is constructed from it; members are initialized in the order
  // of their declaration and destroyed in reverse.
  TestMethodology m;
  TKXReview review{m.methodology};
  RecordedCards cards;
};

// Both constants include the "message " prefix that RecordedCards adds, so they compare directly
// with an event.
const char* const kValuoEmpty = "message Na kartě porovnávací metoda se nenachází žádné srovnatelné nemovitosti z databáze Valuo"_cp;
const char* const kDpnEmpty =
    "message Na kartě porovnávací metoda se nenachází žádné srovnatelné nemovitosti z lokální databáze"_cp;

// Of the four cards only number 2 passes: 1 is not used, 3 comes from the local database, and 4
// lies in an object that is not used.
TEST_F(ComparablePagesTest, OnlyUsedValuoComparablesOfUsedObjectsBecomeCards) {
  TKXList& current = ObjectList(m.comparison, false);
  AddCard(current, false, true, 1);
  AddCard(current, true, true, 2);
  AddCard(current, true, false, 3);
  AddCard(ObjectList(m.comparison, false, false), true, true, 4);
  // A future object with an empty list makes the command report the future state as empty, after
  // the page of the current one.
  ObjectList(m.comparison, true);

  // The result is true although the future state gave no card; the local database command returns
  // false in the same situation.
  EXPECT_TRUE(InsertValuoComparables(review, cards));

  const std::vector<std::string> expected = {"page 60 2 Srovnávaná nemovitost"_cp, kValuoEmpty};
  EXPECT_EQ(cards.events, expected);
  // Stops the test here if the page is missing, since the lines below index pages[0].
  ASSERT_EQ(cards.pages.size(), 1u);
  EXPECT_TRUE(cards.pages[0].text);
  EXPECT_FALSE(cards.pages[0].land);

  // Carries the recorded page into an attachment record: the kind chooses the page to append, then
  // the fields are filled in.
  TKXDataClassObject root{&DC_PODKLADY};
  TKXDataObject& page = AppendPage(Append(root, "Podklady"), cards.pages[0].kind);
  FillComparablePage(page, cards.pages[0]);
  EXPECT_EQ(page.GetByte("Druh podkladu"), attachmentkind::kValuo);
  EXPECT_TRUE(page.GetBool("IsValuo"));
  EXPECT_TRUE(page.GetBool("IsDruhText"));
  EXPECT_FALSE(page.GetBool("IsPozemek"));
  EXPECT_EQ(page.GetDword("IdValuo"), 2u);
  // Compares the objects themselves, so the page must refer to the same data record as the
  // recorded card.
  EXPECT_EQ(page.GetDataObject("DataValuo"), cards.pages[0].data);
}

// The current state yields card 7 and the future one has an object but no card. The message still
// comes, and the result is false.
TEST_F(ComparablePagesTest, AnEmptyFutureListEndsTheLocalDatabaseCommand) {
  AddCard(ObjectList(m.comparison, false), true, false, 7);
  ObjectList(m.comparison, true);
  EXPECT_FALSE(InsertDpnComparables(review, cards));
  const std::vector<std::string> ended = {"page 61 7 Srovnávaná nemovitost"_cp, kDpnEmpty};
  EXPECT_EQ(cards.events, ended);
}

// With no current object at all, nothing is reported for that state. The caption is the plural
// one, where a current card has the singular.
TEST_F(ComparablePagesTest, FutureLocalDatabaseCardsComeFromEveryMethodUnderTheirOwnCaption) {
  AddCard(ObjectList(m.comparison, true), true, false, 8);
  EXPECT_TRUE(InsertDpnComparables(review, cards));
  const std::vector<std::string> expected = {"page 61 8 Srovnávané nemovitosti"_cp};
  EXPECT_EQ(cards.events, expected);
  ASSERT_EQ(cards.pages.size(), 1u);
  EXPECT_STREQ(cards.pages[0].frameBaseName, "FDPNemLayoutFrame");

  TKXDataClassObject root{&DC_PODKLADY};
  TKXDataObject& page = AppendPage(Append(root, "Podklady"), cards.pages[0].kind);
  FillComparablePage(page, cards.pages[0]);
  // A page of kind 61 keeps its source in IsDPN, IdDPN and DataDPN, the counterparts of the Valuo
  // items.
  EXPECT_TRUE(page.GetBool("IsDPN"));
  EXPECT_EQ(page.GetDword("IdDPN"), 8u);
  EXPECT_EQ(page.GetDataObject("DataDPN"), cards.pages[0].data);
}

TEST_F(ComparablePagesTest, WithoutAnyComparablesEachPassTellsTheUser) {
  // A current object with an empty list and no future object: each command therefore sends one
  // message, not two, and still returns true.
  ObjectList(m.comparison, false);
  EXPECT_TRUE(InsertValuoComparables(review, cards));
  const std::vector<std::string> valuo = {kValuoEmpty};
  EXPECT_EQ(cards.events, valuo);
  // Clears the first command's message so that the second is compared alone.
  cards.events.clear();
  EXPECT_TRUE(InsertDpnComparables(review, cards));
  const std::vector<std::string> dpn = {kDpnEmpty};
  EXPECT_EQ(cards.events, dpn);
}

}  // namespace
