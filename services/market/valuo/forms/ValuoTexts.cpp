/*
 * Makes the texts and pixmaps that the search window and the card show; a number or picture that
 * cannot be used gives an empty result.
 */
#include "services/market/valuo/forms/ValuoTexts.h"

#include "core/data/KXFile.h"
#include "platform/image/PictureReader.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QLocale>

#include <cmath>

AnsiString ValuoNumberText(double value) {
  if (!std::isfinite(value)) return {};
  const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
  // 85.004 counts as whole and gives "85", while 85.5 gives "85,50".
  const bool whole = std::fabs(value - std::round(value)) < 0.005;
  return QStringToAnsi(czech.toString(value, 'f', whole ? 0 : 2).replace(QChar(0x00A0), QLatin1Char(' ')));
}

AnsiString ValuoPositionText(double latitude, double longitude) {
  // arg writes "." whatever the locale, as in "50.087500, 14.421300".
  return QStringToAnsi(QStringLiteral("%1, %2").arg(latitude, 0, 'f', 6).arg(longitude, 0, 'f', 6));
}

QPixmap ValuoPixmap(TKXFile& image) {
  TMemoryStream* stream = image.GetFile();
  if (!stream || stream->GetSize() <= 0) return {};
  TPicture picture;
  if (!ReadKnownPicture(AnsiString(stream->Memory(), std::size_t(stream->GetSize())), picture)) return {};
  return QPixmap::fromImage(picture.Image);
}
