/*
 * Keeps the installed dialog in a function static, made at its first use, so that one can be
 * installed even while other statics are being initialised.
 */
#include "webdesk/FileDialogHook.h"

#include <utility>

namespace {

TOpenFileDialog& InstalledOpenFileDialog() {
  static TOpenFileDialog dialog;
  return dialog;
}

}  // namespace

TOpenFileDialog SetOpenFileDialog(TOpenFileDialog dialog) {
  return std::exchange(InstalledOpenFileDialog(), std::move(dialog));
}

std::optional<QString> ChooseFileToOpen(const TOpenFileRequest& request) {
  const TOpenFileDialog& dialog = InstalledOpenFileDialog();
  if (!dialog) return std::nullopt;
  return dialog(request);
}
