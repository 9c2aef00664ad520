#pragma once

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <string>
#include <vector>

// The archive that carries one store's files from one computer to another: a ZIP file whose
// entries are the store's files by their bare names.

class EUserDataError : public Exception {
 public:
  using Exception::Exception;
};

struct TUserDataEntry {
  AnsiString name;
  std::string bytes;
};

// At least one entry: an archive without any cannot be written (EUserDataError).
std::string WriteUserDataArchive(const std::vector<TUserDataEntry>& entries);

// The entries of an archive handed over by the user, which may be anything: it must be a
// ZIP whose every entry is one of the allowed names, each at most once, none larger than
// maxBytes and all together no larger either; otherwise EUserDataError with the reason, and
// nothing is returned.
std::vector<TUserDataEntry> ReadUserDataArchive(const std::string& bytes, const std::vector<AnsiString>& allowed,
                                                std::uint64_t maxBytes = 256ull * 1024 * 1024);
