// The expert's journal files as they are found in the user's folder: "denik.dat" (selector 0)
// or "objednatele.dat" (selector 1). What is read writes back as a file that reads again and
// writes the same bytes.
#include "FuzzInput.h"

#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "services/protocols/journal/JournalFiles.h"

namespace journalfilesfuzz {

AnsiString WrittenJournalFile(const JournalFileKind& kind, std::uint32_t counter, TKXList& list) {
  TMemoryStream written;
  WriteJournalFile(written, kind, counter, list);
  return written.Bytes();
}

TAXARO_FUZZ_ENTRY(journal_files) {
  std::string_view bytes = BytesOf(data, size);
  const JournalFileKind& kind = TakeSelector(bytes) % 2 == 0 ? JournalFile() : ClientsFile();
  TMemoryStream file;
  Fill(file, bytes);
  TKXList list;
  std::uint32_t counter = 0;
  try {
    counter = ReadJournalFile(file, kind, list);
  } catch (const Exception&) {
    return 0;
  }
  const AnsiString first = WrittenJournalFile(kind, counter, list);
  TMemoryStream again;
  Fill(again, first);
  TKXList reread;
  try {
    const std::uint32_t rereadCounter = ReadJournalFile(again, kind, reread);
    if (WrittenJournalFile(kind, rereadCounter, reread) != first) Broken("a written journal file read back differently");
  } catch (const Exception&) {
    Broken("a written journal file is refused");
  }
  return 0;
}

}  // namespace journalfilesfuzz
