/*
 * Answers the comparables' requests by passing them on to the local database, the Valuo module,
 * the parcel service and the cadastre viewer. The modules are looked up at the time of each call,
 * so what Has reports can change during the run. A database card finds its position by a separate
 * path: a locator function asks the parcel service for the definition point and converts it to
 * latitude and longitude.
 */
#include "program/modules/ProgramComparableServices.h"

#include "framework/controls/KXFormModal.h"
#include "core/data/KXDataClassObject.h"
#include "services/maps/DataModuleRUIAN.h"
#include "core/numbers/KrovakTransform.h"
#include "appraisal/document/comparables/ComparableServices.h"
#include "services/market/DpnParcelLocation.h"
#include "services/market/forms/DBPorovTrhDetail.h"
#include "services/market/forms/DBPorovTrhSearch.h"
#include "services/market/store/DataModuleDPN.h"
#include "services/market/store/ProvDB.h"
#include "services/market/valuo/DMValuo.h"
#include "services/market/valuo/ParcelViewerLocation.h"
#include "services/market/valuo/forms/ValuoForm.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/DataFolders.h"

#include <QPointer>

namespace {

// The comparables database is the local store of the user's data folder; Valuo is there when its
// module was made, the cadastre viewer always.
class TProgramComparableServices final : public TComparableServices {
 public:
  bool Has(ComparableService service) const override {
    switch (service) {
      case ComparableService::DatabaseSearch:
      case ComparableService::DatabaseCard: return DataModuleDPN() != nullptr;
      case ComparableService::Valuo: return DMValuo() != nullptr;
      case ComparableService::ParcelInfo: return DataModuleRUIAN() != nullptr;
      case ComparableService::Krovak:
      case ComparableService::CadastreLocate: return true;
    }
    // Reached only by a value outside the enumeration.
    return false;
  }

  // The criteria are handed over before the form is constructed, because they are meant for the
  // next form made.
  void SearchDatabase(TKXDataObject& criteria) override {
    SetNextFormData(&criteria, nullptr);
    // If the form is deleted while it runs, the QPointer turns null and the delete below does
    // nothing.
    QPointer<TFDBPorovTrhSearch> form = new TFDBPorovTrhSearch;
    form->Prepare();
    RunFormModal(*form);
    delete form.data();
  }

  // The caller takes over the released object. Null means either no database module or a failed
  // load, and the failure has then already been shown to the user.
  TKXDataObject* LoadDetail(std::uint32_t propertyId) override {
    if (!DataModuleDPN()) return nullptr;
    try {
      return DataModuleDPN()->Store().LoadDetail(propertyId).release();
    } catch (const Exception& error) {
      ShowMessageBox(error.Message(), "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
      return nullptr;
    }
  }

  bool EditCard(TKXDataObject& card, int mode) override { return ShowDpnCard(card, mode); }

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

  // The coordinates go out just as the service gives them, without the factor -0.01 that
  // LocateDpnParcel applies.
  std::optional<ParcelJtsk> GetParcelaInfo(const AnsiString& parcelId) override {
    TParcelaInfo info;
    if (!DataModuleRUIAN() || !DataModuleRUIAN()->GetParcelaInfo(parcelId, info)) return std::nullopt;
    return ParcelJtsk{info.JTSKX, info.JTSKY};
  }
  // The order is y before x. The call needs its leading "::", since the plain name would find this
  // two-argument member instead of the free function.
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

// The card's position from its parcel: the parcel service finds the parcel of the area and gives
// its definition point in S-JTSK (hundredths of a metre, negative), turned into WGS84.
std::optional<GeoPosition> LocateDpnParcel(std::uint32_t area, const DpnParcelNumber& number, AnsiString& message) {
  TDataModuleRUIAN* service = DataModuleRUIAN();
  if (!service) {
    message = "Služba RUIAN není v této instalaci nastavena."_cp;
    return std::nullopt;
  }
  try {
    const std::optional<TParcelaInfo> parcel = service->NajdiParcelu(area, number.stem, number.division, number.kind);
    // A zero JTSKX counts as a parcel without a usable point and gives the same message as no
    // parcel at all.
    if (!parcel || parcel->JTSKX == 0) {
      message = "Parcela nebyla nalezena."_cp;
      return std::nullopt;
    }
    // The factor turns negative hundredths into positive metres: a JTSKY of -74300000 becomes
    // 743000. Y is passed first, as the transform expects.
    GeoPosition position;
    ::KrovakTransform(parcel->JTSKY * -0.01, parcel->JTSKX * -0.01, position.latitude, position.longitude);
    return position;
  } catch (const Exception& error) {
    // A failed service call reaches the caller as the message and an empty result, not as an
    // exception.
    message = error.Message();
    return std::nullopt;
  }
}

}  // namespace

void InstallProgramComparableServices() {
  SetDpnParcelLocator(LocateDpnParcel);
  // The comparables database's data module: its store opens in the user's data folder on first use.
  static TDataModuleDPN module([] { return AnsiString(UserDataDir()); });
  SetDataModuleDPN(&module);
  // Static, like the data module above, because only the address is handed over; a second call
  // installs the same objects again.
  static TProgramComparableServices services;
  InstallComparableServices(&services);
}
