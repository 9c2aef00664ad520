/*
 * Replaces the display text of the date column with the default locale's short format when the
 * source is a QFileSystemModel; other requests pass through.
 */
#include "FileDialogDates.h"

#include <QFileSystemModel>
#include <QLocale>

QVariant TFileDialogDates::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || index.column() != kDateColumn || !files)
    return QIdentityProxyModel::data(index, role);
  // The file model knows only its own indexes, hence the mapping.
  return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
}
