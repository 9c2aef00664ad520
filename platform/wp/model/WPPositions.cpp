/*
 * Translates between a flat character position and a place given as paragraph, line and offset,
 * walking the chain from its start or from a known paragraph. Line breaks take no position but
 * each paragraph end takes one: in "ab" and "c", positions 0 to 2 belong to the first paragraph, 3
 * and 4 to the second.
 */
#include "WPPositions.h"

#include "WPParagraph.h"

#include <algorithm>

namespace wp {

int CharCount(const TWPParagraphList& text, bool withParEnds) {
  int count = 0;
  for (const TParagraph* paragraph = text.First(); paragraph; paragraph = paragraph->Next())
    count += paragraph->Length() + (withParEnds ? 1 : 0);
  return count;
}

int ParStart(const TWPParagraphList& text, const TParagraph* paragraph) {
  int position = 0;
  // For null or a paragraph of another list the walk runs to the end and answers the full count,
  // paragraph ends included.
  for (const TParagraph* p = text.First(); p && p != paragraph; p = p->Next()) position += p->Length() + 1;
  return position;
}

bool ContainsTable(const TWPParagraphList& text) {
  for (const TParagraph* paragraph = text.First(); paragraph; paragraph = paragraph->Next())
    if (paragraph->IsTable()) return true;
  return false;
}

TLocationInRichText Locate(const TWPParagraphList& text, int position) { return LocateFrom(text.First(), 0, position); }

TLocationInRichText LocateFrom(TParagraph* from, int paragraphStart, int position) {
  position -= paragraphStart;
  if (position < 0) return {};
  for (TParagraph* paragraph = from; paragraph; paragraph = paragraph->Next()) {
    const int length = paragraph->Length();
    // A position equal to the length is the paragraph's end and still belongs to it.
    if (position > length) {
      position -= length + 1;
      continue;
    }
    int line = 0;
    while (position > paragraph->Line(line)->Length()) position -= paragraph->Line(line++)->Length();
    if (position == paragraph->Line(line)->Length() && line + 1 < paragraph->LineCount()) {
      ++line;
      position = 0;
    }
    return {paragraph, paragraph->Line(line), position};
  }
  return {};
}

int PositionOf(const TWPParagraphList& text, const TLocationInRichText& location) {
  if (!text.Contains(location.Paragraph)) return -1;
  const int line = location.Paragraph->IndexOfLine(location.Line);
  if (line < 0) return -1;
  int position = ParStart(text, location.Paragraph);
  for (int i = 0; i < line; ++i) position += location.Paragraph->Line(i)->Length();
  // An offset outside the line counts as its nearest end.
  return position + std::clamp(location.Offset, 0, location.Line->Length());
}

}  // namespace wp
