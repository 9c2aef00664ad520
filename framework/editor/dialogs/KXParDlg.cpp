/*
 * Builds and runs the paragraph form, giving each new form the component's memory_; a form that
 * cannot be filled is freed.
 */
#include "framework/editor/dialogs/KXParDlg.h"

#include "platform/wp/text/WPRichText.h"

TFParPropDlg* TKXParDlg::CreateForm(QWidget* parent) {
  if (!RichText || !RichText->ActiveParagraph()) return nullptr;
  auto* form = new TFParPropDlg(memory_, parent);
  if (form->Fill(*RichText)) return form;
  delete form;
  return nullptr;
}

bool TKXParDlg::Execute() { return ShowModal(CreateForm()); }
