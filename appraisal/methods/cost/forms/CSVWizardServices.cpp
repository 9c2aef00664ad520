/*
 * Answers the two things the CSV import wizards ask for: the path of a file to read, and the
 * opening of a template workbook. Each request goes to an installed hook if there is one, and
 * otherwise to Qt's dialog or the desktop. The hooks are function-local statics, made on first use
 * and shared by the whole process.
 */
#include "appraisal/methods/cost/forms/CSVWizardServices.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

#include <utility>

namespace {

TCSVWizardFileDialog& InstalledCSVWizardFileDialog() {
  static TCSVWizardFileDialog dialog;
  return dialog;
}

TCSVWizardWorkbookOpener& InstalledCSVWizardWorkbookOpener() {
  static TCSVWizardWorkbookOpener opener;
  return opener;
}

// Qt's form of the filter, the pattern in both cases so that "*.CSV" finds "podlazi.csv" too.
QString CSVWizardNameFilter(const QString& filter) {
  // For example "Tabulka|*.CSV" becomes "Tabulka (*.csv *.CSV)". A filter without a bar has no
  // pattern to double and goes to Qt unchanged.
  const QStringList parts = filter.split('|');
  if (parts.size() < 2) return filter;
  return parts[0] + " (" + parts[1].toLower() + ' ' + parts[1].toUpper() + ")";
}

AnsiString ShowCSVWizardFileDialog(const TCSVWizardFileRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), AnsiToQString(request.Title));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(CSVWizardNameFilter(AnsiToQString(request.Filter)));
  dialog.setDefaultSuffix(AnsiToQString(request.DefaultExt).toLower());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return FromNativePath(dialog.selectedFiles().first().toStdString());
}

// The file itself goes to the desktop, never a command line built from its name.
bool OpenCSVWizardWorkbookOnDesktop(const AnsiString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(NativePath(path))));
}

}  // namespace

TCSVWizardFileDialog SetCSVWizardFileDialog(TCSVWizardFileDialog dialog) {
  // The hook replaced comes back by value, so a caller can keep it and install it again later.
  return std::exchange(InstalledCSVWizardFileDialog(), std::move(dialog));
}

TCSVWizardWorkbookOpener SetCSVWizardWorkbookOpener(TCSVWizardWorkbookOpener opener) {
  return std::exchange(InstalledCSVWizardWorkbookOpener(), std::move(opener));
}

AnsiString RunCSVWizardFileDialog(const TCSVWizardFileRequest& request) {
  // The test comes first because calling an empty std::function throws std::bad_function_call.
  return InstalledCSVWizardFileDialog() ? InstalledCSVWizardFileDialog()(request) : ShowCSVWizardFileDialog(request);
}

bool OpenCSVWizardWorkbook(const AnsiString& path) {
  return InstalledCSVWizardWorkbookOpener() ? InstalledCSVWizardWorkbookOpener()(path)
                                            : OpenCSVWizardWorkbookOnDesktop(path);
}
