/*
 * Loads cadastral map copies for the form in one of three ways, chosen by the record's copy kind.
 * LoadCadastralMapCopies bundles its arguments in a TMapCopyRun and passes it to the matching
 * loader, which works out the identifiers and calls Deliver for each map. Deliver fetches the
 * picture from the viewer and passes it through StoreMapPicture to the form's callback. Refusals
 * and stops travel as a thrown TMapCopyFailure to the one catch at the end, which tells the user.
 */
#include "services/cadastre/viewer/MapCopyLoad.h"

#include "services/cadastre/Katastr.h"
#include "services/cadastre/viewer/BrowserDataClasses.h"
#include "services/cadastre/viewer/CadastreViewer.h"
#include "services/cadastre/viewer/ViewerNumbers.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/verification/KatastrEvalWindow.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

namespace {

// A failure of the load, with the text told after "Kopii katastrální mapy se nepodařilo načíst. ".
struct TMapCopyFailure {
  // May be empty when the reason has already been shown; the user then sees the leading sentence
  // alone.
  AnsiString text;
};

const char* const kMapStopped = "Přerušeno uživatelem"_cp;
const char* const kMapLoading = "Načítá se katastrální mapa ..."_cp;

// What one load needs on its way.
struct TMapCopyRun {
  // The members refer to the arguments of LoadCadastralMapCopies, so a run must not outlive that
  // call.
  TKXDataObject& data;
  TKXDataObject* identification;
  const TViewerLogin& login;
  const TMapCopyHooks& hooks;

  void Status(const AnsiString& text) const {
    if (hooks.showStatus) hooks.showStatus(text);
  }
  // Without the hook a load cannot be stopped. A stop leaves the loader by exception, so place
  // these calls where nothing is half done.
  void StopPoint() const {
    if (hooks.stopRequested && hooks.stopRequested()) throw TMapCopyFailure{kMapStopped};
  }
  // The user gets two messages: the full explanation here, then the shorter failure text from the
  // catch in LoadCadastralMapCopies. It never returns, and callers rely on that.
  [[noreturn]] void Refuse(const AnsiString& shown, const AnsiString& failure) const {
    ShowMessageBox(shown, "Upozornění"_cp, MB_ICONWARNING);
    throw TMapCopyFailure{failure};
  }

  // Asks the viewer for one map and hands its picture over.
  void Deliver(const AnsiString& deedId, const AnsiString& parcelId, bool wholeDeed, const AnsiString& caption) const {
    // The stream lives only for this call, so the picture callback must copy what it wants to
    // keep.
    TMemoryStream stream;
    AnsiString fileName;
    CadastreViewer().GetMapaKN(stream, fileName, deedId, parcelId, data.GetBool("Ortofoto"), wholeDeed, login);
    // An empty stream is the sign that no picture came. It is reported without throwing, so the
    // sheet's remaining parcels still get their turn.
    if (stream.GetSize() == 0) {
      ShowMessageBox("Stažení mapy se nezdařilo"_cp, "Informace", MB_ICONINFORMATION);
      return;
    }
    StoreMapPicture(stream, caption, hooks.picture);
  }
};

// The empty mark becomes empty text, which the caller reads as a number not entered, instead of
// the digits of the mark.
AnsiString MapNumberText(std::uint32_t number) {
  return number == kEmptyDword ? AnsiString() : AnsiString(std::to_string(number));
}

void LoadMapOfTitleDeed(const TMapCopyRun& run) {
  const std::uint32_t lv = run.data.GetDword("LV");
  if (lv == kEmptyDword || lv == 0) throw TMapCopyFailure{"Není zadáno číslo LV."_cp};
  run.StopPoint();
  TKXDataObject* deed = nullptr;
  if (run.identification) {
    // Deeds are matched by the number in their name, and the first match wins. The wider signed
    // type holds each 32-bit deed number unchanged.
    for (TKXDataObject* candidate : titledeed::RecordsOf(run.identification->GetList("Listy vlastnictvi")))
      if (NumberFromText(candidate->GetString("Nazev").c_str()) == std::int64_t(lv)) {
        deed = candidate;
        break;
      }
  }
  // A deed that was not found and one without an identifier both give empty text and are refused
  // below. Past that refusal deed is therefore not null, which the caption needs.
  const AnsiString deedId = deed ? AnsiString(deed->GetString("IdKN").c_str()) : AnsiString();
  if (deedId.empty())
    run.Refuse("Nelze načíst kopii katastrální mapy, protože zadaný LV se nechází v Identifikaci nemovitosti nebo "
               "není ověřen!"_cp,
               "Nelze načíst kopii katastrální mapy"_cp);
  run.StopPoint();
  run.Status(kMapLoading);
  run.Deliver(deedId, "", true,
              "List vlastnictví číslo "_cp + std::to_string(lv) + " v k.ú. "_cp + deed->GetString("KU TXT").c_str());
}

// The registry's identifier of the parcel that the search finds, the user choosing among several.
AnsiString SearchedParcelId(const TMapCopyRun& run, const AnsiString& area, const AnsiString& stem,
                            const AnsiString& subdivision) {
  run.Status("Načítají se informace o pozemku ..."_cp);
  std::vector<ISKNParcelaDef> records;
  AnsiString message;
  bool found = false;
  // The form's own search takes precedence; the cadastre module is asked only without one. If
  // neither exists, found stays false.
  if (run.hooks.findParcel) {
    found = run.hooks.findParcel(area, stem, subdivision, records, message);
  } else if (TFKatastr* module = FKatastr()) {
    int count = 0;
    found = module->FindParcel(area, stem, subdivision, records, count, message);
  }
  if (!found || records.empty()) {
    ShowMessageBox(message, "Informace", MB_ICONINFORMATION);
    // The message box above has given the reason, so the failure carries no text of its own.
    throw TMapCopyFailure{""};
  }
  if (records.size() == 1) return records.front().idParcely;
  const int chosen = KatastrEvalWindow().ChooseParcel(records);
  KatastrEvalWindow().EndItems();
  // A cancelled choice ends the load with the same text as a requested stop.
  if (chosen < 0 || std::size_t(chosen) >= records.size()) throw TMapCopyFailure{kMapStopped};
  return records[std::size_t(chosen)].idParcely;
}

void LoadMapOfParcel(const TMapCopyRun& run) {
  const std::uint32_t area = run.data.GetDword("KU");
  if (area == kEmptyDword || area == 0)
    run.Refuse("Chybí zadaný kód katastrálního území!"_cp, "Chybí zadaný kód katastrálního území!"_cp);
  const AnsiString stem = MapNumberText(run.data.GetDword("PCKmen"));
  const AnsiString subdivision = MapNumberText(run.data.GetDword("PCPoddeleni"));
  if (stem.empty()) run.Refuse("Chybí zadáno parcelní číslo!"_cp, "Chybí zadáno parcelní číslo!"_cp);
  run.StopPoint();
  AnsiString parcelId;
  AnsiString deedId;
  // A parcel of the identification supplies its own identifier and its deed's, which spares the
  // registry search. One found there without an identifier is refused and not searched for. A
  // parcel from the search goes to the viewer with an empty deed identifier.
  if (TKXDataObject* parcel = FindParcelByNumber(run.identification, area, stem, subdivision)) {
    parcelId = parcel->GetString("Id").c_str();
    deedId = parcel->GetString("IdLV").c_str();
    if (parcelId.empty())
      run.Refuse("Mapu nelze stáhnout, protože není ověřena identifikace nemovité věci a nebo je pozemek zadán v "
                 "manuálním režimu"_cp,
                 "Nepodařilo se získat identifikátor pozemku!"_cp);
  } else {
    run.StopPoint();
    parcelId = SearchedParcelId(run, std::to_string(area), stem, subdivision);
  }
  run.StopPoint();
  run.Status(kMapLoading);
  // Stem 123 with subdivision 4 gives "123/4"; without a subdivision it is just "123".
  const AnsiString number = subdivision.empty() ? stem : stem + "/" + subdivision;
  run.Deliver(deedId, parcelId, false, "Pozemek p.č. "_cp + number + " v k.ú. "_cp + std::to_string(area));
}

void LoadMapsOfParcels(const TMapCopyRun& run) {
  for (TKXDataObject* row : titledeed::RecordsOf(run.data.GetList("Parcely"))) {
    // Skips rows the user left out as well as those that VerifySheetParcel unticked.
    if (!row->GetBool("Nacist")) continue;
    const AnsiString label = row->GetString("PC").c_str();
    run.Status("Načítá se katastrální mapa pro pozemek p.č. "_cp + label + " ...");
    run.Deliver("", row->GetString("IdKN").c_str(), false,
                "Pozemek p.č. "_cp + label + " v k.ú. "_cp + std::to_string(row->GetDword("KU code")));
    // Called between maps to let the form handle its pending events; the answer is not used here,
    // as the caller asks again after the loop.
    if (run.hooks.stopRequested) run.hooks.stopRequested();
  }
}

}  // namespace

bool LoadCadastralMapCopies(TKXDataObject& browserData, TKXDataObject* identification, const TViewerLogin& login,
                            const TMapCopyHooks& hooks) {
  const TMapCopyRun run{browserData, identification, login, hooks};
  run.Status("Vyhledává se požadovaná katastrální mapa ..."_cp);
  // Only TMapCopyFailure is handled here; other exceptions pass on to the caller.
  try {
    switch (browserData.GetByte("Druh kopie KM")) {
      case kMapOfTitleDeed: LoadMapOfTitleDeed(run); break;
      case kMapOfParcel: LoadMapOfParcel(run); break;
      case kMapsOfParcels: LoadMapsOfParcels(run); break;
      default: break;
    }
  } catch (const TMapCopyFailure& failure) {
    ShowMessageBox("Kopii katastrální mapy se nepodařilo načíst. "_cp + failure.text, "Informace", MB_ICONINFORMATION);
    return false;
  }
  // "Storno" pressed while the parcels' maps were loaded (their loop has no stop point) keeps the
  // form open, without the completion message.
  if (hooks.stopRequested && hooks.stopRequested()) return false;
  ShowMessageBox("Načítání kopií katastrálních map bylo dokončeno."_cp, "Informace", MB_ICONINFORMATION);
  return true;
}
