/*
 * Answers the run-time layer's message-box and open-file requests with Qt widgets. Once
 * InstallWebDeskDialogs has registered the two handlers, a box request has its flags translated
 * into a Qt icon and buttons and the pressed button back into an ID answer, while a file request
 * yields a path or nothing.
 */
#include "webdesk/forms/WebDeskDialogs.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "webdesk/FileDialogHook.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <cstdio>
#include <vector>

namespace {

// qApp is null until an application object exists, and no widget may be made before then.
bool WebDeskHasDisplay() { return qApp && QApplication::platformName() != "offscreen"; }

QMessageBox::Icon WebDeskBoxIcon(unsigned flags) {
  // Icon and button set share one number: MB_YESNO | MB_ICONQUESTION is 0x24, whose 0x20 selects
  // the question icon here and whose 4 selects Yes and No in WebDeskBoxButtons.
  switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

struct WebDeskBoxButton {
  QMessageBox::StandardButton button;
  int answer;
};

std::vector<WebDeskBoxButton> WebDeskBoxButtons(unsigned flags) {
  switch (flags & 0x0F) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    default: return {{QMessageBox::Ok, IDOK}};
  }
}

int ShowWebDeskBox(const MessageBoxRequest& request) {
  if (!WebDeskHasDisplay()) {
    std::fprintf(stderr, "[%s] %s\n", cp1250::ToUtf8(request.caption).c_str(), cp1250::ToUtf8(request.text).c_str());
    return DefaultMessageBoxAnswer(request.flags);
  }
  QMessageBox box(WebDeskBoxIcon(request.flags), AnsiToQString(request.caption), AnsiToQString(request.text));
  const std::vector<WebDeskBoxButton> buttons = WebDeskBoxButtons(request.flags);
  for (const WebDeskBoxButton& button : buttons) box.addButton(button.button);
  const int preferred = DefaultMessageBoxAnswer(request.flags);
  for (const WebDeskBoxButton& button : buttons)
    if (button.answer == preferred) box.setDefaultButton(button.button);
  const auto chosen = QMessageBox::StandardButton(box.exec());
  for (const WebDeskBoxButton& button : buttons)
    if (button.button == chosen) return button.answer;
  // Reached when exec() returns none of the listed buttons; the caller then sees a cancellation
  // even if the box offered no Cancel.
  return IDCANCEL;
}

std::optional<QString> ShowWebDeskOpenDialog(const TOpenFileRequest& request) {
  if (!qApp) return std::nullopt;
  // Qt's own dialog, which behaves the same on every desktop and can be driven in tests.
  QFileDialog dialog(QApplication::activeWindow(), request.Title, QString(), request.Filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // An empty optional means no choice was made, which ConvertPdfPages takes as a cancelled
  // conversion.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace

void InstallWebDeskDialogs() {
  SetMessageBoxHandler(ShowWebDeskBox);
  SetOpenFileDialog(ShowWebDeskOpenDialog);
}
