/*
 * Exercises the floor frame of a cost-method building on real records. A test fills the building's
 * "Podlazi" list first and then calls Open, because the totals are worked out from the list as the
 * frame opens. Sheet handlers are then called directly with a row and a column number, as a click
 * or an edit would call them, and the outcome is read back from the building record or from the
 * state of the controls. Floor lines with the same Idx are parts of one storey, and this grouping
 * decides the counts, the names and the built-up areas.
 */
#include "appraisal/methods/cost/forms/PodlaziFrameVecna.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "appraisal/methods/cost/forms/MistnostiForm.h"
#include "appraisal/methods/cost/forms/MistnostiFrame.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/sections/forms/ModalTesting.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "tests/appraisal/methods/cost/AreaRecords.h"
#include "Shots.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using arearecords::AddFloor;
using arearecords::AddRoom;

class PodlaziFrameVecnaTest : public testing::Test {
 protected:
  // The Czech settings give the decimal comma that the volume expression "(2,50)" is compared
  // with. They are set on a program-wide object for each test.
  PodlaziFrameVecnaTest() { FormatSettings = TFormatSettings::Czech(); }
  // The records the test needs on opening must be in the building before this call. The mode is
  // set before the window is shown, so the first display already has the panels of that mode. The
  // frame is a child of the window and is deleted with it, so a second call leaves the frame
  // pointer on the new frame.
  TFPodlaziFrameVecna& Open(std::uint8_t mode) {
    window = std::make_unique<reviewformtest::TReviewForm>(nullptr, &building);
    window->resize(920, 760);
    frame = new TFPodlaziFrameVecna(window.get());
    frame->SetMode(mode);
    window->show();
    QApplication::processEvents();
    return *frame;
  }
  TKXList* Floors() { return building.GetList("Podlazi"); }
  // The row must exist in the list, since nothing here checks it. The list item holds an untyped
  // pointer, hence the cast.
  TKXDataObject& Line(TKXList* list, int row) {
    return *static_cast<TKXDataObject*>(list->GetItem(std::uint16_t(row))->GetInternalData());
  }
  std::vector<std::string> Names(TKXList* list) {
    std::vector<std::string> names;
    for (int i = 0; i < list->GetCount(); ++i) names.emplace_back(Line(list, i).GetString("Nazev").c_str());
    return names;
  }

  // Declared before the window, so it is destroyed after it: the frame lets go of the record while
  // the record still exists.
  TKXDataClassObject building{&DC_VECNA_THU};
  std::unique_ptr<reviewformtest::TReviewForm> window;
  TFPodlaziFrameVecna* frame = nullptr;
};

// Kind 2 is counted under "Pocet PP", kind 0 under "Pocet NP", and kind 1 is the attic. The two
// lines with Idx 2 are one storey, so "Pocet NP" is 1 and the built-up area is 100 + 20 = 120. The
// sum over all the lines is 80 + 100 + 20 + 60 = 260.
TEST_F(PodlaziFrameVecnaTest, TotalsOfTheFloorsShowOnOpening) {
  AddFloor(building, 2, 1, "80").SetString("Nazev", "1.PP");
  AddFloor(building, 0, 2, "100").SetString("Nazev", "1.NP");
  AddFloor(building, 0, 2, "20").SetString("Nazev", "1.NP");
  TKXDataObject& attic = AddFloor(building, 1, 3, "60");
  attic.SetString("Nazev", "Podkroví"_cp);
  AddRoom(attic, 0, "45");
  AddRoom(attic, 8, "10", 0.5);
  Open(1);
  EXPECT_DOUBLE_EQ(building.GetDouble("Zastavena plocha"), 120);
  EXPECT_DOUBLE_EQ(building.GetDouble("Zastavena plocha podlazi"), 260);
  EXPECT_EQ(building.GetWord("Pocet PP"), 1);
  EXPECT_EQ(building.GetWord("Pocet NP"), 1);
  EXPECT_EQ(std::string(building.GetString("JePodkroviAnoNe").c_str()), "ANO");
  EXPECT_TRUE(frame->AtticBox()->isVisible());
  EXPECT_TRUE(frame->Panel("KXPanel6")->isVisible());
  EXPECT_FALSE(frame->Panel("KXPanel1")->isVisible());
  EXPECT_EQ(std::string(frame->CountedLabel()->GetText().c_str()), "Užitná plocha:"_cp);
  SaveShot(window->grab(), "taxaro_floors_mode1.png");
}

// The record gets the new name first and the handler is told afterwards, in the order of a real
// edit. The handler then copies the name to the other lines of the same Idx: row 1 follows row 0,
// while rows 2 and 3 have Idx 2 and keep "x".
TEST_F(PodlaziFrameVecnaTest, RenamingAStoreyRenamesItsOwnPartsOnly) {
  for (std::uint8_t idx : {1, 1, 2, 2}) AddFloor(building, 0, idx, "50").SetString("Nazev", "x");
  Open(2);
  Line(Floors(), 0).SetString("Nazev", "přízemí"_cp);
  frame->KXSheet1DataChanged(frame->FloorSheet(), 0, 1);
  EXPECT_EQ(Names(Floors()), (std::vector<std::string>{"přízemí"_cp, "přízemí"_cp, "x", "x"}));
  eEnableCell state = ecEnabled;
  // The state is passed in and changed in place. Row 1 is the second part of its storey, so its
  // name cannot be edited apart from the first part's.
  frame->KXSheet1EditControlEnable(frame->FloorSheet(), 1, 1, state);
  EXPECT_EQ(state, ecReadOnly);
  state = ecEnabled;
  frame->KXSheet1EditControlEnable(frame->FloorSheet(), 2, 0, state);
  EXPECT_EQ(state, ecEnabled);
  // Column 5 is the area counted from the rooms in mode 2, so it turns read-only even on the first
  // line of a storey.
  frame->KXSheet1EditControlEnable(frame->FloorSheet(), 2, 5, state);
  EXPECT_EQ(state, ecReadOnly);
}

// Column 7 splits a storey and column 0 steps its kind. Both must leave the storey counts in
// agreement with the lines.
TEST_F(PodlaziFrameVecnaTest, SplittingAStoreyKeepsTheStoreyCountAndTheKindSteps) {
  AddFloor(building, 0, 1, "100");
  AddFloor(building, 0, 2, "80");
  Open(1);
  // The new part goes right below row 0 with the same Idx and the same area. The storey count
  // therefore stays 2, while the built-up area becomes 100 + 100 = 200.
  frame->KXSheet1ButtonClick(frame->FloorSheet(), 0, 7);
  ASSERT_EQ(Floors()->GetCount(), 3);
  EXPECT_EQ(Line(Floors(), 1).GetByte("Idx"), 1);
  EXPECT_EQ(building.GetWord("Pocet NP"), 2);
  EXPECT_DOUBLE_EQ(building.GetDouble("Zastavena plocha"), 200);
  // The upper storey is now on row 2. Its kind steps from 0 to 1, which takes it out of "Pocet NP"
  // and sets the attic flag.
  frame->KXSheet1ButtonClick(frame->FloorSheet(), 2, 0);
  EXPECT_EQ(Line(Floors(), 2).GetByte("Typ"), 1);
  EXPECT_EQ(building.GetWord("Pocet NP"), 1);
  EXPECT_TRUE(building.GetBool("IsPodkrovi"));
  // Row 9 lies past the three lines, and a click there must add nothing.
  frame->KXSheet1ButtonClick(frame->FloorSheet(), 9, 7);
  EXPECT_EQ(Floors()->GetCount(), 3);
}

// A split storey's new part starts without the rooms: the counted area stays that of the rooms
// listed once, and the program hears of the change, as it does when a floor line is deleted.
TEST_F(PodlaziFrameVecnaTest, SplittingAStoreyKeepsTheCountedAreaAndDeletingAFloorIsReported) {
  TKXDataObject& ground = AddFloor(building, 0, 1, "100");
  AddRoom(ground, 0, "20");
  AddRoom(ground, 8, "11", 0.5);
  AddFloor(building, 0, 2, "80");
  Open(2);
  // Rooms count by their coefficient: 20 + 11 * 0.5 = 25.5. Had the split copied the rooms, this
  // would double.
  ASSERT_DOUBLE_EQ(building.GetDouble("Zapocitatelna plocha"), 25.5);
  const double residential = building.GetDouble("PP obytna");
  int reported = 0;
  // The hook is shared by the whole program and the counter it captures is a local variable, so
  // the old hook has to be put back before the test ends.
  const TKXConfigHook saved = Globals->OnDataChanged;
  Globals->OnDataChanged = [&reported](QObject*) { ++reported; };

  frame->KXSheet1ButtonClick(frame->FloorSheet(), 0, 7);
  ASSERT_EQ(Floors()->GetCount(), 3);
  EXPECT_EQ(Line(Floors(), 0).GetList("Jednotky")->GetCount(), 2) << "the rooms stay with their part";
  EXPECT_EQ(Line(Floors(), 1).GetList("Jednotky")->GetCount(), 0);
  // A part without rooms has an empty area, which is stored as NaN and not as zero.
  EXPECT_TRUE(std::isnan(Line(Floors(), 1).GetDouble("UPlocha")));
  EXPECT_DOUBLE_EQ(building.GetDouble("Zapocitatelna plocha"), 25.5);
  EXPECT_DOUBLE_EQ(building.GetDouble("PP obytna"), residential);
  EXPECT_EQ(building.GetWord("Pocet NP"), 2);
  EXPECT_GE(reported, 1);

  reported = 0;
  // Row 0 is the part that holds both rooms. The two lines left have none, so the counted area
  // falls to 0.
  frame->FloorSheet()->DeleteLine(0);
  QApplication::processEvents();
  EXPECT_EQ(Floors()->GetCount(), 2);
  EXPECT_DOUBLE_EQ(building.GetDouble("Zapocitatelna plocha"), 0);
  EXPECT_GE(reported, 1) << "the status bar's areas follow a deleted floor";
  Globals->OnDataChanged = saved;
}

// Each floor gives one volume line of area times height: 120 * 2.5 + 120 * 3 = 300 + 360 = 660.
TEST_F(PodlaziFrameVecnaTest, TheVolumeButtonBuildsTheVolumeLinesAndReportsTheChange) {
  AddFloor(building, 0, 1, "(8+4)*10", 2.5).SetString("Nazev", "1.NP");
  AddFloor(building, 2, 2, "10*12", 3).SetString("Nazev", "1.PP");
  Open(2);
  int reported = 0;
  const TKXConfigHook saved = Globals->OnDataChanged;
  Globals->OnDataChanged = [&reported](QObject*) { ++reported; };
  frame->KXButton3Click();
  // Put back before the first assertion that could leave the test early.
  Globals->OnDataChanged = saved;
  TKXList* volumes = building.GetList("OP");
  ASSERT_EQ(volumes->GetCount(), 2);
  // The area goes in as the typed expression, not as its result 120, and the brackets around it
  // keep the product right when the expression is a sum. The height is written with two decimals.
  EXPECT_EQ(std::string(Line(volumes, 0).GetExpression("OP").c_str()), "((8+4)*10)*(2,50)");
  EXPECT_DOUBLE_EQ(building.GetDouble("Obestaveny prostor"), 660);
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(frame->Panel("KXPanel1")->isVisible());
  EXPECT_TRUE(frame->Panel("KXPanel11")->isVisible());
  EXPECT_FALSE(frame->Panel("KXPanel7")->isVisible());
  EXPECT_FALSE(frame->Panel("KXPanel6")->isVisible());
  EXPECT_EQ(std::string(frame->CountedLabel()->GetText().c_str()), "Započitatelná plocha:"_cp);
  SaveShot(window->grab(), "taxaro_floors_mode2.png");
}

// The heated area comes from the room's 60, not from the floor's 100.
TEST_F(PodlaziFrameVecnaTest, ModesShowTheHeatedAreaAndTheEditableNonResidentialArea) {
  AddRoom(AddFloor(building, 0, 1, "100"), 0, "60");
  Open(7);
  EXPECT_TRUE(frame->Panel("VytapenaPlochaPanel")->isVisible());
  EXPECT_DOUBLE_EQ(building.GetDouble("Vytapena plocha"), 60);
  EXPECT_TRUE(frame->NonResidentialEdit()->isEnabled());
  // The mode may change on a frame that is already shown; the panels and the enabled state must
  // follow without a new Open.
  frame->SetMode(4);
  EXPECT_FALSE(frame->Panel("VytapenaPlochaPanel")->isVisible());
  EXPECT_FALSE(frame->Panel("KXPanel3")->isVisible());
  EXPECT_TRUE(frame->Panel("KXPanel7")->isVisible());
  EXPECT_FALSE(frame->NonResidentialEdit()->isEnabled());
  EXPECT_FALSE(frame->SpaceTypesButton()->isVisible());
  SaveShot(window->grab(), "taxaro_floors_mode4.png");
}

// The usable area of a floor line without rooms is typed in the modes that name it so; in the
// others the column counts the rooms' areas ("Započ. plocha") and takes no typing. A cell that
// takes no typing does not look like one that does: its editor in the line being edited has the
// grey of the read-only cell the sheet paints, not the colour of the editable cells beside it.
TEST_F(PodlaziFrameVecnaTest, TheUsableAreaCellTakesTypingOnlyWhereItIsEntered) {
  // The stored value is what the record must hold after 55 is typed over 80. It also marks the
  // kind of case: 80 means the cell refused the typing.
  struct Case {
    std::uint8_t mode;
    std::string caption;
    double stored;
  };
  for (const Case& c : {Case{1, "Užitná plocha"_cp, 55}, Case{0, "Užitná plocha"_cp, 55},
                        Case{2, "Započ. plocha"_cp, 80}, Case{5, "Započ. plocha"_cp, 80}}) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode));
    // Each round starts from one fresh floor. The previous round has already closed its window, so
    // no frame is bound to the records removed here.
    building.GetList("Podlazi")->Clear(true);
    AddFloor(building, 0, 1, "100").SetDouble("UPlocha", 80);
    TFPodlaziFrameVecna& floors = Open(c.mode);
    EXPECT_EQ(std::string(floors.FloorSheet()->Columns[5]->GetCaption().c_str()), c.caption);
    // Typing goes to the focused widget, and a widget gets the focus in the active window, so the
    // window is activated before the cell is chosen.
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    // The focus goes to the name cell first. This puts the line into editing, so the editor of
    // column 5 can be looked at before it has the focus itself.
    ASSERT_TRUE(floors.FloorSheet()->FocusOnColRow(1, 0));
    QApplication::processEvents();
    const TKXWinControl* usable = floors.FloorSheet()->Columns[5]->EditControl;
    const TKXWinControl* name = floors.FloorSheet()->Columns[1]->EditControl;
    ASSERT_TRUE(usable && name && usable->isVisible());
    // Compared with the kind of case, so it checks both ways: grey where typing is refused, and
    // another colour where it is taken.
    EXPECT_EQ(usable->GetColor() == Globals->DisabledBackground, c.stored == 80) << "the read-only look";
    EXPECT_NE(name->GetColor(), Globals->DisabledBackground);
    floors.FloorSheet()->FocusOnColRow(5, 0);
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, "55");
    // A cell that takes no typing shows no typed text nor a cursor.
    if (auto* box = qobject_cast<QLineEdit*>(focus); box && c.stored == 80) {
      EXPECT_TRUE(box->isReadOnly());
      EXPECT_FALSE(box->text().contains("55")) << box->text().toStdString();
    }
    // Leaving the cell ends the edit, so the record is read after this and not straight after the
    // typing.
    QTest::keyClick(focus, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Line(Floors(), 0).GetDouble("UPlocha"), c.stored);
    window.reset();
  }
}

// The buttons of the floor and volume lines show their captions whole from the first display,
// in the desktop's font and in a larger font the window takes later.
TEST_F(PodlaziFrameVecnaTest, TheLineButtonsShowTheirCaptionsWhole) {
  AddFloor(building, 0, 1, "100").SetString("Nazev", "1.NP");
  Open(2);
  // Zero stands for the font the window already has; 14 is set on the open window, and the sheets
  // must widen their buttons for it.
  for (int pointSize : {0, 14}) {
    SCOPED_TRACE(pointSize);
    if (pointSize) {
      QFont larger = window->font();
      larger.setPointSize(pointSize);
      window->setFont(larger);
      QApplication::processEvents();
    }
    for (TKXSheet* sheet : {frame->FloorSheet(), frame->VolumeSheet()}) {
      // Taken from the sheet's own font inside the loop, so the second round measures with the
      // larger font.
      const QFontMetrics metrics(sheet->font());
      int buttons = 0;
      for (int col = 0; col < sheet->Columns.Count(); ++col) {
        const TGridColumn* column = sheet->Columns.GetItem(col);
        if (column->GetColumnType() != gctButton || column->StaticText.empty()) continue;
        ++buttons;
        // The caption stands between the button's bevels, two pixels on each side.
        EXPECT_GE(column->GetWidth() - 4, metrics.horizontalAdvance(AnsiToQString(column->StaticText)))
            << column->StaticText;
        // Fitting into the sheet's width is asked for the first font alone; with the larger one
        // the columns may run past it.
        if (!pointSize) EXPECT_LE(column->GetLeft() + column->GetWidth(), sheet->width()) << column->StaticText;
      }
      // Guards the loop above, which would pass without checking anything if it found no captioned
      // button columns.
      EXPECT_EQ(buttons, sheet == frame->FloorSheet() ? 2 : 1);
    }
    SaveShot(window->grab(), QString("taxaro_floors_buttons_%1.png").arg(pointSize));
  }
}

// Mode 6 of this frame opens the rooms in mode 4 of theirs. The floor on row 1 must supply the
// title and the record, and the room added inside must reach both the floor's area and the
// building's.
TEST_F(PodlaziFrameVecnaTest, TheRoomsButtonOpensTheRoomsOfItsFloorInTheModeOfTheFrame) {
  AddFloor(building, 0, 1, "100").SetString("Nazev", "1.NP");
  TKXDataObject& upper = AddFloor(building, 0, 2, "100");
  upper.SetString("Nazev", "2.NP");
  Open(6);
  bool seen = false;
  // Set up before the click, since the form opens within the click handler. The flag shows that
  // the callback ran; without it the checks inside could be skipped unnoticed.
  modaltest::OnNextWindow<TFMistnostiForm>([&](TFMistnostiForm& form) {
    seen = true;
    EXPECT_EQ(QStringToAnsi(form.windowTitle()), "Výčet místností - 2.NP"_cp);
    EXPECT_EQ(form.FMistnostiFrame1->Mode(), 4);
    EXPECT_EQ(form.GetDataObject(), &upper);
    AddRoom(upper, 0, "40");
    form.KXButton1Click();
  });
  frame->KXSheet1ButtonClick(frame->FloorSheet(), 1, 6);
  EXPECT_TRUE(seen);
  EXPECT_DOUBLE_EQ(upper.GetDouble("UPlocha"), 40);
  EXPECT_DOUBLE_EQ(building.GetDouble("Zapocitatelna plocha"), 40);
}

}  // namespace

namespace {

// A building of more floors than the floor sheet was laid out for: the floors' panel grows to
// hold every floor, and the panels below it move down with it.
TEST_F(PodlaziFrameVecnaTest, ManyFloorsGrowTheirPanelAndMoveThePanelsBelow) {
  // All the lines share Idx 2, so they are 14 parts of one storey despite their different names;
  // the panel has to grow by lines, not by storeys.
  for (int i = 0; i < 14; ++i) AddFloor(building, 0, 2, "100").SetString("Nazev", (std::to_string(i + 1) + ".NP").c_str());
  Open(2);
  QWidget* panel = frame->Panel("KXPanel5");
  auto* sheet = panel->findChild<TKXSheet*>("KXSheet1");
  ASSERT_NE(sheet, nullptr);
  // The 14 floors and the empty extra line at the end.
  ASSERT_EQ(sheet->GetLineCnt(), 15);
  const TGridLine& extra = *sheet->GetLine(sheet->GetLineCnt() - 1);
  // A negative top would meet the next bound without the line being in view, so it is ruled out
  // first.
  ASSERT_GE(extra.GetTop(), 0);
  // The line's top is measured within the sheet, so the sheet's own offset is added before
  // comparing with the panel's height.
  EXPECT_LE(sheet->y() + extra.GetTop() + extra.GetHeight(), panel->height()) << "the panel holds the extra line";
  for (const char* below : {"KXPanel3", "KXPanel1"}) {
    QWidget* next = frame->Panel(below);
    // A panel hidden in this mode takes no place, so its position says nothing.
    if (next->isHidden()) continue;
    EXPECT_GE(next->y(), panel->y() + panel->height()) << below << " lies below the floors";
  }
  EXPECT_GE(frame->height(), panel->y() + panel->height()) << "the frame holds the floors";
}

}  // namespace
