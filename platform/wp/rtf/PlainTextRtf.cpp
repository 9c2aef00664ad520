/*
 * Builds a document with one paragraph per line of the text and has the RTF writer turn it into
 * RTF.
 */
#include "platform/wp/rtf/PlainTextRtf.h"

#include "platform/wp/model/WPDocument.h"
#include "platform/wp/rtf/RtfWriter.h"

#include <string_view>

AnsiString PlainTextRtf(const AnsiString& text, const char* fontName, int halfPoints) {
  TWPDocument document;
  document.Body.Clear();
  TAttr attr;
  attr.Font = std::uint8_t(document.Header.AddFont({fontName, ffSwiss, 238}));
  attr.Size = static_cast<decltype(attr.Size)>(halfPoints);
  std::size_t start = 0;
  // The "<=" gives an empty text one paragraph, and a text ending in a line break a last empty
  // one.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == AnsiString::npos) end = text.size();
    TParagraph* paragraph = document.Body.Append();
    paragraph->Attr.DefaultAttr = attr;
    paragraph->FirstLine()->Append(std::string_view(text).substr(start, end - start), attr);
    // "\r\n" counts as one break: in "a\r\nb" end moves from 1 to 2 and the next line starts at 3.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return rtf::WriteDocument(document);
}
