/*
 * Runs a form made with new; it is gone once exec returns, so callers must not touch it
 * afterwards.
 */
#include "framework/editor/dialogs/KXCustomDlg.h"

#include <QDialog>

bool TKXCustomDlg::ShowModal(QDialog* form) {
  if (!form) return false;
  form->setAttribute(Qt::WA_DeleteOnClose);
  return form->exec() == QDialog::Accepted;
}
