// The municipality lexicon's data file, as a user may load a full register of his own: read
// whole, then every list walked from the regions down, each name read and each record looked
// up by its code.
#include "FuzzInput.h"

#include "platform/lexicon/LexikonFile.h"

#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace lexiconfuzz {

// The reader takes a path: the input becomes a file in memory, reached through the process's
// own descriptor folder.
class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("lexikon", MFD_CLOEXEC)) {
    if (fd_ < 0) Broken("no file in memory");
  }
  ~MemoryFile() { close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  AnsiString Hold(std::string_view bytes) {
    if (ftruncate(fd_, 0) != 0 || pwrite(fd_, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()))
      Broken("the input cannot be written to memory");
    return "/proc/self/fd/" + std::to_string(fd_);
  }

 private:
  int fd_;
};

// Every name handed out is read to its end, where a sanitizer sees a name that is gone.
volatile std::size_t nameBytes = 0;

void Names(const LexikonData::List& list) {
  for (const LexikonPair& pair : list) nameBytes = nameBytes + std::strlen(pair.Name);
}

void WalkObec(const LexikonData& data, DWORD kod) {
  const LexikonObec* obec = data.FindObec(kod);
  if (!obec) Broken("a listed municipality cannot be found");
  PopulationAt(*obec, 45000);
  Names(data.KatastralniUzemi(kod));
  for (const LexikonPair& ku : data.KatastralniUzemi(kod))
    if (!data.FindKU(ku.Code)) Broken("a listed cadastral area cannot be found");
  Names(data.CastiObce(kod));
}

void Walk(const LexikonData& data) {
  Names(data.Kraje());
  for (const LexikonPair& kraj : data.Kraje()) {
    const auto kodKraje = BYTE(kraj.Code);
    Names(data.Okresy(kodKraje));
    for (const LexikonPair& okres : data.Okresy(kodKraje)) {
      const auto kodOkresu = BYTE(okres.Code);
      if (!data.FindOkres(kodKraje, kodOkresu)) Broken("a listed district cannot be found");
      Names(data.Obce(kodKraje, kodOkresu));
      for (const LexikonPair& obec : data.Obce(kodKraje, kodOkresu)) WalkObec(data, obec.Code);
    }
  }
}

TAXARO_FUZZ_ENTRY(lexicon) {
  static MemoryFile file;
  try {
    Walk(ReadLexikonFile(file.Hold(BytesOf(data, size))));
  } catch (const ELexikonFileError&) {
  }
  return 0;
}

}  // namespace lexiconfuzz
