/*
 * Lowers the detail of a text's pictures by sending them through JPEG and back. ReducePictures
 * finds picture names in the text's fragments and stores the decoded result under the same name,
 * so the text needs no edit.
 */
#include "WPPictureQuality.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace wp {

QImage AtJpegQuality(const QImage& picture, int quality) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  // A picture that cannot be encoded or decoded again comes back unchanged.
  if (!writer.write(picture)) return picture;
  QImage reduced;
  return reduced.loadFromData(jpeg, "jpeg") ? reduced : picture;
}

void ReducePictures(QTextDocument& view, int quality) {
  QSet<QString> done;
  for (QTextBlock block = view.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      const QString name = format.toImageFormat().name();
      // A name used several times is handled once; a second pass would encode the already reduced
      // picture again.
      if (done.contains(name)) continue;
      done.insert(name);
      const QVariant resource = view.resource(QTextDocument::ImageResource, QUrl(name));
      const QImage picture = resource.value<QImage>();
      // JPEG holds no alpha channel, so encoding would lose the transparency.
      if (picture.isNull() || picture.hasAlphaChannel()) continue;
      view.addResource(QTextDocument::ImageResource, QUrl(name), AtJpegQuality(picture, quality));
    }
}

}  // namespace wp
