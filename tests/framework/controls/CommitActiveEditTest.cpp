#include "EditTesting.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A form with a number box limited to 100 and a text box, both bound, the number box holding
// 40; what the boxes and the program hear of a change is counted.
class CommitForm : public EditFixture {
 public:
  CommitForm() {
    record.SetInt32("Int32", 40);
    number = new TKXIntEdit(form);
    number->Reference = "Int32";
    number->IntType = itInt32;
    number->MaxValue = 100;
    number->setGeometry(10, 10, 120, 22);
    number->OnChangeData64 = [this](TKXIntEdit*, std::int64_t value, bool fromLoaded) {
      if (!fromLoaded) changes.push_back(value);
    };
    text = new TKXStringEdit(form);
    text->Reference = "Text";
    text->setGeometry(200, 10, 120, 22);
    Globals->OnDataChanged = [](QObject*) { ++programHeard; };
    Show();
  }

  // Types into the box, which stays focused and edited: a command of a menu or a tool bar
  // takes no focus from it.
  void Type(TKXMainEdit* box, const char* typed) {
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(box->Window(), typed);
    ASSERT_EQ(box->GetMStatus(), stEdited);
  }
  bool BoxHasFocus(TKXMainEdit* box) const {
    QWidget* focused = QApplication::focusWidget();
    return focused == box || box->isAncestorOf(focused);
  }

  TKXIntEdit* number;
  TKXStringEdit* text;
  std::vector<std::int64_t> changes;
  static inline int programHeard = 0;
};

// A command stores the entry being typed through the box's own checks, as leaving the box
// would: a value the box accepts reaches the data and is reported as a change; one it refuses
// is said so, stays in the box with the focus, and stops the command.
TEST(CommitActiveEditTest, TheEntryBeingTypedIsStoredThroughTheBoxsOwnChecks) {
  const struct {
    const char* typed;
    bool accepted;
    std::int32_t stored;
  } cases[] = {{"50", true, 50}, {"500", false, 40}, {"100", true, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CommitForm f;
    f.Type(f.number, c.typed);
    f.programHeard = 0;
    EXPECT_EQ(CommitActiveEdit(f.form), c.accepted);
    EXPECT_EQ(f.record.GetInt32("Int32"), c.stored);
    EXPECT_EQ(f.messages.Shown().size(), c.accepted ? 0u : 1u);
    EXPECT_EQ(f.changes, c.accepted ? std::vector<std::int64_t>{c.stored} : std::vector<std::int64_t>{});
    EXPECT_EQ(f.programHeard > 0, c.accepted) << "the program hears of the change";
    QApplication::processEvents();
    EXPECT_TRUE(f.BoxHasFocus(f.number)) << "the box keeps the focus";
    if (!c.accepted) {
      EXPECT_EQ(AnsiString(f.number->GetText()), c.typed) << "the refused value stays in its box";
      EXPECT_EQ(f.number->GetMStatus(), stEdited);
    }
  }
}

// A box only focused holds nothing typed: the command goes on without a word, whatever the
// box would say of a value that an older version wrote.
TEST(CommitActiveEditTest, ABoxOnlyFocusedLetsTheCommandGoOnSilently) {
  CommitForm f;
  f.record.SetInt32("Int32", 500);
  f.number->GetData();
  f.number->setFocus();
  QApplication::processEvents();
  ASSERT_NE(f.number->GetMStatus(), stEdited);
  EXPECT_TRUE(CommitActiveEdit(f.form));
  EXPECT_EQ(f.record.GetInt32("Int32"), 500);
  EXPECT_TRUE(f.messages.Shown().empty());
  EXPECT_TRUE(f.changes.empty());
}

// A box that fails while storing (its own check throwing) lets the command go on.
TEST(CommitActiveEditTest, AStoreThatFailsLetsTheCommandGoOn) {
  CommitForm f;
  f.number->OnValidate = [](TKXIntEdit*, std::int32_t, TKXString&, bool&) { throw std::runtime_error("check failed"); };
  f.Type(f.number, "60");
  EXPECT_TRUE(CommitActiveEdit(f.form));
}

}  // namespace
