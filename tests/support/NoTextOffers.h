#pragma once

#include <QByteArray>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <vector>

// What a clipboard or a drop may offer a text box that holds no text: each a paste must leave
// the box as it was, and the program going on.
struct NoTextOffer {
  const char* what;
  // A new offer; null for a clipboard that holds nothing at all.
  QMimeData* (*make)();
};

// Lists text among its formats, but the program that offered it has ended: its data is gone.
class GoneTextOffer : public QMimeData {
 public:
  QStringList formats() const override { return {QStringLiteral("text/plain"), QStringLiteral("text/html")}; }
  bool hasFormat(const QString& format) const override { return formats().contains(format); }

 protected:
  QVariant retrieveData(const QString&, QMetaType) const override { return {}; }
};

inline const std::vector<NoTextOffer>& NoTextOffers() {
  static const std::vector<NoTextOffer> offers = {
      {"nothing", [] { return static_cast<QMimeData*>(nullptr); }},
      // The X11 clipboard when nothing was copied since the log-in or its owner has ended.
      {"data of no format", [] { return new QMimeData; }},
      {"a record of the program's sheets", [] {
         auto* data = new QMimeData;
         data->setData(QStringLiteral("CorvinaDObject"), QByteArray("DC_RECORD\x01\x02", 11));
         return data;
       }},
      {"a picture of another program", [] {
         auto* data = new QMimeData;
         QImage picture(4, 4, QImage::Format_RGB32);
         picture.fill(Qt::red);
         data->setImageData(picture);
         return data;
       }},
      {"an empty text", [] {
         auto* data = new QMimeData;
         data->setText(QString());
         return data;
       }},
      {"a text whose program has ended", [] { return static_cast<QMimeData*>(new GoneTextOffer); }},
  };
  return offers;
}

// Puts the offer on the clipboard; "nothing" empties it.
inline void OfferOnClipboard(const NoTextOffer& offer) {
  QMimeData* data = offer.make();
  if (data)
    QGuiApplication::clipboard()->setMimeData(data);
  else
    QGuiApplication::clipboard()->clear();
}

// Drags the data over the widget and drops it at its middle; true when the widget took it.
inline bool DropOn(QWidget* widget, const QMimeData& data) {
  const QPoint middle = widget->rect().center();
  QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &enter);
  QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}
