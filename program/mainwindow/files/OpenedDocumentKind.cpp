/*
 * Works out which kind of document a chosen file is opened as. The filter entry gives a first
 * answer; only when that is an appraisal is the filter text split into patterns and the file name,
 * without its folder, matched against them. OpensBackupCopy expects the kind found this way, not
 * the entry's own.
 */
#include "OpenedDocumentKind.h"

#include "core/system/KXPath.h"
#include "framework/document/KXAppStatus.h"
#include "platform/rtl/files/FileSearch.h"

#include <vector>

namespace {

constexpr int kBackupEntry = 4;
// What each entry of the filter makes, by its number from 1.
constexpr std::uint32_t kEntryKinds[] = {dkReview, dkText, dkPhoto, dkReview};

std::uint32_t KindOfEntry(int entry) {
  // A number outside the table, such as 0 or 5, counts as an appraisal.
  return entry >= 1 && entry <= int(std::size(kEntryKinds)) ? kEntryKinds[entry - 1] : dkReview;
}

// The patterns of each entry of the filter, in order.
std::vector<std::vector<AnsiString>> EntryPatterns(const AnsiString& filter) {
  std::vector<AnsiString> parts;
  for (std::size_t start = 0;;) {
    const std::size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == AnsiString::npos ? AnsiString::npos : bar - start));
    if (bar == AnsiString::npos) break;
    start = bar + 1;
  }
  std::vector<std::vector<AnsiString>> entries;
  // Descriptions and patterns alternate, so the odd parts are the patterns: "A|*.x|B|*.y;*.z"
  // gives the entries {*.x} and {*.y, *.z}.
  for (std::size_t i = 1; i < parts.size(); i += 2) {
    std::vector<AnsiString>& patterns = entries.emplace_back();
    for (std::size_t start = 0;;) {
      const std::size_t semicolon = parts[i].find(';', start);
      patterns.push_back(parts[i].substr(start, semicolon == AnsiString::npos ? AnsiString::npos : semicolon - start));
      if (semicolon == AnsiString::npos) break;
      start = semicolon + 1;
    }
  }
  return entries;
}

bool EntryLists(const std::vector<std::vector<AnsiString>>& entries, int entry, const AnsiString& name) {
  if (entry < 1 || entry > int(entries.size())) return false;
  for (const AnsiString& pattern : entries[std::size_t(entry - 1)])
    if (!pattern.empty() && filesys::MatchesMask(name, pattern)) return true;
  return false;
}

}  // namespace

std::uint32_t OpenedDocumentKind(const AnsiString& filter, int filterIndex, const TKXString& path) {
  const std::uint32_t kind = KindOfEntry(filterIndex);
  if (kind != dkReview) return kind;
  const std::vector<std::vector<AnsiString>> entries = EntryPatterns(filter);
  const AnsiString name(GetName(path).c_str());
  if (EntryLists(entries, filterIndex, name)) return kind;
  // A name that no text or picture entry lists falls through and stays an appraisal, so a file
  // with an unknown extension is still opened as one.
  for (int entry = 1; entry <= int(entries.size()); ++entry)
    if (KindOfEntry(entry) != dkReview && EntryLists(entries, entry, name)) return KindOfEntry(entry);
  return kind;
}

// The kind is tested too, since a name typed under the backup entry may have turned out a text or
// a picture.
bool OpensBackupCopy(int filterIndex, std::uint32_t kind) { return filterIndex == kBackupEntry && kind == dkReview; }
