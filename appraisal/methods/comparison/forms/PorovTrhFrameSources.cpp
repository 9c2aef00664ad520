// The commands of the market comparison frame that bring comparables from outside (the
// comparables database, the Valuo service, the listing browser) and that offer the appraised
// property to the database.

#include "appraisal/methods/comparison/forms/PorovTrhFrame.h"

#include "framework/controls/MessageWindow.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/cost/BuildingPriceCatalogue.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXConfig.h"
#include "appraisal/document/comparables/ComparableServices.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/methods/comparison/forms/ComparableAppraisalOf.h"
#include "appraisal/methods/comparison/sources/DatabaseCards.h"
#include "appraisal/methods/comparison/sources/DatabaseComparables.h"
#include "appraisal/methods/comparison/sources/ListingOffers.h"
#include "appraisal/methods/comparison/sources/ValuoComparables.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

namespace {

// Read anew at each call, so an import works with the resolution that the program options hold at
// that moment.
std::uint16_t SourcesPhotoDpi() { return OptionGroup(ogProgram)->GetWord("DPI"); }

// Gives the offers back to the listing browser however the import ends.
class SourcesOffersLease {
 public:
  SourcesOffersLease(TListingOfferSource& source, TNemovitostRaw** offers) : source_(source), offers_(offers) {}
  ~SourcesOffersLease() { source_.FreeOffers(offers_); }
  // A copy would hand the same array to FreeOffers twice, so the lease cannot be copied.
  SourcesOffersLease(const SourcesOffersLease&) = delete;
  SourcesOffersLease& operator=(const SourcesOffersLease&) = delete;

 private:
  TListingOfferSource& source_;
  TNemovitostRaw** offers_;
};

}  // namespace

// The one criteria object carries the question into the search and the user's selection out of it,
// so the same object goes on to the import. Without the service or a review the command ends
// before a search starts.
void TFPorovTrhFrame::AddDBButtonClick(TKXButton*) {
  TComparableServices* services = ComparableServicesWith(ComparableService::DatabaseSearch);
  if (!services) return;
  TKXReview* review = Review();
  if (!review) return;
  TKXDataClassObject criteria(&DC_DPN_SEARCH);
  FillDatabaseCriteria(criteria, ComparableAppraisalOf(*review, futureState_), Data());
  services->SearchDatabase(criteria);
  const bool localStore = OptionGroup(ogDPN)->GetByte("Deposit") == 0;
  ImportDatabaseSelection(Data(), criteria, localStore, *services, SourcesPhotoDpi());
  // Follows the import whether or not the selection brought anything in.
  Recalculate();
}

// The order is fixed: the criteria are filled from the appraisal, located by the parcel, shown for
// the search and only then imported.
void TFPorovTrhFrame::KXButton10Click(TKXButton*) {
  TComparableServices* services = ComparableServicesWith(ComparableService::Valuo);
  if (!services) return;
  TKXReview* review = Review();
  if (!review) return;
  const ComparableAppraisal appraisal = ComparableAppraisalOf(*review, futureState_);
  TKXDataClassObject criteria(&DC_VALUO);
  FillValuoCriteria(criteria, appraisal, Data());
  const AnsiString message = LocateValuoCriteria(criteria, ValuoParcelId(appraisal.Deeds()), *services);
  // The message is a warning and no more; the search goes on with the criteria as they stand.
  if (!message.empty()) ShowMessageBox(message, "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
  // A false result leaves before the progress window is built, so nothing is imported and nothing
  // recalculated.
  if (!services->SearchValuo(criteria)) return;
  // Each offer takes two steps, one for its data and one for its pictures.
  const int steps = 2 * MarkedValuoOffers(criteria.GetList("Nemovitosti"));
  MessageWindow progress("Probíhá kopírování vybraných nemovitostí ..."_cp, Qt::WaitCursor);
  progress.Show();
  progress.Init("Probíhá kopírování ..."_cp, 600, steps, steps, 0);
  // The import reports through this callback and each report moves the bar by one. Three marked
  // offers make six steps, so the bar fills only if the import reports twice for an offer.
  ImportValuoSelection(Data(), criteria, *services, SourcesPhotoDpi(), [&progress](const char* text) {
    progress.MessageNextStep(text);
    progress.ProgressNextStep(1);
  });
  Recalculate();
  progress.Hide();
}

void TFPorovTrhFrame::WWWButtonClick(TKXButton*) {
  TListingOfferSource& source = ListingOfferSource();
  TNemovitostRaw** offers = source.GetOffers(OptionGroup(ogProgram)->GetBool("SRealityDownloadFotos"));
  // Without offers there is nothing to give back, so the lease starts only after this test.
  if (!offers) return;
  {
    // The inner block ends the lease before Recalculate, so the frame is computed with the raw
    // offers already freed. The import must therefore leave nothing in Data() that points into
    // them.
    const SourcesOffersLease lease(source, offers);
    ImportListingOffers(Data(), offers, ListingTextFont{Globals->DefaultFontName, Globals->DefaultFontSize * 2});
  }
  Recalculate();
}

void TFPorovTrhFrame::Add2DBButtonClick(TKXButton*) {
  TComparableServices* services = ComparableServicesWith(ComparableService::DatabaseCard);
  if (!services) return;
  TKXReview* review = Review();
  if (!review) return;
  TKXDataClassObject card(&DC_DPN_ITEM);
  FillAppraisedPropertyCard(card, ComparableAppraisalOf(*review, futureState_), Data(),
                            CurrentBuildingPriceCatalogue().FlatFloorItems(), Today());
  // The result is ignored because the card goes to the database alone: the frame's comparables are
  // the same afterwards, so no recalculation follows.
  services->EditCard(card, 0);
}
