#pragma once

#include "platform/rtl/AnsiString.h"

#include <vector>

// An INI file held in memory, as the platform's TMemIniFile: sections in brackets, "key=value"
// lines below them, code page 1250 bytes kept as they are. Section and key names compare
// without regard to case. The file is read when the object is made (a missing file is empty)
// and written back only by UpdateFile, in one step that never leaves half a file.
class TMemIniFile {
 public:
  explicit TMemIniFile(const AnsiString& fileName);

  const AnsiString& FileName() const { return fileName_; }
  bool SectionExists(const AnsiString& section) const;
  // The keys of the section, in file order.
  std::vector<AnsiString> ReadSection(const AnsiString& section) const;
  // The section's lines as "key=value", in file order.
  std::vector<AnsiString> ReadSectionValues(const AnsiString& section) const;
  AnsiString ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& fallback) const;
  // Replaces the key's value, or adds the key at the end of the section (the section at the end).
  void WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value);

  // The whole file as text; SetText replaces it.
  AnsiString Text() const;
  void SetText(const AnsiString& text);
  // Writes the image to the file.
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

  const Section* Find(const AnsiString& section) const;

  AnsiString fileName_;
  std::vector<Section> sections_;
};
