// The first bytes of a file opened from "Otevřít" or the recent list decide what it opens as:
// one of the kinds of document the program opens, or none, and a file that none reads is
// refused with a message that names it, says what it is and what the program opens.
#include "FuzzInput.h"

#include "framework/document/DocumentContent.h"
#include "framework/document/KXAppStatus.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace documentcontentfuzz {

TAXARO_FUZZ_ENTRY(document_content) {
  const std::string_view head = BytesOf(data, size).substr(0, kContentHeadSize);
  const std::uint32_t kind = DocumentKindOfContent(head);
  if (kind != dkNone && kind != dkReview && kind != dkText && kind != dkPhoto) Broken("a kind no document class has");
  const AnsiString message = RefusedFileMessage("plan.bin", head, "Odhady (*.pos)|*.pos|Texty (*.rtf)|*.rtf");
  if (message.find("\"plan.bin\" nelze otevřít: je to "_cp) == AnsiString::npos ||
      message.find("- Texty (*.rtf)") == AnsiString::npos)
    Broken("a refusal that does not name the file, what it is or what the program opens");
  return 0;
}

}  // namespace documentcontentfuzz
