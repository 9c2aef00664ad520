/*
 * Turns fields into plain text for one page. RenderFields finds each field by its marks, asks the
 * hook it was given for the text and writes that over the field in place. The installed hook sits
 * in one process-wide slot, which is never left empty.
 */
#include "WPFieldText.h"

#include "platform/wp/model/WPDocument.h"

#include <string>

namespace {

TWPFieldGetText& InstalledHook() {
  static TWPFieldGetText hook = WPStandardFieldText;
  return hook;
}

// Uses the first content character's attribute, or the start mark's when the field has no content,
// and drops the flags and reference that would keep the new text hidden or tied to the field.
TAttr ShownAttr(const TLine& line, int start, int end) {
  TAttr attr = end > start + 1 ? line.AttrAt(start + 1) : line.AttrAt(start);
  attr.Exclude(afsIsInsertpoint);
  attr.Exclude(afsHidden);
  attr.Exclude(afsIsObject);
  attr.ObjRef = 0;
  return attr;
}

}  // namespace

AnsiString WPStandardFieldText(TWPTextFieldObject& field) {
  if (field.Name == "PAGE") return std::to_string(field.PageNumber);
  if (field.Name == "NUMPAGES") return std::to_string(field.PageCount);
  return field.Text;
}

const TWPFieldGetText& WPFieldGetText() { return InstalledHook(); }

TWPFieldGetText SetWPFieldGetText(TWPFieldGetText hook) {
  TWPFieldGetText previous = std::move(InstalledHook());
  InstalledHook() = hook ? std::move(hook) : TWPFieldGetText(WPStandardFieldText);
  return previous;
}

namespace wp {

void RenderFields(const TWPDocument& document, TWPParagraphList& paragraphs, int pageNumber, int pageCount,
                  const TWPFieldGetText& fieldText, bool mergeFieldsOnly) {
  for (TParagraph* paragraph = paragraphs.First(); paragraph; paragraph = paragraph->Next()) {
    // The field search below works within a single line, so a wrapped paragraph is joined first.
    if (paragraph->LineCount() > 1) paragraph->MergeLines();
    TLine& line = *paragraph->FirstLine();
    for (int start = 0; start < line.Length(); ++start) {
      if (!IsFieldStart(line, start)) continue;
      const int end = FindFieldEnd(line, start);
      if (end < 0) continue;
      const TWPField* field = document.Field(line.AttrAt(start).ObjRef);
      if (mergeFieldsOnly && field && !field->Instruction.empty()) {
        start = end;
        continue;
      }
      TWPTextFieldObject object{field ? field->Name : AnsiString(),
                                line.Text().substr(std::size_t(start + 1), std::size_t(end - start - 1)), pageNumber,
                                pageCount};
      const TAttr attr = ShownAttr(line, start, end);
      const AnsiString text = fieldText ? fieldText(object) : WPStandardFieldText(object);
      line.Erase(start, end - start + 1);
      line.Insert(start, text, attr);
      // Resumes behind the inserted text, so fields are not looked for in it: "12" put at 4 sets
      // start to 5 and the loop goes on at 6. An empty text steps back one, so the character that
      // moved up is still examined.
      start += int(text.size()) - 1;
    }
  }
}

}  // namespace wp
