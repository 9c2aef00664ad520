/*
 * Handles edits and clicks on the recapitulation form by writing the dependent figures into the
 * recapitulation data object and then having the affected edits reread them with GetData. The
 * price handlers do nothing when there is no data object. Two fields set by ApplyLayout steer
 * them: onlyCurrentState decides which price feeds the indicators, and euroValues decides whether
 * euro amounts are worked out.
 */
#include "appraisal/sections/forms/Rekapitulace.h"

#include "appraisal/sections/forms/CenoveUkazatele.h"
#include "appraisal/sections/recap/RecapitulationPrices.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/recapitulation/Recapitulation.h"
#include "appraisal/review/recapitulation/ReviewRecapitulation.h"

#include <QMenu>

#include <cmath>

namespace {

// Without bank options the rate is NaN, not 0. The callers store a euro amount only when
// EuroValueAtRate returns true.
double RecapOberbankRate() {
  TKXDataObject* options = OptionGroup(ogBanky);
  return options ? options->GetDouble("Oberbank.Kurz") : KX_NaN;
}

}  // namespace

void TFRekapitulace::CurrentUsualPriceChanged(double value, bool fromLoaded) {
  TKXDataObject* recapitulation = GetDataObject();
  // Values arriving while the form loads are ignored, so opening a record does not rewrite its
  // derived figures.
  if (fromLoaded || !recapitulation) return;
  // NaN counts as 0 in everything below: the indicator price, the euro amount and the accepted
  // purchase price.
  if (std::isnan(value)) value = 0;
  if (onlyCurrentState) {
    recapitulation->SetDouble("JCZP Obvykla cena", value);
    PriceIndicators->Recalculate();
  }
  double euro = 0;
  if (euroValues && EuroValueAtRate(value, RecapOberbankRate(), euro)) {
    recapitulation->SetDouble("Obvykla cena SS euro", euro);
    EuroPrice[0]->GetData();
  }
  // The accepted price depends on the current-state value and the land area, so the handler for
  // the future price has no such step.
  recapitulation->SetDouble("Akc kupni cena", AcceptedPurchasePrice(value, recapitulation->GetDword("Vymera zem")));
  AcceptedPriceEdit->GetData();
}

void TFRekapitulace::FutureUsualPriceChanged(double value, bool fromLoaded) {
  TKXDataObject* recapitulation = GetDataObject();
  if (fromLoaded || !recapitulation) return;
  // This is the reverse of the test in the current-state handler, so just one of the two prices is
  // written to the indicators' field.
  if (!onlyCurrentState) {
    recapitulation->SetDouble("JCZP Obvykla cena", value);
    PriceIndicators->Recalculate();
  }
  double euro = 0;
  if (euroValues && EuroValueAtRate(value, RecapOberbankRate(), euro)) {
    recapitulation->SetDouble("Obvykla cena BS euro", euro);
    EuroPrice[1]->GetData();
  }
}

void TFRekapitulace::PurchasePriceChanged(double value) {
  TKXDataObject* recapitulation = GetDataObject();
  if (!recapitulation) return;
  recapitulation->SetDouble("Jedn kupni cena", UnitPurchasePrice(value, recapitulation->GetDword("Vymera zem")));
  UnitPurchasePriceEdit->GetData();
}

void TFRekapitulace::AgriculturalButtonClick() {
  TKXDataObject* recapitulation = GetDataObject();
  // The edit still being typed in is committed first, since the calculation reads the record and
  // not the controls. If the commit fails, nothing is changed.
  if (!recapitulation || !CommitActiveEdit(window())) return;
  const double usualPrice = AgriculturalUsualPrice(*recapitulation);
  recapitulation->SetDouble("Obvykla cena SS", usualPrice);
  recapitulation->SetDouble("Akc kupni cena", AcceptedPurchasePrice(usualPrice, recapitulation->GetDword("Vymera zem")));
  // The usual price is shown by two edits, one for the standard and one for the compact layout,
  // and both must reread it.
  for (TKXDoubleEdit* edit : {UsualPrice[0], CompactUsualPrice[0], AcceptedPriceEdit}) edit->GetData();
}

void TFRekapitulace::ManualTotalsChanged(bool future, bool ticked) {
  for (TKXDoubleEdit* total : TotalEdits[future ? 1 : 0]) total->setEnabled(ticked);
  TKXReview* appraisal = Appraisal();
  // Unticked, the totals are the rows' sums: also when the box is loaded, so that totals typed
  // while it was ticked, or rows changed elsewhere, never stay on the page.
  if (ticked || !appraisal) return;
  TRecapAppraisal recapitulation = RecapAppraisalOf(*appraisal);
  ComputeRecapitulationTotals(recapitulation, true);
  for (TKXDoubleEdit* total : TotalEdits[future ? 1 : 0]) total->GetData();
  RefreshControls();
}

void TFRekapitulace::PartsUsualPriceChanged(bool future) {
  TKXDataObject* recapitulation = GetDataObject();
  if (!recapitulation) return;
  // One flag picks both the list and the target, so they cannot drift apart: future sums "BS" into
  // "Summa OCB", otherwise "SS" goes into "Summa OCS".
  recapitulation->SetDouble(future ? "Summa OCB" : "Summa OCS", PartsUsualPriceSum(recapitulation->GetList(future ? "BS" : "SS")));
  RefreshControls();
}

void TFRekapitulace::TypedDocumentKindChosen(int index) {
  TKXDataObject* recapitulation = GetDataObject();
  // The index addresses a fixed table, so -1 and anything from kTypedDocumentKindCount upwards is
  // refused.
  if (!recapitulation || index < 0 || index >= kTypedDocumentKindCount) return;
  recapitulation->SetString("Druh dokladu manual", kTypedDocumentKindTexts[index]);
  DocumentKindTyped->GetData();
}

void TFRekapitulace::ShowTypedDocumentKindMenu() {
  QMenu menu(this);
  for (int i = 0; i < kTypedDocumentKindCount; ++i)
    menu.addAction(AnsiToQString(kTypedDocumentKindMenu[i]))->setData(i);
  // The point (0, height) is the button's lower left corner, so the menu opens right below it.
  // exec returns null when the menu is dismissed, and the stored text then stays. The chosen
  // action belongs to the local menu and is read before that goes out of scope.
  if (QAction* chosen = menu.exec(DocumentKindMenuButton->mapToGlobal(QPoint(0, DocumentKindMenuButton->height()))))
    TypedDocumentKindChosen(chosen->data().toInt());
}
