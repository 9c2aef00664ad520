/*
 * Looks up a device's options by name and reads or writes their values through SANE's untyped
 * option call. A caller first gets an option number from the lookup and then passes it to the
 * setters and getters, which fetch the descriptor again to check type and size before touching a
 * buffer. Numbers cross as doubles and are converted to SANE's integer or 16.16 fixed-point words.
 */
#include "SaneOptions.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Works in the option's own unit, so fixed-point limits are unscaled before the comparison. A
// range only clamps: with limits 50 to 600, 1200 becomes 600. Its step is not applied here, so the
// device may still settle on another value.
double Nearest(const SANE_Option_Descriptor& descriptor, double value) {
  const bool fixed = descriptor.type == SANE_TYPE_FIXED;
  auto number = [fixed](SANE_Word word) { return fixed ? SANE_UNFIX(word) : double(word); };
  if (descriptor.constraint_type == SANE_CONSTRAINT_RANGE) {
    const SANE_Range* range = descriptor.constraint.range;
    return std::min(std::max(value, number(range->min)), number(range->max));
  }
  if (descriptor.constraint_type == SANE_CONSTRAINT_WORD_LIST) {
    const SANE_Word* list = descriptor.constraint.word_list;
    double best = value;
    double distance = -1;
    // The first word of the list is its length, so the values start at index 1. With 75, 150 and
    // 300 offered, a request for 200 gives distances 125, 50 and 100 and picks 150; on a tie the
    // earlier entry stays.
    for (SANE_Word i = 1; i <= list[0]; ++i) {
      const double candidate = number(list[i]);
      if (distance < 0 || std::fabs(candidate - value) < distance) {
        best = candidate;
        distance = std::fabs(candidate - value);
      }
    }
    return best;
  }
  return value;
}

}  // namespace

std::optional<SANE_Int> TSaneOptions::Find(const char* name) const {
  // Option 0 holds the number of options, so the search starts at 1 and ends at the first number
  // without a descriptor.
  for (SANE_Int option = 1;; ++option) {
    const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(handle_, option);
    if (!descriptor) return std::nullopt;
    if (descriptor->name && std::strcmp(descriptor->name, name) == 0 && SANE_OPTION_IS_ACTIVE(descriptor->cap) &&
        SANE_OPTION_IS_SETTABLE(descriptor->cap))
      return option;
  }
}

std::optional<double> TSaneOptions::SetNumber(SANE_Int option, double value) const {
  const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(handle_, option);
  // The device reads as many bytes as the descriptor states, so an array option must be refused:
  // only one word is passed.
  if (!descriptor || descriptor->size != sizeof(SANE_Word) ||
      (descriptor->type != SANE_TYPE_INT && descriptor->type != SANE_TYPE_FIXED))
    return std::nullopt;
  const double nearest = Nearest(*descriptor, value);
  SANE_Word word = descriptor->type == SANE_TYPE_FIXED ? SANE_FIX(nearest) : SANE_Word(std::lround(nearest));
  if (sane_control_option(handle_, option, SANE_ACTION_SET_VALUE, &word, nullptr) != SANE_STATUS_GOOD)
    return std::nullopt;
  // The value is read back because the device may have rounded what it was given.
  return GetNumber(option);
}

std::optional<double> TSaneOptions::GetNumber(SANE_Int option) const {
  const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(handle_, option);
  if (!descriptor || descriptor->size != sizeof(SANE_Word)) return std::nullopt;
  SANE_Word word = 0;
  if (sane_control_option(handle_, option, SANE_ACTION_GET_VALUE, &word, nullptr) != SANE_STATUS_GOOD)
    return std::nullopt;
  return descriptor->type == SANE_TYPE_FIXED ? SANE_UNFIX(word) : double(word);
}

bool TSaneOptions::SetText(SANE_Int option, const char* value) const {
  const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(handle_, option);
  if (!descriptor || descriptor->type != SANE_TYPE_STRING || descriptor->constraint_type != SANE_CONSTRAINT_STRING_LIST)
    return false;
  // The list ends with a null pointer, and the comparison is case-sensitive.
  for (const SANE_String_Const* entry = descriptor->constraint.string_list; *entry; ++entry) {
    if (std::strcmp(*entry, value) != 0) continue;
    // The device may read the full declared size, so the buffer is at least that long and padded
    // with zeros: a size of 32 and the text "Color" give 32 bytes, not 6.
    std::vector<char> buffer(std::size_t(std::max<SANE_Int>(descriptor->size, SANE_Int(std::strlen(value) + 1))), '\0');
    std::memcpy(buffer.data(), value, std::strlen(value));
    return sane_control_option(handle_, option, SANE_ACTION_SET_VALUE, buffer.data(), nullptr) == SANE_STATUS_GOOD;
  }
  return false;
}

std::string TSaneOptions::GetText(SANE_Int option) const {
  const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(handle_, option);
  if (!descriptor || descriptor->type != SANE_TYPE_STRING || descriptor->size <= 0) return {};
  // The extra zero byte ends the text even if the device fills the whole declared size.
  std::vector<char> buffer(std::size_t(descriptor->size) + 1, '\0');
  if (sane_control_option(handle_, option, SANE_ACTION_GET_VALUE, buffer.data(), nullptr) != SANE_STATUS_GOOD) return {};
  return buffer.data();
}
