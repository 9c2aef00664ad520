/*
 * Verifies a unit of an appraisal against the cadastre and writes the registry's identifiers and
 * codes back into it. Each verifier first checks the fields its search needs, then gets the
 * cadastre module, searches, takes the first hit and marks the unit as validated. They differ in
 * how they reach the building: by its stored identifier, by trying each building of a list, or by
 * its address. Only ReadUnitSharesFromRestApi goes on to ask the REST interface for the unit's
 * share, using the identifier the search has just brought.
 */
#include "services/cadastre/Katastr.h"
#include "services/cadastre/KatastrServices.h"
#include "services/cadastre/KatastrVerificationRules.h"
#include "services/cadastre/KnRestApi.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/net/HttpsFailures.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>
#include <vector>

using knverify::FailedSearch;
using knverify::TItemWindow;
using knverify::WriteKnCodePair;

namespace {

using TUnitAnswer = TKnAnswer<ISKNJednotkaDef>;

// The refusals differ between the routines as the program has always worded them.
const char* const kUnitWithoutBuilding =
    "Jednotku nelze ověřit, protože není zadána nebo ověřená budova ve které se nachází."_cp;
const char* const kSharesUnitWithoutHouseNumber = "Jednotku nelze ověřit, protože není zadána číslo popisné."_cp;
const char* const kSharesUnitWithoutUnitNumber = "Jednotku nelze ověřit, protože není zadána číslo jednotky."_cp;
const char* const kAddressUnitWithoutPartOfTown = "Jednotku nelze ověřit, protože není zadána část obce."_cp;
const char* const kAddressUnitWithoutHouseNumber = "Jednotku nelze ověřit, protože není zadáno číslo popisné."_cp;
const char* const kAddressUnitWithoutUnitNumber = "Jednotku nelze ověřit, protože není zadáno číslo jednotky."_cp;

const char* const kRestFailureCaption = "Informace služby REST API KN"_cp;
const char* const kRestFailureText =
    "Nepodařilo se získat spoluvlastnický podíl na společných částech domu a pozemku z rozhraní REST API KN. "
    "Spoluvlastnický podíl je možné zadat ručně po kliknutí na tlačítko detail.\r\n\r\n"
    "Volání funkce REST API KN skončilo s neočekávanou chybou. Pravděpodobně kvůli neplatné autorizaci. "
    "Zkuste přeinstalovat program Taxaro.\r\n\r\n"
    "Chyba: "_cp;

AnsiString UnitText(TKXDataObject& unit, const char* name) { return unit.GetString(name).c_str(); }

// The first record's identifiers and codes.
void WriteUnitRecord(TKXDataObject& unit, const ISKNJednotkaDef& hit) {
  unit.SetString("Id", hit.idJednotky);
  unit.SetString("IdLV", hit.lvId);
  // The comparison must come before IdStavba is overwritten below. If the registry puts the unit
  // in another building, the stored building index no longer fits and is emptied; otherwise it is
  // kept.
  if (UnitText(unit, "IdStavba") != hit.idStavby) unit.SetDword("StavbaIdx", kEmptyDword);
  unit.SetString("IdStavba", hit.idStavby);
  WriteKnCodePair(unit, "TypJednotky", KnUnitTypes, hit.typJedKod);
  WriteKnCodePair(unit, "ZpusobVyuziti", KnUnitUses, hit.zpuVyKod);
}

// The unit's share in the common parts, which the REST interface gives for the house and the
// land alike. A failed call is told and the verification goes on without the share.
void ReadUnitShares(TFKatastr& module, TKXDataObject& unit, const AnsiString& unitId) {
  // Declared outside the try block so that only the call itself is guarded; reading the share
  // comes after it.
  std::string reply;
  try {
    reply = module.GetUnitFromRestApi(unitId);
  } catch (const std::exception& error) {
    // The user is told at once in a box instead of through message, because the verification still
    // ends as found. The share fields keep the values they had.
    ShowMessageBox(kRestFailureText + CzechNetFailureText(error), kRestFailureCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::optional<TKnUnitShare> share = ReadUnitShareReply(reply);
  // A reply that came but holds no usable share is passed over without a message, and the fields
  // stay as they were.
  if (!share) return;
  // The same fraction goes into both pairs: for 1/4, "SPodil 1" and "SPodil P1" become 1, "SPodil
  // 2" and "SPodil P2" become 4.
  unit.SetQword("SPodil 1", share->numerator);
  unit.SetQword("SPodil P1", share->numerator);
  unit.SetQword("SPodil 2", share->denominator);
  unit.SetQword("SPodil P2", share->denominator);
}

// On null the message is already set, so a caller only has to return without an answer.
TFKatastr* ModuleOrMissing(AnsiString& message) {
  TFKatastr* module = FKatastr();
  if (!module) message = kMissingFeatureText;
  return module;
}

}  // namespace

// Needs the identifier of a building, its house number and the unit number, and refuses at the
// first one missing. Nothing is written to the unit until the search has brought a hit.
TUnitAnswer TKatastrServices::ReadUnitSharesFromRestApi(TKXDataObject& unit, AnsiString& message, bool interactive) {
  if (unit.GetString("IdStavba").IsEmpty()) {
    message = kUnitWithoutBuilding;
    return TUnitAnswer::NoAnswer();
  }
  if (unit.GetString("CisloStavby").IsEmpty()) {
    message = kSharesUnitWithoutHouseNumber;
    return TUnitAnswer::NoAnswer();
  }
  if (unit.GetString("CisloJednotky").IsEmpty()) {
    message = kSharesUnitWithoutUnitNumber;
    return TUnitAnswer::NoAnswer();
  }
  TFKatastr* module = ModuleOrMissing(message);
  if (!module) return TUnitAnswer::NoAnswer();
  TItemWindow window(interactive);
  std::vector<ISKNJednotkaDef> hits;
  // The search writes count only after a reply has passed its check. Starting at -1 lets
  // FailedSearch receive -1 after a failed call or check and 0 for an empty list.
  int count = -1;
  if (!module->FindUnit(UnitText(unit, "IdStavba"), UnitText(unit, "CisloStavby"), UnitText(unit, "CisloJednotky"),
                        hits, count, message) ||
      hits.empty())
    return FailedSearch<ISKNJednotkaDef>(count);
  const ISKNJednotkaDef& hit = hits.front();
  WriteUnitRecord(unit, hit);
  ReadUnitShares(*module, unit, hit.idJednotky);
  // Set even if the share could not be read, since the unit itself was found in the registry.
  unit.SetBool("IsValidated", true);
  return TUnitAnswer::Found(hit);
}

// For a unit that may lie in any of several buildings. The house number is not required: if it is
// empty, the key is the padded unit number alone, such as "0005" for "5".
TUnitAnswer TKatastrServices::VerifyFcUnitInCadastre(TKXDataObject& unit, AnsiString& message, bool interactive) {
  if (unit.GetString("CisloJednotky").IsEmpty()) {
    message = kSharesUnitWithoutUnitNumber;
    return TUnitAnswer::NoAnswer();
  }
  TFKatastr* module = ModuleOrMissing(message);
  if (!module) return TUnitAnswer::NoAnswer();
  TItemWindow window(interactive);
  std::vector<ISKNJednotkaDef> hits;
  int count = -1;
  bool found = false;
  // The first of the unit's buildings in which the registry finds it.
  for (TKXDataObject* building : titledeed::RecordsOf(unit.GetList("Budovy"))) {
    hits.clear();
    // With no buildings in the list the loop body never runs, so found stays false, count stays -1
    // and message is unchanged.
    found = module->FindUnit(building->GetString("Id").c_str(), UnitText(unit, "CisloStavby"),
                             UnitText(unit, "CisloJednotky"), hits, count, message);
    // Stopping at the first success keeps a search in a later building from clearing the hits.
    if (found) break;
  }
  if (!found || hits.empty()) return FailedSearch<ISKNJednotkaDef>(count);
  const ISKNJednotkaDef& hit = hits.front();
  WriteUnitRecord(unit, hit);
  unit.SetBool("IsValidated", true);
  return TUnitAnswer::Found(hit);
}

// For a unit whose building has no registry identifier yet; the address takes its place. The
// identifier of the building then arrives with the hit and is stored by WriteUnitRecord.
TUnitAnswer TKatastrServices::VerifyUnitByBuildingAddress(TKXDataObject& unit, AnsiString& message,
                                                          bool interactive) {
  // An unset code is held as kEmptyDword, not as zero. Without this test the marker would be
  // turned into digits below and sent as a part of a town.
  if (unit.GetDword("CastObceCode") == kEmptyDword) {
    message = kAddressUnitWithoutPartOfTown;
    return TUnitAnswer::NoAnswer();
  }
  if (unit.GetString("CisloStavby").IsEmpty()) {
    message = kAddressUnitWithoutHouseNumber;
    return TUnitAnswer::NoAnswer();
  }
  if (unit.GetString("CisloJednotky").IsEmpty()) {
    message = kAddressUnitWithoutUnitNumber;
    return TUnitAnswer::NoAnswer();
  }
  TFKatastr* module = ModuleOrMissing(message);
  if (!module) return TUnitAnswer::NoAnswer();
  TItemWindow window(interactive);
  // The unit stores the building type as a number, while the search takes the text code, so it is
  // looked up in the table of building kinds.
  const AnsiString buildingType = FindKnCodeRow(LvBuildingKinds, unit.GetDword("TypStavbyCode")).codeText;
  std::vector<ISKNJednotkaDef> hits;
  int count = -1;
  // An empty list of hits is tested besides the result, so that front() below is never called on
  // an empty vector.
  if (!module->FindUnitByBuildingAddress(std::to_string(unit.GetDword("CastObceCode")), buildingType,
                                         UnitText(unit, "CisloStavby"), UnitText(unit, "CisloJednotky"), hits, count,
                                         message) ||
      hits.empty())
    return FailedSearch<ISKNJednotkaDef>(count);
  const ISKNJednotkaDef& hit = hits.front();
  WriteUnitRecord(unit, hit);
  unit.SetBool("IsValidated", true);
  return TUnitAnswer::Found(hit);
}
