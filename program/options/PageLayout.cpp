/*
 * Builds a page from top to bottom: each row method creates a control on the current parent,
 * places it at y_ and moves y_ below it. Editors, choices and pictures go through Row, which adds
 * the caption and divides the width. The newest row's control and caption are remembered, so that
 * a button or suffix can be set beside it. The two free functions rearrange widgets that already
 * exist.
 */
#include "program/options/PageLayout.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int kLeft = 8;
constexpr int kRowGap = 6;

// Measured in the widget's font of the moment; a font set afterwards is not allowed for.
int TextWidth(const QWidget* widget, AnsiText text) {
  return QFontMetrics(widget->font()).horizontalAdvance(AnsiToQString(text)) + 8;
}

}  // namespace

TPageLayout::TPageLayout(QWidget* parent, int captionWidth, int width)
    : parent_(parent), captionWidth_(captionWidth), width_(width) {}

// The remembered last control stays that of the former container, so add a row before calling
// ButtonBeside or Suffix.
void TPageLayout::StartOn(QWidget* parent, int top) {
  parent_ = parent;
  y_ = top;
}

TKXPanel* TPageLayout::Panel(QWidget* parent, const char* name, int top) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  // The height of 10 is provisional until FitPanel. The width adds the left margin on both sides:
  // a page of 600 gets a panel of 616.
  panel->setGeometry(0, top, width_ + 2 * kLeft, 10);
  StartOn(panel, 2);
  return panel;
}

// Uses the current y_, so it must be called before StartOn or Panel moves the rows elsewhere.
void TPageLayout::FitPanel(QWidget* panel) { panel->resize(panel->width(), y_); }

TKXLabel* TPageLayout::Section(AnsiText caption) {
  auto* label = new TKXLabel(parent_);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->SetText(caption);
  label->setGeometry(kLeft, y_ + 4, width_, DefaultControlHeight);
  y_ += DefaultControlHeight + 4 + kRowGap;
  lastCaption_ = nullptr;
  lastControl_ = label;
  return label;
}

TKXLabel* TPageLayout::Caption(const char* name, AnsiText caption) {
  auto* label = new TKXLabel(parent_);
  label->setObjectName(name);
  label->SetText(caption);
  label->setGeometry(kLeft, y_, width_, DefaultControlHeight);
  y_ += DefaultControlHeight + kRowGap;
  lastCaption_ = label;
  lastControl_ = label;
  return label;
}

TKXCheckBox* TPageLayout::Check(const char* name, const char* reference, AnsiText caption) {
  auto* box = new TKXCheckBox(parent_);
  box->setObjectName(name);
  box->Reference = reference;
  box->SetText(caption);
  box->TextAlignment = taRight;
  box->setGeometry(kLeft, y_, width_, DefaultControlHeight);
  y_ += DefaultControlHeight + kRowGap;
  lastCaption_ = nullptr;
  lastControl_ = box;
  return box;
}

// Gives the control its caption and place. With a caption column of 130 and a page of 440, a
// caption measuring 100 puts the control at 138 with 310 pixels available. One measuring 150 takes
// a line of its own; the control goes below it at 24, with 424 available.
template <typename Control>
Control* TPageLayout::Row(Control* control, const char* name, AnsiText caption, int width) {
  control->setObjectName(name);
  lastCaption_ = nullptr;
  int left = kLeft;
  // A null text means no caption: the control starts at the left margin and can use the full
  // width.
  if (caption.c_str()) {
    auto* label = new TKXLabel(parent_);
    label->setObjectName(QString::fromLatin1(name) + "Caption");
    label->SetText(caption);
    const int captionWidth = std::max(captionWidth_, TextWidth(label, caption));
    const bool ownLine = captionWidth > captionWidth_;
    label->setGeometry(kLeft, y_, ownLine ? width_ : captionWidth_, DefaultControlHeight);
    if (ownLine) y_ += DefaultControlHeight;
    left = ownLine ? kLeft + 16 : kLeft + captionWidth_;
    lastCaption_ = label;
  }
  const int available = width_ + kLeft - left;
  // A width of zero or less takes all the space available; a larger one is cut to it, so the
  // control stays within the page.
  control->setGeometry(left, y_, width > 0 ? std::min(width, available) : available, DefaultControlHeight);
  y_ += DefaultControlHeight + kRowGap;
  lastControl_ = control;
  return control;
}

TKXStringEdit* TPageLayout::Text(const char* name, const char* reference, AnsiText caption, int width) {
  auto* edit = new TKXStringEdit(parent_);
  edit->Reference = reference;
  return Row(edit, name, caption, width);
}

TKXIntEdit* TPageLayout::Int(const char* name, const char* reference, AnsiText caption, int width) {
  auto* edit = new TKXIntEdit(parent_);
  edit->Reference = reference;
  return Row(edit, name, caption, width);
}

TKXDoubleEdit* TPageLayout::Double(const char* name, const char* reference, AnsiText caption, int decimals,
                                   int width) {
  auto* edit = new TKXDoubleEdit(parent_);
  edit->Reference = reference;
  edit->DecimalPlaces = decimals;
  edit->DecimalPlacesFixed = true;
  return Row(edit, name, caption, width);
}

TKXSelection* TPageLayout::Choice(const char* name, const char* reference, AnsiText caption, const SelItem* items,
                                  int width) {
  auto* choice = new TKXSelection(parent_);
  choice->Reference = reference;
  choice->AutoWidth = false;
  // Only the pointer is captured, so the table must live as long as the control can ask for it.
  // With null items OnSetParams stays unset.
  if (items) choice->OnSetParams = [items](TKXSelection* sender) { sender->SetParams(items); };
  return Row(choice, name, caption, width);
}

TKXImage* TPageLayout::Picture(const char* name, const char* reference, AnsiText caption, int width, int height) {
  auto* picture = new TKXImage(parent_);
  picture->Reference = reference;
  Row(picture, name, caption, width);
  picture->ResizeShowingEveryButton(picture->width(), height);
  // Row has already moved y_ past a control of normal height; this adds the rest. If that height
  // were 22, a picture 168 high would add 146.
  y_ += picture->height() - DefaultControlHeight;
  return picture;
}

// Needs an earlier row, since it reads lastControl_. Neither y_ nor lastControl_ changes, so a
// second button or suffix would land on the same spot. Beside a control at 138 and 300 wide, whose
// right() is 437, the button starts at 443.
TKXButton* TPageLayout::ButtonBeside(const char* name, AnsiText caption, int width) {
  auto* button = new TKXButton(parent_);
  button->setObjectName(name);
  button->SetCaption(caption);
  const QRect last = lastControl_->geometry();
  button->setGeometry(last.right() + 6, last.top(), width, last.height());
  return button;
}

TKXLabel* TPageLayout::Suffix(const char* name, AnsiText text) {
  auto* label = new TKXLabel(parent_);
  label->setObjectName(name);
  label->SetText(text);
  const QRect last = lastControl_->geometry();
  label->setGeometry(last.right() + 6, last.top(), TextWidth(label, text), last.height());
  return label;
}

// From top 10 with gap 4, heights of 20 and 30 go to 10 and 34, and the result is 68: the gap
// after the last widget is included.
int StackVisible(std::initializer_list<QWidget*> widgets, int top, int gap) {
  int y = top;
  for (QWidget* widget : widgets) {
    // Asks isHidden and not isVisible, because widgets on a page not yet shown are not visible
    // either and would all be passed over.
    if (widget->isHidden()) continue;
    widget->move(widget->x(), y);
    y += widget->height() + gap;
  }
  return y;
}

// Null entries are skipped here, whereas StackVisible needs every pointer set.
void ShowAll(std::initializer_list<QWidget*> widgets, bool visible) {
  for (QWidget* widget : widgets)
    if (widget) widget->setVisible(visible);
}
