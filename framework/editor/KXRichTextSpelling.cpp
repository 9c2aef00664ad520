#include "KXRichText.h"

#include "KXRichTextInternal.h"

#include "core/errors/KXExceptionReport.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/speller/Speller.h"
#include "platform/wp/text/WPRichText.h"

#include <QCoreApplication>
#include <QSyntaxHighlighter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

// Underlines, in the view only, the words that the control's spell-check handler finds
// misspelled. The marks live in the layout's extra formats, which neither the model nor the
// RTF ever see.
class TKXSpellingHighlighter : public QSyntaxHighlighter {
 public:
  TKXSpellingHighlighter(TKXRichText& owner, QTextDocument* document) : QSyntaxHighlighter(document), owner_(owner) {}

 protected:
  void highlightBlock(const QString& text) override {
    if (!owner_.OnSpellCheckWord) return;
    QTextCharFormat mark;
    mark.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    mark.setUnderlineColor(Qt::red);
    for (qsizetype at = 0; at < text.size();) {
      if (!text[at].isLetter()) {
        ++at;
        continue;
      }
      qsizetype end = at;
      while (end < text.size() && text[end].isLetterOrNumber()) ++end;
      if (Misspelled(text.mid(at, end - at))) setFormat(int(at), int(end - at), mark);
      at = end;
    }
  }

 private:
  bool Misspelled(const QString& word) {
    TSpellCheckResult result;
    result.Include(TSpellCheckFlag::spIgnored);
    try {
      owner_.OnSpellCheckWord(&owner_, QStringToAnsi(word), result);
    } catch (const Exception& error) {
      // The speller's start failed: said once, after the view is drawn.
      QTimer::singleShot(0, QCoreApplication::instance(), [error] { ShowExceptionMessage(error); });
      return false;
    }
    return result.Contains(TSpellCheckFlag::spMisSpelled);
  }

  TKXRichText& owner_;
};

TKXRichText::SpellCheckWordEvent TKXRichText::DefaultSpellCheckWord;

TKXSpellingHighlighter* MakeSpellingHighlighter(TKXRichText& owner, QTextDocument* document) {
  return new TKXSpellingHighlighter(owner, document);
}

void TKXRichText::RecheckSpelling() {
  if (spelling_) spelling_->rehighlight();
}

bool TKXRichText::IsMarkedMisspelled(int position) const {
  const QTextBlock block = inner_->document()->findBlock(position);
  if (!block.isValid() || !block.layout()) return false;
  const int inBlock = position - block.position();
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (inBlock >= range.start && inBlock < range.start + range.length &&
        range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
      return true;
  return false;
}

bool TKXRichText::SelectNextMisspelled() {
  RecheckSpelling();
  const int after = inner_->textCursor().selectionEnd();
  int first = -1, next = -1, firstLength = 0, nextLength = 0;
  for (QTextBlock block = inner_->document()->begin(); block.isValid() && next < 0; block = block.next()) {
    if (!block.layout()) continue;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
      if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline) continue;
      const int start = block.position() + range.start;
      if (first < 0 || start < first) {
        first = start;
        firstLength = range.length;
      }
      if (start >= after && (next < 0 || start < next)) {
        next = start;
        nextLength = range.length;
      }
    }
  }
  if (next < 0) {
    next = first;
    nextLength = firstLength;
  }
  if (next < 0) return false;
  SetSelection(next, nextLength);
  inner_->ensureCursorVisible();
  return true;
}

void TKXRichText::ChangeAttrOfWord(const AnsiString& word, const TAttr& attr, unsigned whatToChange) {
  SyncModel();
  model_->ChangeAttrOfWord(word, attr, whatToChange);
  Refresh();
  RecheckSpelling();
}
