/*
 * Lays out the risks frame's rows in code. Row makes a new row widget in the block and remembers
 * it in row_; the other builders put their controls into that current row, most of them after
 * starting a row of their own. Label, Law and Help start none, so they must follow the call that
 * made their row. Only sizes and places inside a row are set here, not where the row stands in the
 * block.
 */
#include "appraisal/sections/forms/RizikaFrameRows.h"

#include "framework/editor/StackDefaultText.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace {

constexpr int kRisksRowLeft = 6;
constexpr int kRisksRowGap = 2;
constexpr int kRisksSideButton = 20;
// With a width of 930 the law button takes 884 to 904 and the help button 908 to 928. Check boxes
// and radio groups end 4 short of 884, so a caption never runs under the buttons.
constexpr int kRisksLawLeft = TRisksRows::kWidth - 2 * kRisksSideButton - 6;
constexpr int kRisksHelpLeft = TRisksRows::kWidth - kRisksSideButton - 2;
constexpr int kRisksCommentHeight = 64;

int RisksLineHeight() { return DefaultControlHeight + kRisksRowGap; }

TKXButton* RisksSideButton(QWidget* row, const char* name, int left, AnsiText caption, const char* hint) {
  auto* button = new TKXButton(row);
  button->setObjectName(name);
  button->SetCaption(caption);
  if (hint) button->setToolTip(AnsiToQString(hint));
  button->setGeometry(left, 1, kRisksSideButton, DefaultControlHeight - 2);
  return button;
}

}  // namespace

// Replaces the current row, so whatever belongs to the previous one must be added before this
// call. A height of 0 or less gives one standard line.
QWidget* TRisksRows::Row(const char* name, int height) {
  row_ = new QWidget(block_);
  row_->setObjectName(name);
  row_->resize(kWidth, height > 0 ? height : RisksLineHeight());
  return row_;
}

// Both kinds of heading use a bold font. The bold argument adds one point of size and 4 pixels of
// height above the text, which sets a block title apart from a small caption.
TKXLabel* TRisksRows::Heading(const char* name, AnsiText caption, bool bold) {
  Row(name, RisksLineHeight() + (bold ? 4 : 0));
  auto* label = new TKXLabel(row_);
  label->setObjectName(QString::fromLatin1(name) + "Label");
  QFont font = label->font();
  font.setBold(true);
  if (bold) font.setPointSize(font.pointSize() + 1);
  label->setFont(font);
  label->SetText(caption);
  label->setGeometry(kRisksRowLeft, bold ? 4 : 2, kWidth - 2 * kRisksRowLeft, DefaultControlHeight);
  return label;
}

TKXLabel* TRisksRows::Label(const char* name, AnsiText caption, int left, int width) {
  auto* label = new TKXLabel(row_);
  label->setObjectName(name);
  label->SetText(caption);
  label->setGeometry(kRisksRowLeft + left, 2, width, DefaultControlHeight);
  return label;
}

// The reference names the item and the bit names the mark within its byte, so several check boxes
// can share one reference.
TKXCheckBox* TRisksRows::Check(const char* name, const char* reference, AnsiText caption, int bit, int left) {
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData());
  auto* box = new TKXCheckBox(row_);
  box->setObjectName(name);
  box->Reference = reference;
  box->IntType = eCheckIntType::itByte;
  box->BitNr = bit;
  box->SetText(caption);
  box->TextAlignment = taRight;
  // With left 0 this is 884 - 6 - 0 - 4 = 874. The test below takes 24 off for the box itself, so
  // a caption wider than 850 gets two lines.
  const int width = kRisksLawLeft - kRisksRowLeft - left - 4;
  // A caption longer than the row wraps onto a second line.
  const bool twoLines = QFontMetrics(box->font()).horizontalAdvance(AnsiToQString(caption)) > width - 24;
  const int height = twoLines ? 2 * DefaultControlHeight - 4 : DefaultControlHeight;
  box->setGeometry(kRisksRowLeft + left, 0, width, height);
  // Row made the row one line high before the caption was measured; it is resized here so that a
  // second line is not cut off.
  row_->resize(kWidth, height + kRisksRowGap);
  return box;
}

std::vector<TKXCheckBox*> TRisksRows::Details(const char* name, const char* reference,
                                              std::initializer_list<std::pair<int, const char*>> boxes) {
  constexpr int columns = 3;
  // Rounds up to whole lines: four boxes give (4 + 2) / 3 = 2, three give 1 and an empty list
  // gives 0.
  const int lines = (int(boxes.size()) + columns - 1) / columns;
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData(), lines * RisksLineHeight());
  const int columnWidth = (kRisksLawLeft - kIndent - kRisksRowLeft) / columns;
  std::vector<TKXCheckBox*> created;
  int i = 0;
  for (const auto& [bit, caption] : boxes) {
    auto* box = new TKXCheckBox(row_);
    // The bit is part of the object name, so a bit must not occur twice in one list.
    box->setObjectName(QString::fromLatin1(name) + QString::number(bit));
    box->Reference = reference;
    box->IntType = eCheckIntType::itDword;
    box->BitNr = bit;
    box->SetText(caption);
    box->TextAlignment = taRight;
    box->setGeometry(kRisksRowLeft + kIndent + (i % columns) * columnWidth, (i / columns) * RisksLineHeight(), columnWidth - 4,
                     DefaultControlHeight);
    created.push_back(box);
    ++i;
  }
  return created;
}

TKXGroupBox* TRisksRows::Radio(const char* name, const char* reference,
                               std::initializer_list<std::pair<int, const char*>> buttons, int columns,
                               AnsiText caption, int captionWidth) {
  const int lines = (int(buttons.size()) + columns - 1) / columns;
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData(), lines * RisksLineHeight());
  // A null caption adds no label; captionWidth still moves the group to the right.
  if (caption.c_str()) Label((QString::fromLatin1(name) + "Caption").toLatin1().constData(), caption, 0, captionWidth - 4);
  auto* group = new TKXGroupBox(row_);
  group->setObjectName(name);
  group->Reference = reference;
  group->SetHideBorder(true);
  group->IntType = itByte;
  const int left = kRisksRowLeft + captionWidth;
  group->setGeometry(left, 0, kRisksLawLeft - left - 4, lines * RisksLineHeight());
  // Buttons are placed relative to the group, not the row. With captionWidth 200 and two columns
  // the group starts at 206, is 884 - 206 - 4 = 674 wide, and each column gets 337.
  const int columnWidth = group->width() / columns;
  int i = 0;
  for (const auto& [value, text] : buttons) {
    auto* button = new TKXRadioButton(group);
    button->setObjectName(QString::fromLatin1(name) + QString::number(value));
    // The value from the list, not the position, identifies the answer, so reordering the buttons
    // leaves their meaning unchanged.
    button->Index = value;
    button->SetText(text);
    button->setGeometry((i % columns) * columnWidth, (i / columns) * RisksLineHeight(), columnWidth - 4, DefaultControlHeight);
    ++i;
  }
  return group;
}

TKXButton* TRisksRows::Law(const char* name) { return RisksSideButton(row_, name, kRisksLawLeft, "§"_cp, nullptr); }

TKXButton* TRisksRows::Help(const char* name) {
  return RisksSideButton(row_, name, kRisksHelpLeft, "?", "Podmínky platnosti tržní hodnoty"_cp);
}

// Makes two rows, caption and text, and leaves the text's row current. A rule that hides the
// comment has to hide both.
TKXRichText* TRisksRows::Comment(const char* name, const char* reference, AnsiText caption, std::uint16_t context) {
  Heading((QString::fromLatin1(name) + "Caption").toLatin1().constData(), caption, false);
  Row((QString::fromLatin1(name) + "Row").toLatin1().constData(), kRisksCommentHeight + kRisksRowGap);
  auto* text = new TKXRichText(row_);
  text->setObjectName(name);
  text->Reference = reference;
  text->setGeometry(kRisksRowLeft, 0, kWidth - 2 * kRisksRowLeft, kRisksCommentHeight);
  // Both handlers run long after this call returns, so they hold the context number by value.
  text->OnGetContext = [context](TKXRichText*, std::uint16_t& asked) { asked = context; };
  text->OnSetDefaultText = [context](TKXRichText* sender) { TakeStackDefaultText(*sender, context); };
  return text;
}
