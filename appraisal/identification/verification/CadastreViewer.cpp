/*
 * Builds the web address that opens a parcel in the public cadastre viewer.
 */
#include "appraisal/identification/verification/CadastreViewer.h"

#include "core/data/KXDataObject.h"


namespace {
constexpr const char* kCadastreViewerPage = "https://nahlizenidokn.cuzk.cz/ZobrazObjekt.aspx";
}

QUrl CadastreViewerUrl(TKXDataObject& parcel) {
  QUrl url(QString::fromLatin1(kCadastreViewerPage));
  // An "&" in the identifier becomes "%26" and cannot begin another query parameter.
  const QByteArray id = QUrl::toPercentEncoding(QByteArray(parcel.GetString("Id").c_str()));
  url.setQuery(QStringLiteral("typ=parcela&id=") + QString::fromLatin1(id), QUrl::StrictMode);
  return url;
}
