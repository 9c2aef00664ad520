#include "app/modules/ProgramComparableServices.h"

#include "maps/DataModuleRUIAN.h"
#include "maps/KrovakTransform.h"
#include "market/ComparableServices.h"

namespace {

// The comparables database, Valuo and the cadastre viewer's location are not part of the program
// yet; every command that needs them is refused before it asks.
class TProgramComparableServices final : public TComparableServices {
 public:
  bool Has(ComparableService service) const override {
    return (service == ComparableService::ParcelInfo && DataModuleRUIAN()) || service == ComparableService::Krovak;
  }
  void SearchDatabase(TKXDataObject&) override {}
  TKXDataObject* LoadDetail(std::uint32_t) override { return nullptr; }
  bool EditCard(TKXDataObject&, int) override { return false; }
  bool SearchValuo(TKXDataObject&) override { return false; }
  bool DownloadImage(TKXFile&, const AnsiString&) override { return false; }

  std::optional<ParcelJtsk> GetParcelaInfo(const AnsiString& parcelId) override {
    TParcelaInfo info;
    if (!DataModuleRUIAN() || !DataModuleRUIAN()->GetParcelaInfo(parcelId, info)) return std::nullopt;
    return ParcelJtsk{info.JTSKX, info.JTSKY};
  }
  GeoPosition KrovakTransform(double y, double x) override {
    GeoPosition position;
    ::KrovakTransform(y, x, position.latitude, position.longitude);
    return position;
  }
  std::optional<GeoPosition> LocateParcelaGPS(const AnsiString&, AnsiString&) override { return std::nullopt; }
};

}  // namespace

void InstallProgramComparableServices() {
  static TProgramComparableServices services;
  InstallComparableServices(&services);
}
