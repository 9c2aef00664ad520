#pragma once

#include <QString>

// The listing portals' addresses that the forms' menus need.
// Real-estate portal A: its home address, and the page of its maker's consent host where the
// consent is given again, returning to the home address afterwards.
QString PortalAHomeAddress();
QString PortalADomain();
QString PortalAConsentAddress();
