/*
 * Asks for a file name through a replaceable dialog: RunRecapFileDialog calls the installed
 * routine when there is one and otherwise shows Qt's file dialog, built from the request. An empty
 * name means that nothing was chosen.
 */
#include "appraisal/sections/forms/RecapFileDialog.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include <utility>

namespace {

TRecapFileDialog& InstalledRecapFileDialog() {
  static TRecapFileDialog dialog;
  return dialog;
}

// Qt's form of the filter: "description (patterns)" per entry, each pattern in both cases so
// that "*.CSV" finds "jednotky.csv" too.
QStringList RecapNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  // Descriptions and pattern lists alternate: "CSV|*.csv;*.txt" gives "CSV (*.csv *.CSV *.txt
  // *.TXT)". A last description without patterns is dropped, and a pattern without letters, such
  // as "*.*", is listed once.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
      for (const QString& variant : {pattern.toLower(), pattern.toUpper()})
        if (!patterns.contains(variant)) patterns << variant;
    filters << parts[i] + " (" + patterns.join(' ') + ")";
  }
  return filters;
}

AnsiString ShowRecapFileDialog(const TRecapFileRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), AnsiToQString(request.Title));
  dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt's option is the negative of the request's, hence the negation.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
  dialog.setNameFilters(RecapNameFilters(AnsiToQString(request.Filter)));
  dialog.setDefaultSuffix(AnsiToQString(request.DefaultExt).toLower());
  if (!request.FileName.empty()) dialog.selectFile(AnsiToQString(request.FileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return FromNativePath(dialog.selectedFiles().first().toStdString());
}

}  // namespace

// Hands back the routine installed before, so that a caller can restore it; an empty one brings
// back Qt's dialog.
TRecapFileDialog SetRecapFileDialog(TRecapFileDialog dialog) {
  return std::exchange(InstalledRecapFileDialog(), std::move(dialog));
}

AnsiString RunRecapFileDialog(const TRecapFileRequest& request) {
  return InstalledRecapFileDialog() ? InstalledRecapFileDialog()(request) : ShowRecapFileDialog(request);
}
