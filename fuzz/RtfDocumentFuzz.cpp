// RTF as templates, files and the clipboard bring it, read into the document model. What the
// reader accepts the writer writes, and what the writer wrote reads back and writes the same
// once more.
#include "FuzzInput.h"

#include "platform/rtl/files/Stream.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/rtf/RtfWriter.h"

namespace rtfdocumentfuzz {

TAXARO_FUZZ_ENTRY(rtf_document) {
  TWPDocument document;
  try {
    rtf::ReadDocument(BytesOf(data, size), document);
  } catch (const EReadError&) {
    if (document.Body.Count() != 1 || document.Body.First()->Length() != 0) Broken("a refused text left content");
    return 0;
  }
  const AnsiString written = rtf::WriteDocument(document);
  TWPDocument again;
  try {
    rtf::ReadDocument(written, again);
  } catch (const EReadError&) {
    Broken("the writer wrote RTF that does not read");
  }
  const AnsiString rewritten = rtf::WriteDocument(again);
  TWPDocument third;
  rtf::ReadDocument(rewritten, third);
  if (rtf::WriteDocument(third) != rewritten) Broken("a written text does not write the same again");
  return 0;
}

}  // namespace rtfdocumentfuzz
