#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

class TWPParagraphList;
class TWPDocument;

// A field of a page header or footer as the text hook sees it while a page is drawn: its
// name ("PAGE", "NUMPAGES" or a merge field's name), the text it holds and the page.
struct TWPTextFieldObject {
  AnsiString Name;
  AnsiString Text;
  int PageNumber = 1;
  int PageCount = 1;
};

// Answers the text a field shows on its page.
using TWPFieldGetText = std::function<AnsiString(TWPTextFieldObject& field)>;

// The kit's own answer: the page number for "PAGE", the page count for "NUMPAGES", the
// field's own text for every other name.
AnsiString WPStandardFieldText(TWPTextFieldObject& field);

// The process-wide hook (the standard answer until one is installed).
const TWPFieldGetText& WPFieldGetText();
// Installs a hook (an empty one restores the standard answer) and returns the one it replaces.
TWPFieldGetText SetWPFieldGetText(TWPFieldGetText hook);

namespace wp {

// Replaces every field of the paragraphs (only the merge fields with mergeFieldsOnly, so that
// page numbers stay live), marks and content, by the text the hook gives for the page; the
// text takes the attribute of the field's content.
void RenderFields(const TWPDocument& document, TWPParagraphList& paragraphs, int pageNumber, int pageCount,
                  const TWPFieldGetText& fieldText, bool mergeFieldsOnly = false);

}  // namespace wp
