#pragma once

#include <cstdint>
#include <string_view>

// A data path taken apart for one lookup, on the stack: components separated by ".", each an
// item name, "%" (the call's index argument) or "#" followed by a decimal number. The texts
// stay in the caller's path; nothing is allocated.
class TRefArray {
 public:
  // Paths with more components than this are not resolved.
  static constexpr unsigned kMaxComponents = 32;
  // The index argument of a call whose path has no "%".
  static constexpr std::uint16_t kNoIndex = 0xFFFF;

  // A null path, or one with too many components, has no components.
  TRefArray(const char* path, std::uint16_t index);

  unsigned GetCount() const { return count_; }
  bool IsName(unsigned i) const { return components_[i].name; }
  std::string_view Name(unsigned i) const { return {components_[i].text, components_[i].length}; }
  // The index an index component stands for (cut to 16 bits).
  std::uint16_t Index(unsigned i) const { return components_[i].index; }
  // The path from component i on, as a 0-terminated text inside the caller's path; the empty
  // text when i is the count.
  const char* Rest(unsigned i) const { return i < count_ ? components_[i].text : end_; }

 private:
  struct Component {
    const char* text;
    std::uint32_t length;
    std::uint16_t index;
    bool name;
  };

  Component components_[kMaxComponents];
  unsigned count_ = 0;
  const char* end_ = "";
};
