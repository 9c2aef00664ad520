#include "filerelay/forms/FileRelayWaitText.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QTime>

#include <string>

namespace {

const QString kWaitSays = QStringLiteral("Čeká se, až jiný přenos dokončí výměnu souboru, nejdéle do ");

int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch();
}

}  // namespace

// The end is a time of day where it falls on the day the wait is told, and a date and time on any
// other day, near or far: a time alone would read as today's.
TEST(FileRelayWaitTextTest, TellsTheEndsDateWhereItIsNotToday) {
  const QDateTime noon(QDate(2026, 12, 18), QTime(12, 0, 0));
  const QDateTime lateEvening(QDate(2026, 12, 18), QTime(23, 59, 50));
  struct Case {
    const char* what;
    QDateTime now;
    int64_t until;
    QString end;
  };
  const Case cases[] = {
      {"later today", noon, LocalSeconds(2026, 12, 18, 12, 28, 15), "12:28:15"},
      {"the last second of today", noon, LocalSeconds(2026, 12, 18, 23, 59, 59), "23:59:59"},
      {"just after midnight", lateEvening, LocalSeconds(2026, 12, 19, 0, 0, 5), "19.12.2026 00:00:05"},
      {"twelve days on", noon, noon.toSecsSinceEpoch() + 12 * 86400, "30.12.2026 12:00:00"},
      {"nine digits of seconds on", noon, noon.toSecsSinceEpoch() + 999999999,
       noon.addSecs(999999999).toString("d.M.yyyy HH:mm:ss")},
      {"an earlier day, the clock having been set back", noon, LocalSeconds(2026, 12, 17, 23, 0, 0),
       "17.12.2026 23:00:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileRelayWaitText(c.until, c.now).toStdString(), (kWaitSays + c.end).toStdString()) << c.what;
}

// However narrow the room and wide the font, every line fits the room and the lines together are
// the whole text; words break only where one alone is wider than the room.
TEST(FileRelayWaitTextTest, WrapsIntoLinesThatFitAndLeaveNothingOut) {
  const QString text = kWaitSays + "19.12.2026 12:28:15";
  QFont wide = QFont();
  wide.setPointSize(16);
  wide.setLetterSpacing(QFont::PercentageSpacing, 160);
  for (const QFont& font : {QFont(), wide}) {
    const QFontMetricsF metrics(font);
    for (const int width : {2000, 440, 300, 250, 120, 60}) {
      const QStringList lines = FileRelayWrappedLines(text, font, width);
      ASSERT_FALSE(lines.isEmpty()) << width;
      QString together;
      for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), width + 0.5) << line.toStdString() << " at width " << width;
        together += line;
      }
      EXPECT_EQ(together.remove(' ').toStdString(), QString(text).remove(' ').toStdString()) << width;
      const bool dateFits = metrics.horizontalAdvance("19.12.2026") <= width;
      if (dateFits) EXPECT_TRUE(lines.filter("19.12.2026").size() == 1) << "the date is not broken at width " << width;
      if (metrics.horizontalAdvance(text) <= width) EXPECT_EQ(lines, QStringList{text});
    }
  }
}
