/*
 * Builds a toolbar for font, style or alignment and binds it to one rich-text editor at a time. A
 * choice by the user goes to the editor, and the editor's caret and format signals come back
 * through UpdateFromEditor, which sets the controls. While the controls are being set, updating_
 * is true and the handlers return early, so showing a format does not write it into the text. The
 * bar is disabled until SetRichText gives it an editor.
 */
#include "framework/editor/toolbar/WPToolBar.h"

#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QPainter>
#include <QTextCursor>

namespace {

constexpr int kPointSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct TAlignmentButton {
  Qt::Alignment alignment;
  const char* hint;
};

const TAlignmentButton kAlignmentButtons[] = {
    {Qt::AlignLeft, "Zarovnat vlevo"},
    {Qt::AlignHCenter, "Na střed"},
    {Qt::AlignRight, "Zarovnat vpravo"},
    {Qt::AlignJustify, "Zarovnat do bloku"},
};

// Lines of text set as the alignment sets them: long and short lines alternately.
QIcon AlignmentIcon(Qt::Alignment alignment) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(QPen(QColor(50, 50, 50), 1));
  for (int line = 0; line < 5; ++line) {
    const int y = 2 + line * 3;
    // Justified text has five lines of 14 pixels; the other alignments alternate 14 with 8.
    const int width = alignment == Qt::AlignJustify || line % 2 == 0 ? 14 : 8;
    // A short line starts at 4 when centred and at 7 when set right, where it ends at pixel 14
    // like the long ones.
    const int left = alignment == Qt::AlignHCenter ? (16 - width) / 2 : alignment == Qt::AlignRight ? 15 - width : 1;
    painter.drawLine(left, y, left + width - 1, y);
  }
  return QIcon(picture);
}

struct TStyleButton {
  TOneWrtStyle style;
  const char* glyph;
  const char* hint;
};

const TStyleButton kStyleButtons[] = {
    {afsBold, "B", "Tučné"},
    {afsItalic, "I", "Kurzíva"},
    {afsUnderline, "U", "Podtržené"},
};

}  // namespace

TWPToolBar::TWPToolBar(TGroup group, QWidget* parent) : QToolBar(parent), group_(group) {
  setIconSize(QSize(16, 16));
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  switch (group) {
    case tgFont: BuildFont(); break;
    case tgStyle: BuildStyle(); break;
    case tgAlignment: BuildAlignment(); break;
  }
  setEnabled(false);
  // Runs after the build step because it goes through the controls and actions created there.
  ShowNoAttributes();
}

void TWPToolBar::BuildFont() {
  setObjectName("WPToolBar1");
  FontBox = new QFontComboBox(this);
  FontBox->setMinimumWidth(150);
  FontBox->setToolTip(QString::fromUtf8("Písmo"));
  addWidget(FontBox);
  SizeBox = new QComboBox(this);
  SizeBox->setEditable(true);
  // A combo box has a line edit only while it is editable, so setEditable must come before this.
  KeepWithin(FontBox->lineEdit());
  KeepWithin(SizeBox->lineEdit());
  SizeBox->setMinimumWidth(52);
  SizeBox->setToolTip(QString::fromUtf8("Velikost písma"));
  for (const int size : kPointSizes) SizeBox->addItem(QString::number(size));
  addWidget(SizeBox);
  // currentFontChanged also fires when the program sets the font, which is why ApplyFontName tests
  // updating_. textActivated fires only on a choice by the user.
  connect(FontBox, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) { ApplyFontName(font.family()); });
  connect(SizeBox, &QComboBox::textActivated, this, [this](const QString& size) { ApplyFontSize(size); });
}

QAction* TWPToolBar::AddToggle(const QString& glyph, const QString& hint, QFont glyphFont) {
  QAction* action = addAction(glyph);
  action->setToolTip(hint);
  action->setCheckable(true);
  action->setFont(glyphFont);
  return action;
}

void TWPToolBar::BuildStyle() {
  setObjectName("WPToolBar2");
  for (const TStyleButton& button : kStyleButtons) {
    QFont glyphFont = font();
    glyphFont.setBold(button.style == afsBold);
    glyphFont.setItalic(button.style == afsItalic);
    glyphFont.setUnderline(button.style == afsUnderline);
    QAction* action = AddToggle(QString::fromUtf8(button.glyph), QString::fromUtf8(button.hint), glyphFont);
    // UpdateFromEditor reads this number back to find out which style the button stands for.
    action->setData(int(button.style));
    // triggered reports clicks but not setChecked, so setting the button's state from the editor
    // does not toggle the style.
    connect(action, &QAction::triggered, this, [this, style = button.style] {
      if (updating_ || !richText_) return;
      richText_->ToggleStyle(style);
      richText_->SetFocus();
      // The click has already flipped the button, so its state is read again from the editor,
      // which decides what is really set.
      UpdateFromEditor();
    });
  }
}

void TWPToolBar::BuildAlignment() {
  setObjectName("WPToolBar3");
  // Replaces the text-only setting from the constructor, since these buttons have an icon and no
  // text.
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  auto* exclusive = new QActionGroup(this);
  for (const TAlignmentButton& button : kAlignmentButtons) {
    QAction* action = AddToggle(QString(), QString::fromUtf8(button.hint), font());
    action->setIcon(AlignmentIcon(button.alignment));
    action->setData(int(button.alignment));
    exclusive->addAction(action);
    connect(action, &QAction::triggered, this, [this, alignment = button.alignment] {
      if (updating_ || !richText_) return;
      richText_->Internal()->setAlignment(alignment);
      richText_->SetFocus();
    });
  }
}

void TWPToolBar::ApplyFontName(const QString& family) {
  if (updating_ || !richText_) return;
  QTextCharFormat format;
  // Only the family is set, so the merge leaves size, weight and colour as they are. Without a
  // selection it applies to what is typed next.
  format.setFontFamilies({family});
  richText_->Internal()->mergeCurrentCharFormat(format);
  richText_->SetFocus();
}

void TWPToolBar::ApplyFontSize(const QString& size) {
  if (updating_ || !richText_) return;
  bool ok = false;
  const double points = size.toDouble(&ok);
  // Text that is no number, or a size outside 1 to 1638, does not reach the text; the box goes
  // back to the size at the caret.
  if (!ok || points < 1 || points > 1638) {
    UpdateFromEditor();
    return;
  }
  QTextCharFormat format;
  format.setFontPointSize(points);
  richText_->Internal()->mergeCurrentCharFormat(format);
  richText_->SetFocus();
}

TKXRichText* TWPToolBar::RichText() const { return richText_; }

void TWPToolBar::SetRichText(TKXRichText* richText) {
  // The old connections go first, or the former editor would keep changing a bar that now belongs
  // to another one. Before the first binding there is nothing to disconnect, and the calls have no
  // effect.
  disconnect(caretMoved_);
  disconnect(formatChanged_);
  richText_ = richText;
  setEnabled(richText != nullptr);
  if (!richText) {
    ShowNoAttributes();
    return;
  }
  TKXRichText_Internal* inner = richText->Internal();
  caretMoved_ = connect(inner, &QTextEdit::cursorPositionChanged, this, [this] { UpdateFromEditor(); });
  formatChanged_ = connect(inner, &QTextEdit::currentCharFormatChanged, this, [this] { UpdateFromEditor(); });
  UpdateFromEditor();
}

// Unbound, the bar shows no font and no state: the last editor's would pass for a text's.
void TWPToolBar::ShowNoAttributes() {
  updating_ = true;
  for (QComboBox* box : {static_cast<QComboBox*>(FontBox), SizeBox}) {
    // Only the font bar creates the boxes; in the other two both pointers are null.
    if (!box) continue;
    box->setCurrentIndex(-1);
    // Setting index -1 does nothing when the index is -1 already, so typed text has to be cleared
    // separately.
    if (box->isEditable()) box->setEditText(QString());
  }
  for (QAction* action : actions())
    if (action->isCheckable()) action->setChecked(false);
  updating_ = false;
}

void TWPToolBar::UpdateFromEditor() {
  if (!richText_) return;
  updating_ = true;
  TKXRichText_Internal* inner = richText_->Internal();
  const QTextCharFormat format = inner->currentCharFormat();
  switch (group_) {
    case tgFont: {
      const QStringList families = format.fontFamilies().toStringList();
      // A format that names no family uses the document's default font, so that is the one to
      // show.
      FontBox->setCurrentFont(QFont(families.isEmpty() ? inner->document()->defaultFont().family() : families.front()));
      // Without the property fontPointSize returns 0, which is no size to show, so the default
      // font's size stands in.
      const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                           : inner->document()->defaultFont().pointSizeF();
      SizeBox->setCurrentText(QString::number(points));
      break;
    }
    case tgStyle:
      for (QAction* action : actions())
        action->setChecked(richText_->HasStyleAtCP(TOneWrtStyle(action->data().toInt())));
      break;
    case tgAlignment: {
      // The mask drops vertical alignment bits, which would spoil the comparison with a button's
      // value.
      const Qt::Alignment alignment = inner->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
      for (QAction* action : actions()) {
        const auto mine = Qt::Alignment(action->data().toInt());
        action->setChecked(mine == alignment || (mine == Qt::AlignLeft && alignment == Qt::AlignLeading));
      }
      break;
    }
  }
  // Lowered only after the last control is set, since each change above may send a signal.
  updating_ = false;
}
