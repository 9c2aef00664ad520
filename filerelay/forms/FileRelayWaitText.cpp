#include "filerelay/forms/FileRelayWaitText.h"

#include <QTextLayout>
#include <QTextOption>

QString FileRelayWaitText(int64_t until, const QDateTime& now) {
  const QDateTime end = QDateTime::fromSecsSinceEpoch(until);
  // The program's short Czech date, which wraps as one word.
  const QString format =
      end.date() == now.date() ? QStringLiteral("HH:mm:ss") : QStringLiteral("d.M.yyyy HH:mm:ss");
  return QStringLiteral("Čeká se, až jiný přenos dokončí výměnu souboru, nejdéle do %1").arg(end.toString(format));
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
