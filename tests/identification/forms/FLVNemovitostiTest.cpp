/*
 * The tests open a deed's sheets in a host form and check which blocks each layout shows, how the
 * two buttons fill the owners, and what the details button answers. Each one builds its deeds
 * under Identification(), opens them with OpenSheets and then sets the layout. Answers to
 * questions are queued in the messages fake before the click that asks.
 */
#include "identification/forms/FLVNemovitosti.h"

#include "controls/buttons/KXButton.h"
#include "controls/panels/KXPanel.h"
#include "controls/sheet/KXSheet.h"
#include "core/data/KXList.h"
#include "identification/deeds/OwnersFromUnits.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/identification/forms/IdentifikaceFrameFixture.h"

#include <string>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::SetShare;

class FLVNemovitostiTest : public identificationtest::IdentifikaceFrameFixture {
 protected:
  // The frame gets its record and previous deed before the form is shown. A second call replaces
  // the host, so a frame returned earlier must not be used after it.
  TFLVNemovitostiFrame& OpenSheets(TKXDataObject& deed, TKXDataObject* previous = nullptr) {
    host = std::make_unique<identificationtest::IdentificationHostForm>(&review, &deed);
    sheets = new TFLVNemovitostiFrame(host.get());
    sheets->IdentRecord = &Identification();
    sheets->PrevLv = previous;
    host->show();
    return *sheets;
  }

  TFLVNemovitostiFrame* sheets = nullptr;
};

// The shown blocks: o(wners), b(uildings), u(nits), p(arcels), r(ights); N when the deed-number
// headers show, U when the headers with the use buttons show, 2 when the owners-from-units
// button shows.
std::string Blocks(TFLVNemovitostiFrame& frame) {
  std::string shown;
  const std::pair<char, QWidget*> parts[] = {{'o', frame.KXPanel3}, {'b', frame.KXPanel5}, {'u', frame.KXPanel7},
                                             {'p', frame.KXPanel9}, {'r', frame.KXPanel18}, {'N', frame.KXPanel13},
                                             {'U', frame.KXPanel1},  {'2', frame.KXButton2}};
  // Letters follow the order of the table above, not the order on the screen. isHidden reads the
  // widget's own state, so a block does not count as hidden merely because its parent is not
  // shown.
  for (const auto& [letter, widget] : parts)
    if (!widget->isHidden()) shown += letter;
  return shown;
}

TEST_F(FLVNemovitostiTest, EachLayoutShowsItsBlocksHeadersAndButtons) {
  // Layouts 0 and 4 look the same. Only 2 shows the deed-number headers, and though it shows
  // units, the owners-from-units button comes with 1 and 5 alone.
  const std::pair<std::uint8_t, const char*> layouts[] = {
      {0, "obprU"}, {4, "obprU"}, {1, "obupU2"}, {2, "obupN"}, {3, "obrU"}, {5, "obuprU2"}};
  for (const auto& [layout, blocks] : layouts) {
    SCOPED_TRACE(int(layout));
    TKXDataObject& deed = AddLv(Identification(), "45", 1);
    TFLVNemovitostiFrame& frame = OpenSheets(deed);
    frame.SetLvFormType(layout);
    EXPECT_EQ(Blocks(frame), blocks);
    EXPECT_TRUE(frame.KXButton1->isHidden()) << "no previous deed";
    if (layout == 2) Grab(*host, "sheets_layout2");
  }
}

TEST_F(FLVNemovitostiTest, OwnersComeFromThePreviousDeedOrFromTheUnitsAfterTheQuestion) {
  Identification().SetByte("LV mode", 1);
  TKXDataObject& house = AddLv(Identification(), "1", 1);
  TKXDataObject& units = AddLv(Identification(), "2", 1);
  TKXDataObject& unit = Add(units, "Jednotky", {{"IsUsed", true}});
  // The unit's share of 1/4 tells the two sources apart: an owner of 1/1 taken from the units gets
  // 1/4, so "Podil 2" is 4, while one taken from the previous deed keeps 1/1.
  SetShare(unit, "SPodil P1", "SPodil P2", {1, 4});
  TKXDataObject& owner = Add(units, "Vlastnici", {{"Vlastnik.ICO", "1"}, {"Nazev", "Jan Novák"_cp}});
  SetShare(owner, "Podil 1", "Podil 2", {1, 1});

  TFLVNemovitostiFrame& frame = OpenSheets(house, &units);
  frame.SetLvFormType(1);
  EXPECT_FALSE(frame.KXButton1->isHidden());
  messages.Answer(IDNO);
  frame.KXButton2Click();
  // Answering no leaves the owners as they were, though the question was shown.
  EXPECT_EQ(house.GetList("Vlastnici")->GetCount(), 0);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Informace programu Taxaro");
  messages.Answer(IDYES);
  frame.KXButton2Click();
  ASSERT_EQ(house.GetList("Vlastnici")->GetCount(), 1);
  EXPECT_EQ(Element(house, "Vlastnici", 0).GetQword("Podil 2"), 4u);
  Grab(*host, "sheets_owners_from_units");

  // Emptied first, so that the single owner found below can only come from the previous deed's
  // button.
  house.GetList("Vlastnici")->Clear(true);
  frame.KXButton1Click();
  ASSERT_EQ(house.GetList("Vlastnici")->GetCount(), 1);
  EXPECT_EQ(Element(house, "Vlastnici", 0).GetQword("Podil 2"), 1u);
}

TEST_F(FLVNemovitostiTest, UnitAndRightDetailsAreNotThereYet) {
  TKXDataObject& deed = AddLv(Identification(), "45", 1);
  Add(deed, "Jednotky", {{"Index", 1u}});
  TFLVNemovitostiFrame& frame = OpenSheets(deed);
  frame.SetLvFormType(5);
  frame.KXSheet4->OnButtonClick(frame.KXSheet4, 0, 9, "");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, kMissingFeatureText);
}

}  // namespace
