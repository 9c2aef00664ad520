#pragma once

#include "identification/verification/CadastreRecords.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <optional>

class TKXDataObject;

// The verifiers of the land registry through which the identification checks its items. They
// belong to the cadastre services, which install themselves here at start-up; until then every
// verifier fails with the program's missing-feature text.
//
// Each verifier searches the registry for the item, lets the user choose in the verification
// window (KatastrEvalWindow.h) when the answer is ambiguous, and on success writes what it found
// into the item, sets its "IsValidated" and returns the registry's record. On failure it returns
// none and leaves the Czech reason in message. With showProgress set a verifier opens and closes
// the verification window for its one item itself; a caller that holds the window open passes
// false.

// What the registry records of a building: identifier, building-type code, usage code, parcel,
// title deed and building right, all as texts.
struct TKnBuildingFound {
  AnsiString id;
  AnsiString typeCode;
  AnsiString usageCode;
  AnsiString parcelId;
  AnsiString lvId;
  AnsiString buildingRightId;
};

struct TKnParcelFound {
  std::int32_t area = 0;
  AnsiString id;
  AnsiString lvId;
  AnsiString buildingId;
  AnsiString buildingRightId;
};

struct TKnUnitFound {
  AnsiString id;
  AnsiString typeCode;
  AnsiString usageCode;
  AnsiString buildingId;
  AnsiString lvId;
};

// The end of validity as year-month-day.
struct TKnBuildingRightFound {
  AnsiString id;
  AnsiString endOfValidity;
  AnsiString parcelId;
  AnsiString lvId;
};

// How a parcel search picks among several hits: the user chooses; the hit with the parcel's
// "Vymera"; the hit matching "TypParcelyCode", "CislovaniCode", "PCDil" and "IdLV" when set.
enum class TParcelChoice { byUser = 0, byArea = 1, byCodes = 2 };

class TCadastreServices {
 public:
  virtual ~TCadastreServices() = default;

  // An owner by its birth or company number ("Vlastnik.ICO", for spouses also "Vlastnik 2.ICO").
  virtual std::optional<ISKNSubjektDef> VerifyOwnerInCadastre(TKXDataObject& owner, AnsiString& message,
                                                              bool showProgress) = 0;
  // A building by part of town, number kind and number, or by its building parts.
  virtual std::optional<TKnBuildingFound> VerifyBuildingInCadastre(TKXDataObject& building, AnsiString& message,
                                                                   bool showProgress) = 0;
  // A building without number through the verified parcels linked to it in the
  // identification's "Vazby".
  virtual bool CheckBuildingParcels(TKXDataObject& identification, TKXDataObject& building, AnsiString& message,
                                    bool showProgress) = 0;
  // A parcel by "PCKmen", "PCPoddeleni" and the deed's "KU code".
  virtual std::optional<TKnParcelFound> VerifyParcelInCadastreEx(TKXDataObject& parcel, TKXDataObject& deed,
                                                                 AnsiString& message, bool showProgress,
                                                                 TParcelChoice choice) = 0;
  // A unit by its building's "IdStavba", "CisloStavby" and "CisloJednotky", with its shares in
  // the common parts read from the registry's REST interface.
  virtual std::optional<TKnUnitFound> ReadUnitSharesFromRestApi(TKXDataObject& unit, AnsiString& message,
                                                                bool showProgress) = 0;
  // A unit of a functional unit through its building references ("Budovy").
  virtual std::optional<TKnUnitFound> VerifyFcUnitInCadastre(TKXDataObject& unit, AnsiString& message,
                                                             bool showProgress) = 0;
  // A building right by the parcels it burdens ("Pozemky").
  virtual std::optional<TKnBuildingRightFound> VerifyBuildingRightInCadastre(TKXDataObject& right,
                                                                             TKXDataObject& deed,
                                                                             AnsiString& message,
                                                                             bool showProgress) = 0;

  // The parcel with the user's choice among several hits.
  std::optional<TKnParcelFound> VerifyParcelInCadastre(TKXDataObject& parcel, TKXDataObject& deed,
                                                       AnsiString& message, bool showProgress) {
    return VerifyParcelInCadastreEx(parcel, deed, message, showProgress, TParcelChoice::byUser);
  }
};

// Installs the services (null: none) and returns the ones they replace.
TCadastreServices* InstallCadastreServices(TCadastreServices* services);
// The installed services, or those that answer every request with the missing-feature text.
TCadastreServices& CadastreServices();
