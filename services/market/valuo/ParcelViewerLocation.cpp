/*
 * Finds a parcel's latitude and longitude by fetching its page from the cadastre viewer and
 * reading the coordinates out of a link to the map. LocateParcelaGPS checks the identifier, builds
 * the address, downloads the page, passes it to ReadViewerDefinitionPoint and transforms the point
 * found. The address can be led to another server through one root kept for the whole process.
 */
#include "services/market/valuo/ParcelViewerLocation.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/verification/CadastreViewer.h"
#include "core/numbers/KrovakTransform.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace {

constexpr long kViewerTimeoutSeconds = 60;
// A parcel's identifier is a number of at most this many digits.
constexpr std::size_t kViewerParcelIdMaxDigits = 30;
constexpr const char* kViewerMapPage = "mapaidentifikace.aspx";
const char* const kViewerNoPoint = "Definiční bod parcely se v nahlížení do katastru nepodařilo zjistit."_cp;

QUrl& ViewerRoot() {
  static QUrl root;
  return root;
}

// The identifier becomes part of an address, so only digits pass, 30 at most. The lambda takes
// unsigned char because isdigit is undefined for negative values.
bool ViewerParcelId(const AnsiString& parcelId) {
  return !parcelId.empty() && parcelId.size() <= kViewerParcelIdMaxDigits &&
         std::all_of(parcelId.begin(), parcelId.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The viewer's parcel page, at the replaced root when a test set one.
QUrl ViewerParcelPage(const AnsiString& parcelId) {
  TKXDataClassObject parcel(&DC_LV_POZEMEK);
  parcel.SetString("Id", parcelId);
  QUrl page = CadastreViewerUrl(parcel);
  // Only scheme, host and port are replaced; path and query stay as the viewer's. A root without a
  // port gives -1, which removes the port.
  if (const QUrl& root = ViewerRoot(); !root.isEmpty()) {
    page.setScheme(root.scheme());
    page.setHost(root.host());
    page.setPort(root.port());
  }
  return page;
}

std::optional<double> ViewerCoordinate(const QUrlQuery& query, const char* name) {
  bool number = false;
  const double value = query.queryItemValue(QLatin1String(name)).toDouble(&number);
  // The conversion also accepts words such as "inf", hence the separate test for a finite value.
  if (!number || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TViewerPoint> ReadViewerDefinitionPoint(const std::string& page) {
  if (page.size() > kViewerMaxPageBytes) return std::nullopt;
  // Takes href values in either kind of quotes, up to 2048 characters. Excluding angle brackets
  // stops an unclosed attribute from running on into the next tags.
  static const QRegularExpression kLink(QStringLiteral("href\\s*=\\s*[\"']([^\"'<>]{1,2048})[\"']"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QString text = QString::fromUtf8(page.data(), qsizetype(page.size()));
  for (QRegularExpressionMatchIterator links = kLink.globalMatch(text); links.hasNext();) {
    QString target = links.next().captured(1);
    // In HTML the separator is written as an entity. Left so, the second parameter would be called
    // "amp;y" and the y would not be found.
    target.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    const QUrl url(target);
    // The path is lowered to match the lower-case constant; a relative link passes too, as only
    // the end of its path counts.
    if (!url.path().toLower().endsWith(QLatin1String(kViewerMapPage))) continue;
    const QUrlQuery query(url);
    const std::optional<double> x = ViewerCoordinate(query, "x");
    const std::optional<double> y = ViewerCoordinate(query, "y");
    // A map link with missing or outlying coordinates does not end the search; the next link is
    // tried.
    if (x && y && InsideJtsk(*x, *y)) return TViewerPoint{*x, *y};
  }
  return std::nullopt;
}

QUrl SetCadastreViewerRoot(const QUrl& root) { return std::exchange(ViewerRoot(), root); }

bool LocateParcelaGPS(const AnsiString& parcelId, double& latitude, double& longitude, AnsiString& message) {
  message.clear();
  if (!ViewerParcelId(parcelId)) {
    message = kViewerNoPoint;
    return false;
  }
  HttpsRequest request;
  request.url = ViewerParcelPage(parcelId).toString(QUrl::FullyEncoded).toStdString();
  request.maxBytes = kViewerMaxPageBytes;
  request.timeoutSeconds = kViewerTimeoutSeconds;
  // Stays empty after a transport error, a status outside 200 to 299 or a page without the point,
  // so all three share the message below.
  std::optional<TViewerPoint> point;
  try {
    const HttpsAnswer answer = ExchangeOnWorker(*Https(), request);
    if (answer.status >= 200 && answer.status <= 299) point = ReadViewerDefinitionPoint(answer.body);
  } catch (const ENetError&) {
  }
  if (!point) {
    message = kViewerNoPoint;
    return false;
  }
  // The map's x is the system's Y and its y the system's X, both with the sign turned.
  KrovakTransform(point->x, point->y, latitude, longitude);
  return std::isfinite(latitude) && std::isfinite(longitude);
}
