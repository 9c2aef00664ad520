/*
 * Verifies a building right by searching the cadastre for each of its parcels and checking that
 * they all lead to the same right. The input is checked before the first request goes out. Each
 * parcel entry is filled as soon as its own search succeeds, while the right itself is written
 * last, from the first entry, and only when all parcels agree. A run that stops midway therefore
 * leaves the earlier parcel entries filled and the right as it was.
 */
#include "services/cadastre/Katastr.h"
#include "services/cadastre/KatastrServices.h"
#include "services/cadastre/KatastrVerificationRules.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using knverify::FailedSearch;
using knverify::TItemWindow;

namespace {

using TRightAnswer = TKnAnswer<ISKNPravoStavbyDef>;

const char* const kRightCaption = "Ověření v KN"_cp;
const char* const kRightWithoutParcels = "Musí být zadán alespoň jeden pozemek ke kterému se vztahuje právo stavby."_cp;
const char* const kParcelsOfSeveralRights = "Zadané pozemky se vztahují k více právům stavby."_cp;
// Stands for the numbers of several parcels.
const char* const kSeveralParcels = "...";

AnsiString EntryText(TKXDataObject& entry, const char* name) { return entry.GetString(name).c_str(); }

// A failure the user is told in a box; the caller gets the same sentence.
TRightAnswer ToldFailure(const char* text, AnsiString& message) {
  ShowMessageBox(text, kRightCaption, MB_OK | MB_ICONINFORMATION);
  message = text;
  return TRightAnswer::NoAnswer();
}

// "2099-12-31" as "31.12.2099"; empty when the registry sent no date of that form.
AnsiString EndOfValidityText(const AnsiString& registryDate) {
  TKXDateTime date;
  // Parsing into a date and printing it again, rather than shuffling the text, is what turns an
  // unexpected form into empty text.
  if (!date.DateFromString(registryDate.c_str(), edfYearMonthDay)) return {};
  return date.DateToString(edfDot).c_str();
}

// The right's purposes into the parcel entry: one record each, and "kod - nazev" joined by ", ".
void WritePurposes(TKXDataObject& entry, const ISKNPravoStavbyDef& right) {
  TKXList* purposes = entry.GetList("Ucel prava stavby");
  // Emptied first, so that verifying again replaces the earlier purposes instead of adding to
  // them.
  if (purposes) purposes->Clear(true);
  AnsiString joined;
  // Codes and names belong together by position, and the shorter list sets the number of pairs:
  // three codes with two names give two purposes.
  const std::size_t count = std::min(right.ucelKody.size(), right.ucelNazvy.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (TKXDataObject* purpose = AppendListRecord(&entry, "Ucel prava stavby")) {
      purpose->SetString("Nazev", right.ucelNazvy[i]);
      int code = 0;
      // A code that is no number or is negative is stored as 0, while the joined text keeps the
      // registry's own characters. Codes "1" and "2" with names "A" and "B" join to "1 - A, 2 -
      // B".
      purpose->SetDword("Kod", TryStrToInt(right.ucelKody[i], code) && code >= 0 ? std::uint32_t(code) : 0u);
    }
    if (!joined.empty()) joined += ", ";
    joined += right.ucelKody[i] + " - " + right.ucelNazvy[i];
  }
  entry.SetString("Ucely prava stavby", joined);
}

void WriteParcelEntry(TKXDataObject& entry, const ISKNPravoStavbyDef& right) {
  entry.SetString("Id", right.idParcely);
  entry.SetString("IdLV", right.lvId);
  entry.SetString("Konec platnosti", EndOfValidityText(right.datumKoncePlatnosti));
  WritePurposes(entry, right);
  entry.SetBool("IsValidated", true);
}

// The right takes what its first parcel entry got from the registry.
void WriteBuildingRight(TKXDataObject& right, const ISKNPravoStavbyDef& first, TKXDataObject& firstEntry,
                        std::size_t entries) {
  // The first entry must have been through WriteParcelEntry already, because the deed, the
  // purposes and the end of validity are read back from it; only Id and IdParcela come straight
  // from the registry's answer.
  right.SetBool("IsValidated", true);
  right.SetString("Id", first.idPravoStavby);
  right.SetString("IdParcela", first.idParcely);
  right.SetString("IdLV", firstEntry.GetString("IdLV"));
  right.SetString("Ucely prava stavby", firstEntry.GetString("Ucely prava stavby"));
  right.SetString("Konec platnosti", firstEntry.GetString("Konec platnosti"));
  if (TKXList* purposes = right.GetList("Ucel prava stavby")) {
    purposes->Clear(true);
    for (TKXDataObject* purpose : titledeed::RecordsOf(firstEntry.GetList("Ucel prava stavby"))) {
      auto* source = dynamic_cast<TKXDataClassObject*>(purpose);
      // Copying needs the concrete class, so a record of another class is left out.
      if (!source) continue;
      // The right gets copies of its own, so clearing the purposes of the parcel entry later does
      // not touch them. The pointer is released only after Insert has returned; should Insert
      // throw, the copy is still freed here.
      auto copy = std::make_unique<TKXDataClassObject>(*source);
      purposes->Insert(copy.get());
      copy.release();
    }
  }
  // One parcel lends the right its number; with two or more, both number items show "..." instead.
  right.SetString("PCKmen", entries == 1 ? EntryText(firstEntry, "PCKmen") : AnsiString(kSeveralParcels));
  right.SetString("PCPoddeleni", entries == 1 ? EntryText(firstEntry, "PCPoddeleni") : AnsiString(kSeveralParcels));
}

}  // namespace

TRightAnswer TKatastrServices::VerifyBuildingRightInCadastre(TKXDataObject& right, TKXDataObject& deed,
                                                             AnsiString& message, bool interactive) {
  const std::vector<TKXDataObject*> entries = titledeed::RecordsOf(right.GetList("Pozemky"));
  if (entries.empty()) return ToldFailure(kRightWithoutParcels, message);
  // All entries are checked before the first search, so a number missing at the third parcel is
  // told without any request sent. The message counts from 1: entries[2] is reported as 3.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i]->GetString("PCKmen").IsEmpty()) {
      message = "Právo stavby k pozemku s pořadovým číslem "_cp + std::to_string(i + 1) +
                " nelze ověřit, protože není zadáno parcelní číslo."_cp;
      return TRightAnswer::NoAnswer();
    }
  TFKatastr* module = FKatastr();
  if (!module) {
    message = kMissingFeatureText;
    return TRightAnswer::NoAnswer();
  }
  TItemWindow window(interactive);
  const AnsiString areaCode = std::to_string(deed.GetDword("KU code"));
  ISKNPravoStavbyDef first;
  ISKNPravoStavbyDef last;
  bool severalRights = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    TKXDataObject& entry = *entries[i];
    std::vector<ISKNPravoStavbyDef> hits;
    // The value -1 cannot be a number of hits, so a count the search never set still differs from
    // a listing of 0 when it reaches FailedSearch.
    int count = -1;
    if (!module->FindBuildingRight(areaCode, EntryText(entry, "PCKmen"), EntryText(entry, "PCPoddeleni"), hits, count,
                                   message) ||
        hits.empty())
      return FailedSearch<ISKNPravoStavbyDef>(count);
    if (hits.size() > 1) {
      // The parcel carries several rights, and the window offers no choice among them: the
      // right cannot be told.
      KatastrEvalWindow().PromptParcelChoice();
      window.Close();
      return ToldFailure(kParcelsOfSeveralRights, message);
    }
    const ISKNPravoStavbyDef& hit = hits.front();
    // The first parcel's right is the measure for the others. A different one is only noted and
    // the loop goes on, so the remaining entries still get their own registry data before the
    // conflict is told.
    if (i == 0)
      first = hit;
    else if (hit.idPravoStavby != first.idPravoStavby)
      severalRights = true;
    WriteParcelEntry(entry, hit);
    last = hit;
  }
  window.Close();
  if (severalRights) return ToldFailure(kParcelsOfSeveralRights, message);
  WriteBuildingRight(right, first, *entries.front(), entries.size());
  // The answer carries the last parcel's hit although the right was written from the first; at
  // this point both have the same idPravoStavby.
  return TRightAnswer::Found(last);
}
