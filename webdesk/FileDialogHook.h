#pragma once

#include <QString>

#include <functional>
#include <optional>

// The library's open-file dialog goes through one hook: the library installs a Qt dialog when
// it is loaded, tests install one that answers.
struct TOpenFileRequest {
  QString Title;
  // Qt's filter form: entries separated by ";;", each "name (*.a *.b)".
  QString Filter;
};

// The chosen file's path, or nothing when the user cancelled.
using TOpenFileDialog = std::function<std::optional<QString>(const TOpenFileRequest&)>;

// Installs a dialog (an empty one: every request is cancelled) and returns the one it replaces.
TOpenFileDialog SetOpenFileDialog(TOpenFileDialog dialog);
// Through the installed dialog; nothing without one.
std::optional<QString> ChooseFileToOpen(const TOpenFileRequest& request);
