/*
 * Hands out accelerator keys in one pass from first caption to last, so earlier captions have
 * first choice.
 */
#include "MenuAccelerators.h"

#include <QSet>

QStringList WithAccelerators(const QStringList& captions) {
  QSet<QChar> taken;
  QStringList result;
  result.reserve(captions.size());
  for (QString caption : captions) {
    const qsizetype marked = caption.indexOf(QChar('&'));
    if (marked >= 0 && marked + 1 < caption.size()) {
      taken.insert(caption[marked + 1].toLower());
      result.append(caption);
      continue;
    }
    for (qsizetype i = 0; i < caption.size(); ++i) {
      const QChar key = caption[i].toLower();
      if (!key.isLetterOrNumber() || taken.contains(key)) continue;
      // After "Kopírovat" has taken K, "Konec" becomes "K&onec".
      taken.insert(key);
      caption.insert(i, QChar('&'));
      break;
    }
    result.append(caption);
  }
  return result;
}
