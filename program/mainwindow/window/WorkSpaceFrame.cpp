#include "WorkSpaceFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>

QMdiSubWindow* AddWorkSpaceFrame(QMdiArea& workSpace, QWidget* window) {
  QMdiSubWindow* frame = workSpace.addSubWindow(window);
  QObject::connect(window, &QObject::destroyed, frame, &QObject::deleteLater);
  return frame;
}
