/*
 * Opens the cost method's equipment sheet in a live window and checks it through the records
 * behind it. Tests set fields on the building's records, open the frame for a variant and a set of
 * appraisal codes, then call the handlers the sheet and buttons would call, and read back the
 * rows, the shown columns and panels, and the number of recalculation requests. A second, hidden
 * analytic frame lives in the same window, because adding, renaming or deleting an element must
 * also change the analytic list and its sheet. Dialogs and message boxes get their answers
 * registered before the step that opens them.
 */
#include "appraisal/methods/cost/forms/VecnaVybaveniFrame.h"
#include "appraisal/methods/cost/forms/VecnaAnalytikaFrame.h"
#include "appraisal/methods/cost/forms/VecnaDetail.h"
#include "appraisal/methods/cost/forms/VlozKonstr.h"

#include "MessageSink.h"
#include "VecnaRowsTesting.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"
#include "tests/appraisal/sections/forms/ModalTesting.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vecnarows::CellText;
using vecnarows::Codes;
using vecnarows::Row;
using VybaveniFrame = TFVecnaVybaveniFrame;

// Holds one building and at most one open window for a test. Open must come before the helpers
// that use the frame, and calling it again replaces the window and both frame pointers, while the
// building's records and the recalculation count carry on.
class VecnaVybaveniFrameTest : public testing::Test {
 protected:
  // The short form fills in default codes for a state class; tests that need another methodology
  // build the codes themselves and use the overload below.
  VybaveniFrame& Open(std::uint8_t variant, std::uint8_t stateClass = 1) { return Open(variant, Codes(stateClass)); }
  VybaveniFrame& Open(std::uint8_t variant, const AppraisalCodes& codes) {
    window = building.Window();
    frame = new VybaveniFrame(window.get());
    analytic = new TFVecnaAnalytikaFrame(window.get());
    analytic->hide();
    // Connected before SetLayout, so a recalculation requested during the layout would be counted
    // too. The tests that expect exact totals after Open therefore also show that opening requests
    // none. The hook runs inside the signal, which lets a test look at the records at the moment
    // the price would be computed.
    QObject::connect(frame, &VybaveniFrame::RecalculateRequested, [this] {
      ++recalculations;
      if (onRecalculate) onRecalculate();
    });
    // Both frames get the same codes and variant, so that their sheets describe the same building
    // in the same way.
    frame->SetLayout(codes, variant);
    analytic->SetLayout(codes, variant);
    // isVisible() is true only when the ancestors are shown as well, so the panel and button
    // checks mean nothing until the window itself is shown.
    window->show();
    QApplication::processEvents();
    return *frame;
  }
  TKXSheet& Sheet() { return *frame->Sheet(); }
  // Asks the column's own flag and not a widget, so the answer doesn't depend on scrolling or on
  // the size of the window.
  bool Shown(int col) { return Sheet().Columns[col]->GetVisible(); }
  // Asks the frame's handler directly. The state goes in as ecEnabled, so a handler that leaves it
  // alone reads as an enabled cell; the other states can only come from the handler.
  eEnableCell State(int row, int col) {
    eEnableCell state = ecEnabled;
    frame->VybaveniSheetEditControlEnable(&Sheet(), row, col, state);
    return state;
  }
  bool PanelShown(const char* name) { return frame->findChild<TKXPanel*>(name)->isVisible(); }
  // Adds an element through the sheet's last line, answering "Další konstrukce" as given.
  void AddElement(const char* name, double price, bool ok) {
    // Registered before AddLine, since the dialog opens as a consequence of that call and has to
    // be answered from within.
    modaltest::OnNextWindow<TFVlozKonstr>([name, price, ok](TFVlozKonstr& dialog) {
      dialog.NameEdit()->SetText(name);
      // The name goes the way of typed text: set, marked as edited, then stored with a null value
      // pointer so that the edit's own text is taken. The price below is handed over as a value
      // instead.
      dialog.NameEdit()->SetEdited();
      dialog.NameEdit()->SetData(nullptr, setStore);
      dialog.PriceEdit()->SetData(&price, setStore);
      if (ok)
        dialog.OkButtonClick();
      else
        dialog.CancelButtonClick();
    });
    Sheet().AddLine();
    QApplication::processEvents();
  }

  // Declared before the window so that it is destroyed after it: the window and its frames show
  // this building's records until they are gone.
  vecnarows::Building building;
  std::unique_ptr<reviewformtest::TReviewForm> window;
  // Created under the window and not deleted here. After window.reset() the two frame pointers
  // must not be used until Open has set them again.
  VybaveniFrame* frame = nullptr;
  TFVecnaAnalytikaFrame* analytic = nullptr;
  int recalculations = 0;
  // May stay empty; the signal handler tests it before the call.
  std::function<void()> onRecalculate;
};

TEST_F(VecnaVybaveniFrameTest, TheRegulationVariantShowsTheFamilyHousesElementsWithRatings) {
  Open(1);
  // The sheet must show the building's own list and not a copy, since the tests change rows
  // through the building and expect the frame to see it.
  ASSERT_EQ(Sheet().BoundList(), building.Elements());
  EXPECT_EQ(building.Elements()->GetCount(), 26);
  EXPECT_EQ(Sheet().LineTotal(), 27) << "26 elements and the line that adds one";
  EXPECT_EQ(CellText(Sheet(), VybaveniFrame::kNameColumn, 0), "Základy"_cp);
  // Shares are formatted with two decimals and a decimal comma, so 8.2 is shown as "8,20".
  EXPECT_EQ(CellText(Sheet(), VybaveniFrame::kShareColumn, 0), "8,20");
  EXPECT_EQ(CellText(Sheet(), VybaveniFrame::kNameColumn, 1), "Zdivo");
  EXPECT_STREQ(Sheet().ShownExtraLineText().c_str(), "Poklepáním přidáte další konstrukci"_cp);
  for (int col : {2, 3, 7, 8, 9, 10, 11}) EXPECT_TRUE(Shown(col)) << col;
  for (int col : {6, 14, 15, 16, 17, 18, 19, 20}) EXPECT_FALSE(Shown(col)) << col;
  EXPECT_STREQ(frame->Legend()->GetText().c_str(),
               "LEGENDA: o.p. ... objemový podíl konstrukce, P ... podstandard, S ... standard, N ... nadstandard, C ... nevyskytuje se"_cp);
  EXPECT_TRUE(PanelShown("StandardPanel"));
  EXPECT_FALSE(PanelShown("RozestavenostPanel"));
  EXPECT_FALSE(frame->CompletionZeroButton()->isVisible());
  // Selecting a line is what fills the description beside the sheet, so the handler is run before
  // the text is checked.
  frame->VybaveniSheetSelect();
  EXPECT_TRUE(frame->StandardDescription()->JoinedLines().empty()) << "no placeholder text for the appraiser";
  vecnarows::SavePicture(*frame, "vybaveni_variant1");
}

// Variant 0 works on the building's element list, while variant 2 binds the sheet to the separate
// list "Skladba". Both are opened in turn over the same building.
TEST_F(VecnaVybaveniFrameTest, TheCatalogueAndBudgetVariantsShowTheirOwnColumns) {
  Open(0);
  EXPECT_TRUE(Shown(VybaveniFrame::kManualColumn));
  for (int col : {7, 8, 9, 11, 19, 20}) EXPECT_FALSE(Shown(col)) << col;
  EXPECT_STREQ(frame->Legend()->GetText().c_str(),
               "LEGENDA: X ... stanovit cenu konstrukce manuálně, C ... chybějící konstrukce"_cp);
  EXPECT_FALSE(PanelShown("StandardPanel"));
  vecnarows::SavePicture(*frame, "vybaveni_variant0");

  // The budget list gets one row, so that the cell questions below about row 0 have a record to
  // look at.
  building.method.GetList("Skladba")->Insert(new TKXDataClassObject(&DC_VECNA_VYBAVENI_ITEM));
  // Open creates the new window before its assignment destroys the old one. Dropping the old one
  // here keeps two windows from showing the same records at once.
  window.reset();
  Open(2);
  EXPECT_EQ(Sheet().BoundList(), building.method.GetList("Skladba"));
  for (int col : {0, 1, 4, 5, 12, 13, 19, 20}) EXPECT_TRUE(Shown(col)) << col;
  for (int col : {2, 3, 6, 7, 10, 11}) EXPECT_FALSE(Shown(col)) << col;
  EXPECT_EQ(State(0, VybaveniFrame::kPriceColumn), ecEnabled) << "budget items are priced by hand";
  EXPECT_EQ(State(0, VybaveniFrame::kEditColumn), ecEnabled);
  // Starts as false and has to stay so: the frame's handler must not grant deletion here. The
  // element variants are tested from the opposite start value.
  bool can = false;
  frame->VybaveniSheetCanDeleteLine(&Sheet(), 0, can);
  EXPECT_FALSE(can) << "the sheet's own rule stands in the budget variant";
  vecnarows::SavePicture(*frame, "vybaveni_variant2");
}

// Runs one building through combinations of state class, future flag and cost kinds, and expects
// the columns and the panels that belong to them to appear and vanish together.
TEST_F(VecnaVybaveniFrameTest, TheBuildingStateDecidesCompletionDemolitionAndReconstruction) {
  struct Case {
    std::uint8_t stateClass;
    bool future;
    std::uint8_t constructionCosts, demolitionCosts;
    bool completion, demolition, reconstruction, cost;
  };
  // State class 2 brings completion alone. State class 3 adds demolition, and with cost kinds 2/2
  // also reconstruction and the cost panel; with 0/1 those last two stay hidden. The future flag
  // turns everything off even for state class 3 with 2/2.
  const Case cases[] = {
      {1, false, 2, 2, false, false, false, false}, {2, false, 2, 2, true, false, false, false},
      {3, true, 2, 2, false, false, false, false},  {3, false, 2, 2, true, true, true, true},
      {3, false, 0, 1, true, true, false, false},
  };
  for (const Case& c : cases) {
    // The fields are written for each case, because the building keeps the values of the case
    // before, and they are written before Open, so that the layout is made from them.
    building.method.SetBool("IsFuture", c.future);
    building.Costs()->SetByte("Typ konstrukce", c.constructionCosts);
    building.Costs()->SetByte("Typ bourani", c.demolitionCosts);
    // The old window goes first, before the changed records are laid out in a new one.
    window.reset();
    Open(1, c.stateClass);
    const std::string what = std::to_string(c.stateClass) + (c.future ? " future" : "") + " " +
                             std::to_string(c.constructionCosts) + "/" + std::to_string(c.demolitionCosts);
    EXPECT_EQ(Shown(VybaveniFrame::kCompletionColumn), c.completion) << what;
    // Completion and demolition each take two neighbouring columns, and both of a pair must follow
    // the same condition.
    EXPECT_EQ(Shown(VybaveniFrame::kCompletionColumn + 1), c.completion) << what;
    EXPECT_EQ(Shown(VybaveniFrame::kDemolitionColumn), c.demolition) << what;
    EXPECT_EQ(Shown(VybaveniFrame::kDemolitionColumn + 1), c.demolition) << what;
    EXPECT_EQ(Shown(VybaveniFrame::kReconstructionColumn), c.reconstruction) << what;
    EXPECT_EQ(PanelShown("RozestavenostPanel"), c.completion) << what;
    EXPECT_EQ(frame->CompletionFullButton()->isVisible(), c.completion) << what;
    EXPECT_EQ(PanelShown("BouraniPanel"), c.demolition) << what;
    EXPECT_EQ(PanelShown("NakladyPanel"), c.cost) << what;
    EXPECT_FALSE(frame->CompletionManual()->isVisible()) << "methodology 1 enters no completion by hand";
    EXPECT_FALSE(frame->CompletionTotal()->isEnabled()) << what;
  }
  vecnarows::SavePicture(*frame, "vybaveni_current_state");
}

// Columns 7 and 8 stand for the fields S1 and S2. The record is changed between the questions
// without reloading the sheet, so the handler has to read the row anew at each call.
TEST_F(VecnaVybaveniFrameTest, CellsFollowTheRatingsTheManualPriceAndAddedRows) {
  TKXDataObject& first = Row(building.Elements(), 0);
  first.SetBool("S2", true);
  Open(1);
  EXPECT_EQ(State(0, 8), ecReadOnly) << "a checked rating changes by checking another";
  EXPECT_EQ(State(0, 7), ecEnabled);
  EXPECT_EQ(State(0, VybaveniFrame::kMissingColumn), ecEnabled);
  EXPECT_EQ(State(0, VybaveniFrame::kPriceColumn), ecDisabled);
  // Setting "Manual" alone opens the price cell; no handler has to run in between.
  first.SetBool("Manual", true);
  EXPECT_EQ(State(0, VybaveniFrame::kPriceColumn), ecEnabled);
  // A row from the building's original list offers neither edit nor delete. Rows added by the user
  // do, as the test for added elements checks with the same two columns.
  EXPECT_EQ(State(0, VybaveniFrame::kEditColumn), ecHidden);
  EXPECT_EQ(State(0, VybaveniFrame::kDeleteColumn), ecHidden);
  // Starts as true, so the false expected below proves that the handler refused the deletion and
  // didn't merely leave the value alone.
  bool can = true;
  frame->VybaveniSheetCanDeleteLine(&Sheet(), 0, can);
  EXPECT_FALSE(can);
  frame->VybaveniSheetCanInsertLine(&Sheet(), 3, can);
  EXPECT_FALSE(can) << "elements are added after the last one only";
  // With elements at 0 to 25, index 26 is the line after the last one. The flag comes in as false
  // from the question before, so true can only be the handler's answer.
  frame->VybaveniSheetCanInsertLine(&Sheet(), 26, can);
  EXPECT_TRUE(can);
}

// The test plays the sheet's part: it writes the field as an edit would and then reports the
// changed cell. The handler must first clear the fields that contradict the edit and then ask for
// the recalculation.
TEST_F(VecnaVybaveniFrameTest, AnEditMakesTheRowConsistentBeforeThePriceIsComputed) {
  TKXDataObject& first = Row(building.Elements(), 0);
  // The row starts as missing, so that rating it has something to clear.
  first.SetBool("S4", true);
  Open(1, 3);
  // Starts as true and is overwritten inside the recalculation signal. False afterwards shows two
  // things: the signal was sent, and S4 was already cleared when it was.
  bool missingWhenComputed = true;
  onRecalculate = [&] { missingWhenComputed = first.GetBool("S4"); };
  first.SetBool("S1", true);
  frame->VybaveniSheetDataChanged(&Sheet(), 0, 7);
  EXPECT_FALSE(missingWhenComputed) << "the price is computed from the rated row";
  EXPECT_FALSE(first.GetBool("S4"));
  // The opposite direction: marking the element as missing must drop its rating S1.
  first.SetBool("S4", true);
  frame->VybaveniSheetDataChanged(&Sheet(), 0, VybaveniFrame::kMissingColumn);
  EXPECT_FALSE(first.GetBool("S1"));
  first.SetDouble("Rozestavenost", 80);
  frame->VybaveniSheetDataChanged(&Sheet(), 0, VybaveniFrame::kCompletionColumn);
  // A changed completion also sets the row's KDR.
  EXPECT_TRUE(first.GetBool("KDR"));
  // Three reported edits give three requests, so the follow-up changes to the row's other fields
  // don't cause requests of their own.
  EXPECT_EQ(recalculations, 3);
}

TEST_F(VecnaVybaveniFrameTest, AnAddedElementGetsItsAnalyticRowAndCancellingAddsNothing) {
  Open(0);
  // The element list starts with 26 rows, so the new one lands at index 26 and gets the number 27,
  // its index plus one. The analytic list gets a row with the same number and name.
  AddElement("Pergola", 50'000, true);
  ASSERT_EQ(building.Elements()->GetCount(), 27);
  TKXDataObject& added = Row(building.Elements(), 26);
  EXPECT_TRUE(added.GetBool("S5"));
  EXPECT_EQ(added.GetByte("Konstrukce"), 27);
  EXPECT_STREQ(added.GetString("Název konstrukce"_cp).c_str(), "Pergola");
  EXPECT_DOUBLE_EQ(added.GetDouble("Cena"), 50'000);
  ASSERT_EQ(building.Analytic()->GetCount(), 27);
  EXPECT_EQ(Row(building.Analytic(), 26).GetByte("Konstrukce"), 27);
  // The two records spell the name field differently: with an accent in the element row, without
  // it in the analytic row. Mixing them up would address a field the record doesn't have.
  EXPECT_STREQ(Row(building.Analytic(), 26).GetString("Nazev konstrukce").c_str(), "Pergola");
  // 27 analytic rows and one extra line.
  EXPECT_EQ(analytic->Sheet()->LineTotal(), 28) << "the analytic sheet reloads";
  // At least one request is needed; the test leaves open how many steps of the addition ask for
  // one.
  EXPECT_GE(recalculations, 1);
  EXPECT_EQ(State(26, VybaveniFrame::kEditColumn), ecEnabled);
  EXPECT_EQ(State(26, VybaveniFrame::kDeleteColumn), ecEnabled);

  // The dialog is filled in before it is cancelled, so the check covers an entry already begun.
  // Both lists and the sheet must keep the counts they had with Pergola.
  AddElement("Terasa", 1, false);
  EXPECT_EQ(building.Elements()->GetCount(), 27) << "a cancelled element is not added";
  EXPECT_EQ(building.Analytic()->GetCount(), 27);
  EXPECT_EQ(Sheet().LineTotal(), 28);
  vecnarows::SavePicture(*frame, "vybaveni_added");
}

// Goes through a real mouse event instead of AddLine, so it covers the way from the double click
// to the dialog.
TEST_F(VecnaVybaveniFrameTest, DoubleClickingTheLastLineAddsAnElement) {
  Open(1);
  window->activateWindow();
  bool asked = false;
  // The dialog is confirmed without a name or price, which is enough for the element and its
  // analytic row to be added.
  modaltest::OnNextWindow<TFVlozKonstr>([&asked](TFVlozKonstr& dialog) {
    asked = true;
    dialog.OkButtonClick();
  });
  TGridLine* last = Sheet().LineAt(Sheet().ExtraLineIndex());
  ASSERT_NE(last, nullptr);
  // The height comes from the line itself, so the click hits its middle whatever the row height
  // is.
  const QPoint point(60, last->GetTop() + last->GetHeight() / 2);
  QTest::mouseDClick(&Sheet(), Qt::LeftButton, {}, point);
  QApplication::processEvents();
  EXPECT_TRUE(asked);
  EXPECT_EQ(building.Elements()->GetCount(), 27);
  EXPECT_EQ(building.Analytic()->GetCount(), 27);
}

// Two elements are added so that one is left behind the deleted one: Pergola at index 26 and
// Terasa at index 27. The first is renamed, renamed again but cancelled, and finally deleted.
TEST_F(VecnaVybaveniFrameTest, RenamingAndDeletingAnAddedElementKeepTheAnalyticRowsInStep) {
  Open(0);
  AddElement("Pergola", 50'000, true);
  AddElement("Terasa", 20'000, true);
  ASSERT_EQ(building.Elements()->GetCount(), 28);

  modaltest::OnNextWindow<TFVlozKonstr>([](TFVlozKonstr& dialog) {
    dialog.NameEdit()->SetText("Altán"_cp);
    dialog.NameEdit()->SetEdited();
    dialog.NameEdit()->SetData(nullptr, setStore);
    dialog.OkButtonClick();
  });
  frame->VybaveniSheetButtonClick(&Sheet(), 26, VybaveniFrame::kEditColumn);
  EXPECT_STREQ(Row(building.Analytic(), 26).GetString("Nazev konstrukce").c_str(), "Altán"_cp);
  // The new name is stored from the edit before Cancel is pressed, so the row keeps its old name
  // only if cancelling undoes what the dialog stored.
  modaltest::OnNextWindow<TFVlozKonstr>([](TFVlozKonstr& dialog) {
    dialog.NameEdit()->SetText("Kůlna"_cp);
    dialog.NameEdit()->SetEdited();
    dialog.NameEdit()->SetData(nullptr, setStore);
    dialog.CancelButtonClick();
  });
  frame->VybaveniSheetButtonClick(&Sheet(), 26, VybaveniFrame::kEditColumn);
  EXPECT_STREQ(Row(building.Elements(), 26).GetString("Název konstrukce"_cp).c_str(), "Altán"_cp)
      << "cancelling the dialog keeps the row as it was";
  EXPECT_STREQ(Row(building.Analytic(), 26).GetString("Nazev konstrukce").c_str(), "Altán"_cp);

  MessageSink messages;
  // The question is first answered with No, which must leave the list alone. The number in its
  // text is the element's, 27, and not the row index 26.
  messages.Answer(IDNO);
  frame->VybaveniSheetButtonClick(&Sheet(), 26, VybaveniFrame::kDeleteColumn);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_STREQ(messages.Shown()[0].text.c_str(), "Chcete položku č. 27 Altán opravdu odstranit?"_cp);
  EXPECT_STREQ(messages.Shown()[0].caption.c_str(), "Dotaz");
  EXPECT_EQ(building.Elements()->GetCount(), 28);
  messages.Answer(IDYES);
  frame->VybaveniSheetButtonClick(&Sheet(), 26, VybaveniFrame::kDeleteColumn);
  // Terasa moves up from index 27 to 26 and must be renumbered to 27 in both lists. Otherwise the
  // numbers would have a gap, and the element and its analytic row would no longer match.
  ASSERT_EQ(building.Elements()->GetCount(), 27);
  EXPECT_EQ(Row(building.Elements(), 26).GetByte("Konstrukce"), 27);
  EXPECT_STREQ(Row(building.Elements(), 26).GetString("Název konstrukce"_cp).c_str(), "Terasa");
  ASSERT_EQ(building.Analytic()->GetCount(), 27);
  EXPECT_EQ(Row(building.Analytic(), 26).GetByte("Konstrukce"), 27);
  EXPECT_STREQ(Row(building.Analytic(), 26).GetString("Nazev konstrukce").c_str(), "Terasa");
  EXPECT_EQ(analytic->Sheet()->LineTotal(), 28) << "27 rows and the hidden extra line";
  EXPECT_EQ(Sheet().LineTotal(), 28);
}

// The menu has two sources: texts the user typed into a description before, and catalogue items
// that fit the element. Choosing a catalogue item can change more than the text.
TEST_F(VecnaVybaveniFrameTest, TheDescriptionMenuOffersTheCatalogueAndRemembersTypedTexts) {
  // The row of the building type is the index into the item's "Stav.%" array, so the state below
  // applies to family houses.
  const std::uint16_t typeRow = FindTypStavby(vecnarows::kFamilyHouse).row;
  auto* missing = new TKXDataClassObject(&DC_EDITOR_ITEM);
  missing->SetString("Nazev", "bez základů"_cp);
  missing->SetByte("Konstrukce", 1);
  missing->SetDword("Vyhlaska", 1);
  // This state makes the item stand for a missing element: choosing it must set S4 and clear the
  // price, not just fill in the description.
  missing->SetByte("Stav.%", 8, typeRow);
  ASSERT_TRUE(EditorVybaveni().AddEditorItem(missing, 2));
  TKXDataObject& first = Row(building.Elements(), 0);
  // A price is needed beforehand, or the zero expected after the choice would prove nothing.
  first.SetDouble("Cena", 12'000);
  Open(0);
  first.SetString("Popis", "betonové pasy"_cp);
  // Reporting the changed description is what makes the frame remember the text; writing the field
  // alone would not tell it.
  frame->VybaveniSheetDataChanged(&Sheet(), 0, VybaveniFrame::kDescriptionColumn);

  frame->VybaveniSheetButtonClick(&Sheet(), 0, VybaveniFrame::kDescriptionButtonColumn);
  std::vector<std::string> captions;
  QAction* missingItem = nullptr;
  // Menu captions are Unicode and are compared with plain UTF-8 literals, while the texts in the
  // records are compared with _cp literals.
  for (QAction* item : frame->DescriptionMenu()->actions()) {
    captions.push_back(item->text().toStdString());
    if (item->text() == QString::fromUtf8("bez základů")) missingItem = item;
  }
  EXPECT_NE(std::find(captions.begin(), captions.end(), "betonové pasy"), captions.end()) << "a remembered text";
  ASSERT_NE(missingItem, nullptr);
  vecnarows::SavePicture(*frame->DescriptionMenu(), "vybaveni_menu");
  frame->DescriptionMenu()->hide();
  // The handler is called with the action itself, after the menu has been hidden, so no mouse
  // click on the popup is needed.
  frame->DescriptionMenuClick(missingItem);
  EXPECT_STREQ(first.GetString("Popis").c_str(), "bez základů"_cp);
  EXPECT_TRUE(first.GetBool("S4"));
  EXPECT_EQ(first.GetDouble("Cena"), 0);
  // The catalogue is shared by the whole test program, so the item added here is removed again
  // before other tests fill their menus.
  EditorVybaveni().Clear();
}

TEST_F(VecnaVybaveniFrameTest, TheDescriptionMenuFollowsTheBuildingTypesKindUnderPriceSystemShares) {
  const std::uint16_t typeRow = FindTypStavby(vecnarows::kFamilyHouse).row;
  auto* walls = new TKXDataClassObject(&DC_EDITOR_ITEM);
  walls->SetString("Nazev", "cihelné zdivo"_cp);
  walls->SetByte("Konstrukce", 1);
  walls->SetDword("Vyhlaska", 1);
  walls->SetByte("Stav.%", 1, typeRow);
  // The item is filed under the kind of the building type, looked up and not written as a number,
  // because that is the kind the menu is expected to search.
  ASSERT_TRUE(EditorVybaveni().AddEditorItem(walls, FindTypStavby(vecnarows::kFamilyHouse).kind));
  Open(0);
  // The value is changed while the frame stays open, so the menu has to be put together at each
  // click. The same item must be offered under both values.
  for (std::uint32_t sharesKind : {201u, 202u}) {
    building.method.SetDword("Vybaveni typ", sharesKind);
    frame->VybaveniSheetButtonClick(&Sheet(), 0, VybaveniFrame::kDescriptionButtonColumn);
    std::vector<QString> captions;
    for (QAction* item : frame->DescriptionMenu()->actions()) captions.push_back(item->text());
    frame->DescriptionMenu()->hide();
    EXPECT_NE(std::find(captions.begin(), captions.end(), QString::fromUtf8("cihelné zdivo")), captions.end())
        << "shares of price system " << sharesKind;
  }
  EditorVybaveni().Clear();
}

// Types into the cell editors, so that a limit set on the column would show up here as well as one
// in the frame. Both values lie above 100, and the second also covers the decimal comma.
TEST_F(VecnaVybaveniFrameTest, CompletionAndDemolitionCellsTakeAnyPercentage) {
  Open(0, 3);
  TKXDataObject& first = Row(building.Elements(), 0);
  ASSERT_TRUE(vecnarows::TypeIntoCell(Sheet(), VybaveniFrame::kCompletionColumn, 0, "150"));
  EXPECT_DOUBLE_EQ(first.GetDouble("Rozestavenost"), 150);
  ASSERT_TRUE(vecnarows::TypeIntoCell(Sheet(), VybaveniFrame::kDemolitionColumn, 0, "120,5"));
  EXPECT_DOUBLE_EQ(first.GetDouble("Bouraci_prace"), 120.5);
}

// The two buttons set the completion of the rows and of the method together, one to 0 and the
// other to 100. The second part takes the demolition total from computed to typed and back.
TEST_F(VecnaVybaveniFrameTest, CompletionButtonsAndManualTotals) {
  TKXCheckBox* check = nullptr;
  Open(1, 3);
  frame->KXButton5Click();
  // Row 4 stands for the list, to show that the button reaches past the first row.
  EXPECT_EQ(Row(building.Elements(), 4).GetDouble("Rozestavenost"), 0);
  EXPECT_EQ(building.method.GetDouble("Rozestavenost"), 0);
  frame->KXButton6Click();
  EXPECT_EQ(Row(building.Elements(), 4).GetDouble("Rozestavenost"), 100);
  EXPECT_EQ(building.method.GetDouble("Rozestavenost"), 100);
  // One request for each button, although many rows were changed.
  EXPECT_EQ(recalculations, 2);

  check = frame->DemolitionManual();
  EXPECT_FALSE(frame->DemolitionTotal()->isEnabled());
  check->Toggle();
  EXPECT_TRUE(building.method.GetBool("IsBouraniManual"));
  EXPECT_TRUE(frame->DemolitionTotal()->isEnabled());
  // A typed total is not capped, as the rows' own percentages are not.
  frame->DemolitionTotal()->setFocus();
  frame->DemolitionTotal()->SetText("120,5");
  // With no value given, the edit parses its own text, so "120,5" has to pass both the parsing and
  // any limit before it is stored as 120.5.
  EXPECT_TRUE(frame->DemolitionTotal()->SetData(nullptr, setStore));
  EXPECT_DOUBLE_EQ(building.method.GetDouble("Bourani"), 120.5);
  // Counted from here, so that only the request caused by switching back to the computed total
  // matters.
  const int before = recalculations;
  check->Toggle();
  EXPECT_FALSE(frame->DemolitionTotal()->isEnabled());
  EXPECT_EQ(recalculations, before + 1) << "clearing a manual total recomputes it";
}

// The counterpart to the state test, where methodology 1 hides the check box. Here methodology 2
// with state class 2 shows it, but the total stays locked until the box is checked.
TEST_F(VecnaVybaveniFrameTest, AMethodologyThatAllowsItLetsTheCompletionBeEnteredByHand) {
  AppraisalCodes codes = Codes(2);
  codes.methodology = 2;
  Open(1, codes);
  EXPECT_TRUE(frame->CompletionManual()->isVisible());
  EXPECT_TRUE(frame->findChild<TKXLabel*>("ManualneLabel")->isVisible());
  EXPECT_FALSE(frame->CompletionTotal()->isEnabled());
  frame->CompletionManual()->Toggle();
  EXPECT_TRUE(building.method.GetBool("IsRozestavenostManualne"));
  EXPECT_TRUE(frame->CompletionTotal()->isEnabled());
  const double typed = 64;
  // The typed 64 goes straight into the method's record and is not derived from the rows.
  frame->CompletionTotal()->SetData(&typed, setStore);
  EXPECT_EQ(building.method.GetDouble("Rozestavenost"), 64);
  // Unchecking must lock the total and ask for exactly one recalculation, since the typed value no
  // longer counts.
  const int before = recalculations;
  frame->CompletionManual()->Toggle();
  EXPECT_FALSE(frame->CompletionTotal()->isEnabled());
  EXPECT_EQ(recalculations, before + 1);
  vecnarows::SavePicture(*frame, "vybaveni_manual_completion");
}

// Confirming the detail dialog clears whichever of the ratings S1 to S4 the row had, here S3, and
// asks for a single recalculation.
TEST_F(VecnaVybaveniFrameTest, TheDetailReplacesTheRowsRating) {
  TKXDataObject& first = Row(building.Elements(), 0);
  first.SetBool("S3", true);
  Open(1);
  // Set inside the dialog's answer, so a click that opens no dialog fails the test.
  bool shown = false;
  modaltest::OnNextWindow<TFVecnaDetail>([&shown](TFVecnaDetail& detail) {
    shown = true;
    detail.KXButton1Click();
  });
  frame->VybaveniSheetButtonClick(&Sheet(), 0, VybaveniFrame::kDetailColumn);
  EXPECT_TRUE(shown);
  for (const char* rating : {"S1", "S2", "S3", "S4"}) EXPECT_FALSE(first.GetBool(rating)) << rating;
  EXPECT_EQ(recalculations, 1);
}

// A record holding the object's description, as the object window's extra data does.
DataItem vybaveniDescriptionRows[] = {DataItem{"Description", dtRichText, {}, 0, 0, 1, nullptr}, {}};
TKXDataClass vybaveniDescriptionClass{"DC_T_VECNA_DESCRIPTION", 1, vybaveniDescriptionRows, 0, nullptr, nullptr, false};

TEST_F(VecnaVybaveniFrameTest, TheElementSummaryGoesIntoTheDescription) {
  TKXUndoStack stack;
  // The global points to a local object, so it must be set back to null before the test ends.
  Globals->UndoStack = &stack;
  TKXDataClassObject extra(&vybaveniDescriptionClass);
  // The description starts as a valid but empty rich text document, so the summary has something
  // to be inserted into and begins at its start.
  TWPRichText empty;
  empty.InputText("");
  extra.GetRichText("Description")->GetRtfText()->SetRtf(empty.GetRtfText());
  Row(building.Elements(), 0).SetString("Popis", "beton");
  Open(1);
  auto* holder = new TKXFrame(window.get());
  holder->Loaded();
  // The holder has its data before the editor below it is created and loaded, so that the editor's
  // reference can be looked up in the extra record.
  holder->TakeData(&extra, nullptr);
  auto* editor = new TKXRichText(holder);
  editor->Reference = "Description";
  editor->Loaded();
  frame->KXButton7Click();
  // Read back through a second rich text object, so the check sees what was stored in the record
  // and not what an editor shows.
  TWPRichText stored;
  stored.SetRtfText(extra.GetRichText("Description")->GetRtfText()->GetRtf());
  const std::string text = stored.GetPlainText().c_str();
  // rfind with position 0 tests the beginning of the text. Row 0 has a description and gives
  // "Základy - beton", row 1 has none and gives just "Zdivo", and a comma separates them.
  EXPECT_EQ(text.rfind("Základy - beton, Zdivo, "_cp, 0), 0u) << text;
  Globals->UndoStack = nullptr;
}

}  // namespace
