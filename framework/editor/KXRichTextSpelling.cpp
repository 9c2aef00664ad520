#include "KXRichText.h"

#include "KXRichTextInternal.h"

#include "core/errors/KXExceptionReport.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/speller/Speller.h"
#include "platform/wp/text/WPRichText.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// A word of a paragraph that the handler found misspelled: its start in the paragraph and its
// length.
struct TMisspelledWord {
  int start;
  int length;

  int End() const { return start + length; }
  bool operator==(const TMisspelledWord&) const = default;
};

// The misspelled words of one paragraph, in order, and the paragraph's length when they were
// found: a change whose lengths do not lead from that length to the paragraph's present one
// (a paragraph split or joined) has its words found anew.
struct TParagraphMarks : QTextBlockUserData {
  std::vector<TMisspelledWord> words;
  int checkedLength = -1;
};

TParagraphMarks* MarksOf(const QTextBlock& block) { return dynamic_cast<TParagraphMarks*>(block.userData()); }

TParagraphMarks& OwnMarksOf(QTextBlock& block) {
  if (TParagraphMarks* marks = MarksOf(block)) return *marks;
  auto* marks = new TParagraphMarks;
  block.setUserData(marks);
  return *marks;
}

bool InWord(const QString& text, qsizetype at) { return text[at].isLetterOrNumber(); }

// A red wave under the characters from x1 to x2, its middle at y.
void DrawWave(QPainter& painter, qreal x1, qreal x2, qreal y) {
  constexpr qreal kHalfPeriod = 2;
  constexpr qreal kAmplitude = 1;
  QPainterPath wave(QPointF(x1, y + kAmplitude));
  bool up = true;
  for (qreal x = x1 + kHalfPeriod; x < x2 + kHalfPeriod; x += kHalfPeriod, up = !up)
    wave.lineTo(std::min(x, x2), up ? y - kAmplitude : y + kAmplitude);
  painter.drawPath(wave);
}

}  // namespace

// Finds the words that the control's spell-check handler calls misspelled and underlines them,
// in the view only: the marks are kept beside each paragraph of the view's document and painted
// over the text, so that neither the model, the RTF nor the text's layout ever sees them. A
// change of the text has only the words it touched checked again (a key typed into a paragraph
// of a megabyte asks for one word), and a paste is laid out once, with its marks, as any text.
class TKXSpellingHighlighter : public QObject {
 public:
  TKXSpellingHighlighter(TKXRichText& owner, QTextDocument* document) : QObject(document), owner_(owner), document_(*document) {
    connect(document, &QTextDocument::contentsChange, this, &TKXSpellingHighlighter::MarkChange);
  }

  // Checks every word again; the view is painted again, not laid out.
  void RecheckAll() {
    const TPass pass(*this);
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) CheckWhole(block);
    owner_.Internal()->viewport()->update();
  }

  static const std::vector<TMisspelledWord>* WordsOf(const QTextBlock& block) {
    const TParagraphMarks* marks = MarksOf(block);
    return marks ? &marks->words : nullptr;
  }

  void Paint(QPainter& painter, const QRectF& shown) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 1));
    QAbstractTextDocumentLayout* layout = document_.documentLayout();
    for (QTextBlock block = FirstShown(shown.top()); block.isValid(); block = block.next()) {
      if (!LaidOut(block)) {
        // Hidden paragraphs have no lines; the others below are not laid out yet.
        if (block.isVisible()) break;
        continue;
      }
      const QRectF box = layout->blockBoundingRect(block);
      if (box.top() > shown.bottom()) break;
      const TParagraphMarks* marks = MarksOf(block);
      if (!marks || marks->words.empty() || box.bottom() < shown.top() || !block.isVisible()) continue;
      PaintParagraph(painter, *block.layout(), marks->words, box.topLeft(), shown);
    }
    painter.restore();
  }

 private:
  static bool LaidOut(const QTextBlock& block) { return block.layout() && block.layout()->lineCount() > 0; }

  // The first paragraph that reaches below the top, found by halves: the view lays the text out
  // from its start, so that a paragraph not laid out yet lies below every one that is. (Asking
  // the view which character lies at the top lays the paragraph there out again.)
  QTextBlock FirstShown(qreal top) const {
    QAbstractTextDocumentLayout* layout = document_.documentLayout();
    int low = 0;
    int high = document_.blockCount() - 1;
    while (low < high) {
      const int middle = (low + high) / 2;
      const QTextBlock block = document_.findBlockByNumber(middle);
      if (LaidOut(block) && layout->blockBoundingRect(block).bottom() < top) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return document_.findBlockByNumber(low);
  }

  // One check of words: a word met twice in it is asked for once.
  class TPass {
   public:
    explicit TPass(TKXSpellingHighlighter& owner) : owner_(owner) { owner_.pass_ = this; }
    ~TPass() { owner_.pass_ = nullptr; }
    TPass(const TPass&) = delete;
    TPass& operator=(const TPass&) = delete;

    QHash<QString, bool> verdicts;

   private:
    TKXSpellingHighlighter& owner_;
  };

  // Runs inside the change, before the view lays the changed paragraphs out.
  void MarkChange(int from, int removed, int added) {
    const TPass pass(*this);
    const QTextBlock last = document_.findBlock(from + added);
    for (QTextBlock block = document_.findBlock(from); block.isValid(); block = block.next()) {
      // Without a handler nothing is checked, and a changed paragraph keeps no marks.
      if (!owner_.OnSpellCheckWord) {
        if (TParagraphMarks* marks = MarksOf(block)) marks->words.clear();
      } else if (!CheckChanged(block, from, removed, added)) {
        CheckWhole(block);
      }
      if (block == last) break;
    }
  }

  void CheckWhole(QTextBlock& block) {
    TParagraphMarks& marks = OwnMarksOf(block);
    const QString text = block.text();
    marks.words.clear();
    AddMisspelled(text, 0, text.size(), marks.words);
    marks.checkedLength = block.length();
  }

  // Within one paragraph whose marks came before the change: the words from the one before
  // the change to the one after it are checked again, the marks beyond them move with the
  // text. False when the change is no such change.
  bool CheckChanged(QTextBlock& block, int from, int removed, int added) {
    TParagraphMarks* marks = MarksOf(block);
    const int position = block.position();
    if (!marks || from < position || from + added >= position + block.length() ||
        marks->checkedLength + added - removed != block.length())
      return false;
    const QString text = block.text();
    const int shift = added - removed;
    int start = from - position;
    int end = start + added;
    while (start > 0 && InWord(text, start - 1)) --start;
    while (end < text.size() && InWord(text, end)) ++end;
    std::vector<TMisspelledWord> words;
    words.reserve(marks->words.size() + 1);
    auto after = marks->words.begin();
    for (; after != marks->words.end() && after->End() <= start; ++after) words.push_back(*after);
    AddMisspelled(text, start, end, words);
    for (; after != marks->words.end(); ++after)
      if (after->start >= end - shift) words.push_back({after->start + shift, after->length});
    marks->words = std::move(words);
    marks->checkedLength = block.length();
    return true;
  }

  // The misspelled words that begin between from and to, where from is no word's middle.
  void AddMisspelled(const QString& text, qsizetype from, qsizetype to, std::vector<TMisspelledWord>& words) {
    if (!owner_.OnSpellCheckWord) return;
    for (qsizetype at = from; at < to;) {
      if (!text[at].isLetter()) {
        ++at;
        continue;
      }
      qsizetype end = at;
      while (end < text.size() && InWord(text, end)) ++end;
      if (Misspelled(text.mid(at, end - at))) words.push_back({int(at), int(end - at)});
      at = end;
    }
  }

  bool Misspelled(const QString& word) {
    if (pass_) {
      const auto known = pass_->verdicts.constFind(word);
      if (known != pass_->verdicts.cend()) return *known;
    }
    const bool misspelled = AskHandler(word);
    if (pass_) pass_->verdicts.insert(word, misspelled);
    return misspelled;
  }

  bool AskHandler(const QString& word) {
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

  // The lines of the paragraph in view, each with the marks that lie in it.
  static void PaintParagraph(QPainter& painter, const QTextLayout& layout, const std::vector<TMisspelledWord>& words,
                             QPointF origin, const QRectF& shown) {
    // Text being composed by an input method shows within the paragraph and moves what follows.
    const int preeditAt = layout.preeditAreaText().isEmpty() ? -1 : layout.preeditAreaPosition();
    const int preeditLength = int(layout.preeditAreaText().size());
    const auto shownAt = [&](int position) { return preeditAt >= 0 && position >= preeditAt ? position + preeditLength : position; };
    for (int l = 0; l < layout.lineCount(); ++l) {
      const QTextLine line = layout.lineAt(l);
      const qreal top = origin.y() + line.y();
      if (top > shown.bottom()) break;
      if (top + line.height() < shown.top()) continue;
      const int lineStart = line.textStart();
      const int lineEnd = lineStart + line.textLength();
      auto word = std::lower_bound(words.begin(), words.end(), lineStart,
                                   [&](const TMisspelledWord& w, int at) { return shownAt(w.End()) <= at; });
      for (; word != words.end() && shownAt(word->start) < lineEnd; ++word) {
        qreal x1 = line.cursorToX(std::max(shownAt(word->start), lineStart));
        qreal x2 = line.cursorToX(std::min(shownAt(word->End()), lineEnd));
        if (x1 > x2) std::swap(x1, x2);
        DrawWave(painter, origin.x() + x1, origin.x() + x2, top + line.ascent() + std::min<qreal>(2, line.descent()));
      }
    }
  }

  TKXRichText& owner_;
  QTextDocument& document_;
  TPass* pass_ = nullptr;
};

TKXRichText::SpellCheckWordEvent TKXRichText::DefaultSpellCheckWord;

TKXSpellingHighlighter* MakeSpellingHighlighter(TKXRichText& owner, QTextDocument* document) {
  return new TKXSpellingHighlighter(owner, document);
}

void PaintSpellingMarks(const TKXSpellingHighlighter& marks, QPainter& painter, const QRectF& shown) {
  marks.Paint(painter, shown);
}

void TKXRichText::RecheckSpelling() {
  if (spelling_) spelling_->RecheckAll();
}

bool TKXRichText::IsMarkedMisspelled(int position) const {
  const QTextBlock block = inner_->document()->findBlock(position);
  const std::vector<TMisspelledWord>* words = TKXSpellingHighlighter::WordsOf(block);
  if (!words) return false;
  const int inBlock = position - block.position();
  return std::any_of(words->begin(), words->end(),
                     [&](const TMisspelledWord& word) { return inBlock >= word.start && inBlock < word.End(); });
}

bool TKXRichText::SelectNextMisspelled() {
  RecheckSpelling();
  const int after = inner_->textCursor().selectionEnd();
  int first = -1, next = -1, firstLength = 0, nextLength = 0;
  for (QTextBlock block = inner_->document()->begin(); block.isValid() && next < 0; block = block.next()) {
    const std::vector<TMisspelledWord>* words = TKXSpellingHighlighter::WordsOf(block);
    if (!words) continue;
    for (const TMisspelledWord& word : *words) {
      const int start = block.position() + word.start;
      if (first < 0) {
        first = start;
        firstLength = word.length;
      }
      if (start >= after) {
        next = start;
        nextLength = word.length;
        break;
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
