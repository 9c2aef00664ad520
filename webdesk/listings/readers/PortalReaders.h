#pragma once

#include "webdesk/listings/readers/ParameterTable.h"
#include "webdesk/listings/readers/ReaderForms.h"

#include <cstdint>
#include <vector>

// The portal readers: each runs its portal's page scripts in the page the form shows and fills
// the form's side panel with what they return. Every reader answers 0, so that the user can add
// what was read, whatever its steps gave; only the gallery reader answers a count.

std::int32_t ReadPortalA(TRealEstateReaderForm& form);
// Opens portal A's photo gallery, waits until its pictures have their addresses, downloads them
// (as JPEG) into the form's gallery and closes it again: the count added, -1 when the gallery
// did not open.
std::int32_t ReadPortalAGallery(TRealEstateReaderForm& form);
// A price map of portal A: the average area of the heading's range and the sold price per
// square metre times it.
std::int32_t ReadPortalAPriceMap(TRealEstateReaderForm& form);
std::int32_t ReadPortalB(TRealEstateReaderForm& form);
std::int32_t ReadPortalC(TRealEstateReaderForm& form);
std::int32_t ReadPortalD(TRealEstateReaderForm& form);
std::int32_t ReadPortalE(TRealEstateReaderForm& form);
std::int32_t ReadPortalF(TRealEstateReaderForm& form);
std::int32_t ReadPortalG(TRealEstateReaderForm& form);
std::int32_t ReadPortalH(TRealEstateReaderForm& form);
std::int32_t ReadPortalI(TRealEstateReaderForm& form);
std::int32_t ReadPortalJ(TRealEstateReaderForm& form);
std::int32_t ReadClassifiedAdsListing(TRealEstateReaderForm& form);

std::int32_t ReadCarPortalA(TCarReaderForm& form);
std::int32_t ReadCarPortalB(TCarReaderForm& form);
std::int32_t ReadCarPortalC(TCarReaderForm& form);
std::int32_t ReadCarPortalD(TCarReaderForm& form);
std::int32_t ReadCarPortalE(TCarReaderForm& form);
std::int32_t ReadClassifiedAdsCar(TCarReaderForm& form);

// The readers by the page kinds of PortalKindOfUrl and CarPortalKindOfUrl.
struct TRealEstateReaderOfKind {
  std::int32_t kind;
  std::int32_t (*read)(TRealEstateReaderForm& form);
};
struct TCarReaderOfKind {
  std::int32_t kind;
  std::int32_t (*read)(TCarReaderForm& form);
};
const std::vector<TRealEstateReaderOfKind>& RealEstateReadersByKind();
const std::vector<TCarReaderOfKind>& CarReadersByKind();

// Portal D's locality from its address rows (label and value as the page shows them): rows whose
// value says "neuvedena" are skipped; "kraj …, okres …, obec …" and ", ulice …" when a street
// was found.
QString PortalDAddress(const std::vector<TParameterRow>& rows);
