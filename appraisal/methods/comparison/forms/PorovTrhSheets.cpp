// The two sheets of the market comparison frame, the commands on comparables and the
// coefficient templates.
#include "appraisal/methods/comparison/forms/PorovTrhFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/WindowForward.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/methods/comparison/forms/ComparableWindowOpener.h"
#include "appraisal/methods/comparison/market/CoefficientTables.h"
#include "appraisal/methods/comparison/market/CoefficientTemplates.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <string>

namespace {

// The sheet laid out again after a comparable opened from it gives its cell the focus, and with
// it the appraisal's window the front of the work space: the comparable's window comes back in
// front of it.
void BackInFront(QWidget* window) {
  // Callers hold the window in a QPointer, so one destroyed during the refresh or recalculation
  // before this call arrives as null and is left alone.
  if (window) BringWindowForward(*window);
}

// Coefficient columns run from 5 up to, but not including, this one: ten in all, with the
// coefficient at position n of the list in column 5 + n.
constexpr int kTrhSheetsTotalColumn = 15;
constexpr int kTrhSheetsFirstCoefficientColumn = 5;
constexpr int kTrhSheetsEditColumn = 18;
constexpr int kTrhSheetsDeleteColumn = 19;

// Compares addresses, not contents, so two definitions with equal values are still told apart. A
// null list and a record outside the list both give -1.
int TrhSheetsIndexIn(TKXList* list, const TKXDataObject* record) {
  for (std::uint16_t i = 0; list && i < list->GetCount(); ++i)
    if (list->GetItem(i)->GetInternalData() == record) return i;
  return -1;
}

// A verdict may refuse without a message; the command is then turned down with no box shown.
void TrhSheetsWarn(const char* message) {
  if (message) ShowMessageBox(message, "Upozornění"_cp, MB_ICONINFORMATION);
}

// Runs the handler on a double click of the watched widget.
class TrhSheetsDoubleClickFilter : public QObject {
 public:
  // The parent owns the filter, so passing the watched sheet as parent makes the filter, and the
  // handler it holds, go together with the sheet.
  TrhSheetsDoubleClickFilter(QObject* parent, std::function<void()> handler)
      : QObject(parent), handler_(std::move(handler)) {}

 protected:
  // The handler runs before the sheet sees the double click. QObject's own filter then returns
  // false, so the event is not swallowed and the sheet still handles it afterwards.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) handler_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

// Both sheets must exist by now, as their callbacks are set directly. The handlers capture this
// frame, and the focus connection names it as context, so Qt drops that connection when the frame
// is destroyed.
void TFPorovTrhFrame::ConnectSheets() {
  definitions_->OnCanInsertLine = [this](TSheetModel* s, int i, bool& can) { KXSheet1CanInsertLine(s, i, can); };
  definitions_->OnLineInserted = [this](TSheetModel* s, TKXDataObject* line, TKXDataObject*, int) {
    KXSheet1LineInserted(s, line);
  };
  definitions_->OnCanDeleteLine = [this](TSheetModel* s, int i, bool& can) { KXSheet1CanDeleteLine(s, i, can); };
  definitions_->OnLineDeleted = [this](TSheetModel* s, int row, TKXDataObject*) { KXSheet1LineDeleted(s, row); };
  definitions_->OnDataChanged = [this](TSheetModel* s, int row, int col, const AnsiString&) {
    KXSheet1DataChanged(s, row, col);
  };
  definitions_->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    KXSheet1EditControlEnable(row, col, enabled);
  };
  comparables_->OnColumnShow = [this](TSheetModel* s, int col, const AnsiString&, bool& visible) {
    KXSheet2ColumnShow(s, col, visible);
  };
  comparables_->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    KXSheet2EditControlEnable(row, col, enabled);
  };
  comparables_->OnDataChanged = [this](TSheetModel* s, int row, int col, const AnsiString&) {
    KXSheet2DataChanged(s, row, col);
  };
  comparables_->OnLineInserted = [this](TSheetModel* s, TKXDataObject*, TKXDataObject*, int) {
    KXSheet2LineInserted(s);
  };
  comparables_->OnCanDeleteLine = [this](TSheetModel* s, int i, bool& can) { KXSheet2CanDeleteLine(s, i, can); };
  comparables_->OnLineDeleted = [this](TSheetModel* s, int row, TKXDataObject* item) {
    KXSheet2LineDeleted(s, row, item);
  };
  comparables_->OnButtonClick = [this](TSheetModel* s, int row, int col, const AnsiString&) {
    KXSheet2ButtonClick(s, row, col);
  };
  comparables_->installEventFilter(new TrhSheetsDoubleClickFilter(comparables_, [this] { KXSheet2DblClick(); }));
  // The commands on the current comparable are offered while the user stands in the sheet;
  // moving to one of them does not leave it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // Qt reports a null widget when the application loses the focus, for instance to another
    // program. The two commands then keep their state instead of being switched off.
    if (!now) return;
    if (now == comparables_ || comparables_->isAncestorOf(now))
      KXSheet2Enter();
    else if (now != buttons_[2] && now != buttons_[3])
      KXSheet2Exit();
  });
}

TKXList* TFPorovTrhFrame::Comparables() const { return GetDataObject() ? GetDataObject()->GetList("Seznam") : nullptr; }

// The one place where a sheet row becomes a record: a negative row, a row past the end or a
// missing list gives null, so callers test the result instead of checking ranges themselves.
TKXDataObject* TFPorovTrhFrame::ComparableAt(int row) const {
  TKXList* list = Comparables();
  if (!list || row < 0 || row >= list->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(list->GetItem(std::uint16_t(row))->GetInternalData());
}

// Gives the sheet's current line only when a comparable stands behind it, and otherwise -1, which
// the callers take as nothing to open.
int TFPorovTrhFrame::CurrentComparable() const {
  return ComparableAt(comparables_->CurrentLine) ? comparables_->CurrentLine : -1;
}

// Visibility is settled before the repaint, because a change of coefficientCount_ changes which
// coefficient columns KXSheet2ColumnShow lets through.
void TFPorovTrhFrame::RefreshComparables() {
  comparables_->CheckColVisibility();
  comparables_->Refresh();
}

void TFPorovTrhFrame::RefreshDefinitions() { definitions_->Refresh(); }

// ---- the definitions sheet

void TFPorovTrhFrame::KXSheet1CanInsertLine(TSheetModel*, int, bool& can) {
  const DefinitionVerdict verdict = MayAddDefinition(DefinitionModeOf(Rules()), coefficientCount_);
  if (!verdict.allowed) TrhSheetsWarn(verdict.message);
  can = verdict.allowed;
}

void TFPorovTrhFrame::KXSheet1LineInserted(TSheetModel*, TKXDataObject* line) {
  // The sheet hands over the record, not its place, so the position is looked up in the list. A
  // record that is not found leaves the definitions, the count and both sheets as they are.
  const int position = TrhSheetsIndexIn(Data().GetList("Koeficienty"), line);
  if (position < 0) return;
  DefinitionInserted(Data(), std::uint16_t(position), LabelsAsFactors());
  // The count is taken again from the list before the refreshes, since the comparables sheet shows
  // as many coefficient columns as it says.
  coefficientCount_ = std::uint8_t(Data().GetList("Koeficienty")->GetCount());
  RefreshDefinitions();
  RefreshComparables();
}

void TFPorovTrhFrame::KXSheet1CanDeleteLine(TSheetModel*, int index, bool& can) {
  const DefinitionVerdict verdict = MayDeleteDefinition(Rules(), Data(), std::uint16_t(index));
  if (!verdict.allowed) TrhSheetsWarn(verdict.message);
  can = verdict.allowed;
}

void TFPorovTrhFrame::KXSheet1LineDeleted(TSheetModel*, int row) {
  // The line has already left the list, so this count is the new one, while row still names the
  // place the definition had before it went.
  coefficientCount_ = std::uint8_t(Data().GetList("Koeficienty")->GetCount());
  DefinitionDeleted(Data(), std::uint16_t(row), LabelsAsFactors());
  RefreshDefinitions();
  RefreshComparables();
}

void TFPorovTrhFrame::KXSheet1DataChanged(TSheetModel*, int row, int) { DefinitionChanged(Data(), std::uint16_t(row)); }

void TFPorovTrhFrame::KXSheet1EditControlEnable(int row, int col, eEnableCell& enabled) {
  // Just the name column is decided here; for other columns the state the sheet passed in stands.
  if (col != 1) return;
  enabled = DefinitionNameEditable(Rules(), Data(), std::uint16_t(row)) ? ecEnabled : ecReadOnly;
}

// ---- the comparables sheet

void TFPorovTrhFrame::KXSheet2ColumnShow(TSheetModel*, int col, bool& visible) {
  if (col == 3) {
    const std::uint32_t group = PropertyTypeGroup(propertyType_);
    visible = !(group == 2 || group == 3 || propertyType_ == 83 || propertyType_ == 85);
  } else if (col >= kTrhSheetsFirstCoefficientColumn && col < kTrhSheetsTotalColumn) {
    // With coefficientCount_ at 3, columns 5, 6 and 7 show: column 7 tests 3 > 2, column 8 tests 3
    // > 3 and is hidden. Outside coefficient mode all ten are hidden.
    visible = coefficientMode_ && coefficientCount_ > col - kTrhSheetsFirstCoefficientColumn;
  } else if (col == 2) {
    // The comparison kind decides the area column.
    visible = comparables_->Columns[2]->GetVisible();
  } else {
    visible = true;
  }
}

void TFPorovTrhFrame::KXSheet2EditControlEnable(int, int col, eEnableCell& enabled) {
  // The total is typed by hand only outside coefficient mode. The edit and delete columns, 18 and
  // 19, fall to the last branch and stay enabled, as their buttons must take clicks.
  if (col <= 4 || col == 16)
    enabled = ecReadOnly;
  else if (col == kTrhSheetsTotalColumn)
    enabled = coefficientMode_ ? ecReadOnly : ecEnabled;
  else
    enabled = ecEnabled;
}

void TFPorovTrhFrame::KXSheet2DataChanged(TSheetModel*, int row, int col) {
  // The flag tells UpdateComparableTotal that the total itself was edited, as opposed to a cell it
  // may depend on. The row's total is brought up to date before Recalculate goes over the method.
  if (TKXDataObject* comparable = ComparableAt(row)) UpdateComparableTotal(*comparable, col == kTrhSheetsTotalColumn);
  Recalculate();
}

void TFPorovTrhFrame::KXSheet2LineInserted(TSheetModel*) {
  // The new comparable is matched to the current coefficient definitions first, so that
  // Recalculate does not meet it before that step.
  MatchComparablesToDefinitions(Data());
  Recalculate();
}

void TFPorovTrhFrame::KXSheet2CanDeleteLine(TSheetModel*, int, bool& can) {
  // Only Yes permits the deletion; any other way of leaving the box keeps the comparable.
  can = ShowMessageBox("Opravdu chcete danou nemovitost smazat?"_cp, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
  Recalculate();
}

void TFPorovTrhFrame::KXSheet2LineDeleted(TSheetModel*, int, TKXDataObject* comparable) {
  // The comparable is out of the list but not yet freed: its window goes first.
  CloseComparableWindows(comparable);
  Recalculate();
}

void TFPorovTrhFrame::KXSheet2Enter() {
  // Called from the focus handler of ConnectSheets, as is its counterpart KXSheet2Exit; the pair
  // switches the same two buttons.
  buttons_[2]->setEnabled(true);
  buttons_[3]->setEnabled(true);
}

void TFPorovTrhFrame::KXSheet2Exit() {
  buttons_[2]->setEnabled(false);
  buttons_[3]->setEnabled(false);
}

void TFPorovTrhFrame::KXSheet2DblClick() {
  const int row = CurrentComparable();
  if (row < 0) return;
  // Guarded by a QPointer because the refresh and the recalculation run between opening the window
  // and raising it; should it be destroyed meanwhile, the pointer turns null.
  const QPointer<QWidget> window = OpenComparable(row, true);
  RefreshComparables();
  Recalculate();
  BackInFront(window);
}

void TFPorovTrhFrame::KXSheet2ButtonClick(TSheetModel*, int row, int col) {
  // Stays null for a deletion or a click in another column, and BackInFront then does nothing.
  QPointer<QWidget> window;
  if (col == kTrhSheetsEditColumn)
    window = OpenComparable(row, true);
  else if (col == kTrhSheetsDeleteColumn)
    comparables_->DeleteLine(comparables_->CurrentLine);
  Recalculate();
  BackInFront(window);
}

// ---- the commands

void TFPorovTrhFrame::AddButtonClick(TKXButton*) {
  TKXDataObject* comparable = AppendListRecord(&Data(), "Seznam");
  if (!comparable) return;
  // The record gets its coefficients before the sheet is refreshed and the window opened, so both
  // find them in place.
  AppendFreshCoefficients(Data(), *comparable);
  comparables_->Refresh();
  // The record was appended, so its row is the last: with four comparables after the addition, row
  // 3 is opened.
  OpenComparable(Comparables()->GetCount() - 1);
}

void TFPorovTrhFrame::EditButtonClick(TKXButton*) {
  const int row = CurrentComparable();
  // Opened without the row caption, but with the request to put the focus in the name field.
  if (row >= 0) OpenComparable(row, false, true);
}

void TFPorovTrhFrame::DelButtonClick(TKXButton*) {
  comparables_->DeleteLine(comparables_->CurrentLine);
  Recalculate();
}

// Null when the row has no comparable or no window opener is installed, so callers must allow for
// getting no window.
QWidget* TFPorovTrhFrame::OpenComparable(int row, bool withCaption, bool focusName) {
  TKXDataObject* comparable = ComparableAt(row);
  const ComparableWindowOpener& opener = GetComparableWindowOpener();
  if (!comparable || !opener) return nullptr;
  // The row > 0 argument says whether a comparable precedes this one in the list: false for row 0,
  // true from row 1 on.
  ComparableWindowRequest request{this, comparable, Comparables(), row, {}, subjectCode_,
                                  Data().GetByte("Typ srovnani"), rules_, row > 0, focusName};
  if (withCaption)
    request.caption = AnsiString(comparable->GetString("Nazev").c_str()) + " - porovnatelná nemovitá věc - řádek "_cp +
                      std::to_string(row + 1);
  QWidget* window = opener(request);
  // Remembers which comparable the window was opened for, next to the window itself.
  if (window) windows_.push_back({window, comparable});
  return window;
}

// ---- the coefficient templates

void TFPorovTrhFrame::ApplyCoefficientTemplate(const CoefficientRow* table) {
  // The leading :: selects the free function; without it the name would find this member. Its
  // result is the number of definitions, which must be stored before the sheets are refreshed.
  coefficientCount_ = std::uint8_t(::ApplyCoefficientTemplate(Data(), table, LabelsAsFactors()));
  RefreshDefinitions();
  RefreshComparables();
}

void TFPorovTrhFrame::SetKoefButtonClick(TKXButton*) {
  // Maps the button's top right corner to screen coordinates, so the menu opens beside the button
  // and does not cover it.
  templateMenu_->popup(templateButton_->mapToGlobal(QPoint(templateButton_->width(), 0)));
}

void TFPorovTrhFrame::VzorKoefBasicClick() { ReplaceDefinitionsBy(BasicCoefficientTemplate); }

void TFPorovTrhFrame::VzorKoefPENBClick() { ReplaceDefinitionsBy(PenbCoefficientTemplate); }

void TFPorovTrhFrame::ReplaceDefinitionsBy(const CoefficientRow* table) {
  TKXList* definitions = Data().GetList("Koeficienty");
  if (!definitions) return;
  // An empty list is filled without a question. Otherwise No and Cancel both leave the definitions
  // untouched, and only Yes clears them before the template is applied, so old and new ones do not
  // mix.
  if (definitions->GetCount() > 0) {
    const int answer =
        ShowMessageBox("Seznam původních koeficientů není prázdný. Chcete tyto původní koeficienty nahradit?"_cp,
                       "Dotaz.", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer != IDYES) return;
    definitions->Clear(true);
  }
  ApplyCoefficientTemplate(table);
}
