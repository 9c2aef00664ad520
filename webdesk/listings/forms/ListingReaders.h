#pragma once

#include <cstdint>
#include <functional>

// The portal readers the read buttons call, by page kind: each works on its form's side panel
// and answers 0 when the panel holds a listing worth adding. The readers of the portals install
// themselves here; a kind without a reader reads nothing.
using TListingReader = std::function<std::int32_t()>;

// The real-estate form's kinds (PortalKindOfUrl) and portal A's gallery reader, which the
// gallery read button runs after portal A's listing reader.
void SetRealEstateReader(std::int32_t kind, TListingReader reader);
TListingReader RealEstateReader(std::int32_t kind);
void SetPortalAGalleryReader(TListingReader reader);
TListingReader PortalAGalleryReader();
// The car form's kinds (CarPortalKindOfUrl).
void SetCarReader(std::int32_t kind, TListingReader reader);
TListingReader CarReader(std::int32_t kind);

// Installs the portals' readers on the forms FWebDeskRE and FWebDeskCar (when the library is
// loaded): each kind's reader reads the form that exists when its read button is pressed.
void InstallListingReaders();
