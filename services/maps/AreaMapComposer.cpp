/*
 * Builds a map picture by working out which tiles cover it, downloading them one after another and
 * painting each at its place on a white canvas, then drawing the marker and the attribution on
 * top. The result is all or nothing: one tile that cannot be fetched or decoded raises an
 * exception and the canvas is dropped. The layers go on in that order because a later tile would
 * paint over the marker or the text.
 */
#include "services/maps/AreaMapComposer.h"

#include "core/errors/KXException.h"
#include "services/maps/MapTiles.h"
#include "platform/image/PictureKinds.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureWriter.h"
#include "platform/net/HttpsClient.h"
#include "platform/net/HttpsFailures.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr long kTileTimeoutSeconds = 30;
constexpr int kMarkerRadius = 9;

QImage FetchTile(HttpsTransport& transport, const std::string& address) {
  HttpsRequest request;
  request.url = address;
  // A redirect is not followed, so a 3xx answer reaches the status test below and fails as an
  // error.
  request.followRedirects = false;
  request.maxBytes = kMaxTileBytes;
  request.timeoutSeconds = kTileTimeoutSeconds;
  HttpsAnswer answer;
  try {
    answer = ExchangeOnWorker(transport, request);
  } catch (const std::exception& failure) {
    throw EKXException((AnsiString("Mapový podklad se nepodařilo stáhnout: "_cp) + CzechNetFailureText(failure)).c_str());
  }
  if (answer.status < 200 || answer.status > 299)
    throw EKXException(
        (AnsiString("Mapový podklad se nepodařilo stáhnout: "_cp) + CzechHttpStatusText(answer.status)).c_str());
  // The kind is judged from the bytes themselves, not from what the server declares. The tile must
  // also measure exactly kMapTileSize each way, since it is drawn unscaled and another size would
  // leave gaps or cover its neighbours.
  const TPictureKind kind = PictureKindOfBytes(answer.body.data(), answer.body.size());
  TPicture tile;
  if ((kind != TPictureKind::pkPng && kind != TPictureKind::pkJpeg) ||
      !ReadPicture(answer.body.data(), answer.body.size(), kind, tile) || tile.Width() != kMapTileSize ||
      tile.Height() != kMapTileSize)
    throw EKXException("Mapový podklad není obrázek."_cp);
  return tile.Image;
}

void DrawMarker(QPainter& painter, QPointF centre) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::white, 3));
  painter.setBrush(QColor(220, 0, 0));
  painter.drawEllipse(centre, kMarkerRadius, kMarkerRadius);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, 2.5, 2.5);
}

void DrawAttribution(QPainter& painter, const QString& attribution, int width, int height) {
  if (attribution.isEmpty()) return;
  QFont font = painter.font();
  font.setPixelSize(13);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  const int textWidth = metrics.horizontalAdvance(attribution);
  // The box sits flush in the bottom right corner: a text 100 pixels wide on a 1200 pixel map
  // starts at 1088 and is 112 wide, which leaves 6 pixels on either side of the centred text.
  const QRect box(width - textWidth - 12, height - metrics.height() - 6, textWidth + 12, metrics.height() + 6);
  painter.fillRect(box, QColor(255, 255, 255, 200));
  // The pen has to be set again, because DrawMarker leaves the painter with none and the text
  // would not show.
  painter.setPen(Qt::black);
  painter.drawText(box, Qt::AlignCenter, attribution);
}

}  // namespace

QImage ComposeAreaMap(HttpsTransport& transport, const TTileLayer& layer, double latitude, double longitude, int zoom,
                      int width, int height) {
  if (layer.pattern.empty()) throw EKXException("Mapový podklad není v této instalaci nastaven."_cp);
  const TWorldPixel centre = WorldPixelOf(latitude, longitude, zoom);
  const std::vector<TTilePlacement> tiles = TilesCovering(centre, zoom, width, height);
  // Counted before the canvas is allocated and before the first download, so an oversized request
  // costs neither.
  if (tiles.size() > kMaxMapTiles) throw EKXException("Mapa je příliš velká."_cp);
  QImage map(width, height, QImage::Format_RGB32);
  // A new QImage has undefined contents until it is filled.
  map.fill(Qt::white);
  QPainter painter(&map);
  for (const TTilePlacement& tile : tiles) {
    const std::string address = TileAddress(layer.pattern, zoom, tile.tileX, tile.tileY);
    if (address.empty()) throw EKXException("Mapový podklad není v této instalaci nastaven."_cp);
    painter.drawImage(tile.left, tile.top, FetchTile(transport, address));
  }
  DrawMarker(painter, QPointF(width / 2.0, height / 2.0));
  DrawAttribution(painter, QString::fromStdString(layer.attribution), width, height);
  return map;
}

AnsiString AreaMapJpeg(const QImage& map) {
  TPicture picture;
  picture.Image = map;
  picture.Kind = TPictureKind::pkJpeg;
  return WritePicture(picture);
}
