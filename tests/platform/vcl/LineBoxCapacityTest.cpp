#include "platform/vcl/LineBoxCapacity.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Qt's line box keeps the first 32 767 characters of what it is given. A box given no capacity
// of its own keeps what its window holds: a megabyte set or pasted stays whole, and so do the
// keys typed after it.
TEST(LineBoxCapacityTest, ABoxKeepsAMegabyteSetOrPastedWhole) {
  QLineEdit box;
  KeepWithin(&box);
  box.show();
  MessageSink messages;
  const QString megabyte = QString::fromUtf8("Rodinný dům č. p. 12 ").repeated(50000);
  box.setText(megabyte);
  EXPECT_EQ(box.text(), megabyte);
  box.clear();
  QApplication::clipboard()->setText(megabyte);
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(&box, "xy");
  QApplication::processEvents();
  EXPECT_EQ(box.text(), megabyte + QStringLiteral("xy"));
  EXPECT_TRUE(messages.Shown().empty());
}

// A box whose store holds ten characters refuses whole a paste or a key that would go beyond,
// and says so once for each refusal, after the window has put its text back.
TEST(LineBoxCapacityTest, WhatGoesBeyondTheCapacityIsRefusedWholeAndTheBoxSaysSoOnce) {
  QLineEdit box;
  TCapacityValidator* check = KeepWithin(&box, 30);
  // A box made editable again is given its capacity again: it keeps one check, the last capacity.
  EXPECT_EQ(KeepWithin(&box, 10), check);
  EXPECT_EQ(check->Capacity(), 10u);
  box.show();
  MessageSink messages;
  const AnsiString message =
      "Do pole se vejde nejvýše 10 znaků; delší text pole nepřijme. Text v poli zůstal beze změny."_cp;
  box.setText(QStringLiteral("abcdefgh"));
  QApplication::clipboard()->setText(QStringLiteral("xyz"));
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.text(), QStringLiteral("abcdefgh"));
  QApplication::processEvents();
  ASSERT_EQ(messages.Shown().size(), 1u) << "two refusals in one turn say it once";
  EXPECT_EQ(messages.Shown().back().text, message);
  EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
  QTest::keyClicks(&box, "ij");
  EXPECT_EQ(box.text(), QStringLiteral("abcdefghij"));
  QTest::keyClick(&box, Qt::Key_K);
  QApplication::processEvents();
  EXPECT_EQ(box.text(), QStringLiteral("abcdefghij"));
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown().back().text, message);
}

// Qt's line box keeps the line breaks of a text set, pasted or typed into it. A box told to keep
// one line has each break (CR LF, CR, LF, the line and paragraph separators) a space, the caret
// stays behind what was put in, and the capacity counts the line kept; a box not told keeps the
// lines the program sets.
TEST(LineBoxCapacityTest, ABoxToldToKeepOneLineKeepsOneLineOfWhatItIsGiven) {
  QLineEdit lines;
  KeepWithin(&lines);
  lines.setText(QStringLiteral("Cena 890 000\nCena s DPH 1 076 900"));
  EXPECT_EQ(lines.text(), QStringLiteral("Cena 890 000\nCena s DPH 1 076 900"));
  QLineEdit box;
  KeepWithin(&box, 12)->SetOneLine(true);
  box.show();
  MessageSink messages;
  box.setText(QString::fromUtf8("Dům\r\nJihlava"));
  EXPECT_EQ(box.text(), QString::fromUtf8("Dům Jihlava"));
  box.setText(QStringLiteral("ab"));
  box.setCursorPosition(1);
  QApplication::clipboard()->setText(QString::fromUtf8("1\n2\r3\u20284\u2029") + QStringLiteral("5\r\n"));
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.text(), QStringLiteral("a1 2 3 4 5 b"));
  EXPECT_EQ(box.cursorPosition(), 11);
  EXPECT_TRUE(messages.Shown().empty()) << "twelve characters kept of thirteen given";
}

}  // namespace
