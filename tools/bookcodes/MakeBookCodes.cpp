// taxaro_bookcodes ROWS.tsv BOOK.dat: writes the code book of the rows (see BookCodeText.h),
// through a temporary file beside it, so that a failed run leaves any earlier book whole.
#include "services/banks/csob/mortgage/BookCodeText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: taxaro_bookcodes ROWS.tsv BOOK.dat\n";
    return 2;
  }
  std::ifstream input(argv[1], std::ios::binary);
  if (!input) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
  std::vector<BookCodeRow> rows;
  std::string error;
  if (!BookCodeRowsFromText(text, rows, error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  const std::filesystem::path target(argv[2]);
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  {
    std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
    output << BookCodeFileBytes(rows);
    output.flush();
    if (!output) {
      std::cerr << temporary.string() << ": cannot be written\n";
      return 1;
    }
  }
  std::error_code failure;
  std::filesystem::rename(temporary, target, failure);
  if (failure) {
    std::cerr << target.string() << ": " << failure.message() << "\n";
    std::filesystem::remove(temporary, failure);
    return 1;
  }
  return 0;
}
