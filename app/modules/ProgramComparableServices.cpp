#include "app/modules/ProgramComparableServices.h"

#include "maps/DataModuleRUIAN.h"
#include "maps/KrovakTransform.h"
#include "market/ComparableServices.h"
#include "market/valuo/DMValuo.h"
#include "market/valuo/ParcelViewerLocation.h"
#include "market/valuo/forms/ValuoForm.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// The comparables database is not part of the program yet; every command that needs it is
// refused before it asks. Valuo is there when its module was made, the cadastre viewer always.
class TProgramComparableServices final : public TComparableServices {
 public:
  bool Has(ComparableService service) const override {
    return (service == ComparableService::ParcelInfo && DataModuleRUIAN()) || service == ComparableService::Krovak ||
           (service == ComparableService::Valuo && DMValuo()) || service == ComparableService::CadastreLocate;
  }
  void SearchDatabase(TKXDataObject&) override {}
  TKXDataObject* LoadDetail(std::uint32_t) override { return nullptr; }
  bool EditCard(TKXDataObject&, int) override { return false; }
  // Without a login nothing is sent: the user is told where to give it.
  bool SearchValuo(TKXDataObject& criteria) override {
    TDMValuo* module = DMValuo();
    if (!module) return false;
    if (!module->HasLogin()) {
      ShowMessageBox(kValuoNoLoginMessage, "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONINFORMATION);
      return false;
    }
    return ShowValuoSearch(criteria, *module);
  }
  bool DownloadImage(TKXFile& file, const AnsiString& url) override {
    return DMValuo() && DMValuo()->DownloadImage(file, url);
  }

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
  std::optional<GeoPosition> LocateParcelaGPS(const AnsiString& parcelId, AnsiString& message) override {
    GeoPosition position;
    if (!::LocateParcelaGPS(parcelId, position.latitude, position.longitude, message)) return std::nullopt;
    return position;
  }
};

}  // namespace

void InstallProgramComparableServices() {
  static TProgramComparableServices services;
  InstallComparableServices(&services);
}
