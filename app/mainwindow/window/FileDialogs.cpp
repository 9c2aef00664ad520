/*
 * Runs a file dialog for a request and writes the chosen path and filter back into it, through the
 * installed runner if there is one and a Qt dialog otherwise.
 */
#include "FileDialogs.h"

#include <QApplication>
#include <QFileDialog>

#include <utility>

namespace {

FileDialogRunner installedRunner;

bool ShowQtDialog(FileDialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), request.Title, request.Folder);
  dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt's option means the opposite of the request's flag, hence the negation.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  const QStringList filters = QtNameFilters(request.Filter);
  dialog.setNameFilters(filters);
  if (!request.DefaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.DefaultSuffix);
  if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
  // A cancelled dialog leaves Chosen and FilterIndex as they were.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  request.Chosen = dialog.selectedFiles().first();
  // Filters are counted from 1, so the second one has index 1 and gives 2. One that is not found
  // gives -1 + 1 = 0, which the next line raises to 1.
  request.FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (request.FilterIndex < 1) request.FilterIndex = 1;
  return true;
}

}  // namespace

FileDialogRunner SetFileDialogRunner(FileDialogRunner runner) { return std::exchange(installedRunner, std::move(runner)); }

bool RunFileDialog(FileDialogRequest& request) {
  return installedRunner ? installedRunner(request) : ShowQtDialog(request);
}

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  // Parts go in pairs, title and patterns: "Text|*.txt;*.rtf" becomes "Text (*.txt *.rtf)". A last
  // title without patterns is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    filters << parts[i].trimmed() + " (" + patterns + ")";
  }
  return filters;
}
