/*
 * Checks that KeepAboveStayOnTopWindows sets the stay-on-top hint on a message box when a visible
 * window carries that hint, and leaves it unset otherwise.
 */
#include "program/startup/forms/QtMessageBoxes.h"

#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A failure told while a progress window is up must not open beneath it.
TEST(QtMessageBoxes, ABoxStaysOnTopOnlyWhileAStayOnTopWindowIsShown) {
  QMessageBox plain(QMessageBox::Information, "Taxaro", "Bez okna průběhu");
  KeepAboveStayOnTopWindows(plain);
  EXPECT_FALSE(plain.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  QWidget progress;
  // Set before show(), because Qt hides a visible widget when its window flags change.
  progress.setWindowFlag(Qt::WindowStaysOnTopHint);
  KeepAboveStayOnTopWindows(plain);
  EXPECT_FALSE(plain.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "a hidden progress window covers nothing";

  progress.show();
  QMessageBox failure(QMessageBox::Information, "Taxaro", "Nastavení polohy nemovitosti skončilo neúspěšně.");
  KeepAboveStayOnTopWindows(failure);
  EXPECT_TRUE(failure.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

}  // namespace
