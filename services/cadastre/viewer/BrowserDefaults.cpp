/*
 * Prepares the import form's record from the identification and checks single sheet rows against
 * the registry. FillBrowserData resets the parcel sheet and number, then walks the parcels of the
 * deeds in use once, choosing the default parcel and adding sheet rows on the way.
 * VerifySheetParcel later works on one such row and either stores the registry's identifier in it
 * or unticks it, and the map load goes by that tick.
 */
#include "services/cadastre/viewer/BrowserDefaults.h"

#include "services/cadastre/ParcelNumberSplit.h"
#include "services/cadastre/viewer/BrowserDataClasses.h"
#include "services/cadastre/viewer/ViewerNumbers.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/verification/KatastrEvalWindow.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <memory>
#include <string>

namespace {

void AddBrowserSheetRow(TKXDataObject& browserData, TKXDataObject& identification, TKXDataObject& parcel) {
  auto row = std::make_unique<TKXDataClassObject>(&DC_POZEMEK_KN);
  row->SetBool("Nacist", true);
  row->SetString("IdKN", parcel.GetString("Id"));
  row->SetString("PC", ParcelLabel(&identification, parcel, false, false));
  row->SetString("Nazev", parcel.GetString("DruhPozemku"));
  row->SetDword("Vymera", parcel.GetDword("Vymera"));
  row->SetString("KU txt", identification.GetString("KU TXT"));
  row->SetDword("KU code", identification.GetDword("KU code"));
  // The unique_ptr still holds the row while Insert runs, so the row is freed if Insert throws;
  // only afterwards is it left to the list.
  browserData.GetList("Parcely")->Insert(row.get());
  row.release();
}

}  // namespace

void FillBrowserData(TKXDataObject& browserData, std::uint32_t areaCode, TKXDataObject* identification) {
  // A caller without an area passes 0, which the form shows as no code.
  browserData.SetDword("KU", areaCode == 0 ? kEmptyDword : areaCode);
  // Old rows go first, so filling the same record again does not double the sheet.
  browserData.GetList("Parcely")->Clear(true);
  // The empty marks stay in place on both early returns below: without an identification, and when
  // no parcel has a number.
  browserData.SetDword("PCKmen", kEmptyDword);
  browserData.SetDword("PCPoddeleni", kEmptyDword);
  if (!identification) return;
  const std::vector<TKXDataObject*> deeds = titledeed::CurrentDeedsInUse(*identification);
  const std::vector<TKXDataObject*> all = titledeed::RecordsOf(identification->GetList("Listy vlastnictvi"));
  // With several deeds and another mode than 0 no deed is preferred, and "LV" is left as it was.
  if (!all.empty() && (all.size() == 1 || identification->GetByte("LV mode") == 0))
    browserData.SetDword("LV", DwordFromText(all.front()->GetString("Nazev").c_str()));

  AnsiString stem, subdivision;
  bool taken = false;
  for (TKXDataObject* deed : deeds) {
    for (TKXDataObject* parcel : titledeed::RecordsOf(deed->GetList("Pozemky"))) {
      // The first numbered parcel is taken, and each later one with a building replaces it. With
      // parcels 10, 20 (building), 30 and 40 (building) the result is 40; without buildings it is
      // 10.
      if (!taken || parcel->GetDword("StavbaIdx") != kEmptyDword) {
        stem = parcel->GetString("PCKmen").c_str();
        subdivision = parcel->GetString("PCPoddeleni").c_str();
        taken = !stem.empty();
      }
      // Only a parcel that knows its deed's identifier gets a row; the default parcel above is
      // chosen without this condition.
      if (!parcel->GetString("IdLV").IsEmpty()) AddBrowserSheetRow(browserData, *identification, *parcel);
    }
  }
  if (!taken) return;
  browserData.SetDword("PCKmen", DwordFromText(stem));
  browserData.SetDword("PCPoddeleni", DwordFromText(subdivision));
}

void VerifySheetParcel(TKXDataObject& row, const TMapParcelSearch& search) {
  AnsiString stem, subdivision, part;
  SplitParcelNumber(row.GetString("PC").c_str(), stem, subdivision, part);
  std::vector<ISKNParcelaDef> records;
  AnsiString message;
  KatastrEvalWindow().BeginItems(1);
  // The test of search comes first because calling an empty std::function throws.
  const bool found = search && search(std::to_string(row.GetDword("KU code")), stem, subdivision, records, message) &&
                     !records.empty();
  // The index into records, -1 for none. A single hit is taken without asking.
  int chosen = found ? 0 : -1;
  if (found && records.size() > 1) {
    chosen = KatastrEvalWindow().ChooseParcel(records);
    if (chosen < 0 || std::size_t(chosen) >= records.size()) {
      chosen = -1;
      message = "Nebyla vybrána žádná parcela - výběr zrušen uživatelem."_cp;
    }
  }
  // Closes what BeginItems opened, on success and failure alike, before any message is shown.
  KatastrEvalWindow().EndItems();
  if (chosen >= 0) {
    row.SetString("IdKN", records[std::size_t(chosen)].idParcely);
    return;
  }
  row.SetBool("Nacist", false);
  if (message.empty()) message = "Pozemek nebyl v katastru nemovitostí nalezen."_cp;
  ShowMessageBox(message, "Informace", MB_ICONINFORMATION);
}
