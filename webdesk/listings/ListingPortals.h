#pragma once

#include <QString>

#include <cstdint>

// The listing portals that the two listing browsers open and recognise: their hosts, start
// addresses and page kinds.

// The real-estate form's portal buttons, in their order on the top bar (left to right).
enum class TRealEstatePortal : std::uint8_t { A, B, C, H, I, J, Ads, G, F, E, D, Count };
// The car form's portal buttons, left to right.
enum class TCarPortal : std::uint8_t { A, B, C, D, E, Ads, Count };

// The page kind of an address in the real-estate form (0: no portal's page): 1 portal A's
// listing, 2 its price map, 3 B, 4 C, 5 G, 6 F, 7 E, 8 D, 9 H, 10 I, 11 J, 12 the classified-ads
// portal.
std::int32_t PortalKindOfUrl(const QString& url);
// The portal kind of an address in the car form: 1 to 5 car portals A to E, 6 the
// classified-ads portal, 0 none.
std::int32_t CarPortalKindOfUrl(const QString& url);

// A portal's start address (its button and overflow item navigate there), its host as the
// button's hint and the overflow item's caption.
QString RealEstatePortalStart(TRealEstatePortal portal);
QString RealEstatePortalHost(TRealEstatePortal portal);
// The short name on a portal's button.
QString RealEstatePortalCaption(TRealEstatePortal portal);
QString CarPortalStart(TCarPortal portal);
QString CarPortalHost(TCarPortal portal);
QString CarPortalCaption(TCarPortal portal);
// The source a car reader names: "www." followed by the portal's domain in lower case.
QString CarPortalSource(TCarPortal portal);

// Real-estate portal A: its home address, its domain, and the page of its maker's consent host
// where the consent is given again, returning to the home address afterwards.
QString PortalAHomeAddress();
// The query portal A's picture server renders a listing's main photo with (1200 by 1200, its
// watermark, sharpened, as WebP), put in place of a photo address's own query.
QString PortalAPhotoQuery();
QString PortalADomain();
QString PortalAConsentAddress();
// The car form's consent item: the operator's domain (in the caption) and its consent page.
QString CarConsentDomain();
QString CarConsentAddress();
