/*
 * Checks how a number box turns typed text into a stored double and back into shown text. The form
 * binds one TKXDoubleEdit to the field "Double" of a record and has a second box to move the focus
 * to, since leaving a box is what stores its entry. Tests either type through Enter or call
 * SetText and SetData directly, then look at the record, the shown text, the messages and the
 * reported changes.
 */
#include "EditTesting.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "core/data/KXEmptyValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class DoubleEditForm : public EditFixture {
 public:
  DoubleEditForm() {
    // NaN is the empty value, so a refused entry can be recognised by the field still being NaN.
    record.SetDouble("Double", KX_NaN);
    edit = new TKXDoubleEdit(form);
    edit->Reference = "Double";
    edit->DecimalPlaces = 2;
    edit->setGeometry(10, 10, 150, 22);
    next = new TKXDoubleEdit(form);
    next->setGeometry(200, 10, 150, 22);
    // Changes reported while data are being loaded are left out, so the list holds only those made
    // by storing an entry.
    edit->OnChangeData = [this](TKXDoubleEdit*, double value, bool fromLoaded) {
      if (!fromLoaded) changes.push_back(value);
    };
  }
  // Types as a user would and stores by moving the focus away. The events are processed after each
  // focus change so that it takes effect before the next step. The typed text replaces what was
  // shown: with "1,50" in the box, "2,25" stores 2.25.
  void Enter(const char* text) {
    edit->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(edit->Window(), text);
    next->setFocus();
    QApplication::processEvents();
  }

  TKXDoubleEdit* edit;
  TKXDoubleEdit* next;
  std::vector<double> changes;
};

TEST(KXDoubleEditTest, EntriesAreRoundedToTheDecimalsAndShownWithTheCzechSeparators) {
  // An entry may be an expression, and 10/3 is stored already rounded as 3.33. The half in 2,125
  // goes up to 2.13, and -0,004 rounds to a zero shown without its sign. The thousands separator
  // is the byte A0; the literals are split behind it because a hex escape would swallow the digits
  // that follow.
  const struct {
    const char* typed;
    double stored;
    const char* shown;
  } cases[] = {
      {"10/3", 3.33, "3,33"},
      {"2,125", 2.13, "2,13"},
      {"1234,5", 1234.5, "1\xA0" "234,50"},
      {"-0,004", -0.0, "0,00"},
      {"123456789012", 123456789012.0, "123\xA0" "456\xA0" "789\xA0" "012,00"},
  };
  for (const auto& c : cases) {
    DoubleEditForm f;
    f.Show();
    f.Enter(c.typed);
    EXPECT_TRUE(f.messages.Shown().empty()) << c.typed;
    EXPECT_DOUBLE_EQ(f.record.GetDouble("Double"), c.stored) << c.typed;
    EXPECT_EQ(f.edit->GetText(), AnsiString(c.shown)) << c.typed;
  }
}

TEST(KXDoubleEditTest, TooLongEntriesAndValuesOutsideTheLimitsAreRefused) {
  // Limits of 0 and 0 do not restrict the value, so the long numbers fail on length alone. Twelve
  // digits are accepted in the test above, but thirteen are not, nor are twelve with a minus sign.
  const struct {
    double min;
    double max;
    const char* typed;
    const char* message;
  } cases[] = {
      {0, 0, "1234567890123", "Zapsaný údaj je příliš velký. Číslo může mít nejvýše 15 platných číslic."},
      {0, 0, "-123456789012", "Zapsaný údaj je příliš velký. Číslo může mít nejvýše 15 platných číslic."},
      {0, 100, "100,01", "Hodnota je mimo povolené meze !\nSprávná hodnota musí být v rozsahu\n0,00 - 100,00"},
      {0, 100, "-1", "Hodnota je mimo povolené meze !\nSprávná hodnota musí být v rozsahu\n0,00 - 100,00"},
      {0, 0, "", "Hodnota musí být zadána."},
      {0, 0, "10/", "Zapsaný údaj není platné číslo\n - "},
  };
  for (const auto& c : cases) {
    DoubleEditForm f;
    f.edit->MinValue = c.min;
    f.edit->MaxValue = c.max;
    f.Show();
    f.edit->SetText(c.typed);
    EXPECT_FALSE(f.edit->SetData(nullptr, setStore)) << c.typed;
    const AnsiString expected = QStringToAnsi(QString::fromUtf8(c.message));
    ASSERT_EQ(f.messages.Shown().size(), 1u) << c.typed;
    // Only the beginning is compared, because the message for "10/" continues after the dash with
    // the details of the error.
    EXPECT_EQ(f.messages.Shown()[0].text.substr(0, expected.size()), expected) << c.typed;
    EXPECT_TRUE(std::isnan(f.record.GetDouble("Double")));
  }
  DoubleEditForm f;
  f.edit->MinValue = 0;
  f.edit->MaxValue = 100;
  f.Show();
  // Rounding comes before the range check: 100,004 becomes 100,00 and passes, while 100,01 in the
  // table stays outside.
  f.edit->SetText("100,004");
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore)) << "rounded to 100,00 it lies within";
  EXPECT_EQ(f.record.GetDouble("Double"), 100.0);
}

TEST(KXDoubleEditTest, NaNShowsEmptyAndStoringNothingOverNothingFiresNothing) {
  DoubleEditForm f;
  f.Show();
  EXPECT_EQ(f.edit->GetText(), "");
  // Without this flag an empty entry is refused with a message, as in the table of the previous
  // test.
  f.edit->allowedNaN = true;
  f.edit->SetText("");
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore));
  EXPECT_TRUE(f.changes.empty());
  f.edit->SetText("7");
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore));
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore));
  EXPECT_EQ(f.changes, std::vector<double>{7.0}) << "an equal value changes nothing";
  f.edit->SetText("");
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore));
  EXPECT_TRUE(std::isnan(f.record.GetDouble("Double")));
  ASSERT_EQ(f.changes.size(), 2u);
  // NaN is not equal even to itself, so comparing the whole vector would fail; the size and the
  // last value are checked separately.
  EXPECT_TRUE(std::isnan(f.changes[1]));
}

TEST(KXDoubleEditTest, HugeValuesShowWithoutGroupingAndWithAPoint) {
  DoubleEditForm f;
  f.record.SetDouble("Double", 9.5e15);
  f.Show();
  EXPECT_EQ(f.edit->GetText(), "9500000000000000.00");
  f.edit->UseNrSeparator = false;
  f.record.SetDouble("Double", 1234.5);
  // Reads the changed record into the box again. With grouping off, the decimal comma stays but
  // the gap after the thousands goes.
  f.edit->GetData();
  EXPECT_EQ(f.edit->GetText(), "1234,50");
}

TEST(KXDoubleEditTest, UndoAndRedoOfAnEntry) {
  DoubleEditForm f;
  f.record.SetDouble("Double", 1.5);
  f.Show();
  f.Enter("2,25");
  ASSERT_EQ(f.record.GetDouble("Double"), 2.25);
  f.stack.Undo();
  EXPECT_EQ(f.record.GetDouble("Double"), 1.5);
  EXPECT_EQ(f.edit->GetText(), "1,50");
  f.stack.Redo();
  EXPECT_EQ(f.record.GetDouble("Double"), 2.25);
}

}  // namespace
