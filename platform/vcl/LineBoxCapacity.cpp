#include "LineBoxCapacity.h"

#include "OneLineText.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QLineEdit>
#include <QLocale>
#include <QPointer>

#include <algorithm>

AnsiString TooLongTextMessage(std::uint64_t capacity) {
  const QString count = QLocale(QLocale::Czech).toString(qulonglong(capacity));
  return "Do pole se vejde nejvýše "_cp + QStringToAnsi(count) +
         " znaků; delší text pole nepřijme. Text v poli zůstal beze změny."_cp;
}

QValidator::State TCapacityValidator::validate(QString& input, int& position) const {
  if (oneLine_ && HasLineBreak(input)) {
    position = int(OneLine(input.left(position)).size());
    input = OneLine(input);
  }
  return std::uint64_t(input.size()) <= capacity_ ? Acceptable : Invalid;
}

void TCapacityValidator::SayTooLong() {
  if (said_) return;
  said_ = true;
  // Not from inside the window's change: the box would open over a text being put back.
  QMetaObject::invokeMethod(
      this,
      [this] {
        said_ = false;
        ShowMessageBox(TooLongTextMessage(capacity_), "Upozornění"_cp, MB_OK | MB_ICONWARNING);
      },
      Qt::QueuedConnection);
}

TCapacityValidator* KeepWithin(QLineEdit* box, std::uint64_t capacity) {
  // A box given its capacity again keeps its one check, so that a refusal is said once.
  if (auto* check = qobject_cast<TCapacityValidator*>(const_cast<QValidator*>(box->validator()))) {
    check->SetCapacity(std::min(capacity, kLineBoxCapacity));
    return check;
  }
  auto* check = new TCapacityValidator(box);
  check->SetCapacity(std::min(capacity, kLineBoxCapacity));
  // The window's own length would cut what it is given before the check saw it.
  box->setMaxLength(int(kLineBoxCapacity));
  box->setValidator(check);
  QObject::connect(box, &QLineEdit::inputRejected, check, &TCapacityValidator::SayTooLong);
  return check;
}
