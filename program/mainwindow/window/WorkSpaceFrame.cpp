#include "WorkSpaceFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

QMdiSubWindow* AddWorkSpaceFrame(QMdiArea& workSpace, QWidget* window) {
  QMdiSubWindow* frame = workSpace.addSubWindow(window);
  QObject::connect(window, &QObject::destroyed, frame, &QObject::deleteLater);
  return frame;
}

void FitIntoWorkSpace(QMdiArea& workSpace, QMdiSubWindow& frame) {
  // Before the work space has laid itself out, its viewport may still span its frame too.
  const QSize room = workSpace.viewport()->size().boundedTo(workSpace.contentsRect().size());
  if (room.isEmpty()) return;
  QRect place = frame.geometry();
  place.setSize(place.size().boundedTo(room));
  place.moveLeft(std::clamp(place.left(), 0, room.width() - place.width()));
  place.moveTop(std::clamp(place.top(), 0, room.height() - place.height()));
  if (place != frame.geometry()) frame.setGeometry(place);
}
