/*
 * Runs the search window on one criteria record, which holds both the values being searched for
 * and the offers found. SearchClick lets the module search and then rebuilds the table, whose rows
 * match the offers in "Nemovitosti" by index. A change of the current cell leads to ShowOffer, and
 * a changed tick to MarkOffer, which stores the mark in the offer; TakeClick looks for marks
 * there, not in the table. The record has to be handed over before the form is constructed,
 * because the constructor already reads it.
 */
#include "services/market/valuo/forms/ValuoForm.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "services/market/valuo/DMValuo.h"
#include "services/market/valuo/forms/ValuoChoices.h"
#include "services/market/valuo/forms/ValuoTexts.h"
#include "appraisal/methods/comparison/sources/ComparableSourceCodes.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <cmath>

namespace {

constexpr int kValuoFormWidth = 900;
constexpr int kValuoFormHeight = 670;
constexpr int kValuoRow = 28;
constexpr int kValuoLabelWidth = 130;
constexpr int kValuoResultsTop = 150;
constexpr int kValuoResultsHeight = 250;
constexpr int kValuoDetailTop = kValuoResultsTop + kValuoResultsHeight + 10;
constexpr int kValuoDetailHeight = 200;
// The values serve as column indexes, so their order must match the header texts and the widths in
// BuildResults.
enum ValuoColumn { vcMark, vcAddress, vcKind, vcPrice, vcUsable, vcLand, vcDate, vcCount };

TKXLabel* ValuoCaption(QWidget* parent, const char* text, int left, int top, int width = kValuoLabelWidth) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(left, top + 3, width, 20);
  return label;
}

// The item names the field of the criteria that the choice works on; the codes are kept as dwords,
// as the GetDword calls here expect.
TKXSelection* ValuoChoice(QWidget* parent, const char* name, const char* item, int left, int top) {
  auto* choice = new TKXSelection(parent);
  choice->setObjectName(name);
  choice->Reference = item;
  choice->IntType = TKXSelection::itDWord;
  choice->setGeometry(left, top, 190, 22);
  return choice;
}

TKXDoubleEdit* ValuoNumberEdit(QWidget* parent, const char* name, const char* item, int left, int top) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = item;
  edit->DecimalPlaces = 2;
  edit->setGeometry(left, top, 100, 22);
  return edit;
}

QTableWidgetItem* ValuoCell(const AnsiString& text, bool number) {
  auto* cell = new QTableWidgetItem(AnsiToQString(text));
  cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  if (number) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return cell;
}

}  // namespace

TFValuo::TFValuo(QWidget* owner, TDMValuo& module) : TKXForm(owner), module_(module) {
  setObjectName("FValuo");
  setWindowTitle(AnsiToQString("Databáze Valuo"_cp));
  BuildCriteria();
  BuildResults();
  auto* take = new TKXButton(this);
  take->setObjectName("TakeButton");
  take->SetCaption("Převzít označené"_cp);
  take->setGeometry(kValuoFormWidth - 290, kValuoFormHeight - 40, 160, 28);
  take->OnClick = [this](TKXWinControl*) { TakeClick(); };
  auto* cancel = new TKXButton(this);
  cancel->setObjectName("CancelButton");
  cancel->SetCaption("Zrušit"_cp);
  cancel->setGeometry(kValuoFormWidth - 120, kValuoFormHeight - 40, 110, 28);
  cancel->OnClick = [this](TKXWinControl*) { CancelClick(); };
  resize(kValuoFormWidth, kValuoFormHeight);
  // Comes after both Build methods, when the controls exist. The two calls below also need them,
  // and show a position and offers that the criteria may already hold.
  Loaded();
  ShowPosition();
  FillResults();
}

void TFValuo::BuildCriteria() {
  // Left edge of the second column: its fields start at 440 + 130 = 570, and the units after them
  // at 676.
  const int right = 440;
  ValuoCaption(this, "Typ nemovitosti:", 10, 10);
  type_ = ValuoChoice(this, "TypeChoice", "Typ nemovitosti", 10 + kValuoLabelWidth, 10);
  type_->SetParams(ValuoTypeChoices());
  ValuoCaption(this, "Druh objektu:", 10, 10 + kValuoRow);
  kind_ = ValuoChoice(this, "KindChoice", "Druh objektu", 10 + kValuoLabelWidth, 10 + kValuoRow);
  kind_->AlwaysSetParams = true;
  // The kinds depend on the chosen type, so their table is looked up on request instead of being
  // set once like those of the state and the construction. Without a record the houses' kinds are
  // used.
  kind_->OnSetParams = [this](TKXSelection* sender) {
    TKXDataObject* criteria = GetDataObject();
    sender->SetParams(ValuoKindChoices(criteria ? criteria->GetDword("Typ nemovitosti") : 1));
  };
  type_->OnChangeData = [this](TKXSelection*, std::int32_t, bool fromLoaded) {
    // The kinds are another type's: the old one means nothing there.
    if (TKXDataObject* criteria = GetDataObject(); criteria && !fromLoaded) {
      // The order matters: the record is emptied first, then the table is renewed for the new
      // type, and only then does the choice take its value again. A change that comes from loading
      // skips this, which keeps the stored kind.
      criteria->SetDword("Druh objektu", kEmptyDword);
      kind_->UpdateParams();
      kind_->GetData();
    }
  };
  ValuoCaption(this, "Technický stav:"_cp, 10, 10 + 2 * kValuoRow);
  ValuoChoice(this, "StateChoice", "Technicky stav", 10 + kValuoLabelWidth, 10 + 2 * kValuoRow)
      ->SetParams(ValuoStateChoices());
  ValuoCaption(this, "Konstrukce:", 10, 10 + 3 * kValuoRow);
  ValuoChoice(this, "ConstructionChoice", "Konstrukce", 10 + kValuoLabelWidth, 10 + 3 * kValuoRow)
      ->SetParams(ValuoConstructionChoices());
  ValuoCaption(this, "Užitná plocha:"_cp, right, 10);
  ValuoNumberEdit(this, "UsableEdit", "Uzitna plocha", right + kValuoLabelWidth, 10);
  ValuoCaption(this, "m2", right + kValuoLabelWidth + 106, 10, 30);
  ValuoCaption(this, "Plocha pozemku:", right, 10 + kValuoRow);
  ValuoNumberEdit(this, "LandEdit", "Plocha pozemku", right + kValuoLabelWidth, 10 + kValuoRow);
  ValuoCaption(this, "m2", right + kValuoLabelWidth + 106, 10 + kValuoRow, 30);
  ValuoCaption(this, "Poloha:", right, 10 + 2 * kValuoRow);
  position_ = ValuoCaption(this, "", right + kValuoLabelWidth, 10 + 2 * kValuoRow, 320);
  position_->setObjectName("PositionLabel");
  radiusLabel_ = ValuoCaption(this, "Okruh (km):", right, 10 + 3 * kValuoRow);
  radius_ = ValuoNumberEdit(this, "RadiusEdit", "Okruh", right + kValuoLabelWidth, 10 + 3 * kValuoRow);
  auto* search = new TKXButton(this);
  search->setObjectName("SearchButton");
  search->SetCaption("Hledat");
  search->setGeometry(kValuoFormWidth - 120, 10 + 3 * kValuoRow, 110, 28);
  search->OnClick = [this](TKXWinControl*) { SearchClick(); };
}

void TFValuo::BuildResults() {
  results_ = new QTableWidget(0, vcCount, this);
  results_->setObjectName("Results");
  results_->setGeometry(10, kValuoResultsTop, kValuoFormWidth - 20, kValuoResultsHeight);
  results_->setHorizontalHeaderLabels({QStringLiteral("Vyber"), QStringLiteral("Adresa"), QStringLiteral("Druh"),
                                       QStringLiteral("Cena"), QStringLiteral("Užitná plocha"),
                                       QStringLiteral("Plocha pozemku"), QStringLiteral("Datum")});
  results_->setSelectionBehavior(QAbstractItemView::SelectRows);
  results_->setSelectionMode(QAbstractItemView::SingleSelection);
  results_->verticalHeader()->hide();
  const int widths[vcCount] = {50, 280, 90, 110, 100, 120, 90};
  for (int column = 0; column < vcCount; ++column) results_->setColumnWidth(column, widths[column]);
  // The widths above add up to 840 in a table 880 wide; the date column takes up the rest.
  results_->horizontalHeader()->setStretchLastSection(true);
  // Of the signal's arguments only the new current row is used. A move to another cell of the same
  // row also emits it and shows the same offer again.
  connect(results_, &QTableWidget::currentCellChanged, this, [this](int row) { ShowOffer(row); });
  // The signal also comes when code sets an item, so filling_ keeps FillResults from writing marks
  // back while it builds the rows.
  connect(results_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!filling_ && item->column() == vcMark) MarkOffer(item->row(), item->checkState() == Qt::Checked);
  });
  description_ = new QPlainTextEdit(this);
  description_->setObjectName("Description");
  description_->setReadOnly(true);
  description_->setGeometry(10, kValuoDetailTop, 560, kValuoDetailHeight);
  picture_ = new QLabel(this);
  picture_->setObjectName("Picture");
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setFrameShape(QFrame::StyledPanel);
  picture_->setGeometry(580, kValuoDetailTop, kValuoFormWidth - 590, kValuoDetailHeight);
}

void TFValuo::ShowPosition() {
  TKXDataObject* criteria = GetDataObject();
  const double latitude = criteria ? criteria->GetDouble("GPS lat") : KX_NaN;
  const double longitude = criteria ? criteria->GetDouble("GPS lon") : KX_NaN;
  // Only both coordinates at zero count as unknown, besides values that are not finite: latitude 0
  // with longitude 15 is a known position.
  const bool known = std::isfinite(latitude) && std::isfinite(longitude) && (latitude != 0 || longitude != 0);
  position_->SetText(known ? ValuoPositionText(latitude, longitude) : "Poloha nemovitosti není známa."_cp);
  // Without a position there is nothing to measure a radius from.
  radiusLabel_->setVisible(known);
  radius_->setVisible(known);
}

// Gives null for a row outside the list, which lets ShowOffer(-1) empty the detail and MarkOffer
// ignore such a row. The range is checked before the cast, which would turn -1 into 65535.
TKXDataObject* TFValuo::OfferAt(int row) const {
  TKXDataObject* criteria = GetDataObject();
  TKXList* offers = criteria ? criteria->GetList("Nemovitosti") : nullptr;
  if (!offers || row < 0 || row >= offers->GetCount()) return nullptr;
  return dynamic_cast<TKXDataObject*>(offers->GetItem(std::uint16_t(row)));
}

void TFValuo::FillResults() {
  filling_ = true;
  TKXDataObject* criteria = GetDataObject();
  TKXList* offers = criteria ? criteria->GetList("Nemovitosti") : nullptr;
  results_->setRowCount(offers ? offers->GetCount() : 0);
  for (int row = 0; row < results_->rowCount(); ++row) {
    TKXDataObject& offer = *OfferAt(row);
    auto* mark = new QTableWidgetItem;
    mark->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    mark->setCheckState(offer.GetBool("Vyber") ? Qt::Checked : Qt::Unchecked);
    results_->setItem(row, vcMark, mark);
    results_->setItem(row, vcAddress, ValuoCell(offer.GetString("Adresa"), false));
    // The code has a meaning only together with the type, so both are passed; a code without a
    // text leaves the cell blank.
    const char* kind = ValuoKindText(offer.GetDword("Typ nemovitosti"), offer.GetDword("Druh objektu"));
    results_->setItem(row, vcKind, ValuoCell(kind ? kind : "", false));
    results_->setItem(row, vcPrice, ValuoCell(ValuoNumberText(offer.GetDouble("Cena")), true));
    results_->setItem(row, vcUsable, ValuoCell(ValuoNumberText(offer.GetDouble("Uzitna plocha")), true));
    results_->setItem(row, vcLand, ValuoCell(ValuoNumberText(offer.GetDouble("Plocha pozemku")), true));
    results_->setItem(row, vcDate, ValuoCell(offer.GetString("Datum"), false));
  }
  filling_ = false;
  if (results_->rowCount() > 0)
    results_->setCurrentCell(0, vcAddress);
  else
    ShowOffer(-1);
}

void TFValuo::MarkOffer(int row, bool marked) {
  if (TKXDataObject* offer = OfferAt(row)) offer->SetBool("Vyber", marked);
}

// The old text and picture go first. No offer, no photo, a failed download or an unreadable
// picture then simply leaves the picture area empty.
void TFValuo::ShowOffer(int row) {
  TKXDataObject* offer = OfferAt(row);
  description_->setPlainText(offer ? AnsiToQString(offer->GetString("Popis")) : QString());
  picture_->clear();
  TKXList* photos = offer ? offer->GetList("Fotografie") : nullptr;
  TKXDataObject* first = photos && photos->GetCount() ? dynamic_cast<TKXDataObject*>(photos->GetItem(0)) : nullptr;
  TKXFile* image = first ? first->GetFile("Image") : nullptr;
  if (!image) return;
  // The picture is fetched once and kept: the import takes it from there.
  if (image->IsEmpty() && !module_.DownloadImage(*image, first->GetString("URL"))) return;
  const QPixmap pixmap = ValuoPixmap(*image);
  // The label is 310 x 200, so the picture has 306 x 196 to fit into: one of 800 x 600 is shown as
  // 261 x 196.
  if (!pixmap.isNull()) picture_->setPixmap(pixmap.scaled(picture_->size() - QSize(4, 4), Qt::KeepAspectRatio));
}

// The edit being typed in is committed first, so that the search sees its value; if that fails, no
// search starts.
void TFValuo::SearchClick() {
  TKXDataObject* criteria = GetDataObject();
  // The window keeps handling events while the service answers: a second click waits for none.
  if (!criteria || searching_ || !CommitActiveEdit(this)) return;
  AnsiString message;
  searching_ = true;
  setCursor(Qt::WaitCursor);
  const bool found = module_.Search(*criteria, message);
  unsetCursor();
  searching_ = false;
  // Done after a failed search too, since the rows are tied by index to whatever list the criteria
  // hold now. The message waits until the table agrees with it.
  FillResults();
  if (!found) ShowMessageBox(message, "Databáze Valuo"_cp, MB_OK | MB_ICONWARNING);
}

// Closes only when at least one offer is marked; otherwise the window stays open for the user to
// go on.
void TFValuo::TakeClick() {
  TKXDataObject* criteria = GetDataObject();
  TKXList* offers = criteria ? criteria->GetList("Nemovitosti") : nullptr;
  bool marked = false;
  for (int row = 0; offers && row < offers->GetCount(); ++row) marked = marked || OfferAt(row)->GetBool("Vyber");
  if (!marked) {
    ShowMessageBox("Označte alespoň jednu nabídku."_cp, "Databáze Valuo"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  SetModalResult(1);
  close();
}

// Nothing is undone in the criteria: offers found and marks set stay there, so the caller has to
// go by the result of ShowValuoSearch.
void TFValuo::CancelClick() {
  SetModalResult(2);
  close();
}

// The form lives only for this call; what outlasts it is the criteria record with its offers and
// their marks, which must therefore exist throughout.
bool ShowValuoSearch(TKXDataObject& criteria, TDMValuo& module) {
  SetNextFormData(&criteria, nullptr);
  TFValuo form(nullptr, module);
  return RunFormModal(form) == 1;
}
