/*
 * Lays out controls by plain arithmetic from two numbers, the width of the caption column and the
 * width of the whole row. Group has to come first, because Row parents its widget to group_ and
 * the controls are parented to row_; the methods that build a captioned control call Row
 * themselves. The current row's state is top_, the y at which its controls start, and last_, the
 * control that the Beside methods attach to. New rows all sit at the top of their group,
 * overlapping, until StackRows moves them apart.
 */
#include "FormRows.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXNavigableArea.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace {

constexpr int kFormRowLeft = 6;
constexpr int kFormRowGap = 3;

int FormRowHeight() { return DefaultControlHeight + kFormRowGap; }

}  // namespace

// The height of 10 is provisional until StackRows fits it. Clearing row_ ends the previous group's
// last row, so a new row must be started before ButtonBeside or CheckBeside is used.
QWidget* TFormRows::Group(QWidget* parent, const char* name) {
  group_ = new TKXNavigableArea(parent);
  group_->setObjectName(name);
  group_->resize(width_ + 2 * kFormRowLeft, 10);
  row_ = nullptr;
  return group_;
}

QWidget* TFormRows::Row(const char* name, AnsiText caption) {
  row_ = new TKXNavigableArea(group_);
  row_->setObjectName(name);
  row_->setGeometry(0, 0, group_->width(), FormRowHeight());
  last_ = nullptr;
  top_ = 0;
  // The default null caption skips the label but keeps its column, so controls of rows with and
  // without a caption line up.
  if (caption.c_str()) {
    auto* label = new TKXLabel(row_);
    label->setObjectName(QString::fromLatin1(name) + "Caption");
    label->SetText(caption);
    // A caption longer than its column takes a line of its own above the controls.
    const bool ownLine = QFontMetrics(label->font()).horizontalAdvance(AnsiToQString(caption)) > captionWidth_ - 8;
    // With a caption column of 270 and a width of 770, a text wider than 262 pixels goes on its
    // own line with a label of 770; a shorter one gets 266.
    label->setGeometry(kFormRowLeft, 0, ownLine ? width_ : captionWidth_ - 4, DefaultControlHeight);
    if (ownLine) {
      top_ = DefaultControlHeight;
      row_->resize(row_->width(), FormRowHeight() + top_);
    }
  }
  return row_;
}

TKXLabel* TFormRows::Heading(const char* name, AnsiText caption) {
  Row(name);
  auto* label = new TKXLabel(row_);
  label->setObjectName(QString::fromLatin1(name) + "Label");
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->SetText(caption);
  label->setGeometry(kFormRowLeft, 2, width_, DefaultControlHeight);
  row_->resize(row_->width(), FormRowHeight() + 2);
  last_ = label;
  return label;
}

// With a caption column of 270 and a width of 770, a control starts at x 276 and has 500 pixels. A
// width of 0 takes them all and a larger one is cut to 500, so the control stays inside the row.
template <typename Control>
Control* TFormRows::Place(Control* control, const char* name, int width, int height) {
  control->setObjectName(name);
  const int left = kFormRowLeft + captionWidth_;
  const int available = width_ + kFormRowLeft - left;
  control->setGeometry(left, top_, width > 0 ? std::min(width, available) : available,
                       height > 0 ? height : DefaultControlHeight);
  last_ = control;
  return control;
}

// The row is named after the control, so "Completion" gives "CompletionRow" and the label
// "CompletionRowCaption". The temporary Latin-1 buffer lives until Row returns, which is enough
// because Row keeps only copies.
TKXStringEdit* TFormRows::Text(const char* name, const char* reference, AnsiText caption, int width) {
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData(), caption);
  auto* edit = new TKXStringEdit(row_);
  edit->Reference = reference;
  return Place(edit, name, width);
}

TKXIntEdit* TFormRows::Int(const char* name, const char* reference, AnsiText caption, int width) {
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData(), caption);
  auto* edit = new TKXIntEdit(row_);
  edit->Reference = reference;
  edit->IntType = itDWord;
  return Place(edit, name, width);
}

TKXSelection* TFormRows::Choice(const char* name, const char* reference, AnsiText caption, int width) {
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData(), caption);
  auto* choice = new TKXSelection(row_);
  choice->Reference = reference;
  choice->AutoWidth = false;
  return Place(choice, name, width);
}

TKXCheckBox* TFormRows::Check(const char* name, const char* reference, AnsiText caption) {
  // Row gets no caption because the text belongs to the box itself; top_ therefore stays 0 and the
  // box can sit at y 0.
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData());
  auto* box = new TKXCheckBox(row_);
  box->Reference = reference;
  box->SetText(caption);
  box->TextAlignment = taRight;
  box->setObjectName(name);
  box->setGeometry(kFormRowLeft + captionWidth_, 0, width_ - captionWidth_, DefaultControlHeight);
  last_ = box;
  return box;
}

// A box's place in the list is its bit number, so reordering the captions changes which stored bit
// each one edits. Bit 3 lands in the right column (3 % 2 = 1) of the second line (3 / 2 = 1).
// last_ stays null here, so the Beside methods do not position anything next to these boxes.
std::vector<TKXCheckBox*> TFormRows::Bits(const char* name, const char* reference, AnsiText caption,
                                          std::initializer_list<const char*> captions) {
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData(), caption);
  std::vector<TKXCheckBox*> boxes;
  const int columnWidth = (width_ - captionWidth_) / 2;
  int bit = 0;
  for (const char* text : captions) {
    auto* box = new TKXCheckBox(row_);
    box->setObjectName(QString::fromLatin1(name) + QString::number(bit));
    box->Reference = reference;
    box->IntType = eCheckIntType::itDword;
    box->BitNr = bit;
    box->SetText(text);
    box->TextAlignment = taRight;
    box->setGeometry(kFormRowLeft + captionWidth_ + (bit % 2) * columnWidth, top_ + (bit / 2) * FormRowHeight(), columnWidth - 4,
                     DefaultControlHeight);
    boxes.push_back(box);
    ++bit;
  }
  // Rounds up to whole lines: five boxes need as many as six, (5 + 1) / 2 = 3.
  row_->resize(row_->width(), ((bit + 1) / 2) * FormRowHeight() + top_);
  return boxes;
}

TKXGroupBox* TFormRows::Radio(const char* name, const char* reference, AnsiText caption,
                              std::initializer_list<std::pair<int, const char*>> buttons, int columns) {
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData(), caption);
  auto* group = new TKXGroupBox(row_);
  group->Reference = reference;
  group->SetHideBorder(true);
  group->IntType = itDWord;
  // Rounds up, so five buttons in two columns take (5 + 2 - 1) / 2 = 3 lines; columns must be at
  // least 1.
  const int lines = (int(buttons.size()) + columns - 1) / columns;
  Place(group, name, 0, lines * FormRowHeight());
  const int columnWidth = group->width() / columns;
  int i = 0;
  for (const auto& [value, text] : buttons) {
    auto* button = new TKXRadioButton(group);
    button->setObjectName(QString::fromLatin1(name) + QString::number(value));
    button->Index = value;
    button->SetText(text);
    button->setGeometry((i % columns) * columnWidth, (i / columns) * FormRowHeight(), columnWidth - 4,
                        DefaultControlHeight);
    ++i;
  }
  row_->resize(row_->width(), lines * FormRowHeight() + top_);
  return group;
}

// Taking the y of last_ keeps the button level with a control that a long caption pushed down. The
// button then becomes last_, so repeated calls run on to the right; with no last_ it is created
// but not positioned.
TKXButton* TFormRows::ButtonBeside(const char* name, AnsiText caption, int width) {
  auto* button = new TKXButton(row_);
  button->setObjectName(name);
  button->SetCaption(caption);
  if (last_) button->setGeometry(last_->geometry().right() + 5, last_->y(), width, DefaultControlHeight);
  last_ = button;
  return button;
}

TKXCheckBox* TFormRows::CheckBeside(const char* name, const char* reference, AnsiText caption, int width) {
  auto* box = new TKXCheckBox(row_);
  box->setObjectName(name);
  box->Reference = reference;
  box->SetText(caption);
  box->TextAlignment = taRight;
  if (last_) box->setGeometry(last_->geometry().right() + 8, last_->y(), width, DefaultControlHeight);
  last_ = box;
  return box;
}

TKXRichText* TFormRows::RichText(const char* name, const char* reference, AnsiText caption, AnsiText note,
                                 int height) {
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData());
  auto* label = new TKXLabel(row_);
  label->setObjectName(QString::fromLatin1(name) + "Caption");
  label->SetText(caption);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setGeometry(6, 0, width_, DefaultControlHeight);
  // An empty caption takes no height although its label exists, so without a note the text starts
  // at y 2.
  int top = caption.empty() ? 0 : DefaultControlHeight;
  if (note.c_str()) {
    auto* noteLabel = new TKXLabel(row_);
    noteLabel->SetText(note);
    noteLabel->setGeometry(6, top, width_, DefaultControlHeight);
    top += DefaultControlHeight;
  }
  auto* text = new TKXRichText(row_);
  text->setObjectName(name);
  text->Reference = reference;
  text->setGeometry(6, top + 2, width_, height);
  // Leaves 2 pixels above the text and 4 below it.
  row_->resize(row_->width(), top + height + 6);
  last_ = text;
  return text;
}

// Both flags are needed, since Qt sets the explicit one on show as well as on hide.
bool IsHiddenByRule(const QWidget* widget) {
  // A widget not shown yet is hidden too, until its window shows it: only an explicit hide
  // counts.
  return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->testAttribute(Qt::WA_WState_Hidden);
}

// Each widget keeps its x, so an indented row stays indented. The gap follows the last row too:
// two rows of 20 with a gap of 2 give 44. With nothing visible the result is 0 while the container
// keeps a height of 1.
int StackRows(QWidget* container, int gap) {
  int y = 0;
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow() || IsHiddenByRule(widget)) continue;
    widget->move(widget->x(), y);
    y += widget->height() + gap;
  }
  container->resize(container->width(), std::max(y, 1));
  return y;
}
