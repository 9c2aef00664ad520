#pragma once

#include <cstdint>

class TKXDataClass;
class TKXList;
class TStream;

// The two files of the expert's journal: a u32 length and the header text, a u32 counter of
// the next number, and the list of records in the list stream format (little-endian, code page
// 1250).
struct JournalFileKind {
  const char* fileName;
  const char* header;
  // The store's list item that the file holds.
  const char* listItem;
  TKXDataClass* rowClass;
};

// "denik.dat": the journal, header "Znalecký deník Taxaro".
const JournalFileKind& JournalFile();
// "objednatele.dat": the clients, header "Databáze objednatelů Taxaro".
const JournalFileKind& ClientsFile();

// Reads a file from the stream into the list and returns its counter. Files come from outside:
// a foreign header raises EReadError "Špatná hlavička souboru s databází objednatelů!", and a
// length or count the stream cannot hold, lists nested too deep and an element that is not a
// record of the kind's class raise as well; the list then stays as it was.
std::uint32_t ReadJournalFile(TStream& stream, const JournalFileKind& kind, TKXList& list);
void WriteJournalFile(TStream& stream, const JournalFileKind& kind, std::uint32_t counter, TKXList& list);
