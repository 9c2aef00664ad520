/*
 * Lets the rent roll's file question and currency confirmation be replaced by installed functions,
 * kept in function-local statics. Each setter hands back the previous function, so a caller can
 * restore it. Without an installed file dialog a Qt dialog is shown; the confirmation is returned
 * as it stands, even if none was set.
 */
#include "appraisal/methods/comparison/forms/RentRollServices.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QFileDialog>

#include <utility>

namespace {

TRentRollFileDialog& InstalledRentRollFileDialog() {
  static TRentRollFileDialog dialog;
  return dialog;
}

TRentRollCurrencyConfirm& InstalledRentRollCurrencyConfirm() {
  static TRentRollCurrencyConfirm confirm;
  return confirm;
}

// Qt's forms of the filters, each pattern in both cases so that "*.CSV" finds "najmy.csv" too.
QStringList RentRollNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  // Caption and pattern alternate: "CSV|*.csv" becomes "CSV (*.csv *.CSV)". A last caption without
  // a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters << parts[i] + " (" + parts[i + 1].toLower() + ' ' + parts[i + 1].toUpper() + ")";
  return filters;
}

AnsiString ShowRentRollFileDialog(TRentRollFileRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), AnsiToQString(request.Title));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  const QStringList filters = RentRollNameFilters(AnsiToQString(request.Filter));
  dialog.setNameFilters(filters);
  // FilterIndex counts from 1; an index out of range leaves Qt's own preselection.
  if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.FilterIndex - 1]);
  dialog.setDefaultSuffix(AnsiToQString(request.DefaultExt).toLower());
  // Cancelling returns an empty path and leaves the request's filter index as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // Hands the chosen filter back, so the caller can offer it next time.
  request.FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return FromNativePath(dialog.selectedFiles().first().toStdString());
}

}  // namespace

TRentRollFileDialog SetRentRollFileDialog(TRentRollFileDialog dialog) {
  return std::exchange(InstalledRentRollFileDialog(), std::move(dialog));
}

TRentRollCurrencyConfirm SetRentRollCurrencyConfirm(TRentRollCurrencyConfirm confirm) {
  return std::exchange(InstalledRentRollCurrencyConfirm(), std::move(confirm));
}

AnsiString RunRentRollFileDialog(TRentRollFileRequest& request) {
  return InstalledRentRollFileDialog() ? InstalledRentRollFileDialog()(request) : ShowRentRollFileDialog(request);
}

const TRentRollCurrencyConfirm& RentRollCurrencyConfirm() { return InstalledRentRollCurrencyConfirm(); }
