/*
 * Exercises the rows that a cost-method record keeps for a building's construction elements. The
 * element list carries name, share and state, and the analytic list carries the wear of the same
 * elements, possibly divided into several parts. The two are tied by the number in "Konstrukce",
 * which counts from 1 while list positions count from 0, so position 26 holds number 27 as long as
 * no row before it is divided. Most fixture tests start from Build, which chooses a kind, fetches
 * its table and fills both lists. They then edit through the functions under test and read the
 * rows back by position.
 */
#include "appraisal/methods/cost/elements/ConstructionRows.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/text/KXString.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Type code given to both the kind choice and the element table. With variant 1 it leads to kind
// 2, whose table has 26 elements, and the positions used below rest on that count.
constexpr std::int32_t kFamilyHouse = 34;

// The item is dereferenced without a check, so the position has to exist. The reference points
// into the list's own row and must not be used once that row is deleted.
TKXDataObject& Row(TKXList* rows, std::uint16_t position) {
  return *static_cast<TKXDataObject*>(rows->GetItem(position)->GetInternalData());
}

// Gives the numbers in list order and keeps repeats, so a divided element shows up as the same
// number several times in a row.
std::vector<int> Numbers(TKXList* rows) {
  std::vector<int> numbers;
  ForEachRecord(rows, [&numbers](TKXDataObject* row) { numbers.push_back(row->GetByte("Konstrukce")); });
  return numbers;
}

// Reads "Podil", the part of an element in per cent that an analytic row stands for, and not the
// element's share in the building, which is "ZP" or "OP".
std::vector<double> Shares(TKXList* rows) {
  std::vector<double> shares;
  ForEachRecord(rows, [&shares](TKXDataObject* row) { shares.push_back(row->GetDouble("Podil")); });
  return shares;
}

class ConstructionRowsTest : public testing::Test {
 protected:
  TKXDataClassObject method{&DC_VECNA_THU};

  // 255 stands for "choose the kind from the type" with variant 1, source 0 and rule 0. A caller
  // that passes a kind bypasses the choice, as the tests with type 0 do.
  void Build(std::int32_t type, std::uint32_t kind = 255) {
    // The optional is unwrapped unchecked: a type for which no kind is chosen must not come here
    // without an explicit kind.
    const std::uint32_t chosen = kind == 255 ? *ChooseElementKind(1, type, 0, 0) : kind;
    UpdateConstructionRows(&method, chosen, ElementTableOf(chosen, type, {}));
  }
  TKXList* Elements() { return ElementRows(&method); }
  TKXList* Analytic() { return AnalyticRows(&method); }
};

// Variant 1 gives kind 2 here. In variant 0 rule 0 also gives kind 2, while under rule 1 the
// source decides: 0 is RTS, 1 is URS and 2 is kind 2 again. Variant 2 has no kind, which is an
// empty optional and not a number.
TEST(ConstructionKindTest, TheKindFollowsVariantPriceSourceAndShareRule) {
  struct Case {
    std::uint8_t variant, source, rule;
    std::optional<std::uint32_t> kind;
  };
  const Case cases[] = {
      {1, 0, 1, 2u}, {0, 2, 1, 2u}, {0, 0, 0, 2u}, {0, 0, 1, kElementKindRts}, {0, 1, 1, kElementKindUrs},
      {2, 0, 1, std::nullopt},
  };
  // The casts to int make a failure print numbers, since a std::uint8_t would be streamed as a
  // character.
  for (const Case& c : cases)
    EXPECT_EQ(ChooseElementKind(c.variant, kFamilyHouse, c.source, c.rule), c.kind)
        << int(c.variant) << " " << int(c.source) << " " << int(c.rule);
}

TEST_F(ConstructionRowsTest, AFamilyHouseBuildsItsElementsInBothLists) {
  Build(kFamilyHouse);
  ASSERT_EQ(Elements()->GetCount(), 26);
  ASSERT_EQ(Analytic()->GetCount(), 26);
  EXPECT_STREQ(Row(Elements(), 0).GetString("Název konstrukce"_cp).c_str(), "Základy"_cp);
  EXPECT_DOUBLE_EQ(Row(Elements(), 0).GetDouble("ZP"), 8.2);
  EXPECT_EQ(Row(Elements(), 0).GetByte("Konstrukce"), 1);
  EXPECT_STREQ(Row(Elements(), 1).GetString("Název konstrukce"_cp).c_str(), "Zdivo");
  EXPECT_DOUBLE_EQ(Row(Elements(), 1).GetDouble("ZP"), 21.2);
  EXPECT_STREQ(Row(Analytic(), 1).GetString("Nazev konstrukce").c_str(), "Zdivo");
  // The same share is "ZP" in the element list and "OP" in the analytic list, and the name key is
  // also spelled differently, with and without the accent.
  EXPECT_DOUBLE_EQ(Row(Analytic(), 1).GetDouble("OP"), 21.2);
  EXPECT_EQ(Row(Analytic(), 25).GetByte("Konstrukce"), 26);
  EXPECT_EQ(method.GetDword("Vybaveni typ"), 2u);
}

// A second update with the same kind refreshes the table's shares but keeps descriptions and added
// rows. A change of kind drops the old rows, the added one included.
TEST_F(ConstructionRowsTest, ATypeOfTheSameKindKeepsAddedRowsAndAnotherKindRebuilds) {
  Build(kFamilyHouse);
  TKXDataObject* added = AppendAddedElement(&method);
  added->SetString("Název konstrukce"_cp, "Pergola");
  added->SetDouble("ZP", 3);
  // Appending fills the element list alone, and this call adds the analytic partner. The name is
  // set beforehand because the new analytic row takes it over.
  InsertAnalyticRow(&method, added);
  Row(Elements(), 0).SetString("Popis", "beton");
  Row(Elements(), 0).SetDouble("ZP", 1);

  Build(kFamilyHouse);
  EXPECT_EQ(Elements()->GetCount(), 27);
  EXPECT_EQ(Analytic()->GetCount(), 27);
  EXPECT_DOUBLE_EQ(Row(Elements(), 0).GetDouble("ZP"), 8.2) << "the table's share comes back";
  EXPECT_STREQ(Row(Elements(), 0).GetString("Popis").c_str(), "beton");
  EXPECT_DOUBLE_EQ(Row(Elements(), 26).GetDouble("ZP"), 3) << "an added element keeps its share";

  Build(0, kElementKindRts);
  // The 59 rows are the RTS table alone: had the added element survived, there would be 60.
  EXPECT_EQ(Elements()->GetCount(), 59);
  EXPECT_STREQ(Row(Elements(), 58).GetString("Název konstrukce"_cp).c_str(), "Ostatní práce dle ceníku M"_cp);
  EXPECT_EQ(Row(Elements(), 58).GetByte("Konstrukce"), 59);
  // The URS kind has no element rows, so both lists end up empty.
  Build(0, kElementKindUrs);
  EXPECT_EQ(Elements()->GetCount(), 0);
  EXPECT_EQ(Analytic()->GetCount(), 0);
}

TEST_F(ConstructionRowsTest, ATypeWithoutShippedSharesKeepsTheTypedShares) {
  ElementTable unshipped = ElementTableOf(2, kFamilyHouse, {});
  // Clearing just the shares leaves the 26 elements in the table. New rows then start with share
  // 0, and a later update has nothing to overwrite typed values with.
  unshipped.shares.clear();
  UpdateConstructionRows(&method, 2, unshipped);
  ASSERT_EQ(Elements()->GetCount(), 26);
  EXPECT_EQ(Row(Elements(), 0).GetDouble("ZP"), 0);
  Row(Elements(), 0).SetDouble("ZP", 12);
  // Each list stores its own copy of the share, so it is typed into both and checked in both after
  // the update.
  Row(Analytic(), 0).SetDouble("OP", 12);
  UpdateConstructionRows(&method, 2, unshipped);
  EXPECT_EQ(Row(Elements(), 0).GetDouble("ZP"), 12);
  EXPECT_EQ(Row(Analytic(), 0).GetDouble("OP"), 12);
}

TEST_F(ConstructionRowsTest, RtsSharesAreTenthsOfAPerCent) {
  std::array<std::uint16_t, 59> shares{};
  // Shares are matched by position and come as whole tenths: 125 at position 1 becomes 12.5 in the
  // second row of each list.
  shares[1] = 125;
  UpdateConstructionRows(&method, kElementKindRts, ElementTableOf(kElementKindRts, 0, shares));
  EXPECT_DOUBLE_EQ(Row(Elements(), 1).GetDouble("ZP"), 12.5);
  EXPECT_DOUBLE_EQ(Row(Analytic(), 1).GetDouble("OP"), 12.5);
  EXPECT_STREQ(Row(Analytic(), 0).GetString("Nazev konstrukce").c_str(), "Zemní práce"_cp);
}

// The added elements get numbers 27 and 28. Deleting 27 has to remove its analytic rows and move
// "Terasa" from 28 to 27 in both lists.
TEST_F(ConstructionRowsTest, DeletingAnAddedElementRenumbersBothLists) {
  Build(kFamilyHouse);
  for (const char* name : {"Pergola", "Terasa"}) {
    TKXDataObject* added = AppendAddedElement(&method);
    added->SetString("Název konstrukce"_cp, name);
    InsertAnalyticRow(&method, added);
  }
  EXPECT_FALSE(CanDeleteElement(&Row(Elements(), 0)));
  ASSERT_TRUE(CanDeleteElement(&Row(Elements(), 26)));
  // Dividing "Pergola" first gives 29 analytic rows, two of them numbered 27. The deletion must
  // take both, which leaves the 27 expected below.
  SplitAnalyticRow(Analytic(), 26);
  EXPECT_STREQ(DeleteRowQuestion(27, Row(Elements(), 26).GetString("Název konstrukce"_cp)).c_str(),
               "Chcete položku č. 27 Pergola opravdu odstranit?"_cp);

  // The extracted item belongs to the caller, hence the delete. The element leaves its list first,
  // and the renumbering then gets its former number, 27, and not its position, 26.
  delete Elements()->Extract(std::uint16_t(26));
  RenumberAfterElementDeletion(&method, 27);
  EXPECT_EQ(Numbers(Elements()).back(), 27);
  EXPECT_EQ(Analytic()->GetCount(), 27);
  EXPECT_EQ(Numbers(Analytic()).back(), 27);
  EXPECT_STREQ(Row(Analytic(), 26).GetString("Nazev konstrukce").c_str(), "Terasa");

  Row(Elements(), 26).SetString("Název konstrukce"_cp, "Přístřešek"_cp);
  RenameAnalyticRows(&method, &Row(Elements(), 26));
  EXPECT_STREQ(Row(Analytic(), 26).GetString("Nazev konstrukce").c_str(), "Přístřešek"_cp);
}

TEST_F(ConstructionRowsTest, AnAnalyticRowIsInsertedBeforeTheLastOfItsNumber) {
  Build(kFamilyHouse);
  // Dividing leaves two halves of 50 at positions 1 and 2. The insertion goes between them, so
  // number 2 fills positions 1 to 3 and the old second half moves to position 3.
  SplitAnalyticRow(Analytic(), 1);
  InsertAnalyticRow(&method, &Row(Elements(), 1));
  EXPECT_EQ(Numbers(Analytic())[1], 2);
  EXPECT_EQ(Numbers(Analytic())[2], 2);
  EXPECT_EQ(Numbers(Analytic())[3], 2);
  EXPECT_DOUBLE_EQ(Row(Analytic(), 2).GetDouble("Opot"), 0) << "the inserted row stands before the last part";
  EXPECT_DOUBLE_EQ(Row(Analytic(), 3).GetDouble("Podil"), 50);
}

// The shares of number 2 run 50, then 25 and 25, then 25, 12.5 and 12.5. Dividing and deleting
// parts keeps their sum, so the last part left is back at 50.
TEST_F(ConstructionRowsTest, DividedElementsSplitJoinAndShowTheirPictures) {
  Build(kFamilyHouse);
  Row(Analytic(), 0).SetDouble("Podil", 1.0);
  EXPECT_FALSE(SplitAnalyticRow(Analytic(), 0)) << "1 % cannot be divided";
  Row(Analytic(), 1).SetDouble("Podil", 50);
  ASSERT_TRUE(SplitAnalyticRow(Analytic(), 1));
  EXPECT_EQ(Shares(Analytic())[1], 25);
  EXPECT_EQ(Shares(Analytic())[2], 25);
  ASSERT_TRUE(SplitAnalyticRow(Analytic(), 2));
  EXPECT_EQ(Analytic()->GetCount(), 28);
  // The picture depends on a row's place among the rows of its number: 8 for an undivided element,
  // 9 for the first part, 6 for a middle one and 5 for the last.
  EXPECT_EQ(AnalyticRowPicture(Analytic(), 0), 8);
  EXPECT_EQ(AnalyticRowPicture(Analytic(), 1), 9);
  EXPECT_EQ(AnalyticRowPicture(Analytic(), 2), 6);
  EXPECT_EQ(AnalyticRowPicture(Analytic(), 3), 5);

  ASSERT_TRUE(CanDeleteAnalyticRow(Analytic(), 2));
  // The deleted 12.5 goes to the first part, 25 + 12.5 = 37.5. The third part moves up to position
  // 2, so the same position is deleted again.
  DeleteAnalyticRow(Analytic(), 2);
  EXPECT_DOUBLE_EQ(Shares(Analytic())[1], 37.5) << "the first remaining part takes the share";
  DeleteAnalyticRow(Analytic(), 2);
  EXPECT_DOUBLE_EQ(Shares(Analytic())[1], 50);
  EXPECT_FALSE(CanDeleteAnalyticRow(Analytic(), 1)) << "the last part stays";
  EXPECT_FALSE(CanDeleteAnalyticRow(Analytic(), 0));
}

// The mean is cut to whole years: (25 + 50) / 2 gives 37. An age of 60 lifts the mean of 30 and 50
// from 40 to 60, while age 10 leaves the minimum of 30 alone. kEmptyWord means no age is known and
// must not be compared as a large number.
TEST(ConstructionLifetimeTest, TheChosenTotalLifetimeNeverFallsBelowTheAge) {
  struct Case {
    std::uint8_t minimum, maximum;
    LifetimeChoice choice;
    std::uint16_t age, total;
  };
  const Case cases[] = {
      {30, 80, LifetimeChoice::mean, kEmptyWord, 55}, {25, 50, LifetimeChoice::mean, kEmptyWord, 37},
      {15, 80, LifetimeChoice::mean, kEmptyWord, 47}, {30, 50, LifetimeChoice::mean, 60, 60},
      {30, 50, LifetimeChoice::minimum, 10, 30},      {30, 50, LifetimeChoice::maximum, kEmptyWord, 50},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChosenTotalLifetime(c.minimum, c.maximum, c.choice, c.age), c.total)
        << int(c.minimum) << "-" << int(c.maximum) << " age " << c.age;
}

TEST_F(ConstructionRowsTest, LifetimeButtonsCompleteEveryRowsWear) {
  Build(kFamilyHouse);
  EXPECT_FALSE(ApplyInitialAge(&method, TKXString("dvacet")));
  EXPECT_FALSE(ApplyInitialAge(&method, TKXString("12.5")));
  EXPECT_EQ(Row(Analytic(), 0).GetWord("Stari"), kEmptyWord) << "a refused age changes nothing";
  // Spaces around the number are accepted, whereas words and decimal fractions are refused above.
  ASSERT_TRUE(ApplyInitialAge(&method, TKXString(" 20 ")));
  ApplyTotalLifetime(&method, kFamilyHouse, LifetimeChoice::maximum);
  ForEachRecord(Analytic(), [](TKXDataObject* row) {
    EXPECT_EQ(row->GetWord("Stari"), 20);
    // ASSERT_NE returns from the lambda, not from the test. It keeps an empty total from being
    // used as a number in the subtraction below.
    ASSERT_NE(row->GetWord("Celk ziv"), kEmptyWord);
    EXPECT_EQ(row->GetWord("Ziv"), row->GetWord("Celk ziv") - 20);
    EXPECT_GT(row->GetDouble("Opot"), 0.0);
  });
  // Copying into a std::string keeps the text after the returned temporary is gone.
  const std::string text = RecommendedLifetimeText(kFamilyHouse, 1).c_str();
  EXPECT_NE(text.find(" - "), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 4), " let");
}

TEST_F(ConstructionRowsTest, CompletionSummaryAndDerivedShare) {
  Build(kFamilyHouse);
  SetCompletion(&method, 0);
  ForEachRecord(Elements(), [](TKXDataObject* row) { EXPECT_EQ(row->GetDouble("Rozestavenost"), 0); });
  EXPECT_EQ(method.GetDouble("Rozestavenost"), 0);
  SetCompletion(&method, 100);
  EXPECT_EQ(Row(Elements(), 3).GetDouble("Rozestavenost"), 100);

  Row(Elements(), 0).SetString("Popis", "beton");
  const std::string summary = ElementSummary(&method).c_str();
  // rfind with start 0 can match just at the beginning, so this is a prefix test. A description
  // follows its name after " - ", and an element without one shows its name alone.
  EXPECT_EQ(summary.rfind("Základy - beton, Zdivo, "_cp, 0), 0u) << summary;

  EXPECT_DOUBLE_EQ(DerivedShare(120'000, 800'000), 15);
  EXPECT_DOUBLE_EQ(SumOfPrices(nullptr), 0);
  EXPECT_DOUBLE_EQ(DerivedShare(50'000, 1'000'000), 5);
  // A share this small, about 0.00000001 %, comes out as exactly 0. A total of 0 also gives 0
  // instead of a division by zero.
  EXPECT_EQ(DerivedShare(0.0001, 800'000), 0);
  EXPECT_EQ(DerivedShare(100, 0), 0);
}

TEST_F(ConstructionRowsTest, AnAddedElementsPriceGivesItsShareInTheVariantsList) {
  for (double price : {300'000.0, 380'000.0}) {
    auto* row = new TKXDataClassObject(&DC_VECNA_VYBAVENI_ITEM);
    row->SetDouble("Cena", price);
    method.GetList("Skladba")->Insert(row);
  }
  auto* added = new TKXDataClassObject(&DC_VECNA_VYBAVENI_ITEM);
  // The row is in the list before it is priced, so its own price counts in the total: 300,000 +
  // 380,000 + 120,000 = 800,000, of which 120,000 is 15 %.
  method.GetList("Skladba")->Insert(added);
  added->SetBool("Přepočíst podíl"_cp, true);
  ApplyAddedElementPrice(&method, 2, added, 120'000);
  EXPECT_DOUBLE_EQ(added->GetDouble("Cena"), 120'000);
  EXPECT_DOUBLE_EQ(added->GetDouble("ZP"), 15);

  ApplyAddedElementPrice(&method, 1, added, 120'000);
  EXPECT_DOUBLE_EQ(added->GetDouble("ZP"), 0) << "the price-regulation variant has no list to share";

  added->SetBool("Přepočíst podíl"_cp, false);
  added->SetDouble("ZP", 7);
  ApplyAddedElementPrice(&method, 2, added, 200'000);
  EXPECT_DOUBLE_EQ(added->GetDouble("ZP"), 7) << "a typed share stays";
  added->SetBool("Přepočíst podíl"_cp, true);
  // With the flag off, the price rose to 200,000 and the typed 7 stayed. Once the flag is on
  // again, the share follows from the stored price and the new total of 880,000, about 22.73 %.
  RederiveAddedElementShare(&method, 2, added);
  EXPECT_DOUBLE_EQ(added->GetDouble("ZP"), 200'000.0 / 880'000 * 100);
}

// The value is stored first, and the call then names the edited column, whose mark wins over those
// it excludes. "S3" survives the above-standard edit but not the missing one.
TEST(ConstructionEditTest, AnEditKeepsTheRowsRatingAndReconstructionMarkConsistent) {
  TKXDataClassObject element(&DC_VECNA_VYBAVENI_ITEM);
  element.SetBool("S1", true);
  element.SetBool("S4", true);
  element.SetBool("S3", true);
  ApplyElementEdit(&element, kElementColumnAboveStandard);
  EXPECT_FALSE(element.GetBool("S1"));
  EXPECT_TRUE(element.GetBool("S3"));
  EXPECT_FALSE(element.GetBool("S4"));

  element.SetBool("Manual", true);
  element.SetBool("S4", true);
  ApplyElementEdit(&element, kElementColumnMissing);
  EXPECT_FALSE(element.GetBool("S3"));
  EXPECT_FALSE(element.GetBool("Manual"));
  EXPECT_TRUE(element.GetBool("S4"));
  ApplyElementEdit(&element, kElementColumnManual);
  EXPECT_FALSE(element.GetBool("S4"));

  element.SetDouble("Rozestavenost", 100);
  // The mark is cleared by hand before each check, so the call itself has to set it. Completion of
  // 100 leaves it off, while 80 or any demolition share as tested here turns it on.
  element.SetBool("KDR", false);
  ApplyElementEdit(&element, kElementColumnCompletion);
  EXPECT_FALSE(element.GetBool("KDR"));
  element.SetDouble("Rozestavenost", 80);
  ApplyElementEdit(&element, kElementColumnCompletion);
  EXPECT_TRUE(element.GetBool("KDR"));
  element.SetBool("KDR", false);
  element.SetDouble("Bouraci_prace", 10);
  ApplyElementEdit(&element, kElementColumnDemolition);
  EXPECT_TRUE(element.GetBool("KDR"));
}

// An ordinary description class stores the text and leaves the price of 5000 alone; the missing
// class also sets "S4" and clears the price.
TEST(ConstructionEditTest, AMissingDescriptionMarksTheElementMissingAndFree) {
  TKXDataClassObject element(&DC_VECNA_VYBAVENI_ITEM);
  element.SetDouble("Cena", 5000);
  ApplyDescriptionChoice(&element, TKXString("plechová"_cp), 1);
  EXPECT_STREQ(element.GetString("Popis").c_str(), "plechová"_cp);
  EXPECT_FALSE(element.GetBool("S4"));
  EXPECT_EQ(element.GetDouble("Cena"), 5000);
  ApplyDescriptionChoice(&element, TKXString("chybí"_cp), kDescriptionClassMissing);
  EXPECT_TRUE(element.GetBool("S4"));
  EXPECT_EQ(element.GetDouble("Cena"), 0);
}

}  // namespace

namespace {

// Variant 2 keeps its elements in "Skladba", the other two in "Vybaveni". The overloads taking a
// list must work on the one passed in, yet still update the shared analytic list and the method
// record.
TEST(ConstructionBudgetTest, TheBudgetVariantWorksOnTheCompositionList) {
  TKXDataClassObject method{&DC_VECNA_THU};
  TKXList* budget = VariantElementRows(&method, 2);
  ASSERT_EQ(budget, method.GetList("Skladba"));
  EXPECT_EQ(VariantElementRows(&method, 0), method.GetList("Vybaveni"));
  EXPECT_EQ(VariantElementRows(&method, 1), method.GetList("Vybaveni"));
  for (const char* name : {"Hrubá stavba"_cp, "Střecha"_cp, "Omítky"_cp}) {
    auto* row = new TKXDataClassObject(&DC_VECNA_VYBAVENI_ITEM);
    budget->Insert(row);
    // The row is already inserted, so the count equals its number, counted from 1. The mark also
    // makes it deletable, and it must come before the analytic row that is tied to that number.
    MarkAddedElement(row, budget->GetCount());
    row->SetString("Název konstrukce"_cp, name);
    InsertAnalyticRow(&method, row);
  }
  EXPECT_EQ(Numbers(budget), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(CanDeleteElement(&Row(budget, 1)));

  SetCompletion(&method, budget, 40);
  EXPECT_EQ(Row(budget, 2).GetDouble("Rozestavenost"), 40);
  EXPECT_EQ(method.GetDouble("Rozestavenost"), 40);
  EXPECT_STREQ(ElementSummary(budget).c_str(), "Hrubá stavba, Střecha, Omítky"_cp);

  delete budget->Extract(std::uint16_t(1));
  // Position 1 held number 2, "Střecha". Its analytic row goes too, and "Omítky" moves from 3 to 2
  // in both lists.
  RenumberAfterElementDeletion(&method, budget, 2);
  EXPECT_EQ(Numbers(budget), (std::vector<int>{1, 2}));
  EXPECT_EQ(Numbers(AnalyticRows(&method)), (std::vector<int>{1, 2}));
  EXPECT_STREQ(Row(AnalyticRows(&method), 1).GetString("Nazev konstrukce").c_str(), "Omítky"_cp);
}

}  // namespace
