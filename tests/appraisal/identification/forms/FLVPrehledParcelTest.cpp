/*
 * Tests the dialog that offers parcels to be linked to a building. It is filled from the
 * identification for one building, lists the parcels that do not already stand under it, and hands
 * back the index of the selected one. The tests cover which rows appear, when OK can be pressed,
 * and what the modal helper returns when nothing is chosen.
 */
#include "appraisal/identification/forms/FLVPrehledParcel.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/lists/KXListItem.h"
#include "tests/appraisal/identification/forms/LvDialogFixture.h"

#include <QTimer>

#include <memory>

namespace {

using lvdialogtest::LvDialogFixture;

class FLVPrehledParcelTest : public LvDialogFixture {
 protected:
  // Turns each line into "index deed | parcel", so "20 45 | 120/3" is the parcel with index 20 on
  // deed 45. The index comes from the line's data and is not visible to the user.
  std::vector<std::string> Rows(TFLVPrehledParcel& overview) {
    std::vector<std::string> rows;
    for (int i = 0; i < overview.KXListView1->Count(); ++i) {
      const TListItem* line = overview.KXListView1->Item(i);
      rows.push_back(std::to_string(line->Data) + " " + line->Caption().toStdString() + " | " +
                     line->SubItem(0).toStdString());
    }
    return rows;
  }
};

TEST_F(FLVPrehledParcelTest, ListsTheParcelsOfTheDeedsInUseNotUnderTheBuilding) {
  struct Case {
    std::uint8_t lvMode;
    std::uint32_t building;
    std::vector<std::string> rows;
  };
  // Parcel 20 is missing when building 10 asks and present when 11 does. Deed 46, and with it
  // parcel 30, drops out in mode 0.
  const Case cases[] = {
      // Parcel 20 stands under building 10; a parcel under another building is still listed.
      {1, 10, {"21 45 | 121", "22 45 | St. 5", "30 46 | 300"}},
      {1, 11, {"20 45 | 120/3", "21 45 | 121", "22 45 | St. 5", "30 46 | 300"}},
      // With one deed in use only its parcels are offered.
      {0, 11, {"20 45 | 120/3", "21 45 | 121", "22 45 | St. 5"}},
  };
  for (const Case& c : cases) {
    identification.SetByte("LV mode", c.lvMode);
    TFLVPrehledParcel overview;
    overview.Fill(identification, c.building);
    EXPECT_EQ(Rows(overview), c.rows) << int(c.lvMode) << " " << c.building;
    // Filling selects nothing, so OK starts disabled even when there are rows.
    EXPECT_FALSE(overview.KXButton1->isEnabled());
  }
}

TEST_F(FLVPrehledParcelTest, OkAnswersTheSelectedParcelAndOnlyWhileOneIsSelected) {
  TFLVPrehledParcel overview;
  overview.Fill(identification, 10);
  overview.show();
  Grab(overview, "prehled_parcel");
  // For building 10 the rows are 21, 22 and 30, so position 2 is parcel 30. The answer below is
  // that index, not the row's position.
  overview.KXListView1->Lines()->setCurrentItem(overview.KXListView1->Item(2));
  EXPECT_TRUE(overview.KXButton1->isEnabled());
  overview.KXListView1->Lines()->clearSelection();
  EXPECT_FALSE(overview.KXButton1->isEnabled());
  overview.KXListView1->Lines()->setCurrentItem(overview.KXListView1->Item(2));
  overview.KXButton1->Click();
  EXPECT_EQ(overview.ChosenParcel(), 30u);
  EXPECT_EQ(overview.GetModalResult(), 1);
}

TEST_F(FLVPrehledParcelTest, ClosingOtherwiseOrWithNothingToChooseLinksNothing) {
  // A building on every parcel: the list is empty and the close box chooses nothing.
  for (std::uint32_t parcel : {21u, 22u, 30u}) LinkParcelToBuilding(identification, 10, parcel);
  QWidget owner;
  // Must be queued before the call below, which blocks until the dialog closes; the timer then
  // fires inside it, checks the empty list and closes it without a choice.
  QTimer::singleShot(0, [] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* overview = dynamic_cast<TFLVPrehledParcel*>(window); overview && overview->isVisible()) {
        EXPECT_EQ(overview->KXListView1->Count(), 0);
        EXPECT_FALSE(overview->KXButton1->isEnabled());
        overview->close();
      }
  });
  EXPECT_EQ(ChooseParcelForBuilding(&owner, identification, 10), TFLVPrehledParcel::kNoParcel);
}

}  // namespace
