// The main window follows the controls and editors it serves only as long as they live: a
// window or page that goes takes its focused control and its attached editor with it, and the
// commands and hooks that come after find neither.
#include "WalkGuards.h"
#include "EventSteps.h"
#include "WindowCommandsFixture.h"

#include "program/calculatorform/CalcForm.h"
#include "appraisal/sections/forms/PPTHEdit.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/tree/KXTreeView.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "appraisal/methods/cost/forms/EditorItem.h"
#include "appraisal/methods/cost/forms/EditorVybaveniWindow.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/forms/texts/ZasobnikEdit.h"
#include "report/texts/TextStack.h"
#include "program/startup/DataFolders.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using mainwindowtest::FocusInItsWindow;
using mainwindowtest::Settle;

class GoneControlsTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    window->resize(1100, 760);
    FocusInItsWindow(window.get());
  }

  // Closes the document's window with its frame's close box.
  void CloseWindowOf(TKXDocument* document) {
    auto* frame = qobject_cast<QMdiSubWindow*>(document->GetWindow()->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->close();
    Settle();
  }

  // Opens the item dialog of the equipment editor with its "new item" button and waits until the
  // dialog shows. The dialog is modal to the whole program but does not block the button, so
  // the modal closer leaves it to the test.
  QPointer<TFEditorItem> OpenItemDialog(TFEditorVybaveni* equipment) {
    closer.Leave = [](QWidget* open) { return qobject_cast<TFEditorItem*>(open) != nullptr; };
    equipment->ToolButton(1)->click();
    QPointer<TFEditorItem> item;
    (void)QTest::qWaitFor([&item] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TFEditorItem*>(top); found && found->isVisible()) item = found;
      return !item.isNull();
    });
    return item;
  }

  ModalCloser closer;
};

// Waits until the deferred deletion of a closed window has taken it.
template <typename Window>
bool Destroyed(const QPointer<Window>& window) {
  return QTest::qWaitFor([&window] { return window.isNull(); });
}

// The help window of a risk closed with Escape takes its text view, which the main window's
// editor commands were attached to; the next "?" clicked finds no editor to detach.
TEST_F(GoneControlsTest, AHelpWindowClosedWithEscapeLeavesNoEditorBehind) {
  window->Documents().New();
  Settle();
  auto* bar = dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow());
  ASSERT_NE(bar, nullptr);
  const QList<QListWidgetItem*> risks = bar->SideBar()->findItems("Rizika", Qt::MatchExactly);
  ASSERT_FALSE(risks.isEmpty());
  bar->dxSideBar1ItemClick(bar->SideBar(), risks.front());
  Settle();
  // The help buttons of the risks, from the one beside "Stavba na cizím pozemku" on.
  std::vector<QPointer<TKXButton>> helps;
  for (const char* name : {"Help005", "Help006", "Help007", "Help008"})
    if (auto* button = bar->findChild<TKXButton*>(name); button && button->isVisible()) helps.emplace_back(button);
  ASSERT_EQ(helps.size(), 4u) << "the risks carry their help buttons";

  int shown = 0;
  closer.Visit = [&shown](QWidget* open) {
    auto* help = qobject_cast<TFPPTHEdit*>(open);
    if (!help) return;
    ++shown;
    FocusInItsWindow(help->TextView->Internal());
    QTest::keyClick(help->TextView->Internal(), Qt::Key_Escape);
    QTest::keyClick(help, Qt::Key_Escape);
  };
  for (std::size_t i = 0; i < helps.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(helps[i]);
    FocusInItsWindow(window.get());
    QTest::mouseClick(helps[i], Qt::LeftButton);
    Settle();
    EXPECT_EQ(shown, int(i) + 1) << "the help window opened";
    EXPECT_EQ(window->EditorRichText, nullptr) << "the help window's editor went with it";
  }
  EXPECT_TRUE(window->isVisible());
}

// A text document closed without saving takes its editor, which had the focus; the calculator
// opened next has no control to write into.
TEST_F(GoneControlsTest, TheCalculatorAfterAClosedTextDocumentHasNoTarget) {
  window->Documents().BNewDocClick();
  Settle();
  auto* text = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(text, nullptr);
  TKXRichText* editor = text->EditorRichText();
  ASSERT_NE(editor, nullptr);
  FocusInItsWindow(editor->Internal());
  QTest::keyClicks(editor->Internal(), "Zapis z prohlidky");
  ASSERT_EQ(window->FocusedControl, editor);
  ASSERT_NE(window->EditorRichText, nullptr);

  // The question about the unsaved text comes in a window of its own, which takes the
  // activation from the program's window while the user answers "Ne".
  QWidget question;
  question.show();
  FocusInItsWindow(&question);
  messages.Answer(IDNO);
  CloseWindowOf(text);
  question.close();
  ASSERT_EQ(Status().DocumentCount(), 0);
  EXPECT_EQ(window->FocusedControl, nullptr);
  EXPECT_EQ(window->EditorRichText, nullptr);

  bool targetless = false;
  closer.Visit = [&targetless](QWidget* open) {
    if (auto* calculator = qobject_cast<TFCalc*>(open)) targetless = calculator->Target.isNull();
  };
  window->Tools().Kalkulaka1Click();
  Settle();
  EXPECT_TRUE(targetless) << "the calculator opened without a target";
  EXPECT_TRUE(window->isVisible());
}

// The text stack's editor closed after a snippet was typed into it takes its editor; the
// equipment editor's item dialog opened next focuses its own buttons.
TEST_F(GoneControlsTest, TheEquipmentEditorAfterAClosedTextStackEditorFocusesItsButtons) {
  ASSERT_NE(ZasobnikTextu, nullptr);
  std::filesystem::create_directories(UserDataDir().c_str());
  TPolozkaZasobniku snippet;
  snippet.Name = "Prohlidka";
  snippet.Context = 0;
  snippet.Modified = true;
  snippet.Text = std::make_unique<TMemoryStream>();
  const std::string rtf = "{\\rtf1 Stav dobry.\\par}";
  snippet.Text->WriteBuffer(rtf.data(), rtf.size());
  snippet.Size = std::uint32_t(rtf.size());
  ZasobnikTextu->AddItem(std::move(snippet));
  window->Tools().Editorzsobnkutext1Click();
  Settle();
  ASSERT_NE(WZasobnikEdit, nullptr);
  const QPointer<TFZasobnikEdit> stack = WZasobnikEdit;
  stack->FillTree(ZasobnikTextu->Count(0) - 1);
  Settle();
  FocusInItsWindow(stack->FTextEditorFrame1->Internal());
  QTest::keyClicks(stack->FTextEditorFrame1->Internal(), "Stav dobry");
  ASSERT_NE(window->EditorRichText, nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(stack->parentWidget());
  ASSERT_NE(frame, nullptr);
  frame->close();
  Settle();
  ASSERT_TRUE(Destroyed(stack));
  EXPECT_EQ(window->EditorRichText, nullptr);
  EXPECT_EQ(window->FocusedControl, nullptr);

  window->Tools().Editorstandard1Click();
  Settle();
  TFEditorVybaveni* equipment = nullptr;
  for (QMdiSubWindow* sub : window->WorkSpace()->subWindowList())
    if (auto* found = qobject_cast<TFEditorVybaveni*>(sub->widget())) equipment = found;
  ASSERT_NE(equipment, nullptr);
  QTreeWidget* tree = equipment->Tree()->Tree();
  ASSERT_GT(tree->topLevelItemCount(), 0);
  tree->setCurrentItem(tree->topLevelItem(0));
  Settle();
  const QPointer<TFEditorItem> item = OpenItemDialog(equipment);
  ASSERT_TRUE(item) << "the item dialog opened";
  int focused = 0;
  for (const QPointer<TKXButton>& button : item->findChildren<TKXButton*>())
    if (button && button->isVisible() && button->isEnabled()) {
      FocusInItsWindow(button);
      ++focused;
    }
  ASSERT_TRUE(item) << "the dialog stays open while its buttons take the focus";
  EXPECT_GT(focused, 0);
  item->close();
  EXPECT_TRUE(Destroyed(item));
  EXPECT_TRUE(window->isVisible());
}

// An item dialog left open when its equipment editor closes shows no editor when it goes.
TEST_F(GoneControlsTest, AnItemDialogOutlivesTheEquipmentEditorThatOpenedIt) {
  window->Tools().Editorstandard1Click();
  Settle();
  QPointer<QMdiSubWindow> frame;
  for (QMdiSubWindow* sub : window->WorkSpace()->subWindowList())
    if (qobject_cast<TFEditorVybaveni*>(sub->widget())) frame = sub;
  ASSERT_TRUE(frame);
  auto* equipment = qobject_cast<TFEditorVybaveni*>(frame->widget());
  QTreeWidget* tree = equipment->Tree()->Tree();
  ASSERT_GT(tree->topLevelItemCount(), 0);
  tree->setCurrentItem(tree->topLevelItem(0));
  const QPointer<TFEditorItem> item = OpenItemDialog(equipment);
  ASSERT_TRUE(item);

  frame->close();
  Settle();
  ASSERT_TRUE(Destroyed(frame));
  ASSERT_TRUE(item) << "the dialog is a window of its own";
  item->close();
  EXPECT_TRUE(Destroyed(item));
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
