#pragma once

class TLine;
class TParagraph;
class TWPParagraphList;

// A place in a text: a paragraph, one of its lines and an offset in that line. A null
// paragraph stands for a place beyond the text.
struct TLocationInRichText {
  TParagraph* Paragraph = nullptr;
  TLine* Line = nullptr;
  int Offset = 0;
  bool operator==(const TLocationInRichText&) const = default;
};

// Character positions count the characters of every line and one more for each paragraph
// end; position 0 is the first character of the first paragraph.
namespace wp {

int CharCount(const TWPParagraphList& text, bool withParEnds);
// The position of a paragraph's first character.
int ParStart(const TWPParagraphList& text, const TParagraph* paragraph);
bool ContainsTable(const TWPParagraphList& text);
// The place of a position; the null place for a position at or beyond the end. An offset at
// the end of a line that has a following line becomes offset 0 of that line.
TLocationInRichText Locate(const TWPParagraphList& text, int position);
// The same, counted from a paragraph of the text whose first character has the position
// paragraphStart, for a position at or after it.
TLocationInRichText LocateFrom(TParagraph* paragraph, int paragraphStart, int position);
// The position of a place, -1 for a place that is not in the text.
int PositionOf(const TWPParagraphList& text, const TLocationInRichText& location);

}  // namespace wp
