/*
 * Keeps two records of a character's style in step inside a Qt format: the model's bits under
 * wp::kStyleProperty and the Qt attributes that show them. SetStyleBit reads the combined bits
 * through StyleBitsOf, changes one and writes both records back. SetStyleBitInRange does this
 * separately for each fragment in a selection, so text of mixed looks keeps its other attributes.
 */
#include "RichTextFormats.h"

#include "platform/wp/view/WPQtDocument.h"

#include <QBrush>
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>
#include <vector>

namespace {

// QFont takes only sizes above zero, so hidden text gets a tiny one instead of none.
constexpr double kHiddenPointSize = 0.1;

}  // namespace

// The look can only add bits. Hidden has no test below, so afsHidden is reported from the property
// alone.
TWrtStyle StyleBitsOf(const QTextCharFormat& format) {
  TWrtStyle bits = format.hasProperty(wp::kStyleProperty) ? TWrtStyle(format.property(wp::kStyleProperty).toULongLong()) : 0;
  // Weights heavier than Bold, such as QFont::Black, count as bold too.
  if (format.fontWeight() >= QFont::Bold) bits |= StyleBit(afsBold);
  if (format.fontItalic()) bits |= StyleBit(afsItalic);
  if (format.fontUnderline()) bits |= StyleBit(afsUnderline);
  if (format.fontStrikeOut()) bits |= StyleBit(afsStrikeOut);
  if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) bits |= StyleBit(afsSuper);
  if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) bits |= StyleBit(afsSub);
  return bits;
}

void SetStyleBit(QTextCharFormat& format, TOneWrtStyle style, bool on) {
  TWrtStyle bits = StyleBitsOf(format);
  // Starting from StyleBitsOf means that bits only the look showed so far are stored in the
  // property as well.
  bits = on ? bits | StyleBit(style) : bits & ~StyleBit(style);
  format.setProperty(wp::kStyleProperty, qulonglong(bits));
  switch (style) {
    case afsBold: format.setFontWeight(on ? QFont::Bold : QFont::Normal); break;
    case afsItalic: format.setFontItalic(on); break;
    case afsUnderline: format.setFontUnderline(on); break;
    case afsStrikeOut: format.setFontStrikeOut(on); break;
    case afsSuper:
    case afsSub: {
      // Both bits can be stored at once. Clearing afsSuper while afsSub is still there drops the
      // character to subscript, not to the normal line.
      const bool super = bits & StyleBit(afsSuper);
      const bool sub = bits & StyleBit(afsSub);
      // The bit just set wins the one place a character has.
      format.setVerticalAlignment(on ? (style == afsSuper ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript)
                                  : super ? QTextCharFormat::AlignSuperScript
                                  : sub   ? QTextCharFormat::AlignSubScript
                                          : QTextCharFormat::AlignNormal);
      break;
    }
    case afsHidden:
      if (on) {
        format.setFontPointSize(kHiddenPointSize);
        format.setForeground(Qt::transparent);
      } else {
        format.clearProperty(QTextFormat::FontPointSize);
        format.clearForeground();
      }
      break;
    default: break;
  }
}

void SetStyleBitInRange(const QTextCursor& range, TOneWrtStyle style, bool on) {
  QTextDocument* document = range.document();
  const int start = range.selectionStart();
  const int end = range.selectionEnd();
  // The fragments are collected first: changing a format splits and merges them.
  std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> parts;
  for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // Clips the fragment to the selection: a fragment at 10 of length 5 and a selection from 12
      // to 20 give 12 to 15. An empty selection leaves nothing to change.
      const int from = std::max(fragment.position(), start);
      const int to = std::min(fragment.position() + fragment.length(), end);
      if (from >= to) continue;
      QTextCharFormat format = fragment.charFormat();
      SetStyleBit(format, style, on);
      parts.push_back({{from, to}, format});
    }
  }
  QTextCursor edit(document);
  edit.beginEditBlock();
  for (const auto& [span, format] : parts) {
    edit.setPosition(span.first);
    edit.setPosition(span.second, QTextCursor::KeepAnchor);
    // The whole format is replaced, not merged, because a merge would keep the properties that
    // SetStyleBit cleared when unhiding.
    edit.setCharFormat(format);
  }
  edit.endEditBlock();
}
