/*
 * Keeps the one set of comparable services the program uses behind a pointer that is never null.
 * It starts at a built-in object that has no service, and InstallComparableServices swaps it.
 * ComparableServicesWith is the way in for a command that needs a service, as it asks Has first;
 * ComparableServices returns the installed object unchecked.
 */
#include "appraisal/document/comparables/ComparableServices.h"

#include "platform/rtl/system/MissingFeature.h"

#include <utility>

namespace {

// An installation without any of the services: every command that needs one is refused before
// it asks, so nothing here is reached but Has.
class MissingComparableServices final : public TComparableServices {
 public:
  bool Has(ComparableService) const override { return false; }
  void SearchDatabase(TKXDataObject&) override {}
  TKXDataObject* LoadDetail(std::uint32_t) override { return nullptr; }
  bool EditCard(TKXDataObject&, int) override { return false; }
  bool SearchValuo(TKXDataObject&) override { return false; }
  bool DownloadImage(TKXFile&, const AnsiString&) override { return false; }
  std::optional<ParcelJtsk> GetParcelaInfo(const AnsiString&) override { return std::nullopt; }
  GeoPosition KrovakTransform(double, double) override { return {}; }
  std::optional<GeoPosition> LocateParcelaGPS(const AnsiString&, AnsiString&) override { return std::nullopt; }
};

MissingComparableServices missingComparableServices;
TComparableServices* installedComparableServices = &missingComparableServices;

}  // namespace

TComparableServices& ComparableServices() { return *installedComparableServices; }

// Null brings the built-in object back, and null is returned when that object was the one
// replaced, so handing the result to a later call restores the earlier state. Nothing is deleted
// here: an installed object has to live until it is replaced.
TComparableServices* InstallComparableServices(TComparableServices* services) {
  TComparableServices* replaced =
      std::exchange(installedComparableServices, services ? services : &missingComparableServices);
  return replaced == &missingComparableServices ? nullptr : replaced;
}

// On null the missing feature has already been reported, so the caller only has to stop.
TComparableServices* ComparableServicesWith(ComparableService service) {
  if (installedComparableServices->Has(service)) return installedComparableServices;
  ShowMissingFeature();
  return nullptr;
}
