/*
 * Walks the paragraph chain from the selection's start until the selected length is used up.
 */
#include "framework/editor/dialogs/SelectedParagraphs.h"

#include "platform/wp/text/WPRichText.h"

std::vector<TParagraph*> GetSelectedPars(const TWPRichText& text) {
  std::vector<TParagraph*> paragraphs;
  if (text.SelLength <= 0) {
    if (text.ActiveParagraph()) paragraphs.push_back(text.ActiveParagraph());
    return paragraphs;
  }
  TParagraph* paragraph = text.GetLocation(text.SelStart).Paragraph;
  if (!paragraph) return paragraphs;
  // Measured from the paragraph's start: 5 characters selected from offset 3 leave 8 to cover.
  int remaining = text.SelLength + (text.SelStart - text.GetParStart(paragraph));
  while (remaining > 0 && paragraph) {
    paragraphs.push_back(paragraph);
    // The extra 1 is the paragraph's end, which counts as a position.
    remaining -= paragraph->Length() + 1;
    paragraph = paragraph->Next();
  }
  return paragraphs;
}
