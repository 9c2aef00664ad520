#pragma once

#include "appraisal/identification/verification/CadastreServices.h"

// The verifiers of the identification over the cadastre module (Katastr.h): each builds a search
// from what the user entered, picks one hit by rule or by asking in the verification window, and
// writes the registry's identifiers and code texts back into the item.
class TKatastrServices : public TCadastreServices {
 public:
  TKnAnswer<ISKNSubjektDef> VerifyOwnerInCadastre(TKXDataObject& owner, AnsiString& message,
                                                  bool interactive) override;
  TKnAnswer<ISKNParcelaDef> VerifyParcelInCadastreEx(TKXDataObject& parcel, TKXDataObject& deed, AnsiString& message,
                                                     bool interactive, TParcelChoice choice) override;
  TKnAnswer<ISKNParcelaDef> VerifyStandaloneParcel(TKXDataObject& parcel, AnsiString& message,
                                                   bool interactive) override;
  TKnAnswer<ISKNParcelaDef> ParcelFromCadastreById(const TKXString& parcelId, TKXDataObject* parcel) override;
  TKnAnswer<ISKNStavbaDef> VerifyBuildingInCadastre(TKXDataObject& building, AnsiString& message,
                                                    bool interactive) override;
  TKnAnswer<ISKNStavbaDef> BuildingFromCadastreById(const TKXString& buildingId, TKXDataObject* building,
                                                    AnsiString& message, bool interactive) override;
  bool CheckBuildingParcels(TKXDataObject& identification, TKXDataObject& building, AnsiString& message,
                            bool interactive) override;
  TKnAnswer<ISKNJednotkaDef> ReadUnitSharesFromRestApi(TKXDataObject& unit, AnsiString& message,
                                                       bool interactive) override;
  TKnAnswer<ISKNJednotkaDef> VerifyFcUnitInCadastre(TKXDataObject& unit, AnsiString& message,
                                                    bool interactive) override;
  TKnAnswer<ISKNJednotkaDef> VerifyUnitByBuildingAddress(TKXDataObject& unit, AnsiString& message,
                                                         bool interactive) override;
  TKnAnswer<ISKNPravoStavbyDef> VerifyBuildingRightInCadastre(TKXDataObject& right, TKXDataObject& deed,
                                                              AnsiString& message, bool interactive) override;
};

// Installs the verifiers of the run into the identification's cadastre services (the findings'
// access parcels reach them there too), and the module of the run as the deeds' download service.
void InstallKatastrServices();
