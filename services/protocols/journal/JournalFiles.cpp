/*
 * Reads and writes the journal's two files, which share one layout of header, counter and list of
 * records. A JournalFileKind supplies what differs between them, so callers pass JournalFile() or
 * ClientsFile() along with the stream. Reading follows the order of writing and touches the
 * caller's list only after the whole content has been read and checked.
 */
#include "services/protocols/journal/JournalFiles.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "core/text/KXString.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/journal/JournalClasses.h"

#include <cstring>

namespace {

const JournalFileKind kJournalFileKind{"denik.dat", "Znalecký deník Taxaro"_cp, "Deník"_cp, &DC_DENIK};
const JournalFileKind kClientsFileKind{"objednatele.dat", "Databáze objednatelů Taxaro"_cp,
                                       "Databáze objednatelů"_cp, &DC_OBJEDNATEL};

void ReadJournalHeader(TStream& stream, const char* expected) {
  // For the journal the length must be 21, one byte for each character of its header in code page
  // 1250.
  std::uint32_t length = 0;
  ::Read(&stream, length);
  // A foreign length is refused before anything of that size is read.
  if (length != std::strlen(expected)) throw EReadError("Špatná hlavička souboru s databází objednatelů!"_cp);
  AnsiString header(length, '\0');
  stream.ReadBuffer(header.data(), length);
  if (header != expected) throw EReadError("Špatná hlavička souboru s databází objednatelů!"_cp);
}

// Every element must be a record of the file's own class.
void RequireRecordsOf(TKXList& list, const TKXDataClass* rowClass) {
  for (std::uint16_t i = 0; i < list.GetCount(); ++i) {
    auto* record = dynamic_cast<TKXDataClassObject*>(list.GetItem(i));
    if (!record || record->GetDataClass() != rowClass)
      throw EKXException("Soubor deníku obsahuje záznam jiné třídy"_cp);
  }
}

}  // namespace

const JournalFileKind& JournalFile() { return kJournalFileKind; }
const JournalFileKind& ClientsFile() { return kClientsFileKind; }

std::uint32_t ReadJournalFile(TStream& stream, const JournalFileKind& kind, TKXList& list) {
  ReadJournalHeader(stream, kind.header);
  std::uint32_t counter = 0;
  ::Read(&stream, counter);
  // The records go into a list of their own first, so an exception while reading or checking
  // leaves the caller's records alone.
  TKXList read;
  read.Read(&stream);
  RequireRecordsOf(read, kind.rowClass);
  // The old records are given up only now that nothing is left to check.
  list.Clear(true);
  list.ExtractFrom(&read, true);
  return counter;
}

void WriteJournalFile(TStream& stream, const JournalFileKind& kind, std::uint32_t counter, TKXList& list) {
  ::Write(&stream, kind.header, std::uint32_t(std::strlen(kind.header)));
  ::Write(&stream, counter);
  list.Write(&stream);
}
