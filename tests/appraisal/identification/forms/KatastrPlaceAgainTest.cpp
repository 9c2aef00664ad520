// The place chosen again on the cadastral-area frame: every way of choosing it, the place already
// chosen too, takes the figures of the day; a region choice cleared leaves no region and no code;
// the postcode typed goes to the deeds with the rest of the address.
#include "KatastrFrameFixture.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace katastrtest {
namespace {

// Vinohrady, the third area of Praha, whose first area is Běchovice.
constexpr std::int32_t kVinohrady = 727415;

// The entry of the value in the choice's menu (or in a menu it continues in), picked as the user
// picks it; false when the menu lists no such entry.
bool PickInMenu(QMenu* menu, std::int32_t value) {
  for (QAction* action : menu->actions()) {
    if (action->menu() && PickInMenu(action->menu(), value)) return true;
    auto* item = dynamic_cast<TKXMenuItem*>(action);
    if (item && !item->menu() && item->ChoiceId == value) {
      item->trigger();
      return true;
    }
  }
  return false;
}

bool Pick(TKXSelection* choice, std::int32_t value) {
  choice->BuildMenu();
  return PickInMenu(choice->GetPopupMenu(), value);
}

// The lexicon's Praha counts 1 000 000 on 1 June 2023, without a figure two years before, and
// 1 100 000 on 1 June 2025, grown from 2023. A place chosen on the earlier day, chosen again on
// the later one in any of the ways the frame offers, the place already chosen among them, keeps
// its area and takes the later figures, in the record and in every deed, and the page shows them.
TEST_F(KatastrFrameTest, ThePlaceChosenAgainTakesTheFiguresOfTheDay) {
  const struct {
    const char* way;
    std::function<bool(TFLVKatastrFrame&)> chooseAgain;
  } ways[] = {
      {"its region picked again", [](TFLVKatastrFrame& f) { return Pick(f.KXSelection1, 11); }},
      {"its district picked again", [](TFLVKatastrFrame& f) { return Pick(f.KXSelection2, 0); }},
      {"its municipality picked again", [](TFLVKatastrFrame& f) { return Pick(f.KXSelection3, 554782); }},
      {"its area picked again", [](TFLVKatastrFrame& f) { return Pick(f.KXSelection4, kVinohrady); }},
      {"its area's code typed again", [](TFLVKatastrFrame& f) { return f.KXIntEdit2->SetData(&kVinohrady, setStore); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    review.Lexikon().SelectDate(*LexikonDayCount(2023, 6, 1));
    Open(identification);
    Choose(frame->KXSelection4, kVinohrady);
    ASSERT_EQ(identification.GetDword("Pocet obyvatel"), 1000000u);
    ASSERT_EQ(KatastrText(*second, "Demograficky vyvoj txt"), "");

    review.Lexikon().SelectDate(*LexikonDayCount(2025, 6, 1));
    ASSERT_TRUE(way.chooseAgain(*frame));
    for (TKXDataObject* record : std::vector<TKXDataObject*>{&identification, first, second}) {
      EXPECT_EQ(record->GetDword("KU"), DWORD(kVinohrady)) << "the place stays";
      EXPECT_EQ(KatastrText(*record, "KU TXT"), "Vinohrady");
      EXPECT_EQ(KatastrText(*record, "Kraj code"), "CZ010");
      EXPECT_EQ(record->GetDword("Pocet obyvatel"), 1100000u);
      EXPECT_EQ(KatastrText(*record, "Demograficky vyvoj txt"), "růst"_cp);
    }
    EXPECT_EQ(frame->KXIntEdit3->ShownValue(), 1100000);
    EXPECT_EQ(AnsiString(frame->KXStringEdit6->GetText()), "růst"_cp);
    EXPECT_EQ(std::string(frame->KXSelection4->ShownText().c_str()), "Vinohrady");
  }
  EXPECT_TRUE(messages.Shown().empty());
}

// The postcode typed is the address's: choosing the place again, or another area of its
// municipality, keeps it; only a move to another municipality gives the lexicon's postcode there.
TEST_F(KatastrFrameTest, ThePostcodeTypedStaysWhileThePlaceStaysInItsMunicipality) {
  const struct {
    const char* way;
    std::function<bool(TFLVKatastrFrame&)> choose;
    const char* postcode;
  } ways[] = {
      {"the area picked again", [](TFLVKatastrFrame& f) { return Pick(f.KXSelection4, 682001); }, "250 02"},
      {"the area's code typed again",
       [](TFLVKatastrFrame& f) {
         const std::int32_t area = 682001;
         return f.KXIntEdit2->SetData(&area, setStore);
       },
       "250 02"},
      {"the region picked again", [](TFLVKatastrFrame& f) { return Pick(f.KXSelection1, 21); }, "250 02"},
      {"another area of the municipality", [](TFLVKatastrFrame& f) { return Pick(f.KXSelection4, 682000); }, "250 02"},
      {"another municipality", [](TFLVKatastrFrame& f) { return Pick(f.KXSelection3, 538001); }, "25066"},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    identification.SetString("PSC", "");
    Open(identification);
    const std::int32_t area = 682001;
    ASSERT_TRUE(frame->KXIntEdit2->SetData(&area, setStore));
    ASSERT_EQ(KatastrText(*first, "PSC"), "25001");
    frame->KXStringEdit7->SetData("250 02", setStore);
    ASSERT_TRUE(way.choose(*frame));
    for (TKXDataObject* record : std::vector<TKXDataObject*>{&identification, first, second})
      EXPECT_EQ(KatastrText(*record, "PSC"), way.postcode);
    EXPECT_EQ(AnsiString(frame->KXStringEdit7->GetText()), way.postcode);
  }
  EXPECT_TRUE(messages.Shown().empty());
}

// Another region or municipality picked in its menu is chosen as before: its first area below it.
TEST_F(KatastrFrameTest, AnotherPlacePickedInTheMenuTakesItsFirstArea) {
  Open(identification);
  Choose(frame->KXSelection4, kVinohrady);
  ASSERT_TRUE(Pick(frame->KXSelection1, 32));
  EXPECT_EQ(identification.GetDword("KU"), 721981u);
  EXPECT_EQ(KatastrText(*first, "KU TXT"), "Plzeň"_cp);
  ASSERT_TRUE(Pick(frame->KXSelection1, 21));
  ASSERT_TRUE(Pick(frame->KXSelection3, 538000));
  EXPECT_EQ(identification.GetDword("KU"), 682000u) << "the municipality's first area";
  EXPECT_EQ(second->GetDword("Pocet obyvatel"), 19000u);
}

// A region choice cleared (the empty value) leaves the record in no region: no code, no name and
// nothing of the place below, in the record and in its deeds, and the page shows no code.
TEST_F(KatastrFrameTest, AClearedRegionLeavesNoRegionAndNoCode) {
  Open(identification);
  Choose(frame->KXSelection1, 32);
  ASSERT_EQ(KatastrText(identification, "Kraj code"), "CZ032");
  Choose(frame->KXSelection1, -1);
  for (TKXDataObject* record : std::vector<TKXDataObject*>{&identification, first, second}) {
    EXPECT_EQ(record->GetByte("Kraj"), kEmptyByte);
    EXPECT_EQ(KatastrText(*record, "Kraj code"), "");
    EXPECT_EQ(KatastrText(*record, "Okres code"), "");
    EXPECT_EQ(KatastrText(*record, "Kraj TXT"), "");
    EXPECT_EQ(record->GetDword("KU"), 0u);
    EXPECT_EQ(record->GetDword("Pocet obyvatel"), kEmptyDword);
  }
  EXPECT_EQ(AnsiString(frame->KXStringEdit3->GetText()), "");
}

// The postcode typed is part of the address the deeds are given, as the street and the orientation
// number are: typed after the place was chosen where the lexicon gave none (Čerčany), it reaches
// every deed in use.
TEST_F(KatastrFrameTest, ThePostcodeTypedGoesToTheDeedsWithTheStreet) {
  Open(identification);
  Choose(frame->KXSelection1, 21);
  Choose(frame->KXSelection2, 2);
  Choose(frame->KXSelection3, 529443);
  ASSERT_EQ(KatastrText(*first, "PSC"), "");
  frame->KXStringEdit2->SetData("Nádražní"_cp, setStore);
  frame->KXStringEdit7->SetData("257 22", setStore);
  for (TKXDataObject* record : std::vector<TKXDataObject*>{&identification, first, second}) {
    EXPECT_EQ(KatastrText(*record, "Ulice"), "Nádražní"_cp);
    EXPECT_EQ(KatastrText(*record, "PSC"), "257 22");
  }
}

}  // namespace
}  // namespace katastrtest
