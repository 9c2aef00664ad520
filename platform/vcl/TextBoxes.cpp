/*
 * Passes what is pasted or dropped through OfferedText, so that Qt's own check and insertion work
 * on a copy with at least one format. The copy lives only until the insertion returns.
 */
#include "TextBoxes.h"

#include "OfferedText.h"

#include <QMimeData>

bool TRichEdit::canInsertFromMimeData(const QMimeData* source) const {
  const std::unique_ptr<QMimeData> offered = OfferedText(source);
  return offered && QTextEdit::canInsertFromMimeData(offered.get());
}

void TRichEdit::insertFromMimeData(const QMimeData* source) {
  const std::unique_ptr<QMimeData> offered = OfferedText(source);
  // The qualified call puts the question to Qt directly; the box's own override would copy the
  // data again.
  if (offered && QTextEdit::canInsertFromMimeData(offered.get())) InsertOffered(*offered);
}

void TRichEdit::InsertOffered(const QMimeData& offered) { QTextEdit::insertFromMimeData(&offered); }

bool TMemo::canInsertFromMimeData(const QMimeData* source) const {
  const std::unique_ptr<QMimeData> offered = OfferedText(source);
  return offered && QPlainTextEdit::canInsertFromMimeData(offered.get());
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  const std::unique_ptr<QMimeData> offered = OfferedText(source);
  if (offered && QPlainTextEdit::canInsertFromMimeData(offered.get()))
    QPlainTextEdit::insertFromMimeData(offered.get());
}
