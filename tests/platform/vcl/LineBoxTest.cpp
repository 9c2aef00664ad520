#include "platform/vcl/LineBox.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// A shown, focused box holding a megabyte on one line, its caret blinking every 20 ms.
class LongLineBox : public testing::Test {
 protected:
  LongLineBox() : flashTime_(QApplication::cursorFlashTime()) {
    QApplication::setCursorFlashTime(40);
    box.setMaxLength(INT_MAX);
    // As the program's edits have it: they draw their border themselves.
    box.setFrame(false);
    box.resize(300, 22);
    box.setText(QString::fromUtf8("Rodinný dům č. p. 12 v Jihlavě ").repeated(33000));
    box.show();
    box.activateWindow();
    (void)QTest::qWaitForWindowActive(&box);
    box.setFocus();
    QApplication::processEvents();
  }
  ~LongLineBox() override { QApplication::setCursorFlashTime(flashTime_); }

  // Waits for the caret to blink a few times.
  bool Blinks() {
    const int before = box.ViewPaints();
    return QTest::qWaitFor([&] { return box.ViewPaints() >= before + 4; }, 10000);
  }

  TLineBox box;

 private:
  int flashTime_;
};

// Qt's box laid out and drew the whole megabyte at each blink of the caret. At rest the box
// draws only what is in view, also while it blinks; a key that changes the text has it laid out
// once, and then it rests again.
TEST_F(LongLineBox, TheCaretsBlinkDrawsOnlyWhatIsInView) {
  const int laidOut = box.WholeTextPaints();
  ASSERT_TRUE(Blinks());
  EXPECT_EQ(box.WholeTextPaints(), laidOut);
  QTest::keyClick(&box, Qt::Key_X);
  QApplication::processEvents();
  box.repaint();
  const int afterKey = box.WholeTextPaints();
  EXPECT_GT(afterKey, laidOut);
  ASSERT_TRUE(Blinks());
  EXPECT_EQ(box.WholeTextPaints(), afterKey);
  EXPECT_TRUE(box.text().endsWith(u'x'));
}

// How many pixels of the two pictures differ clearly once the second is moved by up to a pixel
// sideways, at the best move: glyphs the box places may stand part of a pixel off Qt's.
int DifferingPixels(const QImage& a, const QImage& b) {
  int best = INT_MAX;
  for (const int shift : {-1, 0, 1}) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 1; x + 1 < a.width(); ++x)
        if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x + shift, y))) > 128) ++differing;
    best = std::min(best, differing);
  }
  return best;
}

// What is in view is drawn as Qt draws it, the text around the caret, the selection and the
// caret, and the same after a change as at rest.
TEST_F(LongLineBox, WhatIsInViewLooksAsQtDrawsIt) {
  QApplication::setCursorFlashTime(0);
  const QString text = box.text();
  for (const int at : {0, 500000, int(text.size())}) {
    SCOPED_TRACE(at);
    box.setCursorPosition(at);
    box.cursorBackward(true, std::min(at, 7));
    const QImage placed = box.grab().toImage();
    const int laidOut = box.WholeTextPaints();
    const QImage atRest = box.grab().toImage();
    EXPECT_EQ(box.WholeTextPaints(), laidOut) << "a paint at rest draws what is in view";
    EXPECT_EQ(atRest, placed);

    // Qt's own picture of the same at either end: a box of the end's characters, few enough for
    // Qt to paint them alone.
    if (at == 500000) continue;
    TLineBox qt;
    qt.setFrame(false);
    qt.resize(box.size());
    qt.setText(at == 0 ? text.left(120) : text.right(120));
    qt.setCursorPosition(at == 0 ? 0 : 120);
    qt.cursorBackward(true, std::min(at, 7));
    qt.show();
    qt.setFocus();
    EXPECT_LT(DifferingPixels(qt.grab().toImage(), atRest), atRest.width() * atRest.height() / 100);
  }
}

// The box draws its own caret, for a short text as for a long one: an editable box with the
// focus looks otherwise than the same box read-only, which shows no caret.
TEST(LineBoxTest, AFocusedEditableBoxShowsItsCaret) {
  const int flashTime = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);
  for (const int length : {7, 20000}) {
    SCOPED_TRACE(length);
    TLineBox box;
    box.setMaxLength(INT_MAX);
    box.setFrame(false);
    box.resize(200, 22);
    box.setText(QStringLiteral("12/2026 ").repeated(length / 8 + 1).left(length));
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    box.end(false);
    QApplication::processEvents();
    const QImage withCaret = box.grab().toImage();
    box.setReadOnly(true);
    EXPECT_NE(box.grab().toImage(), withCaret);
  }
  QApplication::setCursorFlashTime(flashTime);
}

}  // namespace
