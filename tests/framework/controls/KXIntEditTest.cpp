/*
 * Drives an integer edit box through typing, direct stores and undo, and checks the bound record
 * item, the shown text, the message boxes and the change notifications. Each test builds a form
 * with the edit under test and a second box to move the focus to, sets the edit's properties, and
 * calls Show() before it enters anything. Entries arrive either by keyboard and loss of focus, or
 * by SetText followed by SetData. The fixture gathers the reported values, so a test can tell a
 * stored entry from a refused or unchanged one.
 */
#include "EditTesting.h"

#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXIntItem.h"
#include "core/data/KXEmptyValues.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Binds the edit to one record item by name and type. The two must agree, so a test that passes
// another reference also passes its type. The second box stays unbound and only takes the focus,
// which makes the first one commit.
class IntEditForm : public EditFixture {
 public:
  explicit IntEditForm(const char* reference = "Int32", eIntType type = itInt32) {
    edit = new TKXIntEdit(form);
    edit->Reference = reference;
    edit->IntType = type;
    edit->setGeometry(10, 10, 120, 22);
    next = new TKXIntEdit(form);
    next->setGeometry(200, 10, 120, 22);
    // Values reported while the form loads are left out, so `changes` holds just what was
    // committed afterwards.
    edit->OnChangeData64 = [this](TKXIntEdit*, std::int64_t value, bool fromLoaded) {
      if (!fromLoaded) changes.push_back(value);
    };
  }

  // Types the entry into the box and leaves it for the next box.
  void Enter(const char* text) {
    // The events are processed after each focus change so that the edit has handled it before the
    // next step. The commit, and the return of focus after a refusal, must be finished when
    // Enter() returns, because callers check the results at once.
    edit->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(edit->Window(), text);
    next->setFocus();
    QApplication::processEvents();
  }
  std::vector<AnsiString> Messages() const {
    std::vector<AnsiString> texts;
    for (const MessageBoxRequest& request : messages.Shown()) texts.push_back(request.text);
    return texts;
  }

  TKXIntEdit* edit;
  TKXIntEdit* next;
  std::vector<std::int64_t> changes;
};

// Halves go towards positive infinity: 2,5 gives 3 but -2,5 gives -2, and 2*3+0,4 = 6,4 gives 6.
// The decimal sign is a comma. Groups are parted by the byte 0xA0, which is accepted on input too,
// so "1 234+1" gives 1235. The literals are split after \xA0 because a hex escape would otherwise
// swallow the digits that follow.
TEST(KXIntEditTest, AnExpressionIsEvaluatedRoundedHalfUpAndShownGrouped) {
  const struct {
    const char* typed;
    std::int32_t stored;
    const char* shown;
  } cases[] = {
      {"2*3+0,4", 6, "6"},
      {"2,5", 3, "3"},
      {"-2,5", -2, "-2"},
      {"1000*1000", 1000000, "1\xA0" "000\xA0" "000"},
      {"1\xA0" "234+1", 1235, "1\xA0" "235"},
  };
  for (const auto& c : cases) {
    IntEditForm f;
    f.Show();
    f.edit->SetText(c.typed);
    // A null data pointer makes the edit take the value from its own text, which is why SetText
    // comes first.
    EXPECT_TRUE(f.edit->SetData(nullptr, setStore)) << c.typed;
    EXPECT_EQ(f.record.GetInt32("Int32"), c.stored) << c.typed;
    EXPECT_EQ(f.edit->GetText(), AnsiString(c.shown)) << c.typed;
  }
}

// A minimum and maximum both 0 mean that no limits are set, so just the range of the type applies:
// a Byte refuses 256, while an Int32 takes -2000000000. Any other pair counts, even an equal one:
// 5 to 5 takes 5 and refuses 6. The message for the type's range differs from the one for the
// limits by the word "typu".
TEST(KXIntEditTest, TypedValuesAreCheckedAgainstTheTypeAndTheLimitsWithTheirMessages) {
  const struct {
    eIntType type;
    const char* reference;
    std::int64_t min;
    std::int64_t max;
    const char* typed;
    bool accepted;
    const char* message;
  } cases[] = {
      {itByte, "Byte", 0, 0, "256", false, "Zadaná hodnota je mimo povolené meze typu!\nSprávná hodnota musí být v rozsahu od 0 do 255.\n"},
      {itByte, "Byte", 0, 0, "255", true, ""},
      {itInt8, "Int8", 0, 0, "-129", false, "Zadaná hodnota je mimo povolené meze typu!\nSprávná hodnota musí být v rozsahu od -128 do 127.\n"},
      {itWord, "Word", 0, 0, "-1", false, "Zadaná hodnota je mimo povolené meze typu!\nSprávná hodnota musí být v rozsahu od 0 do 65535.\n"},
      {itInt32, "Int32", 1, 12, "13", false, "Zadaná hodnota je mimo povolené meze!\nSprávná hodnota musí být v rozsahu od 1 do 12.\n"},
      {itInt32, "Int32", 1, 12, "12", true, ""},
      {itInt32, "Int32", 5, 5, "6", false, "Zadaná hodnota je mimo povolené meze!\nSprávná hodnota musí být v rozsahu od 5 do 5.\n"},
      {itInt32, "Int32", 5, 5, "5", true, ""},
      {itInt32, "Int32", 0, 0, "-2000000000", true, ""},
      {itInt64, "Int64", 0, 0, "9000000000000", true, ""},
      {itInt32, "Int32", 0, 0, "12+", false, "Zapsaný údaj není platné číslo\n - "},
  };
  for (const auto& c : cases) {
    IntEditForm f(c.reference, c.type);
    f.edit->MinValue = c.min;
    f.edit->MaxValue = c.max;
    // The item starts at 1, a number that no accepted case types, so each accepted entry is a real
    // change and is reported once.
    WriteIntItem(&f.record, c.reference, c.type, 1);
    f.Show();
    f.Enter(c.typed);
    // The expected texts are UTF-8 literals, while the message box request holds ANSI text, so
    // they are converted before the comparison.
    const AnsiString expected = QStringToAnsi(QString::fromUtf8(c.message));
    if (c.accepted) {
      EXPECT_TRUE(f.messages.Shown().empty()) << c.typed;
      EXPECT_EQ(f.changes.size(), 1u) << c.typed;
      EXPECT_EQ(QApplication::focusWidget(), f.next->Window());
    } else {
      ASSERT_EQ(f.messages.Shown().size(), 1u) << c.typed;
      // Only the beginning is compared, because the message for an invalid number goes on after
      // the dash with a detail that the table leaves out.
      EXPECT_EQ(f.messages.Shown()[0].text.substr(0, expected.size()), expected) << c.typed;
      EXPECT_EQ(f.messages.Shown()[0].caption, "Upozornění"_cp);
      EXPECT_TRUE(f.changes.empty()) << c.typed;
      EXPECT_EQ(f.edit->GetText(), AnsiString(c.typed)) << "the typed text stays";
      // A refused entry brings the focus back to the edit with the typed text intact, so the user
      // can correct it.
      EXPECT_EQ(QApplication::focusWidget(), f.edit->Window()) << c.typed;
    }
  }
}

// With limits 1 to 12, 20 is refused although OnValidate64 is called and raises no objection. Once
// OnValidate is set, the same 20 is stored, because that handler decides in place of the limits.
// It refuses 13 alone, and its own message is then shown.
TEST(KXIntEditTest, OnValidateReplacesTheLimitsWhileOnValidate64KeepsThem) {
  IntEditForm f;
  f.edit->MinValue = 1;
  f.edit->MaxValue = 12;
  f.Show();
  int asked = 0;
  f.edit->OnValidate64 = [&asked](TKXIntEdit*, std::int64_t, TKXString&, bool&) { ++asked; };
  f.edit->SetText("20");
  EXPECT_FALSE(f.edit->SetData(nullptr, setStore));
  EXPECT_EQ(asked, 1);
  f.edit->OnValidate = [](TKXIntEdit*, std::int32_t value, TKXString& message, bool& result) {
    result = value != 13;
    message = TKXString("Třináct ne."_cp);
  };
  // The text is still "20" from the refused attempt, so the new handler is the only thing that
  // differs.
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore));
  EXPECT_EQ(f.record.GetInt32("Int32"), 20);
  f.edit->SetText("13");
  EXPECT_FALSE(f.edit->SetData(nullptr, setStore));
  EXPECT_EQ(f.messages.Shown().back().text, "Třináct ne."_cp);
}

// 255 stands for "empty" in a Byte item. With allowedNaN an empty text stores it and the edit
// shows nothing; without it, an empty text is refused and a stored 255 appears as a plain number.
TEST(KXIntEditTest, AnEmptyEntryStoresTheEmptyValueOnlyWithAllowedNaN) {
  IntEditForm f("Byte", itByte);
  f.record.SetByte("Byte", 7);
  f.Show();
  f.edit->SetText("");
  EXPECT_FALSE(f.edit->SetData(nullptr, setStore));
  EXPECT_EQ(f.messages.Shown().back().text, "Hodnota musí být zadána."_cp);

  f.edit->allowedNaN = true;
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore));
  EXPECT_EQ(f.record.GetByte("Byte"), 255);
  EXPECT_EQ(f.edit->GetText(), "");
  EXPECT_EQ(f.changes, std::vector<std::int64_t>{255});
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore));
  EXPECT_EQ(f.changes.size(), 1u) << "storing the empty value again changes nothing";

  // GetData() reads the item again, which is needed because the text shown so far was made under
  // the old setting.
  f.edit->allowedNaN = false;
  f.edit->GetData();
  EXPECT_EQ(f.edit->GetText(), "255") << "without allowedNaN the marker number shows";
}

// With no item behind it the edit has no stored number to compare with, so committing 123 twice
// reports it twice. Five fixed digits pad 123 to 00123, shown grouped as "00 123", and the second
// commit reads that text back as 123.
TEST(KXIntEditTest, AnUnboundEditFormatsTheEntryAndFiresOnEveryCommit) {
  IntEditForm f;
  f.edit->Reference = "";
  f.edit->FixedDigits = 5;
  int hooks = 0;
  f.Show();
  // Set after Show(), so nothing raised while the form loads is counted, and only notifications
  // sent by this edit add to the sum.
  Globals->OnDataChanged = [&](QObject* sender) { hooks += sender == f.edit; };
  f.edit->SetText("123");
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore));
  EXPECT_EQ(f.edit->GetText(), "00 123");
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore));
  EXPECT_EQ(f.changes, (std::vector<std::int64_t>{123, 123}));
  EXPECT_EQ(hooks, 2);
}

// The number already stored typed again is no change, unless the edit is told that entering a
// value again means something (AlwaysChange): then every commit the user makes is reported, the
// hook too, while a quiet store is not.
TEST(KXIntEditTest, TheStoredNumberTypedAgainIsReportedOnlyWithAlwaysChange) {
  for (const bool always : {false, true}) {
    SCOPED_TRACE(always);
    IntEditForm f;
    f.edit->AlwaysChange = always;
    int hooks = 0;
    f.Show();
    Globals->OnDataChanged = [&](QObject* sender) { hooks += sender == f.edit; };
    f.Enter("42");
    f.Enter("42");
    f.edit->SetText("42");
    // The quiet store still succeeds and leaves 42 in the item, yet adds no report even with
    // AlwaysChange, so the totals stay at two with it and one without.
    EXPECT_TRUE(f.edit->SetData(nullptr, setQuiet));
    EXPECT_EQ(f.record.GetInt32("Int32"), 42);
    EXPECT_EQ(f.changes, always ? (std::vector<std::int64_t>{42, 42}) : (std::vector<std::int64_t>{42}));
    EXPECT_EQ(hooks, always ? 2 : 1);
  }
}

TEST(KXIntEditTest, UndoRestoresTheNumberBeforeTheEntryWithoutAskingTheLimitsAgain) {
  IntEditForm f;
  f.record.SetInt32("Int32", 5);
  f.Show();
  f.Enter("42");
  ASSERT_EQ(f.record.GetInt32("Int32"), 42);
  // The limits are set only after 42 is stored, so that the earlier value 5 now lies outside 10 to
  // 50. Undo must put it back without a message, as it restores a former state and is not a new
  // entry.
  f.edit->MinValue = 10;
  f.edit->MaxValue = 50;
  f.stack.Undo();
  EXPECT_EQ(f.record.GetInt32("Int32"), 5);
  EXPECT_EQ(f.edit->GetText(), "5");
  EXPECT_TRUE(f.messages.Shown().empty());
  EXPECT_EQ(f.changes, std::vector<std::int64_t>{42}) << "an undone value fires no change";
  f.stack.Redo();
  EXPECT_EQ(f.record.GetInt32("Int32"), 42);
}

}  // namespace
