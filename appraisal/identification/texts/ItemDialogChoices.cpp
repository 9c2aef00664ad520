/*
 * Collects the rows that the building and parcel dialogs offer, from the lexicon or from the deeds
 * of the identification. Lexicon lists share one helper that asks for the size and then fills a
 * buffer. The two parcel overviews differ in scope: one walks the deeds in use and filters by
 * building links, the other walks the whole deed lists and merges the future state with the
 * current one.
 */
#include "appraisal/identification/texts/ItemDialogChoices.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <unordered_set>

namespace {

constexpr std::uint32_t kItemDialogNoChoice = 0xFFFFFFFF;

// The lister is called twice: with no buffer it returns the number of entries, then it fills a
// buffer of that size. It must therefore accept a null buffer with room 0.
template <typename Lister>
void ItemDialogLexiconRows(TCOMILexikonT& lexikon, std::vector<ChoiceRow>& rows, Lister list) {
  if (!lexikon.IsBound()) return;
  const DWORD room = list(nullptr, 0);
  if (room == 0) return;
  std::vector<LexikonPair> pairs(room, LexikonPair{nullptr, 0});
  const DWORD written = list(pairs.data(), room);
  // Three limits end the loop: the count reported by the second call, the buffer's size and the
  // first entry without a name. With room for 5 and a reported 7, reading stops after 5.
  for (DWORD i = 0; i < written && i < room && pairs[i].Name; ++i)
    rows.push_back(ChoiceRow{pairs[i].Code, AnsiString(pairs[i].Name)});
}

}  // namespace

ChoiceTable TownPartChoices(TCOMILexikonT& lexikon, std::uint32_t municipality) {
  std::vector<ChoiceRow> rows;
  ItemDialogLexiconRows(lexikon, rows, [&](LexikonPair* buffer, DWORD room) {
    // This lexicon call reports its count through an argument, so the lambda returns it in the
    // form the helper expects.
    DWORD count = 0;
    LexikonListCastiObce(lexikon, municipality, count, buffer, room);
    return count;
  });
  return ChoiceTable(std::move(rows));
}

ChoiceTable FormerCadastralAreaChoices(TCOMILexikonT& lexikon, std::uint32_t municipality) {
  // The "no choice" row goes in before the lexicon is asked, so it stands first and remains when
  // nothing is added.
  std::vector<ChoiceRow> rows{{kItemDialogNoChoice, AnsiString("Nezařazeno"_cp)}};
  ItemDialogLexiconRows(lexikon, rows, [&](LexikonPair* buffer, DWORD room) {
    return LexikonListKU(lexikon, municipality, buffer, room);
  });
  return ChoiceTable(std::move(rows));
}

ChoiceTable BuildingOnParcelChoices(TKXDataObject* identification) {
  std::vector<ChoiceRow> rows{{kItemDialogNoChoice, AnsiString("není"_cp)}};
  if (identification) {
    for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(*identification))
      for (TKXDataObject* building : titledeed::RecordsOf(deed->GetList("Stavby")))
        rows.push_back(ChoiceRow{building->GetDword("Index"), BuildingLabel(identification, *building, true, true, false)});
  }
  return ChoiceTable(std::move(rows));
}

std::vector<ParcelOverviewRow> ParcelOverviewRows(TKXDataObject& identification, std::uint32_t building) {
  std::vector<ParcelOverviewRow> rows;
  for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(identification)) {
    const AnsiString lv = ParcelLvNumber(&identification, *deed);
    for (TKXDataObject* parcel : titledeed::RecordsOf(deed->GetList("Pozemky"))) {
      const std::uint32_t index = parcel->GetDword("Index");
      // Only a link to this very building hides a parcel: for building 7, a parcel tied to 7 is
      // skipped and one tied to 9 is listed.
      if (BuildingOnParcel(identification, index) == building) continue;
      rows.push_back(ParcelOverviewRow{index, lv, ParcelLabel(&identification, *parcel, false, false)});
    }
  }
  return rows;
}

namespace {

void AddFcOverviewRow(std::vector<ParcelOverviewRow>& rows, TKXDataObject& identification, TKXDataObject& deed,
                      TKXDataObject& parcel) {
  rows.push_back(ParcelOverviewRow{parcel.GetDword("Index"), ParcelLvNumber(&identification, deed),
                                   ParcelLabel(&identification, parcel, false, false)});
}

}  // namespace

std::vector<ParcelOverviewRow> FcParcelOverviewRows(TKXDataObject& identification, bool future) {
  std::vector<ParcelOverviewRow> rows;
  // Holds the "Index" of each future parcel shown, which keeps the second pass from repeating it.
  std::unordered_set<std::uint32_t> listed;
  if (future)
    for (TKXDataObject* deed : titledeed::RecordsOf(identification.GetList("Listy vlastnictvi BS")))
      for (TKXDataObject* parcel : titledeed::RecordsOf(deed->GetList("Pozemky"))) {
        // Skipped parcels do not enter the set, so a current parcel with the same "Index" is still
        // judged on its own in the second pass.
        if (parcel->GetBool("FCDelItem")) continue;
        // Both conditions must hold here: a building index is set and the building is part of the
        // parcel.
        if (parcel->GetDword("StavbaIdx") != kEmptyDword && parcel->GetBool("StavbaJeSoucasti")) continue;
        listed.insert(parcel->GetDword("Index"));
        AddFcOverviewRow(rows, identification, *deed, *parcel);
      }
  for (TKXDataObject* deed : titledeed::RecordsOf(identification.GetList("Listy vlastnictvi")))
    for (TKXDataObject* parcel : titledeed::RecordsOf(deed->GetList("Pozemky"))) {
      // The whole filter depends on future; without it no current parcel is dropped.
      if (future && (listed.count(parcel->GetDword("Index")) || parcel->GetBool("StavbaJeSoucasti"))) continue;
      AddFcOverviewRow(rows, identification, *deed, *parcel);
    }
  return rows;
}
