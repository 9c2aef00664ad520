#pragma once

#include "core/text/KXString.h"
#include "appraisal/identification/verification/CadastreRecords.h"
#include "platform/rtl/text/AnsiString.h"

#include <utility>

class TKXDataObject;

// The verifiers of the land registry through which the identification checks its items. They
// belong to the cadastre services, which install themselves here at start-up; until then every
// verifier fails with the program's missing-feature text.
//
// Each verifier searches the registry for the item, lets the user choose in the verification
// window (KatastrEvalWindow.h) when the answer is ambiguous, and on success writes what it found
// into the item, sets its "IsValidated" and returns the registry's record. On failure it leaves
// the Czech reason in message. With interactive set a verifier opens and closes the
// verification window for its one item itself; a caller that holds the window open passes false.

// Whether the registry settled the question: it holds the item (found), it answered without it
// (notFound), or it gave no verdict (noAnswer: not asked because the input was incomplete, not
// reachable, its reply unreadable, or the user dropped the choice among several hits). The
// currency check of a functional unit tells an item gone from the registry from one it could not
// check.
enum class TKnOutcome { found, notFound, noAnswer };

// A verifier's answer: its outcome and, when found, the registry's record.
template <class Record>
struct TKnAnswer {
  TKnOutcome outcome = TKnOutcome::noAnswer;
  Record record{};

  static TKnAnswer Found(Record found) { return {TKnOutcome::found, std::move(found)}; }
  static TKnAnswer NotFound() { return {TKnOutcome::notFound, {}}; }
  static TKnAnswer NoAnswer() { return {TKnOutcome::noAnswer, {}}; }

  explicit operator bool() const { return outcome == TKnOutcome::found; }
};

// How a parcel search picks among several hits: the user chooses; the first hit matching the
// parcel's "TypParcelyCode", "CislovaniCode", "PCDil" and (when set) "IdLV"; the first hit on the
// parcel's "IdLV". Without a match both rules take the first hit.
enum class TParcelChoice : unsigned char { byUser = 0, byCodes = 2, byDeed = 3 };

class TCadastreServices {
 public:
  virtual ~TCadastreServices() = default;

  // An owner by its birth or company number ("Vlastnik.ICO", for spouses also "Vlastnik 2.ICO").
  virtual TKnAnswer<ISKNSubjektDef> VerifyOwnerInCadastre(TKXDataObject& owner, AnsiString& message,
                                                          bool interactive) = 0;

  // A parcel by "PCKmen", "PCPoddeleni" and the deed's "KU code".
  virtual TKnAnswer<ISKNParcelaDef> VerifyParcelInCadastreEx(TKXDataObject& parcel, TKXDataObject& deed,
                                                             AnsiString& message, bool interactive,
                                                             TParcelChoice choice) = 0;
  // A parcel record that carries its own "KU code" (the findings' access parcels, the parcel
  // map); several hits always go to the user.
  virtual TKnAnswer<ISKNParcelaDef> VerifyStandaloneParcel(TKXDataObject& parcel, AnsiString& message,
                                                           bool interactive) = 0;
  // The registry's parcel of that identifier, written into parcel when one is given; no message
  // and no window.
  virtual TKnAnswer<ISKNParcelaDef> ParcelFromCadastreById(const TKXString& parcelId, TKXDataObject* parcel) = 0;

  // A building by part of town, number kind and number, or by its building parts.
  virtual TKnAnswer<ISKNStavbaDef> VerifyBuildingInCadastre(TKXDataObject& building, AnsiString& message,
                                                            bool interactive) = 0;
  // The registry's building of that identifier, written into building when one is given.
  virtual TKnAnswer<ISKNStavbaDef> BuildingFromCadastreById(const TKXString& buildingId, TKXDataObject* building,
                                                            AnsiString& message, bool interactive) = 0;
  // A building without number through the verified parcels linked to it in the
  // identification's "Vazby"; appends its problems to message.
  virtual bool CheckBuildingParcels(TKXDataObject& identification, TKXDataObject& building, AnsiString& message,
                                    bool interactive) = 0;

  // A unit by its building's "IdStavba", "CisloStavby" and "CisloJednotky", with its shares in
  // the common parts read from the registry's REST interface.
  virtual TKnAnswer<ISKNJednotkaDef> ReadUnitSharesFromRestApi(TKXDataObject& unit, AnsiString& message,
                                                               bool interactive) = 0;
  // A unit of a functional unit through its building references ("Budovy").
  virtual TKnAnswer<ISKNJednotkaDef> VerifyFcUnitInCadastre(TKXDataObject& unit, AnsiString& message,
                                                            bool interactive) = 0;
  // A unit by its building's part of town, number kind and house number.
  virtual TKnAnswer<ISKNJednotkaDef> VerifyUnitByBuildingAddress(TKXDataObject& unit, AnsiString& message,
                                                                 bool interactive) = 0;
  // A building right by the parcels it burdens ("Pozemky").
  virtual TKnAnswer<ISKNPravoStavbyDef> VerifyBuildingRightInCadastre(TKXDataObject& right, TKXDataObject& deed,
                                                                      AnsiString& message, bool interactive) = 0;

  // The parcel with the user's choice among several hits.
  TKnAnswer<ISKNParcelaDef> VerifyParcelInCadastre(TKXDataObject& parcel, TKXDataObject& deed, AnsiString& message,
                                                   bool interactive) {
    return VerifyParcelInCadastreEx(parcel, deed, message, interactive, TParcelChoice::byUser);
  }
};

// Installs the services (null: none) and returns the ones they replace.
TCadastreServices* InstallCadastreServices(TCadastreServices* services);
// The installed services, or those that answer every request with the missing-feature text and
// no verdict.
TCadastreServices& CadastreServices();
