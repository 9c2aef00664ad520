/*
 * Builds the numbering of nested items, such as "2.3)", from the data stack. GetIndexResult splits
 * the names into levels, finds each value on the stack, turns it into a counter and appends it in
 * the form that the level's four mask characters ask for. The result is appended to, not replaced.
 */
#include "core/data/KXDataClass.h"
#include "core/data/KXList.h"
#include "report/engine/reporter/KXReporter.h"

#include <cinttypes>
#include <vector>

namespace {

// The value of an index level as a counter: whole numbers as they are (signed ones
// sign-extended), lists by their element count, anything else 0.
std::uint64_t LevelNumber(const void* value, std::uint8_t type) {
  if (!value) return 0;
  switch (type) {
    case dtByte:
      return *static_cast<const std::uint8_t*>(value);
    case dtWord:
      return *static_cast<const std::uint16_t*>(value);
    case dtDword:
      return *static_cast<const std::uint32_t*>(value);
    case dtInt8:
      // The widening goes through a signed 64-bit number, so a negative value wraps: -1 becomes
      // 18446744073709551615.
      return std::uint64_t(std::int64_t(*static_cast<const std::int8_t*>(value)));
    case dtInt16:
      return std::uint64_t(std::int64_t(*static_cast<const std::int16_t*>(value)));
    case dtInt32:
      return std::uint64_t(std::int64_t(*static_cast<const std::int32_t*>(value)));
    case dtInt64:
      return std::uint64_t(*static_cast<const std::int64_t*>(value));
    case dtQword:
      return *static_cast<const std::uint64_t*>(value);
    case dtList:
    case dtBundle: {
      const TKXList* list = *static_cast<TKXList* const*>(value);
      return list ? list->GetCount() : 0;
    }
    default:
      return 0;
  }
}

// The names between the commas; empty ones are no level.
std::vector<AnsiString> SplitNames(const char* names) {
  std::vector<AnsiString> parts;
  AnsiString part;
  // The loop also handles the terminating zero, which closes the last name before it ends the
  // loop. "a,,b" gives two levels, a and b; blanks around a name stay part of it.
  for (const char* c = names;; ++c) {
    if (*c == ',' || *c == '\0') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
      if (*c == '\0') break;
    } else {
      part += *c;
    }
  }
  return parts;
}

// A character of the mask; a mask too short for the level reads as nothing there.
char MaskChar(const TKXString& mask, std::size_t position) {
  // The '\0' answered beyond the end matches no form and no flag and counts as no separator, so
  // levels past the end of the mask add nothing.
  return position < mask.Length() ? mask[std::uint32_t(position)] : '\0';
}

void AppendNumber(TKXString& result, char form, std::uint64_t number) {
  TKXString text;
  switch (form) {
    case '1':
      text.PrintF("%" PRIu64, number);
      break;
    case 'A':
      text.InCharacterC(double(number));
      break;
    case 'a':
      text.InCharacter(double(number));
      break;
    // An unknown form leaves out only the number; the caller still appends the separator.
    default:
      return;
  }
  result += text;
}

}  // namespace

// With the mask "1-.)1-.)" and two names whose values are 2 and 3, level 0 uses characters 0 to 3
// and gives "2.", level 1 uses 4 to 7 and gives "3)", together "2.3)". With "n" as the second
// character the first level drops out and "3)" remains.
void TKXReporter::GetIndexResult(TKXString& result, const char* names) {
  if (!names) return;
  const std::vector<AnsiString> levels = SplitNames(names);
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const bool last = level + 1 == levels.size();
    const std::size_t group = 4 * level;
    // Skips the separator together with the number. The last level is written even when it carries
    // the "n".
    if (MaskChar(indexMask_, group + 1) == 'n' && !last) continue;
    std::uint8_t type = dtNone;
    const void* value = dataStack_.FindData(levels[level].c_str(), type);
    // A null value counts as 0, which form "1" prints as "0" and does not leave out.
    AppendNumber(result, MaskChar(indexMask_, group), LevelNumber(value, type));
    if (const char separator = MaskChar(indexMask_, group + (last ? 3 : 2))) result += separator;
  }
}
