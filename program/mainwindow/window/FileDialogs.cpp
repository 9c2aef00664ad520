/*
 * Answers a file dialog request through the installed runner or, without one, through Qt's dialog,
 * which is filled from the request and writes the user's choice back into it. The dialog's
 * placement is stored when it closes.
 */
#include "FileDialogs.h"

#include "FileDialogDates.h"

#include "program/mainwindow/files/WindowPlacement.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace {

FileDialogRunner installedRunner;

// Kept for the next dialog of the kind, as the other windows' placement is.
void StoreDialogPlacement(const QFileDialog& dialog, bool save) {
  // A maximised dialog stores the bounds it would be restored to, not those of the full screen.
  const QRect bounds = dialog.isMaximized() ? dialog.normalGeometry() : dialog.geometry();
  const AnsiString path(DialogsIniPath());
  // The ini file's folder may not exist yet, and writing the file would not create it.
  QDir().mkpath(QFileInfo(AnsiToQString(path)).absolutePath());
  TMemIniFile file{path};
  WriteDialogPlacement(file, save ? "SaveDialog" : "OpenDialog",
                       {bounds.left(), bounds.top(), bounds.width(), bounds.height()});
  try {
    // The values written above are held in memory until this call puts them on disk.
    file.UpdateFile();
  } catch (const std::exception&) {
    // A placement that cannot be kept changes nothing the user chose.
  }
}

bool ShowQtDialog(FileDialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), request.Title, request.Folder);
  dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
  // A proxy model takes effect only in Qt's own dialog, not in the desktop's.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setProxyModel(new TFileDialogDates(&dialog));
  const QStringList filters = QtNameFilters(request.Filter);
  dialog.setNameFilters(filters);
  if (!request.DefaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.DefaultSuffix);
  if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // Stored after a cancelled dialog as well, since moving it is independent of choosing a file.
  StoreDialogPlacement(dialog, request.Save);
  if (!accepted || dialog.selectedFiles().isEmpty()) return false;
  request.Chosen = dialog.selectedFiles().first();
  // An unknown filter gives -1 + 1 = 0, which the next line raises to the first entry.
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
  // Takes the parts in pairs; a last description without a pattern is dropped. "Text
  // (*.txt;*.rtf)|*.txt;*.rtf" loses the patterns from its description and becomes "Text (*.txt
  // *.rtf)", as Qt separates patterns by spaces.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // Most descriptions name their patterns already; Qt reads them from the last parentheses.
    const QString named = "(" + parts[i + 1] + ")";
    if (description.endsWith(named)) description = description.chopped(named.size()).trimmed();
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    filters << description + " (" + patterns + ")";
  }
  return filters;
}
