/*
 * Fills a table form from the bound text and runs it, provided the text has an active paragraph to
 * start from.
 */
#include "framework/editor/dialogs/KXTableDlg.h"

#include "framework/editor/dialogs/MTableDlg.h"
#include "platform/wp/text/WPRichText.h"

TFTableDlg* TKXTableDlg::CreateForm(QWidget* parent) {
  if (!RichText || !RichText->ActiveParagraph()) return nullptr;
  auto* form = new TFTableDlg(parent);
  form->Fill(*RichText);
  return form;
}

bool TKXTableDlg::Execute() { return ShowModal(CreateForm()); }
