/*
 * Checks the choices the title page offers for a methodology: property types, valuation types,
 * document types, and the layout with its logo. The selection lists come back as flat vectors in
 * which group markers stand among the real codes, and two helpers filter the markers out so that
 * tests can compare codes alone. The layout tests swap the bank registry for small tables defined
 * here, which makes their results independent of the real banks.
 */
#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "appraisal/sections/title/TitleLayout.h"

#include "appraisal/document/methodology/BankRegistry.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Keeps the order of the list. The filter counts on the marker ids being kSelItemGroupStart or
// higher and the real codes being lower.
std::vector<std::uint32_t> Codes(const std::vector<SelItem>& items) {
  std::vector<std::uint32_t> codes;
  for (const SelItem& item : items)
    if (item.id < kSelItemGroupStart) codes.push_back(item.id);
  return codes;
}

// Searches the filtered codes, so a marker id is never found and an empty list gives false.
bool Offers(const std::vector<SelItem>& items, std::uint32_t code) {
  for (std::uint32_t offered : Codes(items))
    if (offered == code) return true;
  return false;
}

TEST(TitleChoicesTest, EachMethodologyGroupLeavesItsPropertyTypesOut) {
  const std::vector<SelItem> csob = PropertyTypeSelItems(23, 1, false);
  for (std::uint32_t code : {37u, 85u, 165u, 174u, 181u, 182u}) EXPECT_FALSE(Offers(csob, code)) << code;
  EXPECT_TRUE(Offers(csob, 173));
  // The second argument matters for 21: type 37 is offered with 1 and left out with 2.
  EXPECT_TRUE(Offers(PropertyTypeSelItems(21, 1, false), 37)) << "the mortgage bank values accommodation units";
  EXPECT_FALSE(Offers(PropertyTypeSelItems(21, 2, false), 37));

  EXPECT_FALSE(Offers(PropertyTypeSelItems(11, 1, false), 161));
  EXPECT_TRUE(Offers(PropertyTypeSelItems(11, 1, true), 161)) << "HS components allow agricultural land";
  EXPECT_FALSE(Offers(PropertyTypeSelItems(51, 1, false), 121));
  // The whole vector is compared, so the order counts as well: 81 to 84 come before 71 and 72.
  EXPECT_EQ(Codes(PropertyTypeSelItems(61, 1, false)),
            (std::vector<std::uint32_t>{11, 12, 21, 22, 31, 32, 33, 34, 35, 36, 41, 42, 43, 51, 52, 53, 61, 81, 82, 83,
                                        84, 71, 72}))
      << "group 6 names what it offers";
  // The group is the code without its last digit: 9999 belongs to 999, 1081 to 108 and 61 to 6.
  EXPECT_EQ(Codes(PropertyTypeSelItems(9999, 1, false)).size(), 66u) << "group 999 leaves out 37 and 85";
  EXPECT_TRUE(Offers(PropertyTypeSelItems(1081, 1, false), 37)) << "group 108 keeps the whole list";
}

TEST(TitleChoicesTest, HeadingsStayOnlyWithTheirItems) {
  const std::vector<SelItem> items = PropertyTypeSelItems(41, 1, false);
  // Goes up at a group's start and down at its end, so zero after the loop means that as many
  // groups were closed as opened.
  int open = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].id == kSelItemGroupStart) {
      ++open;
      // Must be an ASSERT: it leaves the test before the next line could read past the end of the
      // vector.
      ASSERT_LT(i + 1, items.size());
      // The entry after a heading has to be a real code, so an empty group fails, and so does a
      // group opened directly inside another.
      EXPECT_LT(items[i + 1].id, kSelItemGroupStart) << items[i].text << " has no items";
      EXPECT_STRNE(items[i].text, "Právo stavby"_cp);
    }
    if (items[i].id == kSelItemGroupEnd) --open;
  }
  EXPECT_EQ(open, 0);
  EXPECT_EQ(items.back().id, kSelItemEnd);
  EXPECT_STREQ(PropertyTypeFullName(11), "Rodinný dům - bez nebytových prostor"_cp);
  EXPECT_STREQ(PropertyTypeFullName(85), "Skupina - bytových a nebytových jednotek  s rentrollem"_cp);
  // A code without a name gives null, not an empty text, so a caller has to test the result before
  // using it.
  EXPECT_EQ(PropertyTypeFullName(99), nullptr);
  EXPECT_STREQ(PropertyTypeShortName(21), "byt");
  EXPECT_STREQ(PropertyTypeShortName(131), "restaurace");
  EXPECT_EQ(PropertyTypeShortName(99), nullptr);
}

TEST(TitleChoicesTest, TheTypesOfValuationFollowTheSubjectAndTheMethodology) {
  TKXDataClassObject title(&DC_TITULNI_STRANA);
  struct Case {
    std::uint32_t methodology;
    std::uint16_t type;
    std::vector<std::uint32_t> codes;
  };
  // Some subjects narrow the list by themselves: 61, 84 and 151 leave 1 and 4, and 171 leaves 1
  // and 2. For the plain types 11 and 21 the methodology shows: 21 keeps all five, while 11 and 31
  // keep 1, 2 and 4.
  const Case cases[] = {
      {11, 61, {1, 4}}, {11, 84, {1, 4}},         {21, 151, {1, 4}},     {11, 171, {1, 2}},
      {21, 11, {1, 2, 3, 4, 5}}, {11, 11, {1, 2, 4}}, {31, 21, {1, 2, 4}},
  };
  for (const Case& c : cases) {
    title.SetDword("Metodika", c.methodology);
    title.SetWord("Typ nemovitosti", c.type);
    EXPECT_EQ(Codes(ValuationTypeSelItems(&title)), c.codes) << c.methodology << "/" << c.type;
  }
  // Without a title record there is nothing to narrow the list by, so it stays complete.
  EXPECT_EQ(Codes(ValuationTypeSelItems(nullptr)), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
}

TEST(TitleChoicesTest, ADocumentTypeOfTheOtherPairMoves) {
  EXPECT_EQ(DocumentTypeItems(true)[0].id, 0u);
  EXPECT_EQ(DocumentTypeItems(false)[1].id, 3u);
  struct Case {
    std::uint8_t stored;
    bool firstPair;
    std::uint8_t result;
  };
  // A type already in the wanted pair stays. One from the other pair goes to a fixed member, not
  // to its counterpart: 2 and 3 both become 0, while 0 and 1 both become 3.
  for (const Case& c : {Case{2, true, 0}, Case{3, true, 0}, Case{1, true, 1}, Case{0, false, 3}, Case{1, false, 3},
                        Case{2, false, 2}})
    EXPECT_EQ(DocumentTypeForPair(c.stored, c.firstPair), c.result) << int(c.stored) << c.firstPair;
}

// Answers differently for 1 and for other numbers, which shows that the detail really reaches the
// function.
const char* DetailLogo(std::uint32_t detail) { return detail == 1 ? "one.bmp" : "other.bmp"; }

// One entry for each source of a logo: a fixed file name, a function of the detail, and the
// options.
constexpr TBankMethodology kLayoutEntries[] = {
    {.code = 11, .name = "First", .title = {.logo = "first.png", .bankFields = TitleBankFields::ContactAndPurpose}},
    {.code = 12, .name = "By detail", .title = {.logoOf = DetailLogo, .bankFields = TitleBankFields::BranchAndOrderingParty}},
    {.code = 13, .name = "Own logo", .title = {.logoFromOptions = true, .bankFields = TitleBankFields::TypedPurpose}},
};
// Lists the first code again with a layout that is never read.
constexpr TBankMethodology kLayoutAgainEntries[] = {
    {.code = 11, .name = "First again", .title = {.logo = "again.png", .bankFields = TitleBankFields::PurposeAndValueCategory}},
};
const TBankDescription kLayoutBank{"layout", 1, kLayoutEntries};
const TBankDescription kLayoutAgainBank{"again", 7, kLayoutAgainEntries};

TEST(TitleChoicesTest, TheLayoutIsTheFirstEntryOfTheExactCode) {
  ScopedBankRegistry banks{&kLayoutBank, &kLayoutAgainBank};
  // Addresses are compared because the result must be the table's own object, not an equal copy.
  // This also proves that the 11 of the first bank wins over the one repeated by the second.
  EXPECT_EQ(&TitleLayoutFor(11), &kLayoutEntries[0].title);
  EXPECT_EQ(&TitleLayoutFor(12), &kLayoutEntries[1].title);
  for (std::int16_t unknown : {19, 10, 0, -11})
    EXPECT_EQ(&TitleLayoutFor(unknown), &TitleLayoutFor(11)) << "an unknown code takes the first entry's: " << unknown;
  EXPECT_EQ(TitleLogoFile(11, 1), "first.png");
  EXPECT_EQ(TitleLogoFile(12, 1), "one.bmp");
  EXPECT_EQ(TitleLogoFile(12, 2), "other.bmp");
  // With the logo taken from the options the layout has no file name to give; the flag below is
  // what tells the caller where to look.
  EXPECT_EQ(TitleLogoFile(13, 1), "");
  EXPECT_TRUE(TitleLayoutFor(13).logoFromOptions);
}

TEST(TitleChoicesTest, WithoutBanksTheLayoutIsNoBanks) {
  // An empty registry has no first entry to fall back on, so the layout's neutral values are
  // expected: no bank fields, the second pair of document types and no logo.
  ScopedBankRegistry banks{};
  EXPECT_EQ(TitleLayoutFor(11).bankFields, TitleBankFields::None);
  EXPECT_EQ(TitleLayoutFor(11).documentTypes, TitleDocumentTypes::SecondPair);
  EXPECT_EQ(TitleLogoFile(11, 1), "");
}

}  // namespace
