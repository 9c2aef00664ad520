#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

// An ini file read once into memory: sections in brackets, lines "key=value". The text keeps
// its bytes (code page 1250). Section and key names are found without regard to case, as the
// platform finds them; blanks around names and values are dropped. Lines before the first
// section and lines starting with ";" are ignored. A section named twice is one section, at
// the place of its first appearance.
class TMemIniFile {
 public:
  TMemIniFile() = default;
  explicit TMemIniFile(const AnsiString& bytes);

  // Raises EFOpenError (an Exception) when the file cannot be read.
  static TMemIniFile Load(const AnsiString& path);

  AnsiString ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& defaultValue) const;
  // The value as a decimal 32-bit integer; the default when it is
  // missing or not such a number.
  int ReadInteger(const AnsiString& section, const AnsiString& key, int defaultValue) const;
  // True for an integer value other than 0; the default when it is missing or not a number.
  bool ReadBool(const AnsiString& section, const AnsiString& key, bool defaultValue) const;

  bool SectionExists(const AnsiString& section) const;
  // The section names in the order of the file.
  std::vector<AnsiString> ReadSections() const;
  // The section's lines as written, without those that are empty.
  std::vector<AnsiString> ReadSectionLines(const AnsiString& section) const;

 private:
  struct Section {
    AnsiString name;
    std::vector<AnsiString> lines;
  };
  const Section* Find(const AnsiString& section) const;
  Section* Find(const AnsiString& section);

  std::vector<Section> sections_;
};
