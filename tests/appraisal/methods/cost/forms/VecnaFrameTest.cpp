/*
 * Opens the object window on objects set up with one of the cost variants and checks which tabs,
 * panels and controls the frame shows, what a choice writes into the method's record and how the
 * value follows. A test first prepares the root record, options, banks or catalogue folders, then
 * makes the object and opens it, because the frame lays itself out from them. After that it acts
 * through Choose, Type or the frame's own handlers. The window and frame members describe the
 * latest window, so a test that opens several deletes each before the next.
 */
#include "appraisal/methods/cost/forms/CostFormFrames.h"
#include "appraisal/methods/cost/forms/CostIndicatorServices.h"
#include "appraisal/methods/cost/forms/JednotkyFrame.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "appraisal/methods/cost/forms/Objekt.h"
#include "appraisal/methods/cost/forms/OpotrebeniFrame.h"
#include "appraisal/methods/cost/forms/PodlaziFrameVecna.h"
#include "appraisal/methods/cost/forms/VecnaFrame.h"
#include "appraisal/methods/cost/forms/VymeraFrameVecna.h"

#include "MessageSink.h"
#include "PriceCatalogueWriter.h"
#include "TempDir.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/ScopedBankRegistry.h"
#include "tests/support/SheetLineReach.h"
#include "tests/appraisal/review/ValuationMethodsFixture.h"

#include "appraisal/document/common/ListRecords.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/cost/catalogues/EngineeringStructures.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "appraisal/methods/cost/forms/HeaderFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "Shots.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vecnaframetest {
namespace {

using valuationmethodstest::ValuationMethodsTest;

// Holds one object window at a time and the cost frame found in it. The helpers Shown, TabShown,
// Type and Picture work on these members, so they need a preceding Open.
class VecnaFrameTest : public ValuationMethodsTest {
 protected:
  void SetUp() override {
    ValuationMethodsTest::SetUp();
    FormatSettings = TFormatSettings::Czech();
    // The zoom option is put back to 100 for every test, since one of them raises it and others
    // compare positions and heights.
    OptionGroup(ogProgram)->SetWord("Zoom", 100);
    InstallCostFormFrames();
  }
  void TearDown() override {
    // The window is deleted before the base fixture drops the appraisal it displays.
    delete window;
    // The services and the frame maker are installed globally, so both are withdrawn before the
    // next test.
    SetCostIndicatorServices({});
    InstallValuationFrameMaker(ValuationFrameKind::Cost, nullptr);
    ValuationMethodsTest::TearDown();
  }

  TKXObject* House(const char* variant) {
    TKXObject* house = AddHouse(0, "100", 1000, 20);
    house->GetMethod(0)->SetVariant(TKXRegReviewHierarchy::FindVariant(variant));
    // The appraiser's own price, whichever catalogues an earlier test left behind.
    house->GetMethod(0)->GetData().SetByte("Zpusob", 2);
    return house;
  }
  TFVecnaFrame& Open(TKXObject* object) {
    // Open does not delete the window before it. A test that opens a second object deletes window
    // first, or the earlier one would stay open with nothing pointing to it.
    window = OpenObjectWindow(object, nullptr);
    window->resize(1240, 820);
    window->show();
    QApplication::processEvents();
    frame = dynamic_cast<TFVecnaFrame*>(window->MethodFrame());
    // Only an expectation is possible here, because a fatal assertion needs a function that
    // returns nothing.
    EXPECT_NE(frame, nullptr) << "the object window shows the cost-method frame";
    return *frame;
  }
  TKXDataObject& Data() { return window->GetMethod()->GetData(); }
  // Asks whether the widget would show if the frame did. A hidden panel between the two makes the
  // answer false, and a null widget counts as not shown.
  bool Shown(QWidget* widget) { return widget && widget->isVisibleTo(frame); }
  // Asks for the tab's entry and not for the page itself, since a page that is not the current one
  // is hidden even when its tab is offered.
  bool TabShown(TKXTabSheet* tab) { return frame->Pages->isTabVisible(frame->Pages->indexOf(tab)); }
  // Stores the value as a user's choice would and lets pending events run, so the layout and the
  // record can be checked directly afterwards.
  void Choose(TKXSelection* choice, std::int32_t value) {
    choice->SetData(&value, setStore);
    QApplication::processEvents();
  }
  void Type(TKXDoubleEdit* edit, const char* text) {
    // The building tab is brought to the front so that the edit can take the focus; only edits on
    // that tab can be typed into this way.
    frame->Pages->setCurrentWidget(frame->StavbaTab);
    QApplication::processEvents();
    edit->setFocus();
    // The old number is selected first, so the typed text replaces it, and Return then ends the
    // entry. The keys go to the inner widget that holds the focus, or to the edit itself if there
    // is none.
    QTest::keyClick(edit->focusWidget() ? edit->focusWidget() : edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit->focusWidget() ? edit->focusWidget() : edit, text);
    QTest::keyClick(edit->focusWidget() ? edit->focusWidget() : edit, Qt::Key_Return);
    QApplication::processEvents();
  }
  // Every element row of the method's data at the completion.
  static void CompleteRows(TKXDataObject& data, double completion) {
    // A missing list is tolerated: the loop then does nothing.
    TKXList* rows = data.GetList("Vybaveni");
    for (int i = 0; rows && i < rows->GetCount(); ++i)
      static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(i))->GetInternalData())->SetDouble("Rozestavenost", completion);
  }
  static double RowCompletion(TKXDataObject& data) {
    TKXList* rows = data.GetList("Vybaveni");
    // Without a row the answer is -1, which no real completion equals, so a comparison with 40
    // also proves that rows exist.
    if (!rows || rows->GetCount() == 0) return -1;
    return static_cast<TKXDataObject*>(rows->GetItem(0)->GetInternalData())->GetDouble("Rozestavenost");
  }
  void Picture(const char* name) { SaveShot(window->grab(), QString("taxaro_vecnaframe_") + name + ".png"); }

  QPointer<TFObjekt> window;
  TFVecnaFrame* frame = nullptr;
};

TEST_F(VecnaFrameTest, EachCostVariantOpensTheFrameLaidOutByItsIndex) {
  const struct {
    const char* variant;
    std::uint8_t index;
    bool construction;
    // Index 0 alone offers a choice of price source and index 1 alone shows the construction
    // panel; index 2 has neither and keeps the unit price closed to typing.
    bool sourceChoice;
  } rows[] = {{"Vecna THU", 0, false, true}, {"Vecna AC", 1, true, false}, {"Vecna Rozpocet", 2, false, false}};
  for (const auto& row : rows) {
    TFVecnaFrame& shown = Open(House(row.variant));
    EXPECT_EQ(shown.VariantIndex(), row.index) << row.variant;
    EXPECT_EQ(shown.GetDataObject(), &Data()) << row.variant;
    EXPECT_EQ(Shown(shown.Panel("PanelKonstrukce")), row.construction) << row.variant;
    EXPECT_EQ(Shown(shown.KXSelection1), row.sourceChoice) << row.variant;
    EXPECT_FALSE(Shown(shown.Panel("PanelPodily"))) << "a manual price has no share rule";
    // The handler is called directly, so source 1 can be tried for all three variants, including
    // the two whose source choice is hidden.
    shown.KXSelection1ChangeData(shown.KXSelection1, 1, true);
    EXPECT_EQ(Shown(shown.Panel("PanelPodily")), row.index == 0) << "the share rule of the catalogue variant";
    // Back to the manual source, under which the unit price is open for typing in variants 0 and
    // 1.
    shown.KXSelection1ChangeData(shown.KXSelection1, 2, true);
    EXPECT_EQ(shown.JCenaDoubleEdit->isEnabled(), row.index != 2) << row.variant;
    EXPECT_TRUE(TabShown(shown.StavbaTab));
    EXPECT_FALSE(TabShown(shown.JednotkaTab)) << "a family house is classified as a building";
    EXPECT_FALSE(TabShown(shown.PosouzeniTab)) << "an existing building has no cost assessment";
    // The index becomes a digit in the picture's name: '0' + 2 gives building_variant2.
    Picture((std::string("building_variant") + char('0' + row.index)).c_str());
    delete window;
  }
}

TEST_F(VecnaFrameTest, AVolumeUnitShowsTheFloorsFrameWithItsVolumePanels) {
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  Choose(shown.KXSelection1, 2);
  // Unit 1 is the built-up area: the floor list is needed, but the three panels that deal with
  // volume stay closed.
  Choose(shown.JednotkaSelection, 1);
  EXPECT_TRUE(Shown(shown.FPodlaziFrameVecna1));
  EXPECT_FALSE(Shown(shown.FVymeraFrameVecna1));
  for (const char* volume : {"KXPanel3", "KXPanel1", "KXPanel11"})
    EXPECT_FALSE(Shown(shown.FPodlaziFrameVecna1->Panel(volume))) << volume;
  EXPECT_EQ(std::string(Data().GetString("Jednotka").c_str()), "m2 zastavěné plochy"_cp);

  // Unit 2 is the built-up volume, which opens those three panels in the same floors frame.
  Choose(shown.JednotkaSelection, 2);
  EXPECT_EQ(Data().GetByte("Jednotka typ"), 2);
  EXPECT_TRUE(Shown(shown.FPodlaziFrameVecna1));
  TKXPanel* total = shown.FPodlaziFrameVecna1->Panel("KXPanel11");
  TKXPanel* floors = shown.FPodlaziFrameVecna1->Panel("KXPanel5");
  TKXPanel* buttons = shown.FPodlaziFrameVecna1->Panel("KXPanel3");
  TKXPanel* volumes = shown.FPodlaziFrameVecna1->Panel("KXPanel1");
  for (TKXPanel* panel : {total, buttons, volumes}) EXPECT_TRUE(Shown(panel)) << panel->objectName().toStdString();
  // The panels are compared with each other rather than with fixed pixels: each must begin exactly
  // where the one above ends, which excludes both gaps and overlaps.
  EXPECT_EQ(total->y(), 0) << "the volume total stands at the top";
  EXPECT_EQ(buttons->y(), floors->y() + floors->height()) << "the buttons directly below the floor list";
  EXPECT_EQ(volumes->y(), buttons->y() + buttons->height()) << "the volume list below the buttons";
  EXPECT_EQ(shown.JCenaUnitLabel->GetText(), AnsiString("Kč / m3 obestavěného prostoru"_cp));
  Picture("volume_unit");

  // Unit 3 counts pieces, so the quantity sheet takes the place of the floors frame.
  Choose(shown.JednotkaSelection, 3);
  EXPECT_FALSE(Shown(shown.FPodlaziFrameVecna1));
  EXPECT_TRUE(Shown(shown.FVymeraFrameVecna1)) << "pieces are counted in the quantity sheet";
  EXPECT_FALSE(Shown(shown.JednotkaStringEdit));
  std::vector<std::uint32_t> offered;
  // The choices are a plain array closed by kSelItemEnd, so the walk stops at that id and not at a
  // count.
  for (const SelItem* item = shown.JednotkaSelection->GetParams(); item->id != kSelItemEnd; ++item) offered.push_back(item->id);
  EXPECT_EQ(offered, (std::vector<std::uint32_t>{2, 1, 5, 6})) << "the buildings' section gets the first four";
  // Neither 3 nor 4 is among the ids just collected, so the layout is also checked for values that
  // this list does not offer. With 4 the unit's name is typed into an edit, which stayed hidden
  // with 3.
  shown.JednotkaSelectionChangeData(shown.JednotkaSelection, 4, false);
  EXPECT_TRUE(Shown(shown.JednotkaStringEdit)) << "an own unit is typed";
}

// The floor list shows whole on its page from the first display, the line buttons at its right
// end included: the page is as wide as its widest panel, not as the rows above the list.
TEST_F(VecnaFrameTest, TheFloorListShowsWholeWithItsButtons) {
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  Choose(shown.JednotkaSelection, 2);
  TKXSheet* sheet = shown.FPodlaziFrameVecna1->FloorSheet();
  ASSERT_TRUE(Shown(sheet));
  QScrollArea* scroll = nullptr;
  // Climbs from the sheet to the nearest scroll area around it, whose content widget is the page
  // to measure against.
  for (QWidget* up = sheet->parentWidget(); up && !scroll; up = up->parentWidget()) scroll = qobject_cast<QScrollArea*>(up);
  ASSERT_NE(scroll, nullptr);
  QWidget* page = scroll->widget();
  // The sheet's right edge is taken in the page's own coordinates. A sheet 700 wide that starts at
  // 10 ends at 710, so the page must be at least 710 wide.
  EXPECT_LE(sheet->mapTo(page, QPoint(sheet->width(), 0)).x(), page->width()) << "the list is cut at the page's edge";
  int buttons = 0;
  for (int col = 0; col < sheet->Columns.Count(); ++col) {
    const TGridColumn* column = sheet->Columns.GetItem(col);
    // Button columns without a text of their own are left out; only the captioned ones are
    // counted.
    if (column->GetColumnType() != gctButton || column->StaticText.empty()) continue;
    ++buttons;
    EXPECT_LE(column->GetLeft() + column->GetWidth(), sheet->width()) << column->StaticText;
  }
  // The count makes sure that the loop really met both buttons and did not pass because it found
  // none.
  EXPECT_EQ(buttons, 2);
  Picture("floor_buttons");
}

TEST_F(VecnaFrameTest, TypingTheUnitPriceRecomputesTheValue) {
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  Choose(shown.KXSelection1, 2);
  // Computes the value for the house's original price of 1000, so there is a figure to compare the
  // typed price with.
  window->GetMethod()->Compute(nullptr);
  const double before = Data().GetDouble("Vecna hodnota");
  Type(shown.JCenaDoubleEdit, "2000");
  EXPECT_DOUBLE_EQ(Data().GetDouble("Jednotkova cena"), 2000);
  const double after = Data().GetDouble("Vecna hodnota");
  EXPECT_GT(after, 0);
  // The price goes from 1000 to 2000 and nothing else changes, so the value must double. The check
  // above excludes the case where both values are 0.
  EXPECT_DOUBLE_EQ(after, 2 * before) << "the value follows the unit price";
  EXPECT_DOUBLE_EQ(shown.JCenaSimpleEdit->ShownValue(), 2000) << "the simplified edit shows the same price";
}

TEST_F(VecnaFrameTest, TheTakeOverButtonsNameTheOtherState) {
  // Building type 4 is appraised in a current and a future state, so the take-over buttons and the
  // assessment tab appear.
  Root().SetDword("Titulni strana.Typ stavby", 4);
  TKXObject* current = House("Vecna THU");
  // The current rows stand at 40, so a 100 found later in the future state can only come from
  // completing them during the take-over.
  CompleteRows(current->GetMethod(0)->GetData(), 40);
  TFVecnaFrame& shownCurrent = Open(current);
  EXPECT_TRUE(Shown(shownCurrent.KXButton3));
  EXPECT_EQ(shownCurrent.KXButton3->GetCaption(), AnsiString("Převzít data z budoucího stavu"_cp));
  EXPECT_FALSE(Shown(shownCurrent.Panel("PanelRozpocet")));
  EXPECT_TRUE(TabShown(shownCurrent.PosouzeniTab));
  delete window;

  auto* future = new TKXObject(review.get(), buildings);
  review->Objects(true)->Insert(future);
  future->GetMethod(0)->SetVariant(TKXRegReviewHierarchy::FindVariant("Vecna THU"));
  // The state is marked before the window opens, because the captions of the buttons are chosen by
  // it.
  future->GetMethod(0)->GetData().SetBool("IsFuture", true);
  TFVecnaFrame& shownFuture = Open(future);
  EXPECT_EQ(shownFuture.KXButton3->GetCaption(), AnsiString("Převzít data ze stávajícího stavu"_cp));
  EXPECT_EQ(shownFuture.KXButton4->GetCaption(), AnsiString("Převzít data ze stávajícího stavu"_cp));
  Picture("future_state");

  shownFuture.KXButton3Click();
  TKXDataObject& data = future->GetMethod(0)->GetData();
  // The current state's data is not marked as future, so copying the whole record without care
  // would lose this mark.
  EXPECT_TRUE(data.GetBool("IsFuture")) << "the data keeps its state";
  EXPECT_DOUBLE_EQ(data.GetDouble("Jednotkova cena"), 1000) << "taken from the current state";
  EXPECT_DOUBLE_EQ(data.GetDouble("Rozestavenost"), 100);
  TKXList* rows = data.GetList("Vybaveni");
  ASSERT_NE(rows, nullptr);
  for (int i = 0; i < rows->GetCount(); ++i)
    EXPECT_DOUBLE_EQ(static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(i))->GetInternalData())->GetDouble("Rozestavenost"), 100);
}

TEST_F(VecnaFrameTest, TheUnitTabTakesTheOtherStateOverWithoutCompletingIt) {
  Root().SetDword("Titulni strana.Typ stavby", 5);
  // The current house needs no window of its own: the take-over reads its record from the
  // appraisal.
  CompleteRows(House("Vecna THU")->GetMethod(0)->GetData(), 40);
  auto* future = new TKXObject(review.get(), buildings);
  review->Objects(true)->Insert(future);
  future->GetMethod(0)->SetVariant(TKXRegReviewHierarchy::FindVariant("Vecna THU"));
  future->GetMethod(0)->GetData().SetBool("IsFuture", true);
  TFVecnaFrame& shown = Open(future);
  shown.KXButton4Click();
  TKXDataObject& data = future->GetMethod(0)->GetData();
  EXPECT_TRUE(data.GetBool("IsFuture"));
  EXPECT_DOUBLE_EQ(data.GetDouble("Jednotkova cena"), 1000);
  // The 40 shows two things: the rows were taken over, and unlike on the building tab they were
  // not raised to 100.
  EXPECT_DOUBLE_EQ(RowCompletion(data), 40) << "only the building tab completes the future state";
}

TEST_F(VecnaFrameTest, ABuildingUnderConstructionHasItsAssessmentButNoTakeOver) {
  // Type 2 has the assessment tab, as type 4 does, but no second state from which data could be
  // taken.
  Root().SetDword("Titulni strana.Typ stavby", 2);
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  EXPECT_TRUE(TabShown(shown.PosouzeniTab));
  EXPECT_FALSE(Shown(shown.KXButton3));
  EXPECT_FALSE(Shown(shown.Panel("PanelRozpocet")));
  Picture("under_construction");
}

TEST_F(VecnaFrameTest, AnExistingBuildingHidesTheTakeOverButtons) {
  // No building type is set here, so the fixture's own one applies, an existing building: the cost
  // panel shows in place of the take-over buttons.
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  EXPECT_FALSE(Shown(shown.KXButton3));
  EXPECT_FALSE(Shown(shown.KXButton4));
  EXPECT_TRUE(Shown(shown.Panel("PanelRozpocet")));
  EXPECT_FALSE(shown.RozpocetEdit->isEnabled()) << "the cost edit waits for its check box";
}

TEST_F(VecnaFrameTest, GarageNoClearsThePlacesOfAHouseOnly) {
  const struct {
    std::int16_t type;
    std::uint16_t kept;
  } rows[] = {{11, 0}, {83, 3}};
  for (const auto& row : rows) {
    Root().SetWord("Titulni strana.Typ nemovitosti", std::uint16_t(row.type));
    TKXObject* house = House("Vecna THU");
    house->GetMethod(0)->GetData().SetByte("IsGaraz", 1);
    house->GetMethod(0)->GetData().SetWord("Pocet stani", 3);
    TFVecnaFrame& shown = Open(house);
    // isHidden reads the edit's own state whatever tab or panel it stands on, which matters
    // because the two types are not classified on the same tab.
    EXPECT_FALSE(shown.PocetStaniEdit->isHidden());
    const std::int32_t no = 0;
    shown.KXGroupBox3->SetData(&no, setStore);
    EXPECT_TRUE(shown.PocetStaniEdit->isHidden()) << row.type;
    EXPECT_EQ(Data().GetWord("Pocet stani"), row.kept) << row.type;
    const std::int32_t yes = 1;
    // The number is set to 0 by hand, so the answer yes has to raise it to 1 for both types.
    // Otherwise type 83 would still hold its 3.
    Data().SetWord("Pocet stani", 0);
    shown.KXGroupBox3->SetData(&yes, setStore);
    EXPECT_EQ(Data().GetWord("Pocet stani"), 1) << "a garage has at least one place";
    delete window;
  }
}

TEST_F(VecnaFrameTest, AUnitIsClassifiedOnTheUnitTab) {
  // Property type 21 is a unit, so the unit tab replaces the building tab. It is set before Open,
  // which lays out the tabs.
  Root().SetWord("Titulni strana.Typ nemovitosti", 21);
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  EXPECT_TRUE(TabShown(shown.JednotkaTab));
  EXPECT_FALSE(TabShown(shown.StavbaTab));
  EXPECT_TRUE(Shown(shown.JednotkaJCDoubleEdit)) << "outside the price regulation the unit has a unit price";
  EXPECT_FALSE(Shown(shown.KonstrukceSelection2));
  Picture("unit_tab");
}

TEST_F(VecnaFrameTest, ThePriceRegulationLeavesTheStandardDescriptionEmpty) {
  // In this variant the description is shown but empty, and neither of the two buttons that change
  // the catalogue items can be used.
  TFVecnaFrame& shown = Open(House("Vecna AC"));
  EXPECT_TRUE(Shown(shown.PopisStandardu));
  EXPECT_TRUE(shown.PopisStandardu->JoinedLines().empty());
  EXPECT_FALSE(shown.UrsAddButton->isEnabled());
  EXPECT_FALSE(shown.UrsRemoveButton->isEnabled());
}

TEST_F(VecnaFrameTest, WithoutCataloguesOnlyTheManualPriceIsOffered) {
  // Both catalogue folders point to a fresh empty directory, so the result does not depend on
  // catalogues installed on the machine or left by another test.
  QTemporaryDir empty;
  OptionGroup(ogAdresar)->SetString("Adresar RTS", empty.path().toStdString().c_str());
  OptionGroup(ogAdresar)->SetString("Adresar URS", empty.path().toStdString().c_str());
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  const SelItem* sources = shown.BuildPriceSourceChoices();
  EXPECT_EQ(sources[0].id, 2u);
  EXPECT_STREQ(sources[0].text, "Manuální zadání jednotkové ceny (vlastní databáze)"_cp);
  // The end mark directly after the manual price proves that no second source is offered.
  EXPECT_EQ(sources[1].id, kSelItemEnd);
  // Below the choice the appraiser reads which catalogue file is missing where.
  const std::string folder = empty.path().toStdString() + "/";
  EXPECT_TRUE(Shown(shown.Panel("PanelCeniky")));
  // The notes begin exactly where the panel with the price source ends.
  EXPECT_EQ(shown.Panel("PanelCeniky")->y(), shown.Panel("PanelZdroj")->y() + shown.Panel("PanelZdroj")->height());
  EXPECT_EQ(std::string(shown.findChild<TKXLabel*>("RtsNoteLabel")->GetText().c_str()),
            "Ceník RTS není k dispozici: chybí soubor RTSBrno.dat ve složce "_cp + folder + ".");
  EXPECT_EQ(std::string(shown.findChild<TKXLabel*>("UrsNoteLabel")->GetText().c_str()),
            "Ceník ÚRS není k dispozici: chybí soubor URS.dat ve složce "_cp + folder + ".");
  EXPECT_TRUE(Shown(shown.findChild<TKXLabel*>("CatalogueFoldersLabel")));
  Picture("catalogue_notes");
  for (const char* variant : {"Vecna AC", "Vecna Rozpocet"}) {
    // A window left open would outlive its appraisal and be found by a later test's dialogs.
    delete window;
    EXPECT_FALSE(Shown(Open(House(variant)).Panel("PanelCeniky"))) << variant << " offers no price source";
  }
}

TEST_F(VecnaFrameTest, APickedIndicatorEntersItsWholePrice) {
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  Choose(shown.KXSelection1, 2);
  // The services are given in this order: whether they may be used, picking an indicator, opening
  // a page. A null first one blocks nothing, so the pick goes ahead.
  SetCostIndicatorServices({nullptr, [] { return std::optional<std::string>("987 654,3"); }, nullptr});
  shown.CSSPayedClick();
  // The space between the thousands is skipped and the decimal part dropped, so "987 654,3" enters
  // as 987654.
  EXPECT_DOUBLE_EQ(Data().GetDouble("Jednotkova cena"), 987654);
  EXPECT_GT(Data().GetDouble("Vecna hodnota"), 0) << "entered as if typed: recalculated";
}

TEST_F(VecnaFrameTest, NoIndicatorOrABlockedServiceChangesNothing) {
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  MessageSink messages;
  // An empty result stands for no indicator found: the user gets one notice and the price stays at
  // the house's 1000.
  SetCostIndicatorServices({nullptr, [] { return std::optional<std::string>(); }, nullptr});
  shown.CSSPayedClick();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Žádná data nenalezena."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_DOUBLE_EQ(Data().GetDouble("Jednotkova cena"), 1000);

  // Both start in the state that means not called, so any use of the blocked services would show
  // in them.
  bool picked = false;
  std::string opened;
  SetCostIndicatorServices({[] { return false; },
                            [&picked] {
                              picked = true;
                              return std::optional<std::string>("1 000");
                            },
                            [&opened](const std::string& url) {
                              opened = url;
                              return true;
                            }});
  // Picking an indicator and opening a year's page each have to ask for permission themselves, so
  // both are tried.
  shown.CSSPayedClick();
  shown.CSSYearClick(2025);
  EXPECT_FALSE(picked) << "a blocked service does nothing else";
  EXPECT_TRUE(opened.empty());
}

TEST_F(VecnaFrameTest, AYearOpensThePageOfTheConfiguredHostOverHttps) {
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  std::string opened;
  SetCostIndicatorServices({nullptr, nullptr, [&opened](const std::string& url) {
                              opened = url;
                              return true;
                            }});
  // A bare host name is completed by the frame: https goes in front, and the year becomes part of
  // the page's name, so 2024 ends in thu_2024.
  OptionGroup(ogBrowser)->SetString("Cenove ukazatele server", "ukazatele.example.cz");
  shown.CSSYearClick(2024);
  EXPECT_EQ(opened, "https://ukazatele.example.cz/dok/ceny/thu_2024.html");
  // Emptied so that the address opened before cannot be taken for the result of the next click.
  opened.clear();
  MessageSink messages;
  // A host that brings its own http scheme is refused with a notice; it is not rewritten to https.
  OptionGroup(ogBrowser)->SetString("Cenove ukazatele server", "http://ukazatele.example.cz");
  shown.CSSYearClick(2024);
  EXPECT_TRUE(opened.empty()) << "no page outside https";
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  shown.THUButtonClick();
  ASSERT_NE(shown.THUMenu, nullptr);
  // The size is asserted first because the entries 0 and 4 are read below.
  ASSERT_EQ(shown.THUMenu->actions().size(), 5);
  EXPECT_EQ(shown.THUMenu->actions()[0]->text(),
            QString::fromUtf8("České stavební standardy - online cenové ukazatele pro rok 2026 (bez DPH)"));
  EXPECT_EQ(shown.THUMenu->actions()[4]->text(), QString::fromUtf8("České stavební standardy - RTS"));
  // The click leaves the menu open, so it is closed before the test ends.
  shown.THUMenu->close();
}

TEST_F(VecnaFrameTest, TheDescriptionTabEditsTheObjectsDescription) {
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  EXPECT_EQ(shown.Description->GetContext(), 801);
  // The description is bound as soon as the window is open, before its tab is shown for the first
  // time.
  EXPECT_TRUE(shown.Description->IsBoundToItem());
  shown.Pages->setCurrentWidget(shown.PopisTab);
  QApplication::processEvents();
  Picture("description");
}

TEST_F(VecnaFrameTest, TheAnalyticTabFollowsTheWearVariant) {
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  EXPECT_FALSE(TabShown(shown.AnalytikaTab));
  // Wear variant 2 is the analytic one. Going back to 0 afterwards shows that the tab is withdrawn
  // again and not merely added once.
  Choose(shown.Opotrebeni1->VariantSelection(), 2);
  EXPECT_TRUE(TabShown(shown.AnalytikaTab));
  Choose(shown.Opotrebeni1->VariantSelection(), 0);
  EXPECT_FALSE(TabShown(shown.AnalytikaTab));
}

TEST_F(VecnaFrameTest, FlatsOfAFamilyHouseShowOneLayoutEach) {
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  EXPECT_TRUE(Shown(shown.Panel("PanelBytyRD")));
  EXPECT_FALSE(Shown(shown.Panel("PanelPocty")));
  // The arrays count from 0 and the record's fields from 1: index 1 here is the flat stored under
  // "bytu2".
  EXPECT_FALSE(Shown(shown.FlatLayoutSelections[1]));
  Choose(shown.KXSelection4, 2);
  EXPECT_TRUE(Shown(shown.FlatLayoutSelections[1]));
  EXPECT_FALSE(Shown(shown.FlatLayoutSelections[2]));
  // Layout 4 is 2+1, so the counts are filled in from the choice: two rooms, one kitchen and no
  // kitchenette. There is nothing left to type and the edits stay hidden.
  Choose(shown.FlatLayoutSelections[1], 4);
  EXPECT_EQ(Data().GetWord("Pocet mistnosti bytu2"), 2) << "2+1";
  EXPECT_EQ(Data().GetWord("Pocet kuchyni bytu2"), 1);
  EXPECT_FALSE(Data().GetBool("Kuchynsky kout bytu2"));
  EXPECT_FALSE(Shown(shown.FlatRoomEdits[1]));
  // Layout 99 stands for any other layout, which has no counts of its own, so the edits open.
  Choose(shown.FlatLayoutSelections[1], 99);
  EXPECT_TRUE(Shown(shown.FlatRoomEdits[1])) << "an other layout is given by its counts";
  EXPECT_TRUE(Shown(shown.FlatKitchenetteChecks[1]));
  Picture("flats");
  // With one flat left, the second flat's edits must close too, although its layout 99 would keep
  // them open by itself.
  Choose(shown.KXSelection4, 1);
  EXPECT_FALSE(Shown(shown.FlatLayoutSelections[1]));
  EXPECT_FALSE(Shown(shown.FlatRoomEdits[1]));
}

TEST_F(VecnaFrameTest, TheConstructionAndItsCharacteristicFollowEachOther) {
  TFVecnaFrame& shown = Open(House("Vecna AC"));
  EXPECT_FALSE(Shown(shown.KXSelection3)) << "the construction type sets the characteristic";
  EXPECT_TRUE(Shown(shown.KXSelection8)) << "the heating takes its row";
  // The link is tried in both directions: construction 1 sets characteristic 2, and characteristic
  // 5 sets construction 7. The second step goes through a choice that is hidden in this variant
  // but still works.
  Choose(shown.KonstrukceSelection1, 1);
  EXPECT_EQ(Data().GetDword("Konstrukcni charakteristika"), 2u);
  Choose(shown.KXSelection3, 5);
  EXPECT_EQ(Data().GetByte("Konstrukce"), 7);
  EXPECT_TRUE(Shown(shown.Panel("PanelStrecha"))) << "a family house has a roof and an attic";
  Choose(shown.PodkroviSelection1, 1);
  // Visibility is asked relative to the floors frame, because that frame may itself be hidden for
  // the unit in use.
  EXPECT_TRUE(shown.FPodlaziFrameVecna1->AtticBox()->isVisibleTo(shown.FPodlaziFrameVecna1));
  // Set by hand so that the next choice has something to clear: without an attic the mark must not
  // remain in the record.
  Data().SetBool("IsPodkrovi", true);
  Choose(shown.PodkroviSelection1, 0);
  EXPECT_FALSE(shown.FPodlaziFrameVecna1->AtticBox()->isVisibleTo(shown.FPodlaziFrameVecna1));
  EXPECT_FALSE(Data().GetBool("IsPodkrovi"));
}

TEST_F(VecnaFrameTest, AnEngineeringStructureIsPricedByItsTypeObjectAndConstruction) {
  TFVecnaFrame& shown = Open(House("Vecna AC"));
  // Building type 78 is an engineering structure: its own panel replaces the panels for
  // construction, roof and heating.
  shown.TypStavbySelectionChangeData(shown.TypStavbySelection1, 78, false);
  EXPECT_TRUE(Shown(shown.Panel("PanelIng")));
  EXPECT_FALSE(Shown(shown.Panel("PanelKonstrukce")));
  EXPECT_FALSE(Shown(shown.Panel("PanelStrecha")));
  EXPECT_FALSE(Shown(shown.Panel("PanelVytapeni")));
  Choose(shown.IngSelection1, 11);
  EXPECT_TRUE(Shown(shown.IngHloubkaEdit)) << "pipes lie in a depth";
  EXPECT_EQ(shown.IngLabel1->GetText(), AnsiString("Profil potrubí DN v mm:"_cp));
  EXPECT_EQ(shown.IngLabel2->GetText(), AnsiString("Konstrukční charakteristika (materiál potrubí):"_cp));
  // The label's text depends on the chosen type, so the choice beside it has to move clear of the
  // label's actual width.
  EXPECT_GE(shown.IngSelection2->x(), shown.IngLabel1->x() + shown.IngLabel1->width());
  // Choosing the type also picks the first object of that type, so a complete price is there
  // without further choices.
  EXPECT_EQ(Data().GetByte("IngObjekt"), shown.IngSelection2->GetFirstId());
  // The expected price is looked up with the ids found in the record, so the check holds whatever
  // the list charges for them.
  EXPECT_DOUBLE_EQ(Data().GetDouble("Jednotkova cena"),
                   IngUnitPrice(kIngCodeList, 11, Data().GetByte("IngObjekt"), Data().GetByte("IngKonstrukce")));
  EXPECT_EQ(std::string(Data().GetString("Jednotka").c_str()), "m");
  Choose(shown.IngSelection1, 12);
  EXPECT_TRUE(Shown(shown.IngHloubkaEdit));
  Picture("engineering");
}

TEST_F(VecnaFrameTest, TheUnusableStateEnablesItsCost) {
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  EXPECT_FALSE(shown.RozpocetEdit->isEnabled());
  // The check box has to change both the record and the edit, which was closed until now.
  shown.KXCheckBox2->Toggle();
  EXPECT_TRUE(Data().GetBool("IsRozpocet"));
  EXPECT_TRUE(shown.RozpocetEdit->isEnabled());
}

TEST_F(VecnaFrameTest, AZoomedFrameClosesItsRowsAtTheZoomedHeight) {
  Open(House("Vecna THU"));
  // The zoom is raised only after the first frame was built at 100. Changing the variant then
  // makes a new frame, and this one is laid out at 150.
  OptionGroup(ogProgram)->SetWord("Zoom", 150);
  const std::int32_t regulation = 1;
  window->Header()->VariantChoice()->SetData(&regulation, setStore);
  QApplication::processEvents();
  // The change of variant replaced the frame, so the member must be fetched again before any
  // helper uses it.
  frame = dynamic_cast<TFVecnaFrame*>(window->MethodFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->VariantIndex(), 1);
  TKXPanel* flats = frame->Panel("PanelBytyRD");
  // One row is 28 high at 100 per cent, so 28 * 150 / 100 = 42 at this zoom.
  const int rowHeight = 28 * 150 / 100;
  Choose(frame->KXSelection4, 2);
  const int twoFlats = flats->height();
  Choose(frame->KXSelection4, 1);
  EXPECT_EQ(flats->height(), twoFlats - rowHeight) << "one row of the zoomed height closes";
  // With the second flat closed, the next row moves up to 42 below the first flat's row.
  EXPECT_EQ(frame->NonResidentialCountEdit->y(), frame->FlatLayoutSelections[0]->y() + rowHeight);
  Picture("zoomed");
}

TEST_F(VecnaFrameTest, TheMethodologyGroupChoosesTheHeatingAndTheEnergyTab) {
  Root().SetDword("Titulni strana.Metodika", 11);
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  shown.KXSelection8->UpdateParams();
  // Pointers are compared here: the choice must use this very table, not merely one with equal
  // entries.
  EXPECT_EQ(shown.KXSelection8->GetParams(), HeatingItems(HeatingList::A)) << "a family house of group 1";
  EXPECT_TRUE(TabShown(shown.EnergieTab));
  EXPECT_FALSE(shown.ShortLists());
  EXPECT_TRUE(Shown(shown.KXSelection26)) << "group 1 asks for a supplementary heating";
  // The share depends on the supplementary heating, so it stays hidden until one is chosen below.
  EXPECT_FALSE(Shown(shown.KXSelection23)) << "its share only once there is one";
  Choose(shown.KXSelection26, 1);
  EXPECT_TRUE(Shown(shown.KXSelection23));
  delete window;

  // Methodology 31 belongs to another group: another heating table, no energy tab and no
  // supplementary heating.
  Root().SetDword("Titulni strana.Metodika", 31);
  TFVecnaFrame& other = Open(House("Vecna THU"));
  other.KXSelection8->UpdateParams();
  EXPECT_EQ(other.KXSelection8->GetParams(), HeatingItems(HeatingList::D));
  EXPECT_FALSE(TabShown(other.EnergieTab));
  EXPECT_FALSE(Shown(other.KXSelection26));
}

TEST_F(VecnaFrameTest, TheSupplementaryHeatingFollowsTheBankOfTheGroup) {
  static constexpr TBankMethodology kEntries[] = {{501, "Supplementary"}};
  static constexpr TBankTraitRow kTraits[] = {{TBankTrait::HouseEnergySupplement}};
  // Group 50 covers the codes 501 and 502, although only 501 is listed, while 11 belongs to group
  // 1. The trait therefore has to be found by group and not by the listed code.
  static const TBankDescription kBank{.id = "heating", .group = 50, .methodologies = kEntries, .traits = kTraits};
  // Replaces the registered banks until the end of the test.
  const ScopedBankRegistry banks{&kBank};
  // 502 is a code of the bank's group that it does not list; group 1 has no bank here.
  for (const auto& [methodology, asked] : {std::pair{501u, true}, std::pair{502u, true}, std::pair{11u, false}}) {
    Root().SetDword("Titulni strana.Metodika", methodology);
    TFVecnaFrame& shown = Open(House("Vecna THU"));
    EXPECT_EQ(Shown(shown.KXSelection26), asked) << methodology;
    // The choice is stored for 11 as well, where it is hidden; the share must stay hidden with it.
    Choose(shown.KXSelection26, 1);
    EXPECT_EQ(Shown(shown.KXSelection23), asked) << methodology << ": its share once there is one";
    delete window;
  }
}

TEST_F(VecnaFrameTest, ALoadedUnitRunsItsTitleDeedLinkWhereTheBankSaysSo) {
  static constexpr TBankMethodology kEntries[] = {{501, "Deed link"}};
  static constexpr TBankTraitRow kTraits[] = {{TBankTrait::UnitDeedLinkRenewed}};
  static const TBankDescription kBank{.id = "deedlink", .group = 50, .methodologies = kEntries, .traits = kTraits};
  const ScopedBankRegistry banks{&kBank};
  Root().SetWord("Titulni strana.Typ nemovitosti", 83);
  TKXDataObject& deeds = *Root().GetDataObject("Listy vlastnictvi");
  for (const char* list : {"Listy vlastnictvi", "Listy vlastnictvi BS"}) {
    TKXDataObject& unit = Append(Append(deeds, list), "Jednotky");
    // The method's IdxStavbaLV of 7, set below, refers to this Index; the link can find the unit
    // only if the two agree.
    unit.SetDword("Index", 7);
    unit.SetString("IdStavba", "S1");
    unit.SetBool("IsUsed", true);
  }
  // The energy tab of a bank without the energy tab shows only where the link found the
  // building's lead unit.
  for (const auto& [methodology, linked] : {std::pair{501u, true}, std::pair{11u, false}}) {
    // The title deeds are the same in both rounds. Only the bank's trait for 501 makes the
    // difference, since 11 has no bank here.
    Root().SetDword("Titulni strana.Metodika", methodology);
    TKXObject* unit = House("Vecna THU");
    unit->GetMethod(0)->GetData().SetDword("IdxStavbaLV", 7);
    TFVecnaFrame& shown = Open(unit);
    EXPECT_EQ(TabShown(shown.EnergieTab), linked) << methodology;
    delete window;
  }
}

// A catalogue of one object priced per m3 in its fourth column.
SyntheticRtsFile VecnaRtsFile() {
  SyntheticRtsFile file;
  file.title = "RTS 2026";
  SyntheticRtsObject object;
  object.name = "Dům"_cp;
  object.jkso = "803.6";
  object.unit = 0;
  // Index 3 is the fourth column and the only one given a price or a name, so the choice of column
  // has a single sensible result.
  object.prices[3] = 4800;
  // An index into the file's share tables, of which the only one is added below.
  object.shareTable = 0;
  file.objects.push_back(object);
  file.shareTables.push_back(RtsShareTable(3, 125));
  file.columnNames = {"", "", "", "zdene", "", "", "", "", ""};
  return file;
}

TEST_F(VecnaFrameTest, AnRtsItemPricedPerCubicMetreSwitchesToTheBuiltUpVolume) {
  TempDir folder;
  // The catalogue has to be in its folder, and the option has to point there, before the frame
  // opens and builds its price sources.
  folder.Write("RTSBrno.dat", WriteRtsFile(VecnaRtsFile()));
  OptionGroup(ogAdresar)->SetString("Adresar RTS", folder.Path().c_str());
  TKXObject* house = House("Vecna THU");
  // The house starts with unit 1, the built-up area, so the 2 found later can only come from the
  // catalogue item.
  house->GetMethod(0)->GetData().SetByte("Jednotka typ", 1);
  TFVecnaFrame& shown = Open(house);
  EXPECT_EQ(shown.BuildPriceSourceChoices()[1].id, 0u) << "RTS follows the manual price";
  EXPECT_FALSE(Shown(shown.Panel("PanelRTS")));
  Choose(shown.KXSelection1, 0);
  EXPECT_TRUE(Shown(shown.Panel("PanelRTS")));
  EXPECT_FALSE(Shown(shown.JednotkaSelection)) << "the catalogue item decides the unit";
  // Choosing the source is enough: object 0 and column 3 are selected without a further choice,
  // and the price of 4800 follows from them.
  EXPECT_EQ(Data().GetDword("rtsJKSOidx"), 0u);
  EXPECT_EQ(Data().GetByte("KMCHidx"), 3);
  EXPECT_DOUBLE_EQ(Data().GetDouble("Jednotkova cena"), 4800);
  EXPECT_EQ(std::string(Data().GetString("Jednotka").c_str()), "m3");
  EXPECT_EQ(Data().GetByte("Jednotka typ"), 2);
  EXPECT_TRUE(Shown(shown.FPodlaziFrameVecna1->Panel("KXPanel1"))) << "the volume list shows";
  EXPECT_GT(Data().GetDouble("Vecna hodnota"), 0);
  Picture("rts");
}

// The frames of the element, analytic, energy and assessment tabs are made with their tab and
// edit the same record.
TEST_F(VecnaFrameTest, AFrameMadeInATabEditsTheFramesRecord) {
  auto* tabFrame = new TKXFrame(nullptr);
  auto* nested = new TKXFrame(tabFrame);
  nested->setParent(tabFrame);
  TKXObject* house = House("Vecna THU");
  // The form owns the frame under test and carries the same two records, standing in for the
  // object window, which this test does not open.
  TKXForm owner;
  owner.SetFrameData(&owner, &house->GetMethod(0)->GetData(), &house->GetData());
  owner.SetFormMode(0);
  auto* shown = new TFVecnaFrame(&owner);
  // The frame is placed in the tab before TakeData, which hands the records on to the frames it
  // finds in the tabs.
  tabFrame->setParent(shown->VybaveniTab);
  shown->TakeData(&house->GetMethod(0)->GetData(), &house->GetData());
  shown->SetFormMode(0);
  EXPECT_EQ(tabFrame->GetDataObject(), &house->GetMethod(0)->GetData());
  EXPECT_EQ(tabFrame->GetExtraDataObject(), &house->GetData());
  // Only the frame placed directly in the tab receives the records; one nested inside it does not.
  EXPECT_EQ(nested->GetDataObject(), nullptr) << "a frame's own frames are its own business";
  // Deleted by hand while the owner on the stack still exists.
  delete shown;
}

TEST_F(VecnaFrameTest, WithoutTitleDeedsTheBuildingChoiceSaysNone) {
  TFVecnaFrame& shown = Open(House("Vecna THU"));
  shown.KXSelection2->UpdateParams();
  const SelItem* choices = shown.KXSelection2->GetParams();
  ASSERT_NE(choices, nullptr);
  // The entry for no building has all bits set, which is -1 as a signed number, so it cannot be
  // confused with an index that starts at 0.
  EXPECT_EQ(choices[0].id, 0xFFFFFFFFu);
  EXPECT_STREQ(choices[0].text, "Není"_cp);
}

}  // namespace
}  // namespace vecnaframetest

namespace vecnaframetest {
namespace {

// Long enough to need several rows in a cell, which makes its line much taller than one that holds
// a short word.
constexpr const char* kTallSheetText =
    "Zahradní domek se skladem nářadí, dílnou a krytým stáním pro dvě auta u severní hranice pozemku, s "
    "přístavkem na dřevo, kolnou na kola a zastřešenou terasou do zahrady, vše pod jednou pultovou střechou"_cp;
// Half as many again are added while the window is open: 16 + 16 / 2 = 24 lines in the end.
constexpr int kSheetLines = 16;

// More lines than a sheet of the frame was laid out for, the first two with long texts: every
// line can be brought into view, clear of the panels and frames stacked below the sheet.
TEST_F(VecnaFrameTest, EverySheetLineIsInReachUnderTallLines) {
  struct Case {
    const char* what;
    std::uint16_t propertyType;
    std::uint8_t source;       // "Zpusob"
    std::uint8_t measureUnit;  // "Jednotka typ"
    const char* list;
    const char* text;
    // A function and not a sheet, because the sheet exists only once the frame has been opened.
    TKXSheet* (*sheet)(TFVecnaFrame&);
  };
  // Each case combines the property type, price source and unit under which its sheet is shown:
  // the catalogue's objects need source 1, the unit's areas property type 21.
  const Case cases[] = {
      {"the quantities", 11, 2, 4, "Vymera list", "Nazev",
       [](TFVecnaFrame& f) { return f.FVymeraFrameVecna1->Sheet(); }},
      {"the floors", 11, 2, 1, "Podlazi", "Nazev", [](TFVecnaFrame& f) { return f.FPodlaziFrameVecna1->FloorSheet(); }},
      {"the price catalogue's objects", 11, 1, 2, "Urs_objekty", "NAZEV", [](TFVecnaFrame& f) { return f.UrsSheet; }},
      {"the unit's floor areas", 21, 2, 1, "Jednotky", "Nazev", [](TFVecnaFrame& f) { return f.FJednotkyFrame1->Sheet(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Root().SetWord("Titulni strana.Typ nemovitosti", c.propertyType);
    TKXObject* house = House("Vecna THU");
    TKXDataObject& data = house->GetMethod(0)->GetData();
    data.SetByte("Zpusob", c.source);
    data.SetByte("Jednotka typ", c.measureUnit);
    // Lines the house already has are removed, so that the two tall ones really are the first.
    data.GetList(c.list)->Clear(true);
    for (int i = 0; i < kSheetLines; ++i) {
      TKXDataObject* line = AppendListRecord(&data, c.list);
      ASSERT_NE(line, nullptr);
      line->SetString(c.text, i < 2 ? kTallSheetText : "Sklep");
    }
    TFVecnaFrame& shown = Open(house);
    TKXSheet& sheet = *c.sheet(shown);
    // Asserted first, because the reach of lines says nothing about a sheet that is hidden.
    ASSERT_TRUE(sheet.isVisibleTo(&shown));
    QApplication::processEvents();
    ASSERT_GE(sheet.GetLineCnt(), kSheetLines);
    {
      SCOPED_TRACE("on opening");
      sheettest::ExpectEveryLineInReach(sheet);
    }
    for (int i = 0; i < kSheetLines / 2; ++i) AppendListRecord(&data, c.list)->SetString(c.text, kTallSheetText);
    // The lines were added to the record behind the sheet's back, so it has to read them in before
    // it is drawn again.
    sheet.GetData();
    sheet.Refresh();
    QApplication::processEvents();
    ASSERT_GE(sheet.GetLineCnt(), kSheetLines + kSheetLines / 2);
    {
      SCOPED_TRACE("with lines added");
      sheettest::ExpectEveryLineInReach(sheet);
      sheettest::ExpectDownReachesEveryLine(sheet);
    }
    Picture((std::string("sheet_lines_") + c.list).c_str());
    delete window;
  }
}

}  // namespace
}  // namespace vecnaframetest
