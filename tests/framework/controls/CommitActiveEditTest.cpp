#include "EditTesting.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/document/KXAppStatus.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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

// Another program holds the activation (the desktop's log-out dialog does), so no window of the
// program is the active one. What was typed into the program's topmost form is still the entry
// in progress: that of its modal form on top, or else of the form active last. A form below
// another modal form is not where the user typed; one below a message box is.
TEST(CommitActiveEditTest, WithAnotherProgramActiveTheTopmostFormsEntryIsStored) {
  enum class Above { Nothing, ModalForm, MessageBox };
  const struct {
    const char* name;
    bool modal;
    bool activeLast;
    Above above;
    bool stored;
  } cases[] = {{"the modal form on top", true, false, Above::Nothing, true},
               {"the form active last", false, true, Above::Nothing, true},
               {"a form below a modal form", true, true, Above::ModalForm, false},
               {"a form below a message box", true, true, Above::MessageBox, true},
               {"a form another was active after", false, false, Above::Nothing, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKXAppStatus status;
    CommitForm f;
    if (c.modal) {
      f.form->hide();
      f.form->setWindowModality(Qt::ApplicationModal);
      f.Show();
    }
    f.Type(f.number, "50");
    TKXForm other;
    TKXForm modalForm;
    QDialog messageBox;
    QWidget* above = c.above == Above::ModalForm ? static_cast<QWidget*>(&modalForm)
                     : c.above == Above::MessageBox ? &messageBox
                                                    : nullptr;
    if (above) {
      above->setWindowModality(Qt::ApplicationModal);
      above->show();
      (void)QTest::qWaitForWindowActive(above);
    }
    status.ChangeActiveWnd(c.activeLast ? f.form : &other);
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    ASSERT_EQ(f.record.GetInt32("Int32"), 40) << "losing the activation stores nothing";

    EXPECT_TRUE(CommitActiveEdit(f.form));
    EXPECT_EQ(f.record.GetInt32("Int32"), c.stored ? 50 : 40);
  }
}

// A dialog (no document's window) closed by Ctrl+Enter is accepted with the entry being typed:
// it is stored through the box's own checks first, and a refused one keeps the dialog open with
// the box as the user left it. Escape still gives the entry up, the dialog staying open.
TEST(AcceptingCloseTest, CtrlEnterStoresTheEntryBeingTypedAndEscapeGivesItUp) {
  const struct {
    const char* name;
    bool number;
    const char* typed;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    bool closed;
    const char* stored;
    const char* shown;
    std::size_t messages;
  } cases[] = {
      {"Ctrl+Enter in the text box", false, "Novakova", Qt::ControlModifier, Qt::Key_Return, true, "Novakova", "", 0},
      {"Ctrl+Enter in the number box", true, "60", Qt::ControlModifier, Qt::Key_Enter, true, "60", "", 0},
      {"Ctrl+Enter with a number refused", true, "500", Qt::ControlModifier, Qt::Key_Return, false, "40", "500", 1},
      {"Escape in the text box", false, "Novakova", Qt::NoModifier, Qt::Key_Escape, false, "původní"_cp, "původní"_cp,
       0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKXAppStatus status;
    CommitForm f;
    TKXMainEdit* box = c.number ? static_cast<TKXMainEdit*>(f.number) : f.text;
    f.Type(box, c.typed);
    const QPointer<TKXForm> dialog = f.form;

    QTest::keyClick(box->Window(), c.key, c.modifiers);
    QApplication::processEvents();

    const std::string stored = c.number ? std::to_string(f.record.GetInt32("Int32")) : f.record.GetString("Text").c_str();
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(!dialog || !dialog->isVisible(), c.closed);
    EXPECT_EQ(f.messages.Shown().size(), c.messages) << "a refused entry is said so";
    if (c.closed) continue;
    EXPECT_EQ(AnsiString(box->GetText()), c.shown);
    EXPECT_TRUE(f.BoxHasFocus(box)) << "the box keeps the focus";
  }
}

}  // namespace
