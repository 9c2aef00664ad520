/*
 * Writes a one-byte file with a fixed modification time, lists its folder through a
 * QFileSystemModel, and reads the row back through the TFileDialogDates proxy. The date column
 * must follow the default locale, set to Czech for the test, while the name column passes through
 * unchanged.
 */
#include "program/mainwindow/window/FileDialogDates.h"

#include "TempDir.h"

#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(FileDialogDatesTest, TheListWritesItsDatesInTheCzechLocale) {
  TempDir folder;
  const QString path = QString::fromStdString(folder.Path()) + "/odhad.pos";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
  file.close();
  const QDateTime modified(QDate(2026, 12, 15), QTime(14, 5));
  // setFileTime needs an open file; closing first has already flushed the "x", so that write
  // cannot replace the time set here.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  file.close();

  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  QFileSystemModel files;
  const QModelIndex root = files.setRootPath(QString::fromStdString(folder.Path()));
  TFileDialogDates dates;
  dates.setSourceModel(&files);
  // The model reads the folder in the background, so rows appear only while events run; the wait
  // ends after about two seconds.
  for (int wait = 0; wait < 100 && files.rowCount(root) == 0; ++wait) QTest::qWait(20);
  ASSERT_EQ(files.rowCount(root), 1);
  const QModelIndex name = dates.mapFromSource(files.index(0, 0, root));
  const QString shown = dates.index(name.row(), TFileDialogDates::kDateColumn, name.parent()).data().toString();
  EXPECT_EQ(shown, QLocale(QLocale::Czech).toString(modified, QLocale::ShortFormat));
  EXPECT_FALSE(shown.contains("Dec")) << shown.toStdString();
  EXPECT_EQ(dates.index(name.row(), 0, name.parent()).data().toString(), "odhad.pos") << "the other columns stay";
  QLocale::setDefault(previous);
}

}  // namespace
