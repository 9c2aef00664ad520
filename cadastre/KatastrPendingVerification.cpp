#include "cadastre/KatastrServices.h"

#include "platform/rtl/system/MissingFeature.h"

// The owners, units and building rights are not yet asked of the registry: they answer with the
// program's missing-feature text, as before the cadastre module.
namespace {

template <class Record>
TKnAnswer<Record> NotYetAsked(AnsiString& message) {
  message = kMissingFeatureText;
  return TKnAnswer<Record>::NoAnswer();
}

}  // namespace

TKnAnswer<ISKNSubjektDef> TKatastrServices::VerifyOwnerInCadastre(TKXDataObject&, AnsiString& message, bool) {
  return NotYetAsked<ISKNSubjektDef>(message);
}
TKnAnswer<ISKNJednotkaDef> TKatastrServices::ReadUnitSharesFromRestApi(TKXDataObject&, AnsiString& message, bool) {
  return NotYetAsked<ISKNJednotkaDef>(message);
}
TKnAnswer<ISKNJednotkaDef> TKatastrServices::VerifyFcUnitInCadastre(TKXDataObject&, AnsiString& message, bool) {
  return NotYetAsked<ISKNJednotkaDef>(message);
}
TKnAnswer<ISKNJednotkaDef> TKatastrServices::VerifyUnitByBuildingAddress(TKXDataObject&, AnsiString& message, bool) {
  return NotYetAsked<ISKNJednotkaDef>(message);
}
TKnAnswer<ISKNPravoStavbyDef> TKatastrServices::VerifyBuildingRightInCadastre(TKXDataObject&, TKXDataObject&,
                                                                              AnsiString& message, bool) {
  return NotYetAsked<ISKNPravoStavbyDef>(message);
}
