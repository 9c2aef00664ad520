// The grid's binding: its patterns, the paths of its cells, the cell texts and its height.
#include "KXGrid.h"

#include "GridCellPath.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/labels/KXImageList.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"

#include <QApplication>

namespace {

QPointer<TKXGrid> lastGridLeft;

// The form or frame whose components the grid's patterns are.
QObject* PatternOwner(QWidget* grid) {
  for (QObject* o = grid->parent(); o; o = o->parent()) {
    const std::int32_t tag = ComponentTag(o);
    if (tag == tagForm || tag == tagFrame) return o;
  }
  return grid->window();
}

// The owner's component of that name, if any.
QObject* FindPattern(QObject* owner, const AnsiString& name) {
  if (name.empty() || name[0] == '*') return nullptr;
  return owner->findChild<QObject*>(QString::fromLatin1(name.c_str()));
}

// A pattern lends its cells its look and kind and holds no data of its own: its paths are those
// of a list element's items, which the form's record that it would load from does not hold.
void MarkAsPattern(QObject* pattern) {
  if (auto* control = dynamic_cast<TKXWinControl*>(pattern)) control->ControlFunction = cfGridPattern;
}

}  // namespace

TKXGrid::TKXGrid(QWidget* parent) : TKXStringGrid(parent) {
  Tag = tagGrid;
  NavigationMarks = nmControl;
  DefaultDrawing = false;
  const TColor face = GetSystemColor(eSystemColor::ButtonFace);
  QPalette look = palette();
  look.setColor(QPalette::Window, QColor(face & 0xFF, (face >> 8) & 0xFF, (face >> 16) & 0xFF));
  setPalette(look);
  previousCol_ = Col();
  previousRow_ = Row();
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this, &TKXGrid::FocusChanged);
}

TKXGrid::~TKXGrid() {
  busy_ = true;
  disconnect(focusConnection_);
  if (lastGridLeft == this) lastGridLeft = nullptr;
}

TKXGrid* TKXGrid::LastGridLeft() { return lastGridLeft; }

void TKXGrid::RecordAsLastGridLeft() { lastGridLeft = this; }

void TKXGrid::Loaded() {
  SetColumnObjects();
  GetData();
  UpdateHeight();
}

TKXDataObject* TKXGrid::DataObject() const { return GetOwnerDataObject(const_cast<TKXGrid*>(this)); }

TKXList* TKXGrid::BoundList() const {
  TKXDataObject* data = DataObject();
  if (!data || Reference.empty()) return nullptr;
  return data->GetList(Reference.c_str());
}

// The patterns made by now are marked at once, so that loading the form passes them by; one made
// later is marked when the grid finds its patterns.
void TKXGrid::SetColControls(const std::vector<AnsiString>& names) {
  colControls_ = names;
  if (ColCount() != int(names.size())) SetColCount(int(names.size()));
  QObject* owner = PatternOwner(this);
  for (const AnsiString& name : names) MarkAsPattern(FindPattern(owner, name));
}

void TKXGrid::SetColumnObjects() {
  if (patternsBuilt_) return;
  patternsBuilt_ = true;
  QObject* owner = PatternOwner(this);
  patterns_.assign(std::size_t(ColCount()), nullptr);
  for (int col = 0; col < ColCount() && col < int(colControls_.size()); ++col) {
    patterns_[std::size_t(col)] = FindPattern(owner, colControls_[std::size_t(col)]);
    MarkAsPattern(patterns_[std::size_t(col)]);
  }
}

QObject* TKXGrid::Pattern(int col) const {
  return col >= 0 && col < int(patterns_.size()) ? patterns_[std::size_t(col)].data() : nullptr;
}

eGridPatternKind TKXGrid::PatternKind(int col) const {
  QObject* pattern = Pattern(col);
  if (!pattern) return eGridPatternKind::None;
  if (auto* control = dynamic_cast<TKXWinControl*>(pattern)) return PatternKindOfTag(control->Tag, true);
  if (dynamic_cast<TKXImageList*>(pattern)) return eGridPatternKind::ImageList;
  return eGridPatternKind::None;
}

AnsiString TKXGrid::GetCellReference(int col) const {
  QObject* pattern = Pattern(col);
  if (auto* control = dynamic_cast<TKXWinControl*>(pattern)) return control->Reference;
  if (auto* images = dynamic_cast<TKXImageList*>(pattern)) return images->Reference;
  return AnsiString();
}

void TKXGrid::ComposeCellReference(AnsiString& text, int col, int row) const {
  text = ComposeCellPath(Reference, text.empty() ? GetCellReference(col) : text, ReferenceType, row);
}

void TKXGrid::SetCell(int col, int row, const AnsiString& text) {
  SetCellText(col, row, text);
  if (col == Col() && row == Row() && editor_) GetData(col, row);
  RepaintCell(col, row);
}

void TKXGrid::RepaintCell(int col, int row) {
  if (col < 0 || row < 0) return;
  if (col == Col() && row == Row() && editor_) editor_->update();
  InvalidateCell(col, row);
}

void TKXGrid::ChangeData() {
  if (OnDataChanged) OnDataChanged(this, Col(), Row());
  CallHook(Globals->OnDataChanged, this);
}

// A grid whose height follows its rows shows them all and needs no vertical bar.
void TKXGrid::SetHeightForRows(int rows) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  resize(width(), rows * GetDefaultRowHeight() + 4);
}

void TKXGrid::UpdateHeight() {
  if (AutoHeight) SetHeightForRows(RowCount() + 1);
}

std::uint8_t TKXGrid::AllowedCell(int col, int row) {
  if (!OnEnableCell) return 0;
  eEnableCell enabled = ecEnabled;
  OnEnableCell(this, col, row, enabled);
  return enabled;
}

bool TKXGrid::CanEnter(int col, int row) { return HasEditor(PatternKind(col)) && AllowedCell(col, row) == 0; }

void TKXGrid::DeleteRow(int row) { TKXStringGrid::DeleteRow(row); }

bool TKXGrid::Contains(const QWidget* widget) const { return widget && (widget == this || isAncestorOf(widget)); }
