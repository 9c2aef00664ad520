/*
 * Verifies a building in three ways: by its address, by its registry identifier, or by the parcels
 * linked to it. The first two search through the cadastre module and copy the first hit into the
 * building's record. The third sends no request and relies on the IsValidated and IdStavba items
 * the linked parcels already hold, so the parcels have to be verified before it. IsValidated is
 * set only on success; a failure leaves its earlier value in place.
 */
#include "services/cadastre/Katastr.h"
#include "services/cadastre/KatastrServices.h"
#include "services/cadastre/KatastrVerificationRules.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <optional>
#include <string>
#include <vector>

using knverify::FailedSearch;
using knverify::TItemWindow;
using knverify::WriteKnCodePair;

namespace {

using TBuildingAnswer = TKnAnswer<ISKNStavbaDef>;

// The building types of the identification that need a number and a part of town.
constexpr std::uint32_t kBuildingWithHouseNumber = 0;
constexpr std::uint32_t kBuildingWithRegistrationNumber = 1;

const char* const kBuildingWithoutHouseNumber = "Stavbu nelze ověřit, protože není zadáno číslo popisné."_cp;
const char* const kBuildingWithoutRegistrationNumber = "Stavbu nelze ověřit, protože není zadáno číslo evidenční."_cp;
const char* const kBuildingWithoutPartOfTown = "Stavbu nelze ověřit, protože není zadána část obce."_cp;
const char* const kBuildingPartsInSeveralBuildings =
    "Stavbu se nepodařilo ověřit protože zadané části budovy se nacházejí ve více budovách."_cp;

// The reason the building cannot be searched for; empty when it can.
AnsiString BuildingInputProblem(TKXDataObject& building) {
  // The number is checked before the part of town, so a building lacking both is told about the
  // number. Types other than 0 and 1 pass without either. CP is required even when the building
  // has parts whose own numbers will be searched.
  const std::uint32_t type = building.GetDword("TypStavbyCode");
  const bool withoutNumber = building.GetString("CP").IsEmpty();
  if (withoutNumber && type == kBuildingWithHouseNumber) return kBuildingWithoutHouseNumber;
  if (withoutNumber && type == kBuildingWithRegistrationNumber) return kBuildingWithoutRegistrationNumber;
  if ((type == kBuildingWithHouseNumber || type == kBuildingWithRegistrationNumber) &&
      building.GetDword("CastObceCode") == kEmptyDword)
    return kBuildingWithoutPartOfTown;
  return {};
}

// The four items that tell what the building is a part of.
void WriteBuildingPartOf(TKXDataObject& building, const AnsiString& jeSoucasti) {
  // Letters other than "P" and "R", and empty text, count as part of nothing. "R", for example,
  // gives true, code 2 and "ANO"; an empty text gives false, code 0 and "NE".
  const bool ofParcel = jeSoucasti == "P";
  const bool ofRight = jeSoucasti == "R";
  building.SetBool("JeSoucasti", ofParcel || ofRight);
  building.SetDword("JeSoucastiCode", ofParcel ? 1 : ofRight ? 2 : 0);
  building.SetString("JeSoucastiAnoNe", ofParcel || ofRight ? "ANO" : "NE");
  building.SetString("JeSoucastiTxt", ofParcel  ? "Stavba je součástí pozemku"_cp
                                      : ofRight ? "Stavba je součástí práva stavby"_cp
                                                : "Stavba není součástí pozemku ani práva stavby"_cp);
}

// One search's outcome in one piece, because VerifyBuildingInCadastre still needs the last
// search's count and hits after its loop.
struct TBuildingSearch {
  bool found = false;
  int count = -1;
  std::vector<ISKNStavbaDef> hits;
};

TBuildingSearch SearchBuilding(TFKatastr& module, const AnsiString& partOfTown, const AnsiString& type,
                               const AnsiString& number, AnsiString& message) {
  TBuildingSearch search;
  // A successful call with an empty list counts as not found, so wherever found is true,
  // hits.front() exists.
  search.found = module.FindBuilding(partOfTown, type, number, search.hits, search.count, message) &&
                 !search.hits.empty();
  return search;
}

}  // namespace

TBuildingAnswer TKatastrServices::VerifyBuildingInCadastre(TKXDataObject& building, AnsiString& message,
                                                           bool interactive) {
  const AnsiString problem = BuildingInputProblem(building);
  if (!problem.empty()) {
    message = problem;
    return TBuildingAnswer::NoAnswer();
  }
  TFKatastr* module = FKatastr();
  if (!module) {
    message = kMissingFeatureText;
    return TBuildingAnswer::NoAnswer();
  }
  TItemWindow window(interactive);
  const AnsiString partOfTown = std::to_string(building.GetDword("CastObceCode"));
  // The search takes the type as a code text, so the record's number is first looked up in
  // LvBuildingKinds.
  const AnsiString type = FindKnCodeRow(LvBuildingKinds, building.GetDword("TypStavbyCode")).codeText;
  const std::vector<TKXDataObject*> parts = titledeed::RecordsOf(building.GetList("CastiBudovy"));
  TBuildingSearch last;
  // With no part or a single one, the building's own CP is searched; from two parts on, each part
  // is searched by its own "Název" instead.
  if (parts.size() < 2) {
    last = SearchBuilding(*module, partOfTown, type, building.GetString("CP").c_str(), message);
  } else {
    // A building of parts with their own house numbers: every found part must be the same
    // building.
    std::optional<ISKNStavbaDef> reference;
    bool conflict = false;
    for (TKXDataObject* part : parts) {
      last = SearchBuilding(*module, partOfTown, type, part->GetString("Název"_cp).c_str(), message);
      if (!last.found) continue;
      // This refers into last, which the next pass overwrites; reference therefore keeps a copy of
      // the first hit.
      const ISKNStavbaDef& hit = last.hits.front();
      if (!reference)
        reference = hit;
      else if (hit.cisloDomovni != reference->cisloDomovni || hit.idStavby != reference->idStavby)
        conflict = true;
    }
    // Checked before anything is written, so parts lying in different buildings leave the record
    // unchanged, whatever the last search gave.
    if (conflict) {
      message = kBuildingPartsInSeveralBuildings;
      return TBuildingAnswer::NoAnswer();
    }
    // The house numbers of the whole building as soon as one part was found, even when the last
    // part's search then fails.
    if (reference) building.SetString("CP", reference->cisloDomovni);
  }
  // With several parts the last one decides: found, missing, found goes on with the third part's
  // hit, while found, found, missing ends here, after CP was already written.
  if (!last.found) return FailedSearch<ISKNStavbaDef>(last.count);
  const ISKNStavbaDef& hit = last.hits.front();
  building.SetString("Id", hit.idStavby);
  building.SetString("IdLV", hit.lvId);
  building.SetString("IdParcela", hit.idParcely);
  building.SetString("IdPravoStavby", hit.idPravoStavby);
  building.SetBool("IsValidated", true);
  WriteKnCodePair(building, "ZpusobVyuziti", KnBuildingUses, hit.zpuVyKod);
  WriteBuildingPartOf(building, hit.jeSoucasti);
  // Only a lower-case "a" means temporary; other text, or none, stores false.
  building.SetBool("DocasnaStavba", hit.docasnaStavba == "a");
  return TBuildingAnswer::Found(hit);
}

TBuildingAnswer TKatastrServices::BuildingFromCadastreById(const TKXString& buildingId, TKXDataObject* building,
                                                           AnsiString& message, bool interactive) {
  // No message is set for an empty identifier, so the caller's text stays as it was.
  if (buildingId.IsEmpty()) return TBuildingAnswer::NoAnswer();
  TFKatastr* module = FKatastr();
  if (!module) {
    message = kMissingFeatureText;
    return TBuildingAnswer::NoAnswer();
  }
  // The early returns stand before BeginItems and none lies between it and EndItems, so a search
  // without a hit closes the items too.
  if (interactive) KatastrEvalWindow().BeginItems(0);
  std::vector<ISKNStavbaDef> hits;
  int count = -1;
  const bool found = module->FindBuildingById(buildingId.c_str(), hits, count, message) && !hits.empty();
  // The record is optional: with a null building the caller gets only the answer.
  if (found && building) {
    const ISKNStavbaDef& hit = hits.front();
    building->SetString("Id", hit.idStavby);
    building->SetString("IdLV", hit.lvId);
    building->SetString("CP", hit.cisloDomovni);
    building->SetString("CPAll", hit.cisloDomovni);
    building->SetString("CastObce", hit.castObceNazev);
    int partOfTown = -1;
    // A code that is no number becomes kEmptyDword, the value BuildingInputProblem reads as a
    // missing part of town.
    building->SetDword("CastObceCode", TryStrToInt(hit.castObceKod, partOfTown) ? std::uint32_t(partOfTown) : kEmptyDword);
    building->SetString("IdParcela", hit.idParcely);
    building->SetString("IdPravoStavby", hit.idPravoStavby);
    building->SetBool("IsValidated", true);
    WriteKnCodePair(*building, "ZpusobVyuziti", KnBuildingUses, hit.zpuVyKod);
    // The type is written here because an identifier does not tell it; in the search by address it
    // is part of the question and stays as entered.
    WriteKnCodePair(*building, "TypStavby", KnBuildingTypesExtended, hit.stavbaTypKod);
    WriteBuildingPartOf(*building, hit.jeSoucasti);
    building->SetBool("DocasnaStavba", hit.docasnaStavba == "a");
  }
  if (interactive) KatastrEvalWindow().EndItems();
  if (!found) return FailedSearch<ISKNStavbaDef>(count);
  return TBuildingAnswer::Found(hits.front());
}

namespace {

// The first reason a linked parcel cannot carry the building; empty when it can.
const char* BuildingParcelProblem(TKXDataObject& parcel) {
  // The order decides which single reason is told when several apply. The texts begin with a space
  // because CheckBuildingParcels puts them directly after the parcel's label.
  if (parcel.GetBool("IsManual")) return " parcela pro budovu musí být ověřitelná v katastru nemovitostí."_cp;
  if (!parcel.GetBool("IsValidated")) return " parcela pro budovu musí být ověřená v katastru nemovitostí."_cp;
  if (parcel.GetDword("TypParcelyCode") == 1) return " typ parcely pro budovu musí být pozemek katastru nemovitostí(KN)."_cp;
  if (parcel.GetString("IdStavba").IsEmpty()) return " na parcele nestojí žádná budova."_cp;
  return nullptr;
}

}  // namespace

bool TKatastrServices::CheckBuildingParcels(TKXDataObject& identification, TKXDataObject& building,
                                            AnsiString& message, bool) {
  const std::uint32_t buildingIndex = building.GetDword("Index");
  bool anyParcel = false;
  bool failed = false;
  bool partOfParcel = false;
  bool differenceTold = false;
  AnsiString referenceId;
  AnsiString referenceLabel;
  bool haveReference = false;
  for (TKXDataObject* link : titledeed::RecordsOf(identification.GetList("Vazby"))) {
    // Links join buildings and parcels by index numbers. Those of other buildings, and those whose
    // parcel is not found, are passed over; if nothing remains, the check ends with the message
    // about missing parcels.
    if (link->GetDword("IdxStavba") != buildingIndex) continue;
    AnsiString dropped;
    TKXDataObject* parcel = FindParcelByIndex(&identification, link->GetDword("IdxParcela"), dropped);
    if (!parcel) continue;
    anyParcel = true;
    // One such parcel is enough for the whole building. It is noted before the parcel is checked,
    // but used only when no parcel failed.
    if (parcel->GetBool("StavbaJeSoucasti")) partOfParcel = true;
    const AnsiString label = ParcelLabel(&identification, *parcel, true, false);
    if (const char* problem = BuildingParcelProblem(*parcel)) {
      // Problems are appended, so one run tells about all unsuitable parcels, after any text the
      // caller already had in message.
      message += label + problem;
      failed = true;
      continue;
    }
    const AnsiString buildingId = parcel->GetString("IdStavba").c_str();
    // The first parcel without a problem sets the building the others must share. With buildings
    // 5, 5, 7 and 9 the message names the first and third parcels; the fourth fails the check too
    // but adds no second sentence.
    if (!haveReference) {
      haveReference = true;
      referenceId = buildingId;
      referenceLabel = label;
    } else if (buildingId != referenceId) {
      failed = true;
      if (!differenceTold) {
        differenceTold = true;
        message += " podle katastru nemovitostí nestojí na všech uvedených parcelách. Rozdílne budovy u parcel:"_cp +
                   referenceLabel + " a " + label + ".";
      }
    }
  }
  if (!anyParcel) {
    message += " V detailu stavby nebyly zadány žádné parcely na kterých se stavba nachází."_cp;
    return false;
  }
  // Nothing has been written to the building up to here, so a failed check leaves it unchanged.
  if (failed) return false;
  building.SetString("Id", referenceId);
  // The parcels supply only the building's identifier, so a deed left from an earlier search is
  // dropped rather than kept beside a possibly different Id.
  building.SetString("IdLV", "");
  building.SetBool("IsValidated", true);
  // Without such a parcel the four items keep their earlier values; they are not reset to "NE".
  if (partOfParcel) WriteBuildingPartOf(building, "P");
  return true;
}
