/*
 * Leads the close button and reject() into FormClose, which ends the modal run as rejected.
 */
#include "platform/browser/BrowserDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

TBrowserDialog::TBrowserDialog(bool pageKeepsEscape)
    : QDialog(nullptr, Qt::Window), pageKeepsEscape_(pageKeepsEscape) {}

void TBrowserDialog::FormClose() {
  // Set before done(), so whatever done() sets running already sees the stop.
  Cancelled = true;
  done(QDialog::Rejected);
}

void TBrowserDialog::closeEvent(QCloseEvent* event) {
  event->accept();
  FormClose();
}

void TBrowserDialog::keyPressEvent(QKeyEvent* event) {
  if (pageKeepsEscape_ && event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  // QDialog answers Escape by calling reject(), which is overridden below.
  QDialog::keyPressEvent(event);
}

void TBrowserDialog::reject() { FormClose(); }
