/*
 * Turns INI text into a list of sections, each with its list of entries, and back into text.
 * SetText is the one parser, whether the bytes come from a file or from the caller; reads and
 * edits then work on the lists in memory, and edits reach the disk only through UpdateFile.
 * Lookups are linear scans by name. New sections are added only through SectionFor, which looks
 * for the name first, so no two sections share a name.
 */
#include "platform/rtl/files/IniFile.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

// Only a to z change, whatever the locale: bytes above ASCII stay as they are, so accented letters
// that differ in case make different names.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool SameName(const AnsiString& a, const AnsiString& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// Blank text returns early, so the second search surely finds a character: for " a b " first is 1
// and the last is 3, giving the 3 characters "a b".
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// No value means the file could not be opened; an empty file gives an empty string, so callers can
// tell the two apart.
std::optional<AnsiString> ReadWholeFile(const AnsiString& path) {
  std::ifstream file(NativePath(path), std::ios::binary);
  if (!file) return std::nullopt;
  return AnsiString(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

TMemIniFile::TMemIniFile(AnsiString fileName) : fileName_(std::move(fileName)) {
  if (fileName_.empty()) return;
  // A file that cannot be opened is no error here, unlike in Load: the name is kept for UpdateFile
  // and the list of sections stays empty.
  if (const std::optional<AnsiString> bytes = ReadWholeFile(fileName_)) SetText(*bytes);
}

TMemIniFile TMemIniFile::FromText(std::string_view text) {
  TMemIniFile file;
  file.SetText(text);
  return file;
}

TMemIniFile TMemIniFile::Load(const AnsiString& path) {
  const std::optional<AnsiString> bytes = ReadWholeFile(path);
  if (!bytes) throw EFOpenError("Soubor \""_cp + path + "\" nelze otevřít."_cp);
  TMemIniFile file = FromText(*bytes);
  file.fileName_ = path;
  return file;
}

void TMemIniFile::SetText(std::string_view text) {
  sections_.clear();
  // Points into sections_, whose elements may move when a section is added; the statement that may
  // add one also sets this pointer anew.
  Section* current = nullptr;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // The CR goes first because Trim removes only spaces and tabs and would leave it at the end of
    // the value.
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const auto close = line.find(']');
      // For "[Main]" close is 5, so 4 characters from index 1 are taken; without "]" the rest of
      // the line is the name.
      current = &SectionFor(AnsiString(Trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1))));
      continue;
    }
    if (!current) continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      current->entries.push_back({AnsiString(line), {}, false});
      continue;
    }
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c". Repeated keys are
    // all kept.
    current->entries.push_back({AnsiString(Trim(line.substr(0, equals))), AnsiString(Trim(line.substr(equals + 1))), true});
  }
}

AnsiString TMemIniFile::GetText() const {
  AnsiString text;
  for (const Section& section : sections_) {
    text += "[" + section.name + "]\r\n";
    // hasValue keeps "key=" with an empty value apart from a bare "key" line.
    for (const Entry& entry : section.entries) text += entry.key + (entry.hasValue ? "=" + entry.value : "") + "\r\n";
    text += "\r\n";
  }
  return text;
}

const TMemIniFile::Section* TMemIniFile::FindSection(const AnsiString& name) const {
  const auto found = std::ranges::find_if(sections_, [&](const Section& s) { return SameName(s.name, name); });
  return found != sections_.end() ? &*found : nullptr;
}

// Adds the section when it is missing. The reference holds only until another section is added or
// erased.
TMemIniFile::Section& TMemIniFile::SectionFor(const AnsiString& name) {
  const auto found = std::ranges::find_if(sections_, [&](const Section& s) { return SameName(s.name, name); });
  return found != sections_.end() ? *found : sections_.emplace_back(Section{name, {}});
}

std::vector<AnsiString> TMemIniFile::ReadSections() const {
  std::vector<AnsiString> names;
  for (const Section& section : sections_) names.push_back(section.name);
  return names;
}

std::vector<AnsiString> TMemIniFile::ReadSection(const AnsiString& name) const {
  std::vector<AnsiString> keys;
  if (const Section* section = FindSection(name))
    for (const Entry& entry : section->entries)
      if (entry.hasValue) keys.push_back(entry.key);
  return keys;
}

std::vector<AnsiString> TMemIniFile::ReadSectionValues(const AnsiString& name) const {
  std::vector<AnsiString> lines;
  if (const Section* section = FindSection(name))
    for (const Entry& entry : section->entries) lines.push_back(entry.hasValue ? entry.key + "=" + entry.value : entry.key);
  return lines;
}

bool TMemIniFile::ValueExists(const AnsiString& section, const AnsiString& key) const {
  const Section* found = FindSection(section);
  return found && std::ranges::any_of(found->entries, [&](const Entry& e) { return e.hasValue && SameName(e.key, key); });
}

// Of repeated keys the first one answers; WriteString changes that same one, while DeleteKey
// removes them all.
AnsiString TMemIniFile::ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& defaultValue) const {
  if (const Section* found = FindSection(section))
    for (const Entry& entry : found->entries)
      if (entry.hasValue && SameName(entry.key, key)) return entry.value;
  return defaultValue;
}

int TMemIniFile::ReadInteger(const AnsiString& section, const AnsiString& key, int defaultValue) const {
  int value = 0;
  return TryStrToInt(ReadString(section, key, {}), value) ? value : defaultValue;
}

bool TMemIniFile::ReadBool(const AnsiString& section, const AnsiString& key, bool defaultValue) const {
  // The default travels as 1 or 0 and comes back unchanged through the comparison.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TMemIniFile::WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value) {
  Section& target = SectionFor(section);
  const auto found =
      std::ranges::find_if(target.entries, [&](const Entry& e) { return e.hasValue && SameName(e.key, key); });
  if (found != target.entries.end()) found->value = value;
  else target.entries.push_back({key, value, true});
}

void TMemIniFile::WriteInteger(const AnsiString& section, const AnsiString& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TMemIniFile::EraseSection(const AnsiString& section) {
  std::erase_if(sections_, [&](const Section& s) { return SameName(s.name, section); });
}

void TMemIniFile::DeleteKey(const AnsiString& section, const AnsiString& key) {
  // The check comes first because SectionFor would otherwise create the section just to delete
  // from it.
  if (FindSection(section))
    std::erase_if(SectionFor(section).entries, [&](const Entry& e) { return e.hasValue && SameName(e.key, key); });
}

void TMemIniFile::UpdateFile() const { SaveFileReplacing(fileName_, GetText()); }
