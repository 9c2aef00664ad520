#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A data path taken apart for one lookup, on the stack: components separated by ".", each an
// item name, "%" (the call's index argument) or "#" followed by a decimal number. The texts
// stay in the caller's path; nothing is allocated. Only the components are counted up front:
// a lookup reads one or two of them and hands the rest on, so each is found when it is asked for.
class TRefArray {
 public:
  // Paths with more components than this are not resolved.
  static constexpr unsigned kMaxComponents = 32;
  // The index argument of a call whose path has no "%".
  static constexpr std::uint16_t kNoIndex = 0xFFFF;

  // A null path, or one with too many components, has no components.
  TRefArray(const char* path, std::uint16_t index);

  unsigned GetCount() const { return count_; }
  bool IsName(unsigned i) const {
    const char first = *Start(i);
    return first != '%' && first != '#';
  }
  std::string_view Name(unsigned i) const {
    const char* text = Start(i);
    return {text, std::size_t(Stop(i) - text)};
  }
  // The index an index component stands for (cut to 16 bits).
  std::uint16_t Index(unsigned i) const;
  // The path from component i on, as a 0-terminated text inside the caller's path; the empty
  // text when i is the count.
  const char* Rest(unsigned i) const { return i < count_ ? Start(i) : end_; }

 private:
  // Component i spans [Start(i), Stop(i)).
  const char* Start(unsigned i) const {
    if (i >= count_) return end_;
    if (i == 0) return path_;
    return i <= kMarked ? stops_[i - 1] + 1 : StartAfterMarked(i);
  }
  const char* Stop(unsigned i) const { return i < kMarked ? stops_[i] : StopAfterMarked(i); }
  const char* StartAfterMarked(unsigned i) const;
  const char* StopAfterMarked(unsigned i) const;

  static constexpr unsigned kMarked = 2;

  const char* path_ = nullptr;
  // The ends of the first components, which almost every lookup reads.
  const char* stops_[kMarked] = {};
  const char* end_ = "";
  unsigned count_ = 0;
  std::uint16_t index_ = 0;
};
