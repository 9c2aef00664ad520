/*
 * Loads one title deed from the viewer and moves its rows into a deed of the identification.
 * LoadTitleDeedFromViewer first checks the input and asks its questions, then fetches the record,
 * and only then picks the target: the first deed or a newly created one. The location is filled
 * before the rows, since the import of parcels and buildings works with the deed's data, and
 * SpreadTownPart runs last, when the buildings are in place. The fetched record belongs to a guard
 * that gives it back on every way out, and a new deed joins the list only at the very end.
 */
#include "services/cadastre/viewer/TitleDeedFromViewer.h"

#include "services/cadastre/viewer/CadastreViewer.h"
#include "services/cadastre/viewer/OwnerRecords.h"
#include "services/cadastre/viewer/ViewerItemImport.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/CadastralAreaChoice.h"
#include "appraisal/identification/deeds/DeedAddress.h"
#include "appraisal/identification/deeds/LexiconFill.h"
#include "appraisal/identification/deeds/TitleDeedImport.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDeskRecords.h"

#include <memory>

namespace {

// Marks a number that is not set, both in the request's area code and in a building's
// "CastObceCode".
constexpr std::uint32_t kViewerEmptyNumber = 0xFFFFFFFF;
// The lists that TransferViewerRecord fills; a list added there has to be added here too, or a
// reload would append to its old rows.
const char* const kDeedListNames[] = {"Vlastnici", "Pozemky", "Stavby", "Jednotky", "Prava stavby"};

// The rows of one of the record's lists, up to the closing null or the limit.
template <class Row>
std::size_t ViewerRowCount(Row** rows) {
  // A null array counts as zero rows. The limit is tested before the entry is read, so the entry
  // at index kViewerMaxRows is never touched.
  std::size_t count = 0;
  while (rows && count < kViewerMaxRows && rows[count]) ++count;
  return count;
}

// The viewer's record, given back however the load ends.
struct TViewerRecordGuard {
  // Stays null until ResolveLV fills it in, and then nothing is given back.
  TLVItemResult* record = nullptr;
  ~TViewerRecordGuard() {
    if (record) CadastreViewer().FreeLV(record);
  }
};

TKXDataObject* FirstViewerDeed(TKXDataObject& identification) {
  return titledeed::RecordAt(identification.GetList("Listy vlastnictvi"), 0);
}

bool SingleViewerDeedMode(TKXDataObject& identification) { return identification.GetByte("LV mode") == 0; }

// The one deed loaded again keeps the postcode typed for it while it stays in its municipality.
void FillViewerDeedLocation(TCOMILexikonT& lexikon, TKXDataObject& deed, std::uint32_t areaCode) {
  if (!lexikon.IsBound()) return;
  // Has to be read before the municipality is filled in again, because the comparison below needs
  // the old value and the new one.
  const std::uint32_t from = deed.GetDword("Obec");
  FillLvMunicipalityData(lexikon, deed, areaCode);
  lexikon.SelectKU(areaCode);
  // For an area the lexicon does not know, "KU code" and the postcode stay as they were.
  if (!lexikon.get_ValidData()) return;
  deed.SetDword("KU code", areaCode);
  ForgetPostcodeOnMove(deed, from, deed.GetDword("Obec"));
  FillAreaPostcode(lexikon, deed);
}

void TransferViewerRecord(const TLVItemResult& record, bool owners, const TViewerImportTarget& target) {
  // In each loop the new record is already in the deed's list when its import begins, so a row
  // whose import fails is still listed.
  if (owners) {
    for (std::size_t i = 0, n = ViewerRowCount(record.Vlastnici); i < n; ++i)
      ImportOwner(ViewerOwnerRow(*record.Vlastnici[i]), NewViewerItem(target, "Vlastnici", DC_LV_VLASTNIK));
  }
  // Parcels go before buildings. With the argument true, a parcel that carries a building adds it
  // to "Stavby" itself, ahead of the record's own building rows.
  for (std::size_t i = 0, n = ViewerRowCount(record.Pozemky); i < n; ++i)
    ImportParcel(*record.Pozemky[i], NewViewerItem(target, "Pozemky", DC_LV_POZEMEK), true, target);
  for (std::size_t i = 0, n = ViewerRowCount(record.Stavby); i < n; ++i)
    ImportBuilding(*record.Stavby[i], NewViewerItem(target, "Stavby", DC_LV_STAVBA), target);
  for (std::size_t i = 0, n = ViewerRowCount(record.Jednotky); i < n; ++i)
    ImportUnit(*record.Jednotky[i], NewViewerItem(target, "Jednotky", DC_LV_JEDNOTKA), target);
  for (std::size_t i = 0, n = ViewerRowCount(record.PravaStavby); i < n; ++i)
    ImportBuildingRight(ViewerItemText(record.PravaStavby[i]->Nazev),
                        NewViewerItem(target, "Prava stavby", DC_LV_PRAVO_STAVBY), target);
}

// Buildings read without a part of town take the first one another building of the deed has.
void SpreadTownPart(TKXDataObject& deed) {
  const std::vector<TKXDataObject*> buildings = titledeed::RecordsOf(deed.GetList("Stavby"));
  // With the codes empty, 100 and 200, the first building gets 100 and the others keep theirs. If
  // no building has a code, the second pass writes the empty code back together with an empty
  // name.
  std::uint32_t code = kViewerEmptyNumber;
  AnsiString name;
  for (TKXDataObject* building : buildings) {
    if (building->GetDword("CastObceCode") == kViewerEmptyNumber) continue;
    code = building->GetDword("CastObceCode");
    name = building->GetString("CastObce").c_str();
    break;
  }
  for (TKXDataObject* building : buildings) {
    if (building->GetDword("CastObceCode") != kViewerEmptyNumber) continue;
    building->SetDword("CastObceCode", code);
    building->SetString("CastObce", name);
  }
}

bool ViewerInputMissing(const TViewerDeedRequest& request) {
  if (request.areaCode == kViewerEmptyNumber || request.areaCode == 0) {
    ShowMessageBox("Chybí zadaný kód katastrálního území!"_cp, "Upozornění"_cp, MB_ICONWARNING);
    return true;
  }
  if (request.deedText.empty()) {
    ShowMessageBox("Chybí zadané číslo listu vlastnictví!"_cp, "Upozornění"_cp, MB_ICONWARNING);
    return true;
  }
  return false;
}

}  // namespace

TKXDataObject* FindLvInList(TKXDataObject& identification, std::uint32_t areaCode, const AnsiString& deedText) {
  // With a single deed there is no list to search; the question about overwriting covers that
  // case.
  if (SingleViewerDeedMode(identification)) return nullptr;
  for (TKXDataObject* deed : titledeed::RecordsOf(identification.GetList("Listy vlastnictvi")))
    if (AnsiString(deed->GetString("Nazev").c_str()) == deedText && deed->GetDword("KU") == areaCode) return deed;
  return nullptr;
}

TViewerLoadEnd LoadTitleDeedFromViewer(const TViewerDeedRequest& request, TKXDataObject* identification,
                                       TCOMILexikonT* lexikon, const TViewerLogin& login,
                                       const TViewerLoadHooks& hooks) {
  if (ViewerInputMissing(request)) return TViewerLoadEnd::stayOpen;
  if (!identification) {
    ShowMessageBox("Není nastaveno cílové umístění dat"_cp, "Chyba", MB_ICONERROR);
    return TViewerLoadEnd::cancelled;
  }
  TKXDataObject* first = FirstViewerDeed(*identification);
  const bool single = SingleViewerDeedMode(*identification);
  // Asked only in single mode and only when the deed holds data. Any answer but Yes returns before
  // the viewer is called or the deed is changed.
  if (single && first && !IsLvEmpty(*first) &&
      ShowMessageBox("Na listě vlastnictví jsou již zadány údaje. Chcete tyto údaje přepsat načítaným listem "
                     "vlastnictví z nahlížení do KN?"_cp,
                     "Upozornění programu Taxaro"_cp, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return TViewerLoadEnd::stayOpen;
  // Taken before anything is written to the deed, because it decides below whether the deed can be
  // reused.
  const bool firstEmpty = first && IsLvEmpty(*first);
  // The found deed serves only for the question. After Yes the data still go to an empty first
  // deed or to a new one, not into the deed that was found.
  if (FindLvInList(*identification, request.areaCode, request.deedText) &&
      ShowMessageBox("Chcete načíst automaticky LV č. "_cp + request.deedText + ", který je již v seznamu LV?"_cp,
                     "Dotaz", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return TViewerLoadEnd::stayOpen;

  if (hooks.beforeLoad) hooks.beforeLoad();
  TViewerRecordGuard loaded;
  // A result other than zero ends the load without a message from here; zero with no record is the
  // case reported below.
  if (CadastreViewer().ResolveLV(loaded.record, request.areaCode, request.deedNumber, login) != 0)
    return TViewerLoadEnd::stayOpen;
  if (!loaded.record) {
    ShowMessageBox("Z nahlížení do katastru nemovitostí nebyl načten žádný list vlastnictví."_cp, "Informace",
                   MB_ICONINFORMATION);
    return TViewerLoadEnd::stayOpen;
  }

  std::unique_ptr<TKXDataClassObject> created;
  TKXDataObject* deed = first;
  // Three cases: without a first deed, or with several deeds and a filled first one, a new deed is
  // created; in single mode the first deed is emptied and reused; with several deeds and an empty
  // first one, that one is filled as it is.
  if (!first || (!single && !firstEmpty)) {
    created = std::make_unique<TKXDataClassObject>(&DC_LV);
    created->SetDword("Id", TakeNextLvId(*identification));
    deed = created.get();
  } else if (single) {
    for (const char* list : kDeedListNames) deed->GetList(list)->Clear(true);
  }
  deed->SetString("Nazev", request.deedText);
  if (lexikon) FillViewerDeedLocation(*lexikon, *deed, request.areaCode);
  TransferViewerRecord(*loaded.record, request.owners, TViewerImportTarget{*identification, *deed, lexikon});
  SpreadTownPart(*deed);

  // Asked only after the transfer. A new deed is destroyed here without having been listed, while
  // a reused first deed keeps what was written to it.
  if (hooks.stopRequested && hooks.stopRequested()) return TViewerLoadEnd::cancelled;
  ShowMessageBox("Načítání dat indentifikace dokončeno."_cp, "Informace", MB_ICONINFORMATION);
  if (created) {
    // Ownership is given up only after Insert has returned, so the deed is still freed if Insert
    // throws.
    identification->GetList("Listy vlastnictvi")->Insert(created.get());
    created.release();
  }
  return TViewerLoadEnd::done;
}
