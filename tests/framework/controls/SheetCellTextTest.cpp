#include "framework/controls/sheet/SheetCellText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSize>

#include <gtest/gtest.h>

namespace {

const QChar kEllipsis(0x2026);

QString Words(int count) {
  QStringList words;
  for (int i = 0; i < count; ++i) words << QStringLiteral("slovo%1").arg(i);
  return words.join(u' ');
}

// How a cell's text is cut to its area: what fits stays as it is, and what does not shows its
// beginning and ends in an ellipsis, within the width.
TEST(SheetCellTextTest, ShowsTheBeginningOfATextAndMarksThatMoreFollows) {
  const QFont font = QApplication::font();
  const QFontMetrics metrics(font);
  // Three words to a line.
  const int width = metrics.horizontalAdvance(QStringLiteral("slovo0 slovo1 slovo2 ")) + 2;
  const int line = metrics.lineSpacing();
  struct Case {
    const char* what;
    QString text;
    int lines;  // the lines of room
    bool wrapped;
    int expectedLines;
    bool cut;
  };
  const Case cases[] = {
      {"a short name on one line", QStringLiteral("Kolna"), 1, false, 1, false},
      {"a long name on one line", Words(12), 1, false, 1, true},
      {"line breaks on one line", QStringLiteral("Kolna\r\nSklep"), 1, false, 1, false},
      {"a name that wraps and fits", Words(6), 3, true, 2, false},
      {"a name that wraps beyond the cell", Words(30), 3, true, 3, true},
      {"a cell lower than a line", Words(30), 0, true, 1, true},
      {"lines of their own", QStringLiteral("Kolna\r\nSklep\r\nGaraz"), 3, true, 3, false},
      {"more lines than room", QStringLiteral("Kolna\r\nSklep\r\nGaraz"), 2, true, 2, true},
      {"a word wider than the cell", QStringLiteral("Kolna ") + QString(60, u'x'), 3, true, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList lines = FittingCellLines(c.text, font, QSize(width, c.lines * line), c.wrapped);
    ASSERT_EQ(lines.size(), c.expectedLines) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines.join(u'|').contains(kEllipsis), c.cut) << lines.join(u'|').toStdString();
    if (c.cut) EXPECT_TRUE(lines.back().endsWith(kEllipsis));
    for (const QString& shown : lines) EXPECT_LE(metrics.horizontalAdvance(shown), width) << shown.toStdString();
    // The text begins as it does, its line breaks read as blanks.
    QString whole = c.text;
    whole.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const QString first = lines.front().endsWith(kEllipsis) ? lines.front().chopped(1) : lines.front();
    EXPECT_TRUE(whole.startsWith(first)) << first.toStdString();
    if (!c.cut) EXPECT_EQ(lines.join(u' '), whole);
  }
}

}  // namespace
