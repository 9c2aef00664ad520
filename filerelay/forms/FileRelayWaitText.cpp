#include "filerelay/forms/FileRelayWaitText.h"

#include "filerelay/FileRelay.h"

#include <QTextLayout>
#include <QTextOption>

namespace {

// A wait's end in local time, with the program's short Czech date (which wraps as one word) where
// it is not the day of `now`.
QString FileRelayEndText(int64_t until, const QDateTime& now) {
  const QDateTime end = QDateTime::fromSecsSinceEpoch(until);
  return end.toString(end.date() == now.date() ? QStringLiteral("HH:mm:ss") : QStringLiteral("d.M.yyyy HH:mm:ss"));
}

// What a transfer waits for, as the bar names it.
QString FileRelayStepAwaited(int32_t step) {
  switch (step) {
    case FILERELAY_STEP_CONNECT: return QStringLiteral("Čeká se na spojení se serverem");
    case FILERELAY_STEP_KEY_EXCHANGE: return QStringLiteral("Čeká se na úvod serveru a výměnu klíčů");
    case FILERELAY_STEP_LOG_ON: return QStringLiteral("Čeká se na přihlášení k serveru");
    case FILERELAY_STEP_ANSWER: return QStringLiteral("Čeká se na odpověď serveru");
    case FILERELAY_STEP_DATA: return QStringLiteral("Čeká se na server při přenosu dat souboru");
    default: return {};
  }
}

// A wait on the server shorter than this passes untold: the bar does not flicker at every command.
constexpr int64_t kFileRelayToldWait = 2;

}  // namespace

QString FileRelayWaitText(int64_t until, const QDateTime& now) {
  return QStringLiteral("Čeká se, až jiný přenos dokončí výměnu souboru, nejdéle do %1").arg(FileRelayEndText(until, now));
}

QString FileRelayStepText(int32_t step, int64_t since, int64_t until, const QDateTime& now) {
  const QString awaited = FileRelayStepAwaited(step);
  const int64_t waited = now.toSecsSinceEpoch() - since;
  if (awaited.isEmpty() || waited < kFileRelayToldWait) return {};
  return QStringLiteral("%1 už %2 s, nejdéle do %3").arg(awaited).arg(waited).arg(FileRelayEndText(until, now));
}

QStringList FileRelayWrappedLines(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}
