// Patterns, such as the XML export's schema patterns, and the texts matched against them:
// the pattern up to the input's first 0 byte, the text after it. Each match must end, within
// the fuzzer's time limit.
#include "FuzzInput.h"

#include "core/text/RegexMatch.h"

#include <string>

namespace regexfuzz {

TAXARO_FUZZ_ENTRY(regex) {
  const std::string_view bytes = BytesOf(data, size);
  const std::size_t end = bytes.find('\0');
  const std::string pattern(bytes.substr(0, end));
  const std::string text(end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1));
  RegexMatch(pattern.c_str(), text.c_str());
  return 0;
}

}  // namespace regexfuzz
