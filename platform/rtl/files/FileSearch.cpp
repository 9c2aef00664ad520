/*
 * Finds the files that a path pattern names. Search::First splits the pattern into folder and
 * mask, reads either the one named entry or all entries that match a mask with wildcards, and
 * sorts them; Next only steps through that finished list, so later changes in the folder do not
 * show. Masks are turned into tokens and matched by MaskMatcher on case-folded UTF-16 text, and
 * MatchesMask offers the same test for a name alone, without touching the disk.
 */
#include "platform/rtl/files/FileSearch.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250.h"

#include <QChar>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <utility>

namespace filesys {
namespace {

// ---- masks ----

enum class Token : char { Literal, Star, StarBeforeDot, AnyOne, DotOrEnd };

// The character matters only for Literal; the other kinds are matched by their rule alone.
struct MaskToken {
  Token kind;
  char16_t ch;
};

// Folds one unit at a time, so the length stays the same and accented letters match in either case
// too.
std::u16string Folded(const AnsiString& text) {
  std::u16string folded = cp1250::ToUtf16(text);
  for (char16_t& c : folded) c = char16_t(QChar::toCaseFolded(char32_t(c)));
  return folded;
}

// A star or dot is classed by the character after it. "*.*" becomes StarBeforeDot, DotOrEnd, Star,
// while in "*.txt" the dot is a Literal and must be present.
std::vector<MaskToken> Tokenize(const std::u16string& mask) {
  std::vector<MaskToken> tokens;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char16_t c = mask[i];
    const char16_t next = i + 1 < mask.size() ? mask[i + 1] : u'\0';
    if (c == u'*')
      tokens.push_back({next == u'.' ? Token::StarBeforeDot : Token::Star, c});
    else if (c == u'?')
      tokens.push_back({Token::AnyOne, c});
    else if (c == u'.' && (next == u'\0' || next == u'*' || next == u'?'))
      tokens.push_back({Token::DotOrEnd, c});
    else
      tokens.push_back({Token::Literal, c});
  }
  return tokens;
}

// Matches the tokens against a name, remembering each (token, position) outcome so that
// masks with several stars stay linear in practice.
class MaskMatcher {
 public:
  // Holds references, so the tokens and the name must outlive the matcher. The memo has a row per
  // token and a column per position, both with one extra for the end, and -1 means not yet tried.
  MaskMatcher(const std::vector<MaskToken>& tokens, const std::u16string& name)
      : tokens_(tokens),
        name_(name),
        lastDot_(name.rfind(u'.')),
        memo_((tokens.size() + 1) * (name.size() + 1), -1) {}

  bool Matches() { return Match(0, 0); }

 private:
  bool Match(std::size_t t, std::size_t j) {
    // With the tokens used up, the mask matches only if the name is used up as well.
    if (t == tokens_.size()) return j == name_.size();
    // For a name of 5 characters, token 2 at position 3 has slot 2 * 6 + 3 = 15. The reference
    // stays valid through the recursion because the memo is never resized.
    signed char& known = memo_[t * (name_.size() + 1) + j];
    if (known < 0) known = Step(t, j) ? 1 : 0;
    return known == 1;
  }

  bool Step(std::size_t t, std::size_t j) {
    const std::size_t n = name_.size();
    switch (tokens_[t].kind) {
      case Token::Literal:
        return j < n && name_[j] == tokens_[t].ch && Match(t + 1, j + 1);
      case Token::Star:
        return AnyEnd(t, j, n);
      case Token::StarBeforeDot:
        // Such a star may not run past the last dot. So "*." finds "readme" but not "a.b", where a
        // star reaching the end would let DotOrEnd match nothing. For "archive.tar.gz" and "*.gz"
        // it may reach position 11, the second dot.
        return AnyEnd(t, j, lastDot_ != std::u16string::npos && lastDot_ >= j ? lastDot_ : n);
      case Token::AnyOne:
        return j == n || name_[j] == u'.' ? Match(t + 1, j) : Match(t + 1, j + 1);
      case Token::DotOrEnd:
        // The dot may be absent at the end of the name, so "name.*" matches "name".
        return j == n ? Match(t + 1, j) : name_[j] == u'.' && Match(t + 1, j + 1);
    }
    return false;
  }

  // A star over name_[j, k) for some k up to the limit.
  bool AnyEnd(std::size_t t, std::size_t j, std::size_t limit) {
    // The limit is included and never lies below j, so at least the empty run is tried.
    for (std::size_t k = j; k <= limit; ++k)
      if (Match(t + 1, k)) return true;
    return false;
  }

  const std::vector<MaskToken>& tokens_;
  const std::u16string& name_;
  const std::size_t lastDot_;
  std::vector<signed char> memo_;
};

bool HasWildcard(const AnsiString& mask) { return mask.find_first_of("*?") != AnsiString::npos; }

// ---- entries ----

bool IsDotEntry(const AnsiString& name) { return name == "." || name == ".."; }

// Read-only goes by the owner's write bit, not by what the calling user may do. Whatever is not a
// folder counts as kArchive.
std::uint32_t Attributes(const AnsiString& name, const struct stat& info, bool link) {
  std::uint32_t attributes = S_ISDIR(info.st_mode) ? kDirectory : kArchive;
  if (!(info.st_mode & S_IWUSR)) attributes |= kReadOnly;
  if (!name.empty() && name[0] == '.' && !IsDotEntry(name)) attributes |= kHidden;
  if (link) attributes |= kSymLink;
  return attributes;
}

// The attributes of one entry of an open folder; false (with errno) when it cannot be read,
// as when it vanished meanwhile.
bool ReadAttributes(int folder, const char* native, const AnsiString& name, std::uint32_t& attributes) {
  struct stat info {};
  // The entry itself is read first, to learn whether it is a link. A link then takes its target's
  // description, so a link to a folder has both kDirectory and kSymLink.
  if (::fstatat(folder, native, &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
  const bool link = S_ISLNK(info.st_mode);
  struct stat target {};
  // A dangling link keeps its own description.
  const bool followed = link && ::fstatat(folder, native, &target, 0) == 0;
  attributes = Attributes(name, followed ? target : info, link);
  return true;
}

struct Pattern {
  std::string folder;  // native
  AnsiString mask;
};

// Cuts at the last separator of either kind: "docs\*.txt" gives "docs" and "*.txt". A bare mask
// searches the current folder, and a separator at position 0 means the root.
Pattern Split(const AnsiString& pattern) {
  const auto slash = pattern.find_last_of("\\/");
  if (slash == AnsiString::npos) return {".", pattern};
  const AnsiString folder = slash == 0 ? AnsiString("/") : pattern.substr(0, slash);
  return {NativePath(folder), pattern.substr(slash + 1)};
}

int ReadOne(const Pattern& pattern, std::vector<SearchEntry>& entries) {
  const int folder = ::open(pattern.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return errno;
  SearchEntry entry{pattern.mask, 0};
  const bool found =
      ReadAttributes(folder, NativePath(pattern.mask).c_str(), entry.name, entry.attributes);
  // Saved before the close, which may change errno.
  const int error = found ? 0 : errno;
  ::close(folder);
  if (found) entries.push_back(std::move(entry));
  return error;
}

int ReadMatching(const Pattern& pattern, std::vector<SearchEntry>& entries) {
  DIR* folder = ::opendir(pattern.folder.c_str());
  if (!folder) return errno;
  const std::vector<MaskToken> tokens = Tokenize(Folded(pattern.mask));
  // This mask takes every name, so folding and matching each one can be skipped.
  const bool everything = pattern.mask == "*.*";
  int error = 0;
  for (;;) {
    // readdir returns null both at the end and on failure; only errno, cleared beforehand, tells
    // them apart.
    errno = 0;
    const dirent* item = ::readdir(folder);
    if (!item) {
      error = errno;
      break;
    }
    SearchEntry entry{FromNativePath(item->d_name), 0};
    // The folded name is a temporary that lives until the end of this expression, just long enough
    // for the matcher that refers to it.
    if (!everything && !MaskMatcher(tokens, Folded(entry.name)).Matches()) continue;
    // An entry that cannot be read is left out and does not fail the search.
    if (ReadAttributes(::dirfd(folder), item->d_name, entry.name, entry.attributes))
      entries.push_back(std::move(entry));
  }
  ::closedir(folder);
  return error;
}

// Puts "." and ".." first and the rest in order of folded name. The name as written breaks ties,
// so "A" and "a" have a fixed order whatever the folder yields. Keys are built once per entry
// instead of at every comparison.
void SortByName(std::vector<SearchEntry>& entries) {
  using Key = std::tuple<int, std::u16string, AnsiString>;
  std::vector<std::pair<Key, SearchEntry>> keyed;
  keyed.reserve(entries.size());
  for (SearchEntry& entry : entries) {
    const int rank = entry.name == "." ? 0 : entry.name == ".." ? 1 : 2;
    // The key copies the name, so it must be built before the entry is moved from.
    Key key{rank, Folded(entry.name), entry.name};
    keyed.emplace_back(std::move(key), std::move(entry));
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  entries.clear();
  for (auto& item : keyed) entries.push_back(std::move(item.second));
}

}  // namespace

bool MatchesMask(const AnsiString& name, const AnsiString& mask) {
  if (mask == "*.*") return true;
  const std::vector<MaskToken> tokens = Tokenize(Folded(mask));
  const std::u16string folded = Folded(name);
  return MaskMatcher(tokens, folded).Matches();
}

bool Search::First(const AnsiString& pattern) {
  entries_.clear();
  position_ = 0;
  const Pattern parts = Split(pattern);
  error_ = HasWildcard(parts.mask) ? ReadMatching(parts, entries_) : ReadOne(parts, entries_);
  // A readable folder without a match is reported like a missing file.
  if (error_ == 0 && entries_.empty()) error_ = ENOENT;
  if (error_ != 0) {
    // A read that failed halfway may have left entries; none of them are offered.
    entries_.clear();
    return false;
  }
  SortByName(entries_);
  return true;
}

bool Search::Next() {
  // Adding 1 to the position, rather than taking 1 from the size, keeps an empty list from
  // wrapping around. Reaching the end clears the error and leaves the position on the last entry.
  if (position_ + 1 >= entries_.size()) {
    error_ = 0;
    return false;
  }
  ++position_;
  return true;
}

}  // namespace filesys
