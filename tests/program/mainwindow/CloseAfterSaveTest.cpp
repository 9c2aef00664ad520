// An appraisal saved with the focus in a control that was typed into, then closed without
// further typing: its control stores again what it holds as the window closes, which changes
// nothing, so the close asks no question. Typing after the save is asked about.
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
    window->resize(1100, 760);
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    Settle();
  }

  // The first control of the kind on the first page of the side bar that shows one.
  QWidget* FindOnPages(const std::function<bool(QWidget*)>& isOfKind) {
    TFPosudekBar* bar = DocumentBar();
    for (int page = 0; bar && page < bar->SideBar()->count(); ++page) {
      bar->dxSideBar1ItemClick(bar->SideBar(), bar->SideBar()->item(page));
      Settle();
      QWidget* shown = CurrentPage();
      if (!shown) continue;
      for (QWidget* control : shown->findChildren<QWidget*>())
        if (IsBoundControl(control) && isOfKind(control) && !InsideCompound(control, shown)) return control;
    }
    return nullptr;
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
    window->Documents().New();
    Settle();
    ASSERT_NE(DocumentBar(), nullptr);
    chosenPaths = {dir.File("odhady/ulozeny" + std::to_string(n++) + ".pos")};
    window->Documents().SaveAs();
    Settle();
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

// Neither the program's window coming back to the front nor a file choice given up changes
// the saved appraisal.
TEST_F(CloseAfterSaveTest, ASavedAppraisalStaysSavedOverActivationAndAnOpenGivenUp) {
  window->Documents().New();
  Settle();
  chosenPaths = {dir.File("odhady/ulozeny.pos")};
  window->Documents().SaveAs();
  Settle();
  ASSERT_NE(DocumentBar(), nullptr);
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

}  // namespace
