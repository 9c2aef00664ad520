#include "RegexMatch.h"

#include <boost/regex.hpp>

#include <locale>
#include <stdexcept>
#include <string_view>

namespace {

// Whether the pattern holds a comment group "(?#...)": an opening parenthesis that no
// backslash escapes, followed by "?#". The library loops for ever compiling such a group after
// a possessive quantifier ("a*+(?#)b"), and the program writes its comments as groups repeated
// {0} instead. Character classes and \Q...\E are not told apart, so a "(?#" inside them is
// refused as well, which errs on the safe side.
bool HasCommentGroup(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '\\')
      ++i;
    else if (pattern.substr(i, 3) == "(?#")
      return true;
  }
  return false;
}

}  // namespace

bool RegexMatch(const char* pattern, const char* text) {
  const std::string_view source = pattern ? pattern : "";
  if (HasCommentGroup(source)) return false;
  try {
    boost::regex expression;
    expression.imbue(std::locale::classic());
    expression.assign(source.begin(), source.end(), boost::regex::perl);
    return boost::regex_match(text ? text : "", expression);
  } catch (const std::runtime_error&) {
    return false;
  }
}
