#include "WindowCommandsFixture.h"

#include "program/mainwindow/window/RichTextEditor.h"
#include "framework/controls/menus/KXToolBar.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/editor/toolbar/WPToolBar.h"
#include "Shots.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

namespace {

QAction* ActionWithHint(QToolBar& bar, const char* hint) {
  for (QAction* action : bar.actions())
    if (action->toolTip() == QString::fromUtf8(hint)) return action;
  return nullptr;
}

class RichTextToolBarsTest : public WindowCommandsFixture {};

TEST_F(RichTextToolBarsTest, TheBarsActOnTheAttachedEditorAndFollowItsCaret) {
  TKXRichText richText(window.get());
  richText.show();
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
  richText.SetCPPosition(13);
  EXPECT_TRUE(bold->isChecked()) << "the bar follows the caret";
  richText.SetCPPosition(17);
  EXPECT_TRUE(centred->isChecked());
  SaveShot(window->KXToolBar2->grab(), "richtext-toolbars.png");

  richText.SetSelection(0, 4);
  bold->trigger();
  ActionWithHint(*window->WPToolBar2, "Kurzíva")->trigger();
  window->WPToolBar1->SizeBox->setCurrentText("16");
  emit window->WPToolBar1->SizeBox->textActivated("16");
  ActionWithHint(*window->WPToolBar3, "Zarovnat vpravo")->trigger();
  const TParagraph& first = *richText.Model().Document().Body.First();
  EXPECT_TRUE(first.FirstLine()->AttrAt(1).Has(afsBold));
  EXPECT_TRUE(first.FirstLine()->AttrAt(1).Has(afsItalic));
  EXPECT_EQ(first.FirstLine()->AttrAt(1).Size, 32);
  EXPECT_FALSE(first.FirstLine()->AttrAt(6).Has(afsBold)) << "only the selection";
  EXPECT_EQ(first.Attr.Alignment, paRight);

  window->DisableEditorCommands(MainWindowEditorOf(&richText));
  EXPECT_FALSE(window->WPToolBar2->isEnabled());
  EXPECT_EQ(window->WPToolBar2->RichText(), nullptr);
}

}  // namespace
