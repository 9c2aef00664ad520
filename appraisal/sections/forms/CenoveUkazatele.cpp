/*
 * Lays out rows of price indicators whose edits are bound to "JCZP ..." fields of the
 * recapitulation record, and keeps the computed figures in step with the typed ones. The record is
 * the shared state: ComputeUnitPrice works on it, after which Recalculate makes the computed edits
 * read it again. The constructor builds the rows in a fixed order, because later rows depend on
 * the measured amounts' column. Setup then chooses the mode, closes the gaps of hidden rows, names
 * the source pages and, given both an appraisal and a record, fills the inputs and recalculates.
 * The change handlers skip changes flagged as loaded.
 */
#include "appraisal/sections/forms/CenoveUkazatele.h"

#include "appraisal/sections/forms/RecapControls.h"
#include "appraisal/sections/recap/RecapSourcePages.h"
#include "appraisal/sections/recap/UnitPrice.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/methodology/ValueTermMarkers.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kIndicatorCaptionWidth = 360;
// The amounts stand in one column right of the outdoor-works share and its "%", at least here.
constexpr int kIndicatorEditLeft = 450;
constexpr int kIndicatorEditWidth = 110;
constexpr int kIndicatorShareWidth = 50;
constexpr int kIndicatorPercentWidth = 20;
constexpr int kIndicatorGap = 6;
constexpr int kIndicatorRow = 26;
constexpr int kIndicatorEditHeight = 22;
// A label draws its text this far in from its left edge.
constexpr int kLabelTextInset = 2;
constexpr const char* kOutdoorCaptionDesign = "Podíl venkovních úprav a ostatních staveb na <oclé>:"_cp;
constexpr const char* kAdjustedCaptionDesign = "Upravená <oc>:"_cp;
// The outdoor-works caption is worded by the kind of document; its column is as wide as the
// longest wording, so that none runs under the share box, whichever the appraisal is.
int OutdoorCaptionWidth(const QFont& font) {
  const QFontMetrics metrics(font);
  int widest = 0;
  // Each kind of document words the price its own way.
  for (std::uint32_t kind = 0; kind < ValueTermDocumentKinds(); ++kind) {
    const AnsiString caption = ReplaceValueTermMarkersForDocument(kOutdoorCaptionDesign, kind);
    widest = std::max(widest, metrics.horizontalAdvance(AnsiToQString(caption)));
  }
  // The result is a left edge for the share box, not just a text width: inset, widest wording and
  // gap. A wording 400 wide gives 2 + 400 + 6 = 408; one 300 wide gives 308 and is raised to 360.
  return std::max(kIndicatorCaptionWidth, kLabelTextInset + widest + kIndicatorGap);
}

const std::vector<TKXReviewInterfaceItem*> kIndicatorNoPages;
constexpr const char* kAdjustedPriceHint = "Vypočte se z ceny a hodnot zadaných výše."_cp;
constexpr const char* kUnitPriceHint =
    "Vypočte se z upravené ceny a započitatelné plochy; bez známé plochy zůstává prázdná."_cp;

// The label sits 3 pixels below the row's top to line up with the edit beside it; PlaceRows adds
// the same 3 when it moves labels, so the two must change together.
TKXLabel* IndicatorLabel(QWidget* parent, int left, int top, int width, const char* text) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(left, top + 3, width, kIndicatorEditHeight - 4);
  return label;
}

}  // namespace

TFCenoveUkazatele::TFCenoveUkazatele(QWidget* owner) : TKXFrame(owner) {
  // The outdoor-works row holds the share and the amount side by side; the columns follow from
  // its caption.
  OutdoorCaption = IndicatorLabel(this, 0, kIndicatorRow, kIndicatorCaptionWidth, kOutdoorCaptionDesign);
  // The caption is created before the other controls because its own font is what gets measured.
  // amountLeft_ must be set before the first AddRow, which places its edit and unit by it.
  const int outdoorCaptionWidth = OutdoorCaptionWidth(OutdoorCaption->font());
  OutdoorCaption->resize(outdoorCaptionWidth, OutdoorCaption->height());
  const int percentLeft = outdoorCaptionWidth + kIndicatorShareWidth + 4;
  // With a caption 360 wide the "%" starts at 414 and ends its column at 440, so the amounts stay
  // at 450. With one 408 wide it starts at 462 and the amounts move to 488.
  amountLeft_ = std::max(kIndicatorEditLeft, percentLeft + kIndicatorPercentWidth + kIndicatorGap);
  Garages = AddRow(0, "Hodnota garáží, garážových a parkovacích stání:"_cp, "JCZP Garaze", "Kč"_cp, nullptr);
  OutdoorShare = new TKXDoubleEdit(this);
  OutdoorShare->Reference = "JCZP Venkovni upravy sazba";
  OutdoorShare->DecimalPlaces = 2;
  OutdoorShare->allowedNaN = true;
  OutdoorShare->MaxValue = 100;
  OutdoorShare->setGeometry(outdoorCaptionWidth, kIndicatorRow, kIndicatorShareWidth, kIndicatorEditHeight);
  // This has to stand between AddRow(0) and AddRow(1): the push lands at index 1, and AddRow(1)
  // then appends the amount and its unit to that same row. Setup hides row 1 as a whole.
  rows_.push_back({OutdoorCaption, OutdoorShare,
                   IndicatorLabel(this, percentLeft, kIndicatorRow, kIndicatorPercentWidth, "%")});
  // The empty caption makes AddRow create no label, since this row already has its worded one.
  OutdoorWorks = AddRow(1, "", "JCZP Venkovni upravy", "Kč"_cp, nullptr);
  Land = AddRow(2, "Obvyklá cena pozemků:"_cp, "JCZP Pozemky", "Kč"_cp, &LandCaption);
  AdjustedPrice = AddRow(3, kAdjustedCaptionDesign, "JCZP Cena", "Kč"_cp, &AdjustedCaption);
  Area = AddRow(4, "Započitatelná plocha:"_cp, "JCZP Plocha", "m2", nullptr);
  Area->DecimalPlaces = 2;
  Area->DecimalPlacesFixed = true;
  UnitPrice = AddRow(5, "Jednotková cena započitatelné plochy:"_cp, "JCZP Jednotkova cena", "Kč/m2"_cp, nullptr);
  UnitPrice->DecimalPlaces = 2;
  UnitPrice->DecimalPlacesFixed = true;
  Note = IndicatorLabel(this, 0, 6 * kIndicatorRow, amountLeft_ + kIndicatorEditWidth + 60,
                        "(bez vlivu garáží, pozemků, ostatních staveb a venkovních úprav)"_cp);
  // Becomes row 6, because AddRow(5) has left the list with six rows.
  rows_.push_back({Note});
  ShowFilledElsewhere(*AdjustedPrice, true, kAdjustedPriceHint);
  ShowFilledElsewhere(*Area, true, RecapSourceHint(TRecapSource::firstBuildingArea, false, kIndicatorNoPages, 0).c_str());
  ShowFilledElsewhere(*UnitPrice, true, kUnitPriceHint);
  ShowFilledElsewhere(*Land, true, RecapSourceHint(TRecapSource::firstLandPrice, false, kIndicatorNoPages, 0).c_str());
  // The adjusted price and the unit price are left out: they are results of the calculation, not
  // inputs to it.
  for (TKXDoubleEdit* input : {Garages, OutdoorWorks, Land, Area}) {
    input->OnChangeData = [this](TKXDoubleEdit*, double, bool fromLoaded) {
      if (!fromLoaded) Recalculate();
    };
  }
  // The share has its own handler because the amount must be derived from it before the indicators
  // are recalculated.
  OutdoorShare->OnChangeData = [this](TKXDoubleEdit*, double, bool fromLoaded) {
    if (!fromLoaded) OutdoorShareChanged();
  };
  resize(amountLeft_ + kIndicatorEditWidth + 70, 7 * kIndicatorRow);
  // Comes last, when the edits have their references, limits and handlers.
  Loaded();
}

TKXDoubleEdit* TFCenoveUkazatele::AddRow(int row, const char* caption, const char* reference, const char* unit,
                                         TKXLabel** captionLabel) {
  const int top = row * kIndicatorRow;
  // Grows the list only when the row is new, so a row that already holds controls is extended. The
  // reference taken next stays valid because the list is not resized again in this method.
  if (rows_.size() <= std::size_t(row)) rows_.resize(std::size_t(row) + 1);
  std::vector<QWidget*>& parts = rows_[std::size_t(row)];
  if (*caption) {
    TKXLabel* label = IndicatorLabel(this, 0, top, kIndicatorCaptionWidth, caption);
    if (captionLabel) *captionLabel = label;
    parts.push_back(label);
  }
  auto* edit = new TKXDoubleEdit(this);
  edit->Reference = reference;
  edit->allowedNaN = true;
  edit->MaxValue = 2000000000;
  edit->setGeometry(amountLeft_, top, kIndicatorEditWidth, kIndicatorEditHeight);
  parts.push_back(edit);
  // The unit goes in last, and PlaceRows judges the whole row by its last control.
  parts.push_back(IndicatorLabel(this, amountLeft_ + kIndicatorEditWidth + kIndicatorGap, top, 60, unit));
  return edit;
}

void TFCenoveUkazatele::PlaceRows() {
  int top = 0;
  for (const std::vector<QWidget*>& row : rows_) {
    // isHidden tells an explicit hide from a parent that is not shown yet, so the layout also
    // works before the window appears. Without row 1 and the note, the land row moves from 52 up
    // to 26 and the height falls from 182 to 130.
    if (row.empty() || row.back()->isHidden()) continue;
    for (QWidget* part : row) part->move(part->x(), top + (dynamic_cast<TKXLabel*>(part) ? 3 : 0));
    top += kIndicatorRow;
  }
  resize(width(), top);
}

void TFCenoveUkazatele::EnsureBound() {
  // Tries the binding again when the constructor's Loaded() found no record. It may still find
  // none, so callers test GetDataObject() afterwards.
  if (!GetDataObject()) Loaded();
}

void TFCenoveUkazatele::WordCaptions() {
  TKXReview* appraisal = FindDocumentContext(this);
  // Outside an appraisal the captions use the wording of document type 0.
  const std::uint32_t documentType = appraisal ? appraisal->GetRootData().GetByte("Titulni strana.Typ dokumentu") : 0;
  OutdoorCaption->SetText(ReplaceValueTermMarkersForDocument(kOutdoorCaptionDesign, documentType));
  AdjustedCaption->SetText(ReplaceValueTermMarkersForDocument(kAdjustedCaptionDesign, documentType));
}

void TFCenoveUkazatele::Setup(bool frontGarden, bool flag, std::uint16_t methodologyCode) {
  frontGardenMode = frontGarden;
  flag_ = flag;
  methodologyCode_ = methodologyCode;
  // Visibility is set before PlaceRows, which skips rows by their hidden state.
  for (QWidget* part : rows_[1]) part->setVisible(!frontGardenMode);
  Note->setVisible(!frontGardenMode);
  PlaceRows();
  LandCaption->SetText(frontGardenMode ? "Obvyklá cena předzahrádek:"_cp : "Obvyklá cena pozemků:"_cp);
  WordCaptions();
  EnsureBound();
  TKXReview* appraisal = FindDocumentContext(this);
  NameSourcePages(appraisal);
  TKXDataObject* recapitulation = GetDataObject();
  // Without an appraisal or a record the frame still has its layout, captions and hints; only the
  // figures are left alone.
  if (!appraisal || !recapitulation) return;
  FillUnitPriceInputs(appraisal, *recapitulation, frontGardenMode);
  Recalculate();
  // FillUnitPriceInputs works on the record, not on the edits, and Recalculate refreshes only the
  // computed ones, so the copied inputs have to be read again here.
  for (TKXDoubleEdit* copied : {Garages, Land, Area}) copied->GetData();
}

// The area is the first building's of the state the indicators work with (the future one of a
// reconstruction), the land the first parcel's; front gardens are typed in.
void TFCenoveUkazatele::NameSourcePages(TKXReview* appraisal) {
  const auto hint = [&](TRecapSource source, bool future) {
    if (!appraisal) return RecapSourceHint(source, future, kIndicatorNoPages, 0);
    return RecapSourceHint(source, future, appraisal->InterfaceItems(), 0);
  };
  // State class 3 is the reconstruction, the one case where the area hint names the future state.
  const bool reconstruction =
      appraisal && BuildingStateClass(appraisal->GetRootData().GetDword("Titulni strana.Typ stavby")) == 3;
  ShowFilledElsewhere(*Area, true, hint(TRecapSource::firstBuildingArea, reconstruction).c_str());
  ShowFilledElsewhere(*Land, !frontGardenMode, hint(TRecapSource::firstLandPrice, false).c_str());
}

double TFCenoveUkazatele::Recalculate() {
  EnsureBound();
  TKXDataObject* recapitulation = GetDataObject();
  // NaN tells the caller that there is no record to compute on.
  if (!recapitulation) return KX_NaN;
  const double unitPrice = ComputeUnitPrice(FindDocumentContext(this), *recapitulation, frontGardenMode);
  for (TKXDoubleEdit* computed : {OutdoorWorks, AdjustedPrice, UnitPrice}) computed->GetData();
  return unitPrice;
}

void TFCenoveUkazatele::OutdoorShareChanged() {
  TKXDataObject* recapitulation = GetDataObject();
  if (!recapitulation) return;
  const double base = recapitulation->GetDouble("JCZP Obvykla cena");
  // Without a base price the share cannot be turned into an amount, so the stored amount stays as
  // it was.
  if (std::isnan(base)) return;
  // The amount goes into the record first, because Recalculate computes from the record and not
  // from what the edit shows.
  recapitulation->SetDouble("JCZP Venkovni upravy",
                            OutdoorWorksFromShare(base, recapitulation->GetDouble("JCZP Venkovni upravy sazba")));
  OutdoorWorks->GetData();
  Recalculate();
}
