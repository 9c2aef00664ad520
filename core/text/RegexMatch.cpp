#include "core/text/RegexMatch.h"

#include "platform/rtl/text/AsciiDigit.h"

#include <boost/regex.hpp>

#include <locale>
#include <stdexcept>
#include <string_view>

namespace {

// Whether the text after "(?" opens a group that the library mishandles and the program never
// writes: a comment "(?#...)", on which the library loops for ever after a possessive
// quantifier ("a*+(?#)b"; the program writes its comments as groups repeated {0}), or a
// recursion into the pattern or one of its groups ("(?R)", "(?1)", "(?-1)", "(?&name)"), whose
// matching work the library does not bound.
bool OpensRefusedGroup(std::string_view rest) {
  if (rest.empty()) return false;
  const char first = rest.front();
  if (first == '#' || first == 'R' || first == '&') return true;
  const std::size_t digit = first == '+' || first == '-' ? 1 : 0;
  return digit < rest.size() && IsDigit(rest[digit]);
}

// Looks at every opening parenthesis that no backslash escapes. Character classes and
// \Q...\E are not told apart, so such a group inside them is refused as well, which errs on
// the safe side.
bool HasRefusedGroup(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '\\')
      ++i;
    else if (pattern.substr(i, 2) == "(?" && OpensRefusedGroup(pattern.substr(i + 2)))
      return true;
  }
  return false;
}

}  // namespace

bool RegexMatch(const char* pattern, const char* text) {
  const std::string_view source = pattern ? pattern : "";
  if (HasRefusedGroup(source)) return false;
  try {
    boost::regex expression;
    expression.imbue(std::locale::classic());
    expression.assign(source.begin(), source.end(), boost::regex::perl);
    return boost::regex_match(text ? text : "", expression);
  } catch (const std::runtime_error&) {
    return false;
  }
}
