/*
 * Checks that the three format bars and the clipboard commands of the main window follow the rich
 * text attached to them. One test attaches an editor by hand, moves its caret and triggers bar
 * actions, then reads the result back from the document model. The other lets the window open a
 * text document itself and closes it again, so it covers the attaching and detaching that the
 * program does on its own.
 */
#include "EventSteps.h"
#include "WindowCommandsFixture.h"

#include "program/mainwindow/window/RichTextEditor.h"
#include "framework/controls/menus/KXToolBar.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "framework/editor/toolbar/WPToolBar.h"
#include "Shots.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// The tooltip serves as the key because it is the text a user sees. The match must be exact, the
// first hit wins, and a bar without such an action gives null.
QAction* ActionWithHint(QToolBar& bar, const char* hint) {
  for (QAction* action : bar.actions())
    if (action->toolTip() == QString::fromUtf8(hint)) return action;
  return nullptr;
}

class RichTextToolBarsTest : public WindowCommandsFixture {};

TEST_F(RichTextToolBarsTest, TheBarsActOnTheAttachedEditorAndFollowItsCaret) {
  TKXRichText richText(window.get());
  richText.show();
  // The text is "obycejny tucny" and, in a second, centred paragraph, "stred". RTF counts \fs in
  // half points, so \fs24 is the 12 that the size box must show.
  richText.SetRtfText(R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset238 Liberation Serif;}}\pard\f0\fs24 obycejny {\b tucny}\par\pard\qc stred\par})");
  for (TWPToolBar* bar : {window->WPToolBar1, window->WPToolBar2, window->WPToolBar3}) EXPECT_FALSE(bar->isEnabled());
  window->EnableEditorCommands(MainWindowEditorOf(&richText));
  for (TWPToolBar* bar : {window->WPToolBar1, window->WPToolBar2, window->WPToolBar3}) EXPECT_TRUE(bar->isEnabled());

  QAction* bold = ActionWithHint(*window->WPToolBar2, "Tučné");
  QAction* centred = ActionWithHint(*window->WPToolBar3, "Na střed");
  ASSERT_NE(bold, nullptr);
  ASSERT_NE(centred, nullptr);
  richText.SetCPPosition(2);
  EXPECT_FALSE(bold->isChecked());
  EXPECT_EQ(window->WPToolBar1->FontBox->currentFont().family(), "Liberation Serif");
  EXPECT_EQ(window->WPToolBar1->SizeBox->currentText(), "12");
  // "obycejny " fills positions 0 to 8, so 13 lies within the bold "tucny" and 17 within the
  // centred "stred".
  richText.SetCPPosition(13);
  EXPECT_TRUE(bold->isChecked()) << "the bar follows the caret";
  richText.SetCPPosition(17);
  EXPECT_TRUE(centred->isChecked());
  SaveShot(window->KXToolBar2->grab(), "richtext-toolbars.png");

  richText.SetSelection(0, 4);
  bold->trigger();
  ActionWithHint(*window->WPToolBar2, "Kurzíva")->trigger();
  window->WPToolBar1->SizeBox->setCurrentText("16");
  // Qt emits textActivated when a user picks an entry, not on setCurrentText, so the test emits it
  // to have the size applied.
  emit window->WPToolBar1->SizeBox->textActivated("16");
  ActionWithHint(*window->WPToolBar3, "Zarovnat vpravo")->trigger();
  const TParagraph& first = *richText.Model().Document().Body.First();
  EXPECT_TRUE(first.FirstLine()->AttrAt(1).Has(afsBold));
  EXPECT_TRUE(first.FirstLine()->AttrAt(1).Has(afsItalic));
  // The model keeps half points as well: 16 in the box is 32 here.
  EXPECT_EQ(first.FirstLine()->AttrAt(1).Size, 32);
  EXPECT_FALSE(first.FirstLine()->AttrAt(6).Has(afsBold)) << "only the selection";
  // Alignment belongs to the paragraph, so four selected letters are enough to move all of it.
  EXPECT_EQ(first.Attr.Alignment, paRight);

  window->DisableEditorCommands(MainWindowEditorOf(&richText));
  EXPECT_FALSE(window->WPToolBar2->isEnabled());
  EXPECT_EQ(window->WPToolBar2->RichText(), nullptr);
}

// With the last text's window closed, the format bars and the clipboard commands show no text:
// no font, no bold, no cut, as before any window was opened.
TEST_F(RichTextToolBarsTest, TheLastTextClosedLeavesTheBarsAndTheCutCommandEmpty) {
  QAction* bold = ActionWithHint(*window->WPToolBar2, "Tučné");
  ASSERT_NE(bold, nullptr);
  window->Documents().BNewDocClick();
  auto* document = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(document, nullptr);
  TKXRichText* editor = document->EditorRichText();
  ASSERT_NE(editor, nullptr);
  mainwindowtest::FocusInItsWindow(editor->Internal());
  QTest::keyClicks(editor->Internal(), "Zapis z prohlidky");
  editor->SetSelection(0, 5);
  bold->trigger();
  mainwindowtest::Settle();
  // These three checks make sure there was something to clear; without them the empty bars
  // expected below would prove nothing.
  ASSERT_TRUE(bold->isChecked());
  ASSERT_FALSE(window->WPToolBar1->FontBox->currentText().isEmpty());
  ASSERT_TRUE(window->MCut->isEnabled()) << "a selection in the text";

  // The typed text is unsaved, so the answer that discards it is set before the close can ask.
  messages.Answer(IDNO);
  document->GetWindow()->close();
  mainwindowtest::Settle();

  ASSERT_EQ(Status().DocWindowCount(), 0);
  EXPECT_EQ(window->WPToolBar1->FontBox->currentText(), QString());
  EXPECT_EQ(window->WPToolBar1->SizeBox->currentText(), QString());
  EXPECT_FALSE(bold->isChecked());
  for (QAction* command : {window->MCut, window->BCut, window->MCopy, window->BCopy, window->MPaste})
    EXPECT_FALSE(command->isEnabled()) << command->text().toStdString();
}

}  // namespace
