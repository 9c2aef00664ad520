#include "platform/rtl/files/IniFile.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/files/Stream.h"

#include <fstream>
#include <sstream>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

AnsiString Trimmed(const AnsiString& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool SameName(const AnsiString& a, const AnsiString& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

std::vector<AnsiString> SplitLines(const AnsiString& bytes) {
  std::vector<AnsiString> lines;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == AnsiString::npos) end = bytes.size();
    AnsiString line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

TMemIniFile::TMemIniFile(const AnsiString& bytes) {
  Section* current = nullptr;
  for (const AnsiString& raw : SplitLines(bytes)) {
    const AnsiString line = Trimmed(raw);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const std::size_t close = line.find(']');
      const AnsiString name = Trimmed(line.substr(1, close == AnsiString::npos ? AnsiString::npos : close - 1));
      current = Find(name);
      if (!current) current = &sections_.emplace_back(Section{name, {}});
      continue;
    }
    if (current) current->lines.push_back(line);
  }
}

TMemIniFile TMemIniFile::Load(const AnsiString& path) {
  std::ifstream file(NativePath(path), std::ios::binary);
  if (!file) throw EFOpenError("Soubor \""_cp + path + "\" nelze otevřít."_cp);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return TMemIniFile(bytes.str());
}

const TMemIniFile::Section* TMemIniFile::Find(const AnsiString& section) const {
  for (const Section& candidate : sections_)
    if (SameName(candidate.name, section)) return &candidate;
  return nullptr;
}

TMemIniFile::Section* TMemIniFile::Find(const AnsiString& section) {
  for (Section& candidate : sections_)
    if (SameName(candidate.name, section)) return &candidate;
  return nullptr;
}

AnsiString TMemIniFile::ReadString(const AnsiString& section, const AnsiString& key,
                                   const AnsiString& defaultValue) const {
  const Section* found = Find(section);
  if (!found) return defaultValue;
  for (const AnsiString& line : found->lines) {
    const std::size_t equals = line.find('=');
    if (equals != AnsiString::npos && SameName(Trimmed(line.substr(0, equals)), key))
      return Trimmed(line.substr(equals + 1));
  }
  return defaultValue;
}

int TMemIniFile::ReadInteger(const AnsiString& section, const AnsiString& key, int defaultValue) const {
  int value = 0;
  return TryStrToInt(ReadString(section, key, {}), value) ? value : defaultValue;
}

bool TMemIniFile::ReadBool(const AnsiString& section, const AnsiString& key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TMemIniFile::SectionExists(const AnsiString& section) const { return Find(section) != nullptr; }

std::vector<AnsiString> TMemIniFile::ReadSections() const {
  std::vector<AnsiString> names;
  for (const Section& section : sections_) names.push_back(section.name);
  return names;
}

std::vector<AnsiString> TMemIniFile::ReadSectionLines(const AnsiString& section) const {
  const Section* found = Find(section);
  return found ? found->lines : std::vector<AnsiString>{};
}
