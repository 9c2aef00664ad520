/*
 * Finds the places where an arithmetic expression may be split and uses them for caret jumps and
 * for line wrapping. ExpressionBreaksAfter holds the wrapping rule; WithExpressionBreaks turns it
 * into zero-width spaces, on which Qt's text layout can then wrap. WrappedLines takes these marks
 * out of its results again, so they never reach the caller.
 */
#include "KXExpressionWrap.h"

#include <QFont>
#include <QTextLayout>
#include <QTextOption>

namespace {

bool IsOperator(QChar c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/'; }

// The operator at k does not follow another operator (blanks between do not count).
bool FollowsNoOperator(const QString& text, int k) {
  // Blanks are skipped, so in "3* -4" the minus still counts as following the "*".
  for (int i = k - 1; i >= 0; --i) {
    if (text[i] == u' ') continue;
    return !IsOperator(text[i]);
  }
  return true;
}

}  // namespace

int ExpressionWordLeft(const QString& text, int p) {
  for (int k = std::min(p, int(text.size())) - 1; k >= 1; --k) {
    if (IsOperator(text[k]) && FollowsNoOperator(text, k)) return k + 1;
  }
  return p;
}

int ExpressionWordRight(const QString& text, int p) {
  const int n = int(text.size());
  // The bound keeps text[k + 1] inside the text.
  for (int k = p + 1; k <= n - 2; ++k) {
    if (IsOperator(text[k]) && !IsOperator(text[k + 1])) return k + 1;
  }
  return p;
}

bool ExpressionBreaksAfter(const QString& text, int k) {
  if (k < 1 || k + 1 >= int(text.size())) return false;
  // In "2*-3" neither sign qualifies: "*" has an operator after it, and "-" has one before it.
  return IsOperator(text[k]) && !IsOperator(text[k + 1]) && FollowsNoOperator(text, k);
}

QString WithExpressionBreaks(const QString& text) {
  QString shown;
  shown.reserve(text.size() * 2);
  for (int k = 0; k < int(text.size()); ++k) {
    shown += text[k];
    if (ExpressionBreaksAfter(text, k)) shown += kExpressionBreak;
  }
  return shown;
}

QString WithoutExpressionBreaks(const QString& text) {
  QString plain = text;
  plain.remove(kExpressionBreak);
  return plain;
}

std::vector<QString> WrappedLines(const QString& text, const QFont& font, int width, bool expression) {
  std::vector<QString> lines;
  // Old marks are stripped first, otherwise a text that already carries them would get each one
  // twice.
  const QString shown = expression ? WithExpressionBreaks(WithoutExpressionBreaks(text)) : text;
  const QStringList paragraphs = shown.split(u'\n');
  for (const QString& paragraph : paragraphs) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(expression ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(std::max(1, width));
      lines.push_back(WithoutExpressionBreaks(paragraph.mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
  }
  return lines;
}
