/*
 * Builds tab panels out of captioned rows and stacks them again when rows or panels are shown or
 * hidden. A call that makes a row replaces the current one, and the controls made after it become
 * that row's children, tied to their data by Reference. New rows start at y 0 and get their final
 * place when Finish or FitVecnaTabPanel walks the panel's children. StackVecnaTabPanels then reads
 * the panels' heights, so it belongs after the fitting.
 */
#include "appraisal/methods/cost/forms/VecnaTabRows.h"

#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>

namespace {

// Controls sit a little below the row's top so that the rows breathe.
constexpr int kVecnaRowTop = 2;
constexpr int kVecnaUnitGap = 5;
constexpr int kVecnaBoxWidth = 18;

// Qt also marks a child that was never shown as hidden, so the Hidden attribute alone would drop
// rows while the window is still being built. Both attributes together mean that a call hid the
// widget.
bool VecnaRowHidden(const QWidget* widget) {
  return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->testAttribute(Qt::WA_WState_Hidden);
}

}  // namespace

TVecnaTabRows::TVecnaTabRows(QWidget* parent, const char* name, int width, int captionWidth)
    : panel_(new TKXPanel(parent)), width_(width), captionWidth_(captionWidth) {
  panel_->setObjectName(name);
  panel_->SetBevelOuter(bvNone);
  panel_->resize(width, 0);
}

QWidget* TVecnaTabRows::Row(const char* name, int height) {
  row_ = new QWidget(panel_);
  row_->setObjectName(name);
  row_->setGeometry(0, 0, width_, height);
  return row_;
}

// Needs a current row: before the first Row call row_ is null and the label would get no parent.
TKXLabel* TVecnaTabRows::Label(AnsiText text, int left, int width, bool bold) {
  auto* label = new TKXLabel(row_);
  label->SetText(text);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  label->setGeometry(left, kVecnaRowTop + 2, width, DefaultControlHeight);
  return label;
}

int TVecnaTabRows::TextWidth(const TKXLabel* label) {
  return QFontMetrics(label->font()).horizontalAdvance(AnsiToQString(label->GetText())) + 2;
}

// With a caption column of 200 the label runs from 8 to 204 and the control starts at EditLeft,
// 208, which leaves 4 pixels between them. An empty caption makes no label, yet the control keeps
// its column.
QWidget* TVecnaTabRows::NewCaptionedRow(const char* name, AnsiText caption) {
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData());
  if (!caption.empty()) Label(caption, kMargin, captionWidth_ - 4)->setObjectName(QString::fromLatin1(name) + "Caption");
  return row_;
}

TKXSelection* TVecnaTabRows::Choice(const char* name, const char* reference, AnsiText caption, int width) {
  NewCaptionedRow(name, caption);
  auto* choice = new TKXSelection(row_);
  choice->setObjectName(name);
  choice->Reference = reference;
  choice->IntType = TKXSelection::itDWord;
  // The choices of a panel keep one column and width, whatever they show.
  choice->AutoWidth = false;
  choice->setGeometry(EditLeft(), kVecnaRowTop, width, DefaultControlHeight);
  return choice;
}

TKXDoubleEdit* TVecnaTabRows::Number(const char* name, const char* reference, AnsiText caption, int decimals,
                                     const char* unit, int width) {
  NewCaptionedRow(name, caption);
  auto* edit = new TKXDoubleEdit(row_);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->allowedNaN = true;
  edit->DecimalPlaces = decimals;
  edit->DecimalPlacesFixed = decimals > 0;
  edit->setGeometry(EditLeft(), kVecnaRowTop, width, DefaultControlHeight);
  if (unit) {
    // QRect::right is left + width - 1: with a caption column of 200 and the default width of 90,
    // the edit starts at 208, right gives 297 and the unit starts at 302.
    const int left = edit->geometry().right() + kVecnaUnitGap;
    Label(unit, left, width_ - left - kMargin)->setObjectName(QString::fromLatin1(name) + "Unit");
  }
  return edit;
}

TKXIntEdit* TVecnaTabRows::Year(const char* name, const char* reference, AnsiText caption) {
  NewCaptionedRow(name, caption);
  auto* edit = new TKXIntEdit(row_);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->IntType = itWord;
  edit->allowedNaN = true;
  edit->UseNrSeparator = false;
  edit->MaxValue = 9999;
  edit->setGeometry(EditLeft(), kVecnaRowTop, 60, DefaultControlHeight);
  return edit;
}

TKXStringEdit* TVecnaTabRows::Text(const char* name, const char* reference, AnsiText caption, int width) {
  NewCaptionedRow(name, caption);
  auto* edit = new TKXStringEdit(row_);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->setGeometry(EditLeft(), kVecnaRowTop, width, DefaultControlHeight);
  return edit;
}

TKXCheckBox* TVecnaTabRows::Box(const char* name, const char* reference, AnsiText text, int left, int width) {
  auto* box = new TKXCheckBox(row_);
  box->setObjectName(name);
  box->Reference = reference;
  box->SetText(text);
  box->TextAlignment = taRight;
  box->setGeometry(left, kVecnaRowTop, width, DefaultControlHeight);
  return box;
}

TKXCheckBox* TVecnaTabRows::CaptionedBox(const char* name, const char* reference, AnsiText caption) {
  NewCaptionedRow(name, caption);
  TKXCheckBox* box = Box(name, reference, "", EditLeft(), kVecnaBoxWidth);
  box->IntType = eCheckIntType::itDword;
  return box;
}

void TVecnaTabRows::Finish() { FitVecnaTabPanel(panel_); }

void FitVecnaTabPanel(QWidget* panel) {
  int top = 0;
  // Rows stack in the order of the child list, normally that of their creation. With three rows of
  // 26 and the middle one hidden, the others land at 0 and 26 and the panel becomes 56 high, 4 of
  // it bottom margin.
  for (QObject* child : panel->children()) {
    auto* row = qobject_cast<QWidget*>(child);
    if (!row || row->isWindow() || VecnaRowHidden(row)) continue;
    row->move(row->x(), top);
    top += row->height();
  }
  panel->resize(panel->width(), top + 4);
}

// A hidden panel keeps its old position and adds no height, so this has to run again after a panel
// is shown, hidden or resized. With no panel shown the result is the given top.
int StackVecnaTabPanels(std::initializer_list<QWidget*> panels, int top) {
  for (QWidget* panel : panels) {
    if (VecnaRowHidden(panel)) continue;
    panel->move(0, top);
    top += panel->height();
  }
  return top;
}

// The result is also false when the owner is no frame or has no data yet. The data has to be taken
// before the controls are loaded, because they read from it.
bool TakeOwnerFrameData(TKXCustomFrame& frame) {
  if (frame.GetDataObject()) return false;
  auto* owner = dynamic_cast<TKXCustomFrame*>(frame.GetOwner());
  if (!owner || !owner->GetDataObject()) return false;
  frame.TakeData(owner->GetDataObject(), owner->GetExtraDataObject());
  // Loading, not refreshing: the texts that were never edited take their default text.
  LoadOwnedControls(&frame);
  return true;
}
