/*
 * Builds font, style and alignment tool bars inside KXToolBar2 and binds them together to one rich
 * text, or to none when given null; a bar whose pointer is null is skipped.
 */
#include "MMainWindow.h"

#include "framework/controls/menus/KXToolBar.h"
#include "framework/editor/toolbar/WPToolBar.h"

void TFMainWindow::BuildRichTextToolBars() {
  WPToolBar1 = new TWPToolBar(TWPToolBar::tgFont, KXToolBar2);
  WPToolBar2 = new TWPToolBar(TWPToolBar::tgStyle, KXToolBar2);
  WPToolBar3 = new TWPToolBar(TWPToolBar::tgAlignment, KXToolBar2);
  for (TWPToolBar* bar : {WPToolBar1, WPToolBar2, WPToolBar3}) KXToolBar2->addWidget(bar);
}

void TFMainWindow::BindRichTextToolBars(TKXRichText* richText) {
  for (TWPToolBar* bar : {WPToolBar1, WPToolBar2, WPToolBar3})
    if (bar) bar->SetRichText(richText);
}
