/*
 * Parses INI text into sections with ordered entries, answers lookups from them and writes them
 * back as text. The constructor and callers fill the image through SetText, which discards what
 * was there; Find then serves both reads and WriteString. Changes stay in memory until UpdateFile
 * passes the result of Text to SaveFileReplacing. Comments, blank lines and anything before the
 * first header are not part of the image, so a save drops them.
 */
#include "MemIniFile.h"

#include "platform/rtl/NativePath.h"
#include "platform/rtl/SaveFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts are needed because tolower is undefined for negative values, which bytes above 127 can
// have as plain char.
bool SameName(const AnsiString& a, const AnsiString& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Strips every byte up to the space, so tabs and the CR of a CR LF line end go too. The unsigned
// comparison keeps accented letters, whose bytes could otherwise count as negative and be cut.
AnsiString Trimmed(const AnsiString& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
  return text.substr(begin, end - begin);
}

}  // namespace

TMemIniFile::TMemIniFile(const AnsiString& fileName) : fileName_(fileName) {
  // Without a name there is nothing to read, and the image starts empty.
  if (fileName.empty()) return;
  std::ifstream file(NativePath(fileName), std::ios::binary);
  if (file) SetText(AnsiString(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

// Splits at LF; the last line needs none, since the end of the text closes it too.
void TMemIniFile::SetText(const AnsiString& text) {
  sections_.clear();
  // The index of the section the lines belong to; none before the first header.
  std::size_t current = sections_.max_size();
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t end = text.find('\n', position);
    if (end == AnsiString::npos) end = text.size();
    AnsiString line = Trimmed(text.substr(position, end - position));
    position = end + 1;
    if (line.empty() || line[0] == ';') continue;
    // Both brackets are required, so "[abc" is not a header but a key with an empty value.
    if (line.front() == '[' && line.back() == ']') {
      const AnsiString name = Trimmed(line.substr(1, line.size() - 2));
      // A section named again goes on where it began.
      const Section* found = Find(name);
      if (!found) found = &sections_.emplace_back(Section{name, {}});
      // An index is kept rather than the pointer, because adding a later section may move the
      // array.
      current = std::size_t(found - sections_.data());
      continue;
    }
    // Still the starting value, which no section count reaches, so the line comes before the first
    // header and is skipped.
    if (current >= sections_.size()) continue;
    const std::size_t equals = line.find('=');
    // The value keeps the spaces after "=": "a = b" becomes key "a" and value " b". A line without
    // "=" is saved later as "line=".
    Entry entry = equals == AnsiString::npos ? Entry{line, {}}
                                             : Entry{Trimmed(line.substr(0, equals)), line.substr(equals + 1)};
    sections_[current].entries.push_back(std::move(entry));
  }
}

AnsiString TMemIniFile::Text() const {
  AnsiString text;
  for (const Section& section : sections_) {
    text += "[" + section.name + "]\r\n";
    for (const Entry& entry : section.entries) text += entry.key + "=" + entry.value + "\r\n";
    text += "\r\n";
  }
  return text;
}

// Returns the first section of that name, or null. The pointer is good only until sections_
// changes.
const TMemIniFile::Section* TMemIniFile::Find(const AnsiString& section) const {
  const auto found = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return SameName(s.name, section); });
  return found == sections_.end() ? nullptr : &*found;
}

bool TMemIniFile::SectionExists(const AnsiString& section) const { return Find(section) != nullptr; }

std::vector<AnsiString> TMemIniFile::ReadSection(const AnsiString& section) const {
  std::vector<AnsiString> keys;
  if (const Section* s = Find(section)) {
    for (const Entry& entry : s->entries) keys.push_back(entry.key);
  }
  return keys;
}

std::vector<AnsiString> TMemIniFile::ReadSectionValues(const AnsiString& section) const {
  std::vector<AnsiString> lines;
  if (const Section* s = Find(section)) {
    for (const Entry& entry : s->entries) lines.push_back(entry.key + "=" + entry.value);
  }
  return lines;
}

AnsiString TMemIniFile::ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& fallback) const {
  if (const Section* s = Find(section)) {
    for (const Entry& entry : s->entries) {
      if (SameName(entry.key, key)) return entry.value;
    }
  }
  return fallback;
}

void TMemIniFile::WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value) {
  // The cast is sound because this method is not const, so the section found is a modifiable one.
  auto* s = const_cast<Section*>(Find(section));
  if (!s) {
    sections_.push_back({section, {}});
    s = &sections_.back();
  }
  for (Entry& entry : s->entries) {
    if (SameName(entry.key, key)) {
      entry.value = value;
      return;
    }
  }
  s->entries.push_back({key, value});
}

void TMemIniFile::UpdateFile() const { SaveFileReplacing(fileName_, Text()); }
