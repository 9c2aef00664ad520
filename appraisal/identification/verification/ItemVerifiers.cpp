/*
 * Sends each check the item dialogs ask for to one of two places: the function installed for it,
 * or the cadastre services when that member is empty. The choice is made anew on each call and for
 * each member, so one installed check can stand beside two served by the registry. The services
 * give their reason as an AnsiString, which is copied into the caller's TKXString only on failure.
 */
#include "appraisal/identification/verification/ItemVerifiers.h"

#include "core/data/KXDataObject.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <utility>

namespace {

// A local static is built on first use, so checks may be installed even while other globals are
// still being constructed.
TItemVerifiers& InstalledItemVerifiers() {
  static TItemVerifiers verifiers;
  return verifiers;
}

// The registry's answer as the dialogs take it: success, or the reason in message.
template <typename Found>
bool ItemVerifierAnswer(const Found& found, const AnsiString& reason, TKXString& message) {
  // reason comes by reference: the service call in the same argument list fills it before this
  // body reads it.
  if (!found) message = reason.c_str();
  return bool(found);
}

}  // namespace

void InstallItemVerifiers(TItemVerifiers verifiers) { InstalledItemVerifiers() = std::move(verifiers); }

bool VerifyBuildingItem(TKXDataObject& building, TKXString& message, bool showProgress) {
  const TItemVerifiers& verifiers = InstalledItemVerifiers();
  if (verifiers.verifyBuilding) return verifiers.verifyBuilding(building, message, showProgress);
  AnsiString reason;
  return ItemVerifierAnswer(CadastreServices().VerifyBuildingInCadastre(building, reason, showProgress), reason, message);
}

bool CheckBuildingItemParcels(TKXDataObject& identification, TKXDataObject& building, TKXString& message,
                              bool showProgress) {
  const TItemVerifiers& verifiers = InstalledItemVerifiers();
  if (verifiers.checkBuildingParcels) return verifiers.checkBuildingParcels(identification, building, message, showProgress);
  AnsiString reason;
  const bool checked = CadastreServices().CheckBuildingParcels(identification, building, reason, showProgress);
  if (!checked) message = reason.c_str();
  return checked;
}

bool VerifyParcelItem(TKXDataObject& parcel, TKXDataObject* deed, TKXString& message, bool showProgress) {
  const TItemVerifiers& verifiers = InstalledItemVerifiers();
  if (verifiers.verifyParcel) return verifiers.verifyParcel(parcel, deed, message, showProgress);
  // Only the services' path needs the deed; an installed check receives the null and decides for
  // itself.
  if (!deed) {
    message = "Nejsou zadány žádné údaje o LV"_cp;
    return false;
  }
  AnsiString reason;
  return ItemVerifierAnswer(CadastreServices().VerifyParcelInCadastre(parcel, *deed, reason, showProgress), reason, message);
}
