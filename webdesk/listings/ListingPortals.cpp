#include "webdesk/listings/ListingPortals.h"

#include <QUrl>

#include <array>

namespace {

struct TPortalHost {
  const char* host;     // as the address holds it
  const char* path;     // of the start page, after the host
  const char* caption;  // on the button (UTF-8)
};

// In the order of TRealEstatePortal.
constexpr std::array<TPortalHost, std::size_t(TRealEstatePortal::Count)> kRealEstateHosts{{
    {"www.sreality.cz", "/", "Sreality"},
    {"www.bezrealitky.cz", "/", "Bezrealitky"},
    {"www.realitni-spojeni.cz", "/", "Realitní spojení"},
    {"www.century21.cz", "/prodane", "Century 21"},
    {"www.mmreality.cz", "/", "MM Reality"},
    {"www.realingo.cz", "/", "Realingo"},
    {"reality.bazos.cz", "/", "Bazoš"},
    {"www.remax-czech.cz", "/", "RE/MAX"},
    {"realcity.cz", "/", "Realcity"},
    {"reality.idnes.cz", "/", "iDNES Reality"},
    {"realitymix.cz", "/", "Realitymix"},
}};

// In the order of TCarPortal.
constexpr std::array<TPortalHost, std::size_t(TCarPortal::Count)> kCarHosts{{
    {"www.sauto.cz", "/", "Sauto"},
    {"www.tipcars.com", "/", "TipCars"},
    {"www.autoesa.cz", "/", "AutoESA"},
    {"www.aaaauto.cz", "/", "AAA Auto"},
    {"autoscout24.cz", "/cs", "AutoScout24"},
    {"auto.bazos.cz", "/", "Bazoš"},
}};

// The one domain of the classified-ads portal, whatever its section's host.
constexpr char kAdsDomain[] = "BAZOS.CZ";

QString RealEstateHostText(TRealEstatePortal portal) {
  return QString::fromLatin1(kRealEstateHosts[std::size_t(portal)].host).toUpper();
}

// The host without "www.", upper case: the car portals are recognised by their domain.
QString CarDomainText(TCarPortal portal) {
  QString host = QString::fromLatin1(kCarHosts[std::size_t(portal)].host).toUpper();
  if (host.startsWith(QStringLiteral("WWW."))) host.remove(0, 4);
  return host;
}

// The upper-case host of a web address; empty for anything but http and https. Only the host
// names the portal: a portal's name in the path, the query or a log-in part reads nothing.
QString PortalUrlHost(const QString& url) {
  const QUrl parsed(url.trimmed());
  const QString scheme = parsed.scheme().toLower();
  if (!parsed.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))) return QString();
  return parsed.host().toUpper();
}

// The host itself, or a host under it.
bool IsPortalHost(const QString& host, const QString& portal) {
  return host == portal || host.endsWith(QLatin1Char('.') + portal);
}

}  // namespace

std::int32_t PortalKindOfUrl(const QString& url) {
  const QString host = PortalUrlHost(url);
  if (host.isEmpty()) return 0;
  using P = TRealEstatePortal;
  if (IsPortalHost(host, RealEstateHostText(P::A)) &&
      QUrl(url.trimmed()).path().startsWith(QStringLiteral("/cenova-mapa"), Qt::CaseInsensitive))
    return 2;
  // In this order, the first hit decides.
  const std::pair<QString, std::int32_t> searched[] = {
      {RealEstateHostText(P::A), 1},
      {RealEstateHostText(P::B), 3},
      {RealEstateHostText(P::C), 4},
      {RealEstateHostText(P::D), 8},
      {RealEstateHostText(P::E), 7},
      {QString::fromLatin1(kAdsDomain), 12},
      {RealEstateHostText(P::F), 6},
      {RealEstateHostText(P::G), 5},
      {RealEstateHostText(P::H), 9},
      {RealEstateHostText(P::I), 10},
      {RealEstateHostText(P::J), 11},
  };
  for (const auto& [portal, kind] : searched)
    if (IsPortalHost(host, portal)) return kind;
  return 0;
}

std::int32_t CarPortalKindOfUrl(const QString& url) {
  const QString host = PortalUrlHost(url);
  if (host.isEmpty()) return 0;
  for (std::size_t i = 0; i < std::size_t(TCarPortal::Ads); ++i)
    if (IsPortalHost(host, CarDomainText(TCarPortal(i)))) return std::int32_t(i + 1);
  return IsPortalHost(host, QString::fromLatin1(kAdsDomain)) ? 6 : 0;
}

QString RealEstatePortalStart(TRealEstatePortal portal) {
  const TPortalHost& host = kRealEstateHosts[std::size_t(portal)];
  return QStringLiteral("https://") + QString::fromLatin1(host.host) + QString::fromLatin1(host.path);
}

QString RealEstatePortalHost(TRealEstatePortal portal) {
  return QString::fromLatin1(kRealEstateHosts[std::size_t(portal)].host);
}

QString CarPortalStart(TCarPortal portal) {
  const TPortalHost& host = kCarHosts[std::size_t(portal)];
  return QStringLiteral("https://") + QString::fromLatin1(host.host) + QString::fromLatin1(host.path);
}

QString CarPortalHost(TCarPortal portal) { return QString::fromLatin1(kCarHosts[std::size_t(portal)].host); }

QString CarPortalSource(TCarPortal portal) {
  const QString domain = portal == TCarPortal::Ads ? QString::fromLatin1(kAdsDomain) : CarDomainText(portal);
  return QStringLiteral("www.") + domain.toLower();
}

QString RealEstatePortalCaption(TRealEstatePortal portal) {
  return QString::fromUtf8(kRealEstateHosts[std::size_t(portal)].caption);
}

QString CarPortalCaption(TCarPortal portal) { return QString::fromUtf8(kCarHosts[std::size_t(portal)].caption); }

QString PortalAPhotoQuery() {
  return QStringLiteral("?fl=res,1200,1200,1|wrm,/watermark/sreality.png,10|shr,,20|webp,80");
}

QString PortalAHomeAddress() { return RealEstatePortalStart(TRealEstatePortal::A); }

QString PortalADomain() { return QStringLiteral("sreality.cz"); }

QString PortalAConsentAddress() {
  return QStringLiteral("https://cmp.seznam.cz/nastaveni-souhlasu?return_url=") +
         QString::fromLatin1(QUrl::toPercentEncoding(PortalAHomeAddress()));
}

QString CarConsentDomain() { return QStringLiteral("seznam.cz"); }

QString CarConsentAddress() { return QStringLiteral("https://cmp.seznam.cz/nastaveni-souhlasu"); }
