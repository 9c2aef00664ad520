/*
 * Builds the controls that the cost-indicator windows share and returns pointers to those a window
 * goes on to use. The widgets belong to the Qt parent passed in, so the returned structs own
 * nothing. Edits are tied to the form's record by their Reference, while the grid fills its cells
 * through handlers that look the record up each time. Click and change handlers of the head and
 * foot are left to the window.
 */
#include "appraisal/methods/cost/forms/ThuWindowParts.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/grid/KXGrid.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXStatusBar.h"
#include "framework/controls/tree/KXTreeView.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/indicators/ThuIndicators.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QTreeWidgetItem>

#include <cstdint>

// Pointer-sized node data is narrowed through a signed type, so a stored value with all bits set
// comes back as -1, the same answer as for a null node.
std::int32_t ThuNodeObject(const QTreeWidgetItem* node) {
  if (!node) return -1;
  const QVariant data = node->data(0, TKXTreeView::kNodeDataRole);
  if (data.metaType() == QMetaType::fromType<quintptr>())
    return std::int32_t(static_cast<std::intptr_t>(data.value<quintptr>()));
  return std::int32_t(data.toUInt());
}

// Meant to be called inside the argument of the base constructor: the data is then registered
// before the base runs. No other form may be created in between, or it would be the next one.
QWidget* ThuWithFormData(TKXDataObject* data, QWidget* owner) {
  SetNextFormData(data, nullptr);
  return owner;
}

// Captions start at x and fields at x + 80. With x = 320 the fields begin at 400 and the name edit
// ends at 1000, inside a window 1010 wide. The name and JKSO edits are not returned, as they work
// through their references.
ThuHead MakeThuHead(QWidget* form, int x, const ThuHeadNames& names) {
  ThuHead head{new TKXTreeView(form), new TKXSelection(form)};
  head.tree->setObjectName(names.tree);
  head.tree->setGeometry(8, 8, 300, 606);
  ThuLabel(form, "LabelRocnik", "Katalog:", x, 8, 70);
  head.catalogueChoice->setObjectName("KXSelection1");
  head.catalogueChoice->Reference = "ROCNIK";
  head.catalogueChoice->setGeometry(x + 80, 8, 400, DefaultControlHeight);
  ThuLabel(form, "LabelNazev", names.nameCaption, x, 40, 70);
  auto* name = new TKXStringEdit(form);
  name->setObjectName(names.nameEdit);
  name->Reference = "NAZEV";
  name->setGeometry(x + 80, 40, 600, DefaultControlHeight);
  ThuLabel(form, "LabelJKSO", names.jksoCaption, x, 68, 70);
  auto* jkso = new TKXStringEdit(form);
  jkso->setObjectName(names.jksoEdit);
  jkso->Reference = "JKSO";
  jkso->setGeometry(x + 80, 68, 150, DefaultControlHeight);
  return head;
}

// The label sits 2 pixels lower than the y given, so a caller can pass the same y for a label and
// its edit and have the texts line up.
TKXLabel* ThuLabel(QWidget* parent, const char* name, const AnsiString& text, int x, int y, int width) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(name);
  label->SetText(text);
  label->SetTransparent(true);
  label->setGeometry(x, y + 2, width, DefaultControlHeight);
  return label;
}

TKXDoubleEdit* ThuDoubleEdit(QWidget* parent, const char* name, const char* reference, int x, int y, int width) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = 2;
  edit->allowedNaN = true;
  edit->setGeometry(x, y, width, DefaultControlHeight);
  return edit;
}

TKXGrid* MakeThuGrid(QWidget* parent, bool wholePrices) {
  // The hidden patterns of the two editable columns, each line editing its slot of the vector.
  const int widths[kThuGridColumns] = {260, 90, 24, 90, 30};
  // Each editor is 2 pixels narrower than its column, here 90 - 2 = 88.
  auto* share = new TKXDoubleEdit(parent);
  share->setObjectName("KXDoubleEditOP");
  share->setGeometry(0, 0, widths[1] - 2, DefaultControlHeight);
  share->Reference = "OP";
  share->DecimalPlaces = 4;
  share->allowedNaN = true;
  share->hide();
  auto* price = new TKXIntEdit(parent);
  price->setObjectName("KXIntEditPC");
  price->setGeometry(0, 0, widths[3] - 2, DefaultControlHeight);
  price->Reference = "PC";
  price->IntType = itDWord;
  price->Alignment = almRight;
  price->hide();
  auto* grid = new TKXGrid(parent);
  grid->setObjectName("KXGrid1");
  grid->ReferenceType = rtVector;
  // The editors are named here by their object names, one entry per column, so these strings must
  // match the setObjectName calls above. An empty entry leaves the column without an editor.
  grid->SetColControls({"", "KXDoubleEditOP", "", "KXIntEditPC", ""});
  grid->SetRowCount(kThuGridLines);
  for (int col = 0; col < kThuGridColumns; ++col) grid->SetColWidth(col, widths[col]);
  // The flag is captured by value because the handlers outlive this function. The record is looked
  // up on every fill, so the grid follows a record that is set later; without one the cells are
  // blanked.
  const auto fillLine = [wholePrices](TKXGrid* sender, std::uint8_t line) {
    TKXDataObject* item = GetOwnerDataObject(sender);
    for (std::uint8_t col = 0; col < kThuGridColumns; ++col)
      sender->SetCellText(col, line, item ? ThuGridCellText(item, line, col, wholePrices) : AnsiString());
  };
  // The handler writes every cell itself, which custom reports back to the grid, and then asks for
  // one repaint of the whole view.
  grid->OnGetData = [fillLine](TKXGrid* sender, bool& custom) {
    custom = true;
    for (std::uint8_t line = 0; line < kThuGridLines; ++line) fillLine(sender, line);
    sender->viewport()->update();
  };
  // An edited cell is shown as the grid shows it, not as its editor does.
  grid->OnDataChanged = [fillLine](TKXGrid* sender, int, int row) { fillLine(sender, std::uint8_t(row)); };
  return grid;
}

// The buttons follow x and y, but the status bar has a fixed place. With x = 320 and y = 588 the
// close button ends at 1000 across and 614 down, clear of the bar that starts at 624.
ThuFoot MakeThuFoot(QWidget* form, int x, int y) {
  auto* comparison = new TKXButton(form);
  comparison->setObjectName("KXButton1");
  comparison->SetCaption("Přidat nemovitost do seznamu porovnatelných nemovitostí"_cp);
  comparison->setGeometry(x, y, 400, 26);
  auto* close = new TKXButton(form);
  close->setObjectName("KXButton2");
  close->SetCaption("Uzavřít databázi"_cp);
  close->setGeometry(x + 520, y, 160, 26);
  TKXStatusBar* status = MakeThuStatusBar(form);
  status->setGeometry(0, 624, 1010, 24);
  return {comparison, close, status};
}

// The panel widths add up to 820 of the 1010 that MakeThuFoot gives the bar.
TKXStatusBar* MakeThuStatusBar(QWidget* parent) {
  auto* bar = new TKXStatusBar(parent);
  bar->setObjectName("StatusBar1");
  bar->Panels = {TStatusPanel{{}, 260}, TStatusPanel{{}, 300}, TStatusPanel{{}, 260}};
  return bar;
}

// The panel must be 0, 1 or 2, as the index is not checked. The text is written straight into the
// panel's data, so the bar has to be told to repaint.
void SetThuStatus(TKXStatusBar* bar, int panel, const AnsiString& text) {
  bar->Panels[panel].Text = AnsiToQString(text);
  bar->update();
}
