#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace filesys {

// File attributes with the platform's values, read from what Linux keeps:
//   kReadOnly  the owner has no write permission;
//   kHidden    the name starts with "." (the entries "." and ".." themselves excepted);
//   kSystem    never set: Linux has no such mark;
//   kDirectory a folder (a link to a folder too);
//   kArchive   every entry that is not a folder (regular files, and links, pipes, sockets
//              and devices alike), so that "every file" filters find them all;
//   kSymLink   a symbolic link (the platform's reparse point); the other bits then describe
//              what the link points to.
inline constexpr std::uint32_t kReadOnly = 0x01;
inline constexpr std::uint32_t kHidden = 0x02;
inline constexpr std::uint32_t kSystem = 0x04;
inline constexpr std::uint32_t kDirectory = 0x10;
inline constexpr std::uint32_t kArchive = 0x20;
inline constexpr std::uint32_t kSymLink = 0x400;

// Whether a name matches a mask as the platform's directory search matches them (both in
// code page 1250):
// - letters compare without regard to case;
// - "*" matches any run of characters; a "*" followed by "." does not run past the name's
//   last dot, so "*." finds the names without an extension;
// - "?" matches one character, but at a "." or at the end of the name it matches nothing,
//   so "a??.txt" finds "a.txt" as well as "abc.txt";
// - a "." followed by "*" or "?", or ending the mask, also matches the end of the name, so
//   "x.*" finds "x";
// - "*.*" matches every name, names without a dot included.
bool MatchesMask(const AnsiString& name, const AnsiString& mask);

struct SearchEntry {
  AnsiString name;  // code page 1250; characters the code page lacks are "?"
  std::uint32_t attributes = 0;
};

// A find-first/find-next directory search. The pattern is a folder and a mask ("\" or "/"
// before the mask; without one the mask applies to the current folder). Like the platform's
// search, a folder lists "." and ".." among its entries, so "*.*" over an empty folder still
// finds something. A mask without "*" or "?" names one entry exactly, case and all, because
// the file system tells names apart by case and the caller opens that very name.
// The entries come in name order (case-insensitive), "." and ".." first; they are read when
// the search starts, so files deleted during the walk do not disturb it.
class Search {
 public:
  // Starts the search and moves to its first entry. False when nothing matched or the folder
  // cannot be read: Error() then holds the errno (ENOENT when nothing matched).
  bool First(const AnsiString& pattern);
  // Moves to the next entry; false at the end, where Error() is 0 ("no more files").
  bool Next();

  // The current entry, after First or Next said true.
  const SearchEntry& Entry() const { return entries_[position_]; }
  int Error() const { return error_; }

 private:
  std::vector<SearchEntry> entries_;
  std::size_t position_ = 0;
  int error_ = 0;
};

}  // namespace filesys
