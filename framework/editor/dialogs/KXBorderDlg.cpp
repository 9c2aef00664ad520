/*
 * Builds and runs the border form; one that finds no selected paragraph is freed unshown, and
 * Execute returns false.
 */
#include "framework/editor/dialogs/KXBorderDlg.h"

#include "framework/editor/dialogs/MBorderDlg.h"

TFBorderDlg* TKXBorderDlg::CreateForm(QWidget* parent) {
  if (!RichText) return nullptr;
  auto* form = new TFBorderDlg(parent);
  if (form->Fill(*RichText)) return form;
  delete form;
  return nullptr;
}

bool TKXBorderDlg::Execute() { return ShowModal(CreateForm()); }
