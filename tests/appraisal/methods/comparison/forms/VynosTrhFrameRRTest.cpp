/*
 * Drives a rent-roll frame through its handlers, buttons and sheet, and checks what reaches the
 * data of the valuation method. A test first puts its inputs into the shared yield and root data,
 * then opens the frame, triggers an event and reads rows, totals and visible columns back. Message
 * boxes do not stop a run: the fixture gathers their texts in boxes and replies with answer, so a
 * test sets answer before the step that asks. Rows are mostly appended straight to the list
 * Vynosy, so nothing is reckoned or redrawn until a handler or a rebuild of the sheet is called.
 */
#include "appraisal/methods/comparison/forms/VynosTrhFrameRR.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXLibraryEvents.h"
#include "framework/document/KXLibraryMessages.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/yield/YieldRateBuildUp.h"
#include "appraisal/methods/comparison/forms/ComparisonFrames.h"
#include "appraisal/methods/comparison/yield/RentRollTakeOver.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "tests/appraisal/methods/comparison/forms/YieldFrameFixture.h"
#include "Shots.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using comparisonformstest::MarketYieldFrameTest;

// An office building under a bank with the rent roll, the build-up and the rent analysis.
class VynosTrhFrameRRTest : public MarketYieldFrameTest {
 protected:
  TFVynosTrhFrameRR* Open(const char* variant) {
    return OpenFrame<TFVynosTrhFrameRR>(ValuationFrameKind::MarketYieldRentRoll, variant);
  }

  // The sheet's command 6, as its menu posts it: a copy of the edit line below it.
  static void DuplicateLine(TKXSheet& sheet) {
    // The event is sent, not queued, so the copy or its refusal is complete when this helper
    // returns. The command acts on the focused line, so a caller has to focus one first.
    TKXMessageEvent command(WM_SHEET_COMMAND, 6, 0);
    QApplication::sendEvent(&sheet, &command);
  }

  static void Grab(QWidget* widget, const char* name) { SaveShot(widget->grab(), QString("rr_%1.png").arg(name)); }

  // Fills only what a user would type. The yearly value Hodnota and the monthly rent Najem are
  // left alone, so a test that needs them calls KXSheet1DataChanged afterwards. The returned
  // reference points into the list and is good only while the row stays there.
  TKXDataClassObject& AddRentRow(bool taken, double area, double unitRent) {
    TKXDataClassObject& row = Append(yield->GetData(), "Vynosy");
    row.SetBool("Take", taken);
    row.SetDouble("Vymera", area);
    row.SetDouble("JCena", unitRent);
    return row;
  }
};

// Variant 0 shows one build-up panel and no rate column, and variant 1 swaps to the other panel
// and gives the rows their own rate. Each Open gives a new frame, so the pointer is taken again
// before the next checks.
TEST_F(VynosTrhFrameRRTest, VariantsShowTheirPanelsAndColumns) {
  TFVynosTrhFrameRR* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  Grab(frame, "29");
  TKXSheet* sheet = frame->RentSheet();
  ASSERT_EQ(sheet->Columns.Count(), 10);
  EXPECT_TRUE(sheet->Columns[TFVynosTrhFrameRR::rcUnitRent]->GetVisible());
  EXPECT_FALSE(sheet->Columns[TFVynosTrhFrameRR::rcRate]->GetVisible());
  EXPECT_TRUE(Shown(frame->Panel("KXPanel18")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel19")));
  EXPECT_TRUE(Shown(frame->Button(2)));
  EXPECT_FALSE(Shown(frame->Button(4)));
  EXPECT_TRUE(Shown(frame->Granularity()));

  frame = Open("VYNOSOVA_HODNOTA_VAR1");
  ASSERT_NE(frame, nullptr);
  Grab(frame, "30");
  EXPECT_TRUE(frame->RentSheet()->Columns[TFVynosTrhFrameRR::rcRate]->GetVisible());
  EXPECT_TRUE(frame->RentSheet()->Columns[TFVynosTrhFrameRR::rcUnitRent]->GetVisible());
  EXPECT_TRUE(Shown(frame->Panel("KXPanel19")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel5")));

  frame = Open("VYNOSOVA_HODNOTA_VAR4");
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(Shown(frame->Panel("KXPanel1")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel3")));
}

TEST_F(VynosTrhFrameRRTest, GranularityChoosesTheColumnsAndAsksBeforeClearing) {
  // The level is stored before the frame opens because the columns are laid out from it. With
  // parts the type column takes 644; with rooms it shrinks to 204 and leaves 440 to the columns
  // that appear.
  yield->GetData().SetDword("Granularity", rgParts);
  TFVynosTrhFrameRR* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  TKXSheet* sheet = frame->RentSheet();
  EXPECT_FALSE(sheet->Columns[TFVynosTrhFrameRR::rcObject]->GetVisible());
  EXPECT_FALSE(sheet->Columns[TFVynosTrhFrameRR::rcName]->GetVisible());
  EXPECT_EQ(sheet->Columns[TFVynosTrhFrameRR::rcType]->GetWidth(), 644);
  // One row is enough to make the change of level destructive, which is what brings up the
  // question.
  AddRentRow(false, 10, 100);
  const std::string question =
      "Přepnutí úrovně podrobnosti způsobí vymazaní tabulky výnosů. \r\nNásledně můžete opětovně převzít data z věcné hodnoty v nové struktuře. Chcete pokračovat?|Dotaz"_cp;
  answer = IDNO;
  yield->GetData().SetDword("Granularity", rgRooms);
  frame->KXGroupBox1ChangeData(false);
  EXPECT_EQ(boxes, std::vector{question});
  EXPECT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 1);
  // The level is not stored again here, so the second call works from what the first one left in
  // the data. With Yes it clears the list and lays out the columns for rooms.
  answer = IDYES;
  frame->KXGroupBox1ChangeData(false);
  EXPECT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 0);
  EXPECT_TRUE(sheet->Columns[TFVynosTrhFrameRR::rcObject]->GetVisible());
  EXPECT_EQ(sheet->Columns[TFVynosTrhFrameRR::rcObject]->GetWidth(), 150);
  EXPECT_TRUE(sheet->Columns[TFVynosTrhFrameRR::rcFloor]->GetVisible());
  EXPECT_TRUE(sheet->Columns[TFVynosTrhFrameRR::rcName]->GetVisible());
  EXPECT_EQ(sheet->Columns[TFVynosTrhFrameRR::rcType]->GetWidth(), 204);
}

// Rows taken over keep their place columns and cannot be deleted; the type takes the usual
// rent when the analysis has one and otherwise keeps the rent typed.
TEST_F(VynosTrhFrameRRTest, RentRowsTakenOverAreLockedAndTheTypeSetsTheUsualRentOrNone) {
  // Row 0 is taken over and row 1 is typed, and the indexes passed to the handlers below follow
  // that order. Both references are used to the end of the test, so the rows themselves must stay
  // in the list while a copy comes and goes.
  TFVynosTrhFrameRR* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  TKXDataClassObject& taken = AddRentRow(true, 100, 1200);
  TKXDataClassObject& typed = AddRentRow(false, 50, 900);
  // The handler receives the state by reference and changes it only to lock a cell. It is set back
  // to enabled after the locked type cell, so that the area cell is judged afresh.
  eEnableCell enabled = ecEnabled;
  frame->KXSheet1EditControlEnable(0, TFVynosTrhFrameRR::rcType, enabled);
  EXPECT_EQ(enabled, ecReadOnly);
  enabled = ecEnabled;
  frame->KXSheet1EditControlEnable(0, TFVynosTrhFrameRR::rcArea, enabled);
  EXPECT_EQ(enabled, ecEnabled);
  // No reset is needed before this call, because the check above has just found the value enabled.
  frame->KXSheet1EditControlEnable(1, TFVynosTrhFrameRR::rcObject, enabled);
  EXPECT_EQ(enabled, ecEnabled);
  EXPECT_FALSE(frame->KXSheet1CanDeleteLine(0));
  EXPECT_EQ(boxes, std::vector<std::string>{
                       "Položku převzatou z věcné hodnoty není možno smazat.|Upozornění programu Taxaro"_cp});
  EXPECT_TRUE(frame->KXSheet1CanDeleteLine(1));
  // Copying the line (the sheet's command 6) is refused for the row taken over only.
  boxes.clear();
  TKXSheet* sheet = frame->RentSheet();
  // The rows went into the list without the sheet, so its lines are rebuilt before one can be
  // focused.
  sheet->RecreateSheet();
  sheet->FocusOnColRow(TFVynosTrhFrameRR::rcArea, 0);
  ASSERT_NE(sheet->ActiveLine(), nullptr);
  DuplicateLine(*sheet);
  EXPECT_EQ(boxes, std::vector<std::string>{
                       "Položku převzatou z věcné hodnoty není možno zkopírovat.|Upozornění programu Taxaro"_cp});
  EXPECT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 2);
  // Two rows and the extra line at the end make three, so the refused copy added no line either.
  EXPECT_EQ(sheet->GetLineCnt(), 3);
  sheet->FocusOnColRow(TFVynosTrhFrameRR::rcArea, 1);
  DuplicateLine(*sheet);
  // Still the one message from row 0, so copying the typed row raised none.
  EXPECT_EQ(boxes.size(), 1u);
  ASSERT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 3);
  // The copy lies below its source, at index 2. It has to go before the sums, or a third row would
  // count in the total of 208000 checked at the end.
  sheet->DeleteLine(2);
  ASSERT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 2);

  // A change of area reckons from the unit rent: 100 * 1200 = 120000 a year, and 120000 / 12 =
  // 10000 a month.
  frame->KXSheet1DataChanged(0, TFVynosTrhFrameRR::rcArea);
  EXPECT_EQ(taken.GetDouble("Hodnota"), 120000);
  EXPECT_EQ(taken.GetDouble("Najem"), 10000);
  // A change of the monthly rent works the other way: 9000 * 12 = 108000 a year, and 108000 / 100
  // = 1080 per unit of area. The column passed to the handler decides which of the values is the
  // source.
  taken.SetDouble("Najem", 9000);
  frame->KXSheet1DataChanged(0, TFVynosTrhFrameRR::rcMonthlyRent);
  EXPECT_EQ(taken.GetDouble("Hodnota"), 108000);
  EXPECT_EQ(taken.GetDouble("JCena"), 1080);

  // Type 1201 looks up the usual rent of warehouses, which is made empty here. The 900 typed
  // earlier is replaced by 0, and the yearly value becomes 50 * 0 = 0.
  Root().SetDouble("Analyza.Obvykle najemne sklady", KX_NaN);
  typed.SetDword("Typ", 1201);
  frame->KXSheet1DataChanged(1, TFVynosTrhFrameRR::rcType);
  EXPECT_EQ(typed.GetDouble("JCena"), 0) << "no usual rent of the category: the typed rent goes";
  EXPECT_EQ(typed.GetDouble("Hodnota"), 0);
  // Type 1001 looks up the office rent: 50 * 2000 = 100000. With the 108000 of the first row the
  // total is 208000.
  Root().SetDouble("Analyza.Obvykle najemne kancelar", 2000);
  typed.SetDword("Typ", 1001);
  frame->KXSheet1DataChanged(1, TFVynosTrhFrameRR::rcType);
  EXPECT_EQ(typed.GetDouble("JCena"), 2000);
  EXPECT_EQ(typed.GetDouble("Hodnota"), 100000);
  EXPECT_EQ(yield->GetData().GetDouble("Prijmy celkem"), 208000);
}

// Category 5 (7.5 %), an average location (1.5 %) and Poland (1.0 %) give 10 %; a class C
// building refuses a negative energy surcharge, from the one table of limits.
TEST_F(VynosTrhFrameRRTest, RateBuildUpSumsTheComponentsAndTheSurchargeFollowsTheEnergyClass) {
  Root().SetDword("Nalez.Energeticky prukaz", 3);
  TFVynosTrhFrameRR* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  TKXDataObject& data = yield->GetData();
  // An empty component would keep the total from being summed, so the ones not chosen below have
  // to be 0.
  for (const char* component : kCapRateComponents) data.SetDouble(component, 0);
  // Stands in for a user's pick. The code is stored before the handler runs, and the total is
  // brought up to date by the handler, so the order of the lines matters.
  const auto choose = [&](TKXSelection* choice, const char* item, std::uint32_t value) {
    data.SetDword(item, value);
    choice->OnChangeData(choice, std::int32_t(value), false);
    choice->GetData();
  };
  choose(frame->BuildUp(false).category, "MK kategorie nemovitosti code", 5);
  choose(frame->BuildUp(false).rating, "MK rating lokality code", 3);
  choose(frame->BuildUp(false).country, "MK riziko zeme code", 4);
  EXPECT_DOUBLE_EQ(data.GetDouble("Urok"), 10.0);
  EXPECT_DOUBLE_EQ(data.GetDouble("Mira kapitalizace"), 10.0);
  // Entry 8 of the rates is the total, which has to show the sum as well as store it.
  EXPECT_DOUBLE_EQ(frame->BuildUp(false).rates[8]->ShownValue(), 10.0);

  // The lower limit is read from one build-up and the upper one from the other; energy class 3
  // allows 0 to 2.
  EXPECT_EQ(frame->BuildUp(false).rates[5]->MinValue, 0);
  EXPECT_EQ(frame->BuildUp(true).rates[5]->MaxValue, 2);
  TKXString message;
  // Starts as true, so the refusal below can only come from the validator.
  bool accepted = true;
  frame->BuildUp(false).rates[5]->OnValidate(frame->BuildUp(false).rates[5], -0.5, message, accepted);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(std::string(message.c_str()), "Pro budovu kategorie PENB C nebo D může být přirážka nejméně 0.0%."_cp);
  Grab(frame, "buildup");
}

TEST_F(VynosTrhFrameRRTest, TakeOverFromTheCostMethodAndRepricing) {
  TKXObject* building = AddObject(buildings, 0);
  building->GetData().SetString("Name", "Budova A");
  TKXDataClassObject& cost = building->GetMethod(0)->GetData();
  // Floors already in the new method would add rows of their own to the take-over, so the list is
  // emptied, and so are the rooms of each floor below.
  cost.GetList("Podlazi")->Clear(true);
  // One office on each floor, 12.5 + 7.5 = 20 in all. At the usual rent of 2400 the total is
  // 48000, and at 1200 it is 24000.
  for (const auto& [floorName, area] : {std::pair{"1.NP", 12.5}, {"2.NP", 7.5}}) {
    TKXDataClassObject& floor = Append(cost, "Podlazi");
    floor.SetString("Nazev", floorName);
    floor.GetList("Jednotky")->Clear(true);
    TKXDataClassObject& room = Append(floor, "Jednotky");
    room.SetString("Nazev", "Kancelář"_cp);
    room.SetDword("Typ_vymery_ex", 1000);
    room.SetDouble("Prepoctena_plocha", area);
  }
  yield->GetData().SetDword("Granularity", rgRooms);
  Root().SetDouble("Analyza.Obvykle najemne kancelar", 2400);
  TFVynosTrhFrameRR* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  // With the list empty, the two rows counted below come from the take-over alone.
  yield->GetData().GetList("Vynosy")->Clear(true);
  QTest::mouseClick(frame->Button(1), Qt::LeftButton);
  // The take-over asks nothing.
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 2);
  EXPECT_EQ(yield->GetData().GetDouble("Prijmy celkem"), 48000);
  Grab(frame, "takeover");
  // Changing the analysis does not touch the rows. They keep the old price until button 2 is
  // answered with Yes, so the total stays at 48000 after No.
  Root().SetDouble("Analyza.Obvykle najemne kancelar", 1200);
  answer = IDNO;
  QTest::mouseClick(frame->Button(2), Qt::LeftButton);
  EXPECT_EQ(yield->GetData().GetDouble("Prijmy celkem"), 48000);
  answer = IDYES;
  QTest::mouseClick(frame->Button(2), Qt::LeftButton);
  // One question for each click on button 2; the take-over before them added none.
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0],
            "Tato funkce nastaví hodnoty nájmu prodle provedené analýzy tržního nájemného. \r\nV důsledku toho dojde k přepsání stávajících dat. Chcete pokračovat?|Dotaz"_cp);
  EXPECT_EQ(yield->GetData().GetDouble("Prijmy celkem"), 24000);
}

TEST_F(VynosTrhFrameRRTest, UnitsOfTheCostMethodAskFirst) {
  TFVynosTrhFrameRR* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  AddRentRow(false, 10, 100);
  answer = IDNO;
  // Button 4 is hidden in this variant, so its handler is called directly instead of through a
  // click.
  frame->KXButton4Click();
  EXPECT_EQ(boxes, std::vector<std::string>{
                       "Tato funkce nastaví seznam výnosů podle zadání ve věcné hodnotě. \r\nVšechny zadané údaje v tabulce výnosy budou smazány. Chcete pokračovat?|Dotaz"_cp});
  EXPECT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 1);
}

// The other state's rows replace this method's, which keeps its state, its unit overview and
// the columns of the level of detail copied.
TEST_F(VynosTrhFrameRRTest, CopyFromTheOtherStateKeepsItsOwnStateAndOverview) {
  Root().SetDword("Titulni strana.Typ stavby", 4);
  auto* current = AddObject(yields, 0);
  // Moves the method's object from the list of one state to that of the other. It is extracted
  // before it is inserted, so it is never in both lists, and it stays alive in between.
  review->Objects(false)->Extract(rent);
  review->Objects(true)->Insert(rent);
  TKXDataClassObject& source = current->GetMethod(0)->GetData();
  source.SetBool("IsFuture", false);
  // The two methods start at different levels, parts in the source and rooms here. The object
  // column hidden at the end shows that the level came over with the rows.
  source.SetDword("Granularity", rgParts);
  source.GetList("Vynosy")->Clear(true);
  Append(source, "Vynosy").SetDouble("Hodnota", 50000);
  yield->GetData().SetBool("IsFuture", true);
  yield->GetData().SetDword("Granularity", rgRooms);
  // The two methods are given different overview objects, so comparing pointers after the copy
  // tells whether this method kept its own.
  TKXDataObject* overview = Root().GetDataObject("Prehled jednotek BS");
  yield->GetData().GetDataObject("Prehled jednotek") = overview;
  source.GetDataObject("Prehled jednotek") = Root().GetDataObject("Prehled jednotek");
  TFVynosTrhFrameRR* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(Shown(frame->Button(5)));
  EXPECT_EQ(std::string(frame->Button(5)->GetCaption().c_str()), "Převzít data ze stávajícího stavu"_cp);
  QTest::mouseClick(frame->Button(5), Qt::LeftButton);
  EXPECT_TRUE(yield->GetData().GetBool("IsFuture"));
  EXPECT_EQ(yield->GetData().GetDataObject("Prehled jednotek"), overview);
  EXPECT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 1);
  // The total is reckoned again from the copied row, which carries 50000.
  EXPECT_EQ(yield->GetData().GetDouble("Prijmy celkem"), 50000);
  EXPECT_FALSE(frame->RentSheet()->Columns[TFVynosTrhFrameRR::rcObject]->GetVisible());
}

TEST_F(VynosTrhFrameRRTest, UnitOverviewTakeOverEmptiesTheRowsEvenWithoutAList) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 173);
  TKXDataObject& overview = *Root().GetDataObject("Prehled jednotek");
  overview.GetList("Jednotky")->Clear(true);
  TKXDataClassObject& unit = Append(overview, "Jednotky");
  unit.SetString("Cislo jednotky", "12/3");
  unit.SetDouble("Zapocitatelna plocha", 50);
  overview.SetDword("Typ seznamu jednotek", 2);
  // The unit counts 50, so its row is worth 50 * 1800 = 90000.
  Root().SetDouble("Analyza.Obvykle najemne obytne", 1800);
  TFVynosTrhFrameRR* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(Shown(frame->Button(3)));
  // An empty list lets the first click pass without a question.
  yield->GetData().GetList("Vynosy")->Clear(true);
  QTest::mouseClick(frame->Button(3), Qt::LeftButton);
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 1);
  TKXDataObject& row = *static_cast<TKXDataObject*>(yield->GetData().GetList("Vynosy")->GetItem(0)->GetInternalData());
  EXPECT_EQ(std::string(row.GetString("Nazev").c_str()), "12/3");
  EXPECT_EQ(row.GetDword("Typ"), 0u);
  EXPECT_EQ(row.GetDouble("Hodnota"), 90000);
  // Now there is a row to lose, so the second click asks. The test leaves answer at its initial
  // value, which therefore has to let the emptying go on.
  overview.SetDword("Typ seznamu jednotek", 0);
  QTest::mouseClick(frame->Button(3), Qt::LeftButton);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 0);
  EXPECT_EQ(frame->RentSheet()->GetLineCnt(), 1);  // the extra line alone
  EXPECT_EQ(yield->GetData().GetDouble("Prijmy celkem"), 0);
}

// The type column offers the appraisal's space types, land last.
TEST_F(VynosTrhFrameRRTest, TheTypeColumnOffersLandLast) {
  TFVynosTrhFrameRR* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  // The handler hands back a pointer to a list of items closed by an end row, so the null check
  // must come before the walk.
  const SelItem* params = nullptr;
  frame->RentSheet()->OnSelectionSetParams(static_cast<TSheetModel*>(frame->RentSheet()), 0, TFVynosTrhFrameRR::rcType, AnsiString("Typ"), params);
  ASSERT_NE(params, nullptr);
  // The walk looks one item ahead and stops on the last real one, so the list needs at least one
  // item before its end row.
  const SelItem* last = params;
  while (last[1].id != kSelItemEnd) ++last;
  EXPECT_EQ(last->id, 8000u);
  EXPECT_EQ(std::string(last->text), "Pozemky");
}

}  // namespace
