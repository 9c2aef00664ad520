/*
 * Builds the bullet form from the bound text and shows it modally; without a current paragraph,
 * ShowModal receives null.
 */
#include "framework/editor/dialogs/WPBulletDlg.h"

#include "framework/editor/dialogs/MBulletDlg.h"
#include "platform/wp/text/WPRichText.h"

TFBulletDlg* TWPBulletDlg::CreateForm(QWidget* parent) {
  if (!RichText || !RichText->ActiveParagraph()) return nullptr;
  auto* form = new TFBulletDlg(parent);
  form->Fill(*RichText);
  return form;
}

bool TWPBulletDlg::Execute() { return ShowModal(CreateForm()); }
