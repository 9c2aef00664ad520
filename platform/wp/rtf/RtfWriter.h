#pragma once

#include "platform/rtl/text/AnsiString.h"

class TWPDocument;
class TWPParagraphList;

namespace rtf {

// The text as RTF in code page 1250: font table (with character sets), colour table, style
// sheet, page setup, page header and footer, then the body. Every paragraph ends with its
// mark (\par, or \cell in a table); bytes above 127 are written as \'hh.
AnsiString WriteDocument(const TWPDocument& document);

}  // namespace rtf
