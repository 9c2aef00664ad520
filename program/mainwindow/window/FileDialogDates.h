#pragma once

#include <QIdentityProxyModel>

// The file dialog's list with its dates written in the program's Czech locale ("15.12.26 14:05"),
// as Qt writes them in the system's locale, English on a system without one ("15 Dec 2026").
class TFileDialogDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // The column of the dates in Qt's file list.
  static constexpr int kDateColumn = 3;

  QVariant data(const QModelIndex& index, int role) const override;
};
