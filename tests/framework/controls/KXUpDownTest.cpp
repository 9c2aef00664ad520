/*
 * Checks the up-down buttons from the arithmetic of a step to its effect on the edit they are
 * attached to. The first tests call the step functions directly with extreme values. The others
 * click the buttons on a form that holds an integer edit and a real edit, then read the result
 * from the bound record or from the edit's text. An edit has to be associated before the clicks,
 * and associating another one moves the buttons over to it.
 */
#include "EditTesting.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXIntItem.h"
#include "framework/controls/edits/KXUpDown.h"
#include "framework/controls/edits/KXUpDownStep.h"
#include "core/data/KXEmptyValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Zero, NaN and 0.004 count as a step of 1 for both kinds. Fractions differ: 2.9 gives the integer
// step 2 and 0.7 gives 0, while the real step keeps them. Down is the same step negated.
TEST(UpDownStepTest, StepsAreOneForTinyOrMissingStepsAndWholeNumbersTruncate) {
  const struct {
    double step;
    std::int64_t integer;
    double real;
  } cases[] = {
      {0, 1, 1}, {NAN, 1, 1}, {0.1, 1, 0.1}, {0.7, 0, 0.7}, {0.004, 1, 1}, {2.9, 2, 2.9}, {-3, -3, -3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntegerStep(c.step, udUp), c.integer) << c.step;
    EXPECT_EQ(IntegerStep(c.step, udDown), -c.integer) << c.step;
    EXPECT_DOUBLE_EQ(RealStep(c.step, udUp), c.real) << c.step;
    EXPECT_DOUBLE_EQ(RealStep(c.step, udDown), -c.real) << c.step;
  }
}

// Limits that are equal set no bound: with 5 and 5, a step up from 5 gives 6, and 0 with 0 leaves
// only the range of the type. For itQWord the signed -1 holds the bits of the largest unsigned
// value, so stepping up must stay there instead of wrapping to 0.
TEST(UpDownStepTest, SteppedValuesStayWithinTheTypeAndTheLimits) {
  const struct {
    std::int64_t value;
    std::int64_t step;
    eIntType type;
    std::int64_t min;
    std::int64_t max;
    std::int64_t result;
  } cases[] = {
      {255, 1, itByte, 0, 0, 255},
      {255, -1, itByte, 0, 0, 254},
      {0, -1, itWord, 0, 0, 0},
      {127, 5, itInt8, 0, 0, 127},
      {1, -1, itInt32, 1, 12, 1},
      {12, 1, itInt32, 1, 12, 12},
      {5, 1, itInt32, 5, 5, 6},
      {2147483647, 1, itInt32, 0, 0, 2147483647},
      {-2147483647, -5, itInt32, 0, 0, -2147483648LL},
      {INT64_MAX, 1, itInt64, 0, 0, INT64_MAX},
      {-1, 1, itQWord, 0, 0, -1},
      {0, -1, itQWord, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StepInteger(c.value, c.step, c.type, c.min, c.max), c.result) << c.value << " + " << c.step;
  }
  // The plain sum would overflow to infinity; the old value is kept.
  EXPECT_EQ(StepReal(1.79e308, 1e308, 0, 0), 1.79e308);
  // 99.95 + 0.1 passes the maximum and is cut to exactly 100.
  EXPECT_EQ(StepReal(99.95, 0.1, 0, 100), 100.0);
  EXPECT_TRUE(std::isnan(StepReal(NAN, 1, 0, 0))) << "an empty value stays empty";
}

class UpDownForm : public EditFixture {
 public:
  UpDownForm() {
    ints = new TKXIntEdit(form);
    ints->setGeometry(10, 10, 80, 21);
    reals = new TKXDoubleEdit(form);
    reals->DecimalPlaces = 1;
    reals->setGeometry(10, 50, 80, 21);
    upDown = new TKXUpDown(form);
  }
  void Click(eUpDownButton button) {
    // Aims two pixels from the top edge for up and from the bottom edge for down, clear of the
    // middle where the buttons meet.
    QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(upDown->width() / 2, button == udUp ? 2 : upDown->height() - 2));
  }
  TKXIntEdit* ints;
  TKXDoubleEdit* reals;
  TKXUpDown* upDown;
};

TEST(KXUpDownTest, SitsAtTheRightOfANumberEditAndRefusesOtherControls) {
  UpDownForm f;
  f.upDown->SetAssociate(f.ints);
  // The edit starts at 10 and is 80 wide, so the buttons begin at 90 and take over its top and
  // height.
  EXPECT_EQ(f.upDown->geometry(), QRect(90, 10, 14, 21));
  f.upDown->SetAssociate(f.form);
  EXPECT_EQ(f.upDown->GetAssociate(), f.ints);
}

TEST(KXUpDownTest, ClicksStepABoundByteWithinItsLimitsAndTellTheEdit) {
  UpDownForm f;
  f.ints->Reference = "Byte";
  f.ints->IntType = itByte;
  f.record.SetByte("Byte", 255);
  std::vector<std::int32_t> changes;
  f.ints->OnChangeData = [&changes](TKXIntEdit*, std::int32_t value, bool fromLoaded) {
    if (!fromLoaded) changes.push_back(value);
  };
  f.upDown->SetAssociate(f.ints);
  f.Show();
  f.Click(udUp);
  EXPECT_EQ(f.record.GetByte("Byte"), 255);
  f.Click(udDown);
  EXPECT_EQ(f.record.GetByte("Byte"), 254);
  EXPECT_EQ(f.ints->GetText(), "254");
  // The click at the upper end left 255 unchanged, yet it is reported too.
  EXPECT_EQ(changes, (std::vector<std::int32_t>{255, 254}));
  EXPECT_EQ(f.upDown->Pressed(), udNone);

  f.ints->MinValue = 1;
  f.ints->MaxValue = 12;
  f.record.SetByte("Byte", 2);
  // The first click goes from 2 to 1, the second is held by the minimum.
  f.Click(udDown);
  f.Click(udDown);
  EXPECT_EQ(f.record.GetByte("Byte"), 1);

  f.ints->allowedNaN = true;
  // With allowedNaN set, 255 is the byte's empty value rather than a number, so a click must not
  // turn it into 254.
  f.record.SetByte("Byte", 255);
  f.Click(udDown);
  EXPECT_EQ(f.record.GetByte("Byte"), 255) << "a box that shows its empty value as empty stays empty";
}

TEST(KXUpDownTest, UnboundEditsStepTheirTextFromZeroWhenItIsNoNumber) {
  UpDownForm f;
  f.ints->IntType = itInt32;
  f.upDown->SetAssociate(f.ints);
  f.Show();
  f.ints->SetText("abc");
  f.Click(udUp);
  EXPECT_EQ(f.ints->GetText(), "1");
  // The grouping character is byte A0, the no-break space. The literal is split because the hex
  // escape would otherwise swallow the digits after it.
  f.ints->SetText("1\xA0" "234");
  f.Click(udUp);
  EXPECT_EQ(f.ints->GetText(), "1\xA0" "235") << "a grouped number steps on";

  f.upDown->SetAssociate(f.reals);
  f.upDown->Step = 0.1;
  // Real edits use a decimal comma: 2,5 less 0.1 gives 2,4, and 0.7 more gives 3,1, each shown
  // with one decimal place.
  f.reals->SetText("2,5");
  f.Click(udDown);
  EXPECT_EQ(f.reals->GetText(), "2,4");
  f.upDown->Step = 0.7;
  f.Click(udUp);
  EXPECT_EQ(f.reals->GetText(), "3,1");
}

TEST(KXUpDownTest, AnEmptyRealStaysEmptyAndOnUpDownReplacesTheStep) {
  UpDownForm f;
  f.reals->Reference = "Double";
  f.reals->allowedNaN = true;
  f.record.SetDouble("Double", KX_NaN);
  f.upDown->SetAssociate(f.reals);
  f.Show();
  f.Click(udUp);
  EXPECT_TRUE(std::isnan(f.record.GetDouble("Double")));
  EXPECT_EQ(f.reals->GetText(), "");

  std::vector<int> buttons;
  f.upDown->OnUpDown = [&buttons](TKXUpDown*, std::uint8_t button) { buttons.push_back(button); };
  f.record.SetDouble("Double", 1.0);
  f.Click(udUp);
  f.Click(udDown);
  // The handler gets 1 for up and 2 for down, and the record keeps 1.0 because the handler takes
  // the place of the step.
  EXPECT_EQ(buttons, (std::vector<int>{1, 2}));
  EXPECT_EQ(f.record.GetDouble("Double"), 1.0);
}

}  // namespace
