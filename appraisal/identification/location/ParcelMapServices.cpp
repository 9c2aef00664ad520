/*
 * Holds one program-wide pointer to the parcel map services, which starts at a built-in object
 * that refuses both calls, so ParcelMapServices has an object to refer to before any installation.
 */
#include "appraisal/identification/location/ParcelMapServices.h"

#include "core/errors/KXException.h"
#include "appraisal/document/options/ServiceAddresses.h"

namespace {

// An installation without the parcel service: the map and the location say so.
class TMissingParcelMapServices final : public TParcelMapServices {
 public:
  void ShowParcelMap(TKXDataObject&, const TParcelMapParcels&, bool) override {
    throw EKXException(ServiceNotSetMessage(TServiceId::ParcelService));
  }
  bool LocateProperty(TKXDataObject&, AnsiString& message, TParcelaInfo&) override {
    message = ServiceNotSetMessage(TServiceId::ParcelService);
    return false;
  }
};

TMissingParcelMapServices missingParcelMapServices;
TParcelMapServices* installedParcelMapServices = &missingParcelMapServices;

}  // namespace

TParcelMapServices& ParcelMapServices() { return *installedParcelMapServices; }

TParcelMapServices* InstallParcelMapServices(TParcelMapServices* services) {
  TParcelMapServices* previous = installedParcelMapServices;
  installedParcelMapServices = services ? services : &missingParcelMapServices;
  // The built-in object is answered as null, so handing the answer to a later
  // InstallParcelMapServices call restores exactly what was in use before.
  return previous == &missingParcelMapServices ? nullptr : previous;
}
