/*
 * Limits the length of a box's text and words the Czech message about it.
 */
#include "EditCapacity.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QLocale>

AnsiString TooLongTextMessage(std::uint64_t capacity) {
  const QString count = QLocale(QLocale::Czech).toString(qulonglong(capacity));
  return "Do pole se vejde nejvýše "_cp + QStringToAnsi(count) +
         " znaků; delší text pole nepřijme. Text v poli zůstal beze změny."_cp;
}

QValidator::State TCapacityValidator::validate(QString& input, int&) const {
  // Never answers Intermediate; a text of exactly capacity_ characters still passes.
  return std::uint64_t(input.size()) <= capacity_ ? Acceptable : Invalid;
}
