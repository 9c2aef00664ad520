#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string_view>
#include <vector>

// An INI file held in memory, as the program's settings, style and update files are kept:
// code page 1250 bytes kept as they are, "[section]" lines, "key=value" lines, lines separated
// by CR LF (LF alone is read too). Section and key names compare without regard to ASCII
// letter case; blanks around names and values are dropped; the order of sections and keys is
// kept. Lines before the first section and lines starting with ";" are not kept. A section
// named twice is one section, at the place of its first appearance. A line without "=" is kept
// as a key without a value (the update information's notices are such lines).
class TMemIniFile {
 public:
  TMemIniFile() = default;
  // Reads the file when it exists; a missing file (or an empty name) gives an empty one.
  explicit TMemIniFile(AnsiString fileName);
  // The file read from bytes, with no file name.
  static TMemIniFile FromText(std::string_view text);
  // Raises EFOpenError when the file cannot be read.
  static TMemIniFile Load(const AnsiString& path);

  const AnsiString& FileName() const { return fileName_; }

  void SetText(std::string_view text);
  AnsiString GetText() const;

  bool SectionExists(const AnsiString& section) const { return FindSection(section) != nullptr; }
  // The section names in file order.
  std::vector<AnsiString> ReadSections() const;
  // The keys of a section, in file order.
  std::vector<AnsiString> ReadSection(const AnsiString& section) const;
  // The section's lines as "key=value" (a line without "=" as it stands), in file order.
  std::vector<AnsiString> ReadSectionValues(const AnsiString& section) const;
  bool ValueExists(const AnsiString& section, const AnsiString& key) const;
  AnsiString ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& defaultValue) const;
  // The value as a decimal 32-bit integer; the default when it is missing or not such a number.
  int ReadInteger(const AnsiString& section, const AnsiString& key, int defaultValue) const;
  // True for an integer value other than 0; the default when it is missing or not a number.
  bool ReadBool(const AnsiString& section, const AnsiString& key, bool defaultValue) const;

  // Replaces the key's value, or adds the key at the end of the section (the section at the end).
  void WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value);
  void WriteInteger(const AnsiString& section, const AnsiString& key, int value);
  void EraseSection(const AnsiString& section);
  void DeleteKey(const AnsiString& section, const AnsiString& key);

  // Writes the file in one step: a failed save leaves the old file as it was.
  void UpdateFile() const;

 private:
  struct Entry {
    AnsiString key;
    AnsiString value;
    bool hasValue;
  };
  struct Section {
    AnsiString name;
    std::vector<Entry> entries;
  };

  const Section* FindSection(const AnsiString& name) const;
  Section& SectionFor(const AnsiString& name);

  AnsiString fileName_;
  std::vector<Section> sections_;
};
