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
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <utility>
#include <vector>

// Underlines, in the view only, the words that the control's spell-check handler finds
// misspelled. The marks live in the layout's extra formats, which neither the model nor the
// RTF ever see.
class TKXSpellingHighlighter : public QSyntaxHighlighter {
 public:
  TKXSpellingHighlighter(TKXRichText& owner, QTextDocument* document) : QSyntaxHighlighter(document), owner_(owner) {}

  // Marks every paragraph again. QSyntaxHighlighter::rehighlight has the view laid out again
  // after each paragraph whose marks changed, each time from the text's start, which a long
  // text pays for with the square of its length; here the marks are all set first and the view
  // is laid out once.
  void RecheckAll() {
    QTextDocument* text = document();
    if (!text) return;
    bool changed = false;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
      QList<QTextLayout::FormatRange> marks;
      for (const auto& [at, length] : MisspelledWords(block.text())) marks.append({at, length, MarkFormat()});
      QTextLayout* layout = block.layout();
      // Text being composed by an input method keeps its own marks beside the highlighter's.
      if (!layout->preeditAreaText().isEmpty()) {
        rehighlightBlock(block);
        continue;
      }
      if (layout->formats() == marks) continue;
      layout->setFormats(marks);
      changed = true;
    }
    if (changed) text->markContentsDirty(0, text->characterCount());
  }

 protected:
  void highlightBlock(const QString& text) override {
    for (const auto& [at, length] : MisspelledWords(text)) setFormat(at, length, MarkFormat());
  }

 private:
  static QTextCharFormat MarkFormat() {
    QTextCharFormat mark;
    mark.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    mark.setUnderlineColor(Qt::red);
    return mark;
  }

  // The start and length of each word of the paragraph that the handler finds misspelled.
  std::vector<std::pair<int, int>> MisspelledWords(const QString& text) {
    std::vector<std::pair<int, int>> words;
    if (!owner_.OnSpellCheckWord) return words;
    for (qsizetype at = 0; at < text.size();) {
      if (!text[at].isLetter()) {
        ++at;
        continue;
      }
      qsizetype end = at;
      while (end < text.size() && text[end].isLetterOrNumber()) ++end;
      if (Misspelled(text.mid(at, end - at))) words.emplace_back(int(at), int(end - at));
      at = end;
    }
    return words;
  }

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
  if (spelling_) spelling_->RecheckAll();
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
