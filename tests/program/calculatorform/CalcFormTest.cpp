/*
 * Drives the calculator dialog through its own buttons and checks the displayed line, the list of
 * figures and the value handed back to an appraisal record. CalcFormFixture ties the pieces
 * together: a record is bound to a form, an edit on that form refers to one item of the record,
 * and the calculator gets that edit as its Target. A transferred result therefore travels from the
 * calculator to the edit's item in the record, where the tests read it.
 */
#include "program/calculatorform/CalcForm.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXExpEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/options/OptionGroups.h"
#include "MessageSink.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Index of the figure whose first way, with r = 1, gives the row (4/3)*PI*1.00*1.00*1.00.
constexpr int kSphere = 4;

DataItem Row(const char* name, std::uint8_t type) { return DataItem{name, type, {}, 0, 0, 1, nullptr}; }
// The empty last row ends the table, as the class below is given no row count.
DataItem targetRows[] = {Row("Byte", dtByte), Row("Text", dtString), Row("Vyraz", dtExpression), {}};
TKXDataClass targetClass{"DC_T_CALC_TARGET", 1, targetRows, 0, nullptr, nullptr, false};

// The calculator over an appraisal form whose edit box was active when it was opened.
class CalcFormFixture {
 public:
  // The active control is an edit of the kind that the item's type calls for.
  explicit CalcFormFixture(const char* reference = "Text") : record(&targetClass) {
    // Must come before the form is created: the record is handed to the next form, not to its
    // constructor.
    SetNextFormData(&record, nullptr);
    appraisal = new TKXForm;
    appraisal->resize(300, 100);
    const std::string item = reference;
    if (item == "Byte") target = new TKXIntEdit(appraisal);
    else if (item == "Vyraz") target = new TKXExpEdit(appraisal);
    else target = new TKXStringEdit(appraisal);
    target->Reference = reference;
    target->setGeometry(10, 10, 200, 22);
    appraisal->Loaded();
    calc = new TFCalc;
    // Closing only hides the calculator, so a test can still ask isHidden and deletion is left to
    // the fixture.
    calc->OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
    calc->Target = target;
    calc->show();
    (void)QTest::qWaitForWindowExposed(calc);
  }
  ~CalcFormFixture() {
    // The calculator goes first because its Target points to a control that the appraisal form
    // owns. A form already destroyed leaves its QPointer null, and deleting null does nothing.
    delete calc.data();
    delete appraisal.data();
    FreeOptions();
  }
  CalcFormFixture(const CalcFormFixture&) = delete;
  CalcFormFixture& operator=(const CalcFormFixture&) = delete;

  // findChild returns null for an unknown name, so the names must match the buttons' Qt object
  // names exactly.
  void Click(const char* button) { calc->findChild<TKXButton*>(button)->Click(); }
  void Keys(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) Click(button);
  }
  AnsiString Line() const { return calc->KXStringEdit1->GetText(); }

  MessageSink messages;
  TKXDataClassObject record;
  QPointer<TKXForm> appraisal;
  TKXWinControl* target;
  QPointer<TFCalc> calc;
};

TEST(CalcFormTest, TheKeypadComputesAndAResultStartsANewExpression) {
  CalcFormFixture f;
  f.Keys({"BDva", "BPlus", "BTri", "BRovnase"});
  EXPECT_EQ(f.Line(), "5");
  // The shown 5 is a finished result, so the digit 4 replaces it instead of making 54.
  f.Keys({"BCtyri"});
  EXPECT_EQ(f.Line(), "4");
  // The decimal key on a cleared line supplies the leading zero itself.
  f.Keys({"BClear", "BTecka"});
  EXPECT_EQ(f.Line(), "0,");
  f.Keys({"BClear", "BDva", "BKrat", "BRovnase"});
  EXPECT_EQ(f.calc->LError->GetText(), "Error");
  f.Keys({"BClear", "BSedum", "BMS"});
  EXPECT_EQ(f.calc->LMemory->GetText(), "M");
}

TEST(CalcFormTest, AFigureShowsItsWaysAndInputsAndAddsItsRowToTheList) {
  CalcFormFixture f;
  f.calc->b_teleso_on_click(kSphere);
  EXPECT_FALSE(f.calc->WayButtons[0]->isHidden());
  EXPECT_FALSE(f.calc->WayButtons[2]->isHidden());
  EXPECT_TRUE(f.calc->WayButtons[1]->isHidden());
  // Choosing a figure offers its ways but no inputs yet; those appear once a way is picked.
  EXPECT_TRUE(f.calc->InputBoxes[0]->isHidden());
  f.calc->WayButtons[0]->Click();
  EXPECT_FALSE(f.calc->InputBoxes[0]->isHidden());
  EXPECT_TRUE(f.calc->InputBoxes[1]->isHidden());
  EXPECT_EQ(f.calc->InputLabels[0]->GetText(), "r");
  f.calc->InputBoxes[0]->SetText("1");
  f.calc->BPridat->Click();
  ASSERT_EQ(f.calc->KXListView1->topLevelItemCount(), 1);
  // The row spells the radius with two decimals and a point, while the result beside it uses a
  // comma: 4/3 * 3.14159 = 4.18879, shown as 4,1888.
  EXPECT_EQ(f.calc->KXListView1->topLevelItem(0)->text(0), "(4/3)*PI*1.00*1.00*1.00");
  EXPECT_EQ(f.calc->KXListView1->topLevelItem(0)->text(1), "4,1888");
  EXPECT_EQ(f.calc->Label2->GetText(), "4,1888");
  EXPECT_EQ(f.Line(), "4,1888");
}

TEST(CalcFormTest, TheResultGoesIntoTheTargetItemByItsType) {
  struct Case {
    const char* reference;
    bool list;
    const char* expected;
  };
  // The byte keeps the whole part of 7,9, so 7 and not 8; the text keeps the line as typed; the
  // expression item takes the formula from the list rather than its value 4,1888.
  const Case cases[] = {
      {"Byte", false, "7"},
      {"Text", false, "7,9"},
      {"Vyraz", true, "(4/3)*PI*1.00*1.00*1.00"},
  };
  for (const Case& c : cases) {
    CalcFormFixture f(c.reference);
    if (c.list) {
      f.calc->b_teleso_on_click(kSphere);
      f.calc->WayButtons[0]->Click();
      f.calc->InputBoxes[0]->SetText("1");
      f.calc->BPridat->Click();
    } else {
      f.Keys({"BSedum", "BTecka", "BDevet"});
    }
    f.calc->BPrenes->Click();
    // Runs whatever events the click has queued before the state is checked.
    QApplication::processEvents();
    EXPECT_TRUE(f.calc->isHidden()) << c.reference;
    AnsiString stored;
    if (std::string(c.reference) == "Byte") stored = std::to_string(f.record.GetByte("Byte")).c_str();
    if (std::string(c.reference) == "Text") stored = AnsiString(f.record.GetString("Text"));
    if (std::string(c.reference) == "Vyraz") stored = f.record.GetExpression("Vyraz").c_str();
    EXPECT_EQ(stored, c.expected) << c.reference;
  }
}

TEST(CalcFormTest, TheStandardViewShowsTheKeypadAloneAndIsKeptInTheOptions) {
  CalcFormFixture f;
  // Pictures are saved only when this variable names a folder; otherwise both grabs are skipped.
  const QString folder = qEnvironmentVariable("TAXARO_PICTURES");
  f.calc->b_teleso_on_click(kSphere);
  f.calc->WayButtons[0]->Click();
  if (!folder.isEmpty()) f.calc->grab().save(folder + "/CalcBuilders.png");
  f.calc->NormalClick();
  EXPECT_TRUE(f.calc->KXGroupBox1->isHidden());
  EXPECT_TRUE(f.calc->KXGroupBox3->isHidden());
  EXPECT_EQ(f.calc->KXGroupBox4->x(), 0);
  // The options must be read while the fixture lives, since its destructor frees them.
  EXPECT_FALSE(OptionGroup(ogProgram)->GetBool("Calc special"));
  if (!folder.isEmpty()) f.calc->grab().save(folder + "/CalcStandard.png");
  f.calc->SpecialClick();
  EXPECT_FALSE(f.calc->KXGroupBox1->isHidden());
  EXPECT_TRUE(OptionGroup(ogProgram)->GetBool("Calc special"));
}

}  // namespace
