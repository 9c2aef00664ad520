// The comparable parcels of the land valuation frame: their sheet, the dialog that edits one,
// the averages, and the commands that bring comparables from outside the appraisal.

#include "appraisal/methods/land/forms/PozemkyPMMainFrame.h"

#include "framework/controls/KXFormModal.h"
#include "framework/controls/MessageWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/sheet/GridLine.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXConfig.h"
#include "appraisal/document/comparables/ComparableServices.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/forms/ComparableAppraisalOf.h"
#include "appraisal/methods/comparison/sources/ListingOffers.h"
#include "appraisal/methods/comparison/sources/ValuoComparables.h"
#include "appraisal/methods/land/ComparableParcelSources.h"
#include "appraisal/methods/land/ComparableParcels.h"
#include "appraisal/methods/land/LandCard.h"
#include "appraisal/methods/land/forms/LandSheetRows.h"
#include "appraisal/methods/land/forms/PorovPozemekPM2.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>

#include <memory>

namespace {

// The sheet has no column for a total coefficient that the comparable does not carry, so the
// buttons follow "Použít" directly.
constexpr int kComparableEditColumn = 14;
// Columns count from 0 in the order BuildComparison adds them: name, price, area and unit price
// take 0 to 3, the eight coefficients 4 to 11, the adjusted price 12 and "Použít" 13, which leaves
// 14 and 15 for the two buttons. A column added before them there must move both constants here.
constexpr int kComparableDeleteColumn = 15;

// Holds the replaceable way of running the comparable dialog. It starts empty, and while it is
// empty OpenComparable and AddPozemekClick fall back to RunFormModal.
TPozemkyPMMainFrame::ComparableDialogRunner& ComparableRunner() {
  static TPozemkyPMMainFrame::ComparableDialogRunner runner;
  return runner;
}

// Read from the options at each import, so a changed setting applies to the next one without
// reopening the frame.
std::uint16_t ComparablePhotoDpi() { return OptionGroup(ogProgram)->GetWord("DPI"); }

// Hands the listing offers back to the browser however the import ends.
class ComparableOffersLease {
 public:
  // Takes over the duty to free the offers but keeps just a reference to the source, so the source
  // has to outlive the lease.
  ComparableOffersLease(TListingOfferSource& source, TNemovitostRaw** offers) : source_(source), offers_(offers) {}
  ~ComparableOffersLease() { source_.FreeOffers(offers_); }
  // A copy would hand the same array to FreeOffers twice, once from each destructor.
  ComparableOffersLease(const ComparableOffersLease&) = delete;
  ComparableOffersLease& operator=(const ComparableOffersLease&) = delete;

 private:
  TListingOfferSource& source_;
  TNemovitostRaw** offers_;
};

// A double click on the sheet opens the comparable of its current row.
class ComparableDoubleClick : public QObject {
 public:
  // The parent owns the filter, so whoever installs it need not delete it.
  ComparableDoubleClick(QObject* parent, std::function<void()> open) : QObject(parent), open_(std::move(open)) {}

 protected:
  // Opens the comparable first, then passes the event to the base class, which returns false, so
  // the double click still reaches the sheet.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) open_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> open_;
};

// Gives -1 when no line is active. DelPorovPozemekClick tests for that itself; the edit commands
// pass it on to EditComparableRow, which stops when the row has no record.
int ComparableCurrentRow(TKXSheet* sheet) { return sheet->ActiveLine() ? sheet->ActiveLine()->Index() : -1; }

}  // namespace

// Returns the runner that was set before, so a caller can put it back afterwards. Setting an empty
// one brings back the ordinary modal run.
TPozemkyPMMainFrame::ComparableDialogRunner TPozemkyPMMainFrame::SetComparableDialogRunner(ComparableDialogRunner runner) {
  ComparableDialogRunner previous = ComparableRunner();
  ComparableRunner() = std::move(runner);
  return previous;
}

// Needs the sheet and the buttons in place, so it has to run after BuildLayout.
void TPozemkyPMMainFrame::BindComparables() {
  comparables_->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) {
    PorovPozemkySheetDataChanged(row, col);
  };
  comparables_->OnButtonClick = [this](TSheetModel*, int row, int col, const AnsiString&) {
    PorovPozemkySheetButtonClick(row, col);
  };
  // Neither the delete column nor the delete command asks anything before calling DeleteLine; the
  // question to the user is attached here, and its answer goes back through can.
  comparables_->OnCanDeleteLine = [this](TSheetModel*, int, bool& can) { can = PorovPozemkySheetCanDeleteLine(); };
  comparables_->OnLineInserted = [this](TSheetModel*, TKXDataObject*, TKXDataObject*, int) {
    RecomputeComparableAverages();
  };
  comparables_->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { RecomputeComparableAverages(); };
  // The frame, not the sheet, is the filter's parent, and the callback uses the frame too, so
  // neither outlives the other.
  comparables_->installEventFilter(new ComparableDoubleClick(this, [this] { PorovPozemkySheetDblClick(); }));
  // The row commands act on the sheet's current row, so they work while it has the focus.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    TKXButton* edit = Button("EditPorovPozemek");
    TKXButton* remove = Button("DelPorovPozemek");
    // Clicking one of these two buttons may move the focus onto it. Treating that as leaving the
    // sheet would disable the button before its click was handled.
    if (now == edit || now == remove) return;
    // The ancestor test counts a cell editor inside the sheet as the sheet itself. When the
    // application loses the focus, now is null and both commands are disabled.
    const bool inSheet = now && (now == comparables_ || comparables_->isAncestorOf(now));
    edit->setEnabled(inSheet);
    remove->setEnabled(inSheet);
  });
  const std::pair<const char*, void (TPozemkyPMMainFrame::*)()> buttons[] = {
      {"AddPozemek", &TPozemkyPMMainFrame::AddPozemekClick},
      {"EditPorovPozemek", &TPozemkyPMMainFrame::EditPorovPozemekClick},
      {"DelPorovPozemek", &TPozemkyPMMainFrame::DelPorovPozemekClick},
      {"AddDPN", &TPozemkyPMMainFrame::AddDPNClick},
      {"AddValuo", &TPozemkyPMMainFrame::AddValuoClick},
      {"AddWWW", &TPozemkyPMMainFrame::AddWWWClick}};
  // The handler is copied into the lambda because the click comes long after this table has gone
  // out of scope.
  for (const auto& [name, handler] : buttons)
    Button(name)->OnClick = [this, handler = handler](TKXWinControl*) { (this->*handler)(); };
}

// Reloads the controls from the data without computing anything. UJC is shown twice, in
// KXDoubleEditUJC under the comparables and in KXDoubleEdit1 among the unit prices, so both are
// read.
void TPozemkyPMMainFrame::ReadAverages() {
  for (const char* name : {"KXDoubleEditPJC", "KXDoubleEditUJC", "KXDoubleEditVK1", "KXDoubleEditVK2", "KXDoubleEdit1"})
    Edit(name)->GetData();
  comparables_->GetData();
  comparables_->Refresh();
}

void TPozemkyPMMainFrame::RecomputeComparableAverages() {
  if (!GetDataObject()) return;
  // The method is recomputed before the averages, and the controls are read last so that they show
  // the final values. The :: below is needed: without it the name would find this member, which
  // takes no argument.
  RecomputeMethod();
  ::RecomputeComparableAverages(Data());
  ReadAverages();
  ReadTotals();
}

void TPozemkyPMMainFrame::PorovPozemkySheetDataChanged(int row, int col) {
  TKXDataObject* comparable = LandListRecord(Data().GetList("Porov_pozemky"), row);
  if (!comparable) return;
  // The edited comparable is brought up to date first, because the averages are then computed over
  // the list that contains it.
  ComparableParcelChanged(*comparable, col);
  ::RecomputeComparableAverages(Data());
  ReadAverages();
}

bool TPozemkyPMMainFrame::PorovPozemkySheetCanDeleteLine() {
  return ShowMessageBox("Opravdu chcete pozemek smazat?", "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TPozemkyPMMainFrame::PorovPozemkySheetButtonClick(int row, int col) {
  if (col == kComparableEditColumn) {
    // The dialog writes straight into the comparable, so the averages are recomputed once it
    // closes. A deletion gets its recomputation from OnLineDeleted instead.
    EditComparableRow(row);
    RecomputeComparableAverages();
  } else if (col == kComparableDeleteColumn) {
    comparables_->DeleteLine(row);
  }
}

void TPozemkyPMMainFrame::PorovPozemkySheetDblClick() { EditComparableRow(ComparableCurrentRow(comparables_)); }

void TPozemkyPMMainFrame::EditPorovPozemekClick() { EditComparableRow(ComparableCurrentRow(comparables_)); }

void TPozemkyPMMainFrame::DelPorovPozemekClick() {
  const int row = ComparableCurrentRow(comparables_);
  if (row >= 0) comparables_->DeleteLine(row);
}

// Every way of editing numbers the row from 1 and offers the comparable above it.
void TPozemkyPMMainFrame::EditComparableRow(int row) {
  TKXList* list = Data().GetList("Porov_pozemky");
  TKXDataObject* comparable = LandListRecord(list, row);
  if (!comparable) return;
  OpenComparable(comparable, ComparableEditCaption(*comparable, row), PreviousComparableForEdit(list, row));
  // The dialog can also step to other comparables of the list, so the whole sheet is reloaded
  // rather than the one row.
  comparables_->GetData();
  comparables_->Refresh();
}

void TPozemkyPMMainFrame::OpenComparable(TKXDataObject* comparable, const AnsiString& caption, TKXDataObject* previous) {
  // The data object must be set before the dialog is constructed on the next line, since the form
  // takes it from there.
  SetNextFormData(comparable, nullptr);
  TFPorovPozemekPM2 dialog(this);
  dialog.setWindowTitle(AnsiToQString(caption));
  dialog.SetList(Data().GetList("Porov_pozemky"));
  dialog.SetContext(this, previous);
  if (ComparableRunner())
    ComparableRunner()(dialog);
  else
    RunFormModal(dialog);
}

void TPozemkyPMMainFrame::AddPozemekClick() {
  TKXList* list = Data().GetList("Porov_pozemky");
  auto* comparable = new TKXDataClassObject(&DC_POROV_POZEMEK_PM);
  // The new comparable joins the list before the dialog opens, so the dialog finds it there when
  // stepping. The one before it is then at count - 2: with two comparables already present the
  // count is 3 and index 1 is offered.
  list->Insert(comparable);
  TKXDataObject* previous = LandListRecord(list, list->GetCount() - 2);
  SetNextFormData(comparable, nullptr);
  // Declared outside the block so that the dialog is destroyed before an unconfirmed comparable,
  // which is its data object, may be discarded.
  int result = 0;
  {
    TFPorovPozemekPM2 dialog(this);
    dialog.setWindowTitle(AnsiToQString("Přidat porovnávací pozemek"_cp));
    dialog.SetList(list);
    dialog.SetContext(this, previous);
    if (ComparableRunner())
      ComparableRunner()(dialog);
    else
      RunFormModal(dialog);
    result = dialog.GetModalResult();
  }
  // A comparable the user never confirmed would enter the averages at a unit price of 0.
  if (result != 1) DiscardUnconfirmedComparable(list, comparable);
  RecomputeComparableAverages();
}

void TPozemkyPMMainFrame::AddDPNClick() {
  TComparableServices* services = ComparableServicesWith(ComparableService::DatabaseSearch);
  TKXReview* review = Review();
  if (services && review) {
    TKXDataClassObject criteria(&DC_DPN_SEARCH);
    FillDatabaseParcelCriteria(criteria, ComparableAppraisalOf(*review, false), Data());
    services->SearchDatabase(criteria);
    // A Deposit option of 0 selects the local store; any other value does not.
    const bool localStore = OptionGroup(ogDPN)->GetByte("Deposit") == 0;
    ImportDatabaseParcels(Data(), criteria, localStore, *services, ComparablePhotoDpi());
  }
  RecomputeComparableAverages();
}

void TPozemkyPMMainFrame::AddValuoClick() {
  TComparableServices* services = ComparableServicesWith(ComparableService::Valuo);
  TKXReview* review = Review();
  if (services && review) {
    const ComparableAppraisal appraisal = ComparableAppraisalOf(*review, false);
    TKXDataClassObject criteria(&DC_VALUO);
    FillValuoParcelCriteria(criteria, Data());
    // A message from the location step is shown as a warning but does not stop the search that
    // follows.
    const AnsiString message = LocateValuoCriteria(criteria, ValuoParcelId(appraisal.Deeds()), *services);
    if (!message.empty()) ShowMessageBox(message, "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
    if (services->SearchValuo(criteria)) {
      // Two steps for each marked offer and one more: three marked offers give 7. The callback
      // below advances the bar by one per call.
      const int steps = 2 * MarkedValuoOffers(criteria.GetList("Nemovitosti")) + 1;
      MessageWindow progress("Probíhá kopírování vybraných nemovitostí ..."_cp, Qt::WaitCursor);
      progress.Show();
      progress.Init("Probíhá kopírování ..."_cp, 600, steps, steps, 0);
      ImportValuoParcels(Data(), criteria, *services, ComparablePhotoDpi(), [&progress](const char* text) {
        progress.MessageNextStep(text);
        progress.ProgressNextStep(1);
      });
      progress.Hide();
    }
  }
  RecomputeComparableAverages();
}

void TPozemkyPMMainFrame::AddWWWClick() {
  TListingOfferSource& source = ListingOfferSource();
  TNemovitostRaw** offers = source.GetOffers(OptionGroup(ogProgram)->GetBool("SRealityDownloadFotos"));
  // Without offers nothing is imported, so the averages are left as they are.
  if (!offers) return;
  {
    // Bound to this block, so the offers are returned before the averages are recomputed, also
    // when the import throws.
    const ComparableOffersLease lease(source, offers);
    ImportListingParcels(Data(), offers, ListingTextFont{Globals->DefaultFontName, Globals->DefaultFontSize * 2});
  }
  RecomputeComparableAverages();
}

void TPozemkyPMMainFrame::KXButton1Click() {
  TComparableServices* services = ComparableServicesWith(ComparableService::DatabaseCard);
  TKXReview* review = Review();
  if (!services || !review) return;
  // Built anew at each click from the appraisal, the land data and today's date, so it reflects
  // what has been entered so far.
  TKXDataClassObject card(&DC_DPN_ITEM);
  FillLandCard(card, ComparableAppraisalOf(*review, false), Data(), Today());
  services->EditCard(card, 0);
}
