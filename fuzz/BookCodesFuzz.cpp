// A code book of the bank, as a user may put the bank's files in place of the shipped empty
// ones: read whole, with and without the not-stated row, every row walked to the end row.
#include "FuzzInput.h"

#include "services/banks/BookCodeFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace bookcodesfuzz {

// The reader takes a path: the input becomes a file in memory.
AnsiString HoldBookInMemory(std::string_view bytes) {
  static const int fd = memfd_create("kniha", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()))
    Broken("the input cannot be written to memory");
  return "/proc/self/fd/" + std::to_string(fd);
}

TAXARO_FUZZ_ENTRY(book_codes) {
  const AnsiString path = HoldBookInMemory(BytesOf(data, size));
  for (const bool withNotStated : {false, true}) {
    const auto book = LoadBookCodes(path, withNotStated);
    if (!book) continue;
    std::size_t rows = 0;
    for (const BookCodeItem* row = book->Rows(); row->code; ++row) {
      // The not-stated row's name is the program's own.
      const bool fromFile = !withNotStated || row != book->Rows();
      if (fromFile && row->text && std::strlen(row->text) > size) Broken("a name longer than the file");
      ++rows;
    }
    if (rows > book->Count()) Broken("rows beyond the end row");
  }
  return 0;
}

}  // namespace bookcodesfuzz
