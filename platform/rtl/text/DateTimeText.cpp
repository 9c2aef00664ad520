#include "platform/rtl/text/DateTimeText.h"

#include "platform/rtl/text/Cp1250Qt.h"

#include <QDateTime>

TDateTimeFormats DateTimeFormats;

AnsiString DateTimeText(const char* pattern, const std::tm& time) {
  // Qt's own date patterns read the same letters as the regional settings' patterns.
  const QDateTime moment(QDate(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday),
                         QTime(time.tm_hour, time.tm_min, time.tm_sec));
  return QStringToAnsi(moment.toString(AnsiToQString(pattern)));
}
