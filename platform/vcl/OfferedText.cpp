/*
 * Copies the text formats of offered data into a new QMimeData that the caller owns. OfferedText
 * walks the formats in the order offered, and CopyFormat takes those it knows, leaving out any
 * whose content turns out empty.
 */
#include "OfferedText.h"

#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace {

// Read through the data's own conversions, as a text box would read them.
void CopyFormat(const QMimeData& offered, const QString& format, QMimeData& copy) {
  if (format == QLatin1String("text/plain")) {
    if (const QString text = offered.text(); !text.isEmpty()) copy.setText(text);
  } else if (format == QLatin1String("text/html")) {
    if (const QString html = offered.html(); !html.isEmpty()) copy.setHtml(html);
  } else if (format == QLatin1String("text/uri-list")) {
    if (const QList<QUrl> urls = offered.urls(); !urls.isEmpty()) copy.setUrls(urls);
  } else if (format == QLatin1String("text/markdown") || format == QLatin1String("application/x-qrichtext")) {
    if (const QByteArray bytes = offered.data(format); !bytes.isEmpty()) copy.setData(format, bytes);
  }
}

}  // namespace

std::unique_ptr<QMimeData> OfferedText(const QMimeData* offered) {
  if (!offered) return nullptr;
  auto copy = std::make_unique<QMimeData>();
  for (const QString& format : offered->formats()) CopyFormat(*offered, format, *copy);
  // The copy is tested, not the offer: data that lists only "image/png", or an empty "text/plain",
  // ends here as null.
  if (copy->formats().isEmpty()) return nullptr;
  return copy;
}
