/*
 * Forwards the registry checks of buildings and parcels to callbacks kept in one set for the whole
 * program. Each check looks up its callback when it is called, so an installation takes effect
 * from the next check on. An empty callback becomes a failed check with a text, where calling an
 * empty std::function would throw.
 */
#include "identification/verification/ItemVerifiers.h"

#include "platform/rtl/system/MissingFeature.h"

#include <utility>

namespace {

// Built on first use, so the set exists even if something installs verifiers during static
// initialisation.
TItemVerifiers& InstalledItemVerifiers() {
  static TItemVerifiers verifiers;
  return verifiers;
}

// Returns false so that a check can hand this result straight back as its own failure.
bool ItemVerifierMissing(TKXString& message) {
  message = kMissingFeatureText;
  return false;
}

}  // namespace

void InstallItemVerifiers(TItemVerifiers verifiers) { InstalledItemVerifiers() = std::move(verifiers); }

bool VerifyBuildingItem(TKXDataObject& building, TKXString& message, bool showProgress) {
  const TItemVerifiers& verifiers = InstalledItemVerifiers();
  if (!verifiers.verifyBuilding) return ItemVerifierMissing(message);
  return verifiers.verifyBuilding(building, message, showProgress);
}

bool CheckBuildingItemParcels(TKXDataObject& identification, TKXDataObject& building, TKXString& message,
                              bool showProgress) {
  const TItemVerifiers& verifiers = InstalledItemVerifiers();
  if (!verifiers.checkBuildingParcels) return ItemVerifierMissing(message);
  return verifiers.checkBuildingParcels(identification, building, message, showProgress);
}

bool VerifyParcelItem(TKXDataObject& parcel, TKXDataObject* deed, TKXString& message, bool showProgress) {
  const TItemVerifiers& verifiers = InstalledItemVerifiers();
  if (!verifiers.verifyParcel) return ItemVerifierMissing(message);
  return verifiers.verifyParcel(parcel, deed, message, showProgress);
}
