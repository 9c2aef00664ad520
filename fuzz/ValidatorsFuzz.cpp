// The checks of values users type or paste into the edit controls: every text check on the
// text, and the number checks on its first bytes read as numbers.
#include "FuzzInput.h"

#include "core/text/Validators.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace validatorsfuzz {

using TextCheck = bool (*)(const char*, TKXString&);

constexpr TextCheck kTextChecks[] = {
    ValidateStringPNUM6, ValidateStringPNUM5, ValidateStringPNUM4, ValidateStringPNUM3, ValidateStringPNUM1,
    ValidateDate,        ValidateEmail,       ValidateEmails,      ValidateRCICO,       ValidateNonZeroString,
    ValidateHashId,      ValidateICO,         ValidateDIC,
};

template <typename Number>
Number Leading(std::string_view bytes) {
  Number number{};
  if (!bytes.empty()) std::memcpy(&number, bytes.data(), std::min(sizeof number, bytes.size()));
  return number;
}

TAXARO_FUZZ_ENTRY(validators) {
  const std::string_view bytes = BytesOf(data, size);
  // The controls hand their text over 0-terminated.
  const std::string text(bytes);
  TKXString message;
  for (TextCheck check : kTextChecks) check(text.c_str(), message);
  ValidateNonZeroInt(Leading<std::int32_t>(bytes), message);
  ValidateNonZeroInt64(Leading<std::int64_t>(bytes), message);
  ValidateNonZeroDword(Leading<std::uint32_t>(bytes), message);
  ValidatePositiveDouble(Leading<double>(bytes), message);
  return 0;
}

}  // namespace validatorsfuzz
