#pragma once

class TWPDocument;
class TWPParagraphList;

namespace wp {

// Appends copies of the paragraphs of one text to a paragraph list of another: fonts, colours
// and tab stops are entered into the target's tables, pictures and fields are copied, tables
// get new numbers, lists are copied; styles and footnotes of the source are not carried over (the paragraphs
// keep the style's look only where they carry it themselves).
void CopyParagraphs(const TWPDocument& from, const TWPParagraphList& source, TWPDocument& to, TWPParagraphList& target);

}  // namespace wp
