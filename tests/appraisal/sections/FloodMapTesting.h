/*
 * Builds JSON replies and PNG bytes in memory. String arguments are spliced in unescaped, so a
 * quote or backslash in one breaks the JSON.
 */
#pragma once

// Answers of the flood-map service and a PNG map, for the tests of its client and its window.

#include <QBuffer>
#include <QImage>

#include <string>

// balance and id land outside quotes and must be JSON values themselves, such as 7; validTo and
// number become JSON strings.
inline std::string FloodMapCreateOk(const std::string& balance, const std::string& validTo, const std::string& id,
                                    const std::string& number) {
  return R"([{"status":"ok","message":[{"account":{"wallet":{"balance":)" + balance + R"(,"validTo":")" + validTo +
         R"("}}},{"report":{"reportId":)" + id + R"(,"reportNumber":")" + number + R"("}}]}])";
}

inline std::string FloodMapInfoOk(const std::string& zone, const std::string& mapUrl) {
  return R"([{"status":"ok","message":[{},{"im":{"propertyRisk":")" + zone + R"(","propertyMap":")" + mapUrl +
         R"("}}]}])";
}

inline std::string FloodMapPng(int width = 40, int height = 30) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(QColor(126, 254, 255));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The buffer writes into bytes, and save needs it open first.
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}
