#pragma once

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/zip/ZipWriter.h"

#include <QDateTime>

#include <string>
#include <vector>

// The XDE package in which the BH bank receives a signed appraisal or protocol: a fixed header
// naming the key whose password protects the ZIP archive that follows it. Integers are
// little-endian: 22 bytes "XDEDataExchangePackage", the byte 0x1A, the key index (4 bytes),
// the archive's length (4 bytes) and the archive itself.

// A row of the key table: the index written into a package's header, the window of local time
// in which writers use it (both bounds inclusive) and the archive's password.
struct XdeKeyRow {
  int index;
  QDateTime validFrom;
  QDateTime validTo;
  AnsiString password;
};

// The 15 rows in table order. The windows are built on the first call, which the BH module's
// registration (RegisterBhDataClasses) makes at start-up.
const std::vector<XdeKeyRow>& XdeKeyTable();

// The first row whose window holds the local time, or null when the time lies outside every
// window; at a bound shared by two windows the earlier row wins.
const XdeKeyRow* XdeKeyForDate(const QDateTime& when);

// The password of the row with the index read from a package's header; empty for an index no
// row has.
AnsiString XdePackagePassword(int index);

class EXdePackageError : public Exception {
 public:
  using Exception::Exception;
};

// The package holding the archive under the key index; raises EXdePackageError for an archive
// whose length does not fit the header's 32 bits.
std::string XdePackageBytes(int keyIndex, const std::string& archive);

// Writes one package: the key is taken for the local time when the writer is made, the entries
// are added from memory under their bare names and encrypted with that key's password, and the
// archive stays in memory until the package is saved, so no archive file is ever left beside it.
class TXdePackageWriter {
 public:
  // Raises EXdePackageError when the current time lies outside every key's window: a package
  // without a key is never written.
  TXdePackageWriter();

  int KeyIndex() const { return keyIndex_; }
  // Adds an entry named by the file-name part of path.
  void Add(const AnsiString& path, std::string bytes);
  // Saves the package durably at path (".xde"), replacing a file of that name.
  void SaveTo(const AnsiString& path) const;

 private:
  explicit TXdePackageWriter(const XdeKeyRow& key);

  int keyIndex_;
  TZipWriter archive_;
};
