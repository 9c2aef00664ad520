#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/zip/ZipReader.h"

#include <string>
#include <utility>
#include <vector>

// Writing a ZIP archive from memory, as a zipper component offers it: entries are added from
// memory under their bare file names (the folder part of the name given is dropped) and, when
// the archive has a password, encrypted with the ZIP format's traditional (PKWARE) encryption.
// Every archive is a writer of its own: a password or an entry never carries over to the next
// archive, and nothing touches the disk until the finished archive is saved. Failures raise
// EZipError with a Czech message.
class TZipWriter {
 public:
  // An archive without encryption when the password is empty. Names and passwords are text in
  // code page 1250, like the program's other texts; names are stored in UTF-8.
  explicit TZipWriter(AnsiString password = {});
  ~TZipWriter();
  TZipWriter(const TZipWriter&) = delete;
  TZipWriter& operator=(const TZipWriter&) = delete;

  // Adds an entry holding the bytes, named by the file-name part of path. A second entry of
  // the same bare name raises EZipError.
  void Add(const AnsiString& path, std::string bytes);
  // The whole archive with its entries in the order they were added.
  std::string Bytes() const;
  // Saves the archive durably at path, replacing a file of that name (see SaveFile.h).
  void SaveTo(const AnsiString& path) const;

 private:
  AnsiString password_;
  std::vector<std::pair<AnsiString, std::string>> entries_;
};
