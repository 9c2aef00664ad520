/*
 * Builds the portal addresses as plain strings.
 */
#include "webdesk/forms/ListingPortals.h"

#include <QUrl>

QString PortalAHomeAddress() { return QStringLiteral("https://www.sreality.cz/"); }

QString PortalADomain() { return QStringLiteral("sreality.cz"); }

QString PortalAConsentAddress() {
  // Encoding turns each slash into %2F, keeping the address one parameter value.
  return QStringLiteral("https://cmp.seznam.cz/nastaveni-souhlasu?return_url=") +
         QString::fromLatin1(QUrl::toPercentEncoding(PortalAHomeAddress()));
}
