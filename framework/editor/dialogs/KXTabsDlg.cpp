/*
 * Fills a tab-stop form from the bound text and runs it; with no active paragraph Execute returns
 * false.
 */
#include "framework/editor/dialogs/KXTabsDlg.h"

#include "framework/editor/dialogs/MTabsDlg.h"
#include "platform/wp/text/WPRichText.h"

TFTabsDlg* TKXTabsDlg::CreateForm(QWidget* parent) {
  if (!RichText || !RichText->ActiveParagraph()) return nullptr;
  auto* form = new TFTabsDlg(parent);
  form->Fill(*RichText);
  return form;
}

bool TKXTabsDlg::Execute() { return ShowModal(CreateForm()); }
