/*
 * Forms the common frame of the agricultural land methods: a parcel sheet whose columns, captions
 * and rules come from the tables of the given member, followed by optional index coefficients, the
 * share and the easement. Sheet events are translated from column numbers to column roles and
 * passed on to the functions that hold the rules, and the sheet is refreshed when they change a
 * parcel. Positions are computed by hand, so a change in the height of the sheet or of the warning
 * label moves the parts below it and ends in StackParts. Handlers look up the parcel and the
 * identification data afresh and mostly do nothing if either is absent.
 */
#include "appraisal/methods/land/forms/ZSLandFrame.h"

#include "appraisal/sections/forms/FormRows.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/forms/VBremenaFrame.h"
#include "appraisal/methods/cost/forms/VPodilFrame.h"
#include "appraisal/methods/land/agri/CadastreParcelServices.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/verification/CadastreViewer.h"
#include "appraisal/methods/land/forms/ZSIndexFrames.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QDesktopServices>
#include <QFont>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace {

constexpr int kZSMargin = 8;
// Also the least height FollowSheet reckons with, so a sheet with few lines does not pull the
// parts below it upwards.
constexpr int kZSSheetHeight = 170;
// Room for the sheet's border and its vertical scroll bar.
constexpr int kZSSheetChrome = 24;
constexpr int kZSButtonHeight = 26;

// Indexed by the numeric value of AgriLandMember, so the order must follow that enumeration.
const char* const kZSFrameNames[kAgriLandMemberCount] = {
    "ZSJTCPorovMainFrame", "ZSBpejPorovMainFrame", "ZSHRREMainFrame",         "ZSChmelniceMainFrame",
    "ZSLesMainFrame",      "ZSSadMainFrame",       "ZSTravaHRREMainFrame", "ZSViniceVynosMainFrame",
    "ZSOstatniMainFrame"};

// Used for the column itself and again in BuildSheet for the sum of the widths, so the sheet fits
// its columns exactly.
int ZSColumnWidth(const AgriColumn& column) {
  switch (column.role) {
    case AgriColumnRole::TitleDeed: return 160;
    case AgriColumnRole::Slash: return 12;
    case AgriColumnRole::Subdivision: return 92;
    case AgriColumnRole::Species: return 110;
    case AgriColumnRole::Region: return 90;
    case AgriColumnRole::PartNumber: return 50;
    case AgriColumnRole::Origin: return 110;
    case AgriColumnRole::Verify: return 110;
    case AgriColumnRole::Split: return 120;
    case AgriColumnRole::UnitPrice: return 110;
    case AgriColumnRole::Detail:
    case AgriColumnRole::Validated: return 58;
    default: return 72;
  }
}

TGridColumnType ZSColumnType(AgriColumnKind kind) {
  switch (kind) {
    case AgriColumnKind::Choice: return gctSelection;
    case AgriColumnKind::StaticText: return gctStatic;
    case AgriColumnKind::Check: return gctCheck;
    case AgriColumnKind::Button: return gctButton;
    default: return gctEdit;
  }
}

// Translates one table entry into a sheet column. A missing item becomes an empty reference. For a
// button the caption goes on the button in the rows, and the column's heading stays empty.
void ZSAddColumn(TKXSheet& sheet, const AgriColumn& column) {
  const bool button = column.kind == AgriColumnKind::Button;
  TGridColumn* added = sheetcolumns::AddColumn(sheet, column.item ? column.item : "", button ? "" : column.caption,
                                               ZSColumnType(column.kind), ZSColumnWidth(column));
  if (button) added->StaticText = column.caption;
  if (column.role == AgriColumnRole::Slash) added->StaticText = "/";
  if (column.kind == AgriColumnKind::Number) {
    sheetcolumns::Decimals(added, column.decimals);
    added->AllowedNaN = column.mayBeEmpty;
    // An infinite or NaN limit in the table means no limit on that side, so only finite ones are
    // set.
    if (std::isfinite(column.minimum)) added->SetMinValue(column.minimum);
    if (std::isfinite(column.maximum)) added->SetMaxValue(column.maximum);
  } else if (column.mayBeEmpty) {
    added->AllowedNaN = true;
  }
}

eEnableCell ZSEnableOf(AgriCellState state) {
  switch (state) {
    case AgriCellState::Editable: return ecEnabled;
    // Read-only cells are mapped to the disabled state here, not to ecReadOnly.
    case AgriCellState::ReadOnly: return ecDisabled;
    case AgriCellState::Hidden: return ecHidden;
  }
  return ecEnabled;
}

}  // namespace

// The order matters. Sheet, warning label and guidance each take their position from the panel's
// height so far, Loaded supplies the data, and the sub-frames follow because they need it.
// ShowTableGaps comes last, since it reads the data and stacks all the parts.
TZSLandMainFrame::TZSLandMainFrame(QWidget* owner, AgriLandMember member) : TKXMainFrame(owner), member_(member) {
  setObjectName(kZSFrameNames[std::size_t(member)]);
  column_ = new QWidget(this);
  column_->move(0, 0);
  BuildSheet();
  BuildTableGaps();
  BuildGuidance();
  Loaded();
  // The sub-frames take their data from this frame, which has it only now.
  SetSubFrameContainer(column_);
  const AgriIndexFrame indexKind = AgriLandMemberOf(member).indexFrame;
  // At most one of the two frames is created; a member with neither kind leaves index_ as it is.
  if (indexKind == AgriIndexFrame::Jtc) index_ = new TFZSJTCIndexFrame(this);
  if (indexKind == AgriIndexFrame::Bpej) index_ = new TFZSIndexFrame(this);
  share_ = new TFVPodilFrame(this);
  // The easement the method takes off the price, under the share it applies after it.
  easement_ = new TFVBremenaFrame(this);
  ShowTableGaps();
}

void TZSLandMainFrame::BuildSheet() {
  sheetPanel_ = new TKXPanel(column_);
  sheetPanel_->setObjectName("KXPanel1");
  sheetPanel_->SetBevelOuter(bvNone);
  auto* title = new TKXLabel(sheetPanel_);
  title->setObjectName("TitleLabel");
  title->SetText(AgriLandMemberOf(member_).caption);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setGeometry(kZSMargin, 6, 700, 18);
  sheet_ = new TKXSheet(sheetPanel_);
  sheet_->setObjectName("KXSheet3");
  sheet_->Reference = "Pozemky";
  sheet_->ExtraLineText = "Přidat další pozemek ..."_cp;
  // Starts with the room for border and scroll bar, then adds up the column widths.
  int width = kZSSheetChrome;
  for (const AgriColumn& column : AgriLandColumns(member_)) {
    ZSAddColumn(*sheet_, column);
    width += ZSColumnWidth(column);
  }
  sheet_->setGeometry(kZSMargin, 30, width, kZSSheetHeight);
  // Remembers the bottom edge the panel is currently laid out for, at first 30 + 170 - 1 = 199.
  // FollowSheet measures its shift from this value.
  sheetBottom_ = sheet_->geometry().bottom();
  verifyAll_ = new TKXButton(sheetPanel_);
  verifyAll_->setObjectName(member_ == AgriLandMember::JtcComparison ? "KXButton4" : "KXButton2");
  verifyAll_->SetCaption("Ověřit v katastru nemovitostí"_cp);
  verifyAll_->setGeometry(kZSMargin, sheet_->geometry().bottom() + 6, 220, kZSButtonHeight);
  // A hidden button still keeps its space, because the panel's height is computed from its
  // position either way.
  verifyAll_->setVisible(AgriLandMemberOf(member_).verifyAllShown);
  verifyAll_->OnClick = [this](TKXWinControl*) { VerifyAllClick(); };
  sheetPanel_->resize(width + 2 * kZSMargin, verifyAll_->geometry().bottom() + 6);

  sheet_->OnSelectionSetParams = [this](TSheetSender, int row, int col, const AnsiString&, const SelItem*& params) {
    KXSheet3SelectionSetParams(row, col, params);
  };
  // Set after the layout is complete, as FollowSheet relies on sheetBottom_ and on the parts below
  // the sheet.
  sheet_->OnResize = [this](TSheetModel*) { FollowSheet(); };
  sheet_->OnColumnShow = [this](TSheetModel*, int col, const AnsiString&, bool& visible) {
    KXSheet3ColumnShow(col, visible);
  };
  sheet_->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    KXSheet3EditControlEnable(row, col, enabled);
  };
  sheet_->OnButtonTextChanged = [this](TSheetModel*, int col, int row, AnsiString& text) {
    KXSheet3ButtonTextChanged(col, row, text);
  };
  sheet_->OnButtonClick = [this](TSheetModel*, int row, int col, const AnsiString&) { KXSheet3ButtonClick(row, col); };
  sheet_->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) { KXSheet3DataChanged(row, col); };
  sheet_->OnValidateField = [this](TKXWinControl*, int col, int, const void* value, const AnsiString&,
                                   TKXString& message, bool& result) {
    KXSheet3ValidateField(col, value, message, result);
  };
  sheet_->OnLineInserted = [this](TSheetModel*, TKXDataObject* line, TKXDataObject*, int) {
    KXSheet3LineInserted(line);
  };
  sheet_->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject* item) { KXSheet3LineDeleted(item); };
  sheet_->OnCanInsertLine = [this](TSheetModel*, int, bool& can) { KXSheet3CanInsertLine(can); };
  sheet_->OnCanDeleteLine = [this](TSheetModel*, int, bool& can) { KXSheet3CanDeleteLine(can); };
}

// Shifts whatever lies below the sheet by the change in its height. If the sheet grows from 170 to
// 230, the bottom goes from 199 to 259, so the verify button moves from 205 to 265 and the panel
// gets 60 higher. Shrinking gives a negative shift.
void TZSLandMainFrame::FollowSheet() {
  const int bottom = sheet_->y() + std::max(sheet_->height(), kZSSheetHeight) - 1;
  const int shift = bottom - sheetBottom_;
  if (shift == 0) return;
  // Only direct children are moved, because deeper ones travel with their parents. The comparison
  // needs the old bottom edge, so sheetBottom_ is updated after the loop.
  for (QWidget* part : sheetPanel_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (part != sheet_ && part->y() > sheetBottom_) part->move(part->x(), part->y() + shift);
  sheetPanel_->resize(sheetPanel_->width(), sheetPanel_->height() + shift);
  sheetBottom_ = bottom;
  StackParts();
}

void TZSLandMainFrame::BuildTableGaps() {
  tableGaps_ = new QLabel(sheetPanel_);
  tableGaps_->setObjectName("TableGapsLabel");
  tableGaps_->setWordWrap(true);
  QPalette red = tableGaps_->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  tableGaps_->setPalette(red);
  tableGaps_->setFixedWidth(std::min(sheetPanel_->width() - 2 * kZSMargin, 900));
  // The label sits at the panel's lower edge but does not enlarge the panel while hidden. The
  // guidance therefore starts at the same height, and ShowTableGaps pushes it down when there is
  // something to show.
  tableGaps_->move(kZSMargin, sheetPanel_->height());
  tableGaps_->hide();
}

// Shows the gaps reported for the current data, one per line, and makes or takes back the room for
// them. Without data there are no gaps and the label is hidden.
void TZSLandMainFrame::ShowTableGaps() {
  TKXDataObject* data = GetDataObject();
  const std::vector<AnsiString> gaps = data ? AgriLandTableGaps(member_, *data) : std::vector<AnsiString>{};
  QString text;
  for (const AnsiString& gap : gaps) text += (text.isEmpty() ? "" : "\n") + AnsiToQString(gap);
  // The guidance below the label moves with its height.
  const int before = tableGaps_->isHidden() ? 0 : tableGaps_->height() + 4;
  tableGaps_->setText(text);
  tableGaps_->setVisible(!gaps.empty());
  // The width is fixed, so adjustSize changes the height to fit the wrapped text.
  tableGaps_->adjustSize();
  const int after = gaps.empty() ? 0 : tableGaps_->height() + 4;
  // Only the difference is applied. A label 20 high that appears moves the guidance by 24; if it
  // then grows to 37, the guidance moves by a further 41 - 24 = 17.
  if (after != before) {
    for (QWidget* part : sheetPanel_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (part != tableGaps_ && part->y() >= tableGaps_->y()) part->move(part->x(), part->y() + after - before);
    sheetPanel_->resize(sheetPanel_->width(), sheetPanel_->height() + after - before);
  }
  StackParts();
}

void TZSLandMainFrame::BuildGuidance() {
  const AgriLandMemberInfo& info = AgriLandMemberOf(member_);
  // Members without a heading get no guidance at all, and the panel keeps its height.
  if (!info.guidanceHeading) return;
  auto* heading = new TKXLabel(sheetPanel_);
  heading->setObjectName("GuidanceHeading");
  heading->SetText(info.guidanceHeading);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  // The same height at which BuildTableGaps put the hidden label, so the heading passes the >=
  // test in ShowTableGaps and moves with it.
  const int top = sheetPanel_->height();
  heading->setGeometry(kZSMargin, top, 400, 18);
  QString lines;
  for (const char* line : info.guidanceLines) lines += AnsiToQString(line) + '\n';
  auto* memo = new QLabel(lines.trimmed(), sheetPanel_);
  memo->setObjectName("GuidanceMemo");
  memo->setWordWrap(true);
  memo->setFrameShape(QFrame::StyledPanel);
  memo->setMargin(4);
  const int width = std::min(sheetPanel_->width() - 2 * kZSMargin, 900);
  // The width has to be fixed before adjustSize, which needs it to work out the height of the
  // wrapped text.
  memo->setFixedWidth(width);
  memo->move(kZSMargin, top + 20);
  memo->adjustSize();
  sheetPanel_->resize(sheetPanel_->width(), memo->geometry().bottom() + 8);
}

// Lines the parts up at the left edge, lets StackRows arrange them vertically with a spacing of 6,
// and then fits the column and the frame to the result. It has to run after any change in the
// height of a part.
void TZSLandMainFrame::StackParts() {
  for (QWidget* part : column_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) part->move(0, part->y());
  const int height = StackRows(column_, 6);
  int width = 0;
  // The widest part sets the width, measured after the stacking.
  for (QWidget* part : column_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    width = std::max(width, part->x() + part->width());
  column_->resize(width, height);
  setMinimumSize(width, height + 10);
  resize(width, height + 10);
}

// Gives the title deed section of the document, or null without a document or if the section is
// missing. The type is tested first, so GetDataObject is asked only for an item known to be a data
// object.
TKXDataObject* TZSLandMainFrame::Identification() const {
  TKXReview* review = FindDocumentContext(const_cast<TZSLandMainFrame*>(this));
  if (!review) return nullptr;
  TKXDataObject& root = review->GetRootData();
  return root.TestData("Listy vlastnictvi") == dtDataObject ? root.GetDataObject("Listy vlastnictvi") : nullptr;
}

TKXDataObject* TZSLandMainFrame::ParcelAt(int row) const {
  TKXDataObject* data = GetDataObject();
  TKXList* parcels = data ? data->GetList("Pozemky") : nullptr;
  // The range is checked on the signed row, before the cast to 16 bits. A row at or past the count
  // has no parcel and gives null, which the handlers take as nothing to do.
  if (!parcels || row < 0 || row >= parcels->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(parcels->GetItem(std::uint16_t(row))->GetInternalData());
}

void TZSLandMainFrame::KXSheet3SelectionSetParams(int, int col, const SelItem*& params) {
  AgriColumnRole role;
  if (!AgriColumnRoleAt(member_, col, role)) return;
  // Columns other than the title deed use the member's own choices if it has any; otherwise they
  // fall through to the title deed choices below.
  if (role != AgriColumnRole::TitleDeed) {
    if (const SelItem* own = AgriOwnChoices(member_)) {
      params = own;
      return;
    }
  }
  TKXDataObject* identification = Identification();
  if (!identification) return;
  // Rebuilt on each request, so the choices match the current deeds. They live in a member because
  // the sheet receives a pointer to the rows that must outlast this call.
  lvChoices_.Build(*identification);
  lvChoicesBuilt_ = true;
  params = lvChoices_.Rows();
}

void TZSLandMainFrame::KXSheet3ColumnShow(int col, bool& visible) {
  // Columns other than the title deed keep the visibility they came with.
  if (col != AgriColumnOf(member_, AgriColumnRole::TitleDeed)) return;
  TKXDataObject* identification = Identification();
  visible = identification && IsLvColumnShown(*identification);
}

// Without a parcel or a known role the cell keeps the state the sheet proposed.
void TZSLandMainFrame::KXSheet3EditControlEnable(int row, int col, eEnableCell& enabled) {
  TKXDataObject* parcel = ParcelAt(row);
  AgriColumnRole role;
  if (!parcel || !AgriColumnRoleAt(member_, col, role)) return;
  enabled = ZSEnableOf(AgriParcelCellState(member_, role, *parcel));
}

// Column comes before row here, the reverse of the other handlers. Only the verify column gets a
// text that depends on the parcel.
void TZSLandMainFrame::KXSheet3ButtonTextChanged(int col, int row, AnsiString& text) {
  TKXDataObject* parcel = ParcelAt(row);
  if (parcel && col == AgriColumnOf(member_, AgriColumnRole::Verify)) text = VerifyButtonText(*parcel);
}

void TZSLandMainFrame::KXSheet3ButtonClick(int row, int col) {
  TKXDataObject* parcel = ParcelAt(row);
  AgriColumnRole role;
  if (!parcel || !AgriColumnRoleAt(member_, col, role)) return;
  if (role == AgriColumnRole::Detail) DetailClick(*parcel);
  if (role == AgriColumnRole::Verify) VerifyClick(*parcel);
  if (role == AgriColumnRole::Split) SplitClick(row);
}

// Returns true if the warning was shown, which tells the caller to stop.
bool TZSLandMainFrame::WarnWithoutTitleDeeds(TKXDataObject& identification) const {
  if (HasTitleDeeds(identification)) return false;
  ShowMessageBox(kNoTitleDeedsText, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  return true;
}

void TZSLandMainFrame::DetailClick(TKXDataObject& parcel) {
  TKXDataObject* identification = Identification();
  if (!identification || WarnWithoutTitleDeeds(*identification)) return;
  // The services are looked up at each click, and a missing one is reported to the user in place
  // of the action.
  const TCadastreParcelServices* services = CadastreParcelServices();
  if (!services || !services->showParcelDetail) {
    ShowMissingFeature();
    return;
  }
  TKXDataObject* deed = ParcelTitleDeedOf(*identification, parcel, true);
  // The municipality is written to the parcel before the detail is opened, so the service finds it
  // there. Without a deed the parcel keeps its value.
  if (deed) parcel.SetDword("Obec", titledeed::ChosenMunicipality(*deed, "Obec"));
  services->showParcelDetail(parcel, *identification, deed);
  // The vineyard's frame lowers only the identification's flag.
  if (!parcel.GetBool("IsValidated"))
    MarkParcelValidated(*identification, false, member_ == AgriLandMember::Vineyard ? nullptr : deed);
  sheet_->Refresh();
}

// The action depends on the state of the parcel and the identification. Three outcomes end inside
// the switch, and only Verify goes on to the service.
void TZSLandMainFrame::VerifyClick(TKXDataObject& parcel) {
  TKXDataObject* identification = Identification();
  if (!identification) return;
  switch (VerifyClickAction(*identification, parcel)) {
    case VerifyClick::WarnNoTitleDeeds: WarnWithoutTitleDeeds(*identification); return;
    case VerifyClick::Nothing: return;
    case VerifyClick::OpenViewer: QDesktopServices::openUrl(CadastreViewerUrl(parcel)); return;
    case VerifyClick::Verify: break;
  }
  const TCadastreParcelServices* services = CadastreParcelServices();
  if (!services || !services->verifyParcel) {
    ShowMissingFeature();
    return;
  }
  TKXString message;
  // Success is shown by refreshing the sheet; failure leaves the sheet alone and shows the message
  // the service filled in.
  if (services->verifyParcel(parcel, ParcelTitleDeedOf(*identification, parcel, true), message)) {
    sheet_->Refresh();
    return;
  }
  ShowMessageBox(message.c_str(), "Ověření v KN"_cp, MB_OK | MB_ICONINFORMATION);
}

void TZSLandMainFrame::SplitClick(int row) {
  // The copy goes directly below its source: splitting row 2 inserts at row 3. If the insertion is
  // refused, nothing is marked.
  if (!sheet_->InsertCopyOfDataLine(row + 1, row)) return;
  // Both parcels are looked up after the insertion, when row + 1 is the copy.
  TKXDataObject* parcel = ParcelAt(row);
  TKXDataObject* copy = ParcelAt(row + 1);
  if (parcel && copy) MarkSplitParts(*parcel, *copy);
  sheet_->Refresh();
}

void TZSLandMainFrame::KXSheet3DataChanged(int row, int col) {
  TKXDataObject* parcel = ParcelAt(row);
  TKXDataObject* identification = Identification();
  AgriColumnRole role;
  if (!parcel || !identification || !AgriColumnRoleAt(member_, col, role)) return;
  // The choices are passed only if they have been built at least once, otherwise null. The refresh
  // depends on the result, while the gaps are worked out again in either case.
  if (AgriParcelChanged(member_, role, *identification, *parcel, lvChoicesBuilt_ ? &lvChoices_ : nullptr,
                        OptionGroup(ogCount)))
    sheet_->Refresh();
  ShowTableGaps();
}

// The value is taken as text. For a column without a role the result and the message stay as the
// sheet set them.
void TZSLandMainFrame::KXSheet3ValidateField(int col, const void* value, TKXString& message, bool& result) {
  AgriColumnRole role;
  if (AgriColumnRoleAt(member_, col, role))
    result = ValidateAgriParcelField(role, static_cast<const char*>(value), message);
}

// The gaps are updated even without identification data, as they depend on the method's own data.
void TZSLandMainFrame::KXSheet3LineInserted(TKXDataObject* line) {
  TKXDataObject* identification = Identification();
  if (line && identification) AgriParcelInserted(*identification, *line);
  ShowTableGaps();
}

// The item's row is not used; the remaining list and the deleted item are handed on together.
void TZSLandMainFrame::KXSheet3LineDeleted(TKXDataObject* item) {
  TKXDataObject* identification = Identification();
  TKXDataObject* data = GetDataObject();
  TKXList* parcels = data ? data->GetList("Pozemky") : nullptr;
  if (identification && parcels) AgriParcelDeleted(*identification, *parcels, item);
  ShowTableGaps();
}

// Can only withdraw the permission, so a refusal already in place is kept.
void TZSLandMainFrame::KXSheet3CanInsertLine(bool& can) {
  if (!AgriSheetChangesLines(member_)) can = false;
}

void TZSLandMainFrame::KXSheet3CanDeleteLine(bool& can) {
  if (!AgriSheetChangesLines(member_)) can = false;
}

void TZSLandMainFrame::VerifyAllClick() {
  TKXDataObject* identification = Identification();
  TKXDataObject* data = GetDataObject();
  TKXList* parcels = data ? data->GetList("Pozemky") : nullptr;
  // An identification already marked as validated has nothing left to verify, so the click is
  // ignored without a message.
  if (!identification || !parcels || identification->GetBool("IsValidated")) return;
  // The warning about missing title deeds comes before the test for the service, so at most one
  // message appears.
  if (WarnWithoutTitleDeeds(*identification)) return;
  const TCadastreParcelServices* services = CadastreParcelServices();
  if (!services || !services->verifyParcel) {
    ShowMissingFeature();
    return;
  }
  // The whole list is handled in one call, and the sheet is refreshed once afterwards, whatever
  // the outcome.
  VerifyAllParcels(*services, *identification, *parcels);
  sheet_->Refresh();
}
