#pragma once

#include <QString>

#include <functional>

// The open and save dialogs of the document commands. The running program shows Qt's file
// dialog; tests install a runner that answers.
struct FileDialogRequest {
  bool Save = false;
  QString Title;
  QString Folder;
  QString FileName;
  QString DefaultSuffix;
  // "description|pattern|description|pattern...", patterns separated by ";".
  QString Filter;
  bool OverwritePrompt = false;
  // The answer: the chosen path and the filter entry chosen, counting from 1.
  QString Chosen;
  int FilterIndex = 1;
};

using FileDialogRunner = std::function<bool(FileDialogRequest& request)>;

// Installs a runner (an empty one restores the dialog) and returns the one it replaces.
FileDialogRunner SetFileDialogRunner(FileDialogRunner runner);
// False when the user cancelled.
bool RunFileDialog(FileDialogRequest& request);

// The filter in Qt's form, one "description (patterns)" per entry.
QStringList QtNameFilters(const QString& filter);
