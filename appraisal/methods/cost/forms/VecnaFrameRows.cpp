/*
 * Makes the panels and bound controls of the frame's tabs on a grid of 28-pixel rows, and closes
 * up rows whose controls are all hidden. Each maker places its control and records row and top on
 * it as Qt properties through InRow; MakePanel records the row count and design width on the
 * panel. CompactRows later works from these records alone, so it can run again after each change
 * of visibility.
 */
#include "appraisal/methods/cost/forms/VecnaFrameRows.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/document/KXConfig.h"

#include <QVariant>

#include <vector>

namespace vecnarows {

namespace {

// Keys of the properties that link the makers with CompactRows. Row and top sit on the controls,
// row count and design width on the panel.
constexpr const char* kRowProperty = "vecnaRow";
constexpr const char* kTopProperty = "vecnaTop";
constexpr const char* kRowsProperty = "vecnaRows";
constexpr const char* kWidthProperty = "vecnaWidth";

int RowTop(int row) { return row * kRow + 4; }

template <typename Control>
Control* Placed(Control* control, int row) {
  InRow(control, row);
  return control;
}

}  // namespace

// Call it after the control has its final place and before any zoom, because the y taken here is
// later read as unscaled pixels.
void InRow(QWidget* control, int row) {
  control->setProperty(kRowProperty, row);
  control->setProperty(kTopProperty, control->y());
}

// Places are computed from the recorded tops, not from the present ones, so repeated calls do not
// add up and a row shown again returns to its place.
void CompactRows(QWidget* panel) {
  const int rows = panel->property(kRowsProperty).toInt();
  // A panel not made by MakePanel lacks the property, which reads as 0, and is left as it is.
  if (rows <= 0) return;
  std::vector<bool> held(std::size_t(rows), false);
  std::vector<bool> shown(std::size_t(rows), false);
  std::vector<QWidget*> members;
  for (QObject* child : panel->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || !control->property(kRowProperty).isValid()) continue;
    const int row = control->property(kRowProperty).toInt();
    if (row < 0 || row >= rows) continue;
    members.push_back(control);
    // Only a row that holds marked controls, all of them hidden, is closed. A row without marked
    // controls counts as wanted space and stays.
    held[std::size_t(row)] = true;
    if (!control->isHidden()) shown[std::size_t(row)] = true;
  }
  // A zoomed window scales the panel and its controls alike; the panel's width tells by how much.
  const int designWidth = panel->property(kWidthProperty).toInt();
  // A panel zoomed from 690 to 1035 pixels gives 1.5. Only the height and vertical places are set
  // here; widths and x stay as they are.
  const double scale = designWidth > 0 ? double(panel->width()) / designWidth : 1.0;
  const auto scaled = [scale](int pixels) { return int(pixels * scale + 0.5); };
  // above[r] counts the closed rows before row r. With three rows and row 1 hidden it is 0, 0, 1,
  // 1: row 2 moves from 60 to 32, and the panel's height drops from 88 to 60.
  std::vector<int> above(std::size_t(rows) + 1, 0);
  for (int row = 0; row < rows; ++row)
    above[std::size_t(row) + 1] = above[std::size_t(row)] + (held[std::size_t(row)] && !shown[std::size_t(row)] ? 1 : 0);
  for (QWidget* control : members) {
    const int row = control->property(kRowProperty).toInt();
    control->move(control->x(), scaled(control->property(kTopProperty).toInt() - above[std::size_t(row)] * kRow));
  }
  panel->resize(panel->width(), scaled(rows * kRow + 4 - above[std::size_t(rows)] * kRow));
}

TKXPanel* MakePanel(QWidget* parent, const char* name, int rows) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->resize(kPanelWidth, rows * kRow + 4);
  panel->setProperty(kRowsProperty, rows);
  panel->setProperty(kWidthProperty, kPanelWidth);
  return panel;
}

TKXLabel* Caption(QWidget* parent, AnsiText text, int row, int left, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  // Three pixels lower than an edit of the same row, to bring the text nearer the edit's line.
  label->setGeometry(left, RowTop(row) + 3, width, DefaultControlHeight);
  return Placed(label, row);
}

TKXSelection* Choice(QWidget* parent, const char* name, const char* reference, TKXSelection::eSelectionIntType type,
                     int row, int left, int width) {
  auto* choice = new TKXSelection(parent);
  choice->setObjectName(name);
  choice->Reference = reference;
  choice->IntType = type;
  choice->AutoWidth = false;
  choice->setGeometry(left, RowTop(row), width, DefaultControlHeight);
  return Placed(choice, row);
}

TKXDoubleEdit* DoubleEdit(QWidget* parent, const char* name, const char* reference, int row, int decimals, int left,
                          int width) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = decimals;
  edit->allowedNaN = true;
  edit->setGeometry(left, RowTop(row), width, DefaultControlHeight);
  return Placed(edit, row);
}

TKXIntEdit* IntEdit(QWidget* parent, const char* name, const char* reference, eIntType type, int row, int left,
                    int width) {
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->IntType = type;
  edit->allowedNaN = true;
  edit->setGeometry(left, RowTop(row), width, DefaultControlHeight);
  return Placed(edit, row);
}

TKXCheckBox* Check(QWidget* parent, const char* name, const char* reference, AnsiText text, int row, int left,
                   int width) {
  auto* box = new TKXCheckBox(parent);
  box->setObjectName(name);
  box->Reference = reference;
  box->SetText(text);
  box->TextAlignment = taRight;
  box->setGeometry(left, RowTop(row), width, DefaultControlHeight);
  return Placed(box, row);
}

TKXButton* Button(QWidget* parent, const char* name, AnsiText caption, int row, int left, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  // One pixel higher and two taller than an edit, so the button stays centred on the row.
  button->setGeometry(left, RowTop(row) - 1, width, DefaultControlHeight + 2);
  return Placed(button, row);
}

TKXLabel* UnitText(QWidget* parent, AnsiText text, int row, int left, int width) {
  return Caption(parent, text, row, left, width);
}

}  // namespace vecnarows
