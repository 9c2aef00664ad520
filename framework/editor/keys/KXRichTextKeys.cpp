// The keys, mouse and clipboard of the rich-text control, and the fonts they normalise.
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/editor/keys/FontCharsets.h"
#include "framework/editor/keys/RichTextFormats.h"
#include "framework/editor/keys/TypingAids.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXFocusNavigation.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/text/WPRichText.h"
#include "platform/wp/view/WPQtDocument.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Other modifiers, such as the keypad's, are masked out, so that a comparison with Ctrl alone
// works.
constexpr Qt::KeyboardModifiers kShiftStates = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// The order of the tests decides which meaning of a key wins: the OnKeyDown handler sees it first,
// then come Alt, the Ctrl shortcuts, paste, shared undo, and last the keys that leave the control
// or its form. True means the key was dealt with here.
bool TKXRichText::InnerKeyDown(QKeyEvent* event) {
  const Qt::KeyboardModifiers shift = event->modifiers() & kShiftStates;
  if (OnKeyDown) OnKeyDown(this, event->key(), shift);
  // Windows reports AltGr as Ctrl+Alt; settling Alt first keeps characters typed that way from
  // starting a shortcut.
  if (shift & Qt::AltModifier) return SystemKey(event);
  // The comparison is exact: Ctrl+Shift+B is not a shortcut.
  if (shift == Qt::ControlModifier && RunShortcut(event->key())) return true;
  // Matching the sequence covers each paste key of the platform. They must go through
  // PasteFromClipboard, which sets the flag that InnerPasted tests.
  if (event->matches(QKeySequence::Paste)) {
    PasteFromClipboard();
    return true;
  }
  // Texts that share a history undo through it, whichever of them the change was made in.
  if (wpUndoStack_ && (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))) {
    // The key is used up even in a read-only text, so it does not reach another undo.
    if (inner_->isReadOnly()) return true;
    if (event->matches(QKeySequence::Undo)) {
      UndoEdit();
    } else {
      RedoEdit();
    }
    return true;
  }
  const int key = event->key();
  if (IsEnter(key) && (shift & Qt::ControlModifier)) {
    TKXForm* form = FindOwnerForm(this);
    if (!form) return false;
    form->CloseAsAccepted();
    return true;
  }
  if (key == Qt::Key_Escape) {
    // A form takes Escape for itself; only a control outside a form goes on to give up its edit.
    if (TKXForm* form = FindOwnerForm(this)) {
      form->CloseIfAllowed();
      return true;
    }
    if (GetMStatus() != stEdited) return false;
    // The edit is discarded: the stored text comes back.
    GetData();
    return true;
  }
  if (key == Qt::Key_Up && !(shift & Qt::ShiftModifier)) {
    QTextCursor probe = inner_->textCursor();
    // The probe is a copy, so the visible caret stays put. Its move fails on the first line, and
    // only then does the focus go to the control above; Key_Down does the same on the last line.
    if (!probe.movePosition(QTextCursor::Up)) FocusControlUp(this, aaUp, SkipOrder);
  } else if (key == Qt::Key_Down && !(shift & Qt::ShiftModifier)) {
    QTextCursor probe = inner_->textCursor();
    if (!probe.movePosition(QTextCursor::Down)) FocusControlDown(this, aaDown, SkipOrder);
  }
  return false;
}

void TKXRichText::InnerKeyUp(QKeyEvent* event) {
  if (OnKeyUp) OnKeyUp(this, event->key(), event->modifiers() & kShiftStates);
}

bool TKXRichText::RunShortcut(int key) {
  switch (key) {
    case Qt::Key_A: SelectAll(); return true;
    case Qt::Key_B: ToggleStyle(afsBold); return true;
    case Qt::Key_D: ToggleStyle(afsSub); return true;
    case Qt::Key_H:
    case Qt::Key_S: ToggleStyle(afsSuper); return true;
    case Qt::Key_I: ToggleStyle(afsItalic); return true;
    case Qt::Key_M: NormalizeAll(); return true;
    case Qt::Key_Q: ToggleStyle(afsHidden); return true;
    case Qt::Key_T:
      if (!inner_->isReadOnly()) inner_->textCursor().insertText(QStringLiteral("\t"));
      return true;
    case Qt::Key_U: ToggleStyle(afsUnderline); return true;
    case Qt::Key_W: {
      constexpr TWPViewOptions kMarks = ViewBit(wpShowFF) | ViewBit(wpShowNL) | ViewBit(wpGrayTables) |
                                        ViewBit(wpShowGridlines) | ViewBit(wpShowHardSPC) | ViewBit(wpShowCR) |
                                        ViewBit(wpShowSPC) | ViewBit(wpShowTAB);
      // wpShowCR stands for the whole group: when it is on all eight marks are cleared, otherwise
      // all eight are set. A mixed state thus becomes uniform, and options outside kMarks keep
      // their value.
      SetViewOptions(viewOptions_ & ViewBit(wpShowCR) ? viewOptions_ & ~kMarks : viewOptions_ | kMarks);
      return true;
    }
    default: return false;
  }
}

// Alt with an arrow turns the pages of the page control the editor lies on; the key is the
// page control's even on its first or last page.
bool TKXRichText::SystemKey(QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
  TKXPageControl* pages = GetParentPageControl();
  if (!pages) return false;
  // The focus moves only when a page was really turned.
  if (pages->SelectNextPage(key == Qt::Key_Right)) pages->setFocus(Qt::OtherFocusReason);
  return true;
}

bool TKXRichText::EndsWordBeforeCaret(QChar typed) const {
  if (typed.isLetterOrNumber()) return false;
  const QTextCursor cursor = inner_->textCursor();
  const int inBlock = cursor.positionInBlock();
  // Called before the typed character is inserted, so the one left of the caret is still the
  // word's last: a full stop after "abc" gives true, a second full stop false. The test inBlock >
  // 0 must precede at(), which has no index -1.
  return !cursor.hasSelection() && inBlock > 0 && cursor.block().text().at(inBlock - 1).isLetterOrNumber();
}

bool TKXRichText::InnerCharacter(QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty() || inner_->isReadOnly()) return false;
  const char16_t code = text.at(0).unicode();
  // Backspace (8), Escape (27) and other control codes are no text and are left to the caller;
  // Enter and Tab go on.
  if (code < 32 && code != u'\r' && code != u'\t') return false;
  const AnsiString typedText = QStringToAnsi(text.left(1));
  if (typedText.empty()) return false;
  char ch = typedText.front();
  if (OnKeyPress) OnKeyPress(this, ch);
  // The handler may change the character or set it to 0, which swallows the key.
  if (ch == 0) return true;
  if (ch != '\t' && ch != '\r' && GetMStatus() != stEdited) SetEdited();
  // The word is reported while the character that ends it is not yet in the text, so the handler
  // can work on the word and still drop that character with 0.
  if (OnAfterCompleteWord && EndsWordBeforeCaret(text.at(0))) {
    OnAfterCompleteWord(this, ch);
    if (ch == 0) {
      InspectSelection();
      return true;
    }
  }
  if (!(event->modifiers() & Qt::ControlModifier)) {
    const TTypedChar typed = SharedTypingAids().Type(ch);
    // The digit is already in the text, directly before the caret, so it must be raised before the
    // new character is inserted.
    if (typed.SuperscriptDigit) SuperscriptBeforeCaret();
    ch = typed.Char;
  }
  if (ch == '\r') {
    inner_->DefaultKey(event);
    // Must follow DefaultKey: only then is the caret in the new paragraph, whose tag is to be
    // cleared.
    InnerNewParagraph();
  } else if (ch == typedText.front() && code != u'\r') {
    inner_->DefaultKey(event);
  } else {
    inner_->textCursor().insertText(AnsiToQString(AnsiString(1, ch)));
  }
  InspectSelection();
  return true;
}

void TKXRichText::SuperscriptBeforeCaret() {
  const int caret = GetCPPosition();
  if (caret == 0) return;
  // What is typed next keeps the attribute it had.
  const QTextCharFormat typing = inner_->currentCharFormat();
  // A separate cursor does the change, so the user's caret stays where it is.
  QTextCursor digit(inner_->document());
  digit.setPosition(caret - 1);
  digit.setPosition(caret, QTextCursor::KeepAnchor);
  SetStyleBitInRange(digit, afsSuper, true);
  inner_->setCurrentCharFormat(typing);
}

void TKXRichText::InnerNewParagraph() {
  // A paragraph started with Enter does not inherit the tag.
  QTextCursor cursor = inner_->textCursor();
  QTextBlockFormat format = cursor.blockFormat();
  format.setProperty(wp::kTagProperty, 0);
  cursor.setBlockFormat(format);
  if (OnNewParCreatedEvent) OnNewParCreatedEvent(this);
}

// ---- mouse

void TKXRichText::InnerMouseDown(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnMouseDown)
    OnMouseDown(this, Qt::LeftButton, event->modifiers() & kShiftStates, event->position().toPoint());
}

void TKXRichText::InnerMouseUp(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  // A button released outside the control is no click, but OnMouseUp still follows.
  if (inner_->rect().contains(at) && OnClick) OnClick(this);
  if (OnMouseUp) OnMouseUp(this, Qt::LeftButton, event->modifiers() & kShiftStates, at);
}

void TKXRichText::InnerDoubleClick() {
  if (OnDblClick) OnDblClick(this);
}

void TKXRichText::InnerMouseMove(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(this, event->modifiers() & kShiftStates, event->position().toPoint());
}

// ---- selection

bool TKXRichText::InspectSelection() {
  // Only lengths are compared. A selection growing 0, 3, 5 and then dropped reports a select at 3,
  // nothing at 5 and an unselect at 0. The result is true at each of these changes, and false when
  // another stretch of the same length is selected.
  const int length = SelLength();
  if (length == lastSelLength_) return false;
  if (lastSelLength_ == 0) {
    CallHook(Globals->OnControlSelect, this);
    if (OnSelect) OnSelect(this);
  } else if (length == 0) {
    CallHook(Globals->OnControlUnselect, this);
    if (OnUnselect) OnUnselect(this);
  }
  lastSelLength_ = length;
  return true;
}

TKXPageControl* TKXRichText::GetParentPageControl() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* pages = qobject_cast<TKXPageControl*>(w)) return pages;
  return nullptr;
}

// ---- styles of characters

bool TKXRichText::HasStyleAtCP(TOneWrtStyle style) const {
  const QTextCursor cursor = inner_->textCursor();
  if (!cursor.hasSelection()) return (StyleBitsOf(inner_->currentCharFormat()) & StyleBit(style)) != 0;
  QTextCursor first(inner_->document());
  // A cursor's charFormat describes the character before its position, so start + 1 reads the
  // first selected one.
  first.setPosition(cursor.selectionStart() + 1);
  return (StyleBitsOf(first.charFormat()) & StyleBit(style)) != 0;
}

void TKXRichText::ToggleStyle(TOneWrtStyle style) {
  // The first selected character decides for all: if it is bold and the rest is not, the whole
  // selection loses bold.
  const bool on = !HasStyleAtCP(style);
  QTextCursor cursor = inner_->textCursor();
  if (cursor.hasSelection()) {
    SetStyleBitInRange(cursor, style, on);
    return;
  }
  // Without a selection no text changes, only the format of what is typed next.
  QTextCharFormat typing = inner_->currentCharFormat();
  SetStyleBit(typing, style, on);
  inner_->setCurrentCharFormat(typing);
}

// ---- clipboard and fonts

void TKXRichText::PasteFromClipboard() {
  if (inner_->isReadOnly()) return;
  // InnerPasted runs inside paste() and tells by this flag a clipboard paste from text that
  // arrives another way.
  pasting_ = true;
  inner_->paste();
  pasting_ = false;
}

void TKXRichText::CutToClipboard() { inner_->cut(); }
void TKXRichText::CopyToClipboard() { inner_->copy(); }

// Runs inside the paste's edit of the text (see TKXRichText_Internal::InsertOffered).
void TKXRichText::InnerPasted(int start, int end) {
  QTextDocument* document = inner_->document();
  // The paragraphs the paste began keep no tag.
  for (QTextBlock block = document->findBlock(start).next(); block.isValid() && block.position() <= end;
       block = block.next()) {
    // The loop began behind the block holding start: that paragraph was there before the paste and
    // keeps its tag.
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    format.setProperty(wp::kTagProperty, 0);
    cursor.setBlockFormat(format);
  }
  // Locate searches the model, which must first take in the pasted text, or the positions would
  // not match.
  SyncModel();
  const TLocationInRichText first = wp::Locate(model_->Document().Body, start);
  FixPastedFonts(model_->Document(), first.Paragraph, wp::Locate(model_->Document().Body, end).Paragraph);
  if (OnBeforePasteEvent) {
    bool doIt = true;
    OnBeforePasteEvent(this, doIt, first.Paragraph);
  }
  // Text the editor itself put on the clipboard keeps its look; only a clipboard paste from
  // elsewhere may be reset.
  if (pasting_ && !IsOwnClipboardData()) ResetToDefaultFont(start, end);
  if (GetMStatus() != stEdited) SetEdited();
}

void TKXRichText::ResetToDefaultFont(int start, int end) {
  if (ResetFontInRTFMode == rfNever) return;
  // Automatic mode follows the global setting; a mode other than these two resets regardless of
  // it.
  if (ResetFontInRTFMode == rfAutomatic && !Globals->ResetRichTextFont) return;
  QTextCursor range(inner_->document());
  range.setPosition(start);
  // The character count includes the final paragraph separator: "abc" counts 4, and its last
  // position is 3. A larger end would be out of range.
  range.setPosition(std::min(end, inner_->document()->characterCount() - 1), QTextCursor::KeepAnchor);
  // Groups both merges into one undo step.
  range.beginEditBlock();
  QTextCharFormat font;
  font.setFontFamilies({AnsiToQString(defaultFontName_)});
  font.setFontPointSize(defaultFontSize_);
  font.setForeground(Qt::black);
  // Merging changes just the family, size and colour set above; bold, italic and the rest survive.
  range.mergeCharFormat(font);
  QTextBlockFormat justified;
  justified.setAlignment(Qt::AlignJustify);
  range.mergeBlockFormat(justified);
  range.endEditBlock();
}

void TKXRichText::NormalizeAll() {
  FixFontTable();
  // Kept because the caret is put back at the end. Unlike ResetToDefaultFont, this covers the
  // whole text and leaves the alignment of paragraphs alone.
  const int caret = GetCPPosition();
  QTextCursor all(inner_->document());
  all.select(QTextCursor::Document);
  QTextCharFormat font;
  font.setFontFamilies({AnsiToQString(defaultFontName_)});
  font.setFontPointSize(defaultFontSize_);
  font.setForeground(Qt::black);
  all.mergeCharFormat(font);
  SetCPPosition(caret);
}

void TKXRichText::FixFontTable() {
  // The table belongs to the model, so the model is brought up to date before its fonts are
  // changed.
  SyncModel();
  model_->FixFontTable();
}
