#include "KXRichText.h"

#include "KXRichTextInternal.h"

#include <QContextMenuEvent>
#include <QTextCursor>

TKXRichText::PopupMenuEvent TKXRichText::PopupMenuHook;

// A right click outside the selection first puts the caret where it was made, so that the
// menu offers its commands for the word the user clicked on; the menu key opens it at the
// caret.
bool TKXRichText::InnerContextMenu(QContextMenuEvent* event) {
  const PopupMenuEvent popup = OnPopupMenu ? OnPopupMenu : PopupMenuHook;
  if (!popup || designMode_) return false;
  if (event->reason() != QContextMenuEvent::Mouse) {
    popup(this, inner_->viewport()->mapToGlobal(inner_->cursorRect().bottomLeft()));
    return true;
  }
  const int clicked = inner_->cursorForPosition(event->pos()).position();
  if (clicked < SelStart() || clicked > SelStart() + SelLength()) SetCPPosition(clicked);
  popup(this, event->globalPos());
  return true;
}
