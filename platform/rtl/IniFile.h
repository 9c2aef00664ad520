#pragma once

#include "AnsiString.h"

#include <string_view>
#include <vector>

// An INI file held in memory, as the program's settings and style files are kept: code page
// 1250 text, "[section]" lines, "key=value" lines, lines separated by CR LF (LF alone is
// read too). Section and key names compare without regard to letter case; the order of
// sections and keys is kept. Lines starting with ";" are comments and are not kept.
class TMemIniFile {
 public:
  TMemIniFile() = default;
  // Reads the file when it exists; a missing file gives an empty one. An unreadable file
  // raises EFOpenError.
  explicit TMemIniFile(AnsiString fileName);

  const AnsiString& FileName() const { return fileName_; }

  void SetText(std::string_view text);
  AnsiString GetText() const;

  std::vector<AnsiString> ReadSections() const;
  // The keys of a section, in file order.
  std::vector<AnsiString> ReadSection(const AnsiString& section) const;
  bool SectionExists(const AnsiString& section) const { return FindSection(section) != nullptr; }
  bool ValueExists(const AnsiString& section, const AnsiString& key) const;
  AnsiString ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& defaultValue) const;
  int ReadInteger(const AnsiString& section, const AnsiString& key, int defaultValue) const;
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
