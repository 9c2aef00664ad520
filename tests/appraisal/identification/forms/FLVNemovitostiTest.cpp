/*
 * Puts the deed sheets frame into a host form and checks it through its widgets, its sheets and
 * the data records behind them. Tests first fill a deed in the identification record, then open
 * the frame through the fixture, which hands it that record and an optional previous deed before
 * the host is shown. A layout number chosen after that decides which blocks and buttons appear.
 * Button handlers are called directly, and modal dialogs are inspected from a timer that fires
 * inside their own event loop. Two further groups check the pure placement arithmetic and the
 * building text in unit rows.
 */
#include "appraisal/identification/forms/FLVNemovitosti.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/WindowPlacement.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/OwnersFromUnits.h"
#include "appraisal/identification/forms/FLVOneList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/identification/forms/IdentifikaceFrameFixture.h"
#include "tests/support/SheetTextRoom.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::SetShare;

class FLVNemovitostiTest : public identificationtest::IdentifikaceFrameFixture {
 protected:
  // Assigning a new host destroys the one before it, so a frame reference from an earlier call
  // must not be used afterwards. The identification and the previous deed are set before show(),
  // so the frame has both when it first appears. The caller still has to choose a layout.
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
  // The order of this table fixes the order of the letters, so expected strings must follow it:
  // owners, buildings and the owners-from-units button give "ob2", not "2ob". isHidden() asks
  // about the widget's own state, so a shown host is not needed for the answer.
  const std::pair<char, QWidget*> parts[] = {{'o', frame.KXPanel3}, {'b', frame.KXPanel5}, {'u', frame.KXPanel7},
                                             {'p', frame.KXPanel9}, {'r', frame.KXPanel18}, {'N', frame.KXPanel13},
                                             {'U', frame.KXPanel1},  {'2', frame.KXButton2}};
  for (const auto& [letter, widget] : parts)
    if (!widget->isHidden()) shown += letter;
  return shown;
}

TEST_F(FLVNemovitostiTest, EachLayoutShowsItsBlocksHeadersAndButtons) {
  // Layouts 0 and 4 look the same. Layout 2 alone has the deed-number headers and lacks the use
  // buttons, layout 3 drops both units and parcels, and the owners-from-units button comes with
  // layouts 1 and 5. For example "obupN" means owners, buildings, units, parcels and deed numbers,
  // without rights.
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
  // The two shares differ on purpose so that the source of a copied owner can be told from the
  // result. The unit has 1/4 and its owner holds 1/1 of it: taken through the unit he gets 1/1 x
  // 1/4 = 1/4, taken straight from the previous deed he keeps 1/1.
  SetShare(unit, "SPodil P1", "SPodil P2", {1, 4});
  TKXDataObject& owner = Add(units, "Vlastnici", {{"Vlastnik.ICO", "1"}, {"Nazev", "Jan Novák"_cp}});
  SetShare(owner, "Podil 1", "Podil 2", {1, 1});

  TFLVNemovitostiFrame& frame = OpenSheets(house, &units);
  frame.SetLvFormType(1);
  EXPECT_FALSE(frame.KXButton1->isHidden());
  // The answer has to be queued before the click, because the handler asks its question and acts
  // on the reply before it returns. Answering no must leave the owners list untouched.
  messages.Answer(IDNO);
  frame.KXButton2Click();
  EXPECT_EQ(house.GetList("Vlastnici")->GetCount(), 0);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Informace programu Taxaro");
  messages.Answer(IDYES);
  frame.KXButton2Click();
  ASSERT_EQ(house.GetList("Vlastnici")->GetCount(), 1);
  // "Podil 2" is the lower number of the share, so 4 shows that the unit's quarter was multiplied
  // in.
  EXPECT_EQ(Element(house, "Vlastnici", 0).GetQword("Podil 2"), 4u);
  Grab(*host, "sheets_owners_from_units");

  // Emptied first, so that the single owner counted below can only have come from the previous
  // deed. His lower number is then 1, the undivided share.
  house.GetList("Vlastnici")->Clear(true);
  frame.KXButton1Click();
  ASSERT_EQ(house.GetList("Vlastnici")->GetCount(), 1);
  EXPECT_EQ(Element(house, "Vlastnici", 0).GetQword("Podil 2"), 1u);
}

TEST_F(FLVNemovitostiTest, UnitAndRightDetailsOpenTheirDialogsAlsoForAnOwnersShare) {
  TKXDataObject& deed = AddLv(Identification(), "45", 1);
  Add(deed, "Jednotky", {{"Index", 1u}, {"CisloStavby", "12"}, {"CisloJednotky", "3"}});
  Add(deed, "Prava stavby", {{"Index", 2u}});
  // The ownership code decides which dialog an owner row opens: 5 leads to the unit's dialog and 6
  // to the building right's. The four indexes are all different, so the checks below can tell
  // which record a nested one took its index from.
  Add(deed, "Vlastnici", {{"Index", 3u}, {"TypVlastnictviCode", 5u}});
  Add(deed, "Vlastnici", {{"Index", 4u}, {"TypVlastnictviCode", 6u}});
  TFLVNemovitostiFrame& frame = OpenSheets(deed);
  frame.SetLvFormType(5);
  std::vector<std::string> titles;
  // The click handler does not return until its modal dialog is closed. The timer is therefore
  // started first; it fires in the dialog's event loop, notes the title and closes the dialog.
  // Starting it after the click would leave the test hanging.
  const auto openDetail = [&titles](TKXSheet* sheet, int row, int column) {
    QTimer::singleShot(0, [&titles] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<TKXForm*>(window); dialog && dialog->isVisible() && dialog->isModal()) {
          titles.push_back(dialog->windowTitle().toStdString());
          dialog->close();
        }
    });
    sheet->OnButtonClick(sheet, row, column, "");
  };
  // Row and column pick the detail button: column 9 in the units sheet, 7 in the rights sheet and
  // 8 in the owners sheet. The owner rows are opened last, in the order they were added.
  openDetail(frame.KXSheet4, 0, 9);
  openDetail(frame.KXSheet5, 0, 7);
  openDetail(frame.KXSheet1, 0, 8);
  openDetail(frame.KXSheet1, 1, 8);
  EXPECT_EQ(titles, (std::vector<std::string>{"LV - Jednotka", "LV - Právo stavby", "LV - Jednotka",
                                              "LV - Právo stavby"}));
  EXPECT_TRUE(messages.Shown().empty());
  TKXDataObject& unitOwner = Element(deed, "Vlastnici", 0);
  TKXDataObject& rightOwner = Element(deed, "Vlastnici", 1);
  // The nested unit carries the owner's index 3 and not 1, the index of the row in the units
  // sheet, so it is a record belonging to the owner. The same holds for the right below, with 4
  // and not 2.
  EXPECT_EQ(unitOwner.GetDataObject("Jednotka")->GetDword("Index"), 3u);
  // rfind with start position 0 can match only at the beginning, so this is a prefix test; what
  // follows the prefix is left open.
  EXPECT_EQ(std::string(unitOwner.GetString("Nazev").c_str()).rfind("Jednotka č. "_cp, 0), 0u);
  EXPECT_EQ(rightOwner.GetDataObject("Pravo stavby")->GetDword("Index"), 4u);
  EXPECT_EQ(std::string(rightOwner.GetString("Nazev").c_str()).rfind("Právo stavby - "_cp, 0), 0u);
  EXPECT_EQ(Element(deed, "Prava stavby", 0).GetByte("IsPomocnaIdent"), 1) << "a right is always registered";
  EXPECT_FALSE(deed.GetBool("IsValidated"));
}

// The owner's and the parcel's dialogs and the one-deed dialog open centred on the window they come from, wholly on the
// screen, modal and kept in front of that window: activating it brings the dialog back.
TEST_F(FLVNemovitostiTest, DetailDialogsOpenCentredOnTheirOwnerAndStayInFrontOfIt) {
  TKXDataObject& deed = AddLv(Identification(), "45", 1);
  Add(deed, "Vlastnici", {{"Index", 1u}, {"TypVlastnictviCode", 1u}, {"Nazev", "Jan Novák"_cp}});
  // In the owners sheet, code 1 opens the owner's dialog and code 3 the parcel's, which is why the
  // cases below need nothing but rows 0 and 1 of that sheet.
  Add(deed, "Vlastnici", {{"Index", 2u}, {"TypVlastnictviCode", 3u}});
  TFLVNemovitostiFrame& frame = OpenSheets(deed);
  frame.SetLvFormType(5);
  const QRect area = host->screen()->availableGeometry();
  // What the timer measures while the dialog is open. The checks run after the dialog has closed
  // and can no longer ask it; if no dialog appeared, the title stays empty and the comparison
  // fails.
  struct Seen {
    std::string title;
    QRect place;
    QPoint expected;
    bool transientForOwner = false;
    bool modal = false;
    bool backInFront = false;
  };
  const struct {
    const char* title;
    std::function<void()> open;
  } cases[] = {
      {"LV - Vlastník", [&] { frame.KXSheet1->OnButtonClick(frame.KXSheet1, 0, 8, ""); }},
      {"LV - Pozemek", [&] { frame.KXSheet1->OnButtonClick(frame.KXSheet1, 1, 8, ""); }},
      {"List vlastnictví", [&] { ShowOneDeedDialog(host.get(), deed, Identification(), nullptr, 0); }}};
  // The first place lies near the top left corner. The second starts 200 pixels before the right
  // edge with a width of 400, and 150 before the bottom with a height of 300, so it hangs over
  // both edges and the dialog has to be pushed back onto the screen.
  for (const QRect& ownerPlace : {QRect(area.left() + 40, area.top() + 30, 500, 400), QRect(area.right() - 200, area.bottom() - 150, 400, 300)}) {
    host->setGeometry(ownerPlace);
    QApplication::processEvents();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.title);
      Seen seen;
      QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
          auto* dialog = dynamic_cast<TKXForm*>(window);
          if (!dialog || !dialog->isVisible() || !dialog->isModal()) continue;
          seen.title = dialog->windowTitle().toStdString();
          seen.place = dialog->frameGeometry();
          // Worked out here because the dialog's frame size, which depends on its content and on
          // the window decoration, is known only while it is shown.
          seen.expected = CentredWindowPlace(host->frameGeometry(), dialog->frameGeometry().size(), area);
          seen.transientForOwner = dialog->windowHandle()->transientParent() == host->windowHandle();
          seen.modal = dialog->windowModality() == Qt::ApplicationModal;
          // The owner is activated on purpose; after the events and a short wait for the window
          // system, the dialog must be the active window again.
          host->activateWindow();
          QApplication::processEvents();
          QTest::qWait(20);
          seen.backInFront = QApplication::activeWindow() == dialog;
          dialog->close();
        }
      });
      c.open();
      EXPECT_EQ(seen.title, c.title);
      EXPECT_EQ(seen.place.topLeft(), seen.expected);
      EXPECT_TRUE(area.contains(seen.place.topLeft()));
      // A dialog larger than the available area cannot lie wholly inside it. In that case the
      // check on its top left corner above is all that can be asked.
      if (seen.place.width() <= area.width() && seen.place.height() <= area.height())
        EXPECT_TRUE(area.contains(seen.place));
      EXPECT_TRUE(seen.transientForOwner);
      EXPECT_TRUE(seen.modal);
      EXPECT_TRUE(seen.backInFront);
    }
  }
}

TEST(WindowPlace, IsCentredOnTheOwnerAndKeptOnTheScreen) {
  const QRect screen(0, 0, 1600, 1000);
  // The place is the owner's corner plus half the difference in size, then held to the screen.
  // First case: 100 + (800 - 400) / 2 = 300 across and 100 + (600 - 200) / 2 = 300 down. Second:
  // centring gives 1400, 900, held to 1600 - 400 = 1200 and 1000 - 300 = 700. Last: centring gives
  // -200, -100, and the top left corner wins over the far edges.
  const struct {
    QRect owner;
    QSize size;
    QPoint place;
  } cases[] = {
      {{100, 100, 800, 600}, {400, 200}, {300, 300}},       // centred
      {{1400, 900, 400, 300}, {400, 300}, {1200, 700}},     // held on the right and at the bottom
      {{-300, -200, 400, 300}, {400, 300}, {0, 0}},         // held on the left and at the top
      {{0, 0, 1600, 1000}, {2000, 1200}, {0, 0}},           // larger than the screen: its corner on it
  };
  for (const auto& c : cases) EXPECT_EQ(CentredWindowPlace(c.owner, c.size, screen), c.place);
}

}  // namespace

namespace {

// A unit row names its building by the choice of the deeds' buildings; the column shows the
// choice whole, however long the building's part of town, and the frame makes room for it.
TEST_F(FLVNemovitostiTest, TheUnitsBuildingChoiceShowsWhole) {
  // An empty part of town drops out together with its comma, so the text then starts at the house
  // number.
  const std::pair<const char*, const char*> buildings[] = {
      {"", "č.p. 1234, LV 4321"_cp},
      {"Královské Vinohrady"_cp, "Královské Vinohrady, č.p. 1234, LV 4321"_cp},
  };
  Identification().SetByte("LV mode", 1);
  for (const auto& [townPart, shown] : buildings) {
    SCOPED_TRACE(townPart);
    TKXDataObject& deed = AddLv(Identification(), "4321", 1);
    Add(deed, "Stavby", {{"Index", 1u}, {"TypStavbyCode", 0u}, {"CP", "1234"}, {"CPAll", "1234"},
                         {"CastObce", townPart}, {"IsUsed", true}});
    TFLVNemovitostiFrame& frame = OpenSheets(deed);
    frame.SetLvFormType(5);
    // The unit joins after the frame has been opened, straight in the data, so the sheet learns of
    // it through ReloadSheets(). Its StavbaIdx of 1 is the Index of the building above.
    Add(deed, "Jednotky", {{"Index", 2u}, {"StavbaIdx", 1u}, {"CisloStavby", "1234"}, {"CisloJednotky", "12"}});
    frame.ReloadSheets();
    // Lets pending layout work finish, since the checks below compare widths that a reload may
    // change.
    QApplication::processEvents();
    TKXSheet& units = *frame.KXSheet4;
    ASSERT_EQ(units.GetLine(0)->Cell(0)->Text, AnsiString(shown));
    sheettest::ExpectShownWhole(units, 0, 0, AnsiToQString(shown));
    EXPECT_LE(units.geometry().right(), units.parentWidget()->width()) << "the sheet's panel holds it";
    EXPECT_LE(units.parentWidget()->width(), frame.width()) << "the frame holds the panel";
    Grab(*host, "unit_building_choice");
    // The frame works on the deed, so the host has to go before the list holding that deed is
    // emptied. Clearing it lets the next pass start with a single deed 4321.
    host.reset();
    Identification().GetList("Listy vlastnictvi")->Clear(true);
  }
}

}  // namespace

namespace {

// An appraisal opened again from its file: the deed holds its unit before the frame has the
// identification that names the buildings, and a building renamed behind the sheets is shown
// renamed after the next reload.
TEST_F(FLVNemovitostiTest, AUnitOpenedWithItsDeedShowsTheBuildingItStandsIn) {
  Identification().SetByte("LV mode", 1);
  TKXDataObject& deed = AddLv(Identification(), "4321", 1);
  TKXDataObject& building = Add(deed, "Stavby", {{"Index", 1u}, {"TypStavbyCode", 0u}, {"CP", "1234"},
                                                 {"CPAll", "1234"}, {"IsUsed", true}});
  Add(deed, "Jednotky", {{"Index", 2u}, {"StavbaIdx", 1u}, {"CisloStavby", "1234"}, {"CisloJednotky", "12"}});
  TFLVNemovitostiFrame& frame = OpenSheets(deed);
  frame.SetLvFormType(5);
  // The first pass writes the number the building already has and checks the text as loaded. The
  // second changes only "CP" and leaves "CPAll" at 1234, so the expected 1235 shows which item the
  // text is built from.
  const struct {
    const char* houseNumber;
    const char* shown;
  } reloads[] = {{"1234", "č.p. 1234, LV 4321"_cp}, {"1235", "č.p. 1235, LV 4321"_cp}};
  for (const auto& reload : reloads) {
    SCOPED_TRACE(reload.houseNumber);
    building.SetString("CP", TKXString(reload.houseNumber));
    frame.ReloadSheets();
    QApplication::processEvents();
    TKXSheet& units = *frame.KXSheet4;
    ASSERT_NE(units.GetLine(0), nullptr);
    EXPECT_EQ(units.GetLine(0)->Cell(0)->Text, AnsiString(reload.shown));
  }
  Grab(*host, "opened_unit_building_choice");
}

}  // namespace
