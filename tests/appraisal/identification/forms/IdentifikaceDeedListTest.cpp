/*
 * Exercises the list of title deeds on the identification page and the dialog that edits one deed.
 * The list tests open the page, switch it to a mode with several deeds, act on the focused line
 * and then compare the stored deeds with the lines shown. The dialog tests skip the page: they
 * build the dialog on a host window and press its buttons. Both work on the identification data
 * that the base fixture creates, so a change made through a control can be read back from the
 * records.
 */
#include "appraisal/identification/forms/FLVOneList.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/identification/PropertyTypes.h"
#include "tests/appraisal/identification/forms/IdentifikaceFrameFixture.h"

#include <QHeaderView>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace {

using identificationtest::IdentifikaceFrameFixture;
using lvtest::Add;

// Methodology 11 lets units stand on one deed.
constexpr std::uint16_t kDeedListMethodology = 11;

// The helpers reach the page through `frame`, which is null until Open has run, so a test calls
// Open before ChooseMode, List, Line or Focus.
class IdentifikaceDeedListTest : public IdentifikaceFrameFixture {
 protected:
  TKXDataSeq& List() { return *frame->KXDataSeq1; }
  void ChooseMode(std::int32_t mode) { frame->KXGroupBox1->SetData(&mode, setStore); }
  // Puts the caption first and the sub-items after it, so a cell's position equals its header
  // column: cell 0 is the ordinal, cell 1 the deed number, cell 6 the verified mark.
  std::vector<std::string> Line(int index) {
    TListItem* line = List().Item(index);
    std::vector<std::string> cells{line->Caption().toStdString()};
    for (int i = 0; i < line->SubItemCount(); ++i) cells.push_back(QStringToAnsi(line->SubItem(i)));
    return cells;
  }
  // Reads the records and not the list control, so a wrong order in the data shows even when the
  // lines look right.
  std::vector<std::string> DeedNumbers() {
    std::vector<std::string> numbers;
    for (TKXDataObject* deed : titledeed::RecordsOf(Identification().GetList("Listy vlastnictvi")))
      numbers.push_back(deed->GetString("Nazev").c_str());
    return numbers;
  }
  // Moving and deleting act on the focused line, so the tests set the focus again before each such
  // call whose line matters.
  void Focus(int index) { List().SetItemFocused(List().Item(index)); }
};

TEST_F(IdentifikaceDeedListTest, SeveralDeedsAreListedAddedCopiedMovedAndDeletedWhileTwoRemain) {
  // Both texts are set before a deed is added because the new deed copies them; they come back in
  // cells 5 and 4 of its line.
  Identification().SetString("KU TXT", "Běchovice"_cp);
  Identification().SetString("Obec TXT", "Praha"_cp);
  Open(kFamilyHouse, kDeedListMethodology);
  FirstDeed().SetString("Nazev", "777");
  FirstDeed().SetBool("IsValidated", true);
  FirstDeed().SetDword("Id", 1);
  // Two counters are seeded: deeds number on from 1, so the next ones get Id 2 and 3, while items
  // number on from 6, the highest index used below, so a copied building gets 7.
  Identification().SetDword("Last LV Index", 1);
  Identification().SetDword("Last LV ID", 6);
  Add(FirstDeed(), "Stavby", {{"Index", 5u}});
  Add(FirstDeed(), "Pozemky", {{"Index", 6u}});
  // Ties building 5 to parcel 6; copying the deed later has to produce a second link for the
  // copied pair.
  LinkParcelToBuilding(Identification(), 5, 6);
  EXPECT_TRUE(frame->SeznamLV->isHidden()) << "one deed: no list";

  ChooseMode(1);
  // isHidden tells the widget's own hidden state, whereas isVisible would also depend on its
  // parents being shown.
  EXPECT_FALSE(frame->SeznamLV->isHidden());
  EXPECT_FALSE(frame->FLVKatastrFrame1->isHidden());
  EXPECT_TRUE(frame->FLVNemovitostiFrame1->isHidden());
  EXPECT_TRUE(frame->KXButton5->isHidden());
  QHeaderView* header = List().Lines()->header();
  std::vector<std::string> columns;
  for (int i = 0; i < header->count(); ++i)
    columns.push_back(QStringToAnsi(List().Lines()->headerItem()->text(i)));
  EXPECT_EQ(columns, (std::vector<std::string>{"Poř. č."_cp, "Číslo LV"_cp, "Kraj", "Okres", "Obec",
                                               "Katastrální území"_cp, "Ověřeno v KN"_cp}));
  EXPECT_EQ(List().ColumnWidth(0), 50);
  // A single deed gives two lines, because the list ends with a line inviting the user to insert
  // another deed.
  ASSERT_EQ(List().Count(), 2);
  // Caption, number, region, district, municipality, area, verified.
  ASSERT_EQ(Line(0).size(), 7u);
  EXPECT_EQ(Line(0)[0], "1.");
  EXPECT_EQ(Line(0)[1], "777");
  EXPECT_EQ(Line(0)[6], "ano");
  EXPECT_EQ(Line(1)[1], "Vložte další list vlastnictví ..."_cp);

  // With no line given, the insert appends an empty deed after the existing ones.
  ASSERT_NE(List().InsertOneItem(-1, nullptr, false), nullptr);
  EXPECT_EQ(DeedNumbers(), (std::vector<std::string>{"777", ""}));
  // The reference follows the record and not its position: after the copy below is inserted, the
  // same deed stands at index 2 and is still renamed through it.
  TKXDataObject& added = Element(Identification(), "Listy vlastnictvi", 1);
  EXPECT_EQ(added.GetDword("Id"), 2u);
  const std::vector<std::string> addedLine = Line(1);
  ASSERT_EQ(addedLine.size(), 7u);
  EXPECT_EQ(addedLine[0], "2.");
  EXPECT_EQ(addedLine[1], "");
  EXPECT_EQ(addedLine[4], "Praha") << "a new deed takes the identification's location";
  EXPECT_EQ(addedLine[5], "Běchovice"_cp);
  EXPECT_EQ(addedLine[6], "ne");

  // Insert on a line copies its deed below it.
  ASSERT_NE(List().InsertOneItem(1, List().Item(0), false), nullptr);
  EXPECT_EQ(DeedNumbers(), (std::vector<std::string>{"777", "777", ""}));
  TKXDataObject& copy = Element(Identification(), "Listy vlastnictvi", 1);
  EXPECT_EQ(copy.GetDword("Id"), 3u);
  EXPECT_EQ(Element(copy, "Stavby", 0).GetDword("Index"), 7u);
  EXPECT_EQ(Element(FirstDeed(), "Stavby", 0).GetDword("Index"), 5u);
  // One link existed before the copy, so two show that the copied building and parcel were linked
  // to each other as well.
  EXPECT_EQ(Identification().GetList("Vazby")->GetCount(), 2);
  Grab(*frame, "deed_list_mode1");

  added.SetString("Nazev", "779");
  // The number was written straight to the record, so the list is attached again to take it up
  // before lines are moved.
  frame->KXDataSeq1AttachData();
  Focus(0);
  EXPECT_TRUE(List().MoveLineDown());
  EXPECT_EQ(DeedNumbers(), (std::vector<std::string>{"777", "777", "779"}));
  // Both deeds carry the number 777, so the numbers cannot show the swap; the Ids can, going from
  // 1, 3, 2 to 3, 1, 2.
  EXPECT_EQ(Element(Identification(), "Listy vlastnictvi", 0).GetDword("Id"), 3u) << "the copy moved up";
  // Ordinals belong to the position and not to the deed, so they still read 1 and 2 after the
  // swap.
  EXPECT_EQ(Line(0)[0], "1.");
  EXPECT_EQ(Line(1)[0], "2.");
  Focus(2);
  List().MoveLineUp();
  EXPECT_EQ(DeedNumbers(), (std::vector<std::string>{"777", "779", "777"}));
  EXPECT_EQ(Line(1)[1], "779");
  // Index 2 is the last deed, with only the inviting line below it, and a deed must not move past
  // that line.
  Focus(2);
  List().MoveLineDown();
  EXPECT_EQ(DeedNumbers(), (std::vector<std::string>{"777", "779", "777"})) << "the last deed stays last";

  // The Ids now stand as 3, 2, 1, so deleting the first line twice leaves the original deed with
  // Id 1.
  Focus(0);
  List().DeleteObject();
  Focus(0);
  List().DeleteObject();
  EXPECT_EQ(DeedNumbers(), (std::vector<std::string>{"777"}));
  Focus(0);
  List().DeleteObject();
  EXPECT_EQ(DeedNumbers(), (std::vector<std::string>{"777"})) << "the last deed stays";
  // The deed the page started with after the moves is gone, so the frame has to be bound to the
  // one that remains.
  EXPECT_EQ(frame->FLVNemovitostiFrame1->GetDataObject(), &FirstDeed());

  ChooseMode(2);
  EXPECT_FALSE(frame->SeznamLV->isHidden());
  EXPECT_TRUE(frame->FLVKatastrFrame1->isHidden());
  EXPECT_FALSE(frame->KXButton5->isHidden());
  Grab(*frame, "deed_list_mode2");
}

TEST_F(IdentifikaceDeedListTest, OpeningALineShowsTheDeedInItsDialogAndLeavesTheIdentificationUnverified) {
  Open(kFamilyHouse, kDeedListMethodology);
  ChooseMode(1);
  FirstDeed().SetString("Nazev", "777");
  List().InsertOneItem(-1, nullptr, false);
  TKXDataObject& second = Element(Identification(), "Listy vlastnictvi", 1);
  second.SetString("Nazev", "778");
  // Starts from a verified identification, so that the cleared flag at the end proves the edit
  // reset it.
  frame->SetValidated(true);
  frame->KXDataSeq1AttachData();

  // The timer callback stores what it sees here and the checks follow after the dialog closes; the
  // starting values make the test fail if the dialog was never found.
  int width = 0;
  std::string title;
  bool areaFrameShown = false;
  bool previousGiven = false;
  // Queued before the dialog opens, because the opening call returns only after the dialog is
  // closed; the callback runs in the dialog's own event loop and must close it, or the test would
  // hang.
  QTimer::singleShot(0, [&] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* dialog = dynamic_cast<TFLVOneList*>(window); dialog && dialog->isVisible()) {
        width = dialog->width();
        title = QStringToAnsi(dialog->windowTitle());
        areaFrameShown = !dialog->FLVKatastrFrame1->isHidden();
        // The second deed is open, so the deed before it in the list is the first one.
        previousGiven = dialog->FLVNemovitostiFrame1->PrevLv == &FirstDeed();
        dialog->GetDataObject()->SetString("Nazev", "780");
        Grab(*dialog, "one_deed_from_list");
        dialog->KXButton1Click();
      }
  });
  frame->KXDataSeq1CreateInterface(&second);
  EXPECT_EQ(width, 1120);
  EXPECT_EQ(title, "List vlastnictví"_cp);
  EXPECT_TRUE(areaFrameShown);
  EXPECT_TRUE(previousGiven);
  EXPECT_EQ(Line(1)[1], "780") << "the lines show the edited deed";
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
  EXPECT_EQ(frame->KXButton1->GetCaption(), "Ověřit v katastru nemovitostí"_cp);
}

// Opens the dialog without the page, so `frame` stays null in these tests and only the host and
// the records are used.
class OneListTest : public IdentifikaceFrameFixture {
 protected:
  std::unique_ptr<TFLVOneList> OpenDeed(std::uint8_t layoutType, std::uint8_t mode) {
    Identification().SetByte("LV mode", mode);
    // One host for every dialog of a test: the host frees what it still owns.
    if (!host) host = std::make_unique<identificationtest::IdentificationHostForm>(&review, &Identification());
    host->show();
    // The dialog finds its appraisal through the window that was active when it was made.
    host->activateWindow();
    (void)QTest::qWaitForWindowActive(host.get());
    // The data waits for the next form constructed. The host's constructor also sets it, so this
    // call has to come after the host is made and directly before the dialog.
    SetNextFormData(&FirstDeed(), nullptr);
    // The dialog is a Qt child of the host but is owned by the returned pointer; destroying it
    // first detaches it from the host, so it is not deleted twice.
    auto dialog = std::make_unique<TFLVOneList>(host.get());
    dialog->IdentRecord = &Identification();
    dialog->Setup(layoutType, mode);
    // Only the width is forced; the height stays as Setup left it, which the height checks depend
    // on.
    dialog->resize(1120, dialog->height());
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }
};

TEST_F(OneListTest, TheAreaFrameFollowsTheModeAndLayoutTwoShowsAsOne) {
  auto whole = OpenDeed(0, 0);
  EXPECT_TRUE(whole->FLVKatastrFrame1->isHidden());
  EXPECT_EQ(whole->FLVNemovitostiFrame1->LayoutType, 0);
  EXPECT_EQ(whole->FLVNemovitostiFrame1->OwnerDialog, whole.get());

  auto numberOnly = OpenDeed(2, 1);
  TFLVKatastrFrame& area = *numberOnly->FLVKatastrFrame1;
  EXPECT_FALSE(area.isHidden());
  EXPECT_TRUE(area.KXPanel4->isHidden()) << "only \"Číslo LV:\" shows";
  EXPECT_TRUE(area.KXButton2->isHidden());
  // The dialog was asked for layout 2 but its frame must report 1.
  EXPECT_EQ(numberOnly->FLVNemovitostiFrame1->LayoutType, 1) << "no deed-number headers in the dialog";
  EXPECT_LE(numberOnly->height(), TFLVOneList::kMaxHeight);
  Grab(*numberOnly, "one_deed_mode1");

  auto full = OpenDeed(1, 2);
  EXPECT_FALSE(full->FLVKatastrFrame1->KXPanel4->isHidden());
  EXPECT_TRUE(full->FLVKatastrFrame1->KXButton4->isHidden());
  EXPECT_EQ(full->height(), TFLVOneList::kMaxHeight) << "the dialog never grows beyond 600 pixels";
  Grab(*full, "one_deed_mode2");
}

TEST_F(OneListTest, VerifyingChecksTheDeedAloneWithItsItemCountAndThenTheWholeIdentificationInModeZero) {
  FirstDeed().SetString("Nazev", "777");
  FirstDeed().SetDword("KU code", 600001);
  Add(FirstDeed(), "Vlastnici", {{"Index", 1u}, {"IsUsed", true}, {"Nazev", "Jan Novák"_cp}});
  Add(FirstDeed(), "Vlastnici", {{"Index", 2u}, {"IsUsed", true}, {"Nazev", "Eva Nováková"_cp}});
  Add(FirstDeed(), "Stavby", {{"Index", 3u}, {"IsUsed", true}, {"CP", "12"}});
  Add(FirstDeed(), "Pozemky", {{"Index", 4u}, {"IsUsed", true}, {"PCKmen", "120"}});
  auto dialog = OpenDeed(3, 1);
  // The recording window samples this widget when the items begin, so it has to point to the
  // dialog under test.
  window.page = dialog.get();
  dialog->KXButton2Click();
  ASSERT_FALSE(window.calls.empty());
  // Two owners and one building make 3; the parcel is left out in this layout.
  EXPECT_EQ(window.calls.front(), "begin 3") << "layout 3: owners, buildings, units and the land method's parcels";
  EXPECT_FALSE(window.pageEnabled) << "the dialog waits while the registry answers";
  EXPECT_TRUE(dialog->isEnabled());
  EXPECT_EQ(window.calls.back(), "end");

  // The first run may have verified the deed, and a verified deed would not be checked again.
  FirstDeed().SetBool("IsValidated", false);
  auto other = OpenDeed(1, 1);
  window.calls.clear();
  other->KXButton2Click();
  ASSERT_FALSE(window.calls.empty());
  // Layout 1 counts the parcel too: two owners, one building and one parcel make 4.
  EXPECT_EQ(window.calls.front(), "begin 4");
  // The outcome is read and not presumed; the caption only has to agree with it, and the check for
  // a verified deed below runs only in that case.
  const bool verified = FirstDeed().GetBool("IsValidated");
  EXPECT_EQ(other->KXButton2->GetCaption(),
            verified ? "Úspěšně ověřeno v katastru nemovitostí"_cp : "Ověřit v katastru nemovitostí"_cp);

  window.calls.clear();
  if (verified) {
    other->KXButton2Click();
    EXPECT_TRUE(window.calls.empty()) << "a verified deed is left alone";
  }

  FirstDeed().SetBool("IsValidated", false);
  auto whole = OpenDeed(0, 0);
  window.calls.clear();
  whole->KXButton2Click();
  ASSERT_FALSE(window.calls.empty()) << "mode 0 verifies the whole identification";
  EXPECT_EQ(window.calls.back(), "end");
}

TEST_F(OneListTest, ChangingTheAreaUnverifiesTheDeedAndItsItems) {
  Add(FirstDeed(), "Stavby", {{"Index", 3u}, {"IsUsed", true}, {"IsValidated", true}});
  FirstDeed().SetBool("IsValidated", true);
  Identification().SetBool("IsValidated", true);
  auto dialog = OpenDeed(1, 2);
  EXPECT_EQ(dialog->KXButton2->GetCaption(), "Úspěšně ověřeno v katastru nemovitostí"_cp);
  // The argument tells whether the change comes from loading data; only a change with false may
  // clear the flags.
  dialog->FLVKatastrFrame1KXSelection4ChangeData(true);
  EXPECT_TRUE(FirstDeed().GetBool("IsValidated")) << "loading changes nothing";
  dialog->FLVKatastrFrame1KXSelection4ChangeData(false);
  EXPECT_FALSE(FirstDeed().GetBool("IsValidated"));
  // The reset reaches down to the deed's items and up to the identification.
  EXPECT_FALSE(Element(FirstDeed(), "Stavby", 0).GetBool("IsValidated"));
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
  EXPECT_EQ(dialog->KXButton2->GetCaption(), "Ověřit v katastru nemovitostí"_cp);
}

}  // namespace
