/*
 * Holds the one set of cadastre callbacks that the land frames share and runs the check over a
 * whole parcel list with it. A later installation replaces the earlier set, and pointers handed
 * out lead to that shared storage.
 */
#include "appraisal/methods/land/agri/CadastreParcelServices.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/methods/land/agri/AgriParcelRules.h"

#include <optional>

namespace {
std::optional<TCadastreParcelServices>& InstalledCadastreServices() {
  static std::optional<TCadastreParcelServices> services;
  return services;
}
}  // namespace

void InstallCadastreParcelServices(TCadastreParcelServices services) {
  InstalledCadastreServices() = std::move(services);
}

const TCadastreParcelServices* CadastreParcelServices() {
  const std::optional<TCadastreParcelServices>& services = InstalledCadastreServices();
  return services ? &*services : nullptr;
}

// The verifyParcel callback must be set, as it is called without a test; the three window
// callbacks may be empty.
void VerifyAllParcels(const TCadastreParcelServices& services, TKXDataObject& identification, TKXList& parcels) {
  if (identification.GetBool("IsValidated")) return;
  if (services.beginItems) services.beginItems(parcels.GetCount());
  bool allVerified = true;
  std::vector<TKXString> problems;
  ForEachRecord(&parcels, [&](TKXDataObject* parcel) {
    if (parcel->GetBool("IsManual")) return;
    TKXString message;
    if (services.verifyParcel(*parcel, ParcelTitleDeedOf(identification, *parcel, true), message)) return;
    // A failure does not end the run; the reasons are gathered and shown together after the last
    // parcel.
    problems.push_back(message);
    allVerified = false;
  });
  if (!allVerified && services.showProblems) services.showProblems(problems);
  if (services.endItems) services.endItems();
  MarkParcelValidated(identification, allVerified, nullptr);
}
