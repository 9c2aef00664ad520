/*
 * Fills a page form from the bound text and runs it; without a text Execute returns false.
 */
#include "framework/editor/dialogs/KXPageDlg.h"

#include "framework/editor/dialogs/MPagePropDlg.h"

TFPagePropDlg* TKXPageDlg::CreateForm(QWidget* parent) {
  if (!RichText) return nullptr;
  auto* form = new TFPagePropDlg(parent);
  form->Fill(*RichText);
  return form;
}

bool TKXPageDlg::Execute() { return ShowModal(CreateForm()); }
