/*
 * Keeps an INI file as a list of sections, each with its own list of key and value entries, and
 * works on that list until UpdateFile turns it back into text and saves it. The constructor loads
 * the text through SetText. Lookups by name go through FindSection, which changes nothing, while
 * writes go through SectionFor, which adds a section that is absent. Both searches are linear and
 * take the first match, so file order decides between duplicate keys.
 */
#include "IniFile.h"

#include "SaveFile.h"
#include "Stream.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <strings.h>

namespace {

bool SameName(const AnsiString& a, const AnsiString& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// Cuts spaces and tabs from both ends without copying: "  a b " has its first kept character at 2
// and its last at 4, so 4 - 2 + 1 = 3 characters remain.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

TMemIniFile::TMemIniFile(AnsiString fileName) : fileName_(std::move(fileName)) {
  std::error_code error;
  // The error_code form does not throw, so a path that cannot be examined counts as missing and
  // the image stays empty.
  if (!std::filesystem::exists(fileName_, error)) return;
  TFileStream file(fileName_, fmOpenRead | fmShareDenyWrite);
  AnsiString text(std::size_t(file.GetSize()), '\0');
  file.ReadBuffer(text.data(), text.size());
  SetText(text);
}

void TMemIniFile::SetText(std::string_view text) {
  sections_.clear();
  // Points into sections_, whose elements may move when one is added. Each header sets it afresh,
  // so it is not used after such a move.
  Section* current = nullptr;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const auto close = line.find(']');
      // A header without "]" takes the rest of the line as its name. A repeated name goes on
      // filling the section it first opened.
      current = &SectionFor(AnsiString(Trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1))));
      continue;
    }
    // Entries before the first header belong to no section and are dropped.
    if (!current) continue;
    const auto equals = line.find('=');
    // Without "=" the whole line is the key and the value is empty. With it only the key is
    // trimmed again: "a = b" gives "a" and " b".
    const AnsiString key(Trim(line.substr(0, equals)));
    const AnsiString value(equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1));
    current->entries.push_back({key, value});
  }
}

AnsiString TMemIniFile::GetText() const {
  AnsiString text;
  for (const Section& section : sections_) {
    text += "[" + section.name + "]\r\n";
    for (const Entry& entry : section.entries) text += entry.key + "=" + entry.value + "\r\n";
    text += "\r\n";
  }
  return text;
}

// The pointer leads into sections_ and holds only until a section is added or erased.
const TMemIniFile::Section* TMemIniFile::FindSection(const AnsiString& name) const {
  const auto found = std::ranges::find_if(sections_, [&](const Section& s) { return SameName(s.name, name); });
  return found != sections_.end() ? &*found : nullptr;
}

TMemIniFile::Section& TMemIniFile::SectionFor(const AnsiString& name) {
  if (const Section* found = FindSection(name)) return const_cast<Section&>(*found);
  return sections_.emplace_back(Section{name, {}});
}

std::vector<AnsiString> TMemIniFile::ReadSections() const {
  std::vector<AnsiString> names;
  for (const Section& section : sections_) names.push_back(section.name);
  return names;
}

std::vector<AnsiString> TMemIniFile::ReadSection(const AnsiString& name) const {
  std::vector<AnsiString> keys;
  if (const Section* section = FindSection(name))
    for (const Entry& entry : section->entries) keys.push_back(entry.key);
  return keys;
}

bool TMemIniFile::ValueExists(const AnsiString& section, const AnsiString& key) const {
  const Section* found = FindSection(section);
  return found && std::ranges::any_of(found->entries, [&](const Entry& e) { return SameName(e.key, key); });
}

AnsiString TMemIniFile::ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& defaultValue) const {
  if (const Section* found = FindSection(section))
    for (const Entry& entry : found->entries)
      if (SameName(entry.key, key)) return entry.value;
  return defaultValue;
}

// The whole trimmed text must be a decimal number that fits an int: " 42" gives 42, while "42x",
// "+42", an empty value or an overflow gives the default.
int TMemIniFile::ReadInteger(const AnsiString& section, const AnsiString& key, int defaultValue) const {
  const AnsiString text(Trim(ReadString(section, key, "")));
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : defaultValue;
}

// Changes the first entry of that name in place, so its position and the spelling of its key stay.
void TMemIniFile::WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value) {
  Section& target = SectionFor(section);
  const auto found = std::ranges::find_if(target.entries, [&](const Entry& e) { return SameName(e.key, key); });
  if (found != target.entries.end()) found->value = value;
  else target.entries.push_back({key, value});
}

void TMemIniFile::WriteInteger(const AnsiString& section, const AnsiString& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TMemIniFile::EraseSection(const AnsiString& section) {
  std::erase_if(sections_, [&](const Section& s) { return SameName(s.name, section); });
}

// Removes all entries of the name, so a duplicate cannot come to light as the new value. The
// section stays, even when empty.
void TMemIniFile::DeleteKey(const AnsiString& section, const AnsiString& key) {
  if (const Section* found = FindSection(section))
    std::erase_if(const_cast<Section*>(found)->entries, [&](const Entry& e) { return SameName(e.key, key); });
}

void TMemIniFile::UpdateFile() const { SaveFileReplacing(fileName_, GetText()); }
