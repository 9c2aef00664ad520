/*
 * Drives the cost assessment page through its real controls and compares what it shows with what
 * it stores in the assessment's record. The fixture configures the document first; Open() then
 * builds the form, creates the frame on it, gives it its context and shows both, and each test
 * calls it before touching `frame`. After a choice or a click the tests let Qt process its events,
 * then look at the visibility of rows, the columns of the sheet and the record's fields. Messages
 * the page reports are collected in a sink for the whole test.
 */
#include "appraisal/sections/forms/PosouzeniNakladu.h"

#include "MessageSink.h"
#include "ReviewFormTesting.h"
#include "tests/appraisal/sections/CostAssessmentFixture.h"

#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "Shots.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using costtest::CostAssessmentFixture;

// The cost assessment's page in a window of a reconstruction (building type 4) of the general
// bank group.
class PosouzeniNakladuTest : public CostAssessmentFixture {
 protected:
  PosouzeniNakladuTest() { Configure(11, 11, 4); }
  // The form works on the document held by the base class, so it has to go before the base is torn
  // down.
  ~PosouzeniNakladuTest() override { form.reset(); }

  // The order matters: the frame needs the form as its parent, and it gets its context before it
  // is shown. Processing the events at the end settles layout and visibility, which the tests read
  // right away.
  void Open() {
    form = std::make_unique<reviewformtest::TReviewForm>(document.get(), &Assessment());
    form->resize(1000, 1500);
    frame = dynamic_cast<TFPosouzeniNakladu*>(
        WidgetOf(CreateCostAssessmentFrame(FormHandle(form.get()), WinControlHandle(form.get()))));
    ASSERT_NE(frame, nullptr);
    frame->UpdateFromData(11, 4, 0, 11);
    frame->show();
    form->show();
    QApplication::processEvents();
  }
  // Visibility is judged relative to the frame, so the result depends on the page's own rows and
  // not on the window being on screen. A name without a panel counts as not shown.
  bool Shown(const char* panel) {
    QWidget* widget = frame->Panel(panel);
    return widget && widget->isVisibleTo(frame);
  }
  // Stores the type through the control, as a choice on the page would, and lets the page
  // rearrange itself before returning.
  void Choose(std::int32_t type) {
    frame->TypKonstrukce()->SetData(&type, setStore);
    QApplication::processEvents();
  }
  // Finds a column by name, because its position in the sheet says nothing stable about it. An
  // unknown name gives null, which callers use without a check.
  TGridColumn* Column(TKXSheet* sheet, const char* name) {
    for (int i = 0; i < sheet->Columns.Count(); ++i)
      if (sheet->Columns[i]->Name == name) return sheet->Columns[i];
    return nullptr;
  }

  MessageSink messages;
  std::unique_ptr<reviewformtest::TReviewForm> form;
  // Set by Open() and null before it. Nothing in this class deletes it.
  TFPosouzeniNakladu* frame = nullptr;
};

TEST_F(PosouzeniNakladuTest, AReconstructionStartsWithItsTableOfConstructionsAndSwitchesToPricesWithoutVat) {
  Open();
  EXPECT_TRUE(Assessment().GetBool("IsInitialized"));
  // The default has to reach the record as well as the control, so both are compared.
  EXPECT_EQ(Assessment().GetByte("Typ konstrukce"), 4) << "the default of a reconstruction";
  EXPECT_EQ(frame->TypKonstrukce()->GetCurrentValue(), 4);
  EXPECT_TRUE(Shown("LinesRow"));
  EXPECT_TRUE(Shown("TransferButton"));
  EXPECT_FALSE(Shown("SazbaDPHRow"));
  EXPECT_TRUE(Shown("VelkaRenovaceRow")) << "a reconstruction of the general group";
  EXPECT_EQ(frame->LinesSheet()->Reference, "Manualni Vybaveni");
  EXPECT_FALSE(Column(frame->LinesSheet(), "CenaBezDPH")->GetVisible());
  EXPECT_EQ(std::string(frame->findChild<TKXLabel*>("NRKlientaRowCaption")->GetText()), "Náklady na rekonstrukci:"_cp);
  SaveShot(frame->grab(), "cost_assessment_type4.png");

  // The second click must add nothing: the list holds 27 constructions after both, not 54.
  QTest::mouseClick(frame->findChild<TKXButton*>("PrefillButton"), Qt::LeftButton);
  QTest::mouseClick(frame->findChild<TKXButton*>("PrefillButton"), Qt::LeftButton);
  EXPECT_EQ(Assessment().GetList("Manualni Vybaveni")->GetCount(), 27);

  // Type 6 turns the price entry round: the VAT rate and the price without VAT appear, the price
  // itself can no longer be typed, and the transfer button goes away.
  Choose(6);
  EXPECT_EQ(Assessment().GetByte("Typ konstrukce"), 6);
  EXPECT_TRUE(Shown("SazbaDPHRow"));
  EXPECT_TRUE(Assessment().GetBool("IsManualniBezDPH"));
  EXPECT_TRUE(Column(frame->LinesSheet(), "CenaBezDPH")->GetVisible());
  EXPECT_FALSE(Column(frame->LinesSheet(), "Cena")->Enabled) << "computed from the price without VAT";
  EXPECT_FALSE(Shown("TransferButton"));
  SaveShot(frame->grab(), "cost_assessment_type6.png");
}

TEST_F(PosouzeniNakladuTest, TheStatementsAreRichTextsAndSelfHelpIsNamedUnlessAContractorBuilds) {
  Open();
  for (const char* name : {"Zduvodneni", "Stanovisko"}) {
    auto* text = frame->findChild<TKXRichText*>(name);
    ASSERT_NE(text, nullptr) << name;
    EXPECT_EQ(text->Reference, name);
    EXPECT_TRUE(text->isVisibleTo(frame)) << name;
  }
  // The rows run from shown to hidden: way 1 shows the self-help row, 2 hides it and 3 leaves it
  // hidden.
  struct Case {
    std::uint32_t works;
    bool named;
  };
  for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
    frame->findChild<TKXSelection*>("ZpusobProvedeni")->SetData(&c.works, setStore);
    QApplication::processEvents();
    EXPECT_EQ(Shown("SvepomociRow"), c.named) << c.works;
  }
  SaveShot(frame->grab(), "cost_assessment_statements.png");
}

TEST_F(PosouzeniNakladuTest, TheAutomaticTypeIsRefusedWithoutAFutureCostMethod) {
  Open();
  // Starts as true, so that only the handler can have turned it into a refusal.
  bool canChange = true;
  frame->TypKonstrukceCanChange(3, canChange);
  EXPECT_FALSE(canChange);
  // The size is asserted first because the next line reads element 0.
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(Assessment().GetByte("Typ konstrukce"), 4) << "kept";

  // Choosing the permit stores a wording next to the value: 2 becomes the text compared below, in
  // a field of its own.
  std::int32_t permit = 2;
  frame->findChild<TKXSelection*>("StavebniRad")->SetData(&permit, setStore);
  EXPECT_STREQ(Assessment().GetString("StavebniRad txt").c_str(), "na stavební povolení"_cp);
  EXPECT_TRUE(Shown("StavebniPovoleniPredlozenoRow")) << "the general group asks for the permit";
  // The year 2999 stays in the future whenever the test runs. SetEdited marks the text as typed,
  // since setting it from code is not an edit by the user; the false result of SetData means that
  // the value was refused.
  frame->DateEdit()->SetText("1.1.2999");
  frame->DateEdit()->SetEdited();
  EXPECT_FALSE(frame->DateEdit()->SetData(nullptr, setStore));
}

TEST_F(PosouzeniNakladuTest, APriceMenuPickCopiesTheConstructionsPrice) {
  Open();
  // The two prices differ, so the value copied at the end shows which construction was picked.
  AddConstruction(Assessment(), "Manualni Vybaveni", 1500, 0).SetString("Konstrukce", "okna");
  AddConstruction(Assessment(), "Manualni Vybaveni", 900, 0).SetString("Konstrukce", "střecha"_cp);
  frame->GreenButtonClick(1);
  QMenu* menu = frame->PriceMenu();
  // One entry for each construction, in the order of the list, with the name and the price in its
  // text.
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text().toStdString(), "okna (1500 Kč)");
  // Entry 1 is the second construction at 900. The price lands in record 1 of the other list, the
  // same number the green button was clicked with.
  menu->actions()[1]->trigger();
  EXPECT_EQ(RecordAt(*Assessment().GetList("Manualni Vybaveni ZH"), 1).GetDouble("Cena"), 900);
  // Triggering an action from code doesn't close its menu, so it is closed here before the form
  // goes.
  menu->hide();
}

}  // namespace

namespace {

// The prefilled table of 27 constructions is far taller than its sheet was laid out: its row
// grows to hold every line, and the buttons below it move down with it.
TEST_F(PosouzeniNakladuTest, ThePrefilledTableGrowsItsRowAndTheButtonsFollowIt) {
  Open();
  QTest::mouseClick(frame->findChild<TKXButton*>("PrefillButton"), Qt::LeftButton);
  QApplication::processEvents();
  TKXSheet& sheet = *frame->LinesSheet();
  ASSERT_EQ(Assessment().GetList("Manualni Vybaveni")->GetCount(), 27);
  // 27 constructions and one extra line; that last line has index 27 and is the lowest one the row
  // must hold.
  ASSERT_EQ(sheet.GetLineCnt(), 28);
  const TGridLine& extra = *sheet.GetLine(sheet.GetLineCnt() - 1);
  // The line needs a real position first: with a negative top the height check below could pass
  // without proving anything.
  ASSERT_GE(extra.GetTop(), 0);
  QWidget* row = frame->Panel("LinesRow");
  // Because the sheet is a direct child of the row, its y and the line's top add up to a position
  // in the row's own coordinates.
  ASSERT_EQ(sheet.parentWidget(), row);
  EXPECT_LE(sheet.y() + extra.GetTop() + extra.GetHeight(), row->height()) << "the row holds the extra line";
  QWidget* buttons = frame->Panel("LinesButtonsRow");
  ASSERT_NE(buttons, nullptr);
  EXPECT_GE(buttons->y(), row->y() + row->height()) << "the buttons lie below the table";
}

}  // namespace
