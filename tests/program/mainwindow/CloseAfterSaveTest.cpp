// Closing an appraisal's window with an entry in progress. An appraisal saved with the focus in
// a control that was typed into, then closed without further typing: its control stores again
// what it holds as the window closes, which changes nothing, so the close asks no question.
// Typing after the save is asked about, or saved; an entry its box refuses keeps the window.
#include "EventSteps.h"
#include "WalkGuards.h"
#include "WindowCommandsFixture.h"

#include "appraisal/sections/forms/PosudekBar.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/document/KXDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <functional>
#include <string>

namespace {

using mainwindowtest::Settle;

struct SavedCloseCase {
  const char* kind;
  std::function<bool(QWidget*)> isOfKind;
  const char* typed;
  bool typesAfterSave;
};

bool IsBoundControl(QWidget* control) {
  auto* bound = dynamic_cast<TKXWinControl*>(control);
  return bound && bound->ControlFunction == cfNormal && !bound->Reference.empty() && control->isVisible() &&
         control->isEnabled();
}

// A control inside a sheet or a rich text is that one's editor, not a control of the page.
bool InsideCompound(QWidget* control, QWidget* page) {
  for (QWidget* parent = control->parentWidget(); parent && parent != page; parent = parent->parentWidget())
    if (dynamic_cast<TKXSheet*>(parent) || dynamic_cast<TKXRichText*>(parent)) return true;
  return false;
}

bool IsRichText(QWidget* control) { return dynamic_cast<TKXRichText*>(control); }
bool IsSheet(QWidget* control) { return dynamic_cast<TKXSheet*>(control); }
bool IsString(QWidget* control) {
  return dynamic_cast<TKXStringEdit*>(control) && !control->objectName().contains(QStringLiteral("Dat"));
}
bool IsNumber(QWidget* control) { return dynamic_cast<TKXIntEdit*>(control) || dynamic_cast<TKXDoubleEdit*>(control); }

class CloseAfterSaveTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    ShowAtWorkingSize();
    Settle();
  }

  // The first control of the kind on the first page of the side bar that shows one.
  QWidget* FindOnPages(const std::function<bool(QWidget*)>& isOfKind) {
    TFPosudekBar* bar = DocumentBar();
    for (int page = 0; bar && page < bar->SideBar()->count(); ++page)
      if (QWidget* control = FirstOnPage(page, isOfKind)) return control;
    return nullptr;
  }

  // A new appraisal saved under the path, its window the active one.
  TFPosudekBar* NewSavedAppraisal(const std::string& path) {
    window->Documents().New();
    Settle();
    chosenPaths = {path};
    window->Documents().SaveAs();
    Settle();
    return DocumentBar();
  }

  // The first bound control of the kind on the page of the side bar, which is opened.
  QWidget* FirstOnPage(int page, const std::function<bool(QWidget*)>& isOfKind) {
    TFPosudekBar* bar = DocumentBar();
    if (!bar || page >= bar->SideBar()->count()) return nullptr;
    bar->dxSideBar1ItemClick(bar->SideBar(), bar->SideBar()->item(page));
    Settle();
    QWidget* shown = CurrentPage();
    if (!shown) return nullptr;
    for (QWidget* control : shown->findChildren<QWidget*>())
      if (IsBoundControl(control) && isOfKind(control) && !InsideCompound(control, shown)) return control;
    return nullptr;
  }

  // The nth (from 0) of the side bar's pages that show a rich text, or -1.
  int PageOfRichText(int nth) {
    TFPosudekBar* bar = DocumentBar();
    for (int page = 0; bar && page < bar->SideBar()->count(); ++page)
      if (FirstOnPage(page, IsRichText) && nth-- == 0) return page;
    return -1;
  }

  void TriggerFileItem(const QString& text) {
    window->Documents().BSouborClick();
    for (QAction* item : window->Documents().MSoubor->actions())
      if (item->text() == text) {
        item->trigger();
        Settle();
        return;
      }
    ADD_FAILURE() << "no item " << text.toStdString();
  }

  // The program's window comes back to the front, as it does when a dialog over it closes,
  // with the focus where it was.
  void BringTheProgramBack() {
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QApplication::setActiveWindow(nullptr);
    Settle();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
    Settle();
  }

  void CloseActiveDocumentWindow() {
    const QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(DocumentBar()->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->close();
    Settle();
    EXPECT_TRUE(!frame || !frame->isVisible()) << "the window closed";
  }

  std::size_t CloseQuestions() const {
    std::size_t asked = 0;
    for (const MessageBoxRequest& shown : messages.Shown())
      asked += shown.text.find("není uložen"_cp) != std::string::npos;
    return asked;
  }

  // The journal's window that a save opens is closed as the user closes it.
  ModalCloser closer;
};

TEST_F(CloseAfterSaveTest, ClosingRightAfterTheSaveWithTheFocusInTheTypedControlAsksNothing) {
  const SavedCloseCase cases[] = {
      {"string", IsString, "Sklep zatopen", false}, {"rich text", IsRichText, "Prasklina ve zdivu", false},
      {"sheet", IsSheet, "47", false},              {"number", IsNumber, "47", false},
      {"string", IsString, "Sklep zatopen", true},  {"rich text", IsRichText, "Prasklina ve zdivu", true},
  };
  int n = 0;
  for (const SavedCloseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << (c.typesAfterSave ? ", typed after the save" : ""));
    ASSERT_NE(NewSavedAppraisal(dir.File("odhady/ulozeny" + std::to_string(n++) + ".pos")), nullptr);
    QWidget* control = FindOnPages(c.isOfKind);
    ASSERT_NE(control, nullptr) << "a page of the appraisal shows the control";
    QWidget* target = IsRichText(control) ? static_cast<TKXRichText*>(control)->Internal() : control;
    mainwindowtest::FocusInItsWindow(target, Qt::MouseFocusReason);
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, c.typed);
    Settle();

    TriggerFileItem(QStringLiteral("&Uložit"));
    BringTheProgramBack();
    ASSERT_TRUE(Status().GetActiveDocument()->IsWritten()) << "the save wrote the appraisal";
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == control || control->isAncestorOf(focus)) << "the focus stays in the control";
    if (c.typesAfterSave) QTest::keyClicks(focus, "x");
    Settle();

    const std::size_t asked = CloseQuestions();
    if (c.typesAfterSave) messages.Answer(IDNO);
    CloseActiveDocumentWindow();
    EXPECT_EQ(CloseQuestions() - asked, c.typesAfterSave ? 1u : 0u);
  }
}

// After a save, text typed into a rich text is kept when the window is closed by Escape or
// Ctrl+Enter from the text: with "Auto save" on it is saved without a question, with it off
// the question is asked (Yes saves). Three rich texts of three pages, each way.
TEST_F(CloseAfterSaveTest, EscapeOrCtrlEnterFromARichTextAfterTheSaveKeepsTheText) {
  struct KeyCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
  };
  const KeyCase keys[] = {{"Escape", Qt::NoModifier, Qt::Key_Escape},
                          {"Ctrl+Enter", Qt::ControlModifier, Qt::Key_Return}};
  int n = 0;
  for (const bool autoSave : {true, false})
    for (const KeyCase& key : keys)
      for (int text = 0; text < 3; ++text) {
        SCOPED_TRACE(testing::Message() << key.name << ", rich text " << text << (autoSave ? ", auto save" : ""));
        OptionGroup(ogProgram)->SetBool("Auto save", autoSave);
        const std::string path = dir.File("odhady/klavesa" + std::to_string(n++) + ".pos");
        ASSERT_NE(NewSavedAppraisal(path), nullptr);
        const int page = PageOfRichText(text);
        ASSERT_GE(page, 0) << "the appraisal has rich texts on three pages";
        auto* rich = static_cast<TKXRichText*>(FirstOnPage(page, IsRichText));
        mainwindowtest::FocusInItsWindow(rich->Internal(), Qt::MouseFocusReason);
        window->Documents().Save();
        BringTheProgramBack();
        ASSERT_TRUE(Status().GetActiveDocument()->IsWritten());
        QTest::keyClicks(rich->Internal(), "Prasklina ve zdivu");
        Settle();
        const std::size_t asked = CloseQuestions();
        const QPointer<TKXForm> form = DocumentBar();
        QTest::keyClick(rich->Internal(), key.key, key.modifiers);
        Settle();
        EXPECT_TRUE(!form || !form->isVisible()) << "the window closed";
        EXPECT_EQ(CloseQuestions() - asked, autoSave ? 0u : 1u);
        Status().OpenDocument(path.c_str(), kEmptyDword);
        Settle();
        auto* again = static_cast<TKXRichText*>(FirstOnPage(page, IsRichText));
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->Internal()->toPlainText().contains("Prasklina ve zdivu")) << "the text is kept";
        CloseActiveDocumentWindow();
      }
}

// Neither the program's window coming back to the front nor a file choice given up changes
// the saved appraisal.
TEST_F(CloseAfterSaveTest, ASavedAppraisalStaysSavedOverActivationAndAnOpenGivenUp) {
  ASSERT_NE(NewSavedAppraisal(dir.File("odhady/ulozeny.pos")), nullptr);
  ASSERT_TRUE(Status().GetActiveDocument()->IsWritten());
  BringTheProgramBack();
  EXPECT_TRUE(Status().GetActiveDocument()->IsWritten()) << "bringing the window forward changes nothing";
  window->Documents().Open();
  Settle();
  EXPECT_TRUE(Status().GetActiveDocument()->IsWritten()) << "an open given up changes nothing";
  const std::size_t asked = CloseQuestions();
  CloseActiveDocumentWindow();
  EXPECT_EQ(CloseQuestions(), asked);
}


// The title page's "Datum vyhotovení", typed into.
QWidget* TypeIntoPreparationDate(TFPosudekBar* bar, const char* typed) {
  bar->dxSideBar1ItemClick(bar->SideBar(), bar->SideBar()->item(0));
  Settle();
  QWidget* box = bar->findChild<QWidget*>("KXStringEdit7");
  if (!box) return nullptr;
  mainwindowtest::FocusInItsWindow(box, Qt::MouseFocusReason);
  QTest::keyClicks(QApplication::focusWidget(), typed);
  Settle();
  return box;
}

std::string ShownIn(QWidget* box) {
  auto* edit = dynamic_cast<TKXStringEdit*>(box);
  return edit ? std::string(edit->GetText()) : std::string();
}

// A date more than a week ahead is refused: each way out says so and keeps the window, with the
// focus in the box and the date as typed. Escape then gives the entry up and the window closes.
TEST_F(CloseAfterSaveTest, AnEntryItsBoxRefusesKeepsTheWindowOpenOnEveryWayOut) {
  const QPointer<TFPosudekBar> bar = NewSavedAppraisal(dir.File("odhady/odmitnuto.pos"));
  ASSERT_NE(bar, nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(bar->parentWidget());
  ASSERT_NE(frame, nullptr);
  QWidget* box = TypeIntoPreparationDate(bar, "1.1.2099");
  ASSERT_NE(box, nullptr);
  const std::function<void()> ways[] = {
      [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier); },
      [frame] { frame->close(); },
      [frame] {
        for (QAction* action : frame->systemMenu()->actions())
          if (action->shortcut() == QKeySequence(QKeySequence::Close)) action->trigger();
      },
      [this] { window->close(); },
  };
  // The program's window stays for the rest of the test whatever its close does.
  window->OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
  const auto refusals = [this] {
    std::size_t said = 0;
    for (const MessageBoxRequest& shown : messages.Shown())
      said += shown.text == "Chybně zadané datum. Uvedené datum ještě nenastalo!"_cp;
    return said;
  };
  for (std::size_t way = 0; way < std::size(ways); ++way) {
    SCOPED_TRACE(way);
    const std::size_t said = refusals();
    ways[way]();
    Settle();
    ASSERT_TRUE(bar && bar->isVisible()) << "the window stays open";
    EXPECT_EQ(refusals(), said + 1) << "the refusal is said once";
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && (focus == box || box->isAncestorOf(focus))) << "the focus is in the box";
    EXPECT_EQ(ShownIn(box), "1.1.2099") << "the entry is there to be corrected";
  }
  EXPECT_EQ(CloseQuestions(), 0u) << "no question before the entry is corrected";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  frame->close();
  Settle();
  EXPECT_TRUE(!bar || !bar->isVisible()) << "the entry given up, the window closes";
}

// A date more than a month back is pointed out once as it is typed; the close goes on after it
// and, with "Auto save" on, saves the date.
TEST_F(CloseAfterSaveTest, AnOldDateIsPointedOutOnceAndTheWindowCloses) {
  OptionGroup(ogProgram)->SetBool("Auto save", true);
  const std::string path = dir.File("odhady/stare.pos");
  const QPointer<TFPosudekBar> bar = NewSavedAppraisal(path);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(TypeIntoPreparationDate(bar, "1.1.2024"), nullptr);
  const auto warnings = [this] {
    std::size_t shown = 0;
    for (const MessageBoxRequest& request : messages.Shown())
      shown += request.text == "Vámi zadané datum je starší jak jeden měsíc."_cp;
    return shown;
  };
  // The press on the window's close button gives its frame the focus; a box shown then would
  // swallow the release that closes the window.
  auto* frame = qobject_cast<QMdiSubWindow*>(bar->parentWidget());
  frame->setFocus(Qt::MouseFocusReason);
  Settle();
  EXPECT_EQ(warnings(), 0u) << "nothing is shown as the close button is pressed";
  frame->close();
  Settle();
  EXPECT_EQ(warnings(), 1u);
  EXPECT_TRUE(!bar || !bar->isVisible()) << "the window closed";
  Status().OpenDocument(path.c_str(), kEmptyDword);
  Settle();
  auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(review, nullptr);
  EXPECT_STREQ(review->GetRootData().GetString("Titulni strana.Datum vyhotoveni").c_str(), "1.1.2024");
}

}  // namespace
