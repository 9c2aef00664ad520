#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "appraisal/sections/title/TitleLayout.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::uint32_t> Codes(const std::vector<SelItem>& items) {
  std::vector<std::uint32_t> codes;
  for (const SelItem& item : items)
    if (item.id < kSelItemGroupStart) codes.push_back(item.id);
  return codes;
}

bool Offers(const std::vector<SelItem>& items, std::uint32_t code) {
  for (std::uint32_t offered : Codes(items))
    if (offered == code) return true;
  return false;
}

TEST(TitleChoicesTest, EachMethodologyGroupLeavesItsPropertyTypesOut) {
  const std::vector<SelItem> csob = PropertyTypeSelItems(23, 1, false);
  for (std::uint32_t code : {37u, 85u, 165u, 174u, 181u, 182u}) EXPECT_FALSE(Offers(csob, code)) << code;
  EXPECT_TRUE(Offers(csob, 173));
  EXPECT_TRUE(Offers(PropertyTypeSelItems(21, 1, false), 37)) << "the mortgage bank values accommodation units";
  EXPECT_FALSE(Offers(PropertyTypeSelItems(21, 2, false), 37));

  EXPECT_FALSE(Offers(PropertyTypeSelItems(11, 1, false), 161));
  EXPECT_TRUE(Offers(PropertyTypeSelItems(11, 1, true), 161)) << "HS components allow agricultural land";
  EXPECT_FALSE(Offers(PropertyTypeSelItems(51, 1, false), 121));
  EXPECT_EQ(Codes(PropertyTypeSelItems(61, 1, false)),
            (std::vector<std::uint32_t>{11, 12, 21, 22, 31, 32, 33, 34, 35, 36, 41, 42, 43, 51, 52, 53, 61, 81, 82, 83,
                                        84, 71, 72}))
      << "group 6 names what it offers";
  EXPECT_EQ(Codes(PropertyTypeSelItems(9999, 1, false)).size(), 66u) << "group 999 leaves out 37 and 85";
  EXPECT_TRUE(Offers(PropertyTypeSelItems(1081, 1, false), 37)) << "group 108 keeps the whole list";
}

TEST(TitleChoicesTest, HeadingsStayOnlyWithTheirItems) {
  const std::vector<SelItem> items = PropertyTypeSelItems(41, 1, false);
  int open = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].id == kSelItemGroupStart) {
      ++open;
      ASSERT_LT(i + 1, items.size());
      EXPECT_LT(items[i + 1].id, kSelItemGroupStart) << items[i].text << " has no items";
      EXPECT_STRNE(items[i].text, "Právo stavby"_cp);
    }
    if (items[i].id == kSelItemGroupEnd) --open;
  }
  EXPECT_EQ(open, 0);
  EXPECT_EQ(items.back().id, kSelItemEnd);
  EXPECT_STREQ(PropertyTypeFullName(11), "Rodinný dům - bez nebytových prostor"_cp);
  EXPECT_STREQ(PropertyTypeFullName(85), "Skupina - bytových a nebytových jednotek  s rentrollem"_cp);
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
  const Case cases[] = {
      {11, 61, {1, 4}}, {11, 84, {1, 4}},         {21, 151, {1, 4}},     {11, 171, {1, 2}},
      {21, 11, {1, 2, 3, 4, 5}}, {11, 11, {1, 2, 4}}, {31, 21, {1, 2, 4}},
  };
  for (const Case& c : cases) {
    title.SetDword("Metodika", c.methodology);
    title.SetWord("Typ nemovitosti", c.type);
    EXPECT_EQ(Codes(ValuationTypeSelItems(&title)), c.codes) << c.methodology << "/" << c.type;
  }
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
  for (const Case& c : {Case{2, true, 0}, Case{3, true, 0}, Case{1, true, 1}, Case{0, false, 3}, Case{1, false, 3},
                        Case{2, false, 2}})
    EXPECT_EQ(DocumentTypeForPair(c.stored, c.firstPair), c.result) << int(c.stored) << c.firstPair;
}

TEST(TitleChoicesTest, TheLayoutIsLookedUpByTheExactCode) {
  EXPECT_EQ(TitleLayoutFor(11).bankGroup, TitleBankGroup::HsContact);
  EXPECT_EQ(&TitleLayoutFor(19), &TitleLayoutFor(11)) << "an unknown code takes the first row";
  EXPECT_EQ(&TitleLayoutFor(26), &TitleLayoutFor(11));
  EXPECT_EQ(TitleLayoutFor(31).bankGroup, TitleBankGroup::Rb);
  EXPECT_EQ(TitleLayoutFor(51).bankGroup, TitleBankGroup::MaxBank);
  EXPECT_TRUE(TitleLayoutFor(31).xmlInput);
  EXPECT_TRUE(TitleLayoutFor(31).bankButton);
  EXPECT_EQ(TitleLayoutFor(81).sendReview, TitleSendReview::Never);
  EXPECT_EQ(TitleLayoutFor(12).documentTypes, TitleDocumentTypes::FirstPairKept);
  EXPECT_EQ(TitleLayoutFor(9001).bankGroup, TitleBankGroup::UserDefined);
  EXPECT_STREQ(TitleLayoutFor(14).clientCaption, "Klient (plátce)"_cp);
  EXPECT_EQ(TitleLogoFile(31, 1), "RB-TRANS.png");
  EXPECT_EQ(TitleLogoFile(21, 1), "HB.bmp");
  EXPECT_EQ(TitleLogoFile(21, 2), "CSOBS.bmp");
  EXPECT_EQ(TitleLogoFile(9001, 1), "");
  using namespace std::chrono;
  {
    rtl_clock::FixedTime before(sys_days(2021y / 6 / 1) + 12h);
    EXPECT_EQ(TitleLogoFile(1001, 1), "EquaBank.png");
  }
  rtl_clock::FixedTime after(sys_days(2022y / 1 / 2) + 12h);
  EXPECT_EQ(TitleLogoFile(1001, 1), "EquaBankRB.bmp");
}

}  // namespace
