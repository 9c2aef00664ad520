/*
 * Runs the program's save dialog with and without the question about overwriting, and checks from
 * a timer that the request's setting reached the Qt dialog.
 */
#include "appraisal/sections/forms/RecapFileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The program's own dialog: a save request asks before overwriting unless it says not to.
TEST(RecapFileDialogTest, ASaveRequestAsksBeforeOverwritingOnlyWhenItSaysSo) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm);
    TRecapFileRequest request;
    request.Save = true;
    request.ConfirmOverwrite = confirm;
    request.Title = "Export";
    request.Filter = "CSV (*.csv)|*.CSV";
    bool seen = false;
    // Queued before the dialog opens, because RunRecapFileDialog blocks until the dialog ends; the
    // timer then fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(top);
        if (!dialog || !dialog->isVisible()) continue;
        seen = true;
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->testOption(QFileDialog::DontConfirmOverwrite), !confirm);
        // Ends the dialog as a cancel, which lets the blocked call return with an empty name.
        dialog->reject();
      }
    });
    EXPECT_EQ(RunRecapFileDialog(request), "");
    // Proves that the dialog was found; otherwise the checks in the loop could be skipped
    // unnoticed.
    EXPECT_TRUE(seen);
  }
}

}  // namespace
