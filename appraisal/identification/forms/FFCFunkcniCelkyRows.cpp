/*
 * Builds the rows of the overview frame: a first line with the section's columns and buttons, and
 * further lines for linked buildings and parcels. BuildRow is the common path. It creates the
 * widgets once, writes the values, lets the subclass build its further lines, scales and finally
 * stacks the lines from top to bottom. A refresh runs the same path but keeps the widgets, so
 * lines created during it must scale themselves. The subclasses supply the values, the click
 * handlers and the further lines, while FcSectionColumns fixes the column positions for all of
 * them.
 */
#include "appraisal/identification/forms/FFCFunkcniCelkyRows.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "framework/document/KXConfig.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/FcCaptions.h"
#include "appraisal/identification/texts/FcRowTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Rows have a border of this width around their lines.
constexpr int kFcRowBorder = 4;
// The height lines start from; FcFitLine lets them grow beyond it but not shrink below it.
constexpr int kFcLineHeight = 20;
// This is the step from one button to the next. The button itself is 2 pixels narrower, which
// leaves the gap.
constexpr int kFcButtonWidth = 28;
constexpr int kFcButtonHeight = 24;
// Where the further lines' captions start: below the second column.
constexpr int kFcLineIndent = 68;
// Shared by the four sections, so that the share column lines up from one to the next.
constexpr int kFcShareLeft = 670;

QFont FcRowFont(bool bold) {
  QFont font("Courier New");
  font.setPointSize(10);
  font.setBold(bold);
  return font;
}

TKXPanel* FcPlainPanel(QWidget* parent, int width) {
  auto* panel = new TKXPanel(parent);
  panel->SetBevelOuter(bvNone);
  panel->SetBevelInner(bvNone);
  panel->resize(width, kFcLineHeight);
  return panel;
}

// The value wraps within its fixed width and takes the height its text needs, which is why lines
// must be fitted again after a text is set.
TKXMemo* FcValueMemo(QWidget* parent, int left, int width, QColor colour) {
  auto* memo = new TKXMemo(parent);
  memo->setFont(FcRowFont(true));
  QPalette palette = memo->palette();
  palette.setColor(QPalette::WindowText, colour);
  memo->setPalette(palette);
  memo->setGeometry(left, 0, width, kFcLineHeight);
  memo->SetAutoWrap(true);
  memo->SetAutoHeight(true);
  return memo;
}

TKXLabel* FcCentredLabel(QWidget* parent, int left, int width, QColor colour) {
  auto* label = new TKXLabel(parent, "");
  label->setFont(FcRowFont(true));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->Alignment = almCenter;
  label->Simple = true;
  label->setGeometry(left, 0, width, kFcLineHeight);
  return label;
}

// A caption on a row's line, as wide as its text.
TKXLabel* FcLineCaption(QWidget* parent, const AnsiString& text, int left, bool bold) {
  auto* label = new TKXLabel(parent, "");
  label->setFont(FcRowFont(bold));
  label->Simple = true;
  label->SetText(text);
  // Measured in the label's own font, so the font has to be set first. The extra 8 pixels keep the
  // value that follows off the text.
  const int width = QFontMetrics(label->font()).horizontalAdvance(AnsiToQString(text)) + 8;
  label->setGeometry(left, 0, width, kFcLineHeight);
  return label;
}

}  // namespace

// Stacks the visible child panels in child order, changing only their tops, and fits the parent
// around them. With margin 4 and two lines of 22, the tops are 4 and 26 and the height becomes 52.
// Hidden panels take no room, which is how a hidden row closes its gap.
int FcStackPanels(QWidget* parent, int margin) {
  int top = margin;
  for (QObject* child : parent->children()) {
    auto* panel = qobject_cast<TKXPanel*>(child);
    if (!panel || panel->isHidden()) continue;
    panel->move(panel->x(), top);
    top += panel->height();
  }
  parent->resize(parent->width(), top + margin);
  return top + margin;
}

namespace {

// A line's height follows its tallest control.
void FcFitLine(QWidget* line) {
  // The fit starts afresh each time, so a line can also shrink when its text gets shorter. A line
  // with only 20 pixel controls becomes 22 high, one with a 24 pixel button 26.
  int height = kFcLineHeight;
  for (QObject* child : line->children())
    if (auto* control = qobject_cast<QWidget*>(child)) height = std::max(height, control->y() + control->height());
  line->resize(line->width(), height + 2);
}

// Without Globals nothing is scaled, so code that has seen true here may read the percentage.
bool FcScaling() { return Globals && Globals->ScalePercentage != 100; }

TKXDataObject* FcBuildingByIndex(TKXList* lvs, std::uint32_t index) {
  AnsiString message;
  return FindBuildingByIndexInList(lvs, index, message);
}

const char* const kFcEditHint = "Upravit vlastnický podíl"_cp;
const char* const kFcRemoveHint = "Odstranit nemovitost";
const char* const kFcAddHint = "Přidat nemovitost"_cp;

}  // namespace

// The entries give left edge, width and whether the value is centred, then the captions. Their
// order must match what the row's Values() returns, because BuildRow pairs the two by position. In
// the parcel section the first column runs from 4 to 64 and the next starts at 68. The tables are
// built once, so the returned reference stays valid.
const std::vector<FcOverviewColumn>& FcSectionColumns(TFFCFunkcniCelky::Section section) {
  static const std::vector<FcOverviewColumn> parcelColumns = {
      {4, 60, true, "LV", nullptr},
      {68, 110, false, "Parcela", nullptr},
      {182, 96, true, "Výměra [m2]"_cp, nullptr},
      {282, 170, false, "Druh pozemku", nullptr},
      {456, 210, false, "Způsob využití"_cp, nullptr},
      {kFcShareLeft, 150, false, "Vlastnický podíl"_cp, nullptr}};
  static const std::vector<FcOverviewColumn> buildingColumns = {
      {4, 60, true, "LV", nullptr},
      {68, 236, false, "Typ stavby,", "část obce, číslo budovy"_cp},
      {308, 170, false, "Způsob využití"_cp, nullptr},
      {482, 184, false, "Na parcele", nullptr},
      {kFcShareLeft, 150, false, "Vlastnický podíl"_cp, nullptr}};
  static const std::vector<FcOverviewColumn> unitColumns = {
      {4, 60, true, "LV", nullptr},
      {68, 150, false, "Číslo popisné/"_cp, "číslo jednotky"_cp},
      {222, 160, false, "Způsob využití"_cp, nullptr},
      {386, 100, false, "Typ jednotky", nullptr},
      {490, 178, false, "Podíl na společných"_cp, "částech domu a pozemku"_cp},
      {kFcShareLeft, 150, false, "Vlastnický podíl"_cp, nullptr}};
  static const std::vector<FcOverviewColumn> rightColumns = {
      {4, 60, true, "LV", nullptr},
      {68, 240, false, "Účel práva stavby"_cp, nullptr},
      {312, 190, false, "Způsob ochrany"_cp, nullptr},
      {506, 160, false, "Platnost do", nullptr},
      {kFcShareLeft, 150, false, "Vlastnický podíl"_cp, nullptr}};
  switch (section) {
    case TFFCFunkcniCelky::parcels:
      return parcelColumns;
    case TFFCFunkcniCelky::buildings:
      return buildingColumns;
    case TFFCFunkcniCelky::units:
      return unitColumns;
    case TFFCFunkcniCelky::buildingRights:
      break;
  }
  return rightColumns;
}

// The frame is the QObject parent and deletes the row with itself. No widget exists until BuildRow
// is called with type 1 or 2.
TFunkcniCelkyRow::TFunkcniCelkyRow(TFFCFunkcniCelky* frame, TKXDataObject* identification, TKXDataObject* item,
                                   TKXList* lvs)
    : QObject(frame), frame_(frame), identification_(identification), item_(item), lvs_(lvs) {}

// Type 1 makes a row with remove and edit buttons, type 2 one with an add button, and type 3
// rewrites an existing row. Types 1 and 2 need a parent; a refresh ignores parent, scale and
// colour and uses those of the first build.
TKXPanel* TFunkcniCelkyRow::BuildRow(QWidget* parent, int type, bool scale, QColor colour) {
  // The item remembers the row built or refreshed last, so a second row over the same item takes
  // the link over.
  item_->SetPointer("FCPtrItem", static_cast<void*>(this));
  const bool refresh = type == 3;
  if (!refresh) {
    colour_ = colour;
    rowPanel_ = FcPlainPanel(parent, kFcRowWidth);
    rowPanel_->setObjectName(kFcRowPanelName);
    rowPanel_->SetBorderWidth(kFcRowBorder);
    rowPanel_->move(0, parent->height());
    MakeFirstLine(type);
    // Kept for later refreshes, where a newly made line has to match a row that is already scaled.
    scaled_ = scale && FcScaling();
  }
  // A refresh before the first build, or after the panel is gone, has nothing to update.
  if (!rowPanel_) return nullptr;
  const std::vector<AnsiString> values = Values();
  // Stops at the shorter of the two lists, so a missing value leaves its column as it was.
  for (std::size_t column = 0; column < values_.size() && column < values.size(); ++column)
    SetValue(values_[column], values[column]);
  FcFitLine(firstLine_);
  BuildLines(refresh);
  // Scaling multiplies the present sizes, so it may run once per widget: 125 percent applied twice
  // would give about 156. Stacking follows it, since the heights have changed.
  if (!refresh && scaled_) ScaleControlBy(rowPanel_, Globals->ScalePercentage, 100);
  FcStackPanels(rowPanel_, kFcRowBorder);
  rowPanel_->show();
  return rowPanel_;
}

void TFunkcniCelkyRow::MakeFirstLine(int type) {
  firstLine_ = FcPlainPanel(rowPanel_, kFcRowWidth - 2 * kFcRowBorder);
  firstLine_->move(kFcRowBorder, kFcRowBorder);
  for (const FcOverviewColumn& column : FcSectionColumns(RowSection())) {
    TKXWinControl* value =
        column.centred ? static_cast<TKXWinControl*>(FcCentredLabel(firstLine_, column.left, column.width, colour_))
                       : FcValueMemo(firstLine_, column.left, column.width, colour_);
    values_.emplace_back(value);
  }
  // Buttons are placed from the right edge inwards, so the first one added stands furthest right:
  // remove, then edit to its left.
  int right = firstLine_->width() - 4;
  const Handlers handlers = RowHandlers();
  if (type == 1) {
    AddButton(2, handlers.remove, kFcRemoveHint, right);
    AddButton(3, handlers.edit, kFcEditHint, right);
  } else if (type == 2) {
    AddButton(4, handlers.add, kFcAddHint, right);
  }
}

void TFunkcniCelkyRow::AddButton(int imageIndex, Handler handler, AnsiText hint, int& right) {
  auto* button = new TKXButton(firstLine_);
  button->setObjectName(imageIndex == 2 ? "RemoveButton" : imageIndex == 3 ? "EditButton" : "AddButton");
  button->Images = frame_->Images();
  button->SetImageIndex(std::uint16_t(imageIndex));
  button->setToolTip(AnsiToQString(hint));
  // The caller's edge moves along with each button. In a line of width W the edge starts at W - 4,
  // the first button begins at W - 32 and the second at W - 60, both 26 wide.
  right -= kFcButtonWidth;
  button->setGeometry(right, 0, kFcButtonWidth - 2, kFcButtonHeight);
  // The button carries its row; a row gone with a rebuild makes the click do nothing.
  button->OnClick = [frame = frame_, row = QPointer<TFunkcniCelkyRow>(this), handler](TKXWinControl*) {
    if (row) (frame->*handler)(row.data());
  };
}

// A null control is accepted, so callers need not check whether an optional line exists.
void TFunkcniCelkyRow::SetValue(TKXWinControl* control, const AnsiString& text) const {
  if (!control) return;
  if (auto* label = qobject_cast<TKXLabel*>(control)) {
    label->SetText(text);
    return;
  }
  if (auto* memo = qobject_cast<TKXMemo*>(control)) {
    std::string lines = text.c_str();
    // Only carriage returns go: "a\r\nb" becomes "a\nb", and the line feed still breaks the line
    // inside the single entry handed over.
    lines.erase(std::remove(lines.begin(), lines.end(), '\r'), lines.end());
    memo->SetLines({AnsiString(lines.c_str())});
    // Keeps a memo at least 18 pixels high before scaling is applied, even if its text needs less.
    if (memo->height() < kFcLineHeight - 2) memo->resize(memo->width(), kFcLineHeight - 2);
  }
}

// A null value asks for a heading: a bold caption with no control beside it. Otherwise the memo
// takes the rest of the line, less 4 pixels. The top set here is provisional, because
// FcStackPanels places the lines again in child order.
TKXPanel* TFunkcniCelkyRow::MakeLine(AnsiText caption, TKXWinControl** value, QWidget* after) {
  TKXPanel* line = FcPlainPanel(rowPanel_, kFcRowWidth - 2 * kFcRowBorder);
  line->move(kFcRowBorder, after ? after->y() + after->height() : rowPanel_->height());
  TKXLabel* captionLabel = FcLineCaption(line, caption, kFcLineIndent, value == nullptr);
  if (value) {
    const int left = captionLabel->x() + captionLabel->width();
    *value = FcValueMemo(line, left, line->width() - left - 4, colour_);
  }
  return line;
}

// deleteLater destroys the line only when the event loop gets to it. Until then it must already be
// out of the row's children, and the pointer is cleared by hand so that a later refresh can make a
// new line.
void TFunkcniCelkyRow::DropLine(QPointer<TKXPanel>& line) {
  if (!line) return;
  line->hide();
  line->deleteLater();
  line->setParent(nullptr);
  line = nullptr;
}

// Parcels.

std::vector<AnsiString> TFunkcniCelkyParcelaItem::Values() { return FcParcelRowValues(*item_); }

TFunkcniCelkyRow::Handlers TFunkcniCelkyParcelaItem::RowHandlers() const {
  return {&TFFCFunkcniCelky::KXButton1Click, &TFFCFunkcniCelky::KXButton2Click, &TFFCFunkcniCelky::KXButton1AddClick};
}

// The building line follows the link: it is dropped when no building is found, made when one
// appears and otherwise rewritten. This works on a refresh as well as on the first build.
void TFunkcniCelkyParcelaItem::BuildLines(bool refresh) {
  TKXDataObject* building = FcBuildingByIndex(lvs_, item_->GetDword("StavbaIdx"));
  if (!building) {
    DropLine(buildingLine_);
    return;
  }
  if (!buildingLine_) {
    TKXWinControl* value = nullptr;
    buildingLine_ = MakeLine("", &value);
    buildingLine_->setObjectName("BuildingLine");
    buildingLabel_ = value;
    // MakeLine returns only the value control, but the caption changes with the parcel's flag, so
    // its label is looked up and kept.
    buildingCaption_ = buildingLine_->findChild<TKXLabel*>();
    // On the first build BuildRow scales the whole row afterwards; scaling here as well would
    // enlarge this line twice.
    if (refresh && scaled_) ScaleControlBy(buildingLine_, Globals->ScalePercentage, 100);
  }
  auto* caption = qobject_cast<TKXLabel*>(buildingCaption_.data());
  const AnsiString captionText =
      item_->GetBool("StavbaJeSoucasti") ? "Součástí je stavba:"_cp : "Na pozemku stojí stavba:"_cp;
  if (caption) {
    caption->SetText(captionText);
    // The two captions differ in length, so the value is moved to the caption's new end and
    // resized to keep its right margin of 4.
    const int width = QFontMetrics(caption->font()).horizontalAdvance(AnsiToQString(captionText)) + 8;
    caption->resize(width, caption->height());
    if (buildingLabel_) {
      buildingLabel_->move(caption->x() + width, buildingLabel_->y());
      buildingLabel_->resize(buildingLine_->width() - buildingLabel_->x() - 4, buildingLabel_->height());
    }
  }
  SetValue(buildingLabel_, FcBuildingUseCaption(*building));
  FcFitLine(buildingLine_);
}

// Buildings.

std::vector<AnsiString> TFunkcniCelkyStavbaItem::Values() { return FcBuildingRowValues(lvs_, *item_); }

TFunkcniCelkyRow::Handlers TFunkcniCelkyStavbaItem::RowHandlers() const {
  return {&TFFCFunkcniCelky::KXButton3Click, &TFFCFunkcniCelky::KXButton4Click, &TFFCFunkcniCelky::KXButton3AddClick};
}

// Units.

std::vector<AnsiString> TFunkcniCelkyJednotkaItem::Values() { return FcUnitRowValues(*item_); }

TFunkcniCelkyRow::Handlers TFunkcniCelkyJednotkaItem::RowHandlers() const {
  return {&TFFCFunkcniCelky::KXButton5Click, &TFFCFunkcniCelky::KXButton6Click, &TFFCFunkcniCelky::KXButton5AddClick};
}

TKXDataObject* TFunkcniCelkyJednotkaItem::Building() const {
  return FcBuildingByIndex(lvs_, item_->GetDword("StavbaIdx"));
}

// BuildLines leaves parcelLabel_ on the line of the last parcel, so a refresh must take its text
// from that same parcel.
TKXDataObject* TFunkcniCelkyJednotkaItem::LastParcel() const {
  const std::vector<TKXDataObject*> parcels = titledeed::RecordsOf(item_->GetList("Pozemky"));
  return parcels.empty() ? nullptr : parcels.back();
}

// A refresh only rewrites the lines that exist and fits them again. It neither adds nor drops any,
// so a changed number of parcels shows only in a newly built row.
void TFunkcniCelkyJednotkaItem::BuildLines(bool refresh) {
  TKXDataObject* building = Building();
  if (refresh) {
    if (building && buildingLabel_) SetValue(buildingLabel_, FcBuildingCaption(*building));
    if (building && buildingParcelsLabel_)
      SetValue(buildingParcelsLabel_, FcParcelListCaption(building->GetList("NaPozemcich")));
    if (TKXDataObject* parcel = LastParcel()) {
      SetValue(parcelLabel_, FcUnitParcelText(*parcel));
      TKXList* parts = parcel->GetList("StavbySoucasti");
      if (TKXDataObject* part = parts && parts->GetCount() ? titledeed::RecordAt(parts, 0) : nullptr)
        SetValue(partBuildingLabel_, FcBuildingCaption(*part));
    }
    for (QObject* child : rowPanel_->children())
      if (auto* line = qobject_cast<TKXPanel*>(child)) FcFitLine(line);
    return;
  }
  TKXWinControl* value = nullptr;
  // A building that is part of a parcel gets just the heading here; the parcel lines below name
  // the part.
  if (building && BuildingIsPartOfParcel(*item_, *building)) {
    MakeLine("Vymezeno v:", nullptr);
  } else if (building) {
    MakeLine("Vymezeno v:", nullptr);
    FcFitLine(MakeLine("Budova", &value));
    buildingLabel_ = value;
    SetValue(value, FcBuildingCaption(*building));
    TKXList* site = building->GetList("NaPozemcich");
    if (site && site->GetCount()) {
      TKXPanel* line = MakeLine("na parcele", &value);
      buildingParcelsLabel_ = value;
      SetValue(value, FcParcelListCaption(site));
      FcFitLine(line);
    }
  }
  for (TKXDataObject* parcel : titledeed::RecordsOf(item_->GetList("Pozemky"))) {
    // Stacking inside the loop brings the row's height up to date, and MakeLine starts the next
    // line at that height.
    FcStackPanels(rowPanel_, kFcRowBorder);
    TKXPanel* line = MakeLine("Parcela", &value);
    parcelLabel_ = value;
    SetValue(value, FcUnitParcelText(*parcel));
    FcFitLine(line);
    TKXList* parts = parcel->GetList("StavbySoucasti");
    // Cleared for each parcel, so that after the loop it belongs to the last one or is null.
    // Otherwise a refresh could write the last parcel's part into an earlier parcel's line.
    partBuildingLabel_ = nullptr;
    if (parcel->GetBool("StavbaJeSoucasti") && parts && parts->GetCount()) {
      FcStackPanels(rowPanel_, kFcRowBorder);
      line = MakeLine("součástí je stavba"_cp, &value);
      partBuildingLabel_ = value;
      SetValue(value, FcBuildingCaption(*titledeed::RecordAt(parts, 0)));
      FcFitLine(line);
    }
  }
}

// Building rights.

std::vector<AnsiString> TFunkcniCelkyPravoStavbyItem::Values() { return FcBuildingRightRowValues(*item_); }

TFunkcniCelkyRow::Handlers TFunkcniCelkyPravoStavbyItem::RowHandlers() const {
  return {&TFFCFunkcniCelky::KXButton14Click, &TFFCFunkcniCelky::KXButton15Click,
          &TFFCFunkcniCelky::KXButton14AddClick};
}

void TFunkcniCelkyPravoStavbyItem::BuildLines(bool refresh) {
  // The parcels line is made on the first build only and is never dropped, so a refresh just
  // rewrites its text.
  if (!parcelsLine_ && !refresh) {
    TKXWinControl* value = nullptr;
    parcelsLine_ = MakeLine("k pozemku p.č.:"_cp, &value);
    parcelsLine_->setObjectName("ParcelsLine");
    parcelsLabel_ = value;
  }
  SetValue(parcelsLabel_, FcRightParcelsText(*item_));
  if (parcelsLine_) FcFitLine(parcelsLine_);
  // The building is looked up in the identification's own list rather than in lvs_, so the result
  // does not depend on which deeds the row was given. Without an identification no building is
  // found.
  TKXList* future = identification_ ? identification_->GetList("Listy vlastnictvi BS") : nullptr;
  TKXDataObject* building = FcBuildingByIndex(future, item_->GetDword("StavbaIdx"));
  if (!building) {
    DropLine(buildingLine_);
    return;
  }
  if (!buildingLine_) {
    TKXWinControl* value = nullptr;
    buildingLine_ = MakeLine("Součástí je stavba:"_cp, &value, parcelsLine_);
    buildingLine_->setObjectName("BuildingLine");
    buildingLabel_ = value;
    // Only a line made during a refresh is scaled here, as the first build scales the whole row
    // once the lines are done.
    if (refresh && scaled_) ScaleControlBy(buildingLine_, Globals->ScalePercentage, 100);
  }
  SetValue(buildingLabel_, FcBuildingUseCaption(*building));
  FcFitLine(buildingLine_);
}
