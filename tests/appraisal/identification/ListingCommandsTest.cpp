/*
 * Checks the commands behind the listing of a deed: carrying a right into the risks record, and
 * marking properties that a right refers to. CarryRightIntoRisks reads the kind and description of
 * an entry, sets one numbered answer and appends formatted text. MarkReferencedProperties looks up
 * each referenced property in the deed by "Id", sets its "IsUsed" and counts hits and misses. The
 * fixture holds the deed and the risks as separate records, and entries are added to the deed.
 */
#include "appraisal/identification/listing/ListingCommands.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfPlainText.h"
#include "platform/wp/RtfStorage.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lvtest::Add;

class ListingCommandsTest : public testing::Test {
 protected:
  // The risks record is held by pointer so that it can be created in the body, after the data
  // classes have been registered.
  ListingCommandsTest() : lv(&DC_LV) {
    RegisterAppraisalDataClasses();
    risks = std::make_unique<TKXDataClassObject>(&DC_RIZIKA);
  }
  // Adds a new row to the deed on each call and returns a reference into the deed, with the same
  // description every time.
  TKXDataObject& Entry(const char* section, const char* kind) {
    return Add(lv, section, {{"TypPravnihoVztahu", kind}, {"PopisPravnihoVztahu", "Ve prospěch banky"_cp}});
  }
  std::string Rtf(const char* item) { return risks->GetRichText(item)->GetRtfText()->GetRtf(); }

  TKXDataClassObject lv;
  std::unique_ptr<TKXDataClassObject> risks;
};

TEST_F(ListingCommandsTest, ARightIsCarriedIntoTheRisksOnEveryClickWithItsKindInBoldAtNinePoints) {
  TKXDataObject& ban = Entry("Sekce C", "Zákaz zcizení a zatížení"_cp);
  ASSERT_TRUE(CarryRightIntoRisks(*risks, ban));
  EXPECT_EQ(risks->GetByte("Rizika stav.#17"), 2);
  const std::string rtf = Rtf("Popis rizik stav");
  // RTF gives font sizes in half points, so \fs18 is 9 points.
  EXPECT_NE(rtf.find("\\fs18"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\b"), std::string::npos) << rtf;
  const std::string plain = rtf::ToPlainText(rtf);
  // Kind and description have to be two neighbouring paragraphs, which the plain text separates by
  // CR LF.
  EXPECT_NE(plain.find("Zákaz zcizení a zatížení"_cp + std::string("\r\nVe prospěch banky"_cp)), std::string::npos) << plain;
  // A second click appends the two paragraphs again.
  ASSERT_TRUE(CarryRightIntoRisks(*risks, ban));
  const std::string twice = rtf::ToPlainText(Rtf("Popis rizik stav"));
  const std::string heading = "Zákaz zcizení a zatížení"_cp;
  // The first and the last occurrence differ only if the heading is there at least twice.
  EXPECT_NE(twice.find(heading), twice.rfind(heading)) << twice;
  // A ban on transfer belongs to the text on the state of the property, so the text on burdens
  // stays empty.
  EXPECT_EQ(Rtf("Popis rizik bremena"), "");
}

TEST_F(ListingCommandsTest, EachKindOfRightSetsItsOwnAnswer) {
  struct Case {
    const char* kind;
    const char* item;
    int answer;
  };
  const Case cases[] = {
      {"Zástavní právo smluvní"_cp, "Rizika bremeno.#2", 2},
      {"Věcné břemeno (podle listiny)"_cp, "Rizika bremeno.#0", 2},
      {"Věcné břemeno chůze a jízdy"_cp, "Rizika bremeno.#0", 4},
      {"Předkupní právo"_cp, "Rizika bremeno.#1", 2},
  };
  // All cases write into the same risks record. The second sets answer #0 to 2 and the third to 4;
  // adding or combining bits would give 6, which the check after the loop excludes.
  for (const Case& c : cases) {
    ASSERT_TRUE(CarryRightIntoRisks(*risks, Entry("Sekce C", c.kind))) << c.kind;
    EXPECT_EQ(risks->GetByte(c.item), c.answer) << c.kind;
  }
  EXPECT_EQ(risks->GetByte("Rizika bremeno.#0"), 4) << "the later answer replaces, it does not add";
  // An entry whose kind has no answer is reported by false, so the caller can tell that nothing
  // was carried over.
  EXPECT_FALSE(CarryRightIntoRisks(*risks, Entry("Sekce D", "Poznámka"_cp)));
}

TEST_F(ListingCommandsTest, BurdenedPropertiesAreMarkedOnTheDeedAndMissesCounted) {
  // The references are used again after more rows have been added, so the test relies on Add
  // leaving existing rows in place.
  TKXDataObject& parcel = Add(lv, "Pozemky", {{"Id", "P1"}, {"IsUsed", false}});
  TKXDataObject& building = Add(lv, "Stavby", {{"Id", "B1"}, {"IsUsed", false}});
  // A parcel without an identifier must not be found by an empty search text, as checked further
  // down.
  Add(lv, "Pozemky", {{"Id", ""}, {"IsUsed", false}});
  TKXDataObject& pledge = Entry("Sekce C", "Zástavní právo smluvní"_cp);
  TKXDataObject& burdened = *pledge.GetDataObject("PovinnyKNemovitosti");
  Add(burdened, "Pozemky", {{"Id", "P1"}});
  Add(burdened, "Pozemky", {{"Id", "P9"}});
  Add(burdened, "Stavby", {{"Id", "B1"}});
  // P1 and B1 are in the deed and make two marks; P9 is not and makes the one miss.
  const ListingMarks marks = MarkReferencedProperties(lv, &burdened);
  EXPECT_EQ(marks.marked, 2);
  EXPECT_EQ(marks.missed, 1);
  EXPECT_TRUE(parcel.GetBool("IsUsed"));
  EXPECT_TRUE(building.GetBool("IsUsed"));
  EXPECT_EQ(FindParcelInLvById(&lv, ""), nullptr);
  EXPECT_EQ(FindParcelInLvById(nullptr, "P1"), nullptr);

  // The edition bank's pledges: everything else unmarked, its pledged properties marked.
  EXPECT_EQ(MarkEditionBankPledges(lv).marked, 0);
  // The marks from the call above are cleared even though no pledge belongs to the bank yet.
  EXPECT_FALSE(parcel.GetBool("IsUsed"));
  // Makes the bank a beneficiary of the pledge. It is recognised by its identification number,
  // since no name is given here.
  Add(*pledge.GetDataObject("OpravnenyProOsobu"), "Osoby", {{"Vlastnik.ICO", kEditionBankIco}});
  const ListingMarks bank = MarkEditionBankPledges(lv);
  EXPECT_EQ(bank.marked, 2);
  EXPECT_TRUE(parcel.GetBool("IsUsed"));
}

}  // namespace
