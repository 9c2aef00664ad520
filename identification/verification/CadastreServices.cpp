#include "identification/verification/CadastreServices.h"

#include "platform/rtl/system/MissingFeature.h"

namespace {

class TMissingCadastreServices : public TCadastreServices {
 public:
  std::optional<ISKNSubjektDef> VerifyOwnerInCadastre(TKXDataObject&, AnsiString& message, bool) override {
    return Missing<ISKNSubjektDef>(message);
  }
  std::optional<TKnBuildingFound> VerifyBuildingInCadastre(TKXDataObject&, AnsiString& message, bool) override {
    return Missing<TKnBuildingFound>(message);
  }
  bool CheckBuildingParcels(TKXDataObject&, TKXDataObject&, AnsiString& message, bool) override {
    message = kMissingFeatureText;
    return false;
  }
  std::optional<TKnParcelFound> VerifyParcelInCadastreEx(TKXDataObject&, TKXDataObject&, AnsiString& message, bool,
                                                         TParcelChoice) override {
    return Missing<TKnParcelFound>(message);
  }
  std::optional<TKnUnitFound> ReadUnitSharesFromRestApi(TKXDataObject&, AnsiString& message, bool) override {
    return Missing<TKnUnitFound>(message);
  }
  std::optional<TKnUnitFound> VerifyFcUnitInCadastre(TKXDataObject&, AnsiString& message, bool) override {
    return Missing<TKnUnitFound>(message);
  }
  std::optional<TKnBuildingRightFound> VerifyBuildingRightInCadastre(TKXDataObject&, TKXDataObject&,
                                                                     AnsiString& message, bool) override {
    return Missing<TKnBuildingRightFound>(message);
  }

 private:
  // Sets the message along with the empty result, so the caller has a text to show.
  template <typename Found>
  static std::optional<Found> Missing(AnsiString& message) {
    message = kMissingFeatureText;
    return std::nullopt;
  }
};

TMissingCadastreServices cadastreMissingServices;
TCadastreServices* cadastreInstalledServices = nullptr;

}  // namespace

TCadastreServices* InstallCadastreServices(TCadastreServices* services) {
  TCadastreServices* previous = cadastreInstalledServices;
  cadastreInstalledServices = services;
  return previous;
}

// The choice is made on each call, so a reference kept from earlier does not follow a later
// installation.
TCadastreServices& CadastreServices() {
  return cadastreInstalledServices ? *cadastreInstalledServices : cadastreMissingServices;
}
