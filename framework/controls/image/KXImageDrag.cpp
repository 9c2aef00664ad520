/*
 * Lets two picture panels exchange their stored pictures by drag and drop. A drop finds the panel
 * behind the dragged control, and DragDrop then swaps the contents of the two file items.
 */
#include "KXImage.h"

#include "KXImagePicture.h"

#include "framework/controls/lists/KXDragControlObject.h"
#include "core/data/KXFile.h"

#include <QDropEvent>

namespace {

// The panel whose picture or whole self is the source.
TKXImage* PanelOf(QWidget* source) {
  if (auto* picture = qobject_cast<TKXImagePicture*>(source)) return picture->Panel();
  return qobject_cast<TKXImage*>(source);
}

}  // namespace

bool TKXImage::AcceptsDrag() const { return TKXDragControlObject::CurrentSource<TKXImagePicture>() != nullptr; }

bool TKXImage::DropCurrentDrag() {
  const TKXDragControlObject* drag = TKXDragControlObject::Current();
  if (!drag || !PanelOf(drag->Control)) return false;
  DragDrop(drag->Control);
  return true;
}

void TKXImage::DragDrop(QWidget* source) {
  TKXImage* other = PanelOf(source);
  // A drop on the panel's own picture changes nothing, though DropCurrentDrag still answers true.
  if (!other || other == this) return;
  TKXFile* mine = FileItem();
  TKXFile* theirs = other->FileItem();
  if (!mine || !theirs) return;
  // The contents are exchanged through a copy, so each panel keeps its own file item object.
  const TKXFile kept(*mine);
  *mine = *theirs;
  *theirs = kept;
  // Both panels show their new data before either change is reported, so handlers find the swap
  // complete.
  GetData();
  other->GetData();
  DataChanged();
  other->DataChanged();
}

void TKXImage::dragEnterEvent(QDragEnterEvent* event) {
  if (AcceptsDrag()) event->acceptProposedAction();
}

void TKXImage::dragMoveEvent(QDragMoveEvent* event) {
  if (AcceptsDrag()) event->acceptProposedAction();
}

void TKXImage::dropEvent(QDropEvent* event) {
  if (DropCurrentDrag()) event->acceptProposedAction();
}
