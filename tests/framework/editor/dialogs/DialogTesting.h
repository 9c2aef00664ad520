#pragma once

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <set>

// Helpers of the dialog tests: looking at a dialog and answering a modal one.
namespace dlgtest {

// The dialog as the user sees it; saved as <name>.png into the folder named by
// TAXARO_DIALOG_PICTURES when that is set, for a person to look at.
inline QImage Picture(QWidget& dialog, const char* name) {
  dialog.show();
  QApplication::processEvents();
  const QImage picture = dialog.grab().toImage();
  if (const char* folder = std::getenv("TAXARO_DIALOG_PICTURES"))
    picture.save(QString("%1/%2.png").arg(QString::fromLocal8Bit(folder), name));
  return picture;
}

// How many different colours a picture has: a window that shows anything has many.
inline int ColourCount(const QImage& picture) {
  std::set<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2) colours.insert(picture.pixel(x, y));
  return int(colours.size());
}

// Once the next modal dialog runs, does something with it and clicks its button of that name.
inline void AnswerModal(const char* buttonName, std::function<void(QDialog&)> action = {}) {
  QTimer::singleShot(0, [buttonName, action] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (action) action(*dialog);
    if (auto* button = dialog->findChild<QPushButton*>(buttonName)) QTest::mouseClick(button, Qt::LeftButton);
  });
}

}  // namespace dlgtest
