/*
 * Keeps the main window's place between runs in the dialogs ini file. RestorePlacement applies the
 * stored bounds or maximises the window, and StorePlacement writes the bounds together with the
 * maximised state.
 */
#include "MMainWindow.h"

#include "program/mainwindow/files/WindowPlacement.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QDir>
#include <QFileInfo>

#include <QGuiApplication>
#include <QScreen>

namespace {

QRect AvailableArea(const QWidget& window) {
  // A window without a screen is measured against the primary one, and with no screen at all a
  // fixed area is assumed.
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

DesktopArea Desktop(const QWidget& window) {
  const QRect area = AvailableArea(window);
  return {area.left(), area.top(), area.width(), area.height()};
}

// Without a window manager the maximised state alone does not size the window.
void Maximise(QWidget& window, int left, int top) {
  window.setGeometry(AvailableArea(window));
  window.move(left, top);
  window.setWindowState(Qt::WindowMaximized);
}

}  // namespace

void TFMainWindow::RestorePlacement() {
  const DialogsSettings settings = ReadDialogsSettings(TMemIniFile(AnsiString(DialogsIniPath())), Desktop(*this));
  if (!settings.MainForm) {
    Maximise(*this, 0, 0);
    return;
  }
  const MainFormPlacement& placement = *settings.MainForm;
  // For a maximised window only the stored corner is used; the size comes from the available area.
  if (placement.Maximized) {
    Maximise(*this, placement.Left, placement.Top);
    return;
  }
  // The state is cleared first so that the stored bounds apply to a normal window.
  setWindowState(Qt::WindowNoState);
  setGeometry(placement.Left, placement.Top, placement.Width, placement.Height);
}

void TFMainWindow::StorePlacement() {
  const AnsiString path(DialogsIniPath());
  QDir().mkpath(QFileInfo(AnsiToQString(path)).absolutePath());
  TMemIniFile file{path};
  // While maximised, geometry() would give the full-screen bounds, so the size to return to is
  // stored instead.
  const QRect bounds = isMaximized() ? normalGeometry() : geometry();
  WriteMainFormPlacement(file, {bounds.left(), bounds.top(), bounds.width(), bounds.height(), isMaximized()});
  try {
    file.UpdateFile();
  } catch (const std::exception&) {
    // The next start opens the window where it opens without the file.
  }
}
