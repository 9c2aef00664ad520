#include "KXMultiLineEdit.h"

#include "KXExpressionResult.h"
#include "KXExpressionWrap.h"
#include "KXNumberText.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXSheetCell.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXEvaluator.h"
#include "core/numbers/KXExpression.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/TextBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

namespace {

// The separator goes only between lines: "a" and "b" with "\n" give "a\nb", and no lines give an
// empty string.
QString Joined(const std::vector<AnsiString>& lines, const char* separator) {
  AnsiString joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += separator;
    joined += lines[i];
  }
  return AnsiToQString(joined);
}

}  // namespace

TKXMultiLineEdit::TKXMultiLineEdit(QWidget* parent)
    : TKXMainEdit(parent, new TMemo), text_(static_cast<QPlainTextEdit*>(Window())) {
  Tag = 0x3010105;
  text_->setFrameStyle(QFrame::NoFrame);
  text_->document()->setDocumentMargin(1);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setWordWrapMode(QTextOption::WordWrap);
  text_->setTabChangesFocus(true);
  // A scroll area gets its mouse and wheel events on the viewport, so a filter on the text edit
  // alone would miss them.
  text_->viewport()->installEventFilter(this);
  connect(text_, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
  SetWindowReadOnly(true);
}

void TKXMultiLineEdit::Loaded() {
  TKXMainEdit::Loaded();
  // Must be set before the SetExprAutoDivide call below, which otherwise would only store the mode
  // again.
  loaded_ = true;
  // An unbound box shows the lines it was given; a bound one has just loaded its value.
  if (Reference.empty()) SetWindowText(Joined(lines_, "\n"));
  TextHandling();
  if (storedDivide_) SetExprAutoDivide(true);
}

// ---- the window's text without the break opportunities of the division mode

int TKXMultiLineEdit::ToContent(int position) const {
  // Both "12+" and "12+" followed by a break mark give content index 3, so the positions on either
  // side of a mark fall together.
  const QString shown = text_->toPlainText();
  return position - int(shown.left(position).count(kExpressionBreak));
}

// The inverse of ToContent, landing after a break mark and not before it: with a mark behind the
// "+" of "12+3", index 3 gives document position 4. An index past the content gives the end of the
// document.
int TKXMultiLineEdit::ToDocument(int index) const {
  const QString shown = text_->toPlainText();
  int counted = 0;
  for (int i = 0; i < int(shown.size()); ++i) {
    if (shown[i] == kExpressionBreak) continue;
    if (counted == index) return i;
    ++counted;
  }
  return int(shown.size());
}

QString TKXMultiLineEdit::WindowText() const { return WithoutExpressionBreaks(text_->toPlainText()); }

void TKXMultiLineEdit::SetWindowText(const QString& text) {
  // Setting the text makes the window report a change, so TextHandling runs before this returns,
  // unless textSync_ is set.
  text_->setPlainText(exprAutoDivide_ ? WithExpressionBreaks(text) : text);
}

void TKXMultiLineEdit::WindowSelection(int& start, int& end) const {
  const QTextCursor cursor = text_->textCursor();
  start = ToContent(cursor.selectionStart());
  end = ToContent(cursor.selectionEnd());
}

// Takes content indexes. The anchor goes to the start and the caret to the end, so a selection
// made backwards loses its direction when it is read and set again.
void TKXMultiLineEdit::SetWindowSelection(int start, int end) {
  QTextCursor cursor = text_->textCursor();
  cursor.setPosition(ToDocument(start));
  cursor.setPosition(ToDocument(end), QTextCursor::KeepAnchor);
  text_->setTextCursor(cursor);
}

int TKXMultiLineEdit::WindowCharacterAt(QPoint point) const {
  // cursorForPosition expects viewport coordinates, while the point comes in those of the text
  // edit.
  return ToContent(text_->cursorForPosition(text_->viewport()->mapFrom(text_, point)).position());
}

void TKXMultiLineEdit::SetWindowReadOnly(bool readOnly) { text_->setReadOnly(readOnly); }

void TKXMultiLineEdit::WindowCopy() {
  QString selected = text_->textCursor().selectedText();
  // Qt separates the paragraphs of a selection with U+2029, which other programs would not take
  // for a line break. An empty selection leaves the clipboard as it was.
  selected.replace(QChar::ParagraphSeparator, u'\n');
  if (!selected.isEmpty()) QApplication::clipboard()->setText(WithoutExpressionBreaks(selected));
}

void TKXMultiLineEdit::WindowCut() {
  if (text_->isReadOnly() && GetMStatus() != stEdited) return;
  // Copying comes first because the removal takes the selection away.
  WindowCopy();
  text_->textCursor().removeSelectedText();
}

void TKXMultiLineEdit::WindowPaste() { text_->paste(); }
void TKXMultiLineEdit::WindowReplaceSelection(const QString& text) { text_->textCursor().insertText(text); }
bool TKXMultiLineEdit::WindowCanUndo() const { return text_->document()->isUndoAvailable(); }
void TKXMultiLineEdit::WindowUndo() { text_->undo(); }

// ---- lines, wrapping and result

void TKXMultiLineEdit::RefillLines() {
  lines_.clear();
  const QString text = WindowText();
  // Without a parent nothing is wrapped, and the whole text becomes one line.
  if (!parentWidget()) {
    lines_.push_back(QStringToAnsi(text));
    return;
  }
  // The window's own width: its viewport is laid out only once it is shown.
  const QScrollBar* bar = text_->verticalScrollBar();
  // The margin counts on both sides: a contents width of 200 with a visible bar of 16 and a margin
  // of 1 leaves 200 - 16 - 2 = 182 for the text.
  const int width = text_->contentsRect().width() - (bar->isVisible() ? bar->width() : 0) -
                    2 * int(text_->document()->documentMargin());
  for (const QString& line : WrappedLines(text, text_->font(), width, exprAutoDivide_)) {
    lines_.push_back(QStringToAnsi(line));
  }
}

void TKXMultiLineEdit::TextHandling() {
  if (textSync_) return;
  RefillLines();
  if (exprAutoDivide_) {
    int start = 0;
    int end = 0;
    // The selection is kept in content indexes, because setPlainText resets the caret and the
    // break marks may stand elsewhere afterwards.
    WindowSelection(start, end);
    QString content = WindowText();
    content.remove(u'\n');
    textSync_ = true;
    // The text is set only when it differs, since setPlainText also discards the document's undo
    // history. The change it reports comes back to TextHandling, which textSync_ ends at once;
    // hence the second RefillLines below.
    if (WithExpressionBreaks(content) != text_->toPlainText()) text_->setPlainText(WithExpressionBreaks(content));
    textSync_ = false;
    RefillLines();
    SetWindowSelection(start, end);
    WriteResult();
  }
  if (!autoHeight_) return;
  const int height = LinesHeight();
  if (height == this->height()) return;
  // The width stays the same, so resizeEvent does not start this pass again.
  resize(width(), height);
  if (!isVisible()) return;
  if (auto* sheet = dynamic_cast<TKXSheetHost*>(Sheet.data()))
    sheet->EditorResized(this);
  else if (Sheet)
    Sheet->update();
}

// Works from lines_, which must be up to date. With a font height of 13, one line needs 13 + 5 =
// 18 and three need 39 + 5 + 1 = 45. An empty box takes the default control height at the current
// scale.
int TKXMultiLineEdit::LinesHeight() const {
  if (lines_.empty() || (lines_.size() == 1 && lines_[0].empty() && WindowText().isEmpty())) {
    return DefaultControlHeight * Globals->ScalePercentage / 100;
  }
  const int count = int(lines_.size());
  return count * QFontMetrics(text_->font()).height() + 5 + (count > 1 ? 1 : 0);
}

void TKXMultiLineEdit::WriteResult() {
  if (!resultLabel_ && !resultCell_) return;
  const AnsiString content = GetContent();
  const TKXString result = FormatExpressionResult(content.c_str(), ResultText.c_str(), resultDecPlaces_);
  // An empty result leaves the label and the cell with the text they already show.
  if (result.IsEmpty()) return;
  if (resultLabel_) resultLabel_->SetText(result);
  if (resultCell_)
    if (auto* sheet = dynamic_cast<TKXSheetHost*>(Sheet.data())) sheet->ShowCellResult(resultCell_, AnsiString(result));
}

void TKXMultiLineEdit::TextChanged() {
  TKXMainEdit::TextChanged();
  TextHandling();
}

void TKXMultiLineEdit::resizeEvent(QResizeEvent* event) {
  const bool widthChanged = event->oldSize().width() != event->size().width();
  TKXMainEdit::resizeEvent(event);
  // Only the width affects the wrapping. Reacting to the height as well would answer the resize
  // that TextHandling itself makes.
  if (widthChanged) TextHandling();
}

AnsiString TKXMultiLineEdit::GetContent() const {
  if (!exprAutoDivide_) return GetText();
  AnsiString content;
  // The wrapped lines "12+" and "3" give "12+3" again, with neither line breaks nor break marks.
  for (const AnsiString& line : lines_) content += line;
  return content;
}

// Empties the window and the lines but does not write to the bound item.
void TKXMultiLineEdit::Clear() {
  if (textSync_) return;
  text_->clear();
  RefillLines();
  update();
}

void TKXMultiLineEdit::SetLines(const std::vector<AnsiString>& lines) {
  // These lines do not last: setting the window text refills lines_ with the lines as wrapped at
  // the current width.
  lines_ = lines;
  SetWindowText(Joined(lines_, "\n"));
}

void TKXMultiLineEdit::SetExprAutoDivide(bool divide) {
  // Before loading the mode is only remembered, and Loaded applies it once the text is there.
  if (!loaded_) {
    storedDivide_ = divide;
    return;
  }
  if (divide == exprAutoDivide_) return;
  const QString content = WindowText();
  exprAutoDivide_ = divide;
  text_->setWordWrapMode(divide ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
  if (divide) {
    SetWindowText(content);
  } else {
    // The wrapped lines are joined without separators, so leaving the mode adds no line breaks to
    // the expression.
    SetWindowText(Joined(lines_, ""));
  }
  TextHandling();
}

void TKXMultiLineEdit::SetContentType(TMemoContentType type) {
  if (type == contentType_) return;
  contentType_ = type;
  // A change of type drops the text shown; setting the same type again keeps it.
  Clear();
}

void TKXMultiLineEdit::SetResultLabel(TKXLabel* label) {
  resultLabel_ = label;
  WriteResult();
}

void TKXMultiLineEdit::SetResultCell(TGridCell* cell, const AnsiString& pattern) {
  resultCell_ = cell;
  if (!cell) return;
  // The pattern replaces ResultText, which the result label uses too. A null cell returns earlier
  // and leaves it alone.
  ResultText = pattern;
  WriteResult();
}

void TKXMultiLineEdit::SetResultDecPlaces(int decimals) {
  resultDecPlaces_ = decimals;
  WriteResult();
}

void TKXMultiLineEdit::SetAutoHeight(bool autoHeight) {
  autoHeight_ = autoHeight;
  // Switching it on fits the height at once; switching it off keeps the present height.
  if (autoHeight) resize(width(), LinesHeight());
}

void TKXMultiLineEdit::PosToIndexes(int position, int& line, int& column) const {
  int start = 0;
  for (int i = 0; i < int(lines_.size()); ++i) {
    const int length = int(lines_[std::size_t(i)].size());
    if (position <= start + length) {
      line = i;
      column = position - start + 1;
      return;
    }
    start += length;
  }
  line = column = -1;
}

int TKXMultiLineEdit::IndexesToPos(int line, int column) const {
  if (line < 0 || line >= int(lines_.size())) return -1;
  int position = 0;
  for (int i = 0; i < line; ++i) position += int(lines_[std::size_t(i)].size());
  return position + column - 1;
}

int TKXMultiLineEdit::SelStart() const {
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  return start;
}

// Collapses the selection to a caret, so the start has to be set before the length.
void TKXMultiLineEdit::SetSelStart(int start) { SetWindowSelection(start, start); }

int TKXMultiLineEdit::SelLength() const {
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  return end - start;
}

void TKXMultiLineEdit::SetSelLength(int length) {
  const int start = SelStart();
  SetWindowSelection(start, start + length);
}

AnsiString TKXMultiLineEdit::SelText() const {
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  return QStringToAnsi(WindowText().mid(start, end - start));
}

// ---- data

int TKXMultiLineEdit::DetermineContentType() const {
  // An explicit type decides without looking at the item. In the automatic mode an unbound box, or
  // one without a data object, counts as text.
  if (contentType_ != mctAuto) return contentType_ == mctExpression ? 2 : 1;
  TKXDataObject* data = GetOwnerDataObject(const_cast<TKXMultiLineEdit*>(this));
  if (Reference.empty() || !data) return 1;
  return data->TestData(Reference.c_str()) == dtExpression ? 2 : 1;
}

void TKXMultiLineEdit::GetData() {
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) return;
  if (DetermineContentType() == 2) {
    SetText(data->GetExpression(Reference.c_str()));
  } else {
    SetText(data->GetString(Reference.c_str()));
  }
}

bool TKXMultiLineEdit::SetData(const void* given, eSetOperation) {
  // A null argument means the box's own content; GetContent leaves out the break marks.
  const AnsiString entry = given ? AnsiString(static_cast<const char*>(given)) : GetContent();
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) return false;
  const char* path = Reference.c_str();
  const bool inGrid = ControlFunction == cfGridPattern || ControlFunction == cfGridControl;
  if (DetermineContentType() == 1) {
    const TKXString& stored = data->GetString(path);
    // An unchanged text is neither stored nor reported, though the sheet below is still refreshed.
    if ((stored.IsEmpty() && !entry.empty()) || AnsiString(stored) != entry) {
      data->SetString(path, TKXString(entry));
      if (!inGrid) {
        if (OnChangeData) OnChangeData(this, entry.c_str(), KX_NaN, false);
        CallHook(Globals->OnDataChanged, this);
      }
      // Reads the value back, so the box shows what the item now holds.
      GetData();
    }
  } else {
    const char* errorPosition = nullptr;
    const char* errorMessage = nullptr;
    // Evaluated before storing, so an expression with an error leaves the item untouched. The
    // error position points into entry, which is why the offset is a plain difference of pointers.
    const double value = double(Evaluate(entry.c_str(), errorPosition, errorMessage));
    if (errorMessage) {
      // Counted from 0 here, one less than the other boxes show.
      const int offset = errorPosition ? int(errorPosition - entry.c_str()) : 0;
      ShowMessageBox(InvalidNumberMessage(errorMessage, offset), kWarningCaption, MB_OK | MB_ICONWARNING);
      SetCursorPos(offset);
      return false;
    }
    data->SetExpression(path, TKXExpression(entry));
    if (OnChangeData) OnChangeData(this, entry.c_str(), value, false);
    CallHook(Globals->OnDataChanged, this);
  }
  if (auto* sheet = dynamic_cast<TKXSheetHost*>(Sheet.data())) {
    sheet->UpdateCells("");
    sheet->DataChanged();
  }
  return true;
}

// ---- keys

bool TKXMultiLineEdit::OnVK_UP() {
  // The cursor is a copy, so the move is only a test and the caret in the window stays put. It
  // fails on the first line, and the key then goes to the base handling.
  QTextCursor cursor = text_->textCursor();
  if (GetMStatus() == stEdited && cursor.movePosition(QTextCursor::Up)) return true;
  return TKXMainEdit::OnVK_UP();
}

bool TKXMultiLineEdit::OnVK_DOWN() {
  QTextCursor cursor = text_->textCursor();
  if (GetMStatus() == stEdited && cursor.movePosition(QTextCursor::Down)) return true;
  return TKXMainEdit::OnVK_DOWN();
}

void TKXMultiLineEdit::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const bool edited = GetMStatus() == stEdited;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !ctrl && edited) {
    // A line break, but not inside an expression that wraps by itself.
    if (!exprAutoDivide_) PassToWindow(Window(), event);
    event->accept();
    return;
  }
  // In the division mode the paste key is swallowed while editing; accepting the event also keeps
  // it from going on to the parent.
  if (edited && exprAutoDivide_ && event->matches(QKeySequence::Paste)) {
    event->accept();
    return;
  }
  TKXMainEdit::keyPressEvent(event);
}

bool TKXMultiLineEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && parentWidget()) {
    // The wheel scrolls the parent and not the box, even when the text is longer than the box.
    QCoreApplication::sendEvent(parentWidget(), event);
    return true;
  }
  return TKXMainEdit::eventFilter(watched, event);
}
