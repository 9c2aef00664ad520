/*
 * Keeps the one set of registry verifiers that the program uses and hands it to callers. Until a
 * set is installed, callers get a built-in one whose answers carry no verdict, so they can call
 * through the reference without testing for null.
 */
#include "appraisal/identification/verification/CadastreServices.h"

#include "platform/rtl/system/MissingFeature.h"

namespace {

// Every answer is the missing-feature text without a verdict: nothing was asked.
class TMissingCadastreServices : public TCadastreServices {
 public:
  TKnAnswer<ISKNSubjektDef> VerifyOwnerInCadastre(TKXDataObject&, AnsiString& message, bool) override {
    return Missing<ISKNSubjektDef>(message);
  }
  TKnAnswer<ISKNParcelaDef> VerifyParcelInCadastreEx(TKXDataObject&, TKXDataObject&, AnsiString& message, bool,
                                                     TParcelChoice) override {
    return Missing<ISKNParcelaDef>(message);
  }
  TKnAnswer<ISKNParcelaDef> VerifyStandaloneParcel(TKXDataObject&, AnsiString& message, bool) override {
    return Missing<ISKNParcelaDef>(message);
  }
  // The interface gives this lookup no message parameter, so the outcome alone tells the caller
  // that nothing was asked.
  TKnAnswer<ISKNParcelaDef> ParcelFromCadastreById(const TKXString&, TKXDataObject*) override {
    return TKnAnswer<ISKNParcelaDef>::NoAnswer();
  }
  TKnAnswer<ISKNStavbaDef> VerifyBuildingInCadastre(TKXDataObject&, AnsiString& message, bool) override {
    return Missing<ISKNStavbaDef>(message);
  }
  TKnAnswer<ISKNStavbaDef> BuildingFromCadastreById(const TKXString&, TKXDataObject*, AnsiString& message,
                                                    bool) override {
    return Missing<ISKNStavbaDef>(message);
  }
  // A plain bool cannot express "no verdict", so here only the text tells this failure from a
  // failed check. It replaces whatever the caller had gathered in message.
  bool CheckBuildingParcels(TKXDataObject&, TKXDataObject&, AnsiString& message, bool) override {
    message = kMissingFeatureText;
    return false;
  }
  TKnAnswer<ISKNJednotkaDef> ReadUnitSharesFromRestApi(TKXDataObject&, AnsiString& message, bool) override {
    return Missing<ISKNJednotkaDef>(message);
  }
  TKnAnswer<ISKNJednotkaDef> VerifyFcUnitInCadastre(TKXDataObject&, AnsiString& message, bool) override {
    return Missing<ISKNJednotkaDef>(message);
  }
  TKnAnswer<ISKNJednotkaDef> VerifyUnitByBuildingAddress(TKXDataObject&, AnsiString& message, bool) override {
    return Missing<ISKNJednotkaDef>(message);
  }
  TKnAnswer<ISKNPravoStavbyDef> VerifyBuildingRightInCadastre(TKXDataObject&, TKXDataObject&, AnsiString& message,
                                                              bool) override {
    return Missing<ISKNPravoStavbyDef>(message);
  }

 private:
  // The outcome has to be noAnswer and not notFound, since notFound would claim that the registry
  // had answered and lacks the item.
  template <typename Record>
  static TKnAnswer<Record> Missing(AnsiString& message) {
    message = kMissingFeatureText;
    return TKnAnswer<Record>::NoAnswer();
  }
};

TMissingCadastreServices cadastreMissingServices;
// Not owned: nothing here deletes it, so the installer must keep the object alive until another
// one, or null, takes its place.
TCadastreServices* cadastreInstalledServices = nullptr;

}  // namespace

// Handing the returned pointer back in a later call restores the former state, including null when
// nothing was installed before.
TCadastreServices* InstallCadastreServices(TCadastreServices* services) {
  TCadastreServices* previous = cadastreInstalledServices;
  cadastreInstalledServices = services;
  return previous;
}

// The choice is made at each call, so a reference kept across an installation still points to the
// earlier services.
TCadastreServices& CadastreServices() {
  return cadastreInstalledServices ? *cadastreInstalledServices : cadastreMissingServices;
}
