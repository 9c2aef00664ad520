/*
 * Looks a parcel up in the land registry, by area and parcel number or by registry id, and copies
 * the hit into the data object. The number searches get their hits from SearchParcel and settle on
 * one in PickParcelHit; the id lookup takes the first hit. A failed search or a dropped choice
 * returns before anything is written to the parcel, and IsValidated is set last, once the other
 * fields are in place.
 */
#include "services/cadastre/Katastr.h"
#include "services/cadastre/KatastrServices.h"
#include "services/cadastre/KatastrVerificationRules.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>
#include <vector>

using knverify::FailedSearch;
using knverify::TItemWindow;
using knverify::WriteKnCodePair;

namespace {

using TParcelAnswer = TKnAnswer<ISKNParcelaDef>;

const char* const kParcelWithoutNumber = "Parcelu nelze ověřit, protože není zadáno parcelní číslo."_cp;
const char* const kParcelChoiceDropped = "Nebyla vybrána žádná parcela - výběr zrušen uživatelem."_cp;
const char* const kStandaloneParcelNotFound = "Zadanou parcelu se nepodařilo v KN ověřit."_cp;

AnsiString ParcelText(TKXDataObject& item, const char* name) { return item.GetString(name).c_str(); }

// The hit whose type, numbering, part and (when the parcel has one) deed are the parcel's; the
// first hit when none is.
std::size_t ParcelHitByCodes(const std::vector<ISKNParcelaDef>& hits, TKXDataObject& parcel) {
  const AnsiString lvId = ParcelText(parcel, "IdLV");
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const ISKNParcelaDef& hit = hits[i];
    // The stored codes are compared with the codes that the hit's texts map to, and all four
    // conditions must hold in the same hit. An empty IdLV on the parcel switches the deed
    // condition off, so type, numbering and part decide alone.
    if (FindKnCodeByText(KnParcelTypes, hit.parcelaType).code == parcel.GetDword("TypParcelyCode") &&
        FindKnCodeByText(KnParcelNumberingKinds, hit.druhCislovaniPar).code == parcel.GetDword("CislovaniCode") &&
        hit.dil == ParcelText(parcel, "PCDil") && (lvId.empty() || hit.lvId == lvId))
      return i;
  }
  return 0;
}

std::size_t ParcelHitByDeed(const std::vector<ISKNParcelaDef>& hits, TKXDataObject& parcel) {
  const AnsiString lvId = ParcelText(parcel, "IdLV");
  // Unlike ParcelHitByCodes, an empty IdLV is no wildcard here: it equals only a hit that has no
  // deed id either. Without an equal id the first hit is taken, so the result is an index in range
  // as long as hits is not empty.
  for (std::size_t i = 0; i < hits.size(); ++i)
    if (hits[i].lvId == lvId) return i;
  return 0;
}

// The index of the hit to take; negative when the user closed the choice.
int PickParcelHit(const std::vector<ISKNParcelaDef>& hits, TKXDataObject& parcel, TParcelChoice choice) {
  // A lone hit is taken without comparing its codes or deed. Callers come here only after
  // SearchParcel returned true, which rules out an empty list; the fallbacks to index 0 rely on
  // that.
  if (hits.size() == 1) return 0;
  switch (choice) {
    case TParcelChoice::byCodes: return int(ParcelHitByCodes(hits, parcel));
    case TParcelChoice::byDeed: return int(ParcelHitByDeed(hits, parcel));
    case TParcelChoice::byUser: break;
  }
  return KatastrEvalWindow().ChooseParcel(hits);
}

// Stores each registry code through its table. With withLandText the land kind and the use are
// also joined in "Druh poz": kind "A" with use "B" gives "A - B", and a use with an empty short
// text leaves just "A", without the dash.
void WriteParcelCodes(TKXDataObject& parcel, const ISKNParcelaDef& hit, bool withLandText) {
  WriteKnCodePair(parcel, "TypParcely", KnParcelTypes, hit.parcelaType);
  WriteKnCodePair(parcel, "PuvodParcely", KnSimplifiedEvidenceOrigins, hit.typZE);
  WriteKnCodePair(parcel, "DruhPozemku", KnLandKinds, hit.drupozKod);
  if (withLandText) {
    const KnCodeRow& use = FindKnCodeByText(KnLandUses, hit.zpuvypaKod);
    parcel.SetString("ZpusobVyuziti", use.shortText);
    AnsiString landText = FindKnCodeByText(KnLandKinds, hit.drupozKod).shortText;
    if (*use.shortText) landText += " - " + AnsiString(use.shortText);
    parcel.SetString("Druh poz", landText);
    parcel.SetDword("ZpusobVyuzitiCode", use.code);
  } else {
    WriteKnCodePair(parcel, "ZpusobVyuziti", KnLandUses, hit.zpuvypaKod);
  }
  WriteKnCodePair(parcel, "UrceniVymery", KnAreaDeterminationMethods, hit.zpUrVyKod);
  WriteKnCodePair(parcel, "Cislovani", KnParcelNumberingKinds, hit.druhCislovaniPar);
}

// The registry's hits for the area and number; a failed search leaves its message.
bool SearchParcel(const AnsiString& areaCode, TKXDataObject& parcel, std::vector<ISKNParcelaDef>& hits, int& count,
                  AnsiString& message) {
  TFKatastr* module = FKatastr();
  // Set before the module test, so a missing module leaves -1 rather than a stale number for the
  // caller to pass to FailedSearch.
  count = -1;
  if (!module) {
    message = kMissingFeatureText;
    return false;
  }
  return module->FindParcel(areaCode, ParcelText(parcel, "PCKmen"), ParcelText(parcel, "PCPoddeleni"), hits, count,
                            message) &&
         !hits.empty();
}

}  // namespace

TParcelAnswer TKatastrServices::VerifyParcelInCadastreEx(TKXDataObject& parcel, TKXDataObject& deed,
                                                         AnsiString& message, bool interactive,
                                                         TParcelChoice choice) {
  if (parcel.GetString("PCKmen").IsEmpty()) {
    message = AnsiString(kParcelWithoutNumber);
    return TParcelAnswer::NoAnswer();
  }
  TItemWindow window(interactive);
  std::vector<ISKNParcelaDef> hits;
  int count = -1;
  if (!SearchParcel(std::to_string(deed.GetDword("KU code")), parcel, hits, count, message))
    return FailedSearch<ISKNParcelaDef>(count);
  // A negative index can come only from the user's choice, since both automatic rules fall back to
  // 0. ParcelHitByCodes and ParcelHitByDeed read the IdLV the parcel held before this call, so the
  // pick has to precede the writes below.
  const int chosen = PickParcelHit(hits, parcel, choice);
  if (chosen < 0) {
    message = AnsiString(kParcelChoiceDropped);
    return TParcelAnswer::NoAnswer();
  }
  const ISKNParcelaDef& hit = hits[std::size_t(chosen)];
  parcel.SetString("Id", hit.idParcely);
  // A part of a parcel keeps its own area.
  if (parcel.GetByte("KindOfPart") == 0) parcel.SetDword("Vymera", std::uint32_t(hit.vymera));
  WriteParcelCodes(parcel, hit, false);
  parcel.SetBool("StavbaJeSoucasti", hit.stavbaSoucastiParcely == "a");
  parcel.SetString("IdPravoStavby", hit.idPravoStavby);
  parcel.SetString("IdLV", hit.lvId);
  // Must run before IdStavba is overwritten, because it compares the old building id with the new
  // one. When they differ, the index kept for the old building no longer applies and becomes
  // UINT32_MAX; when they are equal, the index survives.
  if (ParcelText(parcel, "IdStavba") != hit.idStavby) parcel.SetDword("StavbaIdx", UINT32_MAX);
  parcel.SetString("IdStavba", hit.idStavby);
  parcel.SetBool("IsValidated", true);
  return TParcelAnswer::Found(hit);
}

TParcelAnswer TKatastrServices::VerifyStandaloneParcel(TKXDataObject& parcel, AnsiString& message, bool interactive) {
  if (parcel.GetString("PCKmen").IsEmpty()) {
    message = AnsiString(kParcelWithoutNumber);
    return TParcelAnswer::NoAnswer();
  }
  TItemWindow window(interactive);
  std::vector<ISKNParcelaDef> hits;
  int count = -1;
  // The area code comes from the parcel itself here, not from a deed. Whatever text SearchParcel
  // left is replaced by one fixed message, while count still shapes the answer.
  if (!SearchParcel(std::to_string(parcel.GetDword("KU code")), parcel, hits, count, message)) {
    message = AnsiString(kStandaloneParcelNotFound);
    return FailedSearch<ISKNParcelaDef>(count);
  }
  const int chosen = PickParcelHit(hits, parcel, TParcelChoice::byUser);
  if (chosen < 0) {
    message = AnsiString(kParcelChoiceDropped);
    return TParcelAnswer::NoAnswer();
  }
  const ISKNParcelaDef& hit = hits[std::size_t(chosen)];
  parcel.SetString("Id", hit.idParcely);
  parcel.SetDword("Vymera", std::uint32_t(hit.vymera));
  WriteParcelCodes(parcel, hit, true);
  parcel.SetBool("IsValidated", true);
  return TParcelAnswer::Found(hit);
}

// Needs no window and no choice, and the text of a failed search is discarded. With a null parcel
// the hit is only returned and nothing is stored.
TParcelAnswer TKatastrServices::ParcelFromCadastreById(const TKXString& parcelId, TKXDataObject* parcel) {
  TFKatastr* module = FKatastr();
  if (parcelId.IsEmpty() || !module) return TParcelAnswer::NoAnswer();
  std::vector<ISKNParcelaDef> hits;
  int count = -1;
  AnsiString dropped;
  if (!module->FindParcelById(parcelId.c_str(), hits, count, dropped) || hits.empty())
    return FailedSearch<ISKNParcelaDef>(count);
  const ISKNParcelaDef& hit = hits.front();
  if (parcel) {
    parcel->SetString("LV", hit.lvId);
    parcel->SetString("Id", hit.idParcely);
    parcel->SetDword("Vymera", std::uint32_t(hit.vymera));
    WriteParcelCodes(*parcel, hit, false);
    parcel->SetBool("IsValidated", true);
  }
  return TParcelAnswer::Found(hit);
}
